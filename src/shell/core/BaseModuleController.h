#pragma once

#include "engine/core/Handle.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

class GameController;
class GameManager;

/// A feature's rules, built once by the GameController. Its listeners and callbacks end with it.
class BaseModuleController : public Tracked {
public:
    BaseModuleController(GameController& gameController, GameManager& gameManager)
        : gameController(gameController), gameManager(gameManager)
    {
    }

    virtual ~BaseModuleController() = default;

protected:
    GameController& gameController;
    GameManager& gameManager;
};

} // namespace Pellmark
