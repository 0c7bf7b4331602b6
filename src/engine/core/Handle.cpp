#include "engine/core/Handle.h"

#include <stdexcept>
#include <vector>

namespace Vantor::Engine {

namespace {

/// One counter per slot, raised when the slot's object dies. Slot 0 stands for "nothing".
struct SlotTable {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> unused;
};

SlotTable& Slots()
{
    static SlotTable table;
    return table;
}

} // namespace

Lifetime Lifetime::Begin()
{
    SlotTable& table = Slots();
    Lifetime lifetime;
    if (table.unused.empty()) {
        lifetime.slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(0);
        // Ending a lifetime happens in destructors, and so must not need memory.
        table.unused.reserve(table.generations.capacity());
        generations = table.generations.data();
    } else {
        lifetime.slot = table.unused.back();
        table.unused.pop_back();
    }
    lifetime.generation = table.generations[lifetime.slot];
    return lifetime;
}

void Lifetime::End()
{
    if (!IsAlive())
        return;
    ++Slots().generations[slot];
    Slots().unused.push_back(slot);
}

void ThrowEmptyHandle()
{
    throw std::logic_error("An object was used through an empty handle");
}

} // namespace Vantor::Engine
