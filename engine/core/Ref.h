#pragma once
// Ref<T>: a non-owning reference to an engine object (or to an interface an engine object implements).
// It reads as empty once its object is destroyed, compares by identity, and `->` on an empty reference throws
// MissingReferenceError instead of touching freed memory.
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

[[noreturn]] void ThrowMissingReference(const std::string& typeName);

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) { Assign(pointer); }
    Ref(const std::shared_ptr<T>& pointer) { Assign(pointer.get()); }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) {
        Assign(static_cast<T*>(other.get()));
    }

    // The object, or nullptr when it is unset or destroyed.
    T* get() const noexcept {
        if (!m_Pointer)
            return nullptr;
        auto object = m_Object.lock();
        if (!object || object->IsDestroyed())
            return nullptr;
        return m_Pointer;
    }
    // A strong pointer that keeps the object's memory (not its life in the scene) while held.
    std::shared_ptr<T> lock() const {
        T* p = get();
        if (!p)
            return nullptr;
        return std::shared_ptr<T>(m_Object.lock(), p);
    }
    Object* object() const noexcept { return get() ? m_Object.lock().get() : nullptr; }

    T* operator->() const {
        T* p = get();
        if (!p)
            ThrowMissingReference(TypeNameOf<T>());
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return get() != nullptr; }

    // Whether the reference was ever given an object that is now destroyed ("missing" rather than never set).
    bool IsMissing() const noexcept { return m_Pointer != nullptr && get() == nullptr; }
    void Reset() noexcept {
        m_Object.reset();
        m_Pointer = nullptr;
    }

    template <class U> Ref<U> As() const {
        if constexpr (std::is_base_of_v<Object, U> || std::is_polymorphic_v<T>)
            return Ref<U>(dynamic_cast<U*>(get()));
        else
            return Ref<U>();
    }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

private:
    void Assign(T* pointer) {
        if (!pointer) {
            Reset();
            return;
        }
        Object* object;
        if constexpr (std::is_base_of_v<Object, T>)
            object = const_cast<Object*>(static_cast<const Object*>(pointer));
        else
            object = dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(pointer));
        if (!object) {
            Reset();
            return;
        }
        m_Object = object->weak_from_this();
        m_Pointer = pointer;
    }

    std::weak_ptr<Object> m_Object;
    T* m_Pointer = nullptr;
};

} // namespace engine
