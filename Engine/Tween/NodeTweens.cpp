/*
 * Builds the tweens that move, turn and scale a node, each by handing Start a function that reads
 * the node and returns a writer. That function runs once the delay is over, not when the tween is
 * made, so a tween begins from wherever the node is by then. The writers share no state and meet
 * only in the node.
 */
#include "Engine/Tween/Tween.h"

namespace Engine::Tweens {

namespace {

using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

Tween Slide(Ref<Node> node, Getter get, Setter set, Vec3 to, float duration) {
    return Start(node, duration, [=] {
        // At 1 `to` itself is written, so that rounding in Lerp cannot leave the node slightly
        // off.
        return [=, from = ((*node).*get)()](float t) { ((*node).*set)(t == 1 ? to : Lerp(from, to, t)); };
    });
}

Writer TurnWriter(Ref<Node> node, Setter set, Vec3 from, Vec3 to) {
    const Vec3 turn(AngleDelta(from.x, to.x), AngleDelta(from.y, to.y), AngleDelta(from.z, to.z));
    return [=](float t) { ((*node).*set)(from + turn * t); };
}

} // namespace

Tween Move(Ref<Node> node, Vec3 to, float duration) {
    return Slide(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween MoveLocal(Ref<Node> node, Vec3 to, float duration) {
    return Slide(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween MoveLocalAlong(Ref<Node> node, int axis, float to, float duration) {
    return Start(node, duration, [=] {
        return [=, from = node->LocalPosition()[axis]](float t) {
            // Read afresh on each write: a position kept from the start would undo what MoveLocalY
            // does while MoveLocalX runs.
            Vec3 position = node->LocalPosition();
            position[axis] = t == 1 ? to : Lerp(from, to, t);
            node->SetLocalPosition(position);
        };
    });
}

Tween MoveLocalX(Ref<Node> node, float to, float duration) {
    return MoveLocalAlong(node, 0, to, duration);
}

Tween MoveLocalY(Ref<Node> node, float to, float duration) {
    return MoveLocalAlong(node, 1, to, duration);
}

Tween Scale(Ref<Node> node, Vec3 to, float duration) {
    return Slide(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

Tween Rotate(Ref<Node> node, Vec3 toAngles, float duration) {
    return Start(node, duration, [=] { return TurnWriter(node, &Node::SetAngles, node->Angles(), toAngles); });
}

Tween RotateLocal(Ref<Node> node, Vec3 toAngles, float duration) {
    return Start(node, duration,
                 [=] { return TurnWriter(node, &Node::SetLocalAngles, node->LocalAngles(), toAngles); });
}

Tween LookAt(Ref<Node> node, Vec3 point, float duration) {
    return Start(node, duration, [=] {
        const Vec3 from = node->Angles();
        // At the point itself there is no direction to look in; going from `from` to `from` leaves
        // the node as it is.
        const bool isAtPoint = Coincide(point, node->Position());
        return TurnWriter(node, &Node::SetAngles, from,
                          isAtPoint ? from : ToEuler(LookRotation(point - node->Position())));
    });
}

Tween Jump(Ref<Node> node, Vec3 to, float height, float duration) {
    const auto begin = [=] {
        return [=, from = node->Position()](float t) {
            // The lift is 0 at both ends and peaks half-way, where 4 * 0.5 * 0.5 is 1 and leaves
            // `height`.
            node->SetPosition(Lerp(from, to, t) + kUp * (4 * height * t * (1 - t)));
        };
    };
    return Start(node, duration, begin).Eased(Ease::Linear);
}

} // namespace Engine::Tweens
