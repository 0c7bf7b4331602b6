#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Entity.h"
#include "framework/Prelude.h"
#include "framework/utils/TypeName.h"

namespace Vantor::Core::Runtime {

enum class Persistence { Scene, AcrossScenes };

/// The base of a global manager T: the first one created becomes T::Instance, and a later one removes its own entity.
template <class T>
class Singleton : public Component {
public:
    /// Empty before the object's create hook has run, and again once it is destroyed.
    static inline Handle<T> Instance;

    explicit Singleton(Entity& entity, Persistence persistence = Persistence::Scene)
        : Component(entity), persistence(persistence)
    {
    }

protected:
    /// The manager's set-up. Runs once, when Instance is already set; never on a duplicate.
    virtual void Init() {}

private:
    void OnCreate() final
    {
        if (Instance) {
            Log::Warning("There is more than one instance of Singleton of type \"{}\". Keeping the first. Destroying "
                         "the others.",
                         TypeName(typeid(T)));
            SetEnabled(false);
            GetEntity().Destroy();
            return;
        }
        Instance = static_cast<T*>(this);
        if (persistence == Persistence::AcrossScenes)
            GetEntity().KeepAcrossScenes();
        Init();
    }

    const Persistence persistence;
};

} // namespace Vantor::Core::Runtime
