/*
 * Answers HTTP requests on a free loopback port from a fixed table of raw replies. The constructor
 * binds, listens and starts one thread, which accepts clients and serves them one after another
 * until the destructor shuts the listener down. The reply table never changes once that thread
 * runs, so it needs no lock.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Vantor {

/// A real HTTP server on this machine. It sends the raw reply listed for a path, and keeps any other caller waiting.
class LoopbackServer {
public:
    // Each line in `headers` must bring its own `\r\n`, as in `"X-Kind: a\r\n"`, because the
    // length header follows directly.
    static std::string Reply(const std::string& status, const std::string& body, const std::string& headers = "")
    {
        return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
               body;
    }

    explicit LoopbackServer(std::map<std::string, std::string> repliesByPath) : replies(std::move(repliesByPath))
    {
        // Keeps an HTTP client that honours this variable from sending loopback requests to a
        // proxy. It applies to the whole process and stays set afterwards.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port is left at 0, so the system picks a free one, and `getsockname` reads it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0 ||
            getsockname(listener, generic, &size) != 0)
            throw std::runtime_error("No loopback port could be opened");
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }

    ~LoopbackServer()
    {
        // Wakes the blocked `accept` with an error, which ends the loop. The join comes before the
        // close, so the thread never uses a closed descriptor.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    void Serve() const
    {
        std::vector<int> waiting;
        for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0;) {
            const auto reply = replies.find(ReadPath(client));
            if (reply == replies.end()) {
                // Left open and unanswered until the server goes, so the caller sees neither a
                // reply nor a hang-up.
                waiting.push_back(client);
                continue;
            }
            send(client, reply->second.data(), reply->second.size(), MSG_NOSIGNAL);
            close(client);
        }
        for (const int client : waiting)
            close(client);
    }

    static std::string ReadPath(int client)
    {
        // Reads up to the blank line that ends the headers. From `GET /a HTTP/1.1` the path starts
        // at 4 and ends before the space at 6, giving `/a`.
        std::string request;
        for (char byte = 0; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;)
            request += byte;
        const std::size_t start = request.find(' ') + 1;
        return request.substr(start, request.find(' ', start) - start);
    }

    const std::map<std::string, std::string> replies;
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::thread thread;
};

} // namespace Vantor
