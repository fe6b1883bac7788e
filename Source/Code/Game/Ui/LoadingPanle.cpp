/*
 * Fakes a progress bar: ShowLoading starts it at a random point up to 30% and lets it creep to
 * 90%, and Close fills it and hides the screen.
 */
#include "Source/Code/Game/Ui/LoadingPanle.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"

namespace {

constexpr float kMaxHeadStart = 0.3f;
constexpr float kWaitingProgress = 0.9f;
constexpr float kCreepSeconds = 5;

} // namespace

void LoadingPanle::ShowLoading() {
    Host().SetActive(true);
    SetProgress(m_headStarts.Float(0, kMaxHeadStart));
    Tweens::To(slider, &Slider::value, kWaitingProgress, kCreepSeconds).OnUpdate({this, &LoadingPanle::RefreshText});
}

void LoadingPanle::Close() {
    SetProgress(1);
    Host().SetActive(false);
}

void LoadingPanle::SetProgress(float value) {
    // A creep still running would overwrite the new value on its next update.
    Tweens::Kill(slider);
    slider->value = value;
    RefreshText();
}

void LoadingPanle::RefreshText() {
    // The cast truncates: 0.299 reads as 29%.
    sliderText->text = Concat(int(slider->value * 100), "%");
}

void LoadingPanle::ListFields(FieldList& fields) {
    fields.Add("slider", slider).Add("sliderText", sliderText);
}
