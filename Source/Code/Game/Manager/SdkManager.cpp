/*
 * Answers requests for adverts. In test mode the caller's callback runs inside the call itself;
 * otherwise a rewarded advert's callback is stored, and OnFrame runs it once its flag is set, then
 * clears both.
 */
#include "Source/Code/Game/Manager/SdkManager.h"

namespace {

void DeliverIfDue(Action& callback, bool& isDue) {
    if (!isDue || !callback)
        return;
    callback();
    callback = nullptr;
    isDue = false;
}

} // namespace

void SdkManager::ShowInterstitial(const Action& _ShowInterstitialCallBack) {
    if (isTest)
        _ShowInterstitialCallBack();
}

void SdkManager::ShowRewardedAd(const Action& _ShowRewardedVideoCallBack) {
    if (isTest) {
        _ShowRewardedVideoCallBack();
        return;
    }
    ShowRewardedVideoCallBack = _ShowRewardedVideoCallBack;
    // Cleared so that a flag left from an earlier advert cannot set off the new callback.
    isShowRewardedVideoCallBack = false;
}

void SdkManager::ShowInterstitialCallBackFun() {
    Log::Info("通用插屏回调", ShowInterstitialCallBack ? "Action" : "");
}

void SdkManager::CreateBannerView() {
    Log::Info("创建bannerView");
}

void SdkManager::OnFrame() {
    DeliverIfDue(ShowInterstitialCallBack, isShowInterstitialCallBack);
    DeliverIfDue(ShowRewardedVideoCallBack, isShowRewardedVideoCallBack);
}
