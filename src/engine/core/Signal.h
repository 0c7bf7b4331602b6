#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <vector>

namespace Vantor::Engine {

/// A list of callbacks, called in the order they were added. A call reaches exactly those listed when it began.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> callback)
    {
        RemoveIf([](const Callback<Args...>& listed) { return !listed; });
        Editable().push_back(std::move(callback));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function call)
    {
        Add(Callback<Args...>(owner, std::move(call)));
    }

    /// Removes every callback of that owner.
    void Remove(const Tracked* owner)
    {
        RemoveIf([owner](const Callback<Args...>& listed) { return listed.IsOwnedBy(*owner); });
    }

    void Clear() { callbacks.reset(); }
    bool IsEmpty() const { return !callbacks || callbacks->empty(); }

    void operator()(Args... args) const
    {
        if (const std::shared_ptr<List> listed = callbacks) {
            for (const Callback<Args...>& callback : *listed)
                callback(args...);
        }
    }

private:
    using List = std::vector<Callback<Args...>>;

    /// A running call shares the list, so a change made meanwhile goes to a copy.
    List& Editable()
    {
        if (!callbacks)
            callbacks = std::make_shared<List>();
        else if (callbacks.use_count() > 1)
            callbacks = std::make_shared<List>(*callbacks);
        return *callbacks;
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate)
    {
        if (callbacks)
            std::erase_if(Editable(), predicate);
    }

    std::shared_ptr<List> callbacks;
};

} // namespace Vantor::Engine
