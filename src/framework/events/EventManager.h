#pragma once

#include "engine/scene/World.h"
#include "framework/events/ListenerList.h"

#include <concepts>
#include <cstring>
#include <deque>

namespace Vantor::Core::Runtime {

/// The event bus. A raise calls, at once and in subscription order, exactly the handlers that its type had when it
/// began, except those whose owner has been destroyed. An exception from a handler passes to the raiser.
///
///     EventManager::Instance().AddListener(this, &TopPanel::OnGemChanged);
///     EventManager::Instance().Raise(GemChanged{.gems = 5});
class EventManager {
public:
    static EventManager& Instance() { return World::Use<EventManager>(); }

    /// The owner is any Tracked. Subscribing the same method of the same object again has no effect.
    template <std::derived_from<GameEvent> Event, class Owner, class Class>
    void AddListener(Owner* owner, void (Class::*method)(const Event&))
    {
        ListenersOf<Event>().Add(Erase<Event, Class>(owner, method), owner->GetLifetime());
    }

    template <std::derived_from<GameEvent> Event, class Owner, class Class>
    void RemoveListener(Owner* owner, void (Class::*method)(const Event&))
    {
        ListenersOf<Event>().Remove(Erase<Event, Class>(owner, method));
    }

    /// For a handler that reads nothing from the event: `AddListener<GemChanged>(this, &Shop::Refresh)`.
    template <std::derived_from<GameEvent> Event, class Owner, class Class>
    void AddListener(Owner* owner, void (Class::*method)())
    {
        ListenersOf<Event>().Add(Erase<Event, Class>(owner, method), owner->GetLifetime());
    }

    template <std::derived_from<GameEvent> Event, class Owner, class Class>
    void RemoveListener(Owner* owner, void (Class::*method)())
    {
        ListenersOf<Event>().Remove(Erase<Event, Class>(owner, method));
    }

    /// Handlers of the event's base classes are not called.
    template <std::derived_from<GameEvent> Event>
    void Raise(const Event& event)
    {
        ListenersOf<Event>().Raise(event);
    }

    /// The number of subscriptions, over all event types.
    std::size_t DelegateLookupCount() const
    {
        std::size_t count = 0;
        for (const ListenerList& list : delegates)
            count += list.Count();
        return count;
    }

private:
    template <class Event, class Class, class Method>
    static EventHandler Erase(Class* object, Method method)
    {
        static_assert(sizeof(Method) == sizeof(EventHandler::method));
        EventHandler erased{.object = object, .invoke = &Invoke<Event, Class, Method>};
        std::memcpy(erased.method.data(), &method, sizeof method);
        return erased;
    }

    template <class Event, class Class, class Method>
    static void Invoke(const EventHandler& handler, const GameEvent& event)
    {
        Method method;
        std::memcpy(&method, handler.method.data(), sizeof method);
        Class* const object = static_cast<Class*>(handler.object);
        if constexpr (std::invocable<Method, Class*>)
            (object->*method)();
        else
            (object->*method)(static_cast<const Event&>(event));
    }

    template <class Event>
    ListenerList& ListenersOf()
    {
        static const std::size_t id = eventTypes++;
        while (delegates.size() <= id)
            delegates.emplace_back();
        return delegates[id];
    }

    static inline std::size_t eventTypes = 0;

    std::deque<ListenerList> delegates;
};

} // namespace Vantor::Core::Runtime
