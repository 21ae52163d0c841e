/*
 * Builds a JSON tree from the same calls that FieldReader answers. Slot makes the place for each
 * value in the innermost open container, and m_Stack points at the containers still open, with the
 * root at the bottom. References and events are numbered by their position in the side tables, so
 * the JSON is complete only together with references() and events().
 */
#include "engine/content/FieldWriter.h"

#include <nlohmann/json.hpp>

namespace engine::content {

using nlohmann::json;

FieldWriter::FieldWriter() : m_Root(std::make_unique<json>(json::object())) {
    m_Stack.push_back(m_Root.get());
}
// Defaulted here because deleting m_Root needs the complete json type, which the header only
// forward-declares.
FieldWriter::~FieldWriter() = default;

// A name creates or reuses that key; null appends an element. Appending can move an array's
// earlier elements, but while one of them is open all writes go into it, so the pointers in
// m_Stack stay valid.
json& FieldWriter::Slot(const char* name) {
    json& top = *m_Stack.back();
    if (name)
        return top[name];
    top.push_back(nullptr);
    return top.back();
}

void FieldWriter::Value(const char* name, bool& value) {
    Slot(name) = value;
}
void FieldWriter::Value(const char* name, int& value) {
    Slot(name) = value;
}
void FieldWriter::Value(const char* name, long long& value) {
    Slot(name) = value;
}
void FieldWriter::Value(const char* name, float& value) {
    Slot(name) = value;
}
void FieldWriter::Value(const char* name, double& value) {
    Slot(name) = value;
}
void FieldWriter::Value(const char* name, std::string& value) {
    Slot(name) = value;
}
void FieldWriter::Value(const char* name, Vector2& value) {
    Slot(name) = json::array({value.x, value.y});
}
void FieldWriter::Value(const char* name, Vector3& value) {
    Slot(name) = json::array({value.x, value.y, value.z});
}
void FieldWriter::Value(const char* name, Vector4& value) {
    Slot(name) = json::array({value.x, value.y, value.z, value.w});
}
void FieldWriter::Value(const char* name, Vector2Int& value) {
    Slot(name) = json::array({value.x, value.y});
}
void FieldWriter::Value(const char* name, Vector3Int& value) {
    Slot(name) = json::array({value.x, value.y, value.z});
}
void FieldWriter::Value(const char* name, Quaternion& value) {
    Slot(name) = json::array({value.x, value.y, value.z, value.w});
}
void FieldWriter::Value(const char* name, Color& value) {
    Slot(name) = json::array({value.r, value.g, value.b, value.a});
}
void FieldWriter::Value(const char* name, Rect& value) {
    Slot(name) = json::array({value.x, value.y, value.width, value.height});
}
void FieldWriter::Value(const char* name, Bounds& value) {
    const Vector3 size = value.size();
    Slot(name) = json{{"center", json::array({value.center.x, value.center.y, value.center.z})},
                      {"size", json::array({size.x, size.y, size.z})}};
}
void FieldWriter::EnumValue(const char* name, long long& value, std::span<const EnumEntry>) {
    Slot(name) = value;
}

void FieldWriter::Reference(const char* name, std::shared_ptr<Object>& object, const RefType&) {
    // A destroyed object is written as null, which FieldReader turns into a cleared reference.
    if (!object || object->IsDestroyed()) {
        Slot(name) = nullptr;
        return;
    }
    // The first reference gets index 0 and the next 1; an object referenced twice takes two
    // entries.
    m_References.push_back(object);
    Slot(name) = json{{"$obj", m_References.size() - 1}};
}

void FieldWriter::Event(const char* name, SceneEvent& event) {
    // Only the address is kept, so the event must outlive any use of events().
    m_Events.push_back(&event);
    Slot(name) = json{{"$event", m_Events.size() - 1}};
}

bool FieldWriter::BeginStruct(const char* name) {
    json& slot = Slot(name);
    // Set at once so that a struct without fields is still written as {}; FieldReader would refuse
    // a null here.
    slot = json::object();
    m_Stack.push_back(&slot);
    return true;
}
void FieldWriter::EndStruct() {
    m_Stack.pop_back();
}

// The size is ignored, since the array grows with each value written.
bool FieldWriter::BeginArray(const char* name, std::size_t&) {
    json& slot = Slot(name);
    slot = json::array();
    m_Stack.push_back(&slot);
    return true;
}
void FieldWriter::EndArray() {
    m_Stack.pop_back();
}

} // namespace engine::content
