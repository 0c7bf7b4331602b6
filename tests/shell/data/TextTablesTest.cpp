/*
 * Compares the English and Chinese text files key by key, and checks that the loaded fonts have a
 * glyph for each character the texts use. The texts are flattened into sorted maps and decoded
 * from UTF-8 into code points, which are then put to the fonts one at a time.
 */
#include "engine/assets/Json.h"
#include "engine/ui/text/Fonts.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <string>

namespace Pellmark {
namespace {

using namespace Vantor::Engine;

std::map<std::string, std::string> TextsOf(std::string_view language)
{
    // Section names are dropped, so a key that occurs in two sections keeps the later text.
    std::map<std::string, std::string> texts;
    for (const auto& [section, keys] : Json::Load(fmt::format("text/{}.json", language)).Members()) {
        for (const auto& [key, text] : keys.Members())
            texts[key] = text.Get<std::string>();
    }
    return texts;
}

std::u32string Decode(std::string_view utf8)
{
    std::u32string characters;
    while (!utf8.empty()) {
        const auto lead = static_cast<unsigned char>(utf8.front());
        // The leading one bits of the first byte give the length of the sequence. ASCII has none,
        // hence the minimum of 1.
        const int length = std::max(1, std::countl_one(lead));
        // Masks off the length bits. For E4 B8 AD the length is 3 and E4 & 1F leaves 4; adding six
        // bits from each following byte gives 138 and then 4E2D, all in hexadecimal.
        char32_t character = lead & (0xFFu >> length);
        // Stops at the end of the text, so a sequence that is cut short is not read past its last
        // byte.
        for (int i = 1; i < length && i < std::ssize(utf8); ++i)
            character = character << 6 | (static_cast<unsigned char>(utf8[static_cast<std::size_t>(i)]) & 0x3F);
        characters.push_back(character);
        utf8.remove_prefix(std::min<std::size_t>(static_cast<std::size_t>(length), utf8.size()));
    }
    return characters;
}

TEST(TextTables, BothLanguagesHaveEveryKeyAndTheFontsDrawEveryCharacter)
{
    const auto english = TextsOf("en");
    const auto chinese = TextsOf("zh-TW");
    std::vector<std::string> englishKeys, chineseKeys;
    for (const auto& entry : english)
        englishKeys.push_back(entry.first);
    for (const auto& entry : chinese)
        chineseKeys.push_back(entry.first);
    // Both lists come from sorted maps, so the order of keys in the files does not matter.
    EXPECT_EQ(englishKeys, chineseKeys);

    Fonts fonts;
    for (const auto* texts : {&english, &chinese}) {
        for (const auto& [key, text] : *texts) {
            EXPECT_FALSE(text.empty()) << key;
            for (const char32_t character : Decode(text)) {
                // A line break is never drawn, so the fonts need no glyph for it.
                if (character == U'\n')
                    continue;
                EXPECT_TRUE(fonts.Covers(character)) << key << " has U+" << std::hex << std::uint32_t{character};
            }
        }
    }
}

} // namespace
} // namespace Pellmark
