/*
 * Turns a JSON list of steps into timed calls on the engine's input, log, screenshot and quit
 * functions. Load checks the whole document first and builds one Step per entry, so a malformed
 * script stops before the game runs. Advance is then called once a frame: it passes the current
 * step to Run, moves on while steps finish, and returns as soon as one has to wait. Each Step
 * carries its own progress, while the script holds the index, the collected log lines and the
 * failure text. A failure moves the index to the end, so finished() is true as well as failed().
 */
#include "ScriptedInput.h"

#include "engine/content/JsonChecker.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenLocator.h"
#include "engine/render/RenderSystem.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace quarrix_app {

using nlohmann::json;

// One struct serves all kinds, and the kind decides which fields mean something. For example, text
// holds an object path for Steer and Click, but a file name for Screenshot and the searched text
// for WaitLog.
struct ScriptedInput::Step {
    enum class Kind {
        Wait,
        Stick,
        Steer,
        Tap,
        Click,
        PointerDown,
        PointerUp,
        Key,
        KeyDown,
        KeyUp,
        Debug,
        Screenshot,
        WaitLog,
        Quit
    } kind{};
    std::string pointer; // JSON pointer of the step, for messages
    double seconds = 0.0;
    // Empty means the stick step ends at once and leaves the stick where it was put.
    std::optional<double> holdFor;
    // For Tap this starts as a fraction of the screen. Run overwrites it with the pressed pixel
    // position, so that the release happens at the same point.
    engine::Vector2 vector{};
    std::string text;
    double within = 0.0;
    double timeout = 0.0;
    engine::KeyCode key = engine::KeyCode::None;
    // Progress.
    double elapsed = 0.0;
    // 0 until the step has made its first input call, 1 while it waits to undo it.
    int phase = 0;
    // Index into m_LogLines of the first line a WaitLog step looks at.
    std::size_t logMark = 0;
};

namespace {

// Since this never returns, callers can use the checked value right after the test without an else
// branch.
[[noreturn]] void Bad(const std::string& file, const std::string& pointer, const std::string& problem) {
    throw ScriptError(file + ": " + pointer + ": " + problem);
}

// Accepts integers and fractions without a range check. A negative wait is therefore valid and
// ends on its first frame.
double Number(const json& step, const char* key, const std::string& file, const std::string& pointer) {
    // Reading a missing key with operator[] on a const json is undefined, so contains has to be
    // tested first.
    if (!step.contains(key) || !step[key].is_number())
        Bad(file, pointer + "/" + key, "expected a number");
    return step[key].get<double>();
}

engine::Vector2 Pair(const json& v, const std::string& file, const std::string& pointer) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Bad(file, pointer, "expected [x, y] with two numbers");
    // A double beyond the float range must not be converted to float: 1e39 is refused because the
    // largest float is about 3.4e38. The message points at the element, such as /steps/2/tap/1.
    for (std::size_t i = 0; i < 2; ++i)
        if (!(std::fabs(v[i].get<double>()) <= static_cast<double>(std::numeric_limits<float>::max())))
            Bad(file, pointer + "/" + std::to_string(i), "number out of range: " + v[i].dump());
    return {v[0].get<float>(), v[1].get<float>()};
}

// Resolving the name while loading means a misspelt key is reported before the first frame, not
// when the step is reached.
engine::KeyCode Key(const json& v, const std::string& file, const std::string& pointer) {
    if (!v.is_string())
        Bad(file, pointer, "expected a key name such as \"Space\"");
    auto key = engine::KeyCodeFromName(v.get<std::string>());
    if (!key)
        Bad(file, pointer, "unknown key \"" + v.get<std::string>() + "\"");
    return *key;
}

// Evaluated when the step runs, so it follows the current screen size: (0.5, 0.25) on an 800 by
// 600 screen gives (400, 150).
engine::Vector2 ScreenPixels(engine::Vector2 fraction) {
    return {fraction.x * static_cast<float>(engine::Screen::width()),
            fraction.y * static_cast<float>(engine::Screen::height())};
}

// "Base/SellZone", or "@Full.Type.Name" for the first active object carrying that component.
engine::GameObject* FindTarget(const std::string& target) {
    // The type name must match in full, and inactive objects are passed over. The path form below
    // does no such check itself, so Click tests the result for being active. Null means there is
    // no match at the moment, and callers may try again next frame.
    if (!target.empty() && target[0] == '@') {
        const std::string typeName = target.substr(1);
        for (engine::GameObject* go : engine::World::Get().Objects())
            if (go->activeInHierarchy())
                for (const auto& c : go->components())
                    if (c->TypeName() == typeName)
                        return go;
        return nullptr;
    }
    return engine::World::Get().FindByPath(target);
}

// Height is left out, so a target above or below the player can still be reached: offsets of 3 in
// x and 4 in z give 5 whatever y is.
float HorizontalDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

// Any problem is thrown as a ScriptError and no script is returned. The log sink is added last,
// once no further check can fail.
std::unique_ptr<ScriptedInput> ScriptedInput::Load(const std::string& path) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some platforms, so it is ruled out by name. With
    // the error code a missing path does not throw here; it falls through to the open test below.
    if (std::filesystem::is_directory(path, ec))
        throw ScriptError(path + ": cannot be read: it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ScriptError(path + ": cannot be opened");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        throw ScriptError(path + ": cannot be read");
    const std::string text = buffer.str();
    json doc;
    // parse_error derives from json::exception, so its handler has to come first or the general
    // one would take both.
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw ScriptError(path + ": not valid JSON: " + e.what());
    } catch (const json::exception&) {
        // A number beyond a double (1e400): the parser gives no place, so the text is followed once more.
        const engine::content::JsonErrorPlace place = engine::content::LocateJsonError(text);
        Bad(path, place.pointer, place.problem);
    }
    if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array())
        Bad(path, "", "expected an object with a \"steps\" array");

    std::unique_ptr<ScriptedInput> script(new ScriptedInput());
    script->m_File = path;
    const json& steps = doc["steps"];
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const json& s = steps[i];
        const std::string ptr = "/steps/" + std::to_string(i);
        if (!s.is_object() || s.empty())
            Bad(path, ptr, "expected a step object");
        auto step = std::make_unique<Step>();
        step->pointer = ptr;
        using K = Step::Kind;
        // The first key found in this chain decides the kind, and keys the kind does not use are
        // ignored: an object with both "wait" and "tap" is a wait.
        if (s.contains("wait")) {
            step->kind = K::Wait;
            step->seconds = Number(s, "wait", path, ptr);
        } else if (s.contains("steer")) {
            step->kind = K::Steer;
            if (!s["steer"].is_string() || s["steer"].get<std::string>().empty())
                Bad(path, ptr + "/steer", "expected an object path or \"@Type.Name\"");
            step->text = s["steer"].get<std::string>();
            step->within = Number(s, "within", path, ptr);
            step->timeout = Number(s, "timeout", path, ptr);
        } else if (s.contains("stick")) {
            step->kind = K::Stick;
            step->vector = Pair(s["stick"], path, ptr + "/stick");
            if (s.contains("for"))
                step->holdFor = Number(s, "for", path, ptr);
        } else if (s.contains("tap")) {
            step->kind = K::Tap;
            step->vector = Pair(s["tap"], path, ptr + "/tap");
        } else if (s.contains("click")) {
            step->kind = K::Click;
            if (!s["click"].is_string())
                Bad(path, ptr + "/click", "expected an object path or \"@Type.Name\"");
            step->text = s["click"].get<std::string>();
            // A click may leave out its timeout and then gets 5 seconds, whereas steer and waitLog
            // must state theirs.
            step->timeout = s.contains("timeout") ? Number(s, "timeout", path, ptr) : 5.0;
        } else if (s.contains("pointerDown")) {
            step->kind = K::PointerDown;
            step->vector = Pair(s["pointerDown"], path, ptr + "/pointerDown");
        } else if (s.contains("pointerUp")) {
            step->kind = K::PointerUp;
        } else if (s.contains("keyDown")) {
            step->kind = K::KeyDown;
            step->key = Key(s["keyDown"], path, ptr + "/keyDown");
        } else if (s.contains("keyUp")) {
            step->kind = K::KeyUp;
            step->key = Key(s["keyUp"], path, ptr + "/keyUp");
        } else if (s.contains("key")) {
            step->kind = K::Key;
            step->key = Key(s["key"], path, ptr + "/key");
        } else if (s.contains("debug")) {
            step->kind = K::Debug;
            if (!s["debug"].is_string())
                Bad(path, ptr + "/debug", "expected an action name");
            step->text = s["debug"].get<std::string>();
        } else if (s.contains("screenshot")) {
            step->kind = K::Screenshot;
            if (!s["screenshot"].is_string() || s["screenshot"].get<std::string>().empty())
                Bad(path, ptr + "/screenshot", "expected a file name");
            step->text = s["screenshot"].get<std::string>();
        } else if (s.contains("waitLog")) {
            step->kind = K::WaitLog;
            if (!s["waitLog"].is_string())
                Bad(path, ptr + "/waitLog", "expected the text to wait for");
            step->text = s["waitLog"].get<std::string>();
            step->timeout = Number(s, "timeout", path, ptr);
        } else if (s.contains("quit")) {
            step->kind = K::Quit;
        } else {
            // The json type keeps its keys sorted, so the name reported is the alphabetically
            // first key of the object, not the first one written. The empty check above guarantees
            // there is one.
            Bad(path, ptr, "unknown step " + s.begin().key());
        }
        script->m_Steps.push_back(std::move(step));
    }
    // The sink captures the bare address. That stays valid when the unique_ptr is moved, because
    // the object itself does not move, and the destructor removes the sink before the object is
    // gone.
    auto* raw = script.get();
    script->m_LogSink =
        engine::Log::AddSink([raw](const engine::LogEntry& e) { raw->m_LogLines.push_back(e.message); });
    return script;
}

ScriptedInput::~ScriptedInput() {
    // Zero means no sink was added, as when Load threw halfway.
    if (m_LogSink)
        engine::Log::RemoveSink(m_LogSink);
}

// Asked before the display is opened, because a script that takes screenshots needs a run that
// draws pixels.
bool ScriptedInput::hasScreenshots() const {
    for (const auto& s : m_Steps)
        if (s->kind == Step::Kind::Screenshot)
            return true;
    return false;
}

// Run returns true after calling this, and Advance tests failed() before it increments the index,
// so the index stays exactly at the end.
void ScriptedInput::Fail(const Step& step, const std::string& why) {
    m_Failure = m_File + ": " + step.pointer + ": " + why;
    engine::Log::Error("Scripted input failed at " + m_Failure);
    m_Index = m_Steps.size();
}

void ScriptedInput::Advance() {
    // Steps that finish at once run in the same frame; a step that waits ends the frame's work.
    for (int guard = 0; guard < 1000 && !finished(); ++guard) {
        Step& step = *m_Steps[m_Index];
        // A step's clock starts at zero on its first frame and grows from the next one. With
        // frames of 0.25 seconds, a wait of 0.5 ends on the third call.
        if (!m_StepStarted) {
            m_StepStarted = true;
            step.elapsed = 0.0;
            step.phase = 0;
            // A line logged while the step before was running counts too: the text a script waits for is
            // often the effect of that step.
            step.logMark = m_PreviousStepLogMark;
            m_PreviousStepLogMark = m_LogLines.size();
        } else {
            // Time of the frame that just ended: unscaled for waits, scaled for everything else.
            step.elapsed += step.kind == Step::Kind::Wait ? static_cast<double>(engine::Time::unscaledDeltaTime())
                                                          : static_cast<double>(engine::Time::deltaTime());
        }
        if (!Run(step))
            return;
        if (failed())
            return;
        ++m_Index;
        m_StepStarted = false;
    }
}

// Called once a frame for the current step until it returns true, which means done or failed.
// Whatever must survive between calls is kept in the step.
bool ScriptedInput::Run(Step& step) {
    using K = Step::Kind;
    switch (step.kind) {
    case K::Wait:
        // The small margin absorbs rounding in the summed frame times, which could otherwise make
        // the wait one frame longer.
        return step.elapsed + 1e-9 >= step.seconds;
    case K::Stick:
        if (step.phase == 0) {
            engine::Input::SetScriptedStick(step.vector);
            step.phase = 1;
            if (!step.holdFor)
                return true;
        }
        // Reached only when holdFor has a value, since a stick step without one has returned
        // above.
        if (step.elapsed + 1e-9 >= *step.holdFor) {
            engine::Input::SetScriptedStick({0.0f, 0.0f});
            return true;
        }
        return false;
    // Both objects are looked up anew each frame, so they may appear or vanish while the step
    // runs. While either is missing the stick keeps its last value and the timeout goes on
    // counting.
    case K::Steer: {
        engine::GameObject* player = engine::GameObject::FindWithTag("Player");
        engine::GameObject* target = FindTarget(step.text);
        if (player && target) {
            const engine::Vector3 p = player->transform().position();
            const engine::Vector3 t = target->transform().position();
            // Arrival is tested before the timeout, so reaching the target on the last frame still
            // succeeds. The comparison is strict: a distance equal to within is not yet there.
            if (HorizontalDistance(p, t) < static_cast<float>(step.within)) {
                engine::Input::SetScriptedStick({0.0f, 0.0f});
                return true;
            }
            // World x and z become stick x and y. From (0, 0, 0) to (3, 1, 4) the direction (3, 4)
            // is normalized to (0.6, 0.8).
            engine::Vector2 dir(t.x - p.x, t.z - p.z);
            engine::Input::SetScriptedStick(dir.normalized());
        }
        if (step.elapsed >= step.timeout) {
            engine::Input::SetScriptedStick({0.0f, 0.0f});
            std::string where;
            if (player && target)
                where = " (player at " + player->transform().position().ToString() + ", target at " +
                        target->transform().position().ToString() + ")";
            Fail(step, std::string("steer to \"") + step.text + "\" timed out" +
                           (!player   ? " (no object tagged Player)"
                            : !target ? " (no such target)"
                                      : where));
            return true;
        }
        return false;
    }
    case K::Tap:
    case K::Click: {
        // The press and the release fall in two successive frames, so the pointer is down for a
        // frame before it goes up.
        if (step.phase == 0) {
            engine::Vector2 at{};
            if (step.kind == K::Tap) {
                at = ScreenPixels(step.vector);
            } else {
                engine::GameObject* target = FindTarget(step.text);
                std::optional<engine::Vector2> point;
                if (target && target->activeInHierarchy())
                    point = engine::LocateOnScreen(*target);
                // A target that is absent, inactive or off screen is retried each frame. failed()
                // is false until the timeout has been reported, which keeps the step waiting until
                // then.
                if (!point) {
                    if (step.elapsed >= step.timeout)
                        Fail(step, "click target \"" + step.text + "\" is not on screen");
                    return failed();
                }
                at = *point;
            }
            engine::Input::SetPointer(true, at);
            step.vector = at;
            step.phase = 1;
            return false;
        }
        engine::Input::SetPointer(false, step.vector);
        return true;
    }
    case K::PointerDown:
        engine::Input::SetPointer(true, ScreenPixels(step.vector));
        return true;
    // The step has no position of its own, so the pointer is released wherever it currently is.
    case K::PointerUp:
        engine::Input::SetPointer(false,
                                  engine::Vector2(engine::Input::mousePosition().x, engine::Input::mousePosition().y));
        return true;
    case K::Key:
        // Like a tap, a key step presses in one frame and releases in the next. KeyDown and KeyUp
        // are the two halves for keys held across other steps.
        if (step.phase == 0) {
            engine::Input::SetKey(step.key, true);
            step.phase = 1;
            return false;
        }
        engine::Input::SetKey(step.key, false);
        return true;
    case K::KeyDown:
        engine::Input::SetKey(step.key, true);
        return true;
    case K::KeyUp:
        engine::Input::SetKey(step.key, false);
        return true;
    case K::Debug:
        if (!RunDebugAction(step.text))
            Fail(step, "no debug action \"" + step.text + "\"");
        return true;
    // A run without pixels only logs a warning, so the same script can still go through to its end
    // there.
    case K::Screenshot:
        if (!engine::RenderSystem::RequestScreenshot(step.text))
            engine::Log::Warning("Screenshot " + step.text + " not available: this run has no pixels");
        return true;
    case K::WaitLog:
        // The search is for a plain, case-sensitive substring and starts again from the mark each
        // frame, before the timeout is looked at.
        for (std::size_t i = step.logMark; i < m_LogLines.size(); ++i)
            if (m_LogLines[i].find(step.text) != std::string::npos)
                return true;
        if (step.elapsed >= step.timeout) {
            Fail(step, "no log line containing \"" + step.text + "\" appeared in time");
            return true;
        }
        return false;
    case K::Quit:
        // This only requests the end. The step counts as done, so following steps can still run in
        // this frame before the main loop sees the request.
        engine::Application::Quit(0);
        return true;
    }
    return true;
}

} // namespace quarrix_app
