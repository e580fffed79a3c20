/*
 * Posts a form as multipart data through libcurl and sorts the outcome into a THttpResult. The
 * address is first parsed with curl's own URL parser, so anything but http or https with a host
 * fails before a handle is made. The request then runs with protocols limited, no redirects, two
 * timeouts, and a write callback that ends the transfer once the kept answer would pass its cap.
 */
#include "platform/net.h"

#include <curl/curl.h>

#include <mutex>

namespace plat {

namespace {
void initCurl() {
    static std::once_flag once;
    // curl_global_init must run once before other curl calls, and call_once makes this hold when
    // several threads start requests.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TSink {
    std::string* out;
    size_t cap;
};

size_t keepAnswer(char* data, size_t size, size_t n, void* user) {
    auto* sink = static_cast<TSink*>(user);
    const size_t bytes = size * n;
    // Past the cap the transfer is ended: an endless answer costs nothing more.
    if (sink->out->size() + bytes > sink->cap) return 0;
    sink->out->append(data, bytes);
    return bytes;
}

// The scheme and host of an address, through curl's own parser (the one the request uses).
bool parseAddress(const std::string& url, std::string& scheme, std::string& host) {
    initCurl();
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* s = nullptr;
    char* h = nullptr;
    if (ok && curl_url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK && s) scheme = s;
    if (ok && curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK && h) host = h;
    curl_free(s);
    curl_free(h);
    curl_url_cleanup(u);
    // True only for http or https with a non-empty host. The scheme and host may be filled in even
    // when the result is false.
    return ok && (scheme == "http" || scheme == "https") && !host.empty();
}
}  // namespace

std::string webAddressHost(const std::string& url) {
    std::string scheme, host;
    return parseAddress(url, scheme, host) ? host : std::string();
}

THttpResult httpPostForm(const std::string& url, const std::vector<THttpField>& fields, const THttpLimits& limits,
                         const std::string& userAgent, const std::string& referer) {
    THttpResult r;
    std::string scheme, host;
    if (!parseAddress(url, scheme, host)) {
        r.error = "not an http or https address";
        return r;
    }
    CURL* c = curl_easy_init();
    if (!c) {
        r.error = "no web client";
        return r;
    }
    curl_mime* form = curl_mime_init(c);
    for (const auto& f : fields) {
        curl_mimepart* part = curl_mime_addpart(form);
        curl_mime_name(part, f.name.c_str());
        curl_mime_data(part, f.value.data(), f.value.size());
    }
    TSink sink{&r.answer, limits.maxAnswer};
    char err[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Curl raises no signals here; the two timeouts below still bound the request.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.totalMs);
    curl_easy_setopt(c, CURLOPT_MIMEPOST, form);
    curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent.c_str());
    if (!referer.empty()) curl_easy_setopt(c, CURLOPT_REFERER, referer.c_str());
    // No waiting for a "100 Continue" that a plain server never sends.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, keepAnswer);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, err);
    const CURLcode code = curl_easy_perform(c);
    // The status is read even after a failure: a cut answer still has a status, and with no answer
    // it stays 0.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    // An answer cut at the cap was still an answer: the status says how it went.
    const bool answered = code == CURLE_OK || (code == CURLE_WRITE_ERROR && r.status != 0);
    // Only a 2xx status counts as delivered. A 301 is not followed, and a 404 or 500 is a failure.
    r.delivered = answered && r.status >= 200 && r.status < 300;
    if (!r.delivered)
        r.error = code != CURLE_OK && !answered ? (err[0] ? std::string(err) : std::string(curl_easy_strerror(code)))
                                                : "the server answered " + std::to_string(r.status);
    // The header list and the form are freed only after the transfer, which reads them while it
    // runs.
    curl_slist_free_all(headers);
    curl_mime_free(form);
    curl_easy_cleanup(c);
    return r;
}

}  // namespace plat
