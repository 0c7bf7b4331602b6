/*
 * Builds entities and widgets from a resolved layout tree. BuildWidget looks the tag up in a table
 * of makers, lets the maker add and read the widget, sets what all elements share, and then calls
 * itself for the children through BuildChildren. A maker returns the widget that holds the
 * children, which for a pop-up is its body and not the widget on the element's own entity.
 */
#include "engine/ui/layout/Builder.h"

#include "engine/ui/Ui.h"
#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>

namespace Vantor::Engine {

namespace {

/// The room that a pop-up's ribbon and a little air need above and below its body.
constexpr float PopupHeadroom = 170;

/// Puts an element's widget on its entity, and returns the widget that takes the element's children.
using Maker = Widget& (*)(Entity&, const LayoutNode&);

template <class T, auto... Args>
Widget& Make(Entity& entity, const LayoutNode& node)
{
    Widget& widget = entity.Add<T>(Args...);
    widget.Read(node);
    return widget;
}

/// Covers its parent unless the element says where it goes.
template <class T>
Widget& MakeCovering(Entity& entity, const LayoutNode& node)
{
    Widget& widget = entity.Add<T>();
    // Stretching comes before Read, so that the attributes have the last word. A width or height
    // alone does not prevent it.
    if (!node.Has("size") && !node.Has("anchor") && !node.Has("stretch"))
        widget.Stretch();
    widget.Read(node);
    return widget;
}

Widget& MakePanel(Entity& entity, const LayoutNode& node)
{
    Widget& widget = MakeCovering<Box>(entity, node);
    entity.Add<Panel>(widget).Read(node);
    return widget;
}

Widget& MakePopup(Entity& entity, const LayoutNode& node)
{
    // The element's own entity becomes the backdrop, and the body is a child entity that reads the
    // element's attributes. The backdrop sees only its style and "dim", which it gets as "color".
    MakeCovering<Box>(entity, node.Part("box", "popup.backdrop", {{"dim", "color"}}));
    Widget& body = Make<Image>(entity.CreateChild("body"), node);
    // A body with an extent of 600 gets a minimum of 770, unless the element sets its own.
    if (!node.Has("minHeight"))
        body.SetMinHeight(body.Extent(1) + PopupHeadroom);
    if (node.Has("title") || node.Has("titleName")) {
        LayoutNode ribbon = node.Part("image", "popup.ribbon", {{"ribbon", "sprite"}, {"ribbonWidth", "width"}});
        ribbon.Set({"name", "ribbon"});
        ribbon.children.push_back(node.Part("text", "popup.title", {{"title", "key"}}));
        // The names are set after the styles and handovers, so they replace any name from there.
        // The text is called "title" unless "titleName" says otherwise.
        ribbon.children.back().Set({"name", node.String("titleName", "title")});
        BuildWidget(ribbon, body.GetEntity());
    }
    entity.Add<Panel>(body).Read(node);
    return body;
}

// Two tags may share a class, as "button" and "close" do, and still look different, because
// Layouts applies the style named after the tag.
constexpr std::pair<std::string_view, Maker> Makers[] = {
    {"attractor", MakeCovering<ParticleAttractor>},
    {"bar", Make<Slider>},
    {"box", MakeCovering<Box>},
    {"button", Make<Button>},
    {"close", Make<Button>},
    {"column", Make<Stack, Stack::Vertical>},
    {"dropdown", Make<Dropdown>},
    {"field", Make<TextField>},
    {"grid", Make<Grid>},
    {"group", MakeCovering<Widget>},
    {"image", Make<Image>},
    {"panel", MakePanel},
    {"popup", MakePopup},
    {"row", Make<Stack, Stack::Horizontal>},
    {"scroll", MakeCovering<ScrollView>},
    {"slider", Make<Slider>},
    {"snaplist", MakeCovering<SnapList>},
    {"text", Make<Text>},
    {"toggle", Make<Toggle>},
    {"wheel", Make<PrizeWheel>},
};

void BuildChildren(const LayoutNode& node, Entity& root, Entity& holder)
{
    const bool isPopup = &root != &holder;
    for (const LayoutNode& child : node.children) {
        // "outside" is read only in a pop-up, where it puts the child beside the body instead of
        // in it.
        const bool isOutside = isPopup && child.Flag("outside", false);
        // Zero or fewer copies build nothing, so the attributes of such a child are not checked
        // either.
        for (int copies = child.Integer("repeat", 1); copies > 0; --copies)
            BuildWidget(child, isOutside ? root : holder);
    }
    // The body was made before the outside children, so it is brought to the front once they
    // exist.
    if (isPopup)
        holder.Find<Widget>()->BringToFront();
}

} // namespace

Widget& BuildWidget(const LayoutNode& node, Entity& parent)
{
    const auto maker = std::ranges::find(Makers, node.tag, &std::pair<std::string_view, Maker>::first);
    if (maker == std::end(Makers))
        node.Fail({}, "a known element");

    Entity& entity = parent.CreateChild(node.String("name", node.String("view")));
    entity.SetActive(node.Flag("active", true));
    Widget& holder = maker->second(entity, node);
    // In a pop-up this is the backdrop, so the scope name and the layer apply to the whole pop-up.
    Widget& widget = *entity.Find<Widget>();
    widget.SetScopeName(node.String("view"));
    widget.SetLayer(node.Integer("layer", 0));
    // Has to follow the last reader of this node, or an attribute in proper use would be reported
    // as unknown.
    node.ExpectAllRead();
    BuildChildren(node, entity, holder.GetEntity());
    return widget;
}

} // namespace Vantor::Engine
