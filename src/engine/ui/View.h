#pragma once

#include "engine/ui/Widget.h"

#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantor::Engine {

/// The base of every class that drives a piece of layout. It sits on the root of that piece and finds its parts by
/// name. The names inside a nested view belong to that view alone. A part that is missing is a DataError.
///
///     class WaveBar : public View {
///     public:
///         static constexpr std::string_view Layout = "battle/WaveBar";
///         explicit WaveBar(Entity& entity) : View(entity) { OnClick("Retry", this, &WaveBar::Retry); }
///
///     private:
///         Text& levelTxt = Find<Text>("levelTxt");
///         Setting& setting = Mount<Setting>("setting");
///     };
class View : public Component {
public:
    using Component::Component;

    /// The widget, or any other component, of the view's own entity.
    template <class T = Widget>
    T& Root() const
    {
        return Require<T>(GetEntity());
    }

    /// The widget, or any other component, of the first element of that name.
    template <class T = Widget>
    T& Find(std::string_view name) const
    {
        return Require<T>(*Elements(name).front());
    }

    /// Null when the layout has no such element.
    template <class T = Widget>
    T* FindOptional(std::string_view name) const
    {
        const std::vector<Entity*> found = Search(name);
        return found.empty() ? nullptr : &Require<T>(*found.front());
    }

    /// In layout order.
    template <class T = Widget>
    std::vector<T*> FindAll(std::string_view name) const
    {
        std::vector<T*> found;
        for (Entity* element : Elements(name))
            found.push_back(&Require<T>(*element));
        return found;
    }

protected:
    /// Adds a T to the element of that name, which is an <include> or has a `view` attribute.
    template <class T, class... Args>
    T& Mount(std::string_view name, Args&&... args)
    {
        return Elements(name).front()->Add<T>(std::forward<Args>(args)...);
    }

    template <class T, class... Args>
    std::vector<T*> MountAll(std::string_view name, Args&&... args)
    {
        std::vector<T*> mounted;
        for (Entity* element : Elements(name))
            mounted.push_back(&element->Add<T>(args...));
        return mounted;
    }

    /// Calls a member function, or a lambda, whenever a button with that `action` is clicked.
    template <class Owner, class Function>
    void OnClick(std::string_view action, Owner* owner, Function call)
    {
        Bind(action, Callback<>(owner, std::move(call)));
    }

    template <class Function>
    void OnClick(std::string_view action, Function call)
    {
        Bind(action, Callback<>(this, std::move(call)));
    }

private:
    template <class T>
    T& Require(Entity& element) const
    {
        T* component = element.Find<T>();
        if (!component)
            Fail("another kind of element for", element.Name());
        return *component;
    }

    std::vector<Entity*> Search(std::string_view name) const;
    /// Never empty.
    std::vector<Entity*> Elements(std::string_view name) const;
    void Bind(std::string_view action, const Callback<>& call);
    [[noreturn]] void Fail(std::string_view expected, std::string_view name) const;
};

/// What new widgets go under: an entity with a widget, that widget, or a view on it.
struct UiParent {
    UiParent(Entity& entity) : entity(entity) {}
    UiParent(const Component& component) : entity(component.GetEntity()) {}

    Entity& entity;
};

/// Builds assets/ui/<layout>.xml and returns its root.
Widget& SpawnLayout(std::string_view layout, UiParent parent);

/// Builds a layout and adds a T to its root.
template <class T, class... Args>
T& SpawnFrom(std::string_view layout, UiParent parent, Args&&... args)
{
    return SpawnLayout(layout, parent).GetEntity().Add<T>(std::forward<Args>(args)...);
}

/// Builds T::Layout and adds a T to its root.
template <class T, class... Args>
T& Spawn(UiParent parent, Args&&... args)
{
    return SpawnFrom<T>(T::Layout, parent, std::forward<Args>(args)...);
}

} // namespace Vantor::Engine
