#pragma once

#include "shell/data/SoldierType.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

/// The special summon: a Dragon for a video and, when the offer allows and another video is ready, a second Dragon for
/// a second video. It can be closed without either.
class SummonSpecialPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "summon/SummonSpecialPanel";

    explicit SummonSpecialPanel(Entity& entity);

    /// Queues the offer. `isBuyVideo` allows the second Dragon.
    void SetInfo(bool isBuyVideo);

private:
    enum class Stage : std::uint8_t { First, Second, Done };

    void OnClickSummon();
    void OnClickClaim() { OnClickSummon(); }
    void CheckX2();
    void OnClickWatchVideoX2Reward();
    void OnRewardComplete();
    void Close();

    void OnInAnimationFinish() override;
    void OnOutAnimationFinish() override;

    Text& txtDescription = Find<Text>("txtDescription");
    Image& soldierImg = Find<Image>("soldierImg");
    Widget& btnSummon = Find("btnSummon");
    Widget& btnClaim = Find("btnClaim");
    Widget& btnX2 = Find("btnX2");

    SoldierType soldierSpecial = SoldierType::Dragon;
    bool isX2 = false;
    Stage stage = Stage::Done;
};

} // namespace Pellmark
