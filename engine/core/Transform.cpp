/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them on demand. The setters for world values convert into the parent's space and end in a local
 * setter, which stores the value and calls MarkDirty to stamp the transform and flag its subtree.
 * The next read through localToWorldMatrix() rebuilds the matrix and rotation, parents first.
 * SetParent rewires the two-way links between parent and child, and reports to World when the move
 * switches the object on or off.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {
namespace {
// A parent axis of scale 0 can't be divided out, so that axis gets 0 rather than infinity: (4, 2,
// 3) over (2, 0, 1) gives (2, 0, 3).
Vector3 DivideScale(const Vector3& a, const Vector3& b) {
    auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return Vector3(div(a.x, b.x), div(a.y, b.y), div(a.z, b.z));
}
} // namespace

namespace {
// One counter for every transform: a change stamps the changed transform with the next value, so the largest stamp
// along a parent chain grows whenever anything on it changes (a per-transform count summed up the chain could
// stay equal across a re-parenting).
std::uint64_t g_ChangeStamp = 1;
} // namespace

// Stamps of 5 here, 9 on the parent and 2 on the root give 9. A later change to the root is
// stamped 10 or more, so the result rises even if this transform was already dirty and got no
// stamp of its own.
std::uint64_t Transform::version() const noexcept {
    std::uint64_t latest = 0;
    for (const Transform* t = this; t; t = t->m_Parent)
        latest = std::max(latest, t->m_Version);
    return latest;
}

void Transform::MarkDirty() {
    // Stamped before the early return, because a second change to an already dirty transform must
    // still alter version().
    m_Version = ++g_ChangeStamp;
    if (m_Dirty)
        return; // descendants of a dirty transform are dirty already
    m_Dirty = true;
    for (Transform* child : m_Children)
        child->MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (m_Dirty) {
        const Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
        if (m_Parent) {
            // Asking the parent cleans it first, so that a clean transform doesn't sit below a
            // dirty one; MarkDirty's early return depends on that.
            m_LocalToWorld = m_Parent->localToWorldMatrix() * local;
            m_WorldRotation = m_Parent->rotation() * m_LocalRotation;
        } else {
            m_LocalToWorld = local;
            m_WorldRotation = m_LocalRotation;
        }
        m_Dirty = false;
    }
    return m_LocalToWorld;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
    if (!m_Parent)
        return m_LocalPosition;
    return localToWorldMatrix().GetPosition();
}
// The world position is expressed in the parent's space: an unrotated, unscaled parent at (10, 0,
// 0) turns (12, 0, 0) into local (2, 0, 0).
void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}
void Transform::SetLocalPosition(const Vector3& position) {
    m_LocalPosition = position;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    if (!m_Parent)
        return m_LocalRotation;
    // Called for its side effect of refreshing m_WorldRotation when dirty.
    localToWorldMatrix();
    return m_WorldRotation;
}
void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(m_Parent ? Quaternion::Inverse(m_Parent->rotation()) * rotation : rotation);
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalised on entry so that rounding from repeated Rotate calls doesn't build up.
    m_LocalRotation = rotation.normalized();
    MarkDirty();
}
Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
Vector3 Transform::localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

void Transform::SetLocalScale(const Vector3& scale) {
    m_LocalScale = scale;
    MarkDirty();
}
Vector3 Transform::lossyScale() const {
    if (!m_Parent)
        return m_LocalScale;
    return Vector3::Scale(m_Parent->lossyScale(), m_LocalScale);
}
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
void Transform::SetRight(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::right(), direction));
}
void Transform::SetUp(const Vector3& direction) { SetRotation(Quaternion::FromToRotation(Vector3::up(), direction)); }
void Transform::SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

// Clears one side of the link; the caller must reset the child's m_Parent.
void Transform::RemoveChild(Transform* child) {
    m_Children.erase(std::remove(m_Children.begin(), m_Children.end(), child), m_Children.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent)
        return;
    // A loop in the parent chain would make version(), root() and IsChildOf() run forever.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot make a transform a child of itself or of its own descendant", this);
        return;
    }
    GameObject& go = gameObject();
    // Everything that depends on the old parent is read before the links change; afterwards these
    // calls would answer for the new one.
    const bool wasActive = go.activeInHierarchy();
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    if (m_Parent)
        m_Parent->RemoveChild(this);
    m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(this);
        // The subtree joins the new parent's scene; with a null parent it keeps the scene it had.
        Scene* scene = &parent->gameObject().scene();
        if (scene != go.m_Scene)
            go.VisitHierarchy(true, [scene](const GameObject& o) {
                const_cast<GameObject&>(o).m_Scene = scene;
                return true;
            });
    }
    if (worldPositionStays) {
        m_LocalPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        m_LocalRotation = parent ? (Quaternion::Inverse(parent->rotation()) * worldRotation).normalized() : worldRotation;
        m_LocalScale = parent ? DivideScale(worldScale, parent->lossyScale()) : worldScale;
    }
    m_Dirty = false; // force the propagation below to reach every descendant
    MarkDirty();

    // Only a net change is reported: moving an active object under an inactive parent runs
    // OnDeactivated, while moving it between two active parents runs neither.
    const bool nowActive = go.activeInHierarchy();
    if (!wasActive && nowActive)
        World::Get().OnActivated(go);
    else if (wasActive && !nowActive)
        World::Get().OnDeactivated(go);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_Parent)
        t = t->m_Parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform child out of bounds");
    return m_Children[static_cast<std::size_t>(index)];
}

// Takes the first child with a matching name at each level and doesn't go back to try a later
// namesake. "Panel/Button" splits at index 5 into Panel, then Button. An empty string returns this
// transform.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (!nameOrPath.empty()) {
        const auto slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->m_Children)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        current = next;
        if (slash == std::string_view::npos)
            break;
        nameOrPath.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A root's index is its place among the roots of its scene, in the order of World's object list,
// or 0 when it isn't listed.
int Transform::GetSiblingIndex() const {
    if (!m_Parent) {
        auto roots = gameObject().scene().GetRootGameObjects();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (&roots[i]->transform() == this)
                return static_cast<int>(i);
        return 0;
    }
    auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent)
        return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal: moving A to 3 in A, B, C leaves two siblings, so 3 becomes 2 and
    // the order is B, C, A. SetAsLastSibling relies on this when it passes the full count.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}
void Transform::SetAsLastSibling() {
    if (m_Parent)
        SetSiblingIndex(static_cast<int>(m_Parent->m_Children.size()));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == ancestor)
            return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes the child from m_Children, so the loop needs its own copy.
    auto children = m_Children;
    for (Transform* child : children)
        child->SetParent(nullptr, true);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}
// Multiplying on the right turns about the transform's own axes; on the left, about the world's.
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(m_LocalRotation * q);
    else
        SetRotation(q * rotation());
}
void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(m_LocalRotation * q);
    else
        SetRotation(q * rotation());
}
// Swings the offset from the point, then turns the transform by the same amount. Half a turn about
// the y axis through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0): offset 2 becomes -2.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}
void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() > 0.0f)
        SetRotation(Quaternion::LookRotation(direction, worldUp));
}
void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}
// Rotation only, so the length is kept; TransformVector and TransformPoint go through the matrix
// and pick up scale.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

} // namespace engine
