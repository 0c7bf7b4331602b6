/*
 * Plays the part of web requests, remote configuration and the region check, with results taken
 * from public fields. Answers are put off through Later or a timer, so callers go through the same
 * waiting states as with a slow service.
 */
#include "platform/scripted/ScriptedNetwork.h"

#include "platform/Later.h"

#include <utility>

namespace Vantor::Platform {

using namespace Engine;

namespace {

/// A request whose reply is known from the start.
class ScriptedRequest final : public HttpRequest, public Tracked {
public:
    explicit ScriptedRequest(const std::optional<HttpReply>& coming)
    {
        // The reply is copied when the request is made, so changing ScriptedHttp's field
        // afterwards affects later requests only. Until this runs, Reply is empty.
        Later({this, [this, coming] { reply = coming; }});
    }

    const std::optional<HttpReply>& Reply() override { return reply; }

private:
    std::optional<HttpReply> reply;
};

} // namespace

std::unique_ptr<HttpRequest> ScriptedHttp::Get(const std::string& url)
{
    requestedUrls.push_back(url);
    return std::make_unique<ScriptedRequest>(reply);
}

void ScriptedRemoteConfig::CheckDependencies(Callback<DependencyStatus> onChecked)
{
    Later({this, [this, onChecked] { onChecked(dependencies); }});
}

void ScriptedRemoteConfig::Fetch(Callback<FetchOutcome> onFinished)
{
    // Only the status changes here; the times of the previous fetch stay until this one ends.
    lastFetch.status = FetchStatus::Pending;
    const auto finish = [this, onFinished] {
        // The outcome and `served` are read when the fetch ends, so both can still be changed
        // while it is pending.
        lastFetch = {fetchStatus, Clock().DeviceNow(), Clock().DeviceNow()};
        const bool succeeded = fetchStatus == FetchStatus::Succeeded;
        // A failed fetch keeps the earlier `fetched` values. They are stored before the callback
        // runs, so it can call Activate straight away.
        if (succeeded)
            fetched = served;
        onFinished(succeeded ? FetchOutcome::Completed : FetchOutcome::Faulted);
    };
    AfterRealSeconds(fetchSeconds, {this, finish});
}

void ScriptedRegion::CheckEea(Callback<EeaStatus> onAnswer)
{
    ++checks;
    if (!answerSeconds) {
        waiting.push_back(std::move(onAnswer));
        return;
    }
    // The status is fixed when the check is made, unlike in Fetch; changing it during the wait has
    // no effect on this answer.
    AfterRealSeconds(*answerSeconds, [onAnswer, answer = status] { onAnswer(answer); });
}

void ScriptedRegion::Answer()
{
    // The list is emptied as it is taken, so each waiting check is answered once, with the status
    // held at this moment.
    for (Callback<EeaStatus>& onAnswer : std::exchange(waiting, {}))
        Later([onAnswer, answer = status] { onAnswer(answer); });
}

} // namespace Vantor::Platform
