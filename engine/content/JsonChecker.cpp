/*
 * Turns JSON nodes into C++ values, or throws a ContentError that carries the file and the JSON
 * pointer of the offending node. The narrower reads build on the wider ones: ReadInt on
 * ReadInteger, ReadFloats on ReadFloat and that on ReadNumber. Callers extend the pointer with
 * AppendPointer as they descend. Separately, LocateJsonError parses a text again with a tracker
 * that follows the nesting, to find where parsing stops.
 */
#include "engine/content/JsonChecker.h"

#include "engine/content/AssetDatabase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine::content {

using nlohmann::json;

// Escapes in a single pass, so the "~" of an inserted "~1" is not escaped again. The token "a/b~c"
// is appended as "/a~1b~0c".
std::string AppendPointer(const std::string& pointer, std::string_view token) {
    std::string out = pointer;
    out.push_back('/');
    for (char c : token) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out.push_back(c);
    }
    return out;
}

std::string AppendPointer(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

std::string DescribeJson(const json& value) {
    switch (value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
        return "a number";
    case json::value_t::string:
        return "a string";
    case json::value_t::array:
        return "an array";
    case json::value_t::object:
        return "an object";
    default:
        return "a binary value";
    }
}

namespace {

// Follows the parse with a stack of the containers it is in, so a failure knows the pointer of the value being
// read: in an object the last key, in an array the count of values already read.
class PlaceTracker {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(number_integer_t) { return Value(); }
    bool number_unsigned(number_unsigned_t) { return Value(); }
    bool number_float(number_float_t, const string_t&) { return Value(); }
    bool string(string_t&) { return Value(); }
    bool binary(binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        m_Stack.push_back({true, {}, false, 0});
        return true;
    }
    // Overwrites the previous key, so the frame names the member being read.
    bool key(string_t& name) {
        m_Stack.back().key = name;
        m_Stack.back().hasKey = true;
        return true;
    }
    // Pops first, so that Value counts the finished container as one element of the array around
    // it, if there is one.
    bool end_object() {
        m_Stack.pop_back();
        return Value();
    }
    bool start_array(std::size_t) {
        m_Stack.push_back({false, {}, false, 0});
        return true;
    }
    bool end_array() {
        m_Stack.pop_back();
        return Value();
    }
    // Returning false stops the parse and leaves the stack as it was at the error, which Pointer
    // depends on.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        m_Failed = true;
        m_Position = position;
        m_Message = error.what();
        return false;
    }

    bool failed() const { return m_Failed; }
    std::size_t position() const { return m_Position; }
    const std::string& message() const { return m_Message; }
    // Joins the frames from the outermost inwards. For {"a": [1, 2, 1e400]} the object frame holds
    // key "a" and the array frame index 2, which gives "/a/2".
    std::string Pointer() const {
        std::string pointer;
        for (const Frame& frame : m_Stack) {
            if (frame.object) {
                // An object without a key so far can only be the innermost frame; the pointer then
                // names the object itself.
                if (!frame.hasKey)
                    break;
                pointer = AppendPointer(pointer, frame.key);
            } else {
                pointer = AppendPointer(pointer, frame.index);
            }
        }
        return pointer;
    }

private:
    // An object frame uses key and hasKey, an array frame uses index.
    struct Frame {
        bool object;
        std::string key;
        bool hasKey;
        std::size_t index;
    };
    // Runs after a complete value. Only arrays count; in an object the next key moves the place
    // on.
    bool Value() {
        if (!m_Stack.empty() && !m_Stack.back().object)
            ++m_Stack.back().index;
        return true;
    }

    std::vector<Frame> m_Stack;
    bool m_Failed = false;
    std::size_t m_Position = 0;
    std::string m_Message;
};

} // namespace

JsonErrorPlace LocateJsonError(const std::string& text) {
    PlaceTracker tracker;
    json::sax_parse(text, &tracker);
    if (!tracker.failed())
        return {};
    std::string message = tracker.message();
    // "[json.exception.out_of_range.406] number overflow parsing '1e400'" without the library's prefix.
    if (message.rfind("[json.exception.", 0) == 0)
        if (const auto end = message.find("] "); end != std::string::npos)
            message = message.substr(end + 2);
    // The position counts bytes from 1 and is clamped so the loop stays inside the text.
    const std::size_t byte = std::min(tracker.position(), text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {tracker.Pointer(), message + " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")"};
}

// Does not return, which is why the checks in the readers need no else and ReadInteger can end
// with a call to it.
void JsonChecker::Fail(const std::string& pointer, const std::string& problem) const {
    throw ContentError(m_File, pointer, problem);
}

bool JsonChecker::ReadBool(const json& node, const std::string& pointer) const {
    if (!node.is_boolean())
        Fail(pointer, "expected a boolean, found " + DescribeJson(node));
    return node.get<bool>();
}

// Accepts integers as well as floats; an integer beyond 2^53 may be rounded in the double.
double JsonChecker::ReadNumber(const json& node, const std::string& pointer) const {
    if (!node.is_number())
        Fail(pointer, "expected a number, found " + DescribeJson(node));
    return node.get<double>();
}

long long JsonChecker::ReadInteger(const json& node, const std::string& pointer) const {
    if (node.is_number_integer())
        return node.get<long long>();
    if (node.is_number_unsigned()) {
        // Beyond any long long: reading it as one would wrap.
        if (node.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            Fail(pointer, "integer out of range");
        return node.get<long long>();
    }
    if (node.is_number_float()) {
        const double d = node.get<double>();
        // A float passes when it has no fraction: 3.0 gives 3, while 3.5 fails. The bound lies
        // just under 2^63 (about 9.223e18), because casting a double outside the range of long
        // long is undefined.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.2e18)
            return static_cast<long long>(d);
        Fail(pointer, "expected an integer, found " + node.dump());
    }
    Fail(pointer, "expected an integer, found " + DescribeJson(node));
}

int JsonChecker::ReadInt(const json& node, const std::string& pointer) const {
    const long long v = ReadInteger(node, pointer);
    // Compared before narrowing: 2147483648 fits a long long but fails here.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Fail(pointer, "integer out of range");
    return static_cast<int>(v);
}

// The result refers to the string inside the node, so it is valid only while that node lives and
// keeps its value.
const std::string& JsonChecker::ReadString(const json& node, const std::string& pointer) const {
    if (!node.is_string())
        Fail(pointer, "expected a string, found " + DescribeJson(node));
    return node.get_ref<const std::string&>();
}

float JsonChecker::ReadFloat(const json& node, const std::string& pointer) const {
    const double value = ReadNumber(node, pointer);
    // Written as a negated <= so that NaN, for which the comparison is false, fails too. 1e39 is a
    // valid double but is refused here.
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
        Fail(pointer, "number out of range for a float: " + node.dump());
    return static_cast<float>(value);
}

// The caller provides room for count floats. The size is checked before the first write, but a bad
// element leaves the ones before it already stored.
void JsonChecker::ReadFloats(const json& node, const std::string& pointer, float* out, std::size_t count) const {
    if (!node.is_array() || node.size() != count)
        Fail(pointer, "expected an array of " + std::to_string(count) + " numbers, found " +
                          (node.is_array() ? "an array of " + std::to_string(node.size()) : DescribeJson(node)));
    for (std::size_t i = 0; i < count; ++i)
        out[i] = ReadFloat(node[i], AppendPointer(pointer, i));
}

void JsonChecker::RequireObject(const json& node, const std::string& pointer) const {
    if (!node.is_object())
        Fail(pointer, "expected an object, found " + DescribeJson(node));
}

void JsonChecker::RequireArray(const json& node, const std::string& pointer) const {
    if (!node.is_array())
        Fail(pointer, "expected an array, found " + DescribeJson(node));
}

// The node must already be known to be an object, since it.key() has a meaning only there.
void JsonChecker::CheckKeys(const json& node, const std::string& pointer,
                            std::initializer_list<std::string_view> allowed) const {
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
            std::string list;
            for (auto key : allowed)
                list += (list.empty() ? "\"" : ", \"") + std::string(key) + "\"";
            // The pointer names the unknown key itself, not the object that holds it.
            Fail(AppendPointer(pointer, it.key()), "unknown key '" + it.key() + "' (expected " + list + ")");
        }
}

} // namespace engine::content
