#include "platform/curlnetwork.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/duration.h"

namespace pookle {
namespace {

// A little short of the promised 3 s, which leaves time to tidy up.
constexpr std::chrono::milliseconds probeTime = 2900ms;
constexpr long mostRedirects = 10;
constexpr const char* webProtocols = "http,https";

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Easy makeEasy(const std::string& url, std::chrono::milliseconds timeLimit) {
    Easy easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) throw std::bad_alloc();
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, webProtocols);
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    // Without this, a time-out still waits for a name look-up that hangs.
    curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
    return easy;
}

// A proxy would take this machine's names for its own.
std::string hostsWithoutProxy() {
    std::string hosts = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* listed = std::getenv(variable);
        if (listed == nullptr) continue;
        return listed == std::string_view("*") ? listed : hosts + ',' + listed;
    }
    return hosts;
}

}  // namespace

struct CurlNetwork::Multi : std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> {
    Multi() : unique_ptr(curl_multi_init(), curl_multi_cleanup) {
        if (get() == nullptr) throw std::runtime_error("cannot start libcurl");
    }
};

// One GET. It stays where it is built, since libcurl writes into it.
class CurlNetwork::Transfer {
public:
    Transfer(const std::string& url, TransferLimits limits)
        : easy_(makeEasy(url, limits.time)), mostBytes_(limits.bytes) {
        curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(handle(), CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (multi_ != nullptr) curl_multi_remove_handle(multi_, handle());
    }

    [[nodiscard]] CURL* handle() const { return easy_.get(); }

    void start(CURLM* multi, std::function<void(HttpResponse)> answer) {
        if (curl_multi_add_handle(multi, handle()) != CURLM_OK) throw std::bad_alloc();
        multi_ = multi;
        answer_ = std::move(answer);
    }
    void finish(CURLcode result) { answer_(takeResponse(result)); }

    HttpResponse perform() { return takeResponse(curl_easy_perform(handle())); }

private:
    // Taking fewer bytes than were offered ends the transfer with an error.
    static std::size_t receive(char* data, std::size_t /*always 1*/, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + size > transfer.mostBytes_) return 0;
        transfer.body_.append(data, size);
        return size;
    }

    HttpResponse takeResponse(CURLcode result) {
        if (result != CURLE_OK) return {.isError = true, .status = -1};
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body_)};
    }

    Easy easy_;
    std::size_t mostBytes_;
    std::string body_;
    CURLM* multi_ = nullptr;
    std::function<void(HttpResponse)> answer_;
};

CurlNetwork::CurlNetwork(std::string probeAddress, TransferLimits limits)
    : probeAddress_(std::move(probeAddress)), limits_(limits) {}

CurlNetwork::~CurlNetwork() = default;

bool CurlNetwork::probe() {
    const Easy easy = makeEasy("http://" + probeAddress_, probeTime);
    curl_easy_setopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
    // A proxy accepts the connection whether or not there is a network behind it.
    curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");
    return curl_easy_perform(easy.get()) == CURLE_OK;
}

void CurlNetwork::request(const std::string& url, std::function<void(HttpResponse)> answer) {
    // Not before now, so that starting libcurl never delays the first frame.
    if (!multi_) multi_ = std::make_unique<Multi>();
    transfers_.push_back(std::make_unique<Transfer>(url, limits_));
    transfers_.back()->start(multi_->get(), std::move(answer));
}

HttpResponse CurlNetwork::get(const std::string& url) {
    return Transfer(url, limits_).perform();
}

void CurlNetwork::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_->get(), &count);
    while (const CURLMsg* done = curl_multi_info_read(multi_->get(), &count)) {
        const auto place = std::ranges::find(transfers_, done->easy_handle, &Transfer::handle);
        // Off the list first: the answer may start another request.
        const std::unique_ptr<Transfer> transfer = std::move(*place);
        transfers_.erase(place);
        transfer->finish(done->data.result);
    }
}

}  // namespace pookle
