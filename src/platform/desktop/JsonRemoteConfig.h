#pragma once

#include "platform/Http.h"
#include "platform/RemoteConfig.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Vantor::Platform {

/// Remote values from one JSON object, in a file or at a web address. Activated values are kept in the save folder,
/// and stand in when a later fetch fails.
class JsonRemoteConfig final : public RemoteConfigService {
public:
    /// An empty source means the values that ship with the game, and a fault in those is a DataError.
    JsonRemoteConfig(std::string fileOrUrl, const std::filesystem::path& saveFolder);

    void CheckDependencies(Engine::Callback<DependencyStatus> onChecked) override;
    void Fetch(Engine::Callback<FetchOutcome> onFinished) override;
    void Activate() override;

private:
    /// The values, and the text they were read from.
    struct Document {
        std::string text;
        RemoteValues values;
    };

    void Poll(const Engine::Callback<FetchOutcome>& onFinished);
    std::string TakeText();

    std::string source;
    std::filesystem::path keptFile;
    std::unique_ptr<HttpRequest> request;
    std::optional<Document> fetched;
};

} // namespace Vantor::Platform
