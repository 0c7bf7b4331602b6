/*
 * Updates the listed processes in turn, then drops the ended ones and launches their follow-ups.
 * During the walk, ended processes collect in toRemove and follow-ups in toStart;
 * UpdateProcessList applies both afterwards, so the indices stay valid while handlers add to the
 * list. A handle turns null when a handler destroys its process, which is why it is tested again
 * after each call that may run one.
 */
#include "framework/process/ProcessManager.h"

#include <algorithm>

namespace Vantor::Core::Runtime {

ProcessManager::ProcessManager()
{
    processes.reserve(100);
    toRemove.reserve(20);
    toStart.reserve(20);
}

void ProcessManager::LaunchProcess(Process& process)
{
    const Handle<Process> launched = &process;
    // A process that ended and is relaunched in the same update would otherwise be removed right
    // after its restart.
    std::erase(toRemove, launched);
    if (std::ranges::find(processes, launched) == processes.end())
        processes.push_back(launched);
    process.Start();
}

void ProcessManager::UpdateProcesses(float dt)
{
    for (std::size_t i = 0; i < processes.size(); ++i) { // NOLINT(modernize-loop-convert): handlers may launch more
        // This is a copy because a launch from a handler can reallocate the list.
        const Handle<Process> process = processes[i];
        if (process)
            process->Update(dt);
        if (process && process->State == ProcessState::CANCELLED)
            CancelProcess(*process);
        else if (process && process->State == ProcessState::TERMINATED)
            TerminateProcess(*process);
    }
    UpdateProcessList();
}

void ProcessManager::PauseProcesses(bool isPause)
{
    for (const Handle<Process>& process : processes) {
        if (process && process->IsRunning())
            process->Pause(isPause);
    }
}

void ProcessManager::TerminateProcess(Process& process)
{
    const Handle<Process> ended = &process;
    ended->OnTerminate();
    if (ended)
        ended->InvokeTerminateCallback();
    if (!ended)
        return;
    // The callback may have relaunched the process, which makes it STARTED again; it then stays
    // listed, and its follow-ups are launched either way.
    if (ended->State == ProcessState::TERMINATED)
        toRemove.push_back(ended);
    toStart.insert(toStart.end(), ended->Attached.begin(), ended->Attached.end());
}

void ProcessManager::CancelProcess(Process& process)
{
    toRemove.emplace_back(&process);
}

void ProcessManager::UpdateProcessList()
{
    std::erase_if(processes, [this](const Handle<Process>& process) {
        return !process || std::ranges::find(toRemove, process) != toRemove.end();
    });
    toRemove.clear();

    for (std::size_t i = 0; i < toStart.size(); ++i) { // NOLINT(modernize-loop-convert): a launch may queue more
        if (Process* followUp = toStart[i].Get())
            LaunchProcess(*followUp);
    }
    toStart.clear();
}

} // namespace Vantor::Core::Runtime
