// The fetch and the logs, through the real HTTP client.
#include <fmt/format.h>

#include "gameconfig/links.h"
#include "platform/curlnetwork.h"
#include "promo/promotions.h"
#include "promo/samples.h"
#include "support/headlesstest.h"
#include "support/webserver.h"

namespace pookle {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using Page = WebServer::Page;

// Requests travel over HTTP to a web server run by the test, while files, graphics, sound and
// device are headless twins. Most cases go through fetch() or expectFailure().
class PromotionFetchTest : public testing::Test {
protected:
    PromotionFetchTest() {
        settings.key = "hops";
        settings.promotefile = "pr";
        settings.logerror = true;
        // The two JSON files belong to the game and the image to an earlier promotion;
        // expectFailure() compares all of them to show that a failure changes nothing.
        documents = {{"levels.json", "{}"}, {"settings.json", "{}"}, {"moles.png", "earlier"}};
    }

    static std::string file(const json& changes = json::object()) {
        // Nested braces of key and value pairs become a JSON object. The extra "other" member
        // shows that entries for other keys are tolerated and kept.
        return json{{"hops", promotionEntry(changes)}, {"other", 1}}.dump();
    }
    static std::string fileWithImage(const json& name) {
        return file({{"show_image", "T"}, {"image", name}});
    }

    void fetch(const Page& page) {
        server.serve("/promote/pr.txt", page);
        promotions.refresh();
        // A refresh withdraws the earlier promotion at once, before the server has answered. An
        // ASSERT here leaves only this helper, so callers check the outcome themselves.
        EXPECT_FALSE(settings.gotpromotion);
        ASSERT_TRUE(settings.initiating);
        ASSERT_TRUE(pollUntil(network, [&] { return !settings.initiating; }));
    }
    void fetch(const std::string& body) { fetch(WebServer::page(body)); }

    // Waits for a request beyond the first `earlier` ones.
    void expectRequest(const std::string& target, std::size_t earlier = 0) {
        // Log requests may reach the server after the fetch has ended, so this polls instead of
        // looking once. Skipping the earlier requests keeps an identical log line from a previous
        // round from passing as the new one.
        const auto arrived = [&] {
            const auto all = server.requests();
            return std::find(all.begin() + std::ptrdiff_t(earlier), all.end(), target) != all.end();
        };
        EXPECT_TRUE(pollUntil(network, arrived)) << target;
    }

    void expectFailure(const Page& page, std::string_view code) {
        const auto before = documents;
        const std::size_t earlier = server.requests().size();
        // Reset by hand, so that a true value afterwards can only come from this fetch.
        settings.promotionerror = false;
        fetch(page);
        ASSERT_TRUE(settings.promotionerror);
        EXPECT_FALSE(settings.gotpromotion);
        EXPECT_EQ(documents, before);
        expectRequest(fmt::format("/asp/logerr.asp?key1=pr&key2=hops&msg={}", code), earlier);
    }
    void expectFailure(const std::string& body, std::string_view code) {
        // Cut to 400 characters because some bodies run to hundreds of thousands.
        SCOPED_TRACE(body.substr(0, 400));
        expectFailure(WebServer::page(body), code);
    }

    // The order of these members matters: each is built from those above it, beginning with the
    // server, whose address the network needs.
    WebServer server;
    CurlNetwork network{server.address()};
    CheckedHeadless twins;
    decltype(HeadlessFiles::documents)& documents = twins.files.documents;
    Engine engine{{twins.files, twins.graphics, twins.mixer, network, twins.device}, 1};
    GameConfig gameconfig{engine, 1, server.url()};
    PromotionSettings& settings = gameconfig.getAppConfig().promotions;
    Links links{engine, gameconfig};
    Promotions promotions{engine, gameconfig, links};
};

TEST_F(PromotionFetchTest, HoldsTheWholeFileAndDownloadsNothingForATextCard) {
    fetch(WebServer::page(file(), 500));  // Only 404 and 503 count as no answer.
    EXPECT_TRUE(promotions.showInMainScreen());
    // The whole file is held, including "other", not just the entry for this game.
    EXPECT_EQ(*gameconfig.returnPromotion(), json::parse(file()));
    EXPECT_THAT(server.requests(), ElementsAre("/promote/pr.txt"));
}

TEST_F(PromotionFetchTest, DownloadsTheImageUnderItsOwnName) {
    // The name holds a space, a # and a %. Unescaped in a URL, the # would cut the name short, yet
    // the file must be stored under the plain name.
    server.serve("/promote/mole #2%.png", WebServer::page("picture"));
    fetch(fileWithImage("mole #2%.png"));
    EXPECT_TRUE(settings.gotpromotion);
    EXPECT_EQ(documents["mole #2%.png"], "picture");
}

TEST_F(PromotionFetchTest, FailsWithoutAWholeAnswer) {
    // The last page is a valid file followed by as many spaces as the transfer limit has bytes.
    // JSON allows trailing spaces, so its size alone makes it fail.
    for (const Page& page :
         {WebServer::page(file(), 404), WebServer::page(file(), 503), WebServer::cutOff(file()),
          WebServer::page(file() + std::string(TransferLimits().bytes, ' '))}) {
        expectFailure(page, "json_no_get");
    }
}

TEST_F(PromotionFetchTest, RejectsWhatIsNoPromotion) {
    // The code tells how far the answer got. "cant_decode" covers whatever does not parse to an
    // object, such as an array, bytes that are not UTF-8, a number too large for a double or
    // 200,000 nested brackets. "no_promo" means that the key is absent or null, and "not_tbled"
    // that its value is no object.
    const std::vector<std::pair<std::string, std::string_view>> answers{
        {"", "cant_decode"},
        {"<html>Sorry</html>", "cant_decode"},
        {file().substr(0, 100), "cant_decode"},
        {R"(["hops"])", "cant_decode"},
        {"{\"hops\": \"\xff\xfe\"}", "cant_decode"},
        {R"({"hops": 1e999})", "cant_decode"},
        {R"({"hops":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
         "cant_decode"},
        {R"({"other": {}})", "no_promo"},
        {R"({"hops": null})", "no_promo"},
        {R"({"hops": "T"})", "not_tbled"},
        {R"({"hops": [1, 2]})", "not_tbled"},
    };
    for (const auto& [body, code] : answers) expectFailure(body, code);
}

TEST_F(PromotionFetchTest, NeedsEveryMember) {
    const json complete = promotionEntry();
    for (const auto& member : complete.items()) {
        expectFailure(file({{member.key(), nullptr}}), "not_tbled");
    }
    // Here the null is written into the entry itself instead of being passed as a change, and it
    // must count as missing too.
    json withNull = complete;
    withNull["pitch"] = nullptr;
    expectFailure(json{{"hops", withNull}}.dump(), "not_tbled");
}

TEST_F(PromotionFetchTest, KeepsTheImageOutOfOtherFoldersAndOffTheGamesOwnFiles) {
    for (const json& name : json::parse(R"(["", ".", "..", "../up.png", "sub/down.png", "a\\b.png",
            "/etc/motd", "levels.json", "Settings.JSON", "levels.json.tmp", "levels.json.damaged",
            "settings.json.damaged2", "adverts", "levels.json\u0000.png", "a\nb.png", true, []])")) {
        expectFailure(fileWithImage(name), "no_imgkey");
    }
}

TEST_F(PromotionFetchTest, AFailedDownloadLeavesTheEarlierImageWhole) {
    for (const Page& image :
         {WebServer::page("gone", 404), WebServer::page("sorry", 500), WebServer::cutOff("half")}) {
        server.serve("/promote/moles.png", image);
        expectFailure(fileWithImage("moles.png"), "not_imged");
    }
    server.serve("/promote/moles.png", WebServer::page("picture"));
    // Now the download succeeds but saving fails. It must end in the same code, with the earlier
    // image still in place.
    twins.files.writable = false;
    expectFailure(fileWithImage("moles.png"), "not_imged");
}

TEST_F(PromotionFetchTest, SurvivesDeepNestingInsideAGoodFile) {
    const std::string deep = std::string(90'000, '[') + std::string(90'000, ']');
    std::string body = fileWithImage("moles.png");
    // The nine characters are the pitch with its quotes. Editing the text avoids building and
    // dumping so deep a value here, and replace() would throw if the pitch were not found.
    body.replace(body.find("\"Dig in!\""), 9, deep);
    server.serve("/promote/moles.png", WebServer::page("picture"));
    fetch(body);
    EXPECT_TRUE(promotions.showInMainScreen());
}

TEST_F(PromotionFetchTest, EncodesWhatItLogs) {
    // A number is logged as its digits and an object as an empty value. The é becomes its two
    // UTF-8 bytes, and a space becomes %20.
    fetch(file({{"store", "a&b=c"}, {"fromid", 17}, {"toid", {{"odd", 1}}}, {"ribbon", "né w"}}));
    promotions.logpr();
    expectRequest("/asp/logpr.asp?storeid=a%26b%3Dc&fromid=17&toid=&ribbon=n%C3%A9%20w");

    settings.key = "x/y";
    promotions.logerror("no good");
    expectRequest("/asp/logerr.asp?key1=pr&key2=x%2Fy&msg=no%20good");
}

}  // namespace
}  // namespace pookle
