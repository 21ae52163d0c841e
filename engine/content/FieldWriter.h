#pragma once
// The writing side of Fields: captures an object's serialized values into JSON. Rotations are written exactly
// ([x, y, z, w]); references and events go to side tables and are written as {"$obj": i} / {"$event": i}, so a
// reader can remap them (Instantiate copies objects this way). Internal to engine/content.
#include "engine/content/Fields.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

namespace engine::content {

class FieldWriter : public Fields {
public:
    FieldWriter();
    ~FieldWriter() override;

    bool IsReading() const override { return false; }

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

    const nlohmann::json& result() const { return *m_Root; }
    const std::vector<std::shared_ptr<Object>>& references() const { return m_References; }
    const std::vector<const SceneEvent*>& events() const { return m_Events; }

private:
    nlohmann::json& Slot(const char* name);

    std::unique_ptr<nlohmann::json> m_Root;
    std::vector<nlohmann::json*> m_Stack;
    std::vector<std::shared_ptr<Object>> m_References;
    std::vector<const SceneEvent*> m_Events;
};

} // namespace engine::content
