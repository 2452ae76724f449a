// The network on libcurl: HTTP and HTTPS transfers that the frame loop drives, and the probe.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"

namespace pookle {

// Where a transfer ends with an error.
struct TransferLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30);
    std::size_t bytes = std::size_t{16} * 1024 * 1024;
};

class CurlNetwork final : public Network {
public:
    // The probe's address is "HOST:PORT".
    explicit CurlNetwork(std::string probeAddress, TransferLimits limits = {});
    // Transfers under way are dropped; their answers never arrive.
    ~CurlNetwork() override;

    bool probe() override;
    void request(const std::string& url, std::function<void(HttpResponse)> answer) override;
    HttpResponse get(const std::string& url) override;
    void poll() override;

private:
    class Transfer;
    struct Multi;

    std::string probeAddress_;
    TransferLimits limits_;
    std::unique_ptr<Multi> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace pookle
