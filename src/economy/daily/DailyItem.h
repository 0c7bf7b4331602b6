#pragma once

#include "economy/daily/DailyItemData.h"
#include "engine/ui/Ui.h"

namespace Pellmark {

/// One day's tile of the daily reward.
class DailyItem : public View {
public:
    enum class Face { Plain, Claimable, Claimed };

    /// From a claim to its doubling offer, which lets the tiles leave the screen first.
    static constexpr float DoubleOfferDelay = 0.3f;

    explicit DailyItem(Entity& entity);

    void SetInfo(const DailyItemData& data);
    /// Also raises the tile by `height`.
    void SetInfo(float height, const DailyItemData& data);
    void SetDay(int dayNumber);
    void SetFace(Face face);

    const std::string& DayText() const { return dayTxt.Value(); }

private:
    void Claim();
    void OfferDouble();
    void OpenDoubleOffer();

    Text& dayTxt = Find<Text>("dayTxt");
    Widget& goldBar = Find("goldBar");
    Image& goldImg = Find<Image>("goldImg");
    Text& goldTxt = Find<Text>("goldTxt");
    Widget& soliderBar = Find("soliderBar");
    Image& soliderImg = Find<Image>("soliderImg");
    Text& soliderCountTxt = Find<Text>("soliderCountTxt");
    Widget& selectImg = Find("selectImg");
    Widget& closeDaily = Find("closeDaily");
    Widget& claimImg = Find("claimImg");
    Widget& claimBut = Find("claimBut");

    DailyItemData dailyItemData;
    /// Owed from the claim until the doubling offer takes it over.
    PendingReward reward;
};

} // namespace Pellmark
