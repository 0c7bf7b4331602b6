#pragma once

#include "shell/core/Prelude.h"

namespace Pellmark {

class ObjectPooler;
struct GameTables;

/// Tells the world how to build each battle map. A level whose map has no scene is a DataError.
void DefineMapScenes(const GameTables& tables);

/// Gives the pooler the prefabs of soldiers, projectiles, turrets and effects, as the data files describe them.
void AddBattlePrefabs(ObjectPooler& pooler, const GameTables& tables);

/// The main camera with its lights and its home view, and the touch hook.
void BuildCameraRig();

} // namespace Pellmark
