#pragma once

#include <filesystem>

namespace Pellmark::Sheets {

/// Renders the picture of every card into that folder.
void WritePortraits(const std::filesystem::path& folder);

} // namespace Pellmark::Sheets
