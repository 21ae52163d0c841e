/*
 * Declares the component that forms the scene hierarchy and places objects in it. Local values are
 * stored; their setters mark the subtree dirty, and const readers refill the mutable cache when a
 * world value is next needed. World is a friend because it unlinks transforms directly when it
 * destroys objects.
 */
#pragma once
// Position, rotation and scale of a game object, relative to its parent, with ordered children.
// World values are derived through the parent chain and cached until something above changes.
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Self means the transform's own axes, not its parent's.
enum class Space { World, Self };

class Transform final : public Component {
public:
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Vector3 localPosition() const noexcept { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& position);

    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Quaternion localRotation() const noexcept { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& euler);

    Vector3 localScale() const noexcept { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale);
    // Multiplies local scales axis by axis up the chain and ignores rotation, so it is only
    // approximate when a rotated child sits under a non-uniformly scaled parent.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    void SetRight(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetForward(const Vector3& direction);

    Transform* parent() const noexcept { return m_Parent; }
    // With worldPositionStays the local values are recomputed to hold the world pose; without it
    // they are kept, so the object shifts into the new parent's frame. A null parent makes it a
    // root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const noexcept { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a path of names ("Panel/Button").
    Transform* Find(std::string_view nameOrPath) const;
    int GetSiblingIndex() const;
    // Does nothing on a root; otherwise the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // A target at the transform's own position gives no direction, so the rotation is left alone.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Bumped whenever this transform's world pose may have changed (its own change or an ancestor's).
    std::uint64_t version() const noexcept;


private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void RemoveChild(Transform* child);

    Vector3 m_LocalPosition{};
    Quaternion m_LocalRotation = Quaternion::identity();
    Vector3 m_LocalScale{1.0f, 1.0f, 1.0f};
    // Non-owning, and null for a root. It must agree with the parent's m_Children, so change both
    // together.
    Transform* m_Parent = nullptr;
    // Non-owning; the order is the sibling order.
    std::vector<Transform*> m_Children;
    // Valid only while m_Dirty is false. A root's position() and rotation() return the local
    // values without touching it, so a root can stay dirty after being read.
    mutable Matrix4x4 m_LocalToWorld = Matrix4x4::identity();
    // Composed from quaternions rather than taken out of the matrix, where scale is mixed in.
    mutable Quaternion m_WorldRotation = Quaternion::identity();
    mutable bool m_Dirty = true;
    // The last stamp given to this transform alone; version() takes the largest up the chain.
    std::uint64_t m_Version = 1;
};

} // namespace engine
