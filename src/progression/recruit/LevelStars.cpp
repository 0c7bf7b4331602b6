/*
 * Turns a level into a star row by splitting it into a colour band and a place within the row.
 */
#include "progression/recruit/LevelStars.h"

#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"

namespace Pellmark {

void LevelStars::SetLevel(int level)
{
    const std::vector<std::string>& sprites = Manager().spriteCollection->ingameStarList;
    const auto rank = static_cast<std::size_t>(std::clamp(level, 1, MaxUpgradeLevel) - 1);
    // With five stars, level 7 is rank 6: stars 0 and 1 take sprite 2 and the others sprite 0.
    // Bands beyond the last sprite reuse it.
    const std::size_t band = std::min(rank / stars.size() + 1, sprites.size() - 1);
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->SetSprite(sprites[i <= rank % stars.size() ? band : 0]);
}

} // namespace Pellmark
