/*
 * Moves a process between its states; Start sets the state before OnBegin, so ending the process
 * there sticks.
 */
#include "framework/process/Process.h"

#include "engine/core/Log.h"

namespace Vantor::Core::Runtime {

void Process::Start()
{
    State = ProcessState::STARTED;
    OnBegin();
}

void Process::Cancel()
{
    Log::Info("count down Cancel");
    State = ProcessState::CANCELLED;
}

void Process::Finish()
{
    if (State != ProcessState::CANCELLED)
        Terminate();
}

} // namespace Vantor::Core::Runtime
