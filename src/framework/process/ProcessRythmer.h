#pragma once

#include "engine/scene/Component.h"
#include "framework/process/ProcessManager.h"

namespace Vantor::Core::Runtime {

/// A process manager of its own, for processes that should live and die with one entity.
class ProcessRythmer : public Component {
public:
    using Component::Component;

    ProcessManager processManager;
    /// Off leaves it to the owner to update the manager.
    bool usesFrameTime = true;

private:
    void OnUpdate(float dt) override
    {
        if (usesFrameTime)
            processManager.UpdateProcesses(dt);
    }
};

} // namespace Vantor::Core::Runtime
