#pragma once
// A plain (non-component) class whose fields the container fills. Implementing this interface is optional: the
// container calls any public `Inject(engine::di::Injector&)` it finds; the interface only documents the intent.
namespace engine::di {

class Injector;

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Injector& injector) = 0;
};

} // namespace engine::di
