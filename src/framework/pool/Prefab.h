#pragma once

#include "framework/Prelude.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Vantor::Engine {
class Entity;
} // namespace Vantor::Engine

namespace Vantor::Core::Runtime {

using PoolId = std::size_t;

/// A recipe for an entity. Its name is its identity: prefabs of one name share a pool.
struct Prefab {
    explicit operator bool() const { return static_cast<bool>(build); }
    PoolId Id() const { return std::hash<std::string>()(name); }

    /// A new inactive root that survives scene loads.
    Entity& Instantiate() const;

    std::string name;
    /// Adds the components and children. Their create hooks run when it has returned.
    std::function<void(Entity&)> build;
};

} // namespace Vantor::Core::Runtime
