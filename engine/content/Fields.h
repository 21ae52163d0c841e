#pragma once
// Fields: the visitor through which a component, asset or data struct declares its serialized fields once
// (`void Serialize(engine::Fields& f) { f("m_Speed", m_Speed); ... }`). The same declaration serves loading from
// content JSON, copying objects (Instantiate) and writing. A field missing from the content keeps its value from
// the constructor. Inside an array, elements are visited with a null name.
#include "engine/content/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class SceneEvent;

// What a reference field accepts: its type's name for messages and a test on a candidate object.
struct RefType {
    std::string typeName;
    bool (*accepts)(const Object*);
};

template <class T> bool AcceptsAs(const Object* object) {
    if constexpr (std::is_base_of_v<Object, T>)
        return dynamic_cast<const T*>(object) != nullptr;
    else
        return dynamic_cast<const T*>(object) != nullptr;
}

class Fields {
public:
    virtual ~Fields() = default;
    // True while content is read into the object; false while the object's values are written out.
    virtual bool IsReading() const = 0;

    virtual void Value(const char* name, bool& value) = 0;
    virtual void Value(const char* name, int& value) = 0;
    virtual void Value(const char* name, long long& value) = 0;
    virtual void Value(const char* name, float& value) = 0;
    virtual void Value(const char* name, double& value) = 0;
    virtual void Value(const char* name, std::string& value) = 0;
    virtual void Value(const char* name, Vector2& value) = 0;
    virtual void Value(const char* name, Vector3& value) = 0;
    virtual void Value(const char* name, Vector4& value) = 0;
    virtual void Value(const char* name, Vector2Int& value) = 0;
    virtual void Value(const char* name, Vector3Int& value) = 0;
    virtual void Value(const char* name, Quaternion& value) = 0; // content writes Euler degrees [x, y, z]
    virtual void Value(const char* name, Color& value) = 0;      // [r, g, b(, a)] or "#RRGGBB(AA)"
    virtual void Value(const char* name, Rect& value) = 0;
    virtual void Value(const char* name, Bounds& value) = 0;
    // An enum: its name from EnumNames when it has them, or its number.
    virtual void EnumValue(const char* name, long long& value, std::span<const EnumEntry> entries) = 0;
    // An object reference: {"$ref": "Path/In/Scene"} or {"$asset": "id"}; `object` holds the current value.
    virtual void Reference(const char* name, std::shared_ptr<Object>& object, const RefType& type) = 0;
    // Scene-bound calls: [{"object": "Path", "component": "Type", "method": "Name"(, "arg": value)}].
    virtual void Event(const char* name, SceneEvent& event) = 0;

    // Compound values. Begin* returns false when the field is absent (reading) and the body must be skipped.
    virtual bool BeginStruct(const char* name) = 0;
    virtual void EndStruct() = 0;
    // Reading: `size` is set to the content's element count. Writing: `size` is the element count to write.
    virtual bool BeginArray(const char* name, std::size_t& size) = 0;
    virtual void EndArray() = 0;

    template <class T> void operator()(const char* name, T& value) { Visit(name, value); }

private:
    template <class T> void Visit(const char* name, T& value) {
        if constexpr (std::is_enum_v<T>) {
            auto raw = static_cast<long long>(value);
            if constexpr (requires { EnumNames<T>::entries; })
                EnumValue(name, raw, std::span<const EnumEntry>(EnumNames<T>::entries));
            else
                EnumValue(name, raw, {});
            value = static_cast<T>(raw);
        } else if constexpr (requires { value.Serialize(*this); } && !std::is_base_of_v<Object, T>) {
            if (BeginStruct(name)) {
                value.Serialize(*this);
                EndStruct();
            }
        } else {
            Value(name, value);
        }
    }
    template <class T> void Visit(const char* name, Ref<T>& ref) {
        static const RefType type{TypeNameOf<T>(), &AcceptsAs<T>};
        std::shared_ptr<Object> object;
        if (Object* o = ref.object())
            object = o->shared_from_this();
        Reference(name, object, type);
        if (IsReading())
            ref = Ref<T>(object ? dynamic_cast<T*>(object.get()) : nullptr);
    }
    template <class T> void Visit(const char* name, std::vector<T>& values) {
        std::size_t size = values.size();
        if (!BeginArray(name, size))
            return;
        if (IsReading())
            values.resize(size);
        for (auto& element : values)
            Visit(nullptr, element);
        EndArray();
    }
    void Visit(const char* name, std::vector<bool>& values) {
        std::size_t size = values.size();
        if (!BeginArray(name, size))
            return;
        if (IsReading())
            values.resize(size);
        for (std::size_t i = 0; i < values.size(); ++i) {
            bool b = values[i];
            Value(nullptr, b);
            values[i] = b;
        }
        EndArray();
    }
    void Visit(const char* name, SceneEvent& event) { Event(name, event); }
};

} // namespace engine
