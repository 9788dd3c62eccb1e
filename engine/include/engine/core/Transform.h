#pragma once
// Position, rotation and scale of a game object, relative to its parent, and the hierarchy.
// World values are computed from the parent chain on each call (cost: the depth of the object);
// nothing is cached, so a read always sees the latest change anywhere up the chain.
// Conventions: left-handed, +Y up, +Z forward; rotations compose as parent * local; a point
// goes through scale, then rotation, then translation at each level.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace ui {
class RectTransform;
}

class Transform : public Component {
public:
    Transform();

    // Local pose (relative to the parent; world pose for a root).
    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    // Normalized on the way in.
    void set_localRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void set_localScale(const Vector3& s);
    // Degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(const Vector3& euler);

    // World pose.
    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& euler);
    // World scale as far as a scale vector can express it: exact without rotated non-uniform
    // parents, an approximation (no skew) with them.
    Vector3 lossyScale() const;
    // Unit axes of the world rotation: +Z, +X, +Y.
    Vector3 forward() const;
    void set_forward(const Vector3& direction);
    Vector3 right() const;
    Vector3 up() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Point: scale, rotation and translation of the whole chain.
    Vector3 TransformPoint(const Vector3& p) const;
    // Inverse of TransformPoint; a zero scale component maps that axis to 0.
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Direction: rotation only (length kept).
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    // Vector: scale and rotation, no translation.
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // Moves by V along this object's own axes (rotation only, not scale) or along world axes.
    void Translate(const Vector3& v, bool worldSpace = false);
    // Turns by Euler angles in degrees about the own axes (local * euler) or the world axes.
    void Rotate(const Vector3& euler, bool worldSpace = false);
    // Turns position and rotation by ANGLEDEG about the world AXIS through POINT.
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDeg);
    // Points forward at TARGET with up as close to WORLDUP as possible; no change when TARGET is
    // the own position.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // With worldPositionStays the world pose is kept (local values recomputed), else the local
    // values are kept. Parenting under itself or a descendant, or under an object of another
    // world, is refused with an error line. The child joins the new parent's scene and its
    // activeInHierarchy follows the new parent (OnEnable/OnDisable as due).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void set_parent(Transform* parent) { SetParent(parent, true); }
    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr and an error line when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Child names joined by '/': each segment is looked up among the direct children (inactive
    // ones too), the first match in sibling order. nullptr when any segment is missing.
    Transform* Find(std::string_view path) const;
    Transform& root();
    // True for this transform itself and any descendant of PARENT.
    bool IsChildOf(const Transform& parent) const;
    // Index among the parent's children; among its scene's roots for a root object.
    int GetSiblingIndex() const;
    // Clamped to the valid range (negative means first). Roots keep creation order: ignored
    // for them.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Every child becomes a root, keeping its world pose.
    void DetachChildren();

    // Changes whenever this transform's world pose may have changed: its own local values, any
    // ancestor's, or a reparent anywhere up the chain. Only ever grows; compare for inequality.
    // Cost: the depth of the object.
    std::uint64_t version() const;

private:
    friend class GameObject;
    friend class World;
    friend class ui::RectTransform;

    void Touch();
    // Notes a change of this rect transform's pose or parent for the UI layout pass.
    void MarkLayoutChanged();
    void AttachTo(Transform* parent, int index);
    void Detach();
    void MoveSiblingTo(int index);

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t stamp_ = 0;
    // Set by the UI's rect transform, so the UI tells its transforms apart without a type lookup.
    bool isRect_ = false;
    // UI layout bookkeeping, kept by rect transforms: this one's local values or parent changed
    // since the layout pass last placed it (layoutSelf_), or one below it did (layoutBelow_, set
    // on every ancestor, so the pass finds the changed branches from the root).
    bool layoutSelf_ = false;
    bool layoutBelow_ = false;
};

}  // namespace engine
