/*
 * Builds and fills the title, unlock count and hero icons of one bond. It keeps no state of its
 * own: Build returns the widgets as Parts, and the caller passes them back to Draw together with
 * its own icon pool. Draw may run again and again for different bonds, reusing pooled icons and
 * copying the template only where one is lacking.
 */
#include "heroes/bonds/FetterHeroRow.h"

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "heroes/bonds/UI_FetterItemForHero.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"

namespace qm {

namespace {

std::vector<Handle<Label>> Pair(GameObject& parent, const std::string& name, int size, Vec3 pos, int width, int depth,
                                Color c, Label::Alignment align) {
    return HeroArt::ShadowedLabels(parent, name, "", size, pos, width, depth, c, align);
}

}  // namespace

FetterHeroRow::Parts FetterHeroRow::Build(GameObject& parent, float titleX, float right, float y, float heroY, int width,
                                          int depth) {
    Parts p;
    // Positions are label centres, so half the width is added or taken off. The title starts at
    // titleX (260 / 2 = 130), and with right = 200 the count is centred at 90 and ends at 200.
    p.titleLabels = Pair(parent, "Title", 28, {titleX + 130, y, 0}, 260, depth + 6, {1, 0.92f, 0.6f, 1}, Label::Alignment::Left);
    p.unLockLabels = Pair(parent, "UnLock", 22, {right - 110, y, 0}, 220, depth + 6, Color::White(), Label::Alignment::Right);
    GameObject* scroll = GameObject::Create("HeroScroll", &parent).Get();
    scroll->transform().SetLocalPosition({0, heroY, 0});
    Panel* panel = PopupLayout::AddPanel(*scroll, depth + 2);
    panel->SetClipping(Panel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, static_cast<float>(width), 110});
    auto* view = scroll->AddComponent<ScrollView>();
    view->movement = ScrollView::Movement::Horizontal;
    p.scrollView = view->GetHandle<ScrollView>();
    // Three heroes stand centred; a fourth and more run on to the right (the row scrolls).
    GameObject* heroes = GameObject::Create("Heroes", scroll).Get();
    // Draw puts icon i at 68 * i inside this parent, so icons 0, 1 and 2 land at -68, 0 and 68 in
    // the scroll, and icon 3 at 136.
    heroes->transform().SetLocalPosition({-static_cast<float>(kOffsetX), 0, 0});
    p.heroItemParent = heroes->GetHandle();
    // The template hangs beside the Heroes parent, not in it; Draw copies it into that parent.
    p.heroItem = UI_FetterItemForHero::Build(*scroll, "HeroItem", depth + 3)->GetHandle<UI_FetterItemForHero>();
    return p;
}

// Only the first level's list is counted, so it stands for the whole bond. No levels means 0.
int FetterHeroRow::HeroCount(const std::vector<Quillmoor_FetterData>& levels) {
    return levels.empty() ? 0 : static_cast<int>(levels.front().heroIndexList.size());
}

// With two of three heroes unlocked the 2 is red, followed by a grey "/3"; at 3 of 3 both are
// grey. An index without a hero record counts towards N but not U. With no levels it reads 0/0 in
// grey.
std::string FetterHeroRow::UnlockText(const std::vector<Quillmoor_FetterData>& levels) {
    const int n = HeroCount(levels);
    int u = 0;
    if (!levels.empty())
        for (int index : levels.front().heroIndexList)
            if (std::shared_ptr<HeroData> h = HeroDB::GetData(index); h && h->IsUnlocked()) ++u;
    return "[E3E3E3]" + LanguageManager::Get("unLock") + "(" + (u < n ? "[FF7F80]" : "[E3E3E3]") + std::to_string(u) +
           "[E3E3E3]" + "/" + std::to_string(n) + ")";
}

// The pool belongs to the caller and should be the same one on each call for the same Parts, or
// the copies already made are neither hidden nor reused. Title and count are written even when the
// icons cannot be drawn.
void FetterHeroRow::Draw(Parts& parts, int fetterIndex, const std::vector<Quillmoor_FetterData>& levels,
                         std::vector<Handle<UI_FetterItemForHero>>& pool, bool clickable, bool touchArea,
                         const std::function<void(UI_FetterItemForHero&)>& after) {
    const int n = HeroCount(levels);
    const bool scrolls = n >= kScrollFrom;
    if (ScrollView* v = parts.scrollView.Get()) v->SetEnabled(scrolls);
    Core::RenameLabelArray(parts.unLockLabels, UnlockText(levels));
    Core::RenameLabelArray(parts.titleLabels, LanguageManager::Get("fetter" + std::to_string(fetterIndex)));
    Log::Info("UI_FetterItem.Setup:" + std::to_string(fetterIndex) + "       " + (scrolls ? "True" : "False"));
    GameObject* parent = parts.heroItemParent.Get();
    UI_FetterItemForHero* templ = parts.heroItem.Get();
    if (!parent || !templ || levels.empty()) return;
    // Hiding the whole pool first keeps icons of a longer bond from lingering: with five pooled
    // and three heroes, the last two stay hidden.
    for (auto& h : pool)
        if (UI_FetterItemForHero* icon = h.Get()) icon->gameObject().SetActive(false);
    for (int i = 0; i < n; ++i) {
        UI_FetterItemForHero* icon = nullptr;
        if (i < static_cast<int>(pool.size())) icon = pool[static_cast<std::size_t>(i)].Get();
        if (!icon) {
            GameObject* copy = GameObject::Instantiate(templ->gameObject(), parent).Get();
            icon = copy ? copy->GetComponent<UI_FetterItemForHero>() : nullptr;
            if (!icon) continue;
            copy->SetName("Hero" + std::to_string(i));
            copy->transform().SetLocalScale({1, 1, 1});
            // A slot whose icon was destroyed gets the new copy in place, so the pool does not
            // grow and the other slots keep their positions.
            if (i < static_cast<int>(pool.size())) pool[static_cast<std::size_t>(i)] = icon->GetHandle<UI_FetterItemForHero>();
            else pool.push_back(icon->GetHandle<UI_FetterItemForHero>());
        }
        icon->gameObject().SetActive(true);
        const Vec3 p = icon->transform().LocalPosition();
        // x follows from the index alone, so redrawing a reused icon gives the same place; icon 2
        // sits at 136.
        icon->transform().SetLocalPosition({static_cast<float>(kOffsetX * i), p.y, 0});
        icon->Setup(levels.front(), i, clickable, touchArea);
        // Runs after Setup, so that what the caller changes on the icon is not overwritten by it.
        if (after) after(*icon);
    }
}

}  // namespace qm
