#pragma once
// What a receiver's Inject method talks to: resolves bindings of the container on behalf of one receiver type, so
// receiver-specific bindings apply and errors name the receiver.
//
//   void Shop::Inject(engine::di::Injector& injector) {
//       injector(m_Wallet);                        // Wallet* / Ref<Wallet> / std::shared_ptr<Wallet>
//       m_Config = injector.TryResolve<Config>();  // optional: nullptr when unbound
//   }
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine::di {

class Container;

class Injector {
public:
    Injector(Container& container, const std::type_info& receiver) : m_Container(&container), m_Receiver(&receiver) {}

    // The bound object; throws ResolveError "<Receiver>: no binding for <Type>" when there is none.
    template <class T> T* Resolve() const { return static_cast<T*>(Raw(Key<T>(), &NameOf<T>, true).get()); }
    // The bound object, or nullptr when the type is not bound.
    template <class T> T* TryResolve() const { return static_cast<T*>(Raw(Key<T>(), &NameOf<T>, false).get()); }
    // The bound object as a shared pointer that keeps its memory alive (services the container made, assets).
    template <class T> std::shared_ptr<T> ResolveShared() const {
        std::shared_ptr<void> raw = Raw(Key<T>(), &NameOf<T>, true);
        return std::shared_ptr<T>(raw, static_cast<T*>(raw.get()));
    }

    // Field helpers: fill a required field of any of the three pointer kinds.
    template <class T> void operator()(T*& field) const { field = Resolve<T>(); }
    template <class T> void operator()(Ref<T>& field) const { field = Ref<T>(Resolve<T>()); }
    template <class T> void operator()(std::shared_ptr<T>& field) const { field = ResolveShared<T>(); }

    Container& container() const noexcept { return *m_Container; }
    std::type_index receiverType() const noexcept { return std::type_index(*m_Receiver); }
    // The receiver's full type name, as errors print it.
    std::string receiverName() const;

private:
    using NameFn = std::string (*)();
    template <class T> static std::type_index Key() { return std::type_index(typeid(std::remove_cv_t<T>)); }
    template <class T> static std::string NameOf() { return TypeNameOf<std::remove_cv_t<T>>(); }
    std::shared_ptr<void> Raw(std::type_index type, NameFn typeName, bool required) const;

    Container* m_Container;
    const std::type_info* m_Receiver;
};

} // namespace engine::di
