/*
 * Builds layouts from XML and compares rectangles, text, names and error messages with what the
 * markup asks for. Rectangles are in canvas units, on a canvas 900 wide whose height follows the
 * shape of the screen and whose y counts upwards. Several tests change the screen, a text, the
 * language or a child's visibility after building and look again at once, without a step in
 * between. The last tests feed in faulty markup and build the layouts in the ui folder.
 */
#include "engine/assets/Assets.h"
#include "support/UiTest.h"

namespace Vantor::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using LayoutTest = UiTest;

// Takes the edges in the order left, bottom, right, top, with y upwards. The tolerance holds for
// all four together.
MATCHER_P4(IsBox, left, bottom, right, top, "")
{
    *result_listener << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
    return glm::distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < 0.1f;
}

TEST_F(LayoutTest, AnchorsPivotsAndMarginsFollowTheScreen)
{
    const View& view = Build(R"(
        <group>
          <box name="corner" anchor="top-right" pivot="top-right" pos="-10,-20" size="100,50" scale="2"/>
          <box name="bar" anchor="bottom" pos="0,60" stretch="x" margin="10,0,30,0" height="100"/>
          <group minHeight="1600"><box name="page" size="900,1600"/></group>
        </group>)");
    // The corner is at (900, 1600), so the box ends at (890, 1580). Doubled in size, it is 200 by
    // 100.
    EXPECT_THAT(view.Find("corner").CanvasRect(), IsBox(690, 1480, 890, 1580));
    // The margins take 10 from the left and 30 from the right.
    EXPECT_THAT(view.Find("bar").CanvasRect(), IsBox(10, 10, 870, 110));

    World::Use<Screen>() = {.width = 720, .height = 960};
    EXPECT_THAT(view.Find("corner").CanvasRect(), IsBox(690, 1080, 890, 1180));
    // A screen of 720 by 960 makes the canvas 1200 high. The group wants at least 1600 and is
    // scaled to 0.75, which leaves the page 675 wide and centred.
    EXPECT_THAT(view.Find("page").CanvasRect(), IsBox(112.5f, 0, 787.5f, 1200));
    view.Find("page").SetCanvasPosition({100, 200});
    EXPECT_LT(glm::distance(view.Find("page").CanvasPosition(), Vec2(100, 200)), 0.1f);
}

TEST_F(LayoutTest, GroupsRearrangeAtOnce)
{
    const View& view = Build(R"(
        <column spacing="10" padding="20">
          <row width="400" spacing="20"><box name="first" size="80,50"/><box name="rest" stretch="both"/></row>
          <grid columns="2" spacing="10"><box name="cell" size="100" repeat="3"/></grid>
        </column>)");
    // Height is 20 + 50 + 10 + 210 + 20 = 310, where 210 is two rows of cells with their gap.
    // Centred on 800, that is 645 to 955.
    EXPECT_THAT(view.Root().CanvasRect(), IsBox(230, 645, 670, 955));
    EXPECT_THAT(view.Find("rest").CanvasRect(), IsBox(350, 885, 650, 935));
    // The third cell is alone in its row and therefore centred in it.
    EXPECT_THAT(view.FindAll("cell")[2]->CanvasRect(), IsBox(400, 665, 500, 765));

    view.Find("cell").SetActive(false);
    // With one cell hidden the other two fill a single row. The column shrinks to 200 and the last
    // cell moves into the second place.
    EXPECT_THAT(view.FindAll("cell")[2]->CanvasRect(), IsBox(455, 720, 555, 820));
}

TEST_F(LayoutTest, SizesThatDependOnEachOtherStillSettle)
{
    // The image takes its height from the row while the row takes its own from its children, so
    // the sizes form a circle that has to come to an end.
    const View& view = Build(R"(
        <row width="600"><image sprite="icons/coin" stretch="y"/><text text="Gold" stretch="x"/></row>)");
    EXPECT_GT(view.Root().Size().y, 0);
}

TEST_F(LayoutTest, TextWrapsThenShrinksThenOverflows)
{
    auto& text = Build(R"(<text size="300,100" fontSize="40"/>)").Root<Text>();
    // The Chinese sentence has no spaces, so it must also be able to break between characters. Two
    // lines at font size 40 are 88 high, 44 each.
    for (const char* twoLines : {"Upgrade all your soldiers", "升級你所有的士兵和城堡"}) {
        text.SetText(twoLines);
        EXPECT_FLOAT_EQ(text.LetteringSize().y, 88) << twoLines;
    }
    // A single word offers no place to break, so the lettering has to get smaller to fit.
    text.SetText("Unconquerableness");
    EXPECT_LT(text.LetteringSize().y, 40);
    EXPECT_FALSE(text.Overflows());
    text.SetText(std::string(40, 'W'));
    // Shrinking stops at a smallest size; beyond that the text is reported as overflowing.
    EXPECT_EQ(text.LetteringSize().y, 26);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(LayoutTest, AKeyTakesArgumentsAndAMissingOneReadsAsItself)
{
    auto& text = Build("<text/>").Root<Text>();
    // This key is not in the table and serves as the text itself. Placeholder {2} has no argument
    // and the last brace is not closed, so both stay as they are.
    text.SetKey("{1} of {0} {2} {", 5, "two");
    EXPECT_EQ(text.Value(), "two of 5 {2} {");
}

TEST_F(LayoutTest, AKeyFollowsTheLanguageUntilTheTextIsSet)
{
    const View& view = Build(R"(<row><text name="word" key="T_Ads_Waiting" repeat="2"/></row>)");
    const std::vector<Text*> words = view.FindAll<Text>("word");
    const std::string english = words[0]->Value();
    // The text set here equals what is already shown. It must still cut the tie to the key, so
    // this word keeps its English.
    words[1]->SetText(english);

    World::Use<Localization>().SetLanguage(Language::ChineseTraditional);
    EXPECT_NE(words[0]->Value(), english);
    EXPECT_EQ(words[1]->Value(), english);
}

TEST_F(LayoutTest, NamesStayInTheirScope)
{
    World::Use<Layouts>().Define("item", R"(<button name="Item" action="Buy" labelName="price" text="5"/>)");
    World::Use<Layouts>().Define("fragment", R"(<group><text name="hint" text="Hello"/></group>)");
    const View& view = Build(R"(
        <row name="Shop"><include layout="item" name="item" repeat="2"/><include layout="fragment"/></row>)");

    // The label belongs to the scope of its Item and is not visible from the outer view. The
    // fragment has no name, so its hint joins the scope of Shop.
    EXPECT_EQ(view.FindOptional("price"), nullptr);
    EXPECT_EQ(Inspector::FindButton("Item.Buy", 1), view.FindAll<Button>("item").at(1));
    EXPECT_EQ(Inspector::Texts().front().name, "Item.price");
    EXPECT_EQ(Inspector::Texts().back().name, "Shop.hint");
    // The hint exists but is a text, not a slider; the error must say in which scope the search
    // was made.
    EXPECT_THAT([&] { view.Find<Slider>("hint"); }, ThrowsMessage<DataError>(HasSubstr("Shop")));
}

TEST_F(LayoutTest, MistakesNameTheirFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<picture/>", "a known element"},
        {"<image sise='4'/>", "sise"},
        {"<image style='shiny'/>", "shiny"},
        {"<image sprite='../sprites/icons/coin'/>", "a sprite"},
        {"<text key='T_Nothing'/>", "T_Nothing"},
        {"<box pos='1,2,'/>", "two numbers"},
        {"<box anchor='middle'/>", "top-left"},
        {"<box color='puce'/>", "puce"},
        {"<include layout='nowhere'/>", "nowhere"},
        {"<scroll/>", "one element"},
        {"<box size=4/>", "XML"},
    };
    for (const auto& [element, complaint] : cases) {
        const std::string layout = fmt::format("<group>\n{}\n</group>", element);
        EXPECT_THAT([&] { Build(layout); },
                    ThrowsMessage<DataError>(testing::AllOf(HasSubstr("ui/test.xml:2"), HasSubstr(complaint))))
            << element;
    }
}

TEST_F(LayoutTest, EveryShippedLayoutBuilds)
{
    const std::filesystem::path folder = Assets::Path("ui");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The path relative to the folder, without its extension, is the layout's name; a file in
        // a subfolder keeps that folder in it.
        const std::string name = entry.path().lexically_relative(folder).replace_extension();
        // Folders come up in the walk as well and are skipped, as is theme, which is not built as
        // a layout here.
        if (entry.is_regular_file() && name != "theme") {
            EXPECT_NO_THROW(SpawnLayout(name, root)) << name;
        }
    }
}

} // namespace
} // namespace Vantor::Engine
