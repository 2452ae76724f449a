// A real web server on the loopback address, for as long as the object lives.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services.h"

namespace pookle {

class WebServer {
public:
    // Runs on one of the server's threads.
    using Page = std::function<void(httplib::Response&)>;

    WebServer() : port_(server_.bind_to_any_port("127.0.0.1")) {
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            lookUp(request)(response);
        });
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~WebServer() { server_.stop(); }

    [[nodiscard]] std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] std::string url(const std::string& path = "") const {
        return "http://" + address() + path;
    }

    // Any other path answers 404.
    void serve(const std::string& path, Page page) {
        const std::scoped_lock lock(mutex_);
        pages_[path] = std::move(page);
    }

    // Each request's path and query, as they were sent.
    [[nodiscard]] std::vector<std::string> requests() const {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

    static Page page(const std::string& body, int status = 200) {
        return [=](httplib::Response& response) {
            response.status = status;
            response.set_content(body, "text/plain");
        };
    }
    static Page redirect(const std::string& url) {
        return [=](httplib::Response& response) { response.set_redirect(url); };
    }
    // Sends the body, but hangs up one byte short of the length that it announced.
    static Page cutOff(const std::string& body) {
        return [=](httplib::Response& response) {
            response.set_content_provider(body.size() + 1, "text/plain",
                                          [=](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size());
                                              return false;
                                          });
        };
    }

private:
    Page lookUp(const httplib::Request& request) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request.target);
        const auto found = pages_.find(request.path);
        return found != pages_.end() ? found->second : page("not found", 404);
    }

    mutable std::mutex mutex_;
    std::map<std::string, Page> pages_;
    std::vector<std::string> requests_;
    httplib::Server server_;
    int port_;
    std::jthread thread_;
};

// Polls in real time; false when a generous limit came first.
inline bool pollUntil(Network& network, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (network.poll(); !done(); network.poll()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace pookle
