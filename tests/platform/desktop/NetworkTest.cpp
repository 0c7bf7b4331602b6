/*
 * Runs the curl client against a server on this machine, and remote settings on top of both web
 * addresses and local files. The fixture replaces only the HTTP service of the test platform.
 * `Get` polls a request directly, whereas `Fetch` has to step the world until the callback
 * arrives.
 */
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/JsonRemoteConfig.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

namespace Vantor::Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class NetworkTest : public PlatformTest {
protected:
    NetworkTest()
    {
        ServiceSet services = platform.Lend();
        services.http = std::make_shared<CurlHttp>(60s);
        Install(std::move(services));
    }

    static HttpReply Get(HttpService& http, const std::string& url)
    {
        // The request must be held while waiting, since letting go of it abandons the transfer.
        const auto request = http.Get(url);
        while (!request->Reply())
            std::this_thread::sleep_for(1ms);
        return *request->Reply();
    }

    FetchOutcome Fetch(RemoteConfigService& remote)
    {
        std::optional<FetchOutcome> outcome;
        // The callback writes to a local variable, so this function may not return before it has
        // run.
        remote.Fetch([&outcome](FetchOutcome ending) { outcome = ending; });
        // The answer must never arrive inside the call itself, only in a later step.
        EXPECT_FALSE(outcome);
        for (Step(); !outcome; Step())
            std::this_thread::sleep_for(1ms);
        return *outcome;
    }

    TemporaryFolder folder;
    // `/huge` is one byte over the limit, and `/cut` promises 100 bytes but sends two. `/silent`,
    // used below, has no entry, so no reply is set up for it.
    LoopbackServer server{{{"/values", LoopbackServer::Reply("200 OK", R"({"speed": 7})")},
                           {"/moved", LoopbackServer::Reply("302 Found", "", "Location: /values\r\n")},
                           {"/loop", LoopbackServer::Reply("302 Found", "", "Location: /loop\r\n")},
                           {"/to-file", LoopbackServer::Reply("302 Found", "", "Location: file:///etc/passwd\r\n")},
                           {"/missing", LoopbackServer::Reply("404 Not Found", "{}")},
                           {"/huge", LoopbackServer::Reply("200 OK", std::string(CurlHttp::LargestReply + 1, ' '))},
                           {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{}"}}};
};

TEST_F(NetworkTest, OnlyAWholeSuccessfulWebReplyCounts)
{
    EXPECT_EQ(Get(Http(), server.Url("/moved")).body, R"({"speed": 7})");
    EXPECT_THAT(Get(Http(), server.Url("/missing")).error, HasSubstr("404"));
    EXPECT_THAT(Get(Http(), server.Url("/huge")).error, HasSubstr("larger"));
    // An endless redirect, one that leaves the web, a reply that breaks off and an address that
    // isn't on the web. The two bytes that did arrive from `/cut` must not be passed on as a body.
    for (const std::string& url :
         {server.Url("/loop"), server.Url("/to-file"), server.Url("/cut"), std::string("file:///etc/passwd")}) {
        const HttpReply reply = Get(Http(), url);
        EXPECT_FALSE(reply.Succeeded()) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST_F(NetworkTest, ASilentServerTimesOutOrIsAbandoned)
{
    CurlHttp impatient(50ms);
    EXPECT_THAT(Get(impatient, server.Url("/silent")).error, HasSubstr("Timeout"));

    CurlHttp patient(24h);
    // The request is a temporary and is destroyed at the end of this statement. If that waited for
    // the transfer, the test would hang for up to 24 hours.
    EXPECT_FALSE(patient.Get(server.Url("/silent"))->Reply());
}

TEST_F(NetworkTest, RemoteValuesApplyOnceActivatedAndOutliveFailedFetches)
{
    JsonRemoteConfig first(server.Url("/values"), folder.Path());
    first.SetDefaults({{"speed", 1}});
    EXPECT_EQ(Fetch(first), FetchOutcome::Completed);
    // Fetched values stay out of sight until they are activated, so the default still answers.
    EXPECT_EQ(first.GetLong("speed"), 1);
    first.Activate();
    EXPECT_EQ(first.GetLong("speed"), 7);

    // Every source fails in its own way: an error status, too much data, no such file, a folder, a
    // device that never ends, and JSON that is incomplete, not an object or nested too deeply.
    for (const std::string& source :
         std::vector<std::string>{server.Url("/missing"), server.Url("/huge"), folder / "absent", folder.Path(),
                                  "/dev/zero", folder.Write("cut", R"({"speed": 9)"), folder.Write("list", "[1]"),
                                  folder.Write("deep", std::string(50'000, '['))}) {
        JsonRemoteConfig later(source, folder.Path());
        EXPECT_EQ(Fetch(later), FetchOutcome::Faulted) << source;
        EXPECT_EQ(later.LastFetch().status, FetchStatus::Failed);
        // This object has no defaults and its fetch failed, so the 7 can only come from what
        // `first` stored in the shared folder.
        EXPECT_EQ(later.GetLong("speed"), 7);
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("could not be fetched")));
    }
}

TEST_F(NetworkTest, ARemoteValueOfTheWrongKindSpoilsOnlyItself)
{
    const auto file =
        folder.Write("values", R"({"text": "12", "flag": true, "word": "fast", "vast": 1e40, "null": null})");
    JsonRemoteConfig remote(file, folder.Path());
    // A null in the file doesn't replace the default, so this key still reads true below.
    remote.SetDefaults({{"null", true}});
    Fetch(remote);
    remote.Activate();

    EXPECT_EQ(remote.GetLong("text"), 12);
    EXPECT_TRUE(remote.GetBool("flag"));
    EXPECT_TRUE(remote.GetBool("null"));
    // A key with neither a value nor a default gives zero or false instead of throwing.
    EXPECT_EQ(remote.GetLong("absent"), 0);
    EXPECT_FALSE(remote.GetBool("absent"));
    // A value that is present but can't be converted does throw, whether it is a word or, like
    // 1e40, a number beyond the range. The other keys stay readable.
    EXPECT_THROW(remote.GetLong("word"), std::invalid_argument);
    EXPECT_THROW(remote.GetBool("word"), std::invalid_argument);
    EXPECT_THROW(remote.GetLong("vast"), std::invalid_argument);
}

} // namespace
} // namespace Vantor::Platform
