/*
 * Runs CurlNetwork against a web server started inside the test. Requests take two routes,
 * request() with a callback that arrives while the network is polled and get() which returns the
 * answer directly, and several tests hold both to the same result. The probe is checked
 * separately, for connecting without sending a request.
 */
#include "platform/curlnetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <optional>

#include "engine/duration.h"
#include "support/scopedenv.h"
#include "support/webserver.h"

namespace pookle {
namespace {

// Nothing listens on this port.
constexpr const char* closedAddress = "127.0.0.1:1";

class CurlNetworkTest : public testing::Test {
protected:
    // Turns the callback form into a plain call. The callback writes to a local variable, so the
    // helper polls until it has run; if no answer ever comes, value() throws and ends the test.
    HttpResponse request(const std::string& url) {
        std::optional<HttpResponse> answer;
        network.request(url, [&](HttpResponse response) { answer = std::move(response); });
        EXPECT_FALSE(answer) << "answered from inside the call";
        EXPECT_TRUE(pollUntil(network, [&] { return answer.has_value(); }));
        return answer.value();
    }

    static constexpr std::size_t mostBytes = 1000;

    // Declared before the network, which is built from its address and is destroyed first.
    WebServer server;
    CurlNetwork network{server.address(), {.bytes = mostBytes}};
};

TEST_F(CurlNetworkTest, BringsStatusAndBodyThroughRedirects) {
    // Exactly as long as the limit allows, and made of zero bytes, which would be lost if the body
    // were handled as a C string.
    const std::string fullOfNuls(mostBytes, '\0');
    server.serve("/old", WebServer::redirect("/new"));
    server.serve("/new", WebServer::page(fullOfNuls));
    for (const HttpResponse& answer :
         {request(server.url("/old")), network.get(server.url("/old"))}) {
        EXPECT_TRUE(answer.ok());
        EXPECT_EQ(answer.body, fullOfNuls);
    }

    const HttpResponse missing = request(server.url("/missing"));
    // A 404 is a whole answer from the server and so not an error, although its status is passed
    // on.
    EXPECT_FALSE(missing.isError);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(CurlNetworkTest, AnythingShortOfAWholeWebAnswerIsAnError) {
    // One byte over the limit.
    server.serve("/big", WebServer::page(std::string(mostBytes + 1, 'x')));
    server.serve("/cut", WebServer::cutOff("half"));
    server.serve("/loop", WebServer::redirect("/loop"));
    server.serve("/local", WebServer::redirect("file:///proc/version"));
    for (const std::string& url : {server.url("/big"), server.url("/cut"), server.url("/loop"),
                                   server.url("/local"), std::string("file:///proc/version"),
                                   std::string("http://") + closedAddress, std::string()}) {
        for (const HttpResponse& answer : {request(url), network.get(url)}) {
            EXPECT_TRUE(answer.isError) << url;
            // Whatever arrived before the failure, such as "half", must not be passed on.
            EXPECT_EQ(answer.body, "") << url;
        }
    }
}

TEST_F(CurlNetworkTest, ASilentServerTimesOut) {
    std::promise<void> testEnded;
    // The handler blocks until the promise is fulfilled, so the server stays silent for as long as
    // the client waits. A shared future is used because the handler has to be copyable.
    server.serve("/", [end = testEnded.get_future().share()](httplib::Response&) { end.wait(); });
    CurlNetwork impatient(server.address(), {.time = 50ms});
    EXPECT_TRUE(impatient.get(server.url("/")).isError);
    testEnded.set_value();
}

TEST_F(CurlNetworkTest, AnAnswerMayStartARequestAndTheLastIsDroppedUnanswered) {
    int answers = 0;
    // Captured by reference, the function can name itself and start the next request from inside
    // its own answer.
    const std::function<void(HttpResponse)> again = [&](const HttpResponse&) {
        ++answers;
        network.request(server.url("/"), again);
    };
    network.request(server.url("/"), again);
    network.request(server.url("/"), again);
    // Two chains are running, and requests are still open when the sixth answer ends the wait. The
    // counter and the function go out of scope before the network does, so a callback made during
    // its destruction would use dead references.
    EXPECT_TRUE(pollUntil(network, [&] { return answers >= 6; }));
}

TEST_F(CurlNetworkTest, TheProbeConnectsAndSendsNothing) {
    EXPECT_TRUE(network.probe());
    EXPECT_THAT(server.requests(), testing::IsEmpty());
    EXPECT_FALSE(CurlNetwork(closedAddress).probe());
    EXPECT_FALSE(CurlNetwork("not an address").probe());
}

TEST_F(CurlNetworkTest, NeitherLoopbackNorTheProbeGoesThroughAProxy) {
    WebServer proxy;
    const ScopedEnv setting("http_proxy", proxy.url());
    // Emptied, so that no exception in the environment can be the reason why the proxy is passed
    // over.
    const ScopedEnv exceptions("no_proxy", "");
    server.serve("/", WebServer::page("direct"));
    EXPECT_EQ(request(server.url("/")).body, "direct");
    // The proxy can be reached, so a probe that went through it would wrongly succeed.
    EXPECT_FALSE(CurlNetwork(closedAddress).probe());
}

}  // namespace
}  // namespace pookle
