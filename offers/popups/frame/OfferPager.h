#pragma once
#include <functional>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class BoxCollider2D;
class CenterOnChild;
class GameObject;
class ScrollView;
class Sprite;
class Widget;

// The pager of the paged offer popups (the time-limited gift carousel, the stage packs): one
// page a screen half apart in a horizontal view, a row of dots under them and two arrows.
// The centring component springs a page to the centre at the end of a swipe or when asked and
// reports it; the pager makes that page current, colours its dot and asks its popup to play
// the page's intro. Arrow taps are refused during an intro sequence, so two taps in one frame
// move one page.
class OfferPager : public Behaviour {
public:
    // The popup's screen state: reports that come while another state holds change nothing.
    Enums::ScreenState screenState = Enums::ScreenState::None;
    Handle<GameObject> leftArrowButton, rightArrowButton;
    Handle<Widget> trayNodeMover;
    Handle<Sprite> trayNodes;
    Handle<CenterOnChild> pageCenterer;
    Handle<BoxCollider2D> scrollCollider;
    Handle<ScrollView> scrollView;
    Color idleColor{128 / 255.0f, 107 / 255.0f, 178 / 255.0f, 1};
    int offSetX = 20;

    int nowGiftIndex = -1;
    int selection = -1;
    bool allClicked = true;
    bool animating = false;
    bool firstsy = true;
    bool trayFirstsy = true;
    bool strongToScreenSpecial = false;
    // The start page's intro is owed only when it is page 0 (the stage packs), or whichever
    // page it is (the carousel).
    bool startIntroOnlyOnFirstPage = false;
    // A report of an object that is no page: the carousel takes it as no page selected (with
    // the slide sound when a page was); the stage packs log it and change nothing.
    bool unknownPageDeselects = false;
    std::vector<Handle<GameObject>> pages;
    std::vector<Handle<Sprite>> _bottomItems;

    // The popup's answers: a page became current (index), a page is to play its intro.
    std::function<void(int)> onPageChanged;
    std::function<void(int)> onPageIntro;

    // Page i's place in the row: i x 360 (half the 720 design width).
    static float PageX(int i) { return static_cast<float>(i * 360); }
    // Dot i of n: centred on 0, offSetX apart.
    static float DotX(int i, int n, int offSetX);
    int PageCount() const { return static_cast<int>(pages.size()); }
    // Places the pages, builds the dots and, with one page, switches swiping and the dots off.
    void Build(const std::vector<Handle<GameObject>>& shownPages);
    void ReflashArrow();
    void AnimateIntro();
    void UpdateCenteredPage(GameObject* page);
    void UpdateTrayNode(int pageIndex);
    // An arrow tapped (its own object): one page left or right.
    void SwitchTopIndex(GameObject* arrow);
    // Centres page i and reports it at once.
    void CenterOn(int index);

private:
    Routine Intro();
    void SetSwipe(bool on);
};

}  // namespace qm
