#pragma once
// The base of every engine object: game objects, components and assets. Objects are owned by the engine through
// shared pointers; code refers to them through Ref<T>, which reads as empty once the object is destroyed.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class GameObject;
class Component;

// Thrown when code reaches through a reference whose object has been destroyed (or was never set).
class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& what) : std::runtime_error(what) {}
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    // True once the engine has destroyed the object; a destroyed object compares equal to none.
    bool IsDestroyed() const noexcept { return m_Destroyed; }
    std::uint64_t GetInstanceID() const noexcept { return m_InstanceId; }

    // The full dotted type name of the object's dynamic type.
    std::string TypeName() const;

    // Deferred to the end of the current frame (or after `delay` seconds of scaled time).
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    // Moves a root game object (or a component's object) into the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    friend class World;
    // Called by the engine when the object is destroyed; subclasses release what they hold.
    virtual void DestroyNow();
    void MarkDestroyed() noexcept { m_Destroyed = true; }

private:
    std::string m_Name;
    std::uint64_t m_InstanceId;
    bool m_Destroyed = false;
};

} // namespace engine
