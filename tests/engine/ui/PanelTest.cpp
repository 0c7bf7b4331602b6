/*
 * Drives a popup through taps, waits and direct calls, then compares what fired with an expected
 * list. The fixture routes the panel's four signals and the clicks of two buttons, one under the
 * popup and one on it, into a single vector, so a check covers order as well as presence.
 * `TakeEvents` empties that vector, so each later expectation sees only what happened since.
 */
#include "support/UiTest.h"

namespace Vantor::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PanelTest : public UiTest {
protected:
    PanelTest()
    {
        Record(panel.showStarted, "show");
        Record(panel.showFinished, "shown");
        Record(panel.hideStarted, "hide");
        Record(panel.hideFinished, "hidden");
        Record(under.clicked, "under");
        Record(popup.Find<Button>("pay").clicked, "pay");
    }

    void Record(Signal<>& signal, const char* name)
    {
        signal.Add([this, name] { events.emplace_back(name); });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    const Vec2 centre{450, 800};
    Button& under = Build(R"(<button style="area"/>)").Root<Button>();
    const View& popup = Build(R"(<popup name="Offer"><button name="pay" action="Pay"/></popup>)");
    // Taken from `popup`, so it must stay declared after it: members are initialised in
    // declaration order.
    Panel& panel = popup.Root<Panel>();
    std::vector<std::string> events;
};

TEST_F(PanelTest, OnlyRealAnimatedChangesSignal)
{
    panel.Hide();
    panel.ShowInstantly();
    panel.Show();
    panel.HideInstantly();
    Wait(1);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // The second call arrives while the first still animates and adds no signal. Visibility
    // changes at once, ahead of "shown" or "hidden".
    panel.Show();
    panel.Show();
    EXPECT_TRUE(panel.IsVisible());
    Wait(1);
    panel.Hide();
    panel.Hide();
    EXPECT_FALSE(panel.IsVisible());
    Wait(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("show", "shown", "hide", "hidden"));
    EXPECT_TRUE(panel.IsRunning());
}

TEST_F(PanelTest, ShowDuringAHideFinishesItAndShowsOnceEvenIfAListenerShowsToo)
{
    // The listener's Show runs while the Show below is finishing the hide, so two requests meet,
    // yet "show" is expected once.
    panel.hideFinished.Add(&panel, &Panel::Show);
    panel.ShowInstantly();
    panel.Hide();
    Step(2);
    panel.Show();
    Wait(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("hide", "hidden", "show", "shown"));
}

TEST_F(PanelTest, ADoubleTapPaysOnceAndNeverFallsThrough)
{
    popup.Find<Button>("pay").clicked.Add(&panel, &Panel::Hide);
    panel.Show();
    Tap({20, 20});
    Wait(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("show", "shown"));

    // Four presses reach the centre. The first pays and starts the hide, the next two land on
    // neither button while it runs, and the last, after the wait, reaches the button underneath.
    canvas.PointerDown(canvas.ToPixels(centre));
    canvas.PointerUp(canvas.ToPixels(centre));
    Tap(centre);
    Tap(centre);
    Wait(1);
    Tap(centre);
    EXPECT_THAT(TakeEvents(), ElementsAre("pay", "hide", "hidden", "under"));
}

TEST_F(PanelTest, APressThatOutlastsThePanelDoesNotClick)
{
    panel.ShowInstantly();
    canvas.PointerDown(canvas.ToPixels(centre));
    Step();
    panel.Hide();
    canvas.PointerUp(canvas.ToPixels(centre));
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("hide"));
}

TEST_F(PanelTest, APopupComesToTheFrontOfItsLayer)
{
    // "Offer" was built before "Other" but is shown after it, so it moves behind it in the list.
    // "Cover" stays last because of its layer.
    Build(R"(<panel name="Cover" layer="5" shown="true"/>)");
    Build(R"(<popup name="Other"/>)").Root<Panel>().Show();
    panel.Show();

    std::vector<std::string> names;
    for (const Inspector::PanelInfo& info : Inspector::Panels())
        names.push_back(info.name);
    EXPECT_THAT(names, ElementsAre("Other", "Offer", "Cover"));
}

} // namespace
} // namespace Vantor::Engine
