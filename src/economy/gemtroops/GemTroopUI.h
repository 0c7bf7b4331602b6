#pragma once

#include "engine/ui/Ui.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

struct GemTroopData;
enum class ChestType : std::uint8_t;

/// A card that sells one drawn soldier for gems, and draws another when he is taken.
class SummonCard : public View {
public:
    SummonCard(Entity& entity, ChestType chestType);

private:
    void OnStart() override;

    void Draw();
    void BuyTroopNormal();
    void BuyTroopEpic();
    /// Opens the chest, or sends a player who could not pay to the gem packs. Passes `isPaid` on.
    bool Deliver(bool isPaid);

    const ChestType chestType;
    Text& gemTxt = Find<Text>("gemTxt");
    Text& nameTxt = Find<Text>("nameTxt");
    Image& soliderImg = Find<Image>("soliderImg");
    SoldierType soliderType = SoldierType::None;
};

/// The shop's section of gem troops.
class GemTroopUI : public View {
public:
    explicit GemTroopUI(Entity& entity);

    Widget& NormalCardRect() const { return normalCard.Root(); }

private:
    SummonCard& normalCard;
};

} // namespace Pellmark
