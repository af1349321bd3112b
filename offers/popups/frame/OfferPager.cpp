/*
 * Keeps the current page, the dots and the arrows of a paged popup in step with the centring
 * component. Build lays out pages and dots; AnimateIntro starts the Intro coroutine, whose first
 * run connects the centring report and centres the start page. From then on a swipe or an arrow
 * tap ends in UpdateCenteredPage, which recolours the dots, moves nowGiftIndex and calls the popup
 * back. allClicked starts true, so arrows are refused until the first Intro has finished.
 */
#include "offers/popups/frame/OfferPager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"
#include "shell/util/Core.h"

namespace qm {

namespace {

void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

// With offSetX 20, three dots stand at -20, 0 and 20, and four at -30, -10, 10 and 30. The fixed
// 10 is half of that default step, so an even row is centred for a step of 20.
float OfferPager::DotX(int i, int n, int offSetX) {
    const int m = n / 2;
    if (n % 2 == 1) return static_cast<float>((i - m) * offSetX);
    return static_cast<float>((i - m + 1) * offSetX - 10);
}

void OfferPager::SetSwipe(bool on) {
    if (BoxCollider2D* c = scrollCollider.Get()) c->SetEnabled(on);
}

// Call it before the first AnimateIntro, since Intro centres a page out of this list. Pages keep
// their own height; x is replaced and z set to 0. With no pages the template dot is hidden.
void OfferPager::Build(const std::vector<Handle<GameObject>>& shownPages) {
    pages = shownPages;
    for (int i = 0; i < PageCount(); ++i)
        if (GameObject* page = pages[static_cast<std::size_t>(i)].Get())
            page->transform().SetLocalPosition({PageX(i), page->transform().LocalPosition().y, 0});
    // Dots: the template dot is dot 0, the others are its copies.
    _bottomItems.clear();
    Sprite* templ = trayNodes.Get();
    Widget* mover = trayNodeMover.Get();
    const int n = PageCount();
    if (templ && mover && n > 0) {
        std::vector<Handle<GameObject>> dots{templ->gameObject().GetHandle()};
        if (n > 1) {
            std::vector<Handle<GameObject>> copies = Core::Duplicate(&templ->gameObject(), n - 1, false);
            dots.insert(dots.end(), copies.begin(), copies.end());
        }
        for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
            GameObject* dot = dots[static_cast<std::size_t>(i)].Get();
            if (!dot) continue;
            dot->SetParent(&mover->gameObject());
            dot->transform().SetLocalScale({1, 1, 1});
            dot->transform().SetLocalPosition({DotX(i, n, offSetX), 0, 0});
            dot->SetName("Dot" + std::to_string(i));
            dot->SetActive(true);
            // UpdateTrayNode takes a position in _bottomItems for a page index, so the dots are
            // appended in page order.
            if (Sprite* s = dot->GetComponent<Sprite>()) _bottomItems.push_back(s->GetHandle<Sprite>());
        }
    } else if (templ) {
        templ->gameObject().SetActive(false);
    }
    if (n == 1) {
        SetSwipe(false);
        if (ScrollView* view = scrollView.Get()) view->SetEnabled(false);
        if (mover) mover->gameObject().SetActive(false);
    }
}

// An index of 0 or of -1 (no page yet) hides the left arrow. Of three pages, page 1 shows both
// arrows and page 2 just the left one.
void OfferPager::ReflashArrow() {
    const int n = PageCount();
    if (n <= 1) {
        Show(leftArrowButton, false);
        Show(rightArrowButton, false);
        return;
    }
    if (nowGiftIndex <= 0) {
        Show(leftArrowButton, false);
        Show(rightArrowButton, true);
        return;
    }
    Show(leftArrowButton, true);
    Show(rightArrowButton, nowGiftIndex < n - 1);
}

// A request that comes while a sequence runs is dropped, not queued.
void OfferPager::AnimateIntro() {
    if (animating) return;
    StartCoroutine(Intro());
}

// The first run also brings in the dots and centres the start page; later runs only hold swipes
// and arrow taps back for a frame. In both cases the end of the routine is what frees swiping and
// allClicked.
Routine OfferPager::Intro() {
    animating = true;
    SetSwipe(false);
    const int target = nowGiftIndex;
    if (firstsy) {
        if (Widget* mover = trayNodeMover.Get()) mover->SetAlpha(0);
        co_await Wait::NextFrame();
        // The report is connected here, a frame after the pages were placed: the centring
        // component's own first centring (the nearest page) is not taken for a page change.
        if (CenterOnChild* c = pageCenterer.Get()) {
            Handle<OfferPager> self = GetHandle<OfferPager>();
            c->onCenter = [self](GameObject* page) {
                if (OfferPager* p = self.Get()) p->UpdateCenteredPage(page);
            };
            // The callback has to be connected before this call, because the report of the start
            // page is what colours its dot and plays an intro that is owed.
            if (target >= 0) CenterOn(target);
        }
        co_await Wait::NextFrame();
        // Raised a frame after the start page was centred, so that first centring still ran with
        // the component's earlier strength.
        if (CenterOnChild* c = pageCenterer.Get()) c->springStrength = 16;
        co_await Wait::NextFrame();
        if (Widget* mover = trayNodeMover.Get()) WidgetTweens::Alpha(*mover, 1, 0.35f);
    } else {
        co_await Wait::NextFrame();
    }
    firstsy = false;
    animating = false;
    SetSwipe(true);
    allClicked = false;
}

void OfferPager::CenterOn(int index) {
    if (index < 0 || index >= PageCount()) return;
    CenterOnChild* c = pageCenterer.Get();
    GameObject* page = pages[static_cast<std::size_t>(index)].Get();
    if (c && page) c->CenterOn(page);
}

// Turns a centred object into the current page. selection follows the reports and decides on the
// slide sound, which stays silent for the first page because selection starts at -1; nowGiftIndex
// is the page the popup works with.
void OfferPager::UpdateCenteredPage(GameObject* page) {
    if (StateManager::ScreenState() != screenState) return;
    int p = -1;
    for (int i = 0; i < PageCount(); ++i)
        if (pages[static_cast<std::size_t>(i)].Get() == page) p = i;
    if (p < 0 && !unknownPageDeselects) {
        Log::Warning("UpdateCenteredPage index problem");
        return;
    }
    // Only selection is cleared here: nowGiftIndex, the dots and the arrows keep the last real
    // page.
    if (p < 0) {
        if (selection >= 0)
            if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::SlideSoftReverse);
        selection = p;
        return;
    }
    // Has to run before nowGiftIndex changes, as UpdateTrayNode returns early for the page already
    // current. Going from page 0 to 1 it compares 1 with 0, recolours the dots and starts the
    // intro sequence; after the assignment below it would do neither.
    UpdateTrayNode(p);
    if (p != selection) {
        if (selection >= 0)
            if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::SlideSoftReverse);
        selection = p;
    }
    if (p == nowGiftIndex) {
        // The start page is current before it is reported, so its intro is played here, and
        // clearing the flag keeps it to one time. With startIntroOnlyOnFirstPage set, a start on
        // page 2 plays none.
        if (strongToScreenSpecial && (!startIntroOnlyOnFirstPage || p == 0)) {
            strongToScreenSpecial = false;
            if (onPageIntro) onPageIntro(p);
        }
        return;
    }
    // Set before the callbacks, so both of them already read the new index.
    nowGiftIndex = p;
    if (onPageIntro) onPageIntro(p);
    if (onPageChanged) onPageChanged(p);
    ReflashArrow();
}

void OfferPager::UpdateTrayNode(int pageIndex) {
    if (StateManager::ScreenState() != screenState) return;
    if (!trayFirstsy && pageIndex == nowGiftIndex) return;
    for (int i = 0; i < static_cast<int>(_bottomItems.size()); ++i) {
        Sprite* dot = _bottomItems[static_cast<std::size_t>(i)].Get();
        if (!dot) continue;
        if (i == pageIndex) {
            dot->SetColor(Color::White());
            // Finishing a punch that still runs lets the next one start from the dot's resting
            // scale.
            Tweens::Complete(&dot->gameObject());
            Tweens::PunchScale(dot->gameObject(), Vec3{1, 1, 1}, 0.3f, 4, 0.5f);
        } else {
            Color c = idleColor;
            c.a = 0.5f;
            dot->SetColor(c);
        }
    }
    // The first colouring comes out of Intro's own centring and needs no further sequence; later
    // page changes start one, which blocks the arrows meanwhile.
    if (!trayFirstsy) AnimateIntro();
    trayFirstsy = false;
}

// The arrow is told by its name, so the two arrow objects need different names; any object not
// named like the left one counts as right.
void OfferPager::SwitchTopIndex(GameObject* arrow) {
    if (allClicked || !arrow) return;
    allClicked = true;
    const GameObject* left = leftArrowButton.Get();
    const int target = left && arrow->Name() == left->Name() ? nowGiftIndex - 1 : nowGiftIndex + 1;
    CenterOn(target);
    ReflashArrow();
    // A target outside the pages changes nothing: the arrows answer again.
    if (!animating) allClicked = false;
}

}  // namespace qm
