/*
 * Walks a JSON object in step with the calls an object makes to describe its fields. A stack of
 * frames tracks the position: the constructor pushes the top object, BeginStruct and BeginArray
 * push a nested node, and the matching End call pops it. The other readers fetch their node
 * through Take, which also records the key as visited, then check its type and convert it. An
 * absent key leaves the caller's variable as it was, so defaults survive. Call Finish once every
 * Begin has been closed, because it reports the unvisited keys of the top object.
 */
#include "engine/content/FieldReader.h"

#include "engine/math/ColorUtility.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::content {

using nlohmann::json;

FieldReader::FieldReader(std::string file, const json& fields, std::string pointer) : JsonChecker(std::move(file)) {
    if (!fields.is_object())
        Fail(pointer, "expected an object, found " + DescribeJson(fields));
    m_Stack.push_back(Frame{&fields, std::move(pointer), 0, {}});
}

// Resolves one field in the innermost open frame and sets pointer for error messages. Named
// lookups work only in an object and unnamed ones only in an array; the wrong kind fails. The
// returned node belongs to the document, so it stays usable after the stack changes.
const json* FieldReader::Take(const char* name, std::string& pointer) {
    Frame& frame = m_Stack.back();
    if (name) {
        if (!frame.node->is_object())
            Fail(frame.pointer, std::string("field '") + name + "' read inside an array");
        pointer = AppendPointer(frame.pointer, name);
        frame.seen.emplace_back(name);
        auto it = frame.node->find(name);
        return it == frame.node->end() ? nullptr : &*it;
    }
    // For [4, 7] the first two calls return 4 and 7 and leave next at 2; a third call fails
    // because 2 is not below the size.
    if (!frame.node->is_array() || frame.next >= frame.node->size())
        Fail(frame.pointer, "more elements read than the array holds");
    pointer = AppendPointer(frame.pointer, frame.next);
    return &(*frame.node)[frame.next++];
}

// Arrays have no keys to compare, so they pass. For an object, the first key missing from seen
// raises the error, which is how a misspelt field name comes to light.
void FieldReader::CheckVisited(const Frame& frame) const {
    if (!frame.node->is_object())
        return;
    for (auto it = frame.node->begin(); it != frame.node->end(); ++it)
        if (std::find(frame.seen.begin(), frame.seen.end(), it.key()) == frame.seen.end())
            Fail(AppendPointer(frame.pointer, it.key()), "unknown field '" + it.key() + "'");
}

void FieldReader::Finish() {
    if (!m_Stack.empty())
        CheckVisited(m_Stack.front());
}

namespace {
template <class V>
void ReadInts(const JsonChecker& reader, const json& node, const std::string& pointer, V& value, std::size_t count) {
    if (!node.is_array() || node.size() != count)
        reader.Fail(pointer, "expected an array of " + std::to_string(count) + " integers, found " +
                                 (node.is_array() ? "an array of " + std::to_string(node.size()) : DescribeJson(node)));
    // The third slot is filled only for a type that has z, so count must be 2 for a type without
    // it; otherwise the loop would write through a null pointer.
    int* components[3] = {&value.x, &value.y, nullptr};
    if constexpr (requires { value.z; })
        components[2] = &value.z;
    for (std::size_t i = 0; i < count; ++i) {
        *components[i] = reader.ReadInt(node[i], AppendPointer(pointer, i));
    }
}
} // namespace

void FieldReader::Value(const char* name, bool& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer))
        value = ReadBool(*node, pointer);
}

void FieldReader::Value(const char* name, int& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer)) {
        value = ReadInt(*node, pointer);
    }
}

void FieldReader::Value(const char* name, long long& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer))
        value = ReadInteger(*node, pointer);
}

void FieldReader::Value(const char* name, float& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer))
        value = ReadFloat(*node, pointer);
}

void FieldReader::Value(const char* name, double& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer))
        value = ReadNumber(*node, pointer);
}

void FieldReader::Value(const char* name, std::string& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer))
        value = ReadString(*node, pointer);
}

void FieldReader::Value(const char* name, Vector2& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer)) {
        // Goes through a local array so that value changes only after both numbers have been
        // accepted.
        float v[2];
        ReadFloats(*node, pointer, v, 2);
        value = Vector2(v[0], v[1]);
    }
}

void FieldReader::Value(const char* name, Vector3& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer)) {
        float v[3];
        ReadFloats(*node, pointer, v, 3);
        value = Vector3(v[0], v[1], v[2]);
    }
}

void FieldReader::Value(const char* name, Vector4& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer)) {
        float v[4];
        ReadFloats(*node, pointer, v, 4);
        value = Vector4(v[0], v[1], v[2], v[3]);
    }
}

void FieldReader::Value(const char* name, Vector2Int& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer))
        ReadInts(*this, *node, pointer, value, 2);
}

void FieldReader::Value(const char* name, Vector3Int& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer))
        ReadInts(*this, *node, pointer, value, 3);
}

// Takes three Euler angles. FieldWriter stores four components instead, so a reader of its output
// has to override this.
void FieldReader::ReadQuaternion(const json& node, const std::string& pointer, Quaternion& value) {
    float euler[3];
    ReadFloats(node, pointer, euler, 3);
    value = Quaternion::Euler(euler[0], euler[1], euler[2]);
}

void FieldReader::Value(const char* name, Quaternion& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer))
        ReadQuaternion(*node, pointer, value);
}

void FieldReader::Value(const char* name, Color& value) {
    std::string pointer;
    const json* node = Take(name, pointer);
    if (!node)
        return;
    if (node->is_string()) {
        const auto& text = node->get_ref<const std::string&>();
        Color parsed;
        // The leading # is required here, so other text is refused without asking the parser.
        if (text.empty() || text[0] != '#' || !ColorUtility::TryParseHtmlString(text, parsed))
            Fail(pointer, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        value = parsed;
        return;
    }
    if (!node->is_array() || (node->size() != 3 && node->size() != 4))
        Fail(pointer, "expected a colour [r, g, b(, a)] or \"#RRGGBB(AA)\", found " + DescribeJson(*node));
    // Alpha starts at 1, so [1, 0.5, 0] becomes an opaque colour; a fourth element replaces it.
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < node->size(); ++i)
        c[i] = ReadFloat((*node)[i], AppendPointer(pointer, i));
    value = Color(c[0], c[1], c[2], c[3]);
}

void FieldReader::Value(const char* name, Rect& value) {
    std::string pointer;
    if (const json* node = Take(name, pointer)) {
        float r[4];
        ReadFloats(*node, pointer, r, 4);
        value = Rect(r[0], r[1], r[2], r[3]);
    }
}

void FieldReader::Value(const char* name, Bounds& value) {
    std::string pointer;
    const json* node = Take(name, pointer);
    if (!node)
        return;
    if (!node->is_object())
        Fail(pointer, "expected an object {\"center\": [x, y, z], \"size\": [x, y, z]}, found " + DescribeJson(*node));
    // Starts from the current centre and size, so {"size": [2, 2, 2]} changes the size and keeps
    // the centre.
    float center[3] = {value.center.x, value.center.y, value.center.z};
    const Vector3 oldSize = value.size();
    float size[3] = {oldSize.x, oldSize.y, oldSize.z};
    // No frame is pushed for a bounds, so CheckVisited does not see its keys and this loop has to
    // reject unknown ones itself.
    for (auto it = node->begin(); it != node->end(); ++it) {
        const auto keyPointer = AppendPointer(pointer, it.key());
        if (it.key() == "center")
            ReadFloats(*it, keyPointer, center, 3);
        else if (it.key() == "size")
            ReadFloats(*it, keyPointer, size, 3);
        else
            Fail(keyPointer, "unknown field '" + it.key() + "' (a bounds has \"center\" and \"size\")");
    }
    value = Bounds(Vector3(center[0], center[1], center[2]), Vector3(size[0], size[1], size[2]));
}

// Accepts a name from entries or a number. With entries {0, "Coin"} and {1, "Silver"}, "Silver"
// gives 1; names must match exactly, including case. A number is not looked up in entries, so the
// numbers FieldWriter stores can be read back even for an enum without names.
void FieldReader::EnumValue(const char* name, long long& value, std::span<const EnumEntry> entries) {
    std::string pointer;
    const json* node = Take(name, pointer);
    if (!node)
        return;
    if (node->is_string()) {
        const auto& text = node->get_ref<const std::string&>();
        for (const auto& entry : entries)
            if (entry.name == text) {
                value = entry.value;
                return;
            }
        std::string known;
        for (const auto& entry : entries)
            known += (known.empty() ? "" : ", ") + std::string(entry.name);
        Fail(pointer, "unknown enum value \"" + text + "\"" +
                          (known.empty() ? " (this enum takes numbers)" : " (expected one of " + known + ")"));
    }
    if (!node->is_number())
        Fail(pointer, "expected an enum name or number, found " + DescribeJson(*node));
    value = ReadInteger(*node, pointer);
}

void FieldReader::Reference(const char* name, std::shared_ptr<Object>& object, const RefType& type) {
    std::string pointer;
    if (const json* node = Take(name, pointer)) {
        // An explicit null clears the reference, unlike an absent key, which keeps the current
        // one.
        if (node->is_null()) {
            object.reset();
            return;
        }
        ReadReference(*node, pointer, object, type);
    }
}

void FieldReader::Event(const char* name, SceneEvent& event) {
    std::string pointer;
    if (const json* node = Take(name, pointer))
        ReadEvent(*node, pointer, event);
}

// Returns false without pushing a frame when the key is absent. The caller must then skip
// EndStruct, which would otherwise check and pop the enclosing frame.
bool FieldReader::BeginStruct(const char* name) {
    std::string pointer;
    const json* node = Take(name, pointer);
    if (!node)
        return false;
    if (!node->is_object())
        Fail(pointer, "expected an object, found " + DescribeJson(*node));
    m_Stack.push_back(Frame{node, std::move(pointer), 0, {}});
    return true;
}

void FieldReader::EndStruct() {
    CheckVisited(m_Stack.back());
    m_Stack.pop_back();
}

// On true, size is the element count and the caller reads the elements in order with null names.
// When the key is absent, size is left untouched and EndArray must not be called.
bool FieldReader::BeginArray(const char* name, std::size_t& size) {
    std::string pointer;
    const json* node = Take(name, pointer);
    if (!node)
        return false;
    if (!node->is_array())
        Fail(pointer, "expected an array, found " + DescribeJson(*node));
    size = node->size();
    m_Stack.push_back(Frame{node, std::move(pointer), 0, {}});
    return true;
}

void FieldReader::EndArray() {
    m_Stack.pop_back();
}

} // namespace engine::content
