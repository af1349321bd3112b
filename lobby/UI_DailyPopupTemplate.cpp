// The daily chest's template, drawn in code for the 720 x 1280 design screen: a blackout, the
// chest group (title, burst, chest, panel) and the light/dark question with its two answers,
// and the one button.
#include "lobby/LobbyArt.h"
#include "lobby/UI_DailyPopup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
// Takes a language key, not text. The key is looked up once, when the label is built.
Label* Title(GameObject& parent, const std::string& key, Vec3 pos, int size, int depth) {
    Label* t = PopupLayout::AddLabel(parent, "Title", LanguageManager::Get(key), size, pos, 600, depth, {1, 0.92f, 0.6f, 1});
    t->SetEffect(Label::Effect::Outline);
    t->SetEffectColor({0.1f, 0.06f, 0.16f, 1});
    return t;
}
}  // namespace

// Lays out the objects and fills the popup's handles, which Start and the coroutines resolve
// later, so it has to run before Start. It connects no taps to the popup: Start and ShowQuestion
// do that. Each index and order used here is a contract with the methods that read the arrays.
void UI_DailyPopup::Build(GameObject& root, UI_DailyPopup& popup) {
    LobbyArt::Register();
    // Everything below is placed at depths 120 to 129. OpenChest reads this panel's depth to place
    // the results popup and the button above it.
    PopupLayout::AddPanel(root, 120);
    // The size is only a generous start value; Intro sets it to the screen, or to 720 x 1280 if
    // that is larger.
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 120,
                                              {0, 0, 0, 0.75f});
    PopupLayout::HideArtName(*dim);
    // Following the widget lets the collider take the size that Intro gives the blackout later.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();

    // Title, chest, question and button all hang under this one fader, so a single alpha tween
    // shows or hides them together. The blackout is its sibling and fades on its own.
    GameObject* fader = LobbyArt::AddFader(root, "Fader", {0, 0, 0}, 620, 700, 121);
    popup.fader = fader->GetComponent<Widget>()->GetHandle<Widget>();
    Sprite* back = PopupLayout::AddSpriteChild(*fader, "Background", "Panel_dark", {0, -20, 0}, 600, 620, 121);
    back->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*back);
    Sprite* inner = PopupLayout::AddSpriteChild(*fader, "Inner", "Panel_dark", {0, 10, 0}, 540, 400, 122,
                                                {1, 1, 1, 0.6f});
    inner->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*inner);
    // Takes index 2 of bgResizers, the one ButtonChange leaves at its size.
    Sprite* frame = PopupLayout::AddSpriteChild(*fader, "Frame", "Panel_dark", {0, 10, 0}, 560, 420, 121,
                                                {1, 1, 1, 0});
    PopupLayout::HideArtName(*frame);
    Sprite* shine = PopupLayout::AddSpriteChild(*fader, "Shine", "Panel_dark", {0, 10, 0}, 500, 360, 122,
                                                {1, 1, 1, 0});
    PopupLayout::HideArtName(*shine);
    // The order must match the size table in ButtonChange: back becomes 566 x 345, inner 302 x 280
    // and shine 312 x 285.
    popup.bgResizers = {back->GetHandle<Sprite>(), inner->GetHandle<Sprite>(), frame->GetHandle<Sprite>(),
                        shine->GetHandle<Sprite>()};
    Title(*fader, "daily_title", {0, 250, 0}, 48, 126);

    // Has the same place and size as the question below. ShowQuestion and OpenChest change the
    // alphas so that one gives way to the other.
    GameObject* chestNode = LobbyArt::AddFader(*fader, "MainChestNode", {0, 20, 0}, 540, 400, 123);
    popup.mainChestNode = chestNode->GetComponent<Widget>()->GetHandle<Widget>();
    // The burst has its own fader, so ButtonChange can fade it and switch it off without touching
    // the chest node.
    GameObject* burst = LobbyArt::AddFader(*chestNode, "Starburst", {0, 0, 0}, 400, 400, 123);
    LobbyArt::AddSprite(*burst, "Burst", "Starburst", {0, 0, 0}, 380, 380, 123);
    popup.starburstFader = burst->GetComponent<Widget>()->GetHandle<Widget>();
    // Level 1 is a start value; Start replaces the sprite by the one for the player's chest level.
    popup.chestSprite = LobbyArt::AddSprite(*chestNode, "Chest", LobbyArt::GoldenChest(1), {0, 0, 0}, 220, 190, 124)
                            ->GetHandle<Sprite>();

    // The question: two answers side by side, the chosen one highlighted.
    GameObject* question = LobbyArt::AddFader(*fader, "DarkQuestion", {0, 20, 0}, 540, 400, 123, 0);
    // Stays off for players without dark mode, for whom ShowQuestion is never called.
    question->SetActive(false);
    popup.darkQuestionFader = question->GetComponent<Widget>()->GetHandle<Widget>();
    PopupLayout::AddLabel(*question, "Question", LanguageManager::Get("daily_question"), 30, {0, 170, 0}, 520, 126,
                          Color::White());
    // Each row holds the object name, the sprite name and the language key. Light must stay in row
    // 0 and dark in row 1, because UpdateOptions uses the answer as the index.
    const char* answers[2][3] = {{"AnswerLight", "AnswerLight", "daily_light"}, {"AnswerDark", "AnswerDark", "daily_dark"}};
    for (int i = 0; i < 2; ++i) {
        // With faders 240 wide, the answers span -250 to -10 and 10 to 250, which leaves a gap of
        // 20 and fits the question's width of 540.
        const float x = i == 0 ? -130.0f : 130.0f;
        GameObject* f = LobbyArt::AddFader(*question, answers[i][0], {x, -10, 0}, 240, 260, 124);
        // A fader per answer lets UpdateOptions dim the rejected one to 0.5 while the question's
        // own fader still controls both.
        popup.questioFaders[i] = f->GetComponent<Widget>()->GetHandle<Widget>();
        Sprite* bg = LobbyArt::AddSprite(*f, "BG", answers[i][1], {0, 0, 0}, 230, 250, 124);
        bg->SetType(Sprite::Type::Sliced);
        popup.questioBGs[i] = bg->GetHandle<Sprite>();
        Sprite* chest = LobbyArt::AddSprite(*f, "Chest", LobbyArt::GoldenChest(1), {0, 20, 0}, 176, 152, 125);
        if (i == 0) popup.lightChest = chest->GetHandle<Sprite>();
        Label* name = PopupLayout::AddLabel(*f, "Label", LanguageManager::Get(answers[i][2]), 30, {0, -90, 0}, 200,
                                            126, Color::White());
        name->SetEffect(Label::Effect::Outline);
        name->SetEffectColor({0.1f, 0.06f, 0.16f, 1});
        // At 250 x 270 it reaches 10 units beyond the 230 x 250 background on each side. Both
        // highlights start active; UpdateOptions leaves only the chosen one on.
        Sprite* highlight = LobbyArt::AddSprite(*f, "Highlight", "AnswerHighlight", {0, 0, 0}, 250, 270, 127);
        highlight->SetType(Sprite::Type::Sliced);
        popup.questionHighlights[i] = highlight->gameObject().GetHandle();
        // Transparent until UpdateOptions plays it from alpha 1 back to 0, and drawn above the
        // highlight.
        Sprite* flash = LobbyArt::AddSprite(*f, "Flash", "Flash_white", {0, 0, 0}, 230, 250, 128, {1, 1, 1, 0});
        popup.questionHighlightsFlash[i] = flash->GetHandle<Sprite>();
    }

    // As a child of the fader it vanishes and returns with the group in ButtonChange. Its depth of
    // 129 is the highest in this template.
    GameObject* button = PopupLayout::AddButton(*fader, "OpenButton", LanguageManager::Get("btn_open"), {0, -250, 0},
                                                260, 88, "green", 129);
    popup.openButton = button->GetHandle();
    // Relies on AddButton building a Face/Caption child with a Label. ButtonChange rewrites the
    // caption through this list.
    popup.buttonLabels = {button->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>()};
}

}  // namespace qm
