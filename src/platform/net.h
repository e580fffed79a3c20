#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Web requests of the game (the play-log upload): a form posted as
// multipart/form-data over http or https, with a connect timeout, a total
// timeout and a cap on the answer kept, so that no server, however slow or
// hostile, can hold the game or fill its memory.
namespace plat {

struct THttpField {
    std::string name, value;
};

struct THttpLimits {
    long connectMs = 2000;
    long totalMs = 3000;
    size_t maxAnswer = 16 * 1024;  // bytes of the answer kept; the rest is refused
};

struct THttpResult {
    bool delivered = false;  // the server answered with a 2xx status
    long status = 0;         // HTTP status, 0 when there was no answer
    std::string answer;      // at most maxAnswer bytes
    std::string error;       // why it failed ("" when delivered)
};

// Only "http://" and "https://" addresses are taken; anything else fails
// without a connection. Redirects are not followed.
THttpResult httpPostForm(const std::string& url, const std::vector<THttpField>& fields, const THttpLimits& limits,
                         const std::string& userAgent, const std::string& referer = "");

// The host of an http or https address ("" when it is not one); for logs,
// which never show the rest of an address.
std::string webAddressHost(const std::string& url);

}  // namespace plat
