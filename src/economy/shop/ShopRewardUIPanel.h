/*
 * Declares the reward pop-up and the package kinds that steer it. Callers fill it through SetInfo
 * for a combo or SetInfoGoldPack for a gold or gem pack; both end by showing it, and the animation
 * overrides carry on from there.
 */
#pragma once

#include "engine/core/Enums.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

class CardUIItem;
class ConfettiBurst;
struct GoldIapPackageInfo;
struct IapPackageInfo;

enum class IapPackageType : std::uint8_t { None, ComboPack, GoldPack, GemPack };

// The names stand in the order of the enumerators, so a new kind needs its name at the same
// position.
constexpr auto EnumNames(IapPackageType)
{
    return std::array{"None", "ComboPack", "GoldPack", "GemPack"};
}

/// Shows what a package has granted, opening its cards one by one. It grants nothing itself.
class ShopRewardUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "shop/ShopRewardUIPanel";

    explicit ShopRewardUIPanel(Entity& entity);

    void SetInfo(const IapPackageInfo& package);
    void SetInfoGoldPack(const GoldIapPackageInfo& pack, IapPackageType type);

private:
    void OnInAnimationStart() override;
    void OnInAnimationFinish() override;

    Routine CoOpenCards();
    void OfferClaim();
    void OnClaimClick();

    ConfettiBurst& confetti;
    Widget& glowGoldGem = Find("glowGoldGem");
    Widget& glowComboPack = Find("glowComboPack");
    Image& goldIcon = Find<Image>("goldIcon");
    Text& goldTxt = Find<Text>("goldTxt");
    Widget& cardLayout = Find("cardLayout");
    Button& claimBut = Find<Button>("claimBut");
    // May hold more widgets than the present package has cards; the surplus ones are inactive.
    std::vector<CardUIItem*> cardUIList;
    IapPackageType packType = IapPackageType::None;
};

} // namespace Pellmark
