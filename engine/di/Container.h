#pragma once
// The dependency-injection container: bindings from types to what serves them, filled by installers and read by
// receivers through Injector. Every binding is single (one shared object). The forms:
//
//   container.BindInstance(settings).WithGameObject();            // an existing object; plus an empty scene object
//   container.BindInstance(drills).WhenInjectedInto<DrillFactory>(); // given only to one receiver type
//   container.BindFromHierarchy<Joystick>();                       // the first such component of the scene
//   container.BindInterfacesAndSelfTo<Wallet, IWallet>();           // made by the container, with its hooks
//   container.BindFactory<Drill::Factory, DrillFactory>();          // Create served by an IFactory class
//   container.BindFactoryFromTemplate<Worker::Factory>(template);   // Create instantiates with injection
//
// The container also serves itself (`Container*`).
#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/IFactory.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/di/ResolveError.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::di {

// Pointer-like holders, which BindInstance unwraps instead of binding the holder itself.
template <class T> struct IsHandle : std::false_type {};
template <class T> struct IsHandle<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsHandle<Ref<T>> : std::true_type {};

// A class whose fields the container can fill: it has `Inject(Injector&)`.
template <class T>
concept Injectable = requires(T& object, Injector& injector) {
    object.Inject(injector);
};

class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The scene whose hierarchy BindFromHierarchy searches and where WithGameObject creates its object
    // (nullptr: every live scene, and the active scene for new objects).
    void SetScene(Scene* scene) noexcept { m_Scene = scene; }
    Scene* scene() const noexcept { return m_Scene; }

    // ---- Binding --------------------------------------------------------------------------------------------

    // Refines the binding that BindInstance just made.
    template <class T> class InstanceBinder {
    public:
        // Also creates an empty game object named after the instance's type ("EconomySettings").
        InstanceBinder& WithGameObject() {
            m_Container->CreateNamedObject(ShortTypeName(DynamicTypeName(m_Instance)));
            return *this;
        }
        // Serves the instance only to receivers of type R; other receivers do not see this binding.
        template <class R> InstanceBinder& WhenInjectedInto() {
            m_Container->m_Bindings[m_Index].onlyInto = std::type_index(typeid(R));
            return *this;
        }

    private:
        friend class Container;
        InstanceBinder(Container& container, std::size_t index, T* instance)
            : m_Container(&container), m_Index(index), m_Instance(instance) {}
        Container* m_Container;
        std::size_t m_Index;
        T* m_Instance;
    };

    // An existing object as the single T. Engine objects (assets, components) are kept in memory by the binding.
    template <class T>
    requires(!IsHandle<std::remove_cv_t<T>>::value &&
             !std::is_pointer_v<T>) InstanceBinder<T> BindInstance(T& instance) {
        return BindInstancePointer(&instance, nullptr);
    }
    template <class T> InstanceBinder<T> BindInstance(T* instance) {
        if (!instance)
            throw ResolveError("engine.di.Container: BindInstance of a missing " + TypeNameOf<T>());
        return BindInstancePointer(instance, nullptr);
    }
    template <class T> InstanceBinder<T> BindInstance(const Ref<T>& instance) {
        if (!instance)
            throw ResolveError("engine.di.Container: BindInstance of a missing " + TypeNameOf<T>());
        return BindInstancePointer(instance.get(), nullptr);
    }
    template <class T> InstanceBinder<T> BindInstance(const std::shared_ptr<T>& instance) {
        if (!instance)
            throw ResolveError("engine.di.Container: BindInstance of a missing " + TypeNameOf<T>());
        return BindInstancePointer(instance.get(), instance);
    }

    // The single T is the first component of type T in the container's scene, inactive objects and disabled
    // components included; it is looked up on first use (and again if that component was destroyed).
    template <class T> void BindFromHierarchy() {
        auto cache = std::make_shared<std::shared_ptr<void>>();
        AddBinding(Key<T>(), [this, cache](const Injector& context) -> std::shared_ptr<void> {
            if (*cache)
                if (const Object* held = ObjectOf(static_cast<T*>(cache->get())); held && !held->IsDestroyed())
                    return *cache;
            T* found = FindInScene<T>();
            if (!found)
                throw ResolveError(context.receiverName() + ": no " + TypeNameOf<T>() + " in the scene hierarchy");
            *cache = KeepAlive(found, nullptr);
            return *cache;
        });
    }

    // The container makes one T (default-constructed, then injected) and serves it as T and as each of
    // `Interfaces`. When T is IInitializable / ILateDisposable its hooks run: Initialize on the first frame, in
    // binding order, before any component's Start; LateDispose when the container is disposed, in reverse order.
    template <class T, class... Interfaces> void BindInterfacesAndSelfTo() {
        static_assert(std::is_default_constructible_v<T>, "the container default-constructs bound classes");
        static_assert((std::is_base_of_v<Interfaces, T> && ...), "every listed interface must be a base of T");
        auto state = std::make_shared<Single>();
        auto create = [this, state](const Injector&) -> std::shared_ptr<void> {
            if (state->instance)
                return state->instance;
            auto object = std::make_shared<T>();
            // Stored before injection so services that refer to each other resolve.
            state->instance = object;
            try {
                InjectPlain(*object);
            } catch (...) {
                state->instance.reset();
                throw;
            }
            if constexpr (std::is_base_of_v<IInitializable, T>)
                state->initializable = object.get();
            if constexpr (std::is_base_of_v<ILateDisposable, T>)
                state->disposable = object.get();
            return state->instance;
        };
        AddBinding(Key<T>(), create);
        (AddBinding(Key<Interfaces>(),
                    [create](const Injector& context) -> std::shared_ptr<void> {
                        std::shared_ptr<void> self = create(context);
                        return std::shared_ptr<void>(self, static_cast<Interfaces*>(static_cast<T*>(self.get())));
                    }),
         ...);
        m_Roots.push_back({state, create});
    }

    // Receivers of TFactory (a PlaceholderFactory<Product, Args...>) get a factory whose Create calls
    // TServedBy::Create; the container makes and injects one TServedBy for it.
    template <class TFactory, class TServedBy> void BindFactory() {
        BindServedFactory<TFactory, TServedBy>(static_cast<TFactory*>(nullptr));
    }

    // Receivers of TFactory (a PlaceholderFactory<Product> of a component type) get a factory whose Create
    // instantiates `original` (a template game object or the product component on it), injects the whole copy
    // before it wakes and returns the copy's Product.
    template <class TFactory> void BindFactoryFromTemplate(Ref<GameObject> original) {
        BindTemplateFactory<TFactory>(static_cast<TFactory*>(nullptr), std::move(original));
    }
    template <class TFactory> void BindFactoryFromTemplate(Ref<typename TFactory::Product> original) {
        BindTemplateFactory<TFactory>(static_cast<TFactory*>(nullptr), std::move(original));
    }

    // ---- Resolution (receiver: the container) ----------------------------------------------------------------

    template <class T> T* Resolve() { return Injector(*this, typeid(Container)).Resolve<T>(); }
    template <class T> T* TryResolve() { return Injector(*this, typeid(Container)).TryResolve<T>(); }
    template <class T> std::shared_ptr<T> ResolveShared() {
        return Injector(*this, typeid(Container)).ResolveShared<T>();
    }

    // ---- Injection -------------------------------------------------------------------------------------------

    // Calls the component's Inject with an injector for its dynamic type.
    void Inject(Component& component);
    // Fills a plain object that has Inject(Injector&).
    template <class T>
    requires(Injectable<T> && !std::is_base_of_v<Component, T>) void Inject(T& object) { InjectPlain(object); }
    // Injects every component of the hierarchy under `root`, inactive objects included, in hierarchy order.
    void InjectGameObject(GameObject& root);

    // Instantiates `original` with its whole copy injected before anything of it wakes. When an injection
    // fails, the copy is destroyed before it wakes and the ResolveError reaches the caller.
    GameObject* InstantiatePrefab(const GameObject& original, InstantiateOptions options = InstantiateOptions());
    // The same, returning the copy's T (on its root, else the first in its hierarchy); when the copy has none it
    // is destroyed and ResolveError is thrown.
    template <class T>
    T* InstantiatePrefabForComponent(const GameObject& original, InstantiateOptions options = InstantiateOptions()) {
        // Checked before the copy wakes, so a copy without the product is destroyed unwoken.
        auto callerHook = std::move(options.beforeWake);
        options.beforeWake = [&original, callerHook](GameObject& copy) {
            if (!copy.GetComponent<T>() && !copy.GetComponentInChildren<T>(true))
                throw ResolveError("engine.di.Container: template '" + original.name() + "' has no " + TypeNameOf<T>());
            if (callerHook)
                callerHook(copy);
        };
        GameObject* copy = InstantiatePrefab(original, std::move(options));
        if (T* found = copy->GetComponent<T>())
            return found;
        return copy->GetComponentInChildren<T>(true);
    }
    // Instantiates the object of a template component and returns the copy's matching component.
    template <class T>
    requires std::is_base_of_v<Component, T> T* Instantiate(const T& original,
                                                            InstantiateOptions options = InstantiateOptions()) {
        const GameObject& source = original.gameObject();
        std::size_t index = 0;
        while (index < source.components().size() && source.components()[index].get() != &original)
            ++index;
        GameObject* copy = InstantiatePrefab(source, std::move(options));
        if (index < copy->components().size())
            if (T* match = dynamic_cast<T*>(copy->components()[index].get()))
                return match;
        return copy->GetComponent<T>();
    }

    // ---- Lifecycle -------------------------------------------------------------------------------------------

    // Makes every class bound with BindInterfacesAndSelfTo (in binding order) and schedules their initialise
    // hooks for the next frame's start stage. SceneContext calls it after injecting the scene.
    void ResolveRoots();
    // Runs the initialise hooks now, once (the frame loop does it before the first Start after ResolveRoots).
    void Initialize();
    // Runs the late-dispose hooks of the classes made so far, reverse binding order, once.
    void Dispose();
    bool initialized() const noexcept { return m_Initialized; }
    bool disposed() const noexcept { return m_Disposed; }

    // How many bindings answer T (any receiver).
    template <class T> std::size_t BindingCount() const { return CountBindings(Key<T>()); }

    // Internal: the object serving `type` for `context`'s receiver, as a pointer to `type`.
    std::shared_ptr<void> ResolveRaw(std::type_index type, std::string (*typeName)(), const Injector& context,
                                     bool required);

private:
    using Provider = std::function<std::shared_ptr<void>(const Injector&)>;
    struct Binding {
        std::type_index type;
        std::optional<std::type_index> onlyInto;
        Provider provide;
    };
    struct Single {
        std::shared_ptr<void> instance;
        IInitializable* initializable = nullptr;
        ILateDisposable* disposable = nullptr;
    };
    struct Root {
        std::shared_ptr<Single> state;
        Provider create;
    };

    template <class T> static std::type_index Key() { return std::type_index(typeid(std::remove_cv_t<T>)); }

    template <class T> InstanceBinder<T> BindInstancePointer(T* instance, std::shared_ptr<void> owner) {
        std::shared_ptr<void> held = KeepAlive(instance, std::move(owner));
        AddBinding(Key<T>(), [held](const Injector&) { return held; });
        return InstanceBinder<T>(*this, m_Bindings.size() - 1, instance);
    }

    // A pointer to `object` that keeps an engine object's memory alive (or `owner`, when given).
    template <class T> static std::shared_ptr<void> KeepAlive(T* object, std::shared_ptr<void> owner) {
        if (!owner)
            if (const Object* o = ObjectOf(object))
                owner = std::const_pointer_cast<Object>(o->weak_from_this().lock());
        return std::shared_ptr<void>(owner, const_cast<std::remove_cv_t<T>*>(object));
    }
    template <class T> static const Object* ObjectOf(T* object) {
        if constexpr (std::is_base_of_v<Object, T>)
            return object;
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const Object*>(object);
        else
            return nullptr;
    }
    template <class T> static std::string DynamicTypeName(T* object) {
        if constexpr (std::is_polymorphic_v<T>)
            return TypeNameOf(typeid(*object));
        else
            return TypeNameOf<T>();
    }
    static std::string ShortTypeName(const std::string& fullName);

    template <class T> T* FindInScene() const {
        for (GameObject* go : SceneObjects())
            if (T* found = go->GetComponent<T>())
                return found;
        return nullptr;
    }
    std::vector<GameObject*> SceneObjects() const;

    template <class T> void InjectPlain(T& object) {
        if constexpr (Injectable<T>) {
            Injector injector(*this, typeid(object));
            object.Inject(injector);
        }
    }

    template <class TFactory, class TServedBy, class P, class... A>
    void BindServedFactory(PlaceholderFactory<P, A...>*) {
        static_assert(std::is_base_of_v<IFactory<P, A...>, TServedBy>,
                      "the serving class must implement IFactory with the factory's product and arguments");
        auto cache = std::make_shared<std::shared_ptr<void>>();
        AddBinding(Key<TFactory>(), [this, cache](const Injector&) -> std::shared_ptr<void> {
            if (*cache)
                return *cache;
            auto served = std::make_shared<TServedBy>();
            InjectPlain(*served);
            auto factory = std::make_shared<TFactory>();
            static_cast<PlaceholderFactory<P, A...>&>(*factory).m_Create = [served](A... args) -> P* {
                return served->Create(std::forward<A>(args)...);
            };
            InjectPlain(*factory);
            *cache = factory;
            return *cache;
        });
    }

    template <class TFactory, class P, class TOriginal>
    void BindTemplateFactory(PlaceholderFactory<P>*, Ref<TOriginal> original) {
        static_assert(std::is_base_of_v<Component, P>, "a template factory makes components");
        auto cache = std::make_shared<std::shared_ptr<void>>();
        AddBinding(Key<TFactory>(), [this, cache, original](const Injector&) -> std::shared_ptr<void> {
            if (*cache)
                return *cache;
            auto factory = std::make_shared<TFactory>();
            static_cast<PlaceholderFactory<P>&>(*factory).m_Create = [this, original]() -> P* {
                TOriginal* source = original.get();
                if (!source)
                    throw ResolveError(TypeNameOf<TFactory>() + ": the template to instantiate is missing");
                if constexpr (std::is_same_v<TOriginal, GameObject>)
                    return InstantiatePrefabForComponent<P>(*source);
                else
                    return Instantiate(*source);
            };
            InjectPlain(*factory);
            *cache = factory;
            return *cache;
        });
    }

    void AddBinding(std::type_index type, Provider provide);
    std::size_t CountBindings(std::type_index type) const;
    void CreateNamedObject(const std::string& name);

    std::vector<Binding> m_Bindings;
    std::vector<Root> m_Roots;
    Scene* m_Scene = nullptr;
    bool m_RootsResolved = false;
    bool m_Initialized = false;
    bool m_Disposed = false;
};

} // namespace engine::di
