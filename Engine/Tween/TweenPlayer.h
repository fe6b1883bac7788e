#pragma once

#include "Engine/Tween/Tween.h"

namespace Engine {

/// A tween that content sets up on its own node, and that code only restarts or rewinds.
class TweenPlayer final : public Component {
public:
    /// Move and Rotate go by `to`, from where the node rests; Scale goes to `to`; Color takes the node's Tinted
    /// component from the colour it has to `toColor`.
    enum class Kind { Move, Rotate, Scale, Color };

    Kind kind = Kind::Scale;
    Vec3 to{1};
    Color toColor;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    /// -1 repeats for ever.
    int passes = 1;
    bool backAndForth = false;
    /// Plays from `to` to the rest value instead, as a panel does that pops in.
    bool reversed = false;
    bool realTime = false;
    /// Plays whenever the node is shown, and rewinds whenever it is hidden.
    bool playOnEnable = false;

    void Restart();
    /// Stops, and puts back the value that it started from.
    void Rewind();

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Tweens::Writer MakeWriter() const;

    Tween m_tween;
    Tweens::Writer m_write;
};

constexpr std::array<std::string_view, 4> EnumNames(TweenPlayer::Kind) {
    return {"Move", "Rotate", "Scale", "Color"};
}

} // namespace Engine
