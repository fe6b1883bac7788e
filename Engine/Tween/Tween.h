#pragma once

#include "Engine/Scene/Delegate.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tween/Ease.h"

#include <type_traits>

namespace Engine {

struct TweenRun;

/// A handle to a running tween; every call is harmless once it has ended. Unless told otherwise a tween starts on the
/// next update, runs once on game time and eases out quadratically.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenRun> run) : m_run(run) {}

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween OnRealTime() const;
    /// With `backAndForth` every second pass runs in reverse.
    Tween Repeated(int passes, bool backAndForth = false) const;
    /// After each change of the value, the last one included.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    bool IsRunning() const { return bool(m_run); }
    /// Leaves the value where it is; the completion does not run.
    void Kill() const;

private:
    Ref<TweenRun> m_run;
};

/// A tween reads its start value when its delay is over, goes on while its target is hidden, and ends with its target.
/// Of two on one property the younger writes last.
namespace Tweens {

/// Writes the value for an eased progress.
using Writer = std::function<void(float)>;
/// The general form: `begin` reads the start value and returns the writer. Both run only while `target` lives.
Tween Start(Ref<Object> target, float duration, std::function<Writer()> begin);

/// Any public field: `To(camera, &Camera::fieldOfView, 30, 0.2f)`, `To(image, &Image::color, white, 0.15f)`.
template <class T, class Holder, class Value>
Tween To(Ref<T> target, Value Holder::*field, std::type_identity_t<Value> to, float duration) {
    return Start(target, duration, [=]() -> Writer {
        return [=, from = (*target).*field](float t) { (*target).*field = t == 1 ? to : Lerp(from, to, t); };
    });
}

Tween Move(Ref<Node> node, Vec3 to, float duration);
Tween MoveLocal(Ref<Node> node, Vec3 to, float duration);
/// Leaves the other two axes to whoever else writes them; `axis` is 0, 1 or 2.
Tween MoveLocalAlong(Ref<Node> node, int axis, float to, float duration);
Tween MoveLocalX(Ref<Node> node, float to, float duration);
Tween MoveLocalY(Ref<Node> node, float to, float duration);
/// Each angle turns the shorter way.
Tween Rotate(Ref<Node> node, Vec3 toAngles, float duration);
Tween RotateLocal(Ref<Node> node, Vec3 toAngles, float duration);
Tween LookAt(Ref<Node> node, Vec3 point, float duration);
Tween Scale(Ref<Node> node, Vec3 to, float duration);
/// One arc that rises `height` above the straight way. Linear, or it would not look like a throw.
Tween Jump(Ref<Node> node, Vec3 to, float height, float duration);

/// Hands each value to `set`. It ends with `owner`, but Kill(owner) spares it: keep its handle.
Tween Value(Ref<Object> owner, float from, float to, float duration, Delegate<float> set = nullptr);

/// Kills the tweens of exactly this node or component: not those of its children, components or values.
void Kill(Ref<Object> target);

/// For the frame loop.
void Register();
void Update();
std::size_t RunningCount();

} // namespace Tweens

} // namespace Engine
