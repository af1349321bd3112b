/*
 * Builds a scene for trying out the popups by hand: a grid of buttons, two status lines and a
 * tooltip under one camera object. Register ties Build to a build index, and loading that scene
 * runs it. Templates and language are set up first because the buttons and labels take their texts
 * while being built. A popup button moves StateManager to its state with a payload, while the
 * extra buttons call the popup, alert or dark-mode code directly. Alert answers come back to the
 * status component through a handle.
 */
#include "shell/debug/ShellTestScene.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "sdk/CDKeyManager.h"
#include "shell/popups/AlertManager.h"
#include "shell/debug/DebugToolTemplates.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/debug/ShellTestStatus.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"
#include "shell/popups/UI_MessagePopup.h"
#include "shell/popups/UI_ToolTipWidget.h"

namespace qm {

namespace {

using SS = Enums::ScreenState;

// One menu button: the state it enters, the popup kind that gives its caption, and the value
// handed over, which stays empty for states that need none.
struct Entry {
    SS state;
    Enums::Popups kind;
    std::any payload;
};

// The screen states that open a popup, with the payload a screen would hand over.
std::vector<Entry> MenuEntries() {
    std::vector<Entry> out;
    for (Enums::Popups kind : PopupTemplates::Kinds()) {
        const SS state = PopupTemplates::StateOf(kind);
        if (state == SS::None) continue;
        // Declared inside the loop, so no payload carries over to the next kind. std::any gives
        // its value back only for the exact type stored: the growth fund's 2 must be read as int,
        // not as another integer type.
        std::any payload;
        if (state == SS::ItemDetails) payload = Enums::LevelDrop::token_Ninja;
        if (state == SS::Amulets) payload = Enums::HeroClass::Samurai;
        if (state == SS::GrowthFund) payload = 2;
        out.push_back({state, kind, payload});
    }
    return out;
}

// The publisher's redeem service of this scene: codes starting with "GIFT" are a free gift,
// "PAID" a paid product, "USED" already used; any other code fails as a request.
void AnswerRedeemCodes() {
    // Answers from memory and calls answer before the transport returns, so the reply arrives
    // within the request itself. The first argument is true for a failed request and false when
    // the JSON body counts.
    CDKeyManager::Instance().SetTransport([](const std::string& url, CDKeyManager::Answer answer) {
        // Takes the four characters after "code=", which the URL must contain: "code=GIFT77" gives
        // "GIFT". The match is case-sensitive, so "gift77" falls through to the failed request.
        const std::string code = url.substr(url.find("code=") + 5, 4);
        if (code == "GIFT")
            answer(false, R"({"code": 200, "data": {"type": 2, "uniqueId": 101, "goodsNum": 5, "redeemStatus": 0}})");
        else if (code == "PAID")
            answer(false, R"({"code": 200, "data": {"type": 1, "actionId": 3, "redeemStatus": 0}})");
        else if (code == "USED")
            answer(false, R"({"code": 200, "data": {"type": 2, "redeemStatus": 1}})");
        else
            answer(true, "connection refused");
    });
}

void SetAnswer(const Handle<ShellTestStatus>& status, const char* key) {
    // The text is looked up when the alert is answered, and a status component that is gone by
    // then is skipped.
    if (ShellTestStatus* s = status.Get()) s->LastAnswer = LanguageManager::Get(key);
}

}  // namespace

void ShellTestScene::Register(int buildIndex) {
    SceneManager::Register(buildIndex, "ShellTestScene", [](Scene&) { Build(); });
}

void ShellTestScene::Build() {
    PopupTemplates::EnsureRegistered();
    // An existing language manager is kept; a new one is made and set up only when there is none.
    // This has to come before the first LanguageManager::Get below.
    if (!LanguageManager::Instance()) {
        GameObject* lm = GameObject::Create("LanguageManager").Get();
        lm->AddComponent<LanguageManager>()->Setup();
    }
    SoundManager::Init();
    StateManager::Reset();
    AnswerRedeemCodes();

    GameObject::Create("Events")->AddComponent<Events>();
    GameObject::Create("PopupManager")->AddComponent<PopupManager>();

    GameObject* root = UIRoot::Create("UI Root").Get();
    PopupLayout::AddSpriteChild(*root, "Background", "Background_blue_dark", {0, 0, 0}, 720, 1280, -10)
        ->SetType(Sprite::Type::Sliced);
    GameObject* camera = GameObject::Create("Camera", root).Get();

    Label* title = PopupLayout::AddLabel(*camera, "Title", LanguageManager::Get("shelltest_title"), 44, {0, 590, 0}, 660,
                                         2, {1, 0.92f, 0.6f, 1});
    title->SetEffect(Label::Effect::Outline);
    title->SetEffectColor({0.1f, 0.08f, 0.2f, 1});
    Label* statusLabel = PopupLayout::AddLabel(*camera, "Status", "", 26, {0, 532, 0}, 680, 2, Color::White());
    Label* secondLabel = PopupLayout::AddLabel(*camera, "Status2", "", 26, {0, 500, 0}, 680, 2, Color::White());
    auto* status = camera->AddComponent<ShellTestStatus>();
    status->Target = statusLabel->GetHandle<Label>();
    status->Second = secondLabel->GetHandle<Label>();
    // The alert buttons' handlers outlive this function, so they get a handle they can test
    // instead of the raw pointer.
    Handle<ShellTestStatus> statusHandle = status->GetHandle<ShellTestStatus>();

    // The menu doubles as the lobby screen: the host of the press animations.
    GameObject* menu = GameObject::Create("Menu", camera).Get();
    auto* lobby = menu->AddComponent<PopupHelper>();
    std::vector<Entry> entries = MenuEntries();
    int slot = 0;
    // Both button loops share this slot counter, so the extra buttons continue the grid where the
    // popup buttons stop. With 10 popup entries the first extra takes slot 10: column 1, row 3, so
    // x 0 and y 152.
    auto place = [&slot](float& x, float& y) {
        x = -230.0f + 230.0f * static_cast<float>(slot % 3);
        y = 410.0f - 86.0f * static_cast<float>(slot / 3);
        ++slot;
    };
    for (const Entry& e : entries) {
        float x, y;
        place(x, y);
        GameObject* b = PopupLayout::AddButton(*menu, Enums::ToString(e.state), Enums::ToString(e.kind), {x, y, 0}, 214,
                                               74, "purple", 1);
        // Copied because entries is local to Build, while the handler runs on a later press; a
        // reference to e would dangle by then.
        const SS state = e.state;
        const std::any payload = e.payload;
        PopupHelper::RegisterButton(b, [state, payload] { StateManager::GoTo(state, payload); }, true);
    }
    // name becomes the button object's name, and key is the language key of its caption.
    struct Extra {
        const char* name;
        const char* key;
        const char* colour;
        std::function<void()> action;
    };
    const std::vector<Extra> extras = {
        {"Message", "shelltest_btn_message", "blue",
         [] {
             if (auto* m = PopupHelper::LoadPopup<UI_MessagePopup>(Enums::Popups::MessagePopup, nullptr))
                 m->SetMessage(LanguageManager::Get("shelltest_message"));
         }},
        {"Alert", "shelltest_btn_alert", "orange",
         [statusHandle] {
             AlertManager::Instance().ShowOK(LanguageManager::Get("shelltest_alert"),
                                             [statusHandle] { SetAnswer(statusHandle, "alert_ok"); });
         }},
        {"AlertCancel", "shelltest_btn_alert2", "orange",
         [statusHandle] {
             AlertOK* a = AlertManager::Instance().ShowOKAndCancel(
                 LanguageManager::Get("alert_connect_error"), [statusHandle] { SetAnswer(statusHandle, "alert_retry"); },
                 [statusHandle] { SetAnswer(statusHandle, "alert_quit"); });
             // The titles can be set only on an alert that was really made, so a null result ends
             // the handler here.
             if (!a) return;
             a->SetOKBtnTitle(LanguageManager::Get("alert_retry"));
             a->SetCancelBtnTitle(LanguageManager::Get("alert_quit"));
         }},
        {"DarkMode", "shelltest_btn_dark", "grey", [] { StateManager::ToggleDarkMode(!StateManager::DarkMode()); }},
    };
    for (const Extra& e : extras) {
        float x, y;
        place(x, y);
        GameObject* b = PopupLayout::AddButton(*menu, e.name, LanguageManager::Get(e.key), {x, y, 0}, 214, 74, e.colour, 1);
        PopupHelper::RegisterButton(b, e.action, true);
    }

    // The chest-odds tooltip: its icon, and the text that opens above it.
    GameObject* tip = GameObject::Create("Tooltip", camera).Get();
    tip->transform().SetLocalPosition({0, -560, 0});
    auto* tooltip = tip->AddComponent<UI_ToolTipWidget>();
    Sprite* icon = PopupLayout::AddSpriteChild(*tip, "Icon", "Info_icon_blue", {-290, 0, 0}, 72, 72, 3);
    Label* tipText = PopupLayout::AddLabel(*tip, "TipLabel", "", 26, {150, 0, 0}, 340, 5, Color::White());
    // The background is a child of the text, so it shows and hides with it. Its depth of 4 against
    // the text's 5 keeps it behind the letters.
    Sprite* bg = PopupLayout::AddSpriteChild(tipText->gameObject(), "BG", "Tooltip_bg_dark", {0, 0, 0}, 380, 107, 4,
                                             {0.12f, 0.1f, 0.2f, 0.92f});
    bg->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*bg);
    tooltip->ToolTipIcon = icon->GetHandle<Sprite>();
    tooltip->TipLabel = tipText->GetHandle<Label>();
    tooltip->BG = bg->GetHandle<Sprite>();
    // Index 2 is the third chest tier; a table with fewer tiers gives empty odds instead of a read
    // past its end.
    tooltip->InitText(Tuning::ChestTierRarityOdds.size() > 2 ? Tuning::ChestTierRarityOdds[2] : UI_ToolTipWidget::Odds{});
    tooltip->SetupToolTip("");
    // The tooltip starts closed: deactivating the text takes its background along, while the icon
    // and the hint stay visible.
    tipText->gameObject().SetActive(false);
    PopupLayout::AddLabel(*tip, "Hint", LanguageManager::Get("shelltest_tooltip"), 24, {-180, 0, 0}, 160, 2,
                          {0.85f, 0.85f, 0.95f, 1})
        ->SetAlignment(Label::Alignment::Left);

#if QM_DEBUG_TOOLS
    // The debug aids as the lobby carries them (the button and the menu only with the log on).
    DebugToolTemplates::AddDebugControls(*camera);
#endif

    // The nest is handed over before SetupHelper and before the lobby state is set, so both run
    // with it in place.
    GameObject* nest = GameObject::Create("PopupNest", camera).Get();
    PopupHelper::SetPopupNest(nest);
    lobby->SetupHelper();
    // The lobby is on show; nothing in this scene listens to its entry.
    StateManager::SetScreenState(SS::MainLobby);
}

}  // namespace qm
