/*
 * Shows a simple map panel whenever the screen state is Zone and sends the player back to the
 * lobby from it. Taps only ask StateManager for another state; showing and hiding is left to
 * OnZone, which the zone notice calls. Awake publishes the popup through Current, where the
 * profile listeners look it up.
 */
#include "lobby/UI_ZonePopup.h"

#include "framework/core/StandInCalls.h"
#include "profile/ProfileNotices.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
Handle<UI_ZonePopup>& Current() {
    static Handle<UI_ZonePopup> h;
    return h;
}
// The profile's gem and energy changes reach the open map; subscribed once, for the run.
void ListenToProfile() {
    // The function statics subscribe on the first call only, so a second popup's Awake adds
    // nothing. The handlers look the popup up at each notice instead of capturing one, so they
    // reach whichever is open and do nothing when none is.
    static Subscription gems = ProfileNotices::GemsChanged().Subscribe([] {
        if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get()) map->CheckForGemLabelColor();
    });
    static Subscription energy = ProfileNotices::EnergyChanged().Subscribe([] {
        if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get()) map->CheckForEnergyLabelColor();
    });
}
}  // namespace

Handle<UI_ZonePopup> UI_ZonePopup::Instance() { return Current(); }

void UI_ZonePopup::BackClicked() {
    StandInCalls::Record("UI_ZonePopup.BackClicked");
    const Enums::ScreenState state = StateManager::ScreenState();
    // A tap that arrives in any other state is recorded but moves nothing.
    if (state == Enums::ScreenState::Zone || state == Enums::ScreenState::LevelDetails)
        StateManager::GoTo(Enums::ScreenState::MainLobby);
}
void UI_ZonePopup::ReturnClicked() { StandInCalls::Record("UI_ZonePopup.ReturnClicked"); }

void UI_ZonePopup::Awake() {
    Current() = GetHandle<UI_ZonePopup>();
    ListenToProfile();
}

void UI_ZonePopup::Start() {
    if (Events* hub = Events::Instance().Get()) hub->UI_On_Zone.Add(this, &UI_ZonePopup::OnZone);
    // The notice reports changes only, so the state is also read once here; a switch to Zone
    // before Start would otherwise leave the view hidden.
    OnZone(StateManager::ScreenState() == Enums::ScreenState::Zone);
}

void UI_ZonePopup::OnZone(bool on) {
    if (GameObject* view = View.Get()) view->SetActive(on);
}

UI_ZonePopup* UI_ZonePopup::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("ZonePopup", &parent).Get();
    auto* zone = root->AddComponent<UI_ZonePopup>();
    // The view is a child so that hiding it leaves the root, and the component that must hear the
    // zone notice, active.
    GameObject* view = GameObject::Create("View", root).Get();
    PopupLayout::AddPanel(*view, 50);
    GameObject* window = PopupLayout::AddWindow(*view, LanguageManager::Get("zone_placeholder_title"), {0, 60, 0}, 600,
                                                420, 50);
    PopupLayout::AddLabel(*window, "Text", LanguageManager::Get("zone_placeholder_text"), 32, {0, 40, 0}, 520, 52,
                          PopupLayout::kInk);
    GameObject* back =
        PopupLayout::AddButton(*window, "Back", LanguageManager::Get("zone_back"), {0, -120, 0}, 260, 88, "green", 53);
    Handle<UI_ZonePopup> self = zone->GetHandle<UI_ZonePopup>();
    PopupHelper::RegisterButton(back, [self] {
        if (UI_ZonePopup* z = self.Get()) z->BackClicked();
    }, true);
    view->SetActive(false);
    zone->View = view->GetHandle();
    return zone;
}

void UI_ZonePopup::OnDestroy() {
    // A newer popup may already have taken the slot in its Awake, so only the current holder
    // empties it.
    if (Current().Get() == this) Current() = Handle<UI_ZonePopup>();
}

}  // namespace qm
