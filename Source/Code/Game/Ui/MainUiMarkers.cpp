/*
 * Plays the short screen effects of a fight: blood for a hit taken, the reload ring, the skull,
 * the banner, and the crosshair and hit marker tweens. The blood and the skull pass through
 * ShowAfresh and then LingerAndFade. Later stages hang on a tween's completion or a Tick callback,
 * so no method waits for its effect to end.
 */
#include "Source/Code/Game/Ui/MainUi.h"

#include "Engine/Ui/Rect.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/Kinds.h"

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kWoundRed{0.6f, 0, 0, 1};
constexpr Color kHitMarkerRed{1, 0, 0, 1};

constexpr float kHurtSeconds = 0.2f;
constexpr float kSkullGrowSeconds = 0.15f;
constexpr float kSkullSeconds = 0.5f;
constexpr float kBannerDelay = 0.25f;
constexpr float kBannerGrowSeconds = 0.25f;
constexpr float kBannerSeconds = 1.25f;

// The old tween has to go first, or a fade still running would go on thinning the new picture.
void ShowAfresh(Ref<Image> image, Color color) {
    Tweens::Kill(image);
    image->Host().SetActive(true);
    image->color = color;
}

/// Stays for `seconds`, and takes as long again to vanish.
void LingerAndFade(Ref<Image> image, float seconds) {
    // The target keeps the colour of this moment and changes only its alpha, so the colour must be
    // set before the call.
    Tweens::To(image, &Image::color, image->color.WithAlpha(0), seconds).Delayed(seconds);
}

} // namespace

void MainUi::ShowHurt(int kind) {
    if (kind == HitKind::kRanged) {
        ShowAfresh(gameInfo.xue_yuanCheng, kWoundRed);
        LingerAndFade(gameInfo.xue_yuanCheng, kHurtSeconds);
    } else if (kind == HitKind::kMelee) {
        ShowAfresh(gameInfo.xue_jinZhan, kWhite);
        LingerAndFade(gameInfo.xue_jinZhan, kHurtSeconds);

        Node& splatter = gameInfo.xue_jinZhan->Host();
        const int x = m_scatter.Int(-100, 100);
        const int y = m_scatter.Int(-300, -100);
        splatter.Get<Rect>()->SetAnchoredPosition(Vec2(x, y));
        // Int picks a quarter turn, so the picture lies at 45, 135, 225 or 315 degrees; a 4 would
        // only repeat 45.
        splatter.SetLocalAngles(Vec3(0, 0, 45 + 90 * m_scatter.Int(0, 4)));
    }
}

void MainUi::ShowReloadUi(float ttt) {
    gameInfo.yuanZhunxing->SetActive(false);
    gameInfo.jinZhunxing->SetActive(false);
    gameInfo.reloadRoot->SetActive(true);
    // The ring of an interrupted reload would end this one early.
    Tweens::Kill(gameInfo.reloadImage);
    gameInfo.reloadImage->fill = 0;
    Tweens::To(gameInfo.reloadImage, &Image::fill, 1, ttt).OnComplete({this, &MainUi::EndReloadUi});
}

void MainUi::EndReloadUi() {
    Tweens::Kill(gameInfo.reloadImage);
    gameInfo.reloadRoot->SetActive(false);
    gameInfo.yuanZhunxing->SetActive(true);
}

void MainUi::ShowKulou() {
    const Ref<Image> skull = gameInfo.kulouModel;
    ShowAfresh(skull, kWhite);
    skull->Host().SetLocalScale(Vec3(0));
    // The fade waits for the full size, so one showing takes 0.15 + 0.5 + 0.5 = 1.15 seconds.
    const auto fade = [skull] { LingerAndFade(skull, kSkullSeconds); };
    Tweens::Scale(skull->Host(), Vec3(1), kSkullGrowSeconds).OnComplete({skull, fade});
}

void MainUi::Scene_Baotou() {
    const Ref<Node> banner = gameInfo.baotou->Host();
    const auto hide = [banner] { banner->SetLocalScale(Vec3(0)); };
    const auto show = [banner, hide] {
        hide();
        Tweens::Scale(banner, Vec3(1), kBannerGrowSeconds);
        // Counted from the start of the growth, so the banner is hidden 0.25 + 1.25 = 1.5 seconds
        // after the call.
        Tick::AddCallback({banner, hide}, kBannerSeconds);
    };
    Tick::AddCallback({banner, show}, kBannerDelay);
}

void MainUi::ZhunXingShoot(bool _isShoot) {
    for (const Ref<TweenPlayer>& tween : gameInfo.zhunxingTweenList) {
        if (_isShoot)
            tween->Restart();
        else
            tween->Rewind();
    }
}

void MainUi::jiZhongZhunXingTween() {
    for (const Ref<TweenPlayer>& tween : gameInfo.jiZhongTweenList) {
        tween->Host().Get<Image>()->color = kHitMarkerRed;
        tween->Restart();
    }
}
