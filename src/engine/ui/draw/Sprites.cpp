/*
 * Finds picture files by name and reads just enough of them to know their size and borders. A name
 * is checked, turned into a path and tried with each ending, and the header reader of that ending
 * fills in the Sprite. The outcome is remembered, a miss included, so the disk is searched once
 * per name.
 */
#include "engine/ui/draw/Sprites.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace Vantor::Engine {

namespace {

constexpr std::string_view FlagPrefix = "flags/";
constexpr std::string_view FlagFolder = "/usr/share/iso-flags-png-320x240";

/// A country code comes from the network, so a name must not be able to leave its folder.
bool IsPlainName(std::string_view name)
{
    // A dot is refused, so neither ".." nor an ending can be part of a name. The parameter is
    // unsigned because std::isalnum is undefined for negative values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/'; };
    return std::ranges::all_of(name, isPlain);
}

// A file that does not parse keeps a size of 0, which Load reports. The borders are four numbers
// with spaces between them, as in "12 8 12 8".
void ReadSvgHeader(Sprite& sprite)
{
    pugi::xml_document document;
    if (!document.load_file(sprite.file.c_str()))
        return;
    const pugi::xml_node svg = document.child("svg");
    sprite.size = {svg.attribute("width").as_float(), svg.attribute("height").as_float()};
    std::istringstream borders(svg.attribute("data-slice").value());
    borders >> sprite.slice.left >> sprite.slice.top >> sprite.slice.right >> sprite.slice.bottom;
}

// A PNG holds its width and then its height from byte 16, each in four bytes with the highest
// first: 0, 0, 1, 64 is 256 + 64 = 320. In a file that ends before them get() returns -1, so the
// sizes turn negative and Load refuses them.
void ReadPngHeader(Sprite& sprite)
{
    constexpr int SizeOffset = 16;
    std::ifstream file(sprite.file, std::ios::binary);
    file.seekg(SizeOffset);
    for (int byte = 0; byte < 8; ++byte)
        sprite.size[byte / 4] = sprite.size[byte / 4] * 256 + static_cast<float>(file.get());
}

std::optional<Sprite> Load(std::string_view name)
{
    if (!IsPlainName(name))
        return std::nullopt;
    const std::string stem = name.starts_with(FlagPrefix)
                                 ? fmt::format("{}/{}", FlagFolder, name.substr(FlagPrefix.size()))
                                 : Assets::Path(fmt::format("sprites/{}", name)).string();
    // The SVG wins when both files exist.
    for (const auto& [ending, readHeader] : {std::pair(".svg", &ReadSvgHeader), std::pair(".png", &ReadPngHeader)}) {
        Sprite sprite{.name = std::string(name), .file = stem + ending};
        if (std::error_code ignored; !std::filesystem::exists(sprite.file, ignored))
            continue;
        readHeader(sprite);
        if (sprite.size.x <= 0 || sprite.size.y <= 0)
            throw DataError(fmt::format("sprites/{}{}: expected a picture with a width and a height", name, ending));
        return sprite;
    }
    return std::nullopt;
}

} // namespace

const Sprite* Sprites::Find(std::string_view name)
{
    auto entry = known.find(name);
    if (entry == known.end())
        entry = known.emplace(name, Load(name)).first;
    // Map entries do not move when others are added, so the pointer outlasts later searches.
    return entry->second ? &*entry->second : nullptr;
}

const Sprite& Sprites::Get(std::string_view name)
{
    const Sprite* sprite = Find(name);
    if (!sprite)
        throw DataError(fmt::format("sprites/{}: expected an SVG or PNG file of that name", name));
    return *sprite;
}

} // namespace Vantor::Engine
