#pragma once
// The scene singleton base: Instance() finds the one object of T in the scene, or creates it when there is none.
#include "Novu/Core/MonoBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

#include <mutex>
#include <string>

template <class T> class Singleton : public Novu::MonoBase {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!_instance) {
            // A destroyed instance reads as empty here, so a later call searches (and if need be creates) anew.
            _instance = engine::FindObjectOfType<T>();
            if (engine::FindObjectsOfType<T>().size() > 1) {
                engine::Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 "
                                   "singleton! Reopening the scene might fix it.");
            } else if (!_instance) {
                engine::GameObject* singleton = engine::GameObject::Create();
                T* created = singleton->AddComponent<T>();
                _instance = created;
                singleton->SetName("[Singleton] " + engine::TypeNameOf<T>());
            }
        }
        return _instance.get();
    }

    // Keeps the instance's object across scene loads when the subclass asks for it; Instance() never does this.
    virtual void Init() {
        if (m_DontDestroyOnLoad)
            engine::Object::DontDestroyOnLoad(Instance());
    }

protected:
    Singleton() = default;
    void Subscriptions(bool subscribe) override { (void)subscribe; }

    bool m_DontDestroyOnLoad = true;

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};
