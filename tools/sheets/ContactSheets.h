#pragma once

#include <filesystem>
#include <string>

namespace Pellmark::Sheets {

/// What a command is asked for.
struct Order {
    std::filesystem::path folder = "build/sheets";
    /// Only the things whose names hold this text.
    std::string only;

    bool Wants(std::string_view name) const { return name.find(only) != std::string_view::npos; }
};

void WriteSoldierSheets(const Order& order);
void WriteClipSheets(const Order& order);
void WriteMapSheets(const Order& order);
void WriteEffectSheets(const Order& order);
void WriteSpriteSheets(const Order& order);
void WritePropSheets(const Order& order);

} // namespace Pellmark::Sheets
