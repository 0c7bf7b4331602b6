/*
 * Shows one of two looks for a single item and closes on a click.
 */
#include "economy/shop/UpdateAllRewardPanel.h"

#include "economy/shop/ShopConfigData.h"
#include "shell/audio/SoundController.h"

namespace Pellmark {

UpdateAllRewardPanel::UpdateAllRewardPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("CloseUIElement", [this] {
        PlayClick();
        CloseUIElement();
    });
}

void UpdateAllRewardPanel::SetInfo(std::string_view packageName)
{
    // Any other name gets the double-damage look, so callers check the name first.
    const bool isUpgradeAll = packageName == ShopConfigData::UpgradeAllName;
    upgradeAllLook.SetActive(isUpgradeAll);
    doubleDamageLook.SetActive(!isUpgradeAll);
    Show();
}

} // namespace Pellmark
