#include "Corvel/HttpListenerTask.h"

#include "engine/core/Log.h"
#include "engine/net/HttpListener.h"
#include "engine/task/Waits.h"

#include <optional>
#include <utility>

namespace Corvel {
namespace {

HttpListenerTask::Query NamedParameters(const engine::HttpRequest& request) {
    HttpListenerTask::Query query;
    for (const auto& [name, value] : request.query)
        if (!name.empty())
            query.insert_or_assign(name, value);
    return query;
}

} // namespace

engine::Task<> HttpListenerTask::ListenAsync(std::string url, Callback callback) {
    // Stopped by its destructor on every way out of this frame.
    engine::HttpListener listener;
    listener.Start(url);

    std::optional<engine::HttpRequest> request;
    bool aborted = false;
    while (!request && !aborted) {
        auto pause = engine::DelayRealtime(1000);
        co_await pause;
        // Requests are queued by the listener; look once per frame until one is there or the wait fails.
        while (true) {
            int errorCode = 0;
            std::string error;
            try {
                request = listener.WaitForRequest(0.0);
            } catch (const engine::HttpListenerException& e) {
                errorCode = e.errorCode();
                error = e.what();
            }
            if (request)
                break;
            if (errorCode == engine::HttpListenerException::kAborted) {
                aborted = true;
                break;
            }
            if (errorCode != 0) {
                engine::Log::Warning("HttpListenerTask: listener error " + std::to_string(errorCode) + " (" + error +
                                     "), waiting again");
                break;
            }
            co_await engine::Yield();
        }
    }

    if (request) {
        const Query query = NamedParameters(*request);
        if (query.empty()) {
            listener.Respond("Bad Request", 400, "text/plain");
        } else {
            if (callback)
                callback(query);
            listener.Respond(kClosePage, 200, "text/plain");
        }
    }
    listener.Stop();
}

} // namespace Corvel
