#pragma once

#include "engine/ui/layout/LayoutNode.h"

#include <map>
#include <optional>

namespace Vantor::Engine {

/// Reads the theme and each layout file once: World::Use<Layouts>().
class Layouts {
public:
    Layouts();

    /// The root element of assets/ui/<name>.xml.
    const LayoutNode& Get(std::string_view name);
    /// Makes a layout known from its text, as if its file held that.
    const LayoutNode& Define(std::string_view name, std::string_view xml);

    /// Reads a name of the theme, "#RRGGBB" or "#RRGGBBAA".
    std::optional<Color> FindColor(std::string_view text) const;
    /// Sets the attributes of the named styles, in order. A style named like the node's tag need not exist.
    void ApplyStyles(LayoutNode& node, std::string_view names) const;

private:
    LayoutNode Resolve(const LayoutNode& written);
    LayoutNode Included(const LayoutNode& include);

    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, LayoutNode, std::less<>> styles;
    std::map<std::string, LayoutNode, std::less<>> layouts;
    std::vector<std::string> beingRead;
};

} // namespace Vantor::Engine
