#include "Engine/Tween/TweenPlayer.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void Tweens::Register() {
    RegisterComponent<TweenPlayer>("TweenPlayer");
}

void TweenPlayer::ListFields(FieldList& fields) {
    fields.Add("kind", kind).Add("to", to).Add("toColor", toColor);
    fields.Add("duration", duration).Add("delay", delay).Add("ease", ease);
    fields.Add("passes", passes).Add("backAndForth", backAndForth).Add("reversed", reversed);
    fields.Add("realTime", realTime).Add("playOnEnable", playOnEnable);
}

void TweenPlayer::OnEnable() {
    if (playOnEnable)
        Restart();
}

void TweenPlayer::OnDisable() {
    if (playOnEnable)
        Rewind();
}

void TweenPlayer::Restart() {
    // A colour starts from whatever it was last given; a transform must not creep when it is restarted half-way.
    if (kind == Kind::Color)
        m_tween.Kill();
    else
        Rewind();
    m_write = MakeWriter();
    const Tweens::Writer write = [write = m_write, reversed = reversed](float t) { write(reversed ? 1 - t : t); };
    write(0);
    m_tween = Tweens::Start(this, duration, [write] { return write; });
    m_tween.Eased(ease).Delayed(delay).Repeated(passes, backAndForth);
    if (realTime)
        m_tween.OnRealTime();
}

void TweenPlayer::Rewind() {
    m_tween.Kill();
    if (m_write)
        m_write(0);
    m_write = nullptr;
}

Tweens::Writer TweenPlayer::MakeWriter() const {
    const Ref<Node> node = Host();
    switch (kind) {
    case Kind::Move:
        // By steps, so that it adds to whatever else places the node, such as the anchors of a resized screen.
        return [node, by = to, moved = std::make_shared<Vec3>(0)](float t) {
            node->SetLocalPosition(node->LocalPosition() - *moved + by * t);
            *moved = by * t;
        };
    case Kind::Rotate:
        return [node, by = to, rest = node->LocalRotation()](float t) {
            node->SetLocalRotation(rest * FromEuler(by * t));
        };
    case Kind::Scale:
        return [node, end = to, rest = node->LocalScale()](float t) { node->SetLocalScale(Lerp(rest, end, t)); };
    case Kind::Color:
        break;
    }
    const Ref<Tinted> tinted = node->Get<Tinted>();
    return [tinted, end = toColor, rest = tinted->color](float t) { tinted->color = Lerp(rest, end, t); };
}

} // namespace Engine
