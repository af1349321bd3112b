#include "heroes/roster/RosterOrder.h"

#include <algorithm>
#include <utility>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

using Moment = Enums::TutorialMoment;

// Swaps the hero with `index` into `position`; nothing when it is not listed or the list is
// too short.
void SwapInto(RosterOrder::Heroes& heroes, int index, std::size_t position, bool lockedOnly) {
    if (heroes.size() <= position) return;
    auto it = std::find_if(heroes.begin(), heroes.end(), [index](const auto& h) { return h && h->Index == index; });
    if (it == heroes.end()) return;
    if (lockedOnly && !(*it)->IsLocked()) return;
    std::iter_swap(it, heroes.begin() + static_cast<std::ptrdiff_t>(position));
}

}  // namespace

void RosterOrder::Sort(Heroes& heroes) {
    std::vector<std::pair<float, std::shared_ptr<HeroData>>> keyed;
    keyed.reserve(heroes.size());
    for (auto& h : heroes) keyed.emplace_back(h ? h->OrderByValue() : -1e9f, h);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < heroes.size(); ++i) heroes[i] = keyed[i].second;
}

void RosterOrder::ApplyTutorialOrder(Heroes& heroes) {
    if (!TutorialManager::IsTutorialAvailable()) return;
    // The previous moment and flow step: the overlay clears the pending moment as it starts it,
    // and the level-up lesson moves the flow on to Finished before it opens the roster.
    const Moment last = TutorialManager::LastTutorialMoment();
    if (last == Moment::UnlockPrimm) {
        SwapInto(heroes, 3, 3, true);
        return;
    }
    if (last == Moment::Quickloot || TutorialManager::LastTutorialFlow() == Enums::TutorialFlow::Upgrade_05)
        SwapInto(heroes, 0, 0, false);
}

RosterOrder::Heroes RosterOrder::Light() {
    Heroes out;
    for (const auto& h : HeroDB::GetAllData())
        if (h && (h->IsUnlocked() || h->IsSatisfyFigureOpen())) out.push_back(h);
    Sort(out);
    ApplyTutorialOrder(out);
    return out;
}

RosterOrder::Heroes RosterOrder::Dark() {
    Heroes out = HeroDB::GetAllData_Dark();
    Sort(out);
    return out;
}

}  // namespace qm
