/*
 * Turns each usage event into a URL and fetches it on a thread of its own, ignoring the reply. The
 * futures in requests_ keep track of these threads, and isAbandoned_ tells them to stop when the
 * uploader is destroyed.
 */
#include "platform/usage_uploader.h"

#include <curl/curl.h>

#include "platform/sdl.h"
#include "platform/url.h"

namespace zuve::platform {
namespace {

using namespace std::chrono_literals;

constexpr long TIME_OUT_SECONDS = 10;
constexpr int POLL_MILLISECONDS = 50;

std::size_t ignoreReply(char* /*bytes*/, std::size_t size, std::size_t count, void* /*unused*/) {
    // Any other count would make libcurl treat the transfer as failed.
    return size * count;
}

}  // namespace

UsageUploader::UsageUploader(std::string endpoint) : endpoint_(std::move(endpoint)) {
    if (!endpoint_.empty()) curl_global_init(CURL_GLOBAL_DEFAULT);
}

UsageUploader::~UsageUploader() {
    // One deadline serves all requests, so many of them together still wait only half a second.
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    for (const auto& request : requests_) request.wait_until(deadline);
    // Must be set before the members go: destroying an unfinished future from std::async blocks
    // until its thread ends. requests_ is declared last and so goes first, while the flag still
    // exists.
    isAbandoned_ = true;
}

void UsageUploader::record(const std::string& trackingId, const std::string& category, const std::string& action) {
    if (endpoint_.empty()) return;
    // Drops finished requests, so the list does not grow with each event.
    requests_.remove_if([](const auto& request) { return request.wait_for(0s) == std::future_status::ready; });

    const std::string url = endpoint_ + (endpoint_.find('?') == std::string::npos ? '?' : '&') +
                            "idsite=" + percentEncoded(trackingId) + "&rec=1&e_c=" + percentEncoded(category) +
                            "&e_a=" + percentEncoded(action);
    requests_.push_back(std::async(std::launch::async, [this, url] { send(url); }));
}

// Through the multi interface, since only that can be abandoned at any moment. libcurl checks certificates by default.
void UsageUploader::send(const std::string& url) const {
    const Owned<CURLM, curl_multi_cleanup> transfers(curl_multi_init());
    const Owned<CURL, curl_easy_cleanup> request(curl_easy_init());
    if (!transfers || !request) return;
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, TIME_OUT_SECONDS);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name server.
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, ignoreReply);

    curl_multi_add_handle(transfers.get(), request.get());
    int running = 0;
    // The flag is looked at after each poll, so an abandoned request ends within about 50
    // milliseconds.
    while (curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 && !isAbandoned_) {
        curl_multi_poll(transfers.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    curl_multi_remove_handle(transfers.get(), request.get());
}

}  // namespace zuve::platform
