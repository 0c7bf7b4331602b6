#pragma once

#include "engine/core/Signal.h"
#include "shell/core/Prelude.h"

namespace Vantor::Platform {
enum class DependencyStatus;
enum class FetchOutcome;
} // namespace Vantor::Platform

namespace Pellmark {

/// Starts the remote-configuration service and makes the run's one fetch.
class RemoteConfigInitializer : public Tracked {
public:
    void InitRemoteConfig();

    /// Nothing more will come: the fetch has completed, or the service could not start.
    bool IsSettled() const { return isSettled; }

    /// Called when the fetch completes, whatever its outcome.
    Signal<> OnRemoteConfigFetchSuccess;
    bool isRemoteConfigFetchedSuccess = false;

private:
    void OnDependenciesChecked(Platform::DependencyStatus status);
    void FetchComplete(Platform::FetchOutcome outcome);
    void ActivateIfFetched();

    bool isSettled = false;
};

} // namespace Pellmark
