#pragma once
// The engine's log: info, warning, error and exception lines with an optional context object. Lines go to every
// sink: stderr (unless silenced), the --log file, and capture sinks that tests install.
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;     // the text as logged
    std::string contextName; // name of the context object, empty when none
};

// "[info]", "[warning]" or "[error]" (exceptions are errors).
std::string_view LogLevelLabel(LogLevel level);

namespace Log {
void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);
void Exception(const std::exception& error, const Object* context = nullptr);
void Exception(std::exception_ptr error, const Object* context = nullptr);

using Sink = std::function<void(const LogEntry&)>;
int AddSink(Sink sink);
void RemoveSink(int id);
// Whether lines are echoed on stderr (on by default; headless tests keep it off).
void SetConsoleEcho(bool enabled);
// Appends every line to `path` ("" closes the file). Returns false when the file cannot be opened.
bool SetFile(const std::string& path);
} // namespace Log

// Records every log line while alive; tests read what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return m_Entries; }
    std::size_t Count(LogLevel level) const;
    std::size_t Count(LogLevel level, std::string_view containing) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    void Clear() { m_Entries.clear(); }

private:
    int m_Sink;
    std::vector<LogEntry> m_Entries;
};

} // namespace engine
