/*
 * Reads the JSON assets under data/ into typed tables and returns them together as one GameTables
 * value. Plain tables go through a shared template, while the talent and lucky spin tables are
 * built with an extra value from the game configuration. The configuration therefore has to be
 * loaded before those two. The tables are held through shared pointers to const data, so copying
 * the result shares them instead of duplicating them.
 */
#include "battle/pvp/PvpData.h"
#include "battle/superboss/SuperBossData.h"
#include "economy/battlechest/BattleChestData.h"
#include "economy/gemtroops/GemTroopShop.h"
#include "economy/luckyspin/LuckySpinData.h"
#include "economy/secretshop/SecretShopData.h"
#include "progression/talents/TalentData.h"
#include "progression/trade/TradeSoliderData.h"
#include "shell/core/GameManager.h"
#include "shell/data/DataCollection.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/SoliderUnlockData.h"
#include "shell/data/SpriteCollection.h"
#include "shell/data/TextCollection.h"

namespace Pellmark {

namespace {

// T is deduced from the member passed in, so the member's type decides how the asset is parsed.
template <class T>
void Read(Table<T>& table, std::string_view asset)
{
    table = std::make_shared<T>(Json::Load(asset).Get<T>());
}

} // namespace

GameTables GameTables::Load()
{
    GameTables tables;
    Read(tables.GameConfig, "data/game.json");
    Read(tables.dataCollection, "data/collection.json");
    Read(tables.spriteCollection, "data/sprites.json");
    Read(tables.textCollection, "data/soldier_texts.json");
    Read(tables.soliderUnlockData, "data/unlocks.json");
    Read(tables.pvpData, "data/pvp.json");
    Read(tables.superBossConfig, "data/super_boss.json");
    // Not a plain Read, because the talents also need LevelUnlockTalent. GameConfig is
    // dereferenced here and must already be filled.
    tables.talentInfoData = std::make_shared<TalentInfoData>(
        TalentInfoData::FromJson(Json::Load("data/talents.json"), tables.GameConfig->LevelUnlockTalent));
    Read(tables.talent2InfoData, "data/soldier_talents.json");
    Read(tables.tradeSoliderData, "data/trade.json");
    Read(tables.secretShopData, "data/secret_shop.json");
    Read(tables.BattleChestSession1, "data/battle_chest/wins_first_season.json");
    Read(tables.BattleChestSessionN, "data/battle_chest/wins_later_seasons.json");
    Read(tables.BattleChestData2Session1, "data/battle_chest/kills_first_season.json");
    Read(tables.BattleChestData2Session2, "data/battle_chest/kills_later_seasons.json");
    Read(tables.gemTroopShop, "data/gem_troops.json");
    // The same dependency on GameConfig, this time for the slot of the first spin.
    tables.SpinData = std::make_shared<LuckySpinData>(
        LuckySpinData::Read(Json::Load("data/lucky_spin.json"), tables.GameConfig->firstSpinResult));
    return tables;
}

} // namespace Pellmark
