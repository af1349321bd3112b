// The template of the loading screen, "prefabs/LoadingPanel/LoadingPanel": a full-screen
// panel drawn above the scene's screens, with the game's name, the tip, the bar and its
// percentage, the health and publishing notices, the cloud-archive notice below them and the
// age-rating icon in the top right corner.
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "sdk/Quillmoor_UserMessage.h"
#include "shell/text/LanguageManager.h"
#include "shell/boot/CheckArchivesTip.h"
#include "shell/boot/LoadingPanel.h"
#include "shell/text/UI_FontScaler.h"
#include "shell/text/UI_FontSwapper.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

namespace {
constexpr Color kTitleColour{1, 0.92f, 0.6f, 1};
constexpr Color kNoticeColour{0.85f, 0.88f, 0.95f, 1};
constexpr int kDepth = 400;

void Build(GameObject& root) {
    PopupLayout::AddPanel(root, kDepth);
    auto* fader = root.AddComponent<Widget>();
    fader->SetDimensions(720, 1280);
    auto* panel = root.AddComponent<LoadingPanel>();

    Sprite* bg = PopupLayout::AddSpriteChild(root, "Background", "Background_blue_dark", {0, 0, 0}, 720, 1700, 0);
    bg->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*bg);
    Label* title = PopupLayout::AddLabel(root, "Title", LanguageManager::Get("game_title"), 72, {0, 260, 0}, 660, 2,
                                         kTitleColour);
    title->SetEffect(Label::Effect::Outline);
    title->SetEffectColor({0.1f, 0.08f, 0.2f, 1});

    Label* tip = PopupLayout::AddLabel(root, "Tip", "", 30, {0, -360, 0}, 640, 2, Color::White());
    Sprite* frame = PopupLayout::AddSpriteChild(root, "Bar", "Bar_grey_dark", {0, -410, 0}, 560, 36, 1);
    PopupLayout::HideArtName(*frame);
    Sprite* fill = PopupLayout::AddSpriteChild(frame->gameObject(), "Fill", "Bar_green", {0, 0, 0}, 552, 28, 2);
    fill->SetType(Sprite::Type::Filled);
    fill->SetFillDirection(Sprite::FillDirection::Horizontal);
    fill->SetFillAmount(0);
    PopupLayout::HideArtName(*fill);
    Label* progress = PopupLayout::AddLabel(root, "Progress", "0.00%", 28, {0, -455, 0}, 300, 3, Color::White());

    Label* health =
        PopupLayout::AddLabel(root, "HealthTip", LanguageManager::Get("loading_health_tip"), 20, {0, -530, 0}, 660, 2,
                              kNoticeColour);
    Label* publish =
        PopupLayout::AddLabel(root, "PublishTip", LanguageManager::Get("loading_publish_tip"), 20, {0, -560, 0}, 660,
                              2, kNoticeColour);
    Label* archives = PopupLayout::AddLabel(root, "ArchivesTip", LanguageManager::Get("loading_archives_tip"), 22,
                                            {0, -600, 0}, 660, 2, kNoticeColour);
    archives->gameObject().AddComponent<Orsina::CheckArchivesTip>();
    // The tip is the screen's longest text: in Russian and the Asian languages it takes the
    // Asian font (Japanese and Korean 1.6 times larger, the others at their size), in the
    // European languages with long words the swapped font with its narrower spacing.
    tip->gameObject().AddComponent<UI_FontScaler>()->scales = true;
    tip->gameObject().AddComponent<UI_FontSwapper>()->fontToSwap = "font/magic";
    Sprite* age = PopupLayout::AddSpriteChild(root, "Age", "age16", {300, 570, 0}, 80, 100, 3);
    auto* message = age->gameObject().AddComponent<Quillmoor_UserMessage>();

    panel->_loadingBar = fill->GetHandle<Sprite>();
    panel->_progressText = progress->GetHandle<Label>();
    panel->_tipText = tip->GetHandle<Label>();
    panel->_archivesTipText = archives->GetHandle<Label>();
    panel->_age = message->GetHandle<Quillmoor_UserMessage>();
    panel->_helthTip = health->gameObject().GetHandle();
    panel->_publishTip = publish->gameObject().GetHandle();
}
}  // namespace

void LoadingPanel::RegisterTemplate() {
    if (!Templates::Exists(kTemplatePath)) Templates::Register(kTemplatePath, [](GameObject& root) { Build(root); });
}

}  // namespace qm
