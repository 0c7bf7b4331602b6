/*
 * Fetches named values from a file or a web address and keeps the activated ones for later runs.
 * Fetch starts a request if the source is an address, then Poll repeats through Later until the
 * reply is there and parses it into `fetched`. The values in use change only when Activate copies
 * them over. It also writes the fetched text to the kept file, which the constructor reads at the
 * next start.
 */
#include "platform/desktop/JsonRemoteConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "platform/Later.h"
#include "platform/desktop/Files.h"

namespace Vantor::Platform {

using namespace Engine;

namespace {

constexpr std::string_view ShippedValues = "config/remote.json";
constexpr std::size_t LargestFile = std::size_t{64} * 1024;

/// Every value is kept as text, so one of the wrong kind spoils only its own reading.
RemoteValues ParseValues(std::string_view text, std::string_view source)
{
    RemoteValues values;
    for (const auto& [key, value] : Json::Parse(text, source).Members()) {
        // A null is left out, as if the key were absent. Strings lose their quotes, and other
        // kinds stay as JSON text.
        if (!value.IsNull())
            values.emplace(key, value.IsString() ? value.Get<std::string>() : value.Dump());
    }
    return values;
}

} // namespace

JsonRemoteConfig::JsonRemoteConfig(std::string fileOrUrl, const std::filesystem::path& saveFolder)
    : source(std::move(fileOrUrl)), keptFile(saveFolder / "remote.activated.json")
{
    if (source.empty()) {
        // The result is dropped, as this only checks the shipped file. It stands outside the try
        // block, so an error here ends the construction.
        ParseValues(Assets::Read(ShippedValues), ShippedValues);
        source = Assets::Path(ShippedValues).string();
    }
    try {
        // A first run has no kept file, and that deserves no warning.
        if (std::filesystem::exists(keptFile))
            activated = ParseValues(Files::Read(keptFile, LargestFile), keptFile.string());
    } catch (const std::runtime_error& failure) {
        Log::Warning("The remote values of an earlier run are ignored: {}", failure.what());
    }
}

void JsonRemoteConfig::CheckDependencies(Callback<DependencyStatus> onChecked)
{
    Later([onChecked] { onChecked(DependencyStatus::Available); });
}

void JsonRemoteConfig::Fetch(Callback<FetchOutcome> onFinished)
{
    // While a web request is under way, a second caller is told Cancelled and the first one still
    // gets its outcome.
    if (lastFetch.status == FetchStatus::Pending && request) {
        Later([onFinished] { onFinished(FetchOutcome::Cancelled); });
        return;
    }
    lastFetch.status = FetchStatus::Pending;
    if (IsWebAddress(source))
        request = Http().Get(source);
    Later({this, [this, onFinished] { Poll(onFinished); }});
}

void JsonRemoteConfig::Poll(const Callback<FetchOutcome>& onFinished)
{
    if (request && !request->Reply()) {
        Later({this, [this, onFinished] { Poll(onFinished); }});
        return;
    }

    try {
        std::string text = TakeText();
        // An address may carry a password, so it is not named.
        RemoteValues values = ParseValues(text, IsWebAddress(source) ? "the reply" : source);
        // Reached only after a successful parse, so a failed fetch leaves the earlier values and
        // their fetch time in place.
        fetched = {std::move(text), std::move(values)};
        lastFetch = {.status = FetchStatus::Succeeded, .fetchTime = Clock().DeviceNow()};
    } catch (const std::runtime_error& failure) {
        Log::Warning("The remote values could not be fetched: {}", failure.what());
        lastFetch.status = FetchStatus::Failed;
    }
    // Comes last, when the state is settled, so the callback may call Activate or Fetch.
    onFinished(lastFetch.status == FetchStatus::Succeeded ? FetchOutcome::Completed : FetchOutcome::Faulted);
}

std::string JsonRemoteConfig::TakeText()
{
    if (!request)
        return Files::Read(source, LargestFile);
    // `request` is cleared before anything below can throw, or the next web Fetch would count as a
    // second one. The old request lives until the reply has been copied out.
    HttpReply reply = std::exchange(request, nullptr)->Reply().value();
    if (!reply.Succeeded())
        throw std::runtime_error(reply.error);
    return std::move(reply.body);
}

void JsonRemoteConfig::Activate()
{
    if (!fetched)
        return;
    // Takes effect even if the file cannot be written; only later runs then miss these values.
    activated = fetched->values;
    try {
        Files::Replace(keptFile, fetched->text);
    } catch (const std::runtime_error& failure) {
        Log::Warning("The remote values could not be kept for later runs: {}", failure.what());
    }
}

} // namespace Vantor::Platform
