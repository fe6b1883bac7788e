#pragma once

#include "Source/Code/Frame/Singleton.h"

/// The one door to advertising. No service stands behind it, and in test mode every advert completes at once.
class SdkManager final : public ComponentSingleton<SdkManager> {
public:
    bool isTest = true;

    /// A service would set a flag when its advert is over; the next frame then delivers the callback.
    Action ShowInterstitialCallBack;
    bool isShowInterstitialCallBack = false;
    Action ShowRewardedVideoCallBack;
    bool isShowRewardedVideoCallBack = false;

    void ShowInterstitial(const Action& _ShowInterstitialCallBack);
    void ShowRewardedAd(const Action& _ShowRewardedVideoCallBack);
    void ShowInterstitialCallBackFun();
    bool GetisHaveRewardedVideo() const { return false; }
    void CreateBannerView();

    // With no service there is nothing to load or release.
    void Init() {}
    void LoadBanner() {}
    void LoadInterstitial() {}
    void LoadRewardedAd() {}
    void DestroyBanner() {}
    void BannerListenToAdEvents() {}
    void DelayLoadRewarde() {}

    void OnFrame() override;

private:
    std::string _bannerId = "holdpoint.banner";
    std::string _interstitialId = "holdpoint.interstitial";
    std::string _rewardedId = "holdpoint.rewarded";
};
