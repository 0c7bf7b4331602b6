/*
 * A tap spawns a list view at the root of the widget tree, with one row button for each option,
 * and a click on a row or on the view's own root button closes it. `list` is set while that view
 * is up, and Close empties it again. A row leads through Choose to Select and then to `changed`.
 * Read has to run before SetOptions or Select, because both write to the caption that it builds.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "engine/ui/layout/Builder.h"
#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>

namespace Vantor::Engine {

namespace {

constexpr float MaxListHeight = 680;

} // namespace

void Dropdown::Read(const LayoutNode& node)
{
    Button::Read(node);
    caption = &static_cast<Text&>(BuildWidget(node.Part("text", "dropdown.text", {{"name", "name"}}), GetEntity()));
    BuildWidget(node.Part("image", "dropdown.arrow"), GetEntity());
}

void Dropdown::SetOptions(std::vector<std::string> newOptions)
{
    // The rows of an open list carry indices into the old options, so the list goes before they
    // are replaced.
    Close();
    options = std::move(newOptions);
    selected = 0;
    caption->SetText(options.empty() ? "" : options.front());
}

void Dropdown::Select(int index)
{
    if (index < 0 || index >= std::ssize(options))
        return;
    selected = index;
    caption->SetText(options[static_cast<std::size_t>(index)]);
}

void Dropdown::OnTap()
{
    if (IsInteractable() && !options.empty())
        Open();
    Button::OnTap();
}

void Dropdown::Open()
{
    // Under the root, so that nothing beside this button covers or clips the list.
    Widget* root = this;
    while (root->Parent())
        root = root->Parent();
    const View& view = SpawnFrom<View>("widgets/DropdownList", *root);
    list = &view.GetEntity();
    view.Root<Button>().clicked.Add(this, &Dropdown::Close);

    Widget& rows = view.Find("rows");
    for (int index = 0; const std::string& option : options) {
        auto& row = static_cast<Button&>(SpawnLayout("widgets/DropdownOption", rows));
        row.Label().SetText(option);
        // Just the row of the current option keeps the sprite from its layout. The comparison must
        // come before the `index++` in the capture below.
        row.SetSprite(index == selected ? row.SpriteName() : "");
        row.clicked.Add(this, [this, chosen = index++] { Choose(chosen); });
    }

    Widget& frame = view.Find("frame");
    const Rect button = CanvasRect();
    // The list is as tall as its rows and the margins round them, up to the limit.
    const float height = std::min(rows.Extent(1) + rows.Parent()->Margins().Total().y, MaxListHeight);
    // Y grows upwards. The list hangs below the button if it fits there, and otherwise stands on
    // top of it, pushed down as far as the canvas needs. With a height of 680, a canvas of 1080
    // and a button from 500 to 580, the bottom is min(580, 400) = 400, so the list overlaps the
    // button.
    const float bottom =
        button.min.y >= height ? button.min.y - height : std::min(button.max.y, World::Use<Canvas>().Size().y - height);
    frame.SetSize({button.Size().x, height});
    frame.SetCanvasPosition({button.Centre().x, bottom + height / 2});
}

void Dropdown::Close()
{
    if (!list)
        return;
    list->SetActive(false);
    // The handle is empty before Destroy runs, so a further Close returns early.
    std::exchange(list, nullptr)->Destroy();
}

void Dropdown::Choose(int index)
{
    Close();
    if (index == selected)
        return;
    // The selection is updated before the signal, so a listener that asks Selected() gets the new
    // index.
    Select(index);
    changed(index);
}

} // namespace Vantor::Engine
