/*
 * Builds tweens on a node's position, anchored position, scale and z rotation out of getter and
 * setter pairs. Whole drives a complete vector and Axis a single component, while the short
 * functions below pick the pair, the axis and the target value; DOLocalRotate calls To directly.
 * The lambdas hold a plain Node pointer that does not keep the node alive, and the node is also
 * handed to To as the tween's target.
 */
#include "platform/tween/NodeTweens.h"

#include "platform/engine/Node.h"
#include "platform/tween/Tweener.h"

namespace tween {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

// One axis of a vector property: the other axes stay as they are each frame.
template <class V, class Get, class Set>
TweenPtr Axis(Node* node, float V::*axis, Get get, Set set, float to, float duration) {
    return To<float>([node, axis, get] { return get(node).*axis; },
                     [node, axis, get, set](const float& v) {
                         // Reading the vector again on each write lets an x and a y tween share a
                         // node: if y has reached 40 meanwhile, writing x = 10 stores (10, 40).
                         V value = get(node);
                         value.*axis = v;
                         set(node, value);
                     },
                     to, duration, node);
}

// These wrappers give the Node methods one call shape, so Whole and Axis can take them as
// interchangeable pairs. Anchored position is a Vec2 and the others are Vec3, so the axis pointer
// must come from the matching type.
Vec3 WorldPos(Node* n) { return n->position(); }
void SetWorldPos(Node* n, const Vec3& v) { n->SetPosition(v); }
Vec3 LocalPos(Node* n) { return n->localPosition(); }
void SetLocalPos(Node* n, const Vec3& v) { n->SetLocalPosition(v); }
Vec2 AnchorPos(Node* n) { return n->anchoredPosition(); }
void SetAnchorPos(Node* n, const Vec2& v) { n->SetAnchoredPosition(v); }
Vec3 Scale(Node* n) { return n->localScale(); }
void SetScale(Node* n, const Vec3& v) { n->SetLocalScale(v); }

// V is deduced from the type of to. A tween made here writes all components, so it also overwrites
// what an Axis tween on the same property has set.
template <class V, class Get, class Set>
TweenPtr Whole(Node* node, Get get, Set set, V to, float duration) {
    return To<V>([node, get] { return get(node); }, [node, set](const V& v) { set(node, v); }, to, duration, node);
}

}  // namespace

TweenPtr DOMove(Node* node, Vec3 to, float duration) { return Whole(node, WorldPos, SetWorldPos, to, duration); }
TweenPtr DOMoveX(Node* node, float to, float duration) { return Axis(node, &Vec3::x, WorldPos, SetWorldPos, to, duration); }
TweenPtr DOMoveY(Node* node, float to, float duration) { return Axis(node, &Vec3::y, WorldPos, SetWorldPos, to, duration); }
TweenPtr DOLocalMove(Node* node, Vec3 to, float duration) { return Whole(node, LocalPos, SetLocalPos, to, duration); }
TweenPtr DOLocalMoveX(Node* node, float to, float duration) { return Axis(node, &Vec3::x, LocalPos, SetLocalPos, to, duration); }
TweenPtr DOLocalMoveY(Node* node, float to, float duration) { return Axis(node, &Vec3::y, LocalPos, SetLocalPos, to, duration); }
TweenPtr DOAnchorPos(Node* node, Vec2 to, float duration) { return Whole(node, AnchorPos, SetAnchorPos, to, duration); }
TweenPtr DOAnchorPosX(Node* node, float to, float duration) { return Axis(node, &Vec2::x, AnchorPos, SetAnchorPos, to, duration); }
TweenPtr DOAnchorPosY(Node* node, float to, float duration) { return Axis(node, &Vec2::y, AnchorPos, SetAnchorPos, to, duration); }
// The single number becomes a full vector, z included: 2 gives the target (2, 2, 2).
TweenPtr DOScale(Node* node, float to, float duration) { return Whole(node, Scale, SetScale, Vec3{to, to, to}, duration); }
TweenPtr DOScale(Node* node, Vec3 to, float duration) { return Whole(node, Scale, SetScale, to, duration); }
TweenPtr DOScaleX(Node* node, float to, float duration) { return Axis(node, &Vec3::x, Scale, SetScale, to, duration); }
TweenPtr DOScaleY(Node* node, float to, float duration) { return Axis(node, &Vec3::y, Scale, SetScale, to, duration); }

// The angle is tweened as a plain number, so going from 350 to 10 turns back through 180 instead
// of forward across 360.
TweenPtr DOLocalRotate(Node* node, float toZ, float duration) {
    return To<float>([node] { return node->localRotationZ(); }, [node](const float& z) { node->SetLocalRotationZ(z); },
                     toZ, duration, node);
}

}  // namespace tween
