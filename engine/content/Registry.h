/*
 * Registering a type turns it into type-erased callables kept under its full name: a factory for a
 * component or asset, an invoker for a method. The macros at the end do this from static
 * initialisers. For a method, MakeInvoker deduces the signature and wraps CallWith, which unpacks
 * the CallArgument, while ArgumentKind records which kind the parameter takes and IsA supplies the
 * type test. The two type mappings, in ArgumentKindOf and CallWith, must stay in step.
 */
#pragma once
// Registration of component, asset and method types by their full names, so content can create them.
// Use the macros at global scope in the type's .cpp:
//   ENGINE_REGISTER_COMPONENT(Project::Quarrix::SellZone)
//   ENGINE_REGISTER_ASSET(Project::Quarrix::EconomySettings)
//   ENGINE_REGISTER_METHOD(Project::Quarrix::ResultsPanel, Continue)   // void Continue()
#include "engine/core/TypeName.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Asset;
class Object;

// An argument an authored call passes: none, or a bool, int, float or string.
struct CallArgument {
    // Says which of the fields below holds the value. CallWith doesn't consult it, so a caller has
    // to match it against MethodEntry::argument first.
    enum class Kind { None, Bool, Int, Float, String } kind = Kind::None;
    bool b = false;
    // Also carries enum values; CallWith narrows it to the parameter's own type with a
    // static_cast.
    long long i = 0;
    double f = 0.0;
    std::string s;
};

using MethodInvoker = std::function<void(Object& target, const CallArgument& argument)>;
// Whether an object is of a registered type (or derives from it).
using TypeTest = bool (*)(const Object*);

// A registered method: how to call it, the argument it takes (unknown when registered without one) and which
// objects it can be called on.
struct MethodEntry {
    std::string typeName;
    std::string method;
    // Throws std::bad_cast when built by MakeInvoker and given a target of the wrong type;
    // `accepts` can tell beforehand.
    MethodInvoker invoker;
    // An empty optional means the kind is not known, which differs from Kind::None, a method known
    // to take no argument.
    std::optional<CallArgument::Kind> argument;
    // Null by default, so test it before calling.
    TypeTest accepts = nullptr;
};

// The Register functions return a bool so that a namespace-scope static can be initialised with
// the call, which is how the macros run them.
class Registry {
public:
    static bool RegisterComponent(const std::string& name, std::function<std::shared_ptr<Component>()> factory);
    static bool RegisterComponent(const std::string& name, std::function<std::shared_ptr<Component>()> factory,
                                  TypeTest accepts);
    static bool RegisterAsset(const std::string& name, std::function<std::shared_ptr<Asset>()> factory);
    static bool RegisterMethod(const std::string& typeName, const std::string& method, MethodInvoker invoker);
    static bool RegisterMethod(const std::string& typeName, const std::string& method, MethodInvoker invoker,
                               std::optional<CallArgument::Kind> argument, TypeTest accepts);

    static std::shared_ptr<Component> CreateComponent(std::string_view name); // nullptr when unknown
    static std::shared_ptr<Asset> CreateAsset(std::string_view name);
    static const MethodInvoker* FindMethod(std::string_view typeName, std::string_view method);
    static bool HasComponent(std::string_view name);
    static bool HasAsset(std::string_view name);

    // The method registered under `typeName`, or else one of that name registered for a base class of `target`.
    static const MethodEntry* FindMethodFor(const Object& target, std::string_view typeName, std::string_view method);
    // Whether `object`'s type is `name` or derives from the component type registered under `name`.
    static bool IsOfType(const Object& object, std::string_view name);
};

namespace detail {
// False for a null object, and true for types derived from T as well as T itself. T must be
// complete where this is instantiated.
template <class T> bool IsA(const Object* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

// References and const are stripped first, so `const std::string&` gives String. Whatever is not a
// bool, integer, enum or floating-point type also lands on String.
template <class Arg> constexpr CallArgument::Kind ArgumentKindOf() {
    using A = std::remove_cvref_t<Arg>;
    // Tested before the integral case because bool is itself an integral type and would otherwise
    // be reported as Int.
    if constexpr (std::is_same_v<A, bool>)
        return CallArgument::Kind::Bool;
    else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
        return CallArgument::Kind::Int;
    else if constexpr (std::is_floating_point_v<A>)
        return CallArgument::Kind::Float;
    else
        return CallArgument::Kind::String;
}

// Self is T or const T, so one body serves both kinds of method. The parameter type alone picks
// the field read: for an `int` parameter, i = 3 passes 3, and a String argument would pass i,
// which is 0 unless set.
template <class T, class Self, class Method, class... A>
void CallWith(Self& self, Method method, const CallArgument& argument) {
    if constexpr (sizeof...(A) == 0) {
        (void)argument;
        (self.*method)();
    } else {
        // Makes registering a method with two or more parameters a compile error.
        static_assert(sizeof...(A) == 1, "an authored call passes at most one argument");
        using Arg = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
        // Keep these branches in the order and with the conditions of ArgumentKindOf, or the
        // recorded kind would name a different field from the one read here.
        if constexpr (std::is_same_v<Arg, bool>)
            (self.*method)(argument.b);
        else if constexpr (std::is_integral_v<Arg> || std::is_enum_v<Arg>)
            (self.*method)(static_cast<Arg>(argument.i));
        else if constexpr (std::is_floating_point_v<Arg>)
            (self.*method)(static_cast<Arg>(argument.f));
        else
            (self.*method)(argument.s);
    }
}

// T is the class that declares the method, so for an inherited method the cast is to that base,
// not to the type named in the macro. Any return value is dropped.
template <class T, class R, class... A> MethodInvoker MakeInvoker(R (T::*method)(A...)) {
    return [method](Object& target, const CallArgument& argument) {
        auto& self = dynamic_cast<T&>(target);
        CallWith<T, T, decltype(method), A...>(self, method, argument);
    };
}
// A const member function has a different pointer type, which the overload above can't match.
template <class T, class R, class... A> MethodInvoker MakeInvoker(R (T::*method)(A...) const) {
    return [method](Object& target, const CallArgument& argument) {
        auto& self = dynamic_cast<const T&>(target);
        CallWith<T, const T, decltype(method), A...>(self, method, argument);
    };
}

// Only the pointer's type matters, hence no parameter name: `void Continue()` gives None and `void
// F(float)` gives Float.
template <class T, class R, class... A> CallArgument::Kind ArgumentKind(R (T::*)(A...)) {
    if constexpr (sizeof...(A) == 0)
        return CallArgument::Kind::None;
    else
        return ArgumentKindOf<std::tuple_element_t<0, std::tuple<A...>>>();
}
template <class T, class R, class... A> CallArgument::Kind ArgumentKind(R (T::*)(A...) const) {
    if constexpr (sizeof...(A) == 0)
        return CallArgument::Kind::None;
    else
        return ArgumentKindOf<std::tuple_element_t<0, std::tuple<A...>>>();
}
} // namespace detail

} // namespace engine

#define ENGINE_REGISTRY_CAT2(a, b) a##b
#define ENGINE_REGISTRY_CAT(a, b) ENGINE_REGISTRY_CAT2(a, b)

#define ENGINE_REGISTER_COMPONENT(Type)                                                                                \
    static const bool ENGINE_REGISTRY_CAT(engineRegisteredComponent_, __LINE__) =                                      \
        ::engine::Registry::RegisterComponent(                                                                         \
            ::engine::TypeNameOf<Type>(),                                                                              \
            [] { return std::static_pointer_cast<::engine::Component>(std::make_shared<Type>()); },                    \
            &::engine::detail::IsA<Type>);

// The cast gives the lambda the base pointer type as its return type. Unlike the component macro,
// this passes no type test.
#define ENGINE_REGISTER_ASSET(Type)                                                                                    \
    static const bool ENGINE_REGISTRY_CAT(engineRegisteredAsset_, __LINE__) =                                          \
        ::engine::Registry::RegisterAsset(::engine::TypeNameOf<Type>(), [] {                                           \
            return std::static_pointer_cast<::engine::Asset>(std::make_shared<Type>());                                \
        });

// #Method makes the C++ identifier the registered name, so renaming the method also changes the
// name content must use. An overloaded method can't be registered, since its address would be
// ambiguous.
#define ENGINE_REGISTER_METHOD(Type, Method)                                                                           \
    static const bool ENGINE_REGISTRY_CAT(engineRegisteredMethod_, __LINE__) = ::engine::Registry::RegisterMethod(     \
        ::engine::TypeNameOf<Type>(), #Method, ::engine::detail::MakeInvoker(&Type::Method),                           \
        ::engine::detail::ArgumentKind(&Type::Method), &::engine::detail::IsA<Type>);
