#pragma once

#include <memory>

class dtCrowd;
class dtNavMesh;

namespace Pellmark::Bench {

/// Detour's own crowd, with nothing of the game around it: two blocks of agents on an open square, each walking to
/// where the other started, at the crowd's default avoidance.
class BareCrowd {
public:
    explicit BareCrowd(int agents);
    ~BareCrowd();

    void Step();
    /// Puts both blocks back where they began.
    void Reset();

private:
    int agents;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
};

} // namespace Pellmark::Bench
