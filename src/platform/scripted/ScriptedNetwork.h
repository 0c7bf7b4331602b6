#pragma once

#include "platform/Http.h"
#include "platform/Region.h"
#include "platform/RemoteConfig.h"

#include <optional>
#include <vector>

namespace Vantor::Platform {

/// Answers every request with `reply`, one step later.
class ScriptedHttp final : public HttpService {
public:
    std::unique_ptr<HttpRequest> Get(const std::string& url) override;

    /// Empty for a server that never answers.
    std::optional<HttpReply> reply = HttpReply{.error = "there is no network"};
    std::vector<std::string> requestedUrls;
};

/// A configuration server that holds `served`, and whose fetches end as the other fields say.
class ScriptedRemoteConfig final : public RemoteConfigService {
public:
    void CheckDependencies(Engine::Callback<DependencyStatus> onChecked) override;
    void Fetch(Engine::Callback<FetchOutcome> onFinished) override;
    void Activate() override { activated = fetched; }

    RemoteValues served;
    DependencyStatus dependencies = DependencyStatus::Available;
    FetchStatus fetchStatus = FetchStatus::Succeeded;
    float fetchSeconds = 0;

private:
    RemoteValues fetched;
};

/// Answers with `status` after `answerSeconds`, or, when that is empty, at the step after `Answer`.
class ScriptedRegion final : public RegionService {
public:
    void CheckEea(Engine::Callback<EeaStatus> onAnswer) override;
    /// Answers the checks that wait for it.
    void Answer();

    EeaStatus status = EeaStatus::NotInEea;
    std::optional<float> answerSeconds = 0.0f;
    int checks = 0;

private:
    std::vector<Engine::Callback<EeaStatus>> waiting;
};

} // namespace Vantor::Platform
