#include "shop/UI_ConfirmationPopup.h"

#include "platform/core/GameObject.h"
#include "shell/state/AndroidBackButton.h"
#include "shell/text/LanguageManager.h"
#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
struct DialogState {
    Handle<UI_ConfirmationPopup> instance;
    int outOfEnergy = 0;
    std::function<void()> energyCallback;
    std::vector<UI_ConfirmationPopup::Request> requests;
};
DialogState& S() {
    static DialogState s;
    return s;
}
}  // namespace

Handle<UI_ConfirmationPopup> UI_ConfirmationPopup::Instance() { return S().instance; }
bool UI_ConfirmationPopup::IsOn() const { return HasOwner() && gameObject().ActiveInHierarchy(); }

void UI_ConfirmationPopup::LaunchOutOfEnergy(std::function<void()> callback) {
    ++S().outOfEnergy;
    S().energyCallback = std::move(callback);
}

int UI_ConfirmationPopup::OutOfEnergyLaunches() { return S().outOfEnergy; }
const std::function<void()>& UI_ConfirmationPopup::PendingEnergyCallback() { return S().energyCallback; }

void UI_ConfirmationPopup::LaunchConvertCoins(std::function<void()> callback, int totalCost, bool isDark,
                                              NOT_ENOUGH type) {
    Request r;
    r.kind = "ConvertCoins";
    r.amount = totalCost;
    r.isDark = isDark;
    r.type = type;
    r.callback = std::move(callback);
    S().requests.push_back(std::move(r));
}

void UI_ConfirmationPopup::LaunchOutOfTokens(int heroIndex, bool unlocked) {
    Request r;
    r.kind = "OutOfTokens";
    r.heroIndex = heroIndex;
    r.unlocked = unlocked;
    S().requests.push_back(std::move(r));
}

void UI_ConfirmationPopup::LaunchSellTokens(std::function<void()> callback, int heroIndex) {
    Request r;
    r.kind = "SellTokens";
    r.heroIndex = heroIndex;
    r.callback = std::move(callback);
    S().requests.push_back(std::move(r));
}

void UI_ConfirmationPopup::LaunchOutOfEvos(std::function<void()> callback, int heroIndex) {
    Request r;
    r.kind = "OutOfEvos";
    r.heroIndex = heroIndex;
    r.callback = std::move(callback);
    S().requests.push_back(std::move(r));
}

void UI_ConfirmationPopup::LaunchOutOfMaterials(const std::map<Enums::LevelDrop, int>& materials) {
    Request r;
    r.kind = "OutOfMaterials";
    r.materials = materials;
    S().requests.push_back(std::move(r));
}

const std::vector<UI_ConfirmationPopup::Request>& UI_ConfirmationPopup::Requests() { return S().requests; }
void UI_ConfirmationPopup::LaunchAndroidQuitsies() {
    StandInCalls::Record("UI_ConfirmationPopup.LaunchAndroidQuitsies");
    kind_ = Kind::AndroidQuit;
    if (Label* l = Title.Get()) l->SetText(LanguageManager::Get("confirm_quit_title"));
    if (Label* l = Text.Get()) l->SetText(LanguageManager::Get("confirm_exit"));
    if (Label* l = CancelLabel.Get()) l->SetText(LanguageManager::Get("btn_nevermind"));
    if (Label* l = ConfirmLabel.Get()) l->SetText(LanguageManager::Get("btn_quit"));
    if (HasOwner()) gameObject().SetActive(true);
}

void UI_ConfirmationPopup::OnAndroidBack() {
    StandInCalls::Record("UI_ConfirmationPopup.OnAndroidBack");
    OnCancelClicked();
}

void UI_ConfirmationPopup::OnCancelClicked() {
    kind_ = Kind::None;
    if (HasOwner()) gameObject().SetActive(false);
}

void UI_ConfirmationPopup::AndroidQuitConfirmed() {
    StandInCalls::Record("UI_ConfirmationPopup.AndroidQuitConfirmed");
    kind_ = Kind::None;
    AndroidBackButton::QuitApp();
}

void UI_ConfirmationPopup::Reset() { S() = DialogState{}; }

void UI_ConfirmationPopup::Awake() { S().instance = GetHandle<UI_ConfirmationPopup>(); }

void UI_ConfirmationPopup::OnDestroy() {
    if (S().instance.Get() == this) S().instance.Reset();
}

}  // namespace qm
