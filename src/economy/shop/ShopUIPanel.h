#pragma once

#include "framework/process/CountDownProcess.h"
#include "shell/data/SoldierType.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

class GemTroopUI;
class GoldIapUIItem;
class IapPackageUIItem;
struct GoldIapPackageInfo;
struct IapPackageInfo;

/// The section that the shop opens at. LandLord is that of the single items.
enum class ShopPositionType : std::uint8_t { Start, LandLord, Coin, Gem, GemTroop };

/// The shop, as one list under the home screen's counters. Taking a package grants it at once.
class ShopUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "shop/ShopUIPanel";

    explicit ShopUIPanel(Entity& entity);

    /// Without a section it opens where it was left.
    using BaseUI::Show;
    virtual void Show(ShopPositionType position);
    /// Takes a player who is short of gems to the gem packs.
    virtual void SetBuyGemPosition();
    void SetScrollviewSwipe(bool canSwipe) { CurrentList().SetScrollable(canSwipe); }

    /// Finds the package by its id, or a single item by its name; anything else grants nothing.
    void GrantPackage(std::string_view packageId, std::string_view name);
    /// Grants a combo package and shows it in the reward pop-up.
    static void ClaimRewards(const IapPackageInfo& package);

    /// The kind, or the castle for None, plays its arrival effect at home when the shop closes.
    void AddPendingEffectSoldier(SoldierType type) { pendingEffectSoldiers.push_back(type); }

    /// The normal gem-troop card, which the tutorial points at.
    Widget& GetBuyNormalTroopRect() const;

protected:
    virtual ScrollView& CurrentList() { return scrollview; }
    void ScrollTo(ShopPositionType position);

private:
    void OnStart() override;
    void OnInAnimationStart() override;
    void OnInAnimationFinish() override;
    void OnOutAnimationStart() override;
    void OnOutAnimationFinish() override;

    void SetInfo();
    GoldIapUIItem& AddPack(std::string_view layout, std::string_view group, const GoldIapPackageInfo& pack);
    void ShowOfferedPackages();
    void GrantItem(std::string_view name);
    float OffsetOf(ShopPositionType position);

    void WatchVideoForGold();
    void OnGoldVideoWatched();
    void SetGoldLocked(bool isLocked);

    ScrollView& scrollview = Find<ScrollView>("scrollview");
    GemTroopUI& gemTroopUI;
    GoldIapUIItem& fullSlotItem;
    GoldIapUIItem& doubleDamgeItem;
    std::vector<IapPackageUIItem*> packageItemList;
    std::vector<GoldIapUIItem*> goldpackItemList;
    std::vector<SoldierType> pendingEffectSoldiers;

    Text& rewardGoldTxt = Find<Text>("rewardGoldTxt");
    Text& goldcountDownTxt = Find<Text>("goldcountDownTxt");
    Widget& goldcountDownGo = Find("goldcountDownGo");
    Button& buyGoldButGo = Find<Button>("buyGoldButGo");
    Widget& goldIconPos = Find("goldIconPos");
    std::int64_t curRewardGold = 0;
    /// Not saved: a restart frees the button.
    CountDownProcess goldCountDown;
};

} // namespace Pellmark
