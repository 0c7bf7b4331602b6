#include "framework/events/ListenerList.h"

namespace Vantor::Core::Runtime {

namespace {

/// Counts a call for as long as it runs, however it ends.
class ScopedCount {
public:
    explicit ScopedCount(int& count) : count(count) { ++count; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;
    ~ScopedCount() { --count; }

private:
    int& count;
};

} // namespace

std::size_t ListenerList::Hash::operator()(const EventHandler& handler) const noexcept
{
    return std::hash<void*>()(handler.object) ^ handler.method[0];
}

void ListenerList::Add(const EventHandler& handler, Lifetime owner)
{
    if (const auto found = positions.find(handler); found != positions.end()) {
        if (listeners[found->second].owner == owner)
            return;
        // A dead owner's address has gone to a new object.
        Remove(handler);
    }
    SweepIfSparse();
    positions.emplace(handler, listeners.size());
    listeners.push_back({handler, owner});
}

void ListenerList::Remove(const EventHandler& handler)
{
    if (const auto found = positions.find(handler); found != positions.end()) {
        listeners[found->second].lastRaise = raisesBegun;
        positions.erase(found);
    }
}

void ListenerList::Raise(const GameEvent& event)
{
    SweepIfSparse();
    const ScopedCount running(raisesRunning);
    const std::uint64_t raise = ++raisesBegun;
    // By index, as a handler may add listeners and so move the list.
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // A copy, since the handler may make the list grow.
        const Listener listener = listeners[i];
        if (listener.lastRaise < raise)
            continue;
        if (listener.owner.IsAlive())
            listener.handler.invoke(listener.handler, event);
        else if (listener.lastRaise == Never)
            Remove(listener.handler);
    }
}

void ListenerList::SweepIfSparse()
{
    if (raisesRunning > 0 || listeners.size() <= 2 * positions.size())
        return;
    std::erase_if(listeners, [](const Listener& listener) { return listener.lastRaise != Never; });
    for (std::size_t i = 0; i < listeners.size(); ++i)
        positions[listeners[i].handler] = i;
}

} // namespace Vantor::Core::Runtime
