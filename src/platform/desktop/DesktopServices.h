#pragma once

#include "platform/Device.h"
#include "platform/ServiceSet.h"

#include <filesystem>
#include <string>

namespace Vantor::Platform {

/// `name` under $XDG_DATA_HOME, or else under ~/.local/share. A FatalError when there is no home.
std::filesystem::path UserDataFolder(std::string_view name);

/// Every service as a desktop computer provides it. `remoteSource` is a file, a web address, or empty for the
/// shipped values.
ServiceSet MakeDesktopServices(const std::filesystem::path& saveFolder, std::string remoteSource, PlatformKind kind);

} // namespace Vantor::Platform
