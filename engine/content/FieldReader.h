#pragma once
// The reading side of Fields over a JSON object: strict type checks, JSON pointers in every error, and fields the
// JSON holds that no Serialize asked for reported as errors. Loaders and copies derive from it and decide what a
// reference, an event and a rotation look like. Internal to engine/content.
#include "engine/content/Fields.h"
#include "engine/content/JsonChecker.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine::content {

class FieldReader : public Fields, public JsonChecker {
public:
    // `fields` is the JSON object read (it must outlive the reader); `pointer` is where it sits in `file`.
    FieldReader(std::string file, const nlohmann::json& fields, std::string pointer);

    bool IsReading() const override { return true; }

    void Value(const char* name, bool& value) override;
    void Value(const char* name, int& value) override;
    void Value(const char* name, long long& value) override;
    void Value(const char* name, float& value) override;
    void Value(const char* name, double& value) override;
    void Value(const char* name, std::string& value) override;
    void Value(const char* name, Vector2& value) override;
    void Value(const char* name, Vector3& value) override;
    void Value(const char* name, Vector4& value) override;
    void Value(const char* name, Vector2Int& value) override;
    void Value(const char* name, Vector3Int& value) override;
    void Value(const char* name, Quaternion& value) override;
    void Value(const char* name, Color& value) override;
    void Value(const char* name, Rect& value) override;
    void Value(const char* name, Bounds& value) override;
    void EnumValue(const char* name, long long& value, std::span<const EnumEntry> entries) override;
    void Reference(const char* name, std::shared_ptr<Object>& object, const RefType& type) override;
    void Event(const char* name, SceneEvent& event) override;

    bool BeginStruct(const char* name) override;
    void EndStruct() override;
    bool BeginArray(const char* name, std::size_t& size) override;
    void EndArray() override;

    // Throws for the first field of the top object that no Serialize visited.
    void Finish();

protected:
    virtual void ReadQuaternion(const nlohmann::json& node, const std::string& pointer, Quaternion& value);
    virtual void ReadReference(const nlohmann::json& node, const std::string& pointer, std::shared_ptr<Object>& object,
                               const RefType& type) = 0;
    virtual void ReadEvent(const nlohmann::json& node, const std::string& pointer, SceneEvent& event) = 0;

private:
    struct Frame {
        const nlohmann::json* node;
        std::string pointer;
        std::size_t next = 0;          // arrays: the next element handed out
        std::vector<std::string> seen; // objects: keys visited
    };
    // The value for `name` (or the next array element when null), nullptr when an object has no such key.
    const nlohmann::json* Take(const char* name, std::string& pointer);
    void CheckVisited(const Frame& frame) const;

    std::vector<Frame> m_Stack;
};

} // namespace engine::content
