#pragma once
// Strict reads of JSON values for the content loaders: each read names the file and JSON pointer of a value that
// is not what was expected and throws ContentError. Internal to engine/content, but for LocateJsonError, which the
// executable's script reader shares.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::content {

// Appends one reference token to a JSON pointer ("~" and "/" escaped).
std::string AppendPointer(const std::string& pointer, std::string_view token);
std::string AppendPointer(const std::string& pointer, std::size_t index);
// "a number", "a string", "an object", ... for messages.
std::string DescribeJson(const nlohmann::json& value);

// Where a JSON text stops parsing, for errors the parser reports without a place (a number beyond the range of a
// double, such as 1e400): the JSON pointer of the value being read and the problem with its line and column.
struct JsonErrorPlace {
    std::string pointer;
    std::string problem;
};
// Parses `text` once more and returns the place of its first error; an empty problem when it parses.
JsonErrorPlace LocateJsonError(const std::string& text);

class JsonChecker {
public:
    explicit JsonChecker(std::string file) : m_File(std::move(file)) {}

    const std::string& file() const noexcept { return m_File; }
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;

    bool ReadBool(const nlohmann::json& node, const std::string& pointer) const;
    double ReadNumber(const nlohmann::json& node, const std::string& pointer) const;
    long long ReadInteger(const nlohmann::json& node, const std::string& pointer) const;
    int ReadInt(const nlohmann::json& node, const std::string& pointer) const;
    const std::string& ReadString(const nlohmann::json& node, const std::string& pointer) const;
    // A number that a float can hold (a finite double beyond the float range would become infinite).
    float ReadFloat(const nlohmann::json& node, const std::string& pointer) const;
    // An array of exactly `count` numbers, each one a float can hold.
    void ReadFloats(const nlohmann::json& node, const std::string& pointer, float* out, std::size_t count) const;
    void RequireObject(const nlohmann::json& node, const std::string& pointer) const;
    void RequireArray(const nlohmann::json& node, const std::string& pointer) const;
    // Fails on the first key of the object `node` that is not in `allowed` (typos must not pass silently).
    void CheckKeys(const nlohmann::json& node, const std::string& pointer,
                   std::initializer_list<std::string_view> allowed) const;

private:
    std::string m_File;
};

} // namespace engine::content
