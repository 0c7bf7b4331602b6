#include "framework/tick/TickManager.h"

#include <algorithm>

namespace Vantor::Core::Runtime {

namespace {

constexpr std::size_t RoomPerKind = 500;

} // namespace

void TickManager::AddTickable(ITickable& tickable)
{
    Group* group = FindGroup(tickable.GetId());
    if (!group) {
        group = &groups.emplace_back(Group{tickable.GetId()});
        group->tickables.reserve(RoomPerKind);
    }
    tickable.SetListIndex(static_cast<int>(group->tickables.size()));
    group->tickables.push_back(&tickable);
}

void TickManager::RemoveTickable(ITickable& tickable)
{
    Group* const group = FindGroup(tickable.GetId());
    if (!group)
        return;
    // It can only have moved down since it was added, so the search runs back from there.
    std::vector<ITickable*>& list = group->tickables;
    const auto searchEnd = list.begin() + std::min<std::ptrdiff_t>(tickable.GetListIndex() + 1, std::ssize(list));
    const auto found = std::find(std::reverse_iterator(searchEnd), list.rend(), &tickable);
    if (found != list.rend())
        list.erase(std::prev(found.base()));
}

void TickManager::OnUpdate(float dt)
{
    // By index: an update may add kinds, and add or remove tickables.
    for (std::size_t kind = 0; kind < groups.size(); ++kind) { // NOLINT(modernize-loop-convert)
        const std::vector<ITickable*>& list = groups[kind].tickables;
        for (std::size_t i = 0; i < list.size(); ++i) // NOLINT(modernize-loop-convert)
            Guarded([&] { list[i]->OnTickableUpdated(dt); });
    }
}

TickManager::Group* TickManager::FindGroup(TickKind kind)
{
    const auto found = std::ranges::find(groups, kind, &Group::kind);
    return found != groups.end() ? &*found : nullptr;
}

} // namespace Vantor::Core::Runtime
