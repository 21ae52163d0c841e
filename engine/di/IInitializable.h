#pragma once
// A service bound to its interfaces that wants a call on the first frame of its scene, before any component's
// Start. Services initialise in the order they were bound.
namespace engine::di {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace engine::di
