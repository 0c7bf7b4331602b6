/*
 * Plays touches, drags, wheel turns and typing on layouts and checks which control responds and
 * how. The canvas is 900 by 1600 with y counting upwards, so an element without a position sits at
 * (450, 800). The tests build a layout, send input in canvas coordinates, let time pass where
 * something moves by itself, and read the controls. Some tests go through the Inspector, which
 * finds buttons by name and taps them as a player could.
 */
#include "support/UiTest.h"

namespace Vantor::Engine {
namespace {

using InputTest = UiTest;

// Twenty rows of 100 make 2000 units in a window of 400, so the offset can run from 0 to 1600.
constexpr std::string_view List = R"(
    <scroll name="List" size="400,400">
      <column stretch="x"><button name="row" action="Pick" size="400,100" repeat="20"/></column>
    </scroll>)";

TEST_F(InputTest, TouchesFollowOrderTransformsAndClipping)
{
    const View& view = Build(R"(
        <group>
          <button name="back" size="800,800"/>
          <group rotation="90" scale="2"><button name="turned" size="200,100"/></group>
          <group size="100" pos="300,0" clip="true"><button name="clipped" size="300,300"/></group>
          <button name="tiny" size="20" pos="-300,300"/>
          <button size="800,800" alpha="0"/>
          <image sprite="ui/panel" stretch="both"/>
        </group>)");
    // Turned and doubled, the 200 by 100 button covers x 350 to 550 and y 600 to 1000. The clip
    // ends at y 850, so 860 falls through to the button behind. The tiny button ends at x 160 but
    // still takes a touch at 190.
    const std::pair<Vec2, const char*> cases[] = {{{450, 990}, "turned"},
                                                  {{560, 800}, "back"},
                                                  {{750, 840}, "clipped"},
                                                  {{750, 860}, "back"},
                                                  {{190, 1100}, "tiny"}};
    for (const auto& [point, name] : cases)
        EXPECT_EQ(canvas.HitTest(point), &view.Find(name)) << name;
    // The image covers this point and the invisible button lies over the others, yet neither may
    // take a touch.
    EXPECT_EQ(canvas.HitTest({10, 10}), nullptr);
}

TEST_F(InputTest, AButtonClicksOnlyWhenInteractableAndReleasedOnIt)
{
    auto& button = Build("<button/>").Root<Button>();
    int clicks = 0;
    button.clicked.Add([&] { ++clicks; });

    Drag({450, 800}, {450, 1200});
    EXPECT_EQ(clicks, 0);
    Wait(1);
    Drag({628, 800}, {628, 800});
    EXPECT_EQ(clicks, 1) << "the squash must not lose a touch on the edge";
    button.SetInteractable(false);
    Tap({450, 800});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ADragScrollsInsteadOfClickingThenCoastsAndStaysInRange)
{
    const View& view = Build(List);
    auto& list = view.Root<ScrollView>();
    for (Button* row : view.FindAll<Button>("row"))
        row->clicked.Add([] { ADD_FAILURE() << "clicked"; });

    Drag({450, 700}, {450, 900});
    // The finger moves 200 units; the tolerance leaves room for what the list does not follow
    // exactly. The list then coasts on after the release.
    EXPECT_NEAR(list.Offset(), 200, 30);
    Wait(3);
    EXPECT_GT(list.Offset(), 400);

    list.SetOffset(0);
    Drag({450, 950}, {450, 650});
    // At the upper end the list gives way below 0 while it is dragged, then has to return to
    // exactly 0.
    EXPECT_LT(list.Offset(), 0);
    Wait(2);
    EXPECT_EQ(list.Offset(), 0);

    canvas.PointerWheel(canvas.ToPixels({450, 800}), -100);
    Step();
    EXPECT_EQ(list.Offset(), 1600);
}

TEST_F(InputTest, TheInspectorScrollsToAButtonOnlyWhereThePlayerCould)
{
    const View& view = Build(List);
    auto& list = view.Root<ScrollView>();
    Button& row = *Inspector::FindButton("List.Pick", 15);
    int clicks = 0;
    row.clicked.Add([&] { ++clicks; });

    list.SetScrollable(false);
    // With scrolling off, the player could not bring this row into view, so the tap is refused.
    EXPECT_FALSE(Inspector::Tap(row));
    list.SetScrollable(true);
    EXPECT_TRUE(Inspector::IsReachable(row));
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_TRUE(Inspector::Tap(row));
    Step();
    EXPECT_EQ(clicks, 1);
    // Row 15 spans 1500 to 1600. An offset of 1200 shows 1200 to 1600, the shortest scroll that
    // brings the whole row into view.
    EXPECT_NEAR(list.Offset(), 1200, 0.1f);
}

TEST_F(InputTest, FieldsSlidersTogglesAndDropdownsTakeThePlayersValues)
{
    const View& view = Build(R"(
        <column name="Form" spacing="60">
          <field name="field" numeric="true" maxLength="3"/>
          <slider name="slider" max="10"/>
          <toggle name="toggle"/>
          <dropdown name="kinds"/>
        </column>)");
    const auto tap = [&](std::string_view name) { Tap(view.Find(name).CanvasRect().Centre()); };

    tap("field");
    // The field keeps digits and at most three characters: 123 is left of this text, and the
    // backspace makes it 12.
    canvas.TypeText("1x2三34");
    canvas.PressKey(EditKey::Backspace);
    tap("slider");
    // The slider was tapped last, so this digit must not reach the field any more. The tap in the
    // middle of the slider's range gives 5.
    canvas.TypeText("9");
    tap("toggle");
    view.Find<Dropdown>("kinds").SetOptions({"a", "b", "c"});
    tap("kinds");
    ASSERT_TRUE(Inspector::Tap(*Inspector::FindButton("Dropdown.Choose", 2)));
    Step();

    EXPECT_EQ(view.Find<TextField>("field").Value(), "12");
    EXPECT_NEAR(view.Find<Slider>("slider").Value(), 5, 0.01f);
    EXPECT_TRUE(view.Find<Toggle>("toggle").IsOn());
    EXPECT_EQ(view.Find<Dropdown>("kinds").Selected(), 2);
    // Choosing an option closes the list, so its buttons are gone.
    EXPECT_EQ(Inspector::FindButton("Dropdown.Choose"), nullptr);
}

TEST_F(InputTest, ASnapListSettlesOnACell)
{
    const View& view = Build(R"(<snaplist pitch="300"><box name="cell" size="200" repeat="4"/></snaplist>)");
    Drag({700, 800}, {160, 800});
    Wait(1);
    // The drag of 540 is 1.8 times the pitch of 300, so the list settles with the third cell in
    // the middle.
    EXPECT_NEAR(view.FindAll("cell")[2]->CanvasPosition().x, 450, 0.1f);
}

TEST_F(InputTest, AWheelStopsWithTheChosenSlotOnTop)
{
    const View& view = Build(R"(<wheel radius="200"><box name="slot" size="50" repeat="8"/></wheel>)");
    auto& wheel = view.Root<PrizeWheel>();
    std::vector<int> results;
    wheel.finished.Add([&](int slot) { results.push_back(slot); });
    for (const int slot : {3, 6}) {
        wheel.Spin(slot);
        // The wheel is already turning, so this second request must be ignored; no 0 may appear
        // among the results.
        wheel.Spin(0);
        Wait(5);
        const Vec2 position = view.FindAll("slot")[static_cast<std::size_t>(slot)]->CanvasPosition();
        // The centre is at y 800 and the radius 200, which puts the top at 1000.
        EXPECT_LT(glm::distance(position, Vec2(450, 1000)), 0.1f);
    }
    EXPECT_THAT(results, testing::ElementsAre(3, 6));
}

} // namespace
} // namespace Vantor::Engine
