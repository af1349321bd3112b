/*
 * Draws the popup, wires its buttons and runs the chosen command from one static table. Build
 * makes a button per row and stores its handle; Start then gives each button a handler that finds
 * the row again by name and passes it to Run. A row without input acts at once. A row with input
 * hands its action to the input box and starts WaitForInput; the two sides meet in isFinishInput
 * and isInputClose, which the box sets and the routine reads and resets.
 */
#include "shell/debug/Quillmoor_DeBugPopup.h"
#if QM_DEBUG_TOOLS
#include "data/Quillmoor_ControllerDB.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/debug/Quillmoor_DeBugInput.h"
#include "framework/core/StandInCalls.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {

using SS = Enums::ScreenState;

Handle<Quillmoor_DeBugPopup>& InstanceSlot() {
    static Handle<Quillmoor_DeBugPopup> instance;
    return instance;
}

GeneralManager* Manager() { return GeneralManager::Instance().Get(); }

// A timed gift started from the lobby's offer grid, its screen opened 0.5 s later. The wait
// is a tween, so it outlives the popup, which closes at once.
void StartTimedGift(const char* gridCall, SS giftScreen) {
    StandInCalls::Record(std::string("Quillmoor_StoreGridWidget.") + gridCall);
    // The manager is told which gift is meant before either path runs, because the fallback below
    // goes to the general TimeGiftPay state, which does not name the gift.
    if (GeneralManager* gm = Manager()) gm->timeGiftScreen = giftScreen;
    if (Quillmoor_DeBugPopup::StartOfferTimedGift && Quillmoor_DeBugPopup::StartOfferTimedGift(giftScreen)) return;
    Tweens::Delay(0.5f, [] { StateManager::GoTo(SS::TimeGiftPay); });
}

void Record(const std::string& call) { StandInCalls::Record(call); }

}  // namespace

// Built on the first call and kept for the whole run, so references to rows outlive any popup. The
// row values are positional: name, caption, input, closes, action, followUp. Actions look up the
// manager and the SetMonthCard hook when pressed, so either may be set after the table is built.
// Names must stay unique, since Start matches rows by name and would run each match.
const std::vector<Quillmoor_DeBugPopup::Command>& Quillmoor_DeBugPopup::Commands() {
    static const std::vector<Command> commands = {
        {"PayConfigBtn", "Pay config", false, true, [](int) {
             if (GeneralManager* gm = Manager()) gm->CreatPop<PopupHelper>(Enums::Popups::PayConfigPopup);
             else PopupHelper::LoadPopup(Enums::Popups::PayConfigPopup, nullptr);
         }, {}},
        {"goldGradeOnButton", "Gold gift on", false, true, [](int) { StartTimedGift("DebugGoldGradePop", SS::GoldGradePay); }, {}},
        {"goldGradeReflashButton", "Gold gift again", false, true, [](int) { Record("Quillmoor_GoldGradePayDB.DealNewPop"); }, {}},
        {"evoGradeOnButton", "Evo gift: hero", true, true, [](int hero) {
             // Only stores the entered hero index; the gift starts in the follow-up, which runs
             // after the input has ended, so the index is in place first.
             if (GeneralManager* gm = Manager()) gm->evoGrade_heroIndex = hero;
         }, [] { StartTimedGift("DebugEvoGradePop", SS::EvoGradePay); }},
        {"evoGradeReflashButton", "Evo gift again", false, true, [](int) { Record("Quillmoor_EvoGradePayDB.DealNewPop"); }, {}},
        {"passLevelOnButton", "Pass level on", false, true, [](int) {
             if (GeneralManager* gm = Manager()) gm->isDebugPassLevel = true;
         }, {}},
        {"passLevelOffButton", "Pass level off", false, true, [](int) {
             if (GeneralManager* gm = Manager()) gm->isDebugPassLevel = false;
         }, {}},
        {"monthCardOnButton", "Month card on", false, true, [](int) { if (SetMonthCard) SetMonthCard(true); }, {}},
        {"monthCardOffButton", "Month card off", false, true, [](int) { if (SetMonthCard) SetMonthCard(false); }, {}},
        {"smallCardOnButton", "Week card on", false, true, [](int) { Record("Quillmoor_WeekCardPayDB.SetActive true"); }, {}},
        {"smallCardoffButton", "Week card off", false, true, [](int) { Record("Quillmoor_WeekCardPayDB.SetActive false"); }, {}},
        {"clearABController", "Clear A/B", false, true, [](int) { Quillmoor_ControllerDB::Instance().ClearABTest(); }, {}},
        {"spriterLevelButton", "Spirit level =", true, true, [](int level) { UserProfile::SetSpriterLevel(level); }, {}},
        {"spriterRainButton", "Spirit rain =", true, true, [](int amount) {
             // The profile call is given a difference, so the wanted total is turned into one:
             // with 30 held, entering 100 passes 70 and entering 10 passes -20.
             UserProfile::AddSpriterRains(103, amount - UserProfile::GetSpriterRains(103), true);
         }, {}},
        {"spriterRainOnButton", "Rain gift on", false, true, [](int) { StartTimedGift("DebugSpriterRainPop", SS::SpriterRainPay); }, {}},
        {"spriterRainReflashButton", "Rain gift again", false, true, [](int) { Record("Quillmoor_SpriterRainPayDB.DealNewPop"); }, {}},
        {"goldNumButton", "Gold =", true, true, [](int v) { UserProfile::SetGold(v); }, {}},
        {"darkgoldNumButton", "Dark gold =", true, true, [](int v) { UserProfile::SetDarkGold(v); }, {}},
        {"gemNumButton", "Gems =", true, true, [](int v) { UserProfile::SetGems(v); }, {}},
        {"eneryNumButton", "Energy =", true, true, [](int v) { UserProfile::SetEnergy(v); }, {}},
        {"playerLevelButton", "XP level =", true, true, [](int v) { UserProfile::SetXPLevel(v); }, {}},
        {"DataABtn", "Data A", false, true, [](int) { UserProfile::setDataPathValueStorge("data_A"); }, {}},
        {"DataBBtn", "Data B", false, true, [](int) { UserProfile::setDataPathValueStorge("data_B"); }, {}},
        {"DataCBtn", "Data C", false, true, [](int) { UserProfile::setDataPathValueStorge("data_C"); }, {}},
        {"SetTwoStar", "Level: 2 stars", true, true, [](int level) { UserProfile::DebugForStar(level, 2); }, {}},
        {"SetOneStar", "Level: 1 star", true, true, [](int level) { UserProfile::DebugForStar(level, 1); }, {}},
        {"SubscribeEnergy", "Remind energy", false, true, [](int) { GeneralManager::DebugSubcribeEnergy(); }, {}},
        {"SubscribeStore", "Remind stalls", false, true, [](int) { GeneralManager::DebugSubscribeStore(); }, {}},
    };
    return commands;
}

Handle<Quillmoor_DeBugPopup> Quillmoor_DeBugPopup::Instance() { return InstanceSlot(); }

void Quillmoor_DeBugPopup::Awake() { InstanceSlot() = GetHandle<Quillmoor_DeBugPopup>(); }

void Quillmoor_DeBugPopup::OnDestroy() {
    // A newer popup's Awake may already have taken the slot, so only the popup still held there
    // clears it.
    if (InstanceSlot().Get() == this) InstanceSlot() = {};
}

void Quillmoor_DeBugPopup::Start() {
    isFinishInput = true;
    isInputClose = false;
    SwitchFader(true, false);
    Handle<Quillmoor_DeBugPopup> self = GetHandle<Quillmoor_DeBugPopup>();
    if (closeButton) RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->OnClose();
    }, true);
    for (const auto& [name, button] : commandButtons) {
        // The handler keeps a handle and its own copy of the name, nothing that lives inside the
        // popup, so a press after the popup is gone finds a null handle and returns.
        const std::string commandName = name;
        RegisterButton(button.Get(), [self, commandName] {
            auto* p = self.Get();
            if (!p) return;
            for (const Command& c : Commands())
                if (c.name == commandName) p->Run(c);
        }, true);
    }
}

// Only the alpha changes. Neither group is deactivated here, so Run itself turns away commands
// while an input is pending.
void Quillmoor_DeBugPopup::SwitchFader(bool buttons, bool insider) {
    if (Widget* w = buttonFader.Get()) w->SetAlpha(buttons ? 1 : 0);
    if (Widget* w = InsideFader.Get()) w->SetAlpha(insider ? 1 : 0);
}

void Quillmoor_DeBugPopup::Run(const Command& command) {
    if (!isFinishInput) return;  // an input is pending
    Log::Info("DEBUG COMMAND " + command.name);
    if (!command.input) {
        // Actions of rows without input ignore their argument, so 0 is just a filler.
        if (command.action) command.action(0);
        if (command.followUp) command.followUp();
        if (command.closes) OnClose();
        return;
    }
    // Cleared before the routine starts: otherwise its first test would find the input finished,
    // run the follow-up and close the popup without a value.
    isFinishInput = false;
    SwitchFader(false, true);
    // The action takes an int, which only the first overload accepts, so it lands in
    // confirmCallBack, the one OnConfirm calls.
    if (Quillmoor_DeBugInput* input = FaderInput.Get()) input->SetConfirmCallBack(command.action);
    StartCoroutine(WaitForInput(command.followUp));
}

Routine Quillmoor_DeBugPopup::WaitForInput(std::function<void()> followUp) {
    while (!isFinishInput) co_await Wait::NextFrame();
    // The outcome is copied before both flags are reset for the next command. After a close the
    // follow-up is skipped and the popup stays; for evoGradeOnButton this means that no gift
    // starts. After a confirm the action has already run inside OnConfirm, so only the follow-up
    // is left.
    const bool closed = isInputClose;
    isFinishInput = true;
    isInputClose = false;
    if (closed) {
        SwitchFader(true, false);
        co_return;
    }
    if (followUp) followUp();
    OnClose();
}

void Quillmoor_DeBugPopup::OnClose() { Destroy(&gameObject()); }

void Quillmoor_DeBugPopup::Build(GameObject& root, Quillmoor_DeBugPopup& popup) {
    PopupLayout::AddPanel(root, 50);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 0,
                                              {0, 0, 0, 0.85f});
    PopupLayout::HideArtName(*dim);
    // The dimmer's 2000 x 3000 is larger than the 720 x 1280 design screen, and the collider takes
    // its size from the widget, so it needs no numbers of its own.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    GameObject* window = PopupLayout::AddWindow(root, "Debug", {0, 0, 0}, 700, 1200, 1);

    Widget* buttons = GameObject::Create("Buttons", window)->AddComponent<Widget>();
    buttons->SetDimensions(680, 1000);
    popup.buttonFader = buttons->GetHandle<Widget>();
    int slot = 0;
    for (const Command& c : Commands()) {
        // Three columns 224 apart and rows 76 apart, filled from the left; slot / 3 relies on
        // integer division. Slot 4 is column 1, row 1: x 0, y 394. The 28 commands end at slot 27,
        // y -214, which leaves free rows above the Close button at -540.
        const float x = -224.0f + 224.0f * static_cast<float>(slot % 3);
        const float y = 470.0f - 76.0f * static_cast<float>(slot / 3);
        const char* colour = c.input ? "orange" : "blue";
        GameObject* b = PopupLayout::AddButton(buttons->gameObject(), c.name, c.caption, {x, y, 0}, 216, 66, colour, 5);
        if (Label* caption = b->FindChild("Face/Caption")->GetComponent<Label>()) caption->SetFontSize(28);
        popup.commandButtons.push_back({c.name, b->GetHandle()});
        ++slot;
    }

    Widget* inside = GameObject::Create("Input", window)->AddComponent<Widget>();
    inside->SetDimensions(680, 400);
    popup.InsideFader = inside->GetHandle<Widget>();
    GameObject& box = inside->gameObject();
    PopupLayout::AddLabel(box, "Hint", "Value (decimal integer)", 32, {0, 140, 0}, 600, 6, PopupLayout::kInk);
    GameObject* field = GameObject::Create("Field", &box).Get();
    field->transform().SetLocalPosition({0, 50, 0});
    PopupLayout::AddSprite(*field, "Input_white", 480, 84, 5)->SetType(Sprite::Type::Sliced);
    field->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    Label* text = PopupLayout::AddLabel(*field, "Label", "", 34, {0, 0, 0}, 440, 7, PopupLayout::kInk);
    auto* inputField = field->AddComponent<InputField>();
    // Twelve characters is more than ParseDecimal accepts (a sign and nine digits), so an overlong
    // entry can be typed and is refused on confirm.
    inputField->characterLimit = 12;
    inputField->SetLabel(text);
    auto* input = box.AddComponent<Quillmoor_DeBugInput>();
    input->cdKeyInput = inputField->GetHandle<InputField>();
    input->confirmButton = PopupLayout::AddButton(box, "Confirm", "OK", {-130, -60, 0}, 220, 80, "green", 6)->GetHandle();
    input->closeButton = PopupLayout::AddButton(box, "CloseInput", "Close", {130, -60, 0}, 220, 80, "red", 6)->GetHandle();
    popup.FaderInput = input->GetHandle<Quillmoor_DeBugInput>();

    popup.closeButton = PopupLayout::AddButton(*window, "Close", "Close", {0, -540, 0}, 240, 80, "red", 5)->GetHandle();
}

}  // namespace qm
#endif
