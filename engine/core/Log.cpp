/*
 * Formats a log call into one line for stderr and an optional file, and hands the entry itself to
 * the registered sinks. The level functions go through Write, which shares one LogState, under its
 * mutex, with the functions that configure output. LogCapture is a sink tied to a lifetime: it
 * registers on construction and unregisters on destruction.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    // Recursive because sinks run with the lock held: one that logs or changes the sinks locks
    // again on the same thread, where a plain mutex could deadlock.
    std::recursive_mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
    bool console = true;
    std::unique_ptr<std::ofstream> file;
};

// Built on first use, so static initialisers in other source files can already log.
LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), context ? context->name() : std::string()};
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::string line = std::string(LogLevelLabel(level)) + " " + entry.message;
    if (!entry.contextName.empty())
        line += " (" + entry.contextName + ")";
    if (s.console) {
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file) {
        *s.file << line << '\n';
        // Flushed per line so the text has left the stream's buffer if the process then dies.
        s.file->flush();
    }
    // Copy so a sink may add or remove sinks.
    auto sinks = s.sinks;
    // Runs in ascending id order, which is registration order. A sink removed by an earlier one
    // during this pass still gets this entry, from the copy.
    for (auto& [id, sink] : sinks)
        sink(entry);
}

} // namespace

std::string_view LogLevelLabel(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "[info]";
    case LogLevel::Warning:
        return "[warning]";
    case LogLevel::Error:
    case LogLevel::Exception:
        return "[error]";
    }
    return "[error]";
}

namespace Log {
void Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }
void Exception(const std::exception& error, const Object* context) {
    Write(LogLevel::Exception, std::string("Exception: ") + error.what(), context);
}
void Exception(std::exception_ptr error, const Object* context) {
    try {
        // A null pointer logs nothing. Rethrowing gives access to the stored exception, so its
        // what() text can be read.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Write(LogLevel::Exception, "Exception: unknown exception", context);
    }
}

int AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}
void RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}
void SetConsoleEcho(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}
bool SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so a failed open leaves file logging off.
    s.file.reset();
    if (path.empty())
        return true;
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*file)
        return false;
    s.file = std::move(file);
    return true;
}
} // namespace Log

LogCapture::LogCapture() : m_Sink(Log::AddSink([this](const LogEntry& e) { m_Entries.push_back(e); })) {}
// The sink holds `this`, so it must be gone before the entries are destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(m_Sink); }

// Compares exact levels: Exception entries don't count as Error, though both are labelled [error].
std::size_t LogCapture::Count(LogLevel level) const {
    std::size_t n = 0;
    for (const auto& e : m_Entries)
        n += e.level == level;
    return n;
}
std::size_t LogCapture::Count(LogLevel level, std::string_view containing) const {
    std::size_t n = 0;
    for (const auto& e : m_Entries)
        n += e.level == level && e.message.find(containing) != std::string::npos;
    return n;
}
bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : m_Entries)
        if (e.message.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace engine
