#pragma once
// A one-shot local HTTP callback listener: it waits on a loopback prefix for one request, hands the request's query
// parameters to a callback, answers with a short plain-text page and stops. The receiving end of a browser that
// is sent back to the app with a result in the query.
#include "engine/task/Task.h"

#include <functional>
#include <map>
#include <string>

namespace Corvel {

class HttpListenerTask {
public:
    using Query = std::map<std::string, std::string>;
    using Callback = std::function<void(const Query&)>;

    static constexpr const char* kClosePage = "You can safely close this window now.";

    HttpListenerTask() = default;

    // Listens on `url` ("http://127.0.0.1:PORT/path/"; another host is refused with std::invalid_argument), waits
    // 1000 ms before every wait for a request, and ends with the first request: one with named query parameters
    // calls `callback` (may be empty) with them (names and values percent-decoded; a repeated name keeps its last
    // value) and gets the page; one without gets "400 Bad Request". Listener errors other than a stop are logged
    // and waited out. The listener stops on every way out, failures included. Waits resume in the caller's
    // frame loop, so the callback runs on the main thread.
    static engine::Task<> ListenAsync(std::string url, Callback callback);
};

} // namespace Corvel
