#pragma once

#include "framework/process/Process.h"

#include <vector>

namespace Vantor::Core::Runtime {

/// Advances the launched processes in launch order. Their handlers may launch, end and destroy processes.
class ProcessManager {
public:
    ProcessManager();

    /// A process that is still listed restarts in its place.
    void LaunchProcess(Process& process);
    void UpdateProcesses(float dt);
    void PauseProcesses(bool isPause);

    // The steps of an update.
    void TerminateProcess(Process& process);
    void CancelProcess(Process& process);
    void UpdateProcessList();

private:
    using List = std::vector<Handle<Process>>;

    List processes;
    List toRemove;
    List toStart;
};

} // namespace Vantor::Core::Runtime
