// A network whose answers are written beforehand. It starts out offline.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/services.h"

namespace pookle {

class HeadlessNetwork final : public Network {
public:
    bool online = false;                          // What the probe says.
    bool stalled = false;                         // Holds answers back for as long as it is set.
    std::map<std::string, HttpResponse> answers;  // By address; any other ends with an error.
    std::vector<std::string> requested;
    int probes = 0;

    void serve(const std::string& url, std::string body, int status = 200) {
        answers[url] = {.status = status, .body = std::move(body)};
    }

    bool probe() override;
    // Answers in the next frame.
    void request(const std::string& url, std::function<void(HttpResponse)> answer) override;
    HttpResponse get(const std::string& url) override;
    void poll() override;

private:
    std::vector<Action> pending_;
};

}  // namespace pookle
