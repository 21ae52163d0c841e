#include "engine/content/JsonChecker.h"

#include "engine/content/AssetDatabase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::content {

using nlohmann::json;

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

void JsonChecker::Fail(const std::string& pointer, const std::string& problem) const {
    throw ContentError(m_File, pointer, problem);
}

bool JsonChecker::ReadBool(const json& node, const std::string& pointer) const {
    if (!node.is_boolean())
        Fail(pointer, "expected a boolean, found " + DescribeJson(node));
    return node.get<bool>();
}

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
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.2e18)
            return static_cast<long long>(d);
        Fail(pointer, "expected an integer, found " + node.dump());
    }
    Fail(pointer, "expected an integer, found " + DescribeJson(node));
}

int JsonChecker::ReadInt(const json& node, const std::string& pointer) const {
    const long long v = ReadInteger(node, pointer);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Fail(pointer, "integer out of range");
    return static_cast<int>(v);
}

const std::string& JsonChecker::ReadString(const json& node, const std::string& pointer) const {
    if (!node.is_string())
        Fail(pointer, "expected a string, found " + DescribeJson(node));
    return node.get_ref<const std::string&>();
}

void JsonChecker::ReadFloats(const json& node, const std::string& pointer, float* out, std::size_t count) const {
    if (!node.is_array() || node.size() != count)
        Fail(pointer, "expected an array of " + std::to_string(count) + " numbers, found " +
                          (node.is_array() ? "an array of " + std::to_string(node.size()) : DescribeJson(node)));
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<float>(ReadNumber(node[i], AppendPointer(pointer, i)));
}

void JsonChecker::RequireObject(const json& node, const std::string& pointer) const {
    if (!node.is_object())
        Fail(pointer, "expected an object, found " + DescribeJson(node));
}

void JsonChecker::RequireArray(const json& node, const std::string& pointer) const {
    if (!node.is_array())
        Fail(pointer, "expected an array, found " + DescribeJson(node));
}

void JsonChecker::CheckKeys(const json& node, const std::string& pointer,
                            std::initializer_list<std::string_view> allowed) const {
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
            std::string list;
            for (auto key : allowed)
                list += (list.empty() ? "\"" : ", \"") + std::string(key) + "\"";
            Fail(AppendPointer(pointer, it.key()), "unknown key '" + it.key() + "' (expected " + list + ")");
        }
}

} // namespace engine::content
