#pragma once
// Full type names ("Project.Quarrix.SellZone") for types that messages and content print or look up.
// A type can pin its name with ENGINE_TYPE_NAME; otherwise the demangled C++ name is used with "::" as ".".
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

template <class T> struct TypeNameTrait;

// The demangled, dotted name of a runtime type, or the name pinned for it.
std::string TypeNameOf(const std::type_info& type);
void PinTypeName(std::type_index type, std::string name);

template <class T> std::string TypeNameOf() {
    if constexpr (requires { TypeNameTrait<T>::value; }) {
        return std::string(TypeNameTrait<T>::value);
    } else {
        return TypeNameOf(typeid(T));
    }
}

} // namespace engine

// Use at global scope: ENGINE_TYPE_NAME(Novu::Thing, "Novu.Thing")
#define ENGINE_TYPE_NAME(Type, Name)                                                                               \
    template <> struct engine::TypeNameTrait<Type> {                                                               \
        static constexpr std::string_view value = Name;                                                            \
        static inline const bool pinned = (::engine::PinTypeName(typeid(Type), std::string(Name)), true);          \
    };
