#pragma once

#include "engine/core/Signal.h"
#include "framework/Prelude.h"

#include <vector>

namespace Vantor::Core::Runtime {

enum class ProcessState { CREATED, STARTED, TERMINATED, CANCELLED };

/// A task that a ProcessManager advances every frame until it ends. Its user owns it; destroying it stops it.
class Process : public Tracked {
public:
    virtual ~Process() = default;

    virtual void Update(float dt) = 0;
    virtual void Pause(bool /*isPause*/) {}
    virtual void OnBegin() = 0;
    virtual void OnTerminate() = 0;

    void Start();
    /// The manager runs OnTerminate, the callback and the follow-ups in its next update.
    void Terminate() { State = ProcessState::TERMINATED; }
    /// The manager drops it in its next update, without any of those.
    void Cancel();

    /// Adds a follow-up, launched when this process terminates.
    void Attach(Process& followUp) { Attached.emplace_back(&followUp); }
    void InvokeTerminateCallback() const { TerminateCallback(); }

    bool IsRunning() const { return State == ProcessState::STARTED; }

    ProcessState State = ProcessState::CREATED;
    std::vector<Handle<Process>> Attached;
    Signal<> TerminateCallback;

protected:
    /// Ends it from its own update. A cancelled process gets one last update, which must not undo the cancellation.
    void Finish();
};

} // namespace Vantor::Core::Runtime
