#pragma once

#include "drive/Driver.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Pellmark {
class Soldier;
}

namespace Pellmark::Bench {

/// How the two armies stand when the field is handed over.
enum class Formation {
    /// Mixed ranks that have walked into each other and fight on.
    Clash,
    /// Ranks drawn up at the two ends of the field, on their way to each other with no enemy yet in sight.
    March,
};

/// The real game in a battle that nobody wins: two armies of mixed kinds between castles that cannot fall, with no
/// enemy arriving by itself. It is handed over once the pools hold as many projectiles, effects and listeners as the
/// battle ever has in use at once: in a clash, once the front ranks have met and fought for a while.
class BattleField {
public:
    /// `units` in all, half on each side.
    BattleField(int units, Formation formation);
    ~BattleField();

    Driver& Game() { return *driver; }
    int Units() const { return units; }
    Formation GetFormation() const { return formation; }
    int Alive() const;
    /// Of the units alive, how many are on their way somewhere, how many strike an enemy within reach, and how many
    /// have seen an enemy and turned to it.
    int Walking() const;
    int Fighting() const;
    int Sighted() const;

    /// On a march: whether some unit could catch sight of an enemy within the next step.
    bool FrontsMeet() const;
    /// On a march: puts every unit back on its place in the ranks, and steps once, so that each has found its way
    /// from there. The AI is left as it was: every unit is still bound for the enemy's castle.
    void Remuster();

private:
    struct Place {
        Soldier* soldier;
        Vec3 position;
    };

    void DrawUp();
    void Settle();

    int units;
    Formation formation;
    std::filesystem::path saveFolder;
    std::optional<Driver> driver;
    std::vector<Place> ranks;
};

} // namespace Pellmark::Bench
