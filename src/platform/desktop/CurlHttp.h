#pragma once

#include "platform/Http.h"

#include <chrono>
#include <cstddef>

namespace Vantor::Platform {

/// Requests through libcurl, each on a thread of its own. No request may outlive this object.
class CurlHttp final : public HttpService {
public:
    static constexpr std::size_t LargestReply = std::size_t{64} * 1024;

    explicit CurlHttp(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    ~CurlHttp() override;

    std::unique_ptr<HttpRequest> Get(const std::string& url) override;

private:
    std::chrono::milliseconds timeout;
};

} // namespace Vantor::Platform
