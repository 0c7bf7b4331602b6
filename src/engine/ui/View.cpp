#include "engine/ui/View.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/layout/Builder.h"
#include "engine/ui/layout/Layouts.h"

#include <fmt/format.h>

namespace Vantor::Engine {

namespace {

bool IsScope(const Entity& entity)
{
    const Widget* widget = entity.Find<Widget>();
    return widget && !widget->ScopeName().empty();
}

/// Visits the descendants in layout order, down to and including the roots of nested views.
template <class Visitor>
void VisitScope(const Entity& root, const Visitor& visit)
{
    for (Entity* child : root.Children()) {
        visit(*child);
        if (!IsScope(*child))
            VisitScope(*child, visit);
    }
}

} // namespace

std::vector<Entity*> View::Search(std::string_view name) const
{
    std::vector<Entity*> found;
    VisitScope(GetEntity(), [&](Entity& element) {
        if (element.Name() == name)
            found.push_back(&element);
    });
    return found;
}

std::vector<Entity*> View::Elements(std::string_view name) const
{
    std::vector<Entity*> found = Search(name);
    if (found.empty())
        Fail("an element named", name);
    return found;
}

void View::Bind(std::string_view action, const Callback<>& call)
{
    bool isBound = false;
    const auto bind = [&](const Entity& element) {
        if (Button* button = element.Find<Button>(); button && button->Action() == action) {
            button->clicked.Add(call);
            isBound = true;
        }
    };
    bind(GetEntity());
    VisitScope(GetEntity(), [&](const Entity& element) {
        if (!IsScope(element))
            bind(element);
    });
    if (!isBound)
        Fail("a button with the action", action);
}

void View::Fail(std::string_view expected, std::string_view name) const
{
    const std::string& view = IsScope(GetEntity()) ? Root().ScopeName() : GetEntity().Name();
    throw DataError(fmt::format("the layout of {}: expected {} \"{}\"", view, expected, name));
}

Widget& SpawnLayout(std::string_view layout, UiParent parent)
{
    return BuildWidget(World::Use<Layouts>().Get(layout), parent.entity);
}

} // namespace Vantor::Engine
