#pragma once
// Scripted input: a JSON timeline of steps that drives the stick, the pointer and the keys headlessly
// (docs/input-script.md). It is advanced once per frame in the input stage.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarrix_app {

// A script that cannot be read: "<file>: <json pointer>: <problem>".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptedInput {
public:
    // Reads and checks the whole script before the game starts.
    static std::unique_ptr<ScriptedInput> Load(const std::string& path);
    ~ScriptedInput();

    // One frame of the script: runs steps until one has to wait.
    void Advance();
    bool finished() const { return m_Index >= m_Steps.size(); }
    bool failed() const { return !m_Failure.empty(); }
    const std::string& failure() const { return m_Failure; }
    bool hasScreenshots() const;

    struct Step;

private:
    ScriptedInput() = default;
    bool Run(Step& step); // true when the step is done
    void Fail(const Step& step, const std::string& why);

    std::string m_File;
    std::vector<std::unique_ptr<Step>> m_Steps;
    std::size_t m_Index = 0;
    bool m_StepStarted = false;
    std::vector<std::string> m_LogLines;
    std::size_t m_PreviousStepLogMark = 0;
    int m_LogSink = 0;
    std::string m_Failure;
};

// Runs a debug option by name; false (with an error logged) when there is none.
bool RunDebugAction(const std::string& name);

} // namespace quarrix_app
