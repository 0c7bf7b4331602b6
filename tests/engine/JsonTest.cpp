/*
 * Checks reading and writing of records through a small Row type with an enumeration and a
 * positive count. ReadRows parses under the name "f.json", which therefore opens each expected
 * error, followed by the place and the expectation.
 */
#include "engine/assets/Json.h"

#include "engine/core/Errors.h"

#include <gmock/gmock.h>

namespace Vantor::Engine {
namespace {

enum class Side { Left, Right };
// Names stand in the order of the enumerators, so the index in the array is the number that gets
// written: Right is 1.
constexpr auto EnumNames(Side)
{
    return std::array{"Left", "Right"};
}

struct Row {
    Side side{};
    int count = 0;

    static Row FromJson(const Json& json) { return {json["side"].Get<Side>(), json["count"].GetPositive<int>()}; }
    Json ToJson() const { return Json::Object({{"side", side}, {"count", count}}); }
};

std::vector<Row> ReadRows(const std::string& text)
{
    return Json::Parse(text, "f.json")["rows"].Get<std::vector<Row>>();
}

TEST(JsonTest, RecordsAreWrittenInMemberOrderWithEnumerationsAsNumbers)
{
    // Input may give members in another order and the side by name or number; output follows
    // ToJson's order and uses numbers.
    EXPECT_EQ(Json(ReadRows(R"({"rows":[{"count":2,"side":"Right"},{"side":0,"count":1}]})")).Dump(),
              R"([{"side":1,"count":2},{"side":0,"count":1}])");
}

TEST(JsonTest, AMistakeNamesTheFileThePlaceAndTheExpectation)
{
    // The count 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, passing as positive,
    // so the range must be checked before converting. The deep nesting must be refused by the
    // level limit.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "f.json: expected a member \"rows\""},
        {R"({"rows":[{"side":2}]})", "f.json: rows[0].side: expected one of Left, Right"},
        {R"({"rows":[{"side":1,"count":0}]})", "f.json: rows[0].count: expected a number above zero"},
        {R"({"rows":[{"side":1,"count":4294967297}]})", "f.json: rows[0].count: expected a number from"},
        {"{\n,", "f.json: parse error at line 2"},
        {std::string(100000, '['), "f.json: expected at most 32 levels"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { ReadRows(entry.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(entry.second)));
}

} // namespace
} // namespace Vantor::Engine
