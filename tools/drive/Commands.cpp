/*
 * Drives the game from lines of text: each line that is not blank is one command, answered by one
 * JSON object that starts with "ok". RunCommands cuts the line into Words and passes it to Run,
 * which finds the command's function in a table; that function reads its arguments, calls the
 * Driver and returns what to add to the answer. Each function reads its whole line before it calls
 * the Driver, so a malformed line changes nothing in the game. An ordinary failure is answered and
 * the loop goes on, while a FatalError is answered and ends it.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "engine/assets/Json.h"
#include "platform/desktop/EventJournal.h"

#include <charconv>
#include <istream>
#include <map>
#include <ostream>

namespace Pellmark {

using namespace Vantor::Engine;
using namespace Vantor::Platform;

namespace {

constexpr double SecondsPerDay = 24 * 60 * 60;
constexpr float FarthestPixel = 100'000;
constexpr int HighestIndex = 100'000;
constexpr double LongestWait = 30 * SecondsPerDay;
// About 3.15 billion seconds, more than a 32-bit integer holds, so such spans are kept as doubles.
constexpr double LongestAbsence = 100 * 365 * SecondsPerDay;

/// The words of one line, taken from the left. Whatever is missing, malformed or left over is a DriveError.
class Words {
public:
    explicit Words(std::string_view line) : rest(Trimmed(line)) {}

    bool IsEmpty() const { return rest.empty(); }

    // Rest empties the line and Next puts back what follows the word: "tap Shop 2" yields "tap"
    // and leaves "Shop 2". Without a blank the whole line is the word. As the rest is kept
    // trimmed, a word is never empty.
    std::string_view Next(std::string_view what)
    {
        const std::string_view line = Rest(what);
        const std::string_view word = line.substr(0, line.find_first_of(Blanks));
        rest = Trimmed(line.substr(word.size()));
        return word;
    }

    /// All that is left, blanks included.
    std::string_view Rest(std::string_view what)
    {
        if (rest.empty())
            throw DriveError(fmt::format("expected {}", what));
        // Emptied as it is handed out, so that IsEmpty and End see the line as used up.
        return std::exchange(rest, {});
    }

    template <class T>
    T Number(std::string_view what, T min, T max)
    {
        const std::string_view word = Next(what);
        T number{};
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be a number, so "3x" is refused, and so is one too large for T.
        // The range test is written as a negation because a NaN fails both comparisons and would
        // otherwise get through.
        if (error != std::errc() || stop != word.data() + word.size() || !(number >= min && number <= max))
            throw DriveError(fmt::format("expected {} from {} to {}, not \"{}\"", what, min, max, word));
        return number;
    }

    double Seconds(double most) { return Number("seconds", 0.0, most); }

    Vec2 Point()
    {
        // Each call takes the next word off the line, so x has to be read before y.
        const float x = Number("pixels", -FarthestPixel, FarthestPixel);
        return {x, Number("pixels", -FarthestPixel, FarthestPixel)};
    }

    void End() const
    {
        if (!rest.empty())
            throw DriveError(fmt::format("unexpected \"{}\"", rest));
    }

private:
    // The carriage return is here for lines that end in CRLF, since getline strips only the
    // newline.
    static constexpr std::string_view Blanks = " \t\r";

    static std::string_view Trimmed(std::string_view text)
    {
        // For a text of blanks alone the first search finds nothing, and min cuts the prefix at
        // the full length. The second search then returns npos, and npos + 1 wraps to 0, which
        // gives an empty view.
        text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
        return text.substr(0, text.find_last_not_of(Blanks) + 1);
    }

    // A view into the caller's line, which must outlive this object and every word taken from it.
    std::string_view rest;
};

/// What a command adds to {"ok":true}.
using Answer = std::vector<Json::Member>;

// The quotes decide the type: 12 becomes an integer and "12" a string. A DataError is turned into
// a DriveError that tells the sender which forms are accepted.
PreferenceValue ParsePreference(std::string_view text)
{
    try {
        const Json value = Json::Parse(text, "the value");
        return value.IsString() ? PreferenceValue(value.Get<std::string>()) : PreferenceValue(value.Get<int>());
    } catch (const DataError&) {
        throw DriveError("expected a JSON string or a 32-bit integer");
    }
}

Answer Set(Driver& driver, Words words)
{
    const std::string_view key = words.Next("a key");
    // The value takes the rest of the line, so a JSON string may hold blanks; the key may not.
    driver.Set(key, ParsePreference(words.Rest("a value")));
    return {};
}

Answer Start(Driver& driver, Words words)
{
    words.End();
    driver.Launch();
    driver.Start();
    return {};
}

Answer Wait(Driver& driver, Words words)
{
    const double seconds = words.Seconds(LongestWait);
    words.End();
    driver.Wait(seconds);
    return {};
}

Answer Until(Driver& driver, Words words)
{
    const std::string_view name = words.Next("a panel or a button");
    const double seconds = words.Seconds(LongestWait);
    words.End();
    return {{"waited", driver.Until(name, seconds)}};
}

Answer Tap(Driver& driver, Words words)
{
    const std::string_view name = words.Next("a button");
    // The index may be left out: "tap Shop" means index 0, "tap Shop 2" index 2.
    const int index = words.IsEmpty() ? 0 : words.Number("an index", 0, HighestIndex);
    words.End();
    driver.Tap(name, index);
    return {};
}

Answer Touch(Driver& driver, Words words)
{
    const Vec2 point = words.Point();
    words.End();
    driver.Touch(point);
    return {};
}

Answer Drag(Driver& driver, Words words)
{
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    words.End();
    driver.Drag(from, to);
    return {};
}

Answer Type(Driver& driver, Words words)
{
    // Blanks between words are kept, but those at either end of the line have already been
    // trimmed.
    driver.Type(std::string(words.Rest("a text")));
    return {};
}

Answer Ui(Driver& driver, Words words)
{
    words.End();
    // The members are placed beside "ok" in the answer itself, not under a key of their own as in
    // prefs or events.
    return driver.Ui().ToJson().Members();
}

Answer BattleState(Driver& driver, Words words)
{
    words.End();
    const BattleReport battle = driver.Battle();
    return {{"state", NameOf(battle.state)}, {"allies", battle.allies}, {"enemies", battle.enemies}};
}

Answer Prefs(Driver& driver, Words words)
{
    words.End();
    std::vector<Json::Member> prefs;
    // A preference holds one of several types, and visit turns whichever it is into the matching
    // JSON value.
    for (const auto& [key, value] : driver.Prefs())
        prefs.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    return {{"prefs", Json::Object(prefs)}};
}

Answer Events(Driver& driver, Words words)
{
    words.End();
    std::vector<Json> events;
    for (const ReportedEvent& event : driver.Events())
        events.push_back(Json::Object({{"name", event.name}, {"params", ToJson(event.parameters)}}));
    return {{"events", Json::Array(events)}};
}

Answer Errors(Driver& driver, Words words)
{
    words.End();
    return {{"errors", driver.Errors()}};
}

Answer Advert(Driver& driver, Words words)
{
    constexpr std::string_view choices = "watch, skip, fail or none";
    // Everything left has to be the name, so "skip now" is refused. The list of choices is only
    // text for the messages and has to be kept in step with AdvertOutcome by hand.
    const auto outcome = EnumFromName<AdvertOutcome>(words.Rest(choices));
    if (!outcome)
        throw DriveError(fmt::format("expected {}", choices));
    driver.SetAdvertOutcome(*outcome);
    return {};
}

Answer Background(Driver& driver, Words words)
{
    const double seconds = words.Seconds(LongestAbsence);
    words.End();
    driver.Background(seconds);
    return {};
}

Answer Restart(Driver& driver, Words words)
{
    // Without a number the game restarts with no time away.
    const double seconds = words.IsEmpty() ? 0 : words.Seconds(LongestAbsence);
    words.End();
    driver.Restart(seconds);
    return {};
}

Answer Shot(Driver& driver, Words words)
{
    // Takes the rest of the line, so the file name may contain blanks.
    const FrameStats stats = driver.Shot(words.Rest("a file name"));
    return {{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}};
}

Answer Run(Driver& driver, std::string_view command, Words words)
{
    // Built once, on the first command. A new command needs a function of this signature and an
    // entry here; "quit" has none, because RunCommands handles it to end its loop.
    static const std::map<std::string_view, Answer (*)(Driver&, Words)> commands{{"set", Set},
                                                                                 {"start", Start},
                                                                                 {"wait", Wait},
                                                                                 {"until", Until},
                                                                                 {"tap", Tap},
                                                                                 {"touch", Touch},
                                                                                 {"drag", Drag},
                                                                                 {"type", Type},
                                                                                 {"ui", Ui},
                                                                                 {"prefs", Prefs},
                                                                                 {"events", Events},
                                                                                 {"errors", Errors},
                                                                                 {"advert", Advert},
                                                                                 {"background", Background},
                                                                                 {"restart", Restart},
                                                                                 {"shot", Shot},
                                                                                 {"battle", BattleState}};

    const auto found = commands.find(command);
    if (found == commands.end())
        throw DriveError(fmt::format("unknown command \"{}\"", command));
    return found->second(driver, words);
}

void Reply(std::ostream& output, bool isOk, Answer answer)
{
    // Put in front of the command's own members, as in {"ok":true,"waited":2}. The flush sends
    // each answer at once, so a program that waits for it before its next command is not left
    // hanging.
    answer.emplace(answer.begin(), "ok", isOk);
    output << Json::Object(answer).Dump() << '\n' << std::flush;
}

} // namespace

// Returns whether the game was saved on quitting. The end of the input quits the game as "quit"
// does, but without an answer.
bool RunCommands(Driver& driver, std::istream& input, std::ostream& output)
{
    for (std::string line; std::getline(input, line);) {
        Words words(line);
        if (words.IsEmpty())
            continue;
        const std::string_view command = words.Next("a command");
        if (command == "quit") {
            const bool isSaved = driver.Quit();
            Reply(output, isSaved, isSaved ? Answer() : Answer{{"error", "the game could not be saved"}});
            return isSaved;
        }

        try {
            Reply(output, true, Run(driver, command, words));
        } catch (const FatalError& failure) {
            Reply(output, false, {{"error", failure.what()}});
            // Passed on after the answer, so the caller learns of it and no further command is
            // read.
            throw;
        } catch (const std::runtime_error& failure) {
            Reply(output, false, {{"error", failure.what()}});
        }
    }
    return driver.Quit();
}

} // namespace Pellmark
