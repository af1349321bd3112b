#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/text/LanguageManager.h"
#include "shell/hud/UI_SoundMusicButtons.h"

namespace qm {

class InputField;
class Label;
class PunchScaleHelp;
class Sprite;
class UI_FontScaler;
class Widget;
struct RedeemCodeDataContent;
enum class OrsinaSDKCdkeyErr;

// The settings screen (popup kind SettingsPopup for the screen state Settings). Its main
// page carries the music, sound and move-suggestion toggles of its base, the diagonal-swap
// option (stored in the profile), the achievements and leaderboards buttons, the rate-us
// fairy, the customer-service contact and the social-media link. Three pages slide in over
// the main page - the credits, the language list and the redeem-code entry - one at a time:
// while a transition runs (`clicked`) or another page is open, a page neither opens nor
// closes. Choosing a language fades the screen out, switches the language and hands over to
// the animated logo, which loads the lobby again; the popup accepts no second language.
// A redeem code goes to the publisher's redeem service behind an input mask that lifts
// after 5 s at the latest; every answer shows its message at the top. An accepted code
// grants its gift in the answer itself (saved with the code's "used" record), then shows its
// message, whose end closes the popup.
class UI_SettingsPopup : public UI_SoundMusicButtons {
public:
    static constexpr const char* kRateUsKey = "rateus";
    static constexpr const char* kLogoTemplate = "Prefabs/QuillmoorLogo";
    // Where the social-media link leads (a setting of the build).
    static inline std::string SocialPageUrl = "https://quillmoor.example/community";
    // The rate prompt of the confirmation dialog, installed by the shop: false when the scene
    // has no dialog to show it.
    static inline std::function<bool()> OpenRateUs;

    // ---- Wiring (set by the template) ----
    Handle<Sprite> bgSprite, blackout, border, cdKeyBorder;
    Handle<Widget> fader, contentFader, creditsFader, languageFader, cdKeyFader;
    Handle<PunchScaleHelp> offsetNode;
    Handle<GameObject> bottomLeftAnchor, bottomRightAnchor, topAnchor;
    Handle<GameObject> backButton, customPageButton, customQQ, achievementButton, leaderboardButton;
    Handle<GameObject> creditsButton, creditsQuitButton, languagesButton, languagesQuitButton;
    Handle<GameObject> cdKeyButton, cdKeyQuitButton, cdKeySureButton;
    Handle<Sprite> DiagonalsButton, DiagonalsButtonSprite;
    std::vector<Handle<Label>> DiagonalsLabels;
    Color DiagonalsOnColors[2], DiagonalsOffColors[2];
    Handle<InputField> cdKeyInput;
    Handle<Label> messagerLabel;
    Handle<Sprite> messagerBg;
    Handle<GameObject> Mask, rateFairy, rateFairyCollider;
    Handle<Widget> twitterCollider;
    Handle<GameObject> langButton;
    Handle<Widget> langButtonHighlight;
    std::vector<Handle<Label>> langButtonLabels;

    // ---- State ----
    bool clicked = false;
    bool creditsOn = false, languageOn = false, cdKeyOn = false;
    bool changingLanguage = false;
    bool created = false;
    bool isWaitOver = false;
    Vec3 backButtonPos, backButtonPosOff;
    static constexpr Color msgOnColor{149.0f / 255, 203.0f / 255, 46.0f / 255, 1};
    static constexpr Color msgOffColor{221.0f / 255, 68.0f / 255, 68.0f / 255, 1};
    static constexpr Color msgOnColorSec{48.0f / 255, 73.0f / 255, 0, 1};
    static constexpr Color msgOffColorSec{161.0f / 255, 0, 70.0f / 255, 1};
    int gapY = 50;
    int gap = 0;

    // The offered languages with their display names, in this order.
    static const std::vector<std::pair<LanguageManager::Locations, std::string>>& Languages();

    // ---- Button handlers ----
    void BackClicked();
    void AchievementClicked();
    void LeaderboardClicked();
    void CreditsClicked();
    void QuitCredits();
    void OpenTwitterLink();
    void CDKeyClicked();
    void QuitCDKey();
    void SureCDKeyClicked();
    void LanguageClicked();
    void QuitLanguage();
    void ToggleDiagonals();
    void OnRateUs();
    void ChangeLanguageTo(LanguageManager::Locations location);
    // Opens the credits page like CreditsClicked without the redeem-page test (no button uses it).
    void DiagonalsClicked();
    // The publisher's custom page: nothing in this system (its button is hidden).
    void CustomPageClicked();

    void UpdateDiagonals();
    void ShowTopMessage(const std::string& text, bool isError, std::function<void()> callback);
    void GetCDKeyReward(std::function<void()> callback);

    // Lays out the settings popup into a template root.
    static void Build(GameObject& root, UI_SettingsPopup& popup);

    // The object that carries the logo (the lobby's main screen), installed by the lobby's
    // registration; null or unset: the popup's parent.
    static inline std::function<GameObject*()> LogoNest;

protected:
    void Start() override;
    void Update() override;

private:
    void Setup();
    void CreateLanguageButtons();
    // The redeem answers.
    void OnRedeemFailed(OrsinaSDKCdkeyErr error);
    void OnRedeemAccepted(const RedeemCodeDataContent& reply);
    // Hides the top message where it stands (tweens killed, back at its start height).
    void HideTopMessage();
    float MessageStartY() const;
    // The hand-over to the animated logo: the logo's statics before its template loads, then
    // the logo under the lobby's logo nest (its intro loads the lobby again).
    static void PrepareLogo();
    void ShowLogo();
    // A free redeem gift through the global manager.
    static void GrantFreeGift(int itemId, int amount);
    // The confirmation dialog's rate-us prompt.
    static void LaunchRateUs();

    Routine OpeningAnimation();
    Routine OpenCreditsPage();
    Routine CloseCreditsPage();
    Routine OpenLanguagePage();
    Routine CloseLanguagePage();
    Routine OpenCDKeyPage();
    Routine CloseCDKeyPage();
    Routine DelayedGameServices(bool achievements);
    Routine RedeemWait();
    Routine TopMessage(bool isError, std::function<void()> callback);
    Routine LanguageChange(LanguageManager::Locations location);

    RoutineHandle messageCoroutine_;
    Handle<UI_FontScaler> fontScaler_;
};

}  // namespace qm
