/*
 * Mounts the feature widgets of the left column and brings three of them up to date before the
 * column is shown.
 */
#include "shell/home/MainLeftUIPanel.h"

#include "battle/pvp/PvpIcon.h"
#include "economy/battlechest/BattleChest.h"
#include "economy/secretshop/SecretShop2.h"
#include "economy/secretshop/SecretShop2Controller.h"
#include "economy/secretshop/SecretShop3.h"
#include "economy/secretshop/SecretShopPanel.h"
#include "economy/specialoffer/SpecialOffer.h"
#include "shell/core/GameController.h"

namespace Pellmark {

// The header only forward-declares these types, so they are mounted here, where they are complete.
// Initialisation follows the header's order, which puts column first.
MainLeftUIPanel::MainLeftUIPanel(Entity& entity)
    : BaseUI(entity), secretShopPanel(Mount<SecretShopPanel>("SecretShopPanel")),
      secretShop2(Mount<SecretShop2>("SecretShop2")), secretShop3(Mount<SecretShop3>("SecretShop3")),
      battleChest(Mount<BattleChest>("BattleChest")), specialOffer(Mount<SpecialOffer>("SpecialOffer")),
      pvpIcon(Mount<PvpIcon>("PvpIcon"))
{
}

void MainLeftUIPanel::SetInfo()
{
    secretShop2.SetActiveBar(Controller().secretShop2Controller->CheckSecretShopRunning());
    battleChest.SetInfoHome();
    pvpIcon.SetInfo();
    Show();
}

} // namespace Pellmark
