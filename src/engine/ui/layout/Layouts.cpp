/*
 * Loads the theme and the layout files, and resolves styles and includes into finished node trees.
 * XmlReader turns text into nodes as written, and Resolve rebuilds them with styles applied and
 * included layouts copied in. Finished layouts are kept by name, and Get reads a file only when
 * its name is not there yet. The constructor has to read the theme first, since resolving depends
 * on its styles.
 */
#include "engine/ui/layout/Layouts.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace Vantor::Engine {

namespace {

std::string FileOf(std::string_view layout)
{
    return fmt::format("ui/{}.xml", layout);
}

/// Turns the text of one file into nodes as they are written.
class XmlReader {
public:
    XmlReader(std::string file, std::string_view xml) : file(std::move(file)), xml(xml) {}

    LayoutNode Read() const
    {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
        if (!result)
            throw DataError(fmt::format("{}: expected XML ({})", PlaceOf(result.offset), result.description()));
        if (const pugi::xml_node second = document.document_element().next_sibling())
            throw DataError(fmt::format("{}: expected one root element", PlaceOf(second.offset_debug())));
        return Convert(document.document_element());
    }

private:
    std::string PlaceOf(std::ptrdiff_t offset) const
    {
        return fmt::format("{}:{}", file,
                           1 + std::ranges::count(xml.substr(0, static_cast<std::size_t>(offset)), '\n'));
    }

    LayoutNode Convert(pugi::xml_node element) const
    {
        LayoutNode node{.tag = element.name(), .place = PlaceOf(element.offset_debug())};
        for (const pugi::xml_attribute attribute : element.attributes())
            node.attributes.push_back({attribute.name(), attribute.value()});
        for (const pugi::xml_node child : element.children()) {
            // Text between elements ends up here. Comments and blank text do not, because pugixml
            // drops them by default.
            if (child.type() != pugi::node_element)
                node.Fail({}, "only elements inside it");
            node.children.push_back(Convert(child));
        }
        return node;
    }

    std::string file;
    // Only a view, so the text must outlive the reader. The nodes hold copies and do not need it
    // afterwards.
    std::string_view xml;
};

} // namespace

Layouts::Layouts()
{
    const std::string file = FileOf("theme");
    const LayoutNode theme = XmlReader(file, Assets::Read(file)).Read();
    // Entries are taken in file order, so a style can build only on styles above it, and a colour
    // can take its value from the name of an earlier colour.
    for (const LayoutNode& entry : theme.children) {
        const std::string name = entry.String("name");
        if (entry.tag == "color") {
            const std::optional<Color> color = FindColor(entry.String("value"));
            if (!color || !colors.emplace(name, *color).second)
                entry.Fail("value", "#RRGGBB or #RRGGBBAA, under a new name");
        } else if (entry.tag == "style") {
            LayoutNode style{.tag = entry.tag, .place = entry.place};
            ApplyStyles(style, entry.String("base"));
            for (const LayoutNode::Attribute& attribute : entry.attributes) {
                // The style's own attributes follow those of its base and overrule them. They are
                // marked as used from the start, so an element with no need for one is not
                // reported. "name" and "base" describe the style itself and are not passed on.
                if (attribute.name != "name" && attribute.name != "base")
                    style.Set({attribute.name, attribute.value, true});
            }
            if (!styles.emplace(name, std::move(style)).second)
                entry.Fail("name", "a new name");
        } else {
            entry.Fail({}, "<color> or <style>");
        }
    }
}

const LayoutNode& Layouts::Get(std::string_view name)
{
    const auto known = layouts.find(name);
    return known != layouts.end() ? known->second : Define(name, Assets::Read(FileOf(name)));
}

const LayoutNode& Layouts::Define(std::string_view name, std::string_view xml)
{
    const LayoutNode written = XmlReader(FileOf(name), xml).Read();
    // Marks the layout as unfinished while its includes are resolved, which is how Included
    // notices a circle.
    beingRead.emplace_back(name);
    LayoutNode root = Resolve(written);
    beingRead.pop_back();
    // A root with a name but no view of its own uses the name as its view.
    if (written.Has("name") && !written.Has("view"))
        root.Set({"view", written.String("name")});
    // Defining a name again replaces the stored tree, but layouts that already included the old
    // one keep their copy.
    return layouts[std::string(name)] = std::move(root);
}

// Later settings win: first the style named after the tag, then the styles in "style" from left to
// right, then the element's own attributes. An include starts from the finished root of the other
// layout, adds its attributes to that root and puts its children after the ones already there.
LayoutNode Layouts::Resolve(const LayoutNode& written)
{
    const bool isInclude = written.tag == "include";
    LayoutNode node = isInclude ? Included(written) : LayoutNode{.tag = written.tag, .place = written.place};
    // An included root already has its tag's style. Applying it again would overrule what that
    // root sets for itself.
    if (!isInclude)
        ApplyStyles(node, node.tag);
    ApplyStyles(node, written.String("style"));
    for (const LayoutNode::Attribute& attribute : written.attributes) {
        if (attribute.name != "style" && !(isInclude && attribute.name == "layout"))
            node.Set({attribute.name, attribute.value});
    }
    for (const LayoutNode& child : written.children)
        node.children.push_back(Resolve(child));
    return node;
}

LayoutNode Layouts::Included(const LayoutNode& include)
{
    const std::string name = include.String("layout");
    if (!layouts.contains(name) && !Assets::Exists(FileOf(name)))
        include.Fail("layout", "the name of a layout");
    // If A includes B and B includes A, both names are listed when the second include is met.
    // Without this test, Get and Resolve would call each other without end.
    if (std::ranges::count(beingRead, name) > 0)
        include.Fail("layout", "a layout that does not include this one");
    LayoutNode root = Get(name);
    // Errors then show both ends, as in "ui/Coin.xml:1 (included at ui/Hud.xml:12)". Only the
    // root's place is extended.
    root.place += fmt::format(" (included at {})", include.place);
    return root;
}

std::optional<Color> Layouts::FindColor(std::string_view text) const
{
    const auto named = colors.find(text);
    // A name from the theme goes before the # notations. The result is empty when the text is
    // neither.
    return named != colors.end() ? named->second : Color::Parse(text);
}

void Layouts::ApplyStyles(LayoutNode& node, std::string_view names) const
{
    std::istringstream words{std::string(names)};
    for (std::string name; words >> name;) {
        if (const auto style = styles.find(name); style != styles.end()) {
            for (const LayoutNode::Attribute& attribute : style->second.attributes)
                node.Set(attribute);
        } else if (name != node.tag) {
            // A tag need not have a style, so its own name is passed over when the theme lacks it.
            // Any other unknown name is an error.
            node.Fail({}, fmt::format("a style of the theme, not \"{}\"", name));
        }
    }
}

} // namespace Vantor::Engine
