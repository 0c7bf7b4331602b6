#pragma once

#include "engine/core/Handle.h"
#include "framework/events/GameEvent.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace Vantor::Core::Runtime {

/// One method of one object, with the types erased.
struct EventHandler {
    void* object = nullptr;
    /// The bytes of a pointer to member.
    std::array<std::uintptr_t, 2> method{};
    void (*invoke)(const EventHandler&, const GameEvent&) = nullptr;

    bool operator==(const EventHandler& other) const { return object == other.object && method == other.method; }
};

/// The handlers of one event type, in subscription order. Adding and removing take constant time on average, and a
/// raise copies nothing: a removed handler stays behind, marked, until it is safe and worthwhile to sweep.
class ListenerList {
public:
    void Add(const EventHandler& handler, Lifetime owner);
    void Remove(const EventHandler& handler);
    void Raise(const GameEvent& event);

    std::size_t Count() const { return positions.size(); }

private:
    static constexpr std::uint64_t Never = std::numeric_limits<std::uint64_t>::max();

    struct Listener {
        EventHandler handler;
        Lifetime owner;
        /// The number of raises begun before its removal; those still reach it.
        std::uint64_t lastRaise = Never;
    };

    struct Hash {
        std::size_t operator()(const EventHandler& handler) const noexcept;
    };

    void SweepIfSparse();

    std::vector<Listener> listeners;
    std::pmr::unsynchronized_pool_resource recycledNodes;
    std::pmr::unordered_map<EventHandler, std::size_t, Hash> positions{&recycledNodes};
    std::uint64_t raisesBegun = 0;
    int raisesRunning = 0;
};

} // namespace Vantor::Core::Runtime
