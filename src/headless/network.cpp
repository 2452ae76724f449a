/*
 * Answers requests from a prepared table: request looks the answer up at once but only queues its
 * delivery, which poll carries out unless stalled is set.
 */
#include "headless/network.h"

namespace pookle {

bool HeadlessNetwork::probe() {
    ++probes;
    return online;
}

void HeadlessNetwork::request(const std::string& url, std::function<void(HttpResponse)> answer) {
    pending_.emplace_back([answer = std::move(answer), response = get(url)] {
        if (answer) answer(response);
    });
}

HttpResponse HeadlessNetwork::get(const std::string& url) {
    requested.push_back(url);
    const auto answer = answers.find(url);
    return answer != answers.end() ? answer->second : HttpResponse{.isError = true};
}

void HeadlessNetwork::poll() {
    if (stalled) return;
    // A request made by an answer joins the emptied list and waits for the next poll.
    for (const Action& deliver : std::exchange(pending_, {})) deliver();
}

}  // namespace pookle
