#pragma once

#include "framework/events/EventManager.h"
#include "framework/singleton/Singleton.h"
#include "shell/core/Prelude.h"
#include "shell/data/RemoteConfigInitializer.h"
#include "shell/data/RemoteValues.h"

namespace Pellmark {

/// A fetch has completed, well or badly, and every key has been read.
struct RemoteConfigFetched : GameEvent {};

/// Holds the remote values for the whole run, and reads them once, when the fetch completes.
class RemoteConfigManager : public Singleton<RemoteConfigManager>, public RemoteValues {
public:
    explicit RemoteConfigManager(Entity& entity, bool isRemoteConfig = true);

    int SetUpOrder() const override { return -4999; }

    /// Whether the game waits for the fetch and reads it; otherwise the initial values stay.
    const bool isRemoteConfig;
    RemoteConfigInitializer initializer;

private:
    void Init() override;
    void OnRemoteConfigFetched();
    void ApplyRegionalOverrides();
};

} // namespace Pellmark
