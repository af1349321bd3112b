/*
 * Builds the lobby's strip of stalls from the profile's records and keeps selection, boss pacers,
 * side buttons and rain in step with it. Awake publishes the manager through a static handle;
 * Start repairs missing unlocks, draws the rain, creates the stalls and centres the starting one.
 * From then on the strip's centring callback drives SelectStore, and the lobby event drives
 * OnMainLobby. The rain flags and the pacer index are static and outlive the scene, while the
 * stall handles belong to one manager. Positions in the stall list equal positions in StoreTypes,
 * which much of the code relies on.
 */
#include "stalls/StoreManager.h"

#include <algorithm>

#include "data/GameSession.h"
#include "data/LevelDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Signal.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "stalls/BossPacer.h"
#include "stalls/UI_Store.h"
#include "stalls/UI_StoreButton.h"
#include "stalls/UI_TrayDots.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
Handle<StoreManager>& Current() {
    static Handle<StoreManager> h;
    return h;
}
// One subscription for the whole class: Start replaces it and OnDestroy drops it, so no lobby
// event arrives through it after the manager is gone.
Subscription& LobbySubscription() {
    static Subscription s;
    return s;
}
}  // namespace

const std::array<Enums::EnemyType, 30>& StoreManager::StoreTypes() { return StoreData::StoreTypes(); }

StoreManager::SelectedStall& StoreManager::SelectedStore() { return StallSelection::Current(); }

StoreManager* StoreManager::Build(GameObject& strip) {
    // A star upgrade plays on a stall of the lobby it was started in and ends with that scene;
    // the stalls built now are not upgrading, and must take the player's taps.
    UI_Store::IsUpgrading = false;
    // The strip's scroll view moves its panel: one page (720 wide) of the village is its view,
    // drawn over the lobby's ground and under the HUD and the popups.
    if (!strip.GetComponent<Panel>()) {
        auto* panel = strip.AddComponent<Panel>();
        panel->SetDepth(1);
        panel->SetClipping(Panel::Clipping::ConstrainButDontClip);
        panel->SetBaseClipRegion({0, 260, 720, 800});
    }
    GameObject* go = GameObject::Create("StoreManager", &strip).Get();
    return go->AddComponent<StoreManager>();
}

Handle<StoreManager> StoreManager::Instance() { return Current(); }

void StoreManager::Awake() {
    // The lobby scene switches the screen to Loading before it builds the village.
    Current() = GetHandle<StoreManager>();
}

void StoreManager::OnDestroy() {
    // Another manager may have registered itself in Awake by now; only the own handle is cleared,
    // so that one stays reachable.
    if (Current().Get() == this) Current() = Handle<StoreManager>();
    LobbySubscription() = Subscription();
}

// A missing record is kept as null and does not end the list, so each position stays the stall
// index. With stars 3, 1, 0, -1, -1 the result has four entries and ends at the first -1.
std::vector<StoreData*> StoreManager::ShownRecords() {
    std::vector<StoreData*> shown;
    for (Enums::EnemyType type : StoreTypes()) {
        StoreData* data = UserProfile::GetStoreData(type);
        shown.push_back(data);
        if (data && data->Stars() < 0) break;
    }
    return shown;
}

int StoreManager::GetAutoScrollIndex(const std::vector<StoreData*>& shown) {
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] && shown[i]->Stars() == 0) return static_cast<int>(i);
    if (shown.empty()) return 0;
    // Without a 0-star stall the strip starts at the first stall of a group of five. The integer
    // division rounds down: 8 shown stalls give 6 / 5 * 5 = 5, while 6 shown stalls give 4 / 5 * 5
    // = 0.
    return std::max(0, (static_cast<int>(shown.size()) - 2) / 5 * 5);
}

int StoreManager::BossPacerIndex(const std::vector<StoreData*>& shown, bool* copy) {
    if (copy) *copy = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]) continue;
        if (shown[i]->Stars() < 0 || shown[i]->Stars() == 0) {
            // A second pacer is wanted only when the found stall has 0 stars and another shown
            // stall follows. Stars 2, 0, -1 give index 1 with a copy due at 2; stars 2, -1 give
            // index 1 without a copy.
            if (copy) *copy = shown[i]->Stars() == 0 && i + 1 < shown.size();
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool StoreManager::CheckForUnlockStoreFails() {
    const bool dark = GameSession::DarkMode;
    // A light pass leaves the dark flag unset, so a dark pass can still follow it; a dark pass
    // sets both and rules out a later light one. The flags are set before the work, so a pass that
    // returns early also counts as done.
    if (dark ? checkedForUnlocksFailDark : checkedForUnlocksFail) return false;
    checkedForUnlocksFail = true;
    if (dark) checkedForUnlocksFailDark = true;
    const auto stages = LevelDB::GetAllStages(false, false);
    if (stages.empty()) return false;
    bool reload = false;
    UserProfile::SaveScope once;
    for (int s = 0; s < static_cast<int>(stages.size()); ++s) {
        const auto stage = static_cast<Enums::StageType>(s);
        const auto records = UserProfile::GetLevelProgress(stage, true);
        // The first stage without progress records ends the whole scan; later stages are not
        // looked at.
        if (records.empty()) break;
        int k = 0;
        for (std::size_t li = 0; li < stages[static_cast<std::size_t>(s)].size(); ++li) {
            const auto& level = stages[static_cast<std::size_t>(s)][li];
            if (!level || !level->IsBoss()) continue;
            // Unbeaten bosses are counted too, because the number must be the boss's place in its
            // stage, not its place among the beaten ones.
            const int boss = k++;
            if (li >= records.size() || records[li].Stars <= 0) continue;
            // Each stage's bosses map to five consecutive stalls, shifted by one because stall 0
            // depends on no boss. The third boss of stage 1 has boss = 2 and gives 5 * 1 + 2 + 1 =
            // 8.
            const int index = 5 * s + boss + 1;
            // The fifth boss of stage 5 would give 30, one past the last stall, so it is skipped
            // before the table is read.
            if (index >= 30) continue;
            // Only a stage's fifth boss leads to the next stage. Of these, stage 4 is the case
            // that opens a stage here and asks for the lobby to be loaded again.
            if ((boss + 1) % 5 == 0) {
                const auto next = static_cast<Enums::StageType>(s + 1);
                const auto unlocked = UserProfile::UnlockedStages();
                if (std::find(unlocked.begin(), unlocked.end(), next) == unlocked.end()) {
                    Log::Info("HEY!!! UNLOCKING " + Enums::ToString(next));
                    if (s == 4) {
                        UserProfile::UnlockNextStage(4);
                        reload = true;
                    }
                }
            }
            // In dark mode the scan checks stages only and leaves the stall records as they are.
            if (dark) continue;
            const Enums::EnemyType type = StoreTypes()[static_cast<std::size_t>(index)];
            StoreData* data = UserProfile::GetStoreData(type);
            if (!data) {
                Log::Warning("STALL INVALID " + Enums::ToString(type));
                // Ending here still reports a stage opened earlier in the scan, so the caller does
                // not miss the reload.
                return reload;
            }
            if (data->Stars() < 0) {
                Log::Warning("SHOP NOT PROPERLY UNLOCKED: " + Enums::ToString(type));
                // The Stego stall waits for its inauguration like a freshly unlocked one.
                data->SetStars(type == Enums::EnemyType::Stego ? 0 : 1);
            }
        }
    }
    return reload;
}

int StoreManager::GetMaxGetDuration() {
    // Starting from 0 keeps a sale that has run past its end from giving a negative time. Sales
    // with 3000 and 200 seconds left give 3000.
    std::int64_t longest = 0;
    for (StoreData* data : ShownRecords()) {
        if (!data || !data->IsOpen()) continue;
        longest = std::max(longest, data->GetDuration(0) - data->ElapsedSeconds());
    }
    return static_cast<int>(longest);
}

bool StoreManager::DrawRain(bool dailyReady, bool hourlyReady) {
    if (UserProfile::XPLevel() <= 4) return false;
    // The random draw comes before the tutorial and gift checks, so whether a number is used up
    // depends on the XP level alone.
    if (!(Random::Value() < Tuning::RainOdds)) return false;
    return !TutorialManager::IsTutorialOn() && !dailyReady && !hourlyReady;
}

bool StoreManager::DrawRain() { return DrawRain(UserProfile::IsDailyRewardReady(), UserProfile::IsHourlyRewardReady()); }

void StoreManager::Start() {
    if (auto hub = Events::Instance())
        LobbySubscription() = hub->UI_On_Lobby.Subscribe([](bool on) {
            // The manager is looked up at each event instead of being captured, so the callback
            // holds no pointer that could outlive it.
            if (auto m = Instance()) m->OnMainLobby(on);
        });
    RainAllowed = true;
    // The repair runs before any stall is built, because it changes the star values the stalls are
    // chosen by. When a stage was opened the scene is loaded again and nothing more is set up
    // here.
    if (CheckForUnlockStoreFails()) {
        SceneManager::LoadScene(1);
        return;
    }
    // These flags are static and may still hold the last visit's state. rainShowing_ is written
    // directly because nothing is being switched, only the starting state set.
    ResumeRaining = false;
    rainShowing_ = false;
    IsRaining = DrawRain();
    CreateStores();
    // The page dots under the strip, outside the part that scrolls.
    if (GameObject* strip = gameObject().Parent(); strip && strip->Parent()) {
        GameObject* tray = GameObject::Create("TrayDots", strip->Parent()).Get();
        const Vec3 p = strip->transform().LocalPosition();
        tray->transform().SetLocalPosition({p.x, p.y - 112, p.z});
        auto* dots = tray->AddComponent<UI_TrayDots>();
        // The dots need the number of stalls, so they come after CreateStores; they also come
        // before the first SelectStore, which marks the starting dot.
        dots->Setup(static_cast<int>(stores_.size()));
        dots_ = dots->GetHandle<UI_TrayDots>();
    }
    SelectStore(autoscroll_);
    // The strip centres the stall nearest the middle when a swipe ends, and that stall becomes
    // the selected one; it starts on the starting stall.
    auto* centre = gameObject().GetOrAddComponent<CenterOnChild>();
    centre->nextPageThreshold = 80;
    // The callback captures a handle, so a centring that ends after the manager is destroyed finds
    // null and does nothing.
    Handle<StoreManager> self = GetHandle<StoreManager>();
    centre->onCenter = [self](GameObject* page) {
        StoreManager* m = self.Get();
        if (!m || !page) return;
        if (StateManager::ScreenState() == Enums::ScreenState::Loading) return;
        for (std::size_t i = 0; i < m->stores_.size(); ++i)
            if (UI_Store* s = m->stores_[i].Get(); s && &s->gameObject() == page) {
                // A newly centred stall slides in with its sound.
                if (static_cast<int>(i) != m->selected_)
                    if (auto sm = SoundManager::Instance()) sm->PlayPitchedSfx(AudioConfig::Slide, 1, false, 0.15f);
                m->SelectStore(static_cast<int>(i));
            }
    };
    if (autoscroll_ >= 0 && autoscroll_ < static_cast<int>(stores_.size()))
        if (UI_Store* s = stores_[static_cast<std::size_t>(autoscroll_)].Get()) {
            // The stiff spring serves only this first centring; the strength goes back to 8 at
            // once for the player's swipes.
            centre->springStrength = 1000;
            centre->CenterOn(&s->gameObject());
            centre->springStrength = 8;
        }
    if (IsRaining) {
        auto selected = SelectedStoreView();
        const StoreData* data = selected ? selected->Data() : nullptr;
        // If SelectStore has already turned the rain on, this second call changes nothing, since
        // ToggleRain ignores a state that already holds.
        if (!(data && data->IsDay())) ToggleRain(true);
    }
}

void StoreManager::CreateStores() {
    const auto shown = ShownRecords();
    stores_.clear();
    UI_StoreButton::Reset();
    // The side bubbles hang from the lobby's right edge above the strip, outside the part
    // that scrolls.
    GameObject* anchor = nullptr;
    if (GameObject* strip = gameObject().Parent(); strip && strip->Parent()) {
        // Buttons left from an earlier call are removed first, so the strip's parent holds one
        // set.
        if (GameObject* old = strip->Parent()->FindChild("StoreButtons")) Destroy(old);
        anchor = GameObject::Create("StoreButtons", strip->Parent()).Get();
        const Vec3 p = strip->transform().LocalPosition();
        // Half a page, 360 of 720, takes the anchor from the strip's centre to its right edge.
        anchor->transform().SetLocalPosition({p.x + 360, p.y + kButtonsTop, p.z});
        // Drawn over the strip's own panel.
        anchor->AddComponent<Panel>()->SetDepth(2);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]) {
            Log::Warning("data[" + std::to_string(i) + "] == null");
            // Empty handles hold the place in both lists, so the stalls after a missing record
            // keep their index.
            stores_.emplace_back();
            UI_StoreButton::All.emplace_back();
            continue;
        }
        GameObject* go = GameObject::Create("ST_" + shown[i]->Name(), &gameObject()).Get();
        // Pages stand side by side, one page width apart: stall 3 sits at x = 2160.
        go->transform().SetLocalPosition({static_cast<float>(i) * 720.0f, 0, 0});
        UI_Store* store = UI_Store::Build(*go);
        // Dragging anywhere on the stall's page swipes the strip.
        if (auto* scroll = gameObject().GetComponentInParent<ScrollView>()) {
            GameObject* drag = GameObject::Create("DragArea", go).Get();
            drag->transform().SetLocalPosition({0, 270, 0});
            auto* area = drag->AddComponent<Widget>();
            area->SetDimensions(720, 740);
            area->SetDepth(4);
            drag->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
            drag->AddComponent<DragScrollView>()->SetTarget(scroll);
        }
        store->SetData(shown[i]->Type);
        store->InitStore();
        stores_.push_back(store->GetHandle<UI_Store>());
        if (anchor) {
            UI_StoreButton::Build(*anchor, shown[i]->Type)->SetupNotification(shown[i]->Type);
        } else {
            UI_StoreButton::All.emplace_back();
        }
    }
    autoscroll_ = GetAutoScrollIndex(shown);
    bool copy = false;
    pacerIndex_ = BossPacerIndex(shown, &copy);
    // PlacePacer looks the stall up in stores_, so the pacers can only be placed once the loop has
    // filled it.
    PlacePacer(pacer_, pacerIndex_);
    PlacePacer(pacerCopy_, copy ? pacerIndex_ + 1 : -1);
}

// Always removes the pacer held in the given handle first, then builds a new one if the stall
// exists. An index outside the list, such as -1, therefore just clears the handle.
void StoreManager::PlacePacer(Handle<BossPacer>& pacer, int index) {
    if (BossPacer* old = pacer.Get()) Destroy(&old->gameObject());
    pacer = Handle<BossPacer>();
    if (index < 0 || index >= static_cast<int>(stores_.size())) return;
    UI_Store* stall = stores_[static_cast<std::size_t>(index)].Get();
    if (!stall) return;
    BossPacer* p = BossPacer::Build(stall->gameObject());
    p->gameObject().transform().SetLocalPosition({0, kPacerY, 0});
    p->InitBossPacer(index);
    pacer = p->GetHandle<BossPacer>();
}

Handle<UI_Store> StoreManager::SelectedStoreView() const {
    if (stores_.empty()) {
        Log::Info("SelectedStore IS NULL");
        return {};
    }
    // Before the first SelectStore, selected_ is -1 and the starting stall stands in for it.
    const int i = selected_ >= 0 ? selected_ : autoscroll_;
    if (i < 0 || i >= static_cast<int>(stores_.size())) return {};
    return stores_[static_cast<std::size_t>(i)];
}

// Moves the strip only; the selection follows through the onCenter callback that Start installs.
void StoreManager::CenterOn(int index) {
    if (index < 0 || index >= static_cast<int>(stores_.size())) return;
    UI_Store* s = stores_[static_cast<std::size_t>(index)].Get();
    auto* centre = gameObject().GetComponent<CenterOnChild>();
    if (s && centre) centre->CenterOn(&s->gameObject());
}

// Records the selection without moving the strip. An index outside the list changes nothing, and
// the list is never longer than StoreTypes, so the table lookup stays in range.
void StoreManager::SelectStore(int index) {
    if (index < 0 || index >= static_cast<int>(stores_.size())) return;
    selected_ = index;
    if (UI_TrayDots* dots = dots_.Get()) dots->Select(index);
    SelectedStore().Type = StoreTypes()[static_cast<std::size_t>(index)];
    // The rain shows only over a stall that does not sell.
    if (auto* store = stores_[static_cast<std::size_t>(index)].Get()) {
        const StoreData* data = store->Data();
        ToggleRain(IsRaining && !(data && data->IsDay()));
    }
}

void StoreManager::AddNotification(Enums::EnemyType type) {
    if (!Instance()) return;
    // Three consecutive enemy type values share one stall index: 12, 13 and 14 all give 4.
    UI_StoreButton::AddToNotications(Enums::ToInt(type) / 3);
}

void StoreManager::RemoveNotification(Enums::EnemyType type, bool force) {
    UI_StoreButton::RemoveNotication(Enums::ToInt(type) / 3, force);
}

void StoreManager::EnableStripScroll(bool on) {
    auto m = Instance();
    if (!m) return;
    if (auto* scroll = m->gameObject().GetComponentInParent<ScrollView>()) scroll->SetEnabled(on);
}

std::vector<int> StoreManager::Actives() { return UI_StoreButton::ActiveIndexes(); }

void StoreManager::UpdateNotifications() {
    if (!Instance()) return;
    UI_StoreButton::UpdateNotifications();
}

void StoreManager::RefreshAllStatus() {
    auto m = Instance();
    if (!m) return;
    for (auto& h : m->stores_)
        if (auto* s = h.Get()) {
            s->UpdateStatus();
            s->UpdateUpgradeUI();
        }
    for (auto& h : UI_StoreButton::All)
        if (UI_StoreButton* b = h.Get()) b->UpdateButton();
    UpdateNotifications();
}

void StoreManager::ToggleRain(bool state) {
    // While rain is not allowed, requests in both directions are ignored, so the state stays as it
    // was when RainAllowed was cleared.
    if (state == rainShowing_ || !RainAllowed) return;
    rainShowing_ = state;
}

void StoreManager::CheckForRain(bool on) {
    // A pause is accepted on any screen, but its end only counts on the main lobby. On a visit
    // without rain neither does anything.
    if ((on || StateManager::ScreenState() == Enums::ScreenState::MainLobby) && IsRaining)
        CeaseRainingMomentarily(on);
}

void StoreManager::CeaseRainingMomentarily(bool state) {
    // ResumeRaining doubles as the mark of a running pause, so a second pause or a second resume
    // is dropped here.
    if (ResumeRaining == state) return;
    ResumeRaining = state;
    ToggleRain(!state);
}

void StoreManager::OnMainLobby(bool on) {
    if (ResumeRaining) {
        if (on) ToggleRain(true);
    } else if (IsRaining) {
        if (!on) {
            ToggleRain(false);
            return;
        }
        auto selected = SelectedStoreView();
        const StoreData* data = selected ? selected->Data() : nullptr;
        if (data && !data->IsDay()) {
            // The previous screen decides between a delayed and an immediate start; both are
            // reached only when the selected stall is not selling.
            if (StateManager::PreviousState() == Enums::ScreenState::Heroes)
                StartCoroutine(RainAfterHeroes());
            else
                ToggleRain(true);
        }
    }
    if (on) RefreshAllStatus();
}

Routine StoreManager::RainAfterHeroes() {
    co_await Wait::Seconds(0.4f);
    // The player may have left the lobby during the wait, so the screen is checked again before
    // the rain starts.
    if (StateManager::ScreenState() == Enums::ScreenState::MainLobby) ToggleRain(true);
}

void StoreManager::SetupNextBossPacer(int index) {
    auto m = Instance();
    if (!m || index < 0 || index >= static_cast<int>(m->stores_.size())) return;
    pacerIndex_ = index;
    // The copy that waited there takes over; the pacer of the inaugurated stall goes.
    if (m->pacerCopy_ && m->pacerCopy_->Index() == index) {
        // The old pacer is destroyed while its handle is still in pacer_. Emptying pacerCopy_
        // afterwards matters too: otherwise both handles would name one object, and replacing the
        // copy would destroy the active pacer.
        m->PlacePacer(m->pacer_, -1);
        m->pacer_ = m->pacerCopy_;
        m->pacerCopy_ = Handle<BossPacer>();
    } else {
        m->PlacePacer(m->pacer_, index);
    }
}

void StoreManager::ShowEvoFeedback(Enums::Evos evo, bool completed) {
    // Dividing by three turns the stall's enemy type into its place in the list, as for the
    // notifications.
    const int index = Enums::ToInt(StoreDB::GetStallByEvo(evo)) / 3;
    auto m = Instance();
    if (!m || index >= static_cast<int>(m->stores_.size())) {
        Log::Warning("STORE NOT FOUND: ShowEvoFeedback");
        return;
    }
    if (UI_Store* stall = m->stores_[static_cast<std::size_t>(index)].Get())
        stall->ShowEvoProgression(UserProfile::GetEvoCounter(evo), completed);
}

void StoreManager::Clear() {
    // The list holds handles, so clearing it does not itself destroy the stall objects.
    if (auto m = Instance()) m->stores_.clear();
    UI_StoreButton::Reset();
}

// Resets static state only; a manager that still exists keeps its stalls and its own selected
// index.
void StoreManager::Reset() {
    StallSelection::Reset();
    IsRaining = false;
    RainAllowed = true;
    ResumeRaining = false;
    rainShowing_ = false;
    pacerIndex_ = -1;
    UI_StoreButton::Reset();
    checkedForUnlocksFail = false;
    checkedForUnlocksFailDark = false;
}

}  // namespace qm
