/*
 * Plays one toast as a chain of callbacks: showToast resets the object and calls BeginShow, whose
 * animation ends in AfterShow, whose delay ends in BeginHide, whose animation ends in Finish.
 * showType and hideType choose the two animations separately. Single animations and the stay delay
 * share tween_, while the combined fade and move uses sequence_. The callbacks hold handles, so
 * the chain ends if the toast is destroyed midway.
 */
#include "framework/ui/OrsinaSDK_ShowToastBase.h"

#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/ui/OrsinaSDK_ShowToastMgr.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"

namespace qm {
namespace {

// Animates the alpha through a handle: once the widget is gone, the getter gives 0 and the setter
// does nothing.
TweenPtr GroupAlpha(Widget* w, float to, float duration) {
    Handle<Widget> h = w->GetHandle<Widget>();
    TweenPtr t = Tweens::To([h] { Widget* x = h.Get(); return x ? x->Alpha() : 0.0f; },
                            [h](float a) { if (Widget* x = h.Get()) x->SetAlpha(a); }, to, duration);
    t->SetTarget(&w->gameObject(), TweenPart::Color);
    return t;
}

}  // namespace

void OrsinaSDK_ShowToastBase::Awake() {
    // Turns speed into its inverse once, so that Duration can multiply: with time 1, a speed of 2
    // becomes 0.5 and gives 0.5 s. Zero is left as it is and gives a duration of 0.
    if (speed != 0) speed = 1 / speed;
    moveDis = moveDis * range;
}

void OrsinaSDK_ShowToastBase::OnDestroy() {
    if (auto* mgr = OrsinaSDK_ShowToastMgr::Existing()) mgr->Forget(&gameObject());
}

Widget* OrsinaSDK_ShowToastBase::Group() {
    if (Widget* g = canvasGroup_.Get()) return g;
    Widget* g = gameObject().GetComponent<Widget>();
    // A template without a Widget gets one here, as the fades need an alpha to animate.
    if (!g) g = gameObject().AddComponent<Widget>();
    canvasGroup_ = g->GetHandle<Widget>();
    return g;
}

void OrsinaSDK_ShowToastBase::showToast(const std::string& des) {
    tween_ = nullptr;
    sequence_ = nullptr;
    if (Label* label = txt.Get()) label->SetText(des);
    GameObject& obj = gameObject();
    obj.transform().SetLocalScale(1);
    obj.SetActive(true);
    float h = OrsinaSDK_ConfigData::isVertical() ? 1280.0f : 720.0f;
    // With posYPct 0.3 this is 384 in portrait and 216 in landscape; the two moving entries in
    // BeginShow then start from initPos instead.
    obj.transform().SetLocalPosition({0, h * posYPct, 0});
    BeginShow();
}

void OrsinaSDK_ShowToastBase::AfterShow() {
    Handle<OrsinaSDK_ShowToastBase> self = GetHandle<OrsinaSDK_ShowToastBase>();
    // The stay counts from the end of the entry, so the default values give 1 s in, 1 s of stay
    // and 1 s out.
    tween_ = Tweens::Delay(stayTime, [self] {
        if (auto* t = self.Get()) t->BeginHide();
    });
    tween_->SetTarget(&gameObject());
}

void OrsinaSDK_ShowToastBase::BeginShow() {
    GameObject& obj = gameObject();
    const float d = Duration();
    Handle<OrsinaSDK_ShowToastBase> self = GetHandle<OrsinaSDK_ShowToastBase>();
    auto after = [self] {
        if (auto* t = self.Get()) t->AfterShow();
    };
    const Vec3 start{initPos.x, initPos.y, 0};
    const Vec3 up{initPos.x, initPos.y + moveDis, 0};
    switch (showType) {
        case OrsinaSDK_ToasShowType::Scale:
            obj.transform().SetLocalScale(0);
            tween_ = Tweens::Scale(obj, 1.0f, d)->SetEase(Ease::OutBack)->OnComplete(after);
            break;
        case OrsinaSDK_ToasShowType::Fade: {
            Widget* g = Group();
            g->SetAlpha(0);
            tween_ = GroupAlpha(g, 1, d)->SetEase(Ease::OutBack)->OnComplete(after);
            break;
        }
        case OrsinaSDK_ToasShowType::MoveUp:
            obj.transform().SetLocalPosition(start);
            tween_ = Tweens::MoveLocal(obj, up, d)->SetEase(Ease::OutBack)->OnComplete(after);
            break;
        case OrsinaSDK_ToasShowType::FadeAndMoveUp: {
            obj.transform().SetLocalPosition(start);
            Widget* g = Group();
            g->SetAlpha(0);
            sequence_ = Tweens::NewSequence();
            sequence_->Join(Tweens::MoveLocal(obj, up, d)->SetEase(Ease::OutBack));
            sequence_->Join(GroupAlpha(g, 1, d));
            sequence_->SetTarget(&obj);
            sequence_->OnComplete(after);
            break;
        }
    }
}

// Being inactive is what lets the manager's pool search pick this toast again.
void OrsinaSDK_ShowToastBase::Finish() { gameObject().SetActive(false); }

void OrsinaSDK_ShowToastBase::BeginHide() {
    GameObject& obj = gameObject();
    const float d = Duration();
    Handle<OrsinaSDK_ShowToastBase> self = GetHandle<OrsinaSDK_ShowToastBase>();
    auto done = [self] {
        if (auto* t = self.Get()) t->Finish();
    };
    const Vec3 up{initPos.x, initPos.y + moveDis, 0};
    switch (hideType) {
        case OrsinaSDK_ToasShowType::Scale:
            tween_ = Tweens::Scale(obj, 0.0f, d)->SetEase(Ease::InBack)->OnComplete(done);
            break;
        case OrsinaSDK_ToasShowType::Fade: {
            Widget* g = Group();
            tween_ = GroupAlpha(g, 0, d)->OnComplete([self] {
                auto* t = self.Get();
                if (!t) return;
                // Full alpha is restored before the toast can be reused, since the entries that do
                // not fade leave the alpha alone.
                if (Widget* w = t->canvasGroup_.Get()) w->SetAlpha(1);
                t->Finish();
            });
            break;
        }
        case OrsinaSDK_ToasShowType::MoveUp:
            tween_ = Tweens::MoveLocal(obj, up, d)->SetEase(Ease::InBack)->OnComplete(done);
            break;
        case OrsinaSDK_ToasShowType::FadeAndMoveUp: {
            Widget* g = Group();
            Vec3 from = obj.transform().LocalPosition();
            sequence_ = Tweens::NewSequence();
            // Moves on from the current place: after an entry that rose from 0 to 100, a moveDis
            // of 100 takes the toast to 200.
            sequence_->Join(Tweens::MoveLocal(obj, {from.x, from.y + moveDis, from.z}, d)->SetEase(Ease::InBack));
            sequence_->Join(GroupAlpha(g, 0, d));
            sequence_->SetTarget(&obj);
            sequence_->OnComplete(done);
            break;
        }
    }
}

void OrsinaSDK_ShowToastBase::hideQuick() {
    // Without the kill, a pending stay delay would call BeginHide a second time.
    if (tween_ && tween_->IsActive()) tween_->Kill();
    BeginHide();
}

}  // namespace qm
