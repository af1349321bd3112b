#include "heroes/UI_TeamPopup.h"

#include "profile/ProfileNotices.h"

namespace qm {

namespace {
Handle<UI_TeamPopup>& Current() {
    static Handle<UI_TeamPopup> h;
    return h;
}
// A team the profile is about to store reaches the open editor; subscribed once, for the run.
void ListenToProfile() {
    static Subscription decks = ProfileNotices::DeckChanging().Subscribe([](const std::vector<int>& deck) {
        if (UI_TeamPopup* editor = UI_TeamPopup::Instance().Get()) editor->RefreshDeck(deck);
    });
}
}  // namespace

Handle<UI_TeamPopup> UI_TeamPopup::Instance() { return Current(); }

void UI_TeamPopup::Awake() {
    Current() = GetHandle<UI_TeamPopup>();
    ListenToProfile();
}

void UI_TeamPopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_TeamPopup>();
}

}  // namespace qm
