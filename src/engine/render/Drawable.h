#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Vantor::Engine {

/// The base of a component that the renderer looks for: `T::Running()` lists every T that is running, in no order.
template <class T>
class Drawable : public Component {
public:
    using Component::Component;

    static std::span<T* const> Running() { return World::Use<List>().members; }

protected:
    void OnEnable() override
    {
        std::vector<T*>& members = World::Use<List>().members;
        place = members.size();
        members.push_back(static_cast<T*>(this));
    }

    void OnDisable() override
    {
        std::vector<T*>& members = World::Use<List>().members;
        members[place] = members.back();
        members[place]->place = place;
        members.pop_back();
    }

private:
    struct List {
        std::vector<T*> members;
    };

    std::size_t place = 0;
};

} // namespace Vantor::Engine
