#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <cstdint>

namespace Vantor::Engine {
namespace {

/// The little-endian 32-bit number that lies `offset` bytes after `start`; 0 when the file has no such place.
std::uint32_t NumberAt(std::string_view bytes, std::size_t start, std::size_t offset)
{
    if (start == std::string_view::npos || start + offset + 4 > bytes.size())
        return 0;
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4; ++i)
        number |= std::uint32_t{static_cast<unsigned char>(bytes[start + offset + i])} << (8 * i);
    return number;
}

} // namespace

AudioClip AudioClip::Parse(std::string bytes, std::string source)
{
    using namespace std::string_view_literals;
    constexpr std::string_view PageMark = "OggS\0"sv;

    // The stream's first header holds its sample rate, and its last page the number of samples so far.
    const std::uint32_t rate = NumberAt(bytes, bytes.find("\1vorbis"), 12);
    const std::uint32_t samples = NumberAt(bytes, bytes.rfind(PageMark), 6);
    if (!bytes.starts_with(PageMark) || rate == 0 || samples == 0)
        throw DataError(fmt::format("{}: expected Ogg Vorbis sound", source));
    return {std::move(source), std::move(bytes), static_cast<float>(samples) / static_cast<float>(rate)};
}

const AudioClip& AudioClips::Get(std::string_view name)
{
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    const std::string file = fmt::format("audio/{}.ogg", name);
    return loaded.emplace(name, AudioClip::Parse(Assets::Read(file), file)).first->second;
}

} // namespace Vantor::Engine
