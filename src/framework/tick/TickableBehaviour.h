#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"
#include "framework/tick/ITickable.h"

namespace Vantor::Core::Runtime {

/// A component that is ticked exactly while it is enabled. One enabled during the walk may be ticked before its
/// start hook. Overrides of the enable and disable hooks must call these.
class TickableBehaviour : public Component, public ITickable {
public:
    using Component::Component;

    /// Each class is a kind of its own, unless it overrides this to join another's.
    TickKind GetId() const override { return typeid(*this); }
    void OnTickableEnabled() override;
    void OnTickableDisabled() override;
    void OnTickableUpdated(float /*dt*/) override {}
    void SetListIndex(int index) override { listIndex = index; }
    int GetListIndex() const override { return listIndex; }

protected:
    void OnEnable() override { OnTickableEnabled(); }
    void OnDisable() override { OnTickableDisabled(); }

private:
    bool isAdded = false;
    int listIndex = -1;
};

} // namespace Vantor::Core::Runtime
