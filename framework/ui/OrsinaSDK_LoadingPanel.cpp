/*
 * Runs the loading overlay from a completion counter: a show sets it to zero, starts the
 * minimum-time delay and the typing animation, and the overlay is switched off when the counter
 * passes 1. The delay adds one through loadOver, while SetFinishedStemp overwrites the count. The
 * typing sequence is built once, paused on a hide and restarted on the next show.
 */
#include "framework/ui/OrsinaSDK_LoadingPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {

void OrsinaSDK_LoadingPanel::SetFinishedStemp(int value) {
    finishedStemp_ = value;
    if (value > 1) hideLoading();
}

void OrsinaSDK_LoadingPanel::showLoading() {
    SetFinishedStemp(0);
    Handle<OrsinaSDK_LoadingPanel> self = GetHandle<OrsinaSDK_LoadingPanel>();
    // A new show replaces the minimum-time completion of the previous one, so that two
    // shows in a row cannot add up to the two completions that hide the overlay.
    if (minimumTime_ && minimumTime_->IsActive()) minimumTime_->Kill();
    // The delay captures a handle instead of this, so a panel destroyed during the wait is
    // skipped.
    minimumTime_ = Tweens::Delay(lessShowTime, [self] {
        if (auto* p = self.Get()) p->loadOver();
    });
    minimumTime_->SetTarget(&gameObject());
    gameObject().transform().SetLocalPosition({0, 0, 0});
    gameObject().transform().SetLocalScale(1);
    gameObject().SetActive(true);
    isShow_ = true;
    showAni();
}

// From 0, the first call leaves 1 and the overlay stays; a second makes 2 and hides it.
void OrsinaSDK_LoadingPanel::loadOver() {
    finishedStemp_ += 1;
    if (finishedStemp_ > 1) hideLoading();
}

void OrsinaSDK_LoadingPanel::showAni() {
    if (sequence_) {
        sequence_->Restart();
        return;
    }
    Label* label = txt.Get();
    // Leaves sequence_ null, so a later show tries to build it again.
    if (!label || typeText.empty()) return;
    Handle<Label> h = txt;
    std::string text = typeText;
    sequence_ = Tweens::NewSequence();
    sequence_->AppendCallback([h, text] {
        if (Label* l = h.Get()) {
            l->SetText(text);
            l->SetVisibleCharacters(0);
        }
    });
    // The text goes in before the count is read, as the loop below adds one step per character;
    // three characters make a 0.9 s round.
    label->SetText(text);
    const int count = label->CharacterCount();
    for (int i = 1; i <= count; ++i) {
        sequence_->AppendInterval(kTypeStep);
        sequence_->AppendCallback([h, i] {
            if (Label* l = h.Get()) l->SetVisibleCharacters(i);
        });
    }
    sequence_->SetLoops(Tween::Endless);
    sequence_->SetTarget(&gameObject());
}

void OrsinaSDK_LoadingPanel::hideLoading() {
    OrsinaSDKManager::ShowSDKLog("Loading界面的脚本的hideLoading方法");
    if (sequence_) sequence_->Pause();
    isShow_ = false;
    time_ = 0;
    OrsinaSDKManager::ShowSDKLog("隐藏啊");
    gameObject().SetActive(false);
}

void OrsinaSDK_LoadingPanel::Update() {
    if (GameObject* i = icon.Get()) i->transform().SetLocalRotationZ(i->transform().LocalRotationZ() - 1.0f);
}

}  // namespace qm
