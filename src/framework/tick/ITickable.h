#pragma once

#include <typeindex>

namespace Vantor::Core::Runtime {

/// Names a group of tickables: `typeid(Ranger)`.
using TickKind = std::type_index;

/// Something that the TickManager updates every frame, together with the others of its kind.
class ITickable {
public:
    virtual TickKind GetId() const = 0;
    virtual void OnTickableEnabled() = 0;
    virtual void OnTickableDisabled() = 0;
    virtual void OnTickableUpdated(float dt) = 0;

    /// Its place in its kind's list when it was added.
    virtual void SetListIndex(int index) = 0;
    virtual int GetListIndex() const = 0;

protected:
    ~ITickable() = default;
};

} // namespace Vantor::Core::Runtime
