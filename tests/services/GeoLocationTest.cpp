/*
 * Runs the country lookup over a real HTTP client against a server on the loopback interface, so
 * request, parsing, logging and stored result are tested together. A lookup starts the service's
 * routine on a caller component and steps the world until the routine ends. Both tests begin with
 * a good reply, then send bad ones and check that each logs a single error and leaves the stored
 * country as it was.
 */
#include "platform/desktop/CurlHttp.h"
#include "services/geolocation/GeoLocationService.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

namespace Orvane::GeoLocation {
namespace {

using namespace Vantor;
using namespace std::string_literals;
using namespace testing;

class GeoLocationTest : public Platform::PlatformTest {
protected:
    GeoLocationTest()
    {
        // Just the http entry is swapped; the other services stay the ones the platform fixture
        // lends.
        Platform::ServiceSet services = platform.Lend();
        services.http = std::make_shared<Platform::CurlHttp>();
        Platform::Install(services);
    }

    bool LookUp()
    {
        const Engine::RoutineHandle lookup = caller.StartRoutine(GeoLocationService::GetGeoLocation());
        // Stepping moves the routine on, and the yield lets other threads run while the reply is
        // on its way.
        while (lookup.IsRunning()) {
            Step();
            std::this_thread::yield();
        }
        return GeoLocationService::IsSuccess();
    }

    bool LookUp(const std::string& status, const std::string& body)
    {
        // The server lives until this function returns, so the lookup has to finish inside the
        // call.
        const LoopbackServer server({{"/json", LoopbackServer::Reply(status, body)}});
        platform.device.build.geolocationHost = server.Url("").substr(std::string_view("http://").size());
        return LookUp();
    }

    Engine::Component& caller = Engine::Entity::Create("caller").Add<Engine::Component>();
};

TEST_F(GeoLocationTest, ReadsTheCountryAndKeepsItThroughFailuresWithoutLoggingTheAddress)
{
    // This has to come first, because the other overload sets a host and never clears it.
    EXPECT_FALSE(LookUp()) << "no host is configured";
    ASSERT_TRUE(
        LookUp("200 OK", R"({"status":"success","country":"France","countryCode":"FR","query":"192.0.2.7","zip":1})"));

    // The second body breaks off inside a string, and the last has a good status field but fails
    // on its HTTP code. Two bodies contain the address, which gives the log check below something
    // to find.
    const std::pair<const char*, const char*> failures[] = {{"200 OK", R"({"status":"fail","query":"192.0.2.7"})"},
                                                            {"200 OK", R"({"query":"192.0.2.7)"},
                                                            {"200 OK", "[]"},
                                                            {"503 Unavailable", R"({"status":"success"})"}};
    for (const auto& [status, body] : failures) {
        EXPECT_FALSE(LookUp(status, body)) << body;
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(AllOf(StartsWith("Could not get geo data: "), Not(HasSubstr("192.0.2")))));
        EXPECT_EQ(GeoLocationService::LastGeoData()->CountryCode, "FR");
    }
}

TEST_F(GeoLocationTest, AHostileReplyIsAFailureThatKeepsTheCountryFound)
{
    ASSERT_TRUE(LookUp("200 OK", R"({"status":"success","country":"France","countryCode":"FR"})"));
    const std::string deep = std::string(30'000, '[') + std::string(30'000, ']');
    // The `s` suffix on the non-JSON body keeps the bytes after its embedded zero, where a plain
    // literal would end early.
    const std::pair<const char*, std::string> replies[] = {
        {"wrong types", R"({"status":"success","country":5,"countryCode":["FR"]})"},
        {"a status of another type", R"({"status":["success"],"country":"Peru"})"},
        {"deep nesting", R"({"status":"success","country":)" + deep + "}"},
        {"a deep list", deep},
        {"not JSON", "\x89PNG\r\n\x1a\n\0\xff{\""s},
        {"too large", R"({"status":"success","country":")" + std::string(200'000, 'x') + R"("})"},
    };
    for (const auto& [what, body] : replies) {
        EXPECT_FALSE(LookUp("200 OK", body)) << what;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Could not get geo data: "))) << what;
        EXPECT_EQ(GeoLocationService::LastGeoData()->CountryCode, "FR") << what;
    }
}

} // namespace
} // namespace Orvane::GeoLocation
