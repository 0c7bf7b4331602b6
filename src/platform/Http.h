#pragma once

#include "platform/Services.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Platform {

inline bool IsWebAddress(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

/// How a request ended.
struct HttpReply {
    bool Succeeded() const { return error.empty(); }

    std::string body;
    /// The network or HTTP error in words; empty when there was none.
    std::string error;
};

/// A request under way. Destroying it abandons the request.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Empty until the request has ended. Never blocks.
    virtual const std::optional<HttpReply>& Reply() = 0;
};

/// Web requests, each bounded in time and in the size of its reply.
///
///     const auto request = Http().Get(url);
///     while (!request->Reply())
///         co_await NextFrame{};
class HttpService : public Service {
public:
    [[nodiscard]] virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
};

} // namespace Vantor::Platform
