/*
 * Keeps each object's position, rotation and scale relative to its parent and works out world
 * values on demand by walking the parent chain, so a world read costs more the deeper the object
 * sits. World setters convert to local values and go through the local setters, which stamp the
 * change. The parent pointer and the parent's child list mirror each other and are changed
 * together by Detach and AttachTo, which leave the stamping and any hierarchy refresh to their
 * callers.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Componentwise division that maps a zero divisor to 0, so a flattened axis does not turn into
// infinities on the way back.
Vector3 DivideSafe(const Vector3& v, const Vector3& s) {
    return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f};
}

}  // namespace

// A passive component ignores set_enabled, so a transform cannot be switched off that way.
Transform::Transform() { passive_ = true; }

void Transform::Touch() {
    if (gameObject_) stamp_ = gameObject_->world().NextStamp();
    if (isRect_) MarkLayoutChanged();
}

// Ancestors are marked up to the first one already marked: the pass clears marks from the root
// down, so a marked transform always has marked ancestors.
void Transform::MarkLayoutChanged() {
    layoutSelf_ = true;
    for (Transform* t = parent_; t && !t->layoutBelow_; t = t->parent_) t->layoutBelow_ = true;
}

void Transform::set_localPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}

void Transform::set_localRotation(const Quaternion& q) {
    // Normalizing here stops rounding errors from building up over repeated turns, and turns a
    // zero quaternion into the identity.
    localRotation_ = q.normalized();
    Touch();
}

void Transform::set_localScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

void Transform::set_localEulerAngles(const Vector3& euler) { set_localRotation(Quaternion::Euler(euler)); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::set_position(const Vector3& p) {
    set_localPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    Quaternion r = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) r = t->localRotation_ * r;
    return r;
}

void Transform::set_rotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    set_localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::set_eulerAngles(const Vector3& euler) { set_rotation(Quaternion::Euler(euler)); }

// The diagonal of inverse(rotation) * world matrix: what remains of the chain once its rotation
// is taken out.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    // Skew from a rotated child under an unevenly scaled parent lies off the diagonal and is lost,
    // so the result is approximate there.
    const Quaternion inv = Quaternion::Inverse(rotation());
    return {(inv * TransformVector(Vector3::right)).x, (inv * TransformVector(Vector3::up)).y,
            (inv * TransformVector(Vector3::forward)).z};
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward; }

void Transform::set_forward(const Vector3& direction) { set_rotation(Quaternion::LookRotation(direction)); }

Vector3 Transform::right() const { return rotation() * Vector3::right; }

Vector3 Transform::up() const { return rotation() * Vector3::up; }

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 v = p;
    // Each level scales, rotates, then moves. With position (1, 0, 0), scale 2 and no rotation,
    // (3, 0, 0) becomes (7, 0, 0) in the parent's space.
    for (const Transform* t = this; t; t = t->parent_)
        v = t->localRotation_ * Vector3::Scale(t->localScale_, v) + t->localPosition_;
    return v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Undo the outermost level first, then this one's steps in reverse: (7, 0, 0) less (1, 0, 0),
    // halved, is (3, 0, 0) again.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return DivideSafe(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 out = v;
    for (const Transform* t = this; t; t = t->parent_) out = t->localRotation_ * Vector3::Scale(t->localScale_, out);
    return out;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return DivideSafe(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& v, bool worldSpace) {
    set_position(position() + (worldSpace ? v : TransformDirection(v)));
}

void Transform::Rotate(const Vector3& euler, bool worldSpace) {
    const Quaternion turn = Quaternion::Euler(euler);
    // A world turn goes on the left and is applied after the current rotation; a local one goes on
    // the right and turns about the object's own axes.
    if (worldSpace) set_rotation(turn * rotation());
    else set_localRotation(localRotation_ * turn);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDeg) {
    const Quaternion turn = Quaternion::AngleAxis(angleDeg, axis);
    set_position(point + turn * (position() - point));
    set_rotation(turn * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 dir = target - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || !IsAlive() || (parent && !parent->IsAlive())) return;
    // A loop in the parent chain would keep the upward walks from ending.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        log::Error("[Transform]: '" + name() + "' cannot become a child of itself or of its own child");
        return;
    }
    if (parent && &parent->world() != &world()) {
        log::Error("[Transform]: '" + name() + "' cannot be parented under an object of another world");
        return;
    }
    // Read the world pose before detaching, because it is worked out through the old parent.
    const Vector3 pos = position();
    const Quaternion rot = rotation();
    const Vector3 scale = lossyScale();
    Detach();
    AttachTo(parent, -1);
    if (worldPositionStays) {
        // The fields are set directly so that one Touch below covers all three. Without
        // worldPositionStays the local values are kept, and the object takes up the same place
        // relative to its new parent.
        localPosition_ = parent ? parent->InverseTransformPoint(pos) : pos;
        localRotation_ = (parent ? Quaternion::Inverse(parent->rotation()) * rot : rot).normalized();
        localScale_ = parent ? DivideSafe(scale, parent->lossyScale()) : scale;
    }
    Touch();
    World& w = world();
    if (parent) w.SetSceneOfSubtree(*gameObject_, parent->gameObject_->sceneId_);
    w.RefreshHierarchy(*gameObject_);
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Relies on this transform being listed under its parent: erasing at end() would be undefined.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

// Expects a detached transform, or it would stay listed under the old parent as well. A negative
// or too large index appends.
void Transform::AttachTo(Transform* parent, int index) {
    parent_ = parent;
    if (!parent) return;
    auto& siblings = parent->children_;
    if (index < 0 || index > static_cast<int>(siblings.size())) siblings.push_back(this);
    else siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        log::Error("[Transform]: child index " + std::to_string(index) + " out of range for '" + name() + "' (" +
                   std::to_string(childCount()) + " children)");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Empty segments are skipped, so "a//b" equals "a/b" and an empty path returns this transform.
// Among children of the same name the first is taken for good: if it lacks the next segment, the
// search fails even when a later one has it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* c : at->children_)
            if (c->name() == segment) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &parent) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& s = parent_->children_;
        return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
    }
    // Without a parent the index counts the root objects of the same scene that come earlier;
    // those of other scenes are passed over.
    int index = 0;
    for (GameObject* go : world().RootObjects()) {
        if (go == gameObject_) return index;
        if (go->sceneId() == gameObject_->sceneId()) ++index;
    }
    return 0;
}

void Transform::MoveSiblingTo(int index) {
    if (!parent_) return;
    Transform* p = parent_;
    Detach();
    // The count is taken after detaching. With three children, SetAsLastSibling passes 3, which
    // clamps to the 2 that remain and appends.
    AttachTo(p, std::clamp(index, 0, static_cast<int>(p->children_.size())));
    Touch();
}

void Transform::SetSiblingIndex(int index) { MoveSiblingTo(std::max(index, 0)); }

void Transform::SetAsFirstSibling() { MoveSiblingTo(0); }

void Transform::SetAsLastSibling() { MoveSiblingTo(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

void Transform::DetachChildren() {
    while (!children_.empty()) children_.front()->SetParent(nullptr, true);
}

std::uint64_t Transform::version() const {
    std::uint64_t v = 0;
    // Touch stamps only the transform that changed, so the largest stamp on the chain is what lets
    // a moved parent show in everything below it. This relies on stamps that grow.
    for (const Transform* t = this; t; t = t->parent_) v = std::max(v, t->stamp_);
    return v;
}

}  // namespace engine
