#pragma once

#include <cstddef>
#include <vector>

namespace Vantor::Engine {

/// The running components of one kind, in the order they joined. Members may join and leave during a walk.
/// T keeps its place in a `std::size_t rosterIndex`.
template <class T>
class Roster {
public:
    void Add(T& member)
    {
        member.rosterIndex = members.size();
        members.push_back(&member);
    }

    void Remove(T& member)
    {
        members[member.rosterIndex] = nullptr;
        hasGaps = true;
    }

    /// Reaches those who were listed when it began and have not left since. Walks do not nest.
    template <class Visit>
    void ForEach(Visit visit)
    {
        CloseGaps();
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i])
                visit(*member);
        }
    }

private:
    void CloseGaps()
    {
        if (!hasGaps)
            return;
        hasGaps = false;
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i)
            members[i]->rosterIndex = i;
    }

    std::vector<T*> members;
    bool hasGaps = false;
};

} // namespace Vantor::Engine
