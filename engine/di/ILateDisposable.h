#pragma once
// A service bound to its interfaces that wants a call when its container goes away (scene teardown or the world's
// shutdown). Services are disposed in the reverse of their binding order.
namespace engine::di {

class ILateDisposable {
public:
    virtual ~ILateDisposable() = default;
    virtual void LateDispose() = 0;
};

} // namespace engine::di
