#pragma once
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace engine {
class Node;
}

// Shortcuts on a node's transform; each tween is tied to the node.
namespace tween {

TweenPtr DOMove(engine::Node* node, engine::Vec3 to, float duration);  // world
TweenPtr DOMoveX(engine::Node* node, float to, float duration);
TweenPtr DOMoveY(engine::Node* node, float to, float duration);
TweenPtr DOLocalMove(engine::Node* node, engine::Vec3 to, float duration);
TweenPtr DOLocalMoveX(engine::Node* node, float to, float duration);
TweenPtr DOLocalMoveY(engine::Node* node, float to, float duration);
TweenPtr DOAnchorPos(engine::Node* node, engine::Vec2 to, float duration);
TweenPtr DOAnchorPosX(engine::Node* node, float to, float duration);
TweenPtr DOAnchorPosY(engine::Node* node, float to, float duration);
TweenPtr DOScale(engine::Node* node, float to, float duration);  // all three axes
TweenPtr DOScale(engine::Node* node, engine::Vec3 to, float duration);
TweenPtr DOScaleX(engine::Node* node, float to, float duration);
TweenPtr DOScaleY(engine::Node* node, float to, float duration);
// Degrees about z, any amount (720 turns twice).
TweenPtr DOLocalRotate(engine::Node* node, float toZ, float duration);

}  // namespace tween
