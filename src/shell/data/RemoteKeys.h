#pragma once

#include "platform/RemoteConfig.h"
#include "shell/core/Prelude.h"
#include "shell/data/RemoteValues.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Pellmark {

/// One key of the remote configuration.
struct RemoteKey {
    std::string_view name;
    /// What the service answers when nothing was fetched; without one it answers 0, false or "".
    std::optional<Platform::RemoteValue> inAppDefault;
    /// What the field holds until the key is read. Its alternative is the key's type.
    Platform::RemoteValue initial;
    std::function<void(RemoteValues&, const Platform::RemoteValue&)> assign;
};

/// Keys that are read together: one that fails ends its own group only.
struct RemoteKeyGroup {
    std::string_view failure;
    std::vector<RemoteKey> keys;
};

/// All keys, in the order they are read. The last group is that of the features.
const std::vector<RemoteKeyGroup>& RemoteKeyGroups();

} // namespace Pellmark
