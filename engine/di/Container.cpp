/*
 * Holds bindings from a type to a provider function; ResolveRaw picks the one binding that fits a
 * receiver and calls its provider. Injection hands components an Injector tied to this container,
 * and InstantiatePrefab does so for a whole copy before it wakes. Classes bound with hooks go
 * through ResolveRoots, Initialize and Dispose, with flags that let each stage run once. Two lists
 * shared by all containers let a single frame hook and a single shutdown listener drive these
 * stages.
 */
#include "engine/di/Container.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

namespace engine::di {
namespace {

// Containers alive, and those whose initialise hooks wait for the next start stage. Plain pointers: a container
// leaves both lists in its destructor.
struct Containers {
    std::vector<Container*> live;
    std::vector<Container*> pending;
};
Containers& All() {
    // Never destroyed: containers owned by objects may outlive ordinary statics at exit.
    static Containers* containers = new Containers();
    return *containers;
}
// Compares addresses without dereferencing, so it can be asked about a container that is already
// destroyed.
bool IsLive(const Container* container) {
    const auto& live = All().live;
    return std::find(live.begin(), live.end(), container) != live.end();
}
void Erase(std::vector<Container*>& list, const Container* container) {
    list.erase(std::remove(list.begin(), list.end(), container), list.end());
}

void InitializePending() {
    // Taken out whole first, because Initialize erases from the pending list and a hook may add to
    // it; containers added meanwhile wait for the next run.
    auto pending = std::move(All().pending);
    All().pending.clear();
    for (Container* container : pending)
        if (IsLive(container)) // an earlier hook may have torn a scene down
            container->Initialize();
}

void DisposeAll() {
    // A copy, because a hook may create or destroy containers and so change the live list during
    // the loop.
    const auto live = All().live;
    for (Container* container : live)
        if (IsLive(container))
            container->Dispose();
    All().pending.clear();
}

// Before the Start pass, ahead of other modules' start-stage hooks.
[[maybe_unused]] const int kInitializeHook = AddFrameHook(FrameStage::BeforeStart, -1000, &InitializePending);
[[maybe_unused]] const int kShutdownListener = World::Get().AddShutdownListener(&DisposeAll);

} // namespace

Container::Container() {
    All().live.push_back(this);
}

// No hooks here: a container that was never disposed is dying at exit, when services must not run.
Container::~Container() {
    Erase(All().live, this);
    Erase(All().pending, this);
}

void Container::AddBinding(std::type_index type, Provider provide) {
    // Appended without a duplicate check, so a clash shows only when the type is resolved.
    // BindInstancePointer relies on the new binding being the last one.
    m_Bindings.push_back(Binding{type, std::nullopt, std::move(provide)});
}

std::size_t Container::CountBindings(std::type_index type) const {
    return static_cast<std::size_t>(
        std::count_if(m_Bindings.begin(), m_Bindings.end(), [&](const Binding& b) { return b.type == type; }));
}

std::shared_ptr<void> Container::ResolveRaw(std::type_index type, std::string (*typeName)(), const Injector& context,
                                            bool required) {
    // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing, so
    // whoever receives it does not keep the container alive.
    if (type == std::type_index(typeid(Container)))
        return std::shared_ptr<void>(std::shared_ptr<void>(), this);
    // A binding for this receiver type wins over the bindings open to every receiver.
    const Binding* forReceiver = nullptr;
    const Binding* open = nullptr;
    int forReceiverCount = 0;
    int openCount = 0;
    for (const Binding& binding : m_Bindings) {
        if (binding.type != type)
            continue;
        if (!binding.onlyInto) {
            open = &binding;
            ++openCount;
        } else if (*binding.onlyInto == context.receiverType()) {
            forReceiver = &binding;
            ++forReceiverCount;
        }
    }
    // The two groups are counted apart: one binding for this receiver plus two open ones gives a
    // count of 1 and resolves, while two open ones alone give 2 and throw.
    const Binding* chosen = forReceiverCount > 0 ? forReceiver : open;
    const int count = forReceiverCount > 0 ? forReceiverCount : openCount;
    if (count == 0) {
        if (!required)
            return nullptr;
        throw ResolveError(context.receiverName() + ": no binding for " + typeName());
    }
    // A tie throws even when the caller did not require the type.
    if (count > 1)
        throw ResolveError(context.receiverName() + ": more than one binding for " + typeName());
    // A copy: making the object may bind more and move the binding list.
    const Provider provide = chosen->provide;
    return provide(context);
}

void Container::Inject(Component& component) {
    // typeid gives the component's dynamic type, and ResolveRaw compares it for equality, so a
    // binding made with WhenInjectedInto for a base class is not given to a derived one.
    Injector injector(*this, typeid(component));
    component.Inject(injector);
}

void Container::InjectGameObject(GameObject& root) {
    // Collect first: an Inject may create or destroy objects.
    std::vector<Ref<Component>> components;
    root.VisitHierarchy(true, [&](const GameObject& go) {
        for (const auto& c : go.components())
            components.emplace_back(c.get());
        return true;
    });
    // References to components destroyed by an earlier Inject come back null and are skipped;
    // components added by one are not in this list.
    for (const auto& ref : components)
        if (Component* c = ref.get())
            Inject(*c);
}

GameObject* Container::InstantiatePrefab(const GameObject& original, InstantiateOptions options) {
    // Holds the copy's wake-ups until injection succeeded, so a failed copy is destroyed without waking.
    WakeBatch batch;
    GameObject* built = nullptr;
    std::exception_ptr failure;
    auto callerHook = std::move(options.beforeWake);
    options.beforeWake = [&](GameObject& copy) {
        built = &copy;
        try {
            InjectGameObject(copy);
            if (callerHook)
                callerHook(copy);
        } catch (...) {
            // Kept and rethrown after Instantiate has returned, so the exception does not unwind
            // through it. The product check of InstantiatePrefabForComponent, which throws from
            // callerHook, reaches its caller this way too.
            failure = std::current_exception();
        }
    };
    GameObject* copy = engine::Instantiate(original, options);
    if (failure) {
        if (built && !built->IsDestroyed())
            Object::DestroyImmediate(built);
        std::rethrow_exception(failure);
    }
    batch.Release();
    return copy;
}

std::vector<GameObject*> Container::SceneObjects() const {
    std::vector<GameObject*> objects = World::Get().Objects();
    // remove_if keeps the order of the rest, which decides the component FindInScene finds first.
    if (m_Scene)
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [this](const GameObject* go) { return &go->scene() != m_Scene; }),
                      objects.end());
    return objects;
}

void Container::CreateNamedObject(const std::string& name) {
    GameObject::Create(name, m_Scene);
}

std::string Container::ShortTypeName(const std::string& fullName) {
    // "game.economy.Wallet" has its last dot at index 12, so the result is "Wallet"; a name
    // without a dot is returned whole.
    const auto dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

void Container::ResolveRoots() {
    if (m_RootsResolved || m_Disposed)
        return;
    // Set before anything is made, so a call that comes back here from a constructor or an Inject
    // returns at once.
    m_RootsResolved = true;
    const Injector context(*this, typeid(Container));
    // Making a root may bind more and grow m_Roots: the size is read again on each pass so new
    // roots are made too, and the provider is copied because growth can move the elements.
    for (std::size_t i = 0; i < m_Roots.size(); ++i) {
        const Provider create = m_Roots[i].create;
        create(context);
    }
    if (!m_Initialized)
        All().pending.push_back(this);
}

void Container::Initialize() {
    if (m_Initialized || m_Disposed)
        return;
    ResolveRoots();
    m_Initialized = true;
    // ResolveRoots may just have queued this container; without the erase it would stay in the
    // pending list.
    Erase(All().pending, this);
    // The copy lets a hook bind more without upsetting the loop. Its entries share their state
    // with m_Roots, but roots added by a hook are not in it.
    const auto roots = m_Roots;
    for (const Root& root : roots)
        if (root.state->instance && root.state->initializable) {
            // Caught for each root, so one failing hook does not keep the later ones from running.
            try {
                root.state->initializable->Initialize();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
}

void Container::Dispose() {
    if (m_Disposed)
        return;
    // From here on ResolveRoots and Initialize do nothing. Bindings and instances are kept, so the
    // services can still be resolved while the hooks run.
    m_Disposed = true;
    Erase(All().pending, this);
    const auto roots = m_Roots;
    // Roots bound as A, B, C are disposed as C, B, A. A class that was never made has no instance
    // and is skipped; one that was made gets its hook even if Initialize never ran.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (it->state->instance && it->state->disposable) {
            try {
                it->state->disposable->LateDispose();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
}

} // namespace engine::di
