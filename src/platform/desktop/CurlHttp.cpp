/*
 * Downloads over HTTP in the background, with bounds on size, time and redirects. Get makes a
 * CurlRequest, whose thread runs Download; that sets up a transfer, Perform drives it and
 * AppendBounded gathers the body. The owner calls Reply until it holds a value. A failed transfer
 * or a status outside 200 to 299 arrives as a reply with an error text.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <thread>

namespace Vantor::Platform {

namespace {

constexpr long MostRedirects = 3;
// Nothing wakes the wait when a stop is requested, so this bounds how long one goes unseen there.
constexpr int PollMilliseconds = 50;

// libcurl passes an item size of 1, so `count` is in bytes. Taking fewer than `count` makes
// libcurl end the transfer with CURLE_WRITE_ERROR. With 65,000 bytes held, a further 1,000 would
// pass 65,536 and are refused.
std::size_t AppendBounded(char* bytes, std::size_t /*itemSize*/, std::size_t count, void* target)
{
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > CurlHttp::LargestReply)
        return 0;
    body.append(bytes, count);
    return count;
}

/// Empty when it is stopped first.
std::optional<CURLcode> Perform(CURL* transfer, const std::stop_token& stop)
{
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);

    int queued = 0;
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &queued);
    // The message does not survive the removal of the handle, so the result is copied first. A
    // transfer that was stopped midway has no message.
    const auto result = ending ? std::optional(ending->data.result) : std::nullopt;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpReply Download(const std::string& url, std::chrono::milliseconds timeout, const std::stop_token& stop)
{
    std::string body;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* const transfer = owner.get();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps libcurl from using signals for time-outs, which does not suit a program with several
    // threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a name lookup that hangs holds up the time-out, and quitting with it.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, AppendBounded);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);

    const CURLcode result = Perform(transfer, stop).value_or(CURLE_ABORTED_BY_CALLBACK);
    if (result == CURLE_WRITE_ERROR)
        return {.error = fmt::format("the reply is larger than {} bytes", CurlHttp::LargestReply)};
    if (result != CURLE_OK)
        return {.error = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    // Whole division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and fails.
    if (status / 100 != 2)
        return {.error = fmt::format("HTTP status {}", status)};
    return {.body = std::move(body)};
}

/// A download on its own thread, which hands the reply over through one flag.
class CurlRequest final : public HttpRequest {
public:
    // The thread takes its own copy of the address, because the caller's string may be gone before
    // the download ends.
    CurlRequest(const std::string& url, std::chrono::milliseconds timeout)
        : worker([this, url, timeout](const std::stop_token& stop) {
              downloaded = Download(url, timeout, stop);
              // Set after `downloaded` is complete: whoever sees true also sees the whole reply,
              // so no lock is needed.
              isDownloaded = true;
          })
    {
    }

    const std::optional<HttpReply>& Reply() override
    {
        // The move happens once. Later calls return the same reply and leave `downloaded` alone.
        if (!reply && isDownloaded)
            reply = std::move(downloaded);
        return reply;
    }

private:
    std::optional<HttpReply> reply;
    HttpReply downloaded;
    std::atomic<bool> isDownloaded = false;
    /// Last, so that it is stopped and joined before what it writes to goes.
    std::jthread worker;
};

} // namespace

CurlHttp::CurlHttp(std::chrono::milliseconds timeout) : timeout(timeout)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp()
{
    curl_global_cleanup();
}

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url)
{
    return std::make_unique<CurlRequest>(url, timeout);
}

} // namespace Vantor::Platform
