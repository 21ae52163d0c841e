#include "Novu/Extensions/TransformExtensions.h"

#include "Novu/Extensions/RendererExtensions.h"
#include "Novu/Extensions/VectorExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/mesh/MeshFilter.h"

#include <vector>

namespace Novu::Extensions::TransformExtensions {

void Identity(engine::Transform& transform, engine::Transform* parent, const engine::Vector3& localPos) {
    transform.SetParent(parent);
    transform.SetLocalPosition(localPos);
    transform.SetLocalRotation(engine::Quaternion::identity());
    transform.SetLocalScale(engine::Vector3::one());
}

engine::Transform& Clear(engine::Transform& transform) {
    return Clear(transform, false);
}

engine::Transform& Clear(engine::Transform& transform, bool destroyImmediate) {
    // Collected first: destroying at once changes the child list being walked.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (int i = 0; i < transform.childCount(); ++i)
        children.emplace_back(&transform.GetChild(i)->gameObject());
    for (const auto& child : children) {
        if (!child)
            continue;
        if (destroyImmediate)
            engine::Object::DestroyImmediate(child.get());
        else
            engine::Object::Destroy(child.get());
    }
    return transform;
}

void SetPosition(engine::Transform& transform, float x, float y, float z) {
    transform.SetPosition({x, y, z});
}
void SetPosition(engine::Transform& transform, const engine::Vector3& position) {
    transform.SetPosition(position);
}

void SetAxis(engine::Transform& transform, float x, float y, float z) {
    transform.SetPosition(VectorExtensions::SetAxis(transform.position(), x, y, z));
}

void SetPositionX(engine::Transform& transform, float x) {
    engine::Vector3 p = transform.position();
    p.x = x;
    transform.SetPosition(p);
}
void SetPositionY(engine::Transform& transform, float y) {
    engine::Vector3 p = transform.position();
    p.y = y;
    transform.SetPosition(p);
}
void SetPositionZ(engine::Transform& transform, float z) {
    engine::Vector3 p = transform.position();
    p.z = z;
    transform.SetPosition(p);
}

engine::Vector3 Offset(const engine::Transform& transform, float x, float y, float z) {
    return transform.position() + engine::Vector3(x, y, z);
}
engine::Vector3 Offset(const engine::Transform& transform, const engine::Vector3& offset) {
    return transform.position() + offset;
}

void LoadMesh(engine::Transform& transform, engine::Mesh* mesh) {
    RendererExtensions::LoadMesh(transform.GetComponent<engine::MeshFilter>(), mesh);
}

} // namespace Novu::Extensions::TransformExtensions
