#pragma once

#include "engine/ui/Ui.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

struct GoldIapPackageInfo;
struct IapPackageInfo;

/// A small card of a package: the soldier's picture, or a question mark where the store wants it kept secret.
class ShopCardUIItem : public View {
public:
    static constexpr std::string_view Layout = "shop/ShopCardUIItem";

    using View::View;

    void SetInfo(int count, SoldierType type);
    /// Follows the soldier's level.
    void UpdateIcon();

protected:
    Text& countTxt = Find<Text>("countTxt");

private:
    Image& solider = Find<Image>("solider");
    Widget& questionMark = Find("questionMark");
    SoldierType soldierType = SoldierType::None;
};

/// The shop's row of a combo package.
class IapPackageUIItem : public View {
public:
    static constexpr std::string_view Layout = "shop/IapPackageUIItem";

    IapPackageUIItem(Entity& entity, const IapPackageInfo& package);

    void UpdateCardIcon();
    void SetTextGoldInPack();

private:
    void SetLook();
    void BuyPackage();

    const IapPackageInfo& packageInfo;
    Text& goldTxt = Find<Text>("goldTxt");
    std::vector<ShopCardUIItem*> cardList;
};

/// The shop's tile of a gold pack or a gem pack, or its row of a single item.
class GoldIapUIItem : public View {
public:
    explicit GoldIapUIItem(Entity& entity);

    void SetInfo(const GoldIapPackageInfo& package);
    /// For gold packs only.
    void SetGoldTextInPack();

private:
    void BuyPackage();

    const GoldIapPackageInfo* packageInfo = nullptr;
    Image& goldIcon = Find<Image>("goldIcon");
    /// The single items have none.
    Text* goldTxt = FindOptional<Text>("goldTxt");
};

/// Scales a row of cards down when it holds more than its parent has room for.
void FitRowToParent(Widget& row);

} // namespace Pellmark
