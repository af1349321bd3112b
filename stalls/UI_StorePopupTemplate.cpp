// The stall popup's template, drawn in code for the 720 x 1280 design screen: one backdrop and
// two faces. The info face: the stall's name, stars and picture, its evo material with the
// counter and its bar, and the tooltip (payout, sale length, opening cost) over the go-to-upgrade
// button. The upgrade face: name, picture, stars with the marker of the star to buy, the three
// steps of the next star, the evo materials it grants, the ingredients and the XP level. The
// quit button sits in a group at the bottom left, the upgrade face's buttons in a row at the
// bottom; both slide in and out.
#include "heroes/growth/UI_EvoWidget.h"
#include "heroes/widgets/UI_RecipeItemWidget.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "stalls/UI_StorePopup.h"
#include "stalls/UI_Tooltip.h"
#include "stalls/visuals/StallSprites.h"

namespace qm {

namespace {
// One dark purple serves Layered twice, as the face of the shadow copy and as the outline of the
// front copy, so both change together.
constexpr Color kShade{0.12f, 0.07f, 0.15f, 1};
// The returned pointer is for finishing the sprite during the build; what the popup and the
// tooltip keep is a handle taken from it. The position is local to parent.
Sprite* Add(GameObject& parent, const std::string& name, const char* atlas, const std::string& sprite, Vec3 pos, int w,
            int h, int depth, Color c = Color::White()) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    auto* s = o->AddComponent<Sprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    s->SetColor(c);
    return s;
}
// A bare widget without a picture, on an object that other parts are parented to, so that one
// alpha can fade the whole group. It starts at the size of the design screen; callers with a
// smaller group take the widget through out and resize it, as Build does for NotAvailableNode (500
// x 80) and EvolveButtonNode (320 x 110).
GameObject* Fader(GameObject& parent, const std::string& name, Vec3 pos, int depth, Widget** out = nullptr) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    auto* w = o->AddComponent<Widget>();
    w->SetDimensions(720, 1280);
    w->SetDepth(depth);
    if (out) *out = w;
    return o;
}
// Draws the same text twice: a dark copy 2 to the right and 3 down, and an outlined copy one depth
// higher. A set therefore takes two depths: passing 124 uses 124 and 125. The front label comes
// first in the result, and the tooltip code relies on that order when it switches element 0 on or
// off.
std::vector<Handle<Label>> Layered(GameObject& parent, const std::string& name, const std::string& text, Vec3 pos, int size,
                                   int width, int depth, Color face = Color::White()) {
    Label* back = PopupLayout::AddLabel(parent, name + "Shadow", text, size, {pos.x + 2, pos.y - 3, 0}, width, depth, kShade);
    Label* front = PopupLayout::AddLabel(parent, name, text, size, pos, width, depth + 1, face);
    front->SetEffect(Label::Effect::Outline);
    front->SetEffectColor(kShade);
    return {front->GetHandle<Label>(), back->GetHandle<Label>()};
}
// Element i of the result is star i + 1. The row object is not returned, so Build reaches it later
// as the parent of the first star.
std::vector<Handle<Sprite>> StarRow(GameObject& parent, const std::string& name, Vec3 pos, int depth) {
    GameObject* row = GameObject::Create(name, &parent).Get();
    row->transform().SetLocalPosition(pos);
    std::vector<Handle<Sprite>> stars;
    for (int i = 0; i < 6; ++i) {
        // Five stars centred; the sixth, shown only with the sixth star's offer, to their right.
        Sprite* s = Add(*row, "Star" + std::to_string(i), "HeroesAtlas", "star_tile3_off",
                        {UI_StorePopup::stargap * static_cast<float>(i - 2), 0, 0}, 30, 30, depth);
        if (i == 5) s->gameObject().SetActive(false);
        stars.push_back(s->GetHandle<Sprite>());
    }
    return stars;
}
// Sliced drawing stretches the middle of the picture and keeps its border at one thickness, so the
// same art serves a 520 x 150 panel and a 600 x 900 card.
Sprite* Card(GameObject& parent, const std::string& name, Vec3 pos, int w, int h, int depth, Color c) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, "Panel_dark", pos, w, h, depth, c);
    s->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*s);
    return s;
}
}  // namespace

// Everything hangs under root, and popup receives handles to the parts that are filled, faded or
// moved later; labels built with an empty text wait for that. Register runs first so that the
// atlas exists before a sprite names it. Base depths climb from the backdrop (120) through the
// info face (from 121) and the upgrade face (from 126) to the button groups (131), so a new part
// has to fit the band of its own group.
void UI_StorePopup::Build(GameObject& root, UI_StorePopup& popup) {
    StallSprites::Register();
    const char* stall = StallSprites::kAtlas;
    PopupLayout::AddPanel(root, 120);
    // Far larger than the 720 x 1280 design screen, so screens of other proportions are still
    // covered to their edges. Its alpha starts at 0, so the backdrop is invisible until something
    // raises it.
    Sprite* blackout = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 120,
                                                   {0.16f, 0.12f, 0.22f, 0});
    PopupLayout::HideArtName(*blackout);
    blackout->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.Blackout = blackout->GetHandle<Widget>();

    // ---- The info face ----
    Widget* info = nullptr;
    GameObject* infoFace = Fader(root, "InfoFader", {0, 0, 0}, 121, &info);
    popup.InfoFader = info->GetHandle<Widget>();
    Card(*infoFace, "Card", {0, 40, 0}, 600, 860, 121, {1, 1, 1, 0.95f});
    // Same centre as the card but 16 wider and 16 taller, which leaves a rim of 8 on each side. It
    // is built fully transparent, and the handle lets the popup colour it later.
    popup.PopupEdge = Card(*infoFace, "PopupEdge", {0, 40, 0}, 616, 876, 121, {1, 1, 1, 0})->GetHandle<Sprite>();
    popup.TitleLabelsInfo = Layered(*infoFace, "Title", "", {0, 440, 0}, 44, 560, 124);
    popup.StarsSpritesInfo = StarRow(*infoFace, "StarsInfo", {0, 370, 0}, 124);
    popup.StoreIconInfo = Add(*infoFace, "StoreIconInfo", "HeroesAtlas", "store_00_00_mini", {0, 240, 0}, 220, 180, 124)->GetHandle<Sprite>();
    GameObject* evoNode = GameObject::Create("EvoNode", infoFace).Get();
    evoNode->transform().SetLocalPosition({0, 40, 0});
    Card(*evoNode, "EvoPanel", {0, 0, 0}, 520, 150, 122, {1, 1, 1, 0.6f});
    PopupLayout::AddLabel(*evoNode, "DropsLabel", LanguageManager::Get("stall_evo_drop"), 22, {-180, 66, 0}, 120, 124, {0.85f, 0.8f, 0.95f, 1});
    popup.StallEvo = UI_EvoWidget::Build(*evoNode, "StallEvo", {-180, 0, 0}, 124)->GetHandle<UI_EvoWidget>();
    popup.evoNameLabels = Layered(*evoNode, "EvoName", "", {40, 40, 0}, 30, 320, 124);
    popup.evoInfoLabels = Layered(*evoNode, "EvoInfo", "", {40, 0, 0}, 26, 200, 124);
    // Starts two depths above the evo widget's base of 124, because the counter is laid over the
    // widget's lower right part.
    popup.evoMultiplierLabels = Layered(*evoNode, "EvoMultiplier", "", {-130, -44, 0}, 24, 80, 126);
    Add(*evoNode, "EvoBarBack", stall, "progress_bar_bg", {40, -36, 0}, 300, 22, 123);
    // The anchor marks the left end of the bar's background: that one is centred at x 40 and 300
    // wide, so it starts at 40 - 150 = -110. Changing the background's place or width means moving
    // this anchor too.
    GameObject* barAnchor = GameObject::Create("EvoBarAnchor", evoNode).Get();
    barAnchor->transform().SetLocalPosition({-110, -36, 0});
    Sprite* evoShadow = Add(*barAnchor, "EvoBarShadow", stall, "progress_bar_bg", {0, -3, 0}, 300, 22, 123, {0, 0, 0, 0.4f});
    // The position is written again after the pivot, so the left edge ends on the anchor whatever
    // the pivot change did to the transform. The same order is used for the bar itself.
    evoShadow->SetPivot(Pivot::Left);
    // Pinned at its left edge (the anchor): the bar grows to the right.
    evoShadow->transform().SetLocalPosition({0, -3, 0});
    Sprite* evoBar = Add(*barAnchor, "EvoBar", stall, "progress_bar_red", {0, 0, 0}, 300, 22, 124);
    evoBar->SetPivot(Pivot::Left);
    // Pinned at its left edge (the anchor): the bar grows to the right.
    evoBar->transform().SetLocalPosition({0, 0, 0});
    popup.EvoBar = evoBar->GetHandle<Sprite>();
    // The shadow is a separate sprite of the same width, so code that changes the bar's width has
    // to change the shadow's as well.
    popup.EvoBarShadow = evoShadow->GetHandle<Sprite>();

    // The tooltip: payout, sale length, opening cost.
    GameObject* tip = GameObject::Create("Tooltip", infoFace).Get();
    tip->transform().SetLocalPosition({0, -150, 0});
    auto* tooltip = tip->AddComponent<UI_Tooltip>();
    Card(*tip, "TipPanel", {0, 0, 0}, 520, 170, 122, {1, 1, 1, 0.6f});
    // The two arrays run in parallel: entry i names the caption object and gives the language key
    // for the same row.
    const char* rows[3] = {"Coin", "Clock", "Ingredient"};
    const char* keys[3] = {"stall_earnings", "stall_duration", "stall_to_open"};
    for (int i = 0; i < 3; ++i) {
        // Gives rows at 50, 0 and -50. The icons below repeat these heights as plain numbers, and
        // captions and values both sit 14 higher (64, 14 and -36), so a new spacing has to be
        // carried into all of them.
        const float y = 50.0f - 50.0f * static_cast<float>(i);
        PopupLayout::AddLabel(*tip, std::string(rows[i]) + "Caption", LanguageManager::Get(keys[i]), 26, {-110, y + 14, 0}, 260, 124,
                              {0.85f, 0.8f, 0.95f, 1});
    }
    tooltip->CoinIcon = Add(*tip, "CoinIcon", "CollectionFXAtlas", "CoinIconUI3_1.5x", {70, 50, 0}, 36, 36, 124)->GetHandle<Sprite>();
    tooltip->CoinLabels = Layered(*tip, "CoinLabels", "", {160, 64, 0}, 28, 160, 124);
    // These two lines share the payout row with CoinLabels, one above the other, and take its
    // place at six stars.
    tooltip->GoldRewardTinyLabels = Layered(*tip, "GoldTiny", "", {150, 74, 0}, 22, 160, 124);
    tooltip->DarkGoldRewardTinyLabels = Layered(*tip, "DarkGoldTiny", "", {150, 48, 0}, 22, 160, 124, {0.8f, 0.6f, 1, 1});
    // The template starts in the state for fewer than six stars; InitToolTip later switches the
    // same front labels according to the stall.
    for (auto* set : {&tooltip->GoldRewardTinyLabels, &tooltip->DarkGoldRewardTinyLabels})
        if (Label* l = (*set)[0].Get()) l->gameObject().SetActive(false);
    tooltip->ClockIcon = Add(*tip, "ClockIcon", stall, "open_clock", {70, 0, 0}, 36, 36, 124)->GetHandle<Sprite>();
    tooltip->TimerLabels = Layered(*tip, "TimerLabels", "", {160, 14, 0}, 28, 160, 124);
    // The picture and its size are placeholders: InitToolTip puts in the bubble of the stall's own
    // enemy type.
    tooltip->IngredientIcon = Add(*tip, "IngredientIcon", "CollectionFXAtlas", "blob_bubble", {70, -50, 0}, 40, 40, 124)->GetHandle<Sprite>();
    tooltip->IngredientLabels = Layered(*tip, "IngredientLabels", "", {160, -36, 0}, 28, 160, 124);
    popup.Tooltip = tooltip->GetHandle<UI_Tooltip>();

    GameObject* go = PopupLayout::AddButton(*infoFace, "GoToUpgradeButton", LanguageManager::Get("stall_upgrade"), {0, -320, 0}, 300, 96,
                                            "green", 125);
    popup.GoToUpgradeButton = go->GetHandle();
    // A child of the button, so it moves and hides with it. One depth lower, 20 wider and 14
    // taller, it shows as a rim of 10 at the sides and 7 above and below.
    Sprite* glowInfo = Add(*go, "ButtonHighlightInfo", stall, "store_flash", {0, 0, 0}, 320, 110, 124, {1, 1, 0.6f, 0.35f});
    PopupLayout::HideArtName(*glowInfo);
    popup.ButtonHighlightInfo = glowInfo->gameObject().GetHandle();
    // Stands at the same place as the go-to-upgrade button, and both are left active here, so the
    // code that fills the popup has to show one and hide the other.
    GameObject* fully = GameObject::Create("FullyUpgradedNode", infoFace).Get();
    fully->transform().SetLocalPosition({0, -320, 0});
    Layered(*fully, "Label", LanguageManager::Get("stall_fully_upgraded"), {0, 16, 0}, 34, 500, 125, {1, 0.9f, 0.5f, 1});
    popup.FullyUpgradedNode = fully->GetHandle();

    // ---- The upgrade face ----
    Widget* upgrade = nullptr;
    GameObject* upFace = Fader(root, "UpgradeFader", {0, 0, 0}, 126, &upgrade);
    popup.UpgradeFader = upgrade->GetHandle<Widget>();
    // The info face keeps its full alpha, so the popup starts on that one. The upgrade face is
    // transparent rather than inactive, and raising this single alpha brings all of it in.
    upgrade->SetAlpha(0);
    Card(*upFace, "Card", {0, 60, 0}, 600, 900, 126, {1, 1, 1, 0.9f});
    popup.TitleLabels = Layered(*upFace, "Title", "", {0, 480, 0}, 44, 560, 128);
    // Three quarters of the info face's 220 x 180, so the picture keeps its proportions.
    popup.StoreIcon = Add(*upFace, "StoreIcon", "HeroesAtlas", "store_00_00_mini", {0, 360, 0}, 165, 135, 128)->GetHandle<Sprite>();
    popup.StarsSprites = StarRow(*upFace, "Stars", {0, 270, 0}, 128);
    // The marker stands over the star to buy: its row starts at the first star and moves with
    // the stars.
    GameObject* blinkRow = GameObject::Create("StarBlinkRow", popup.StarsSprites[0]->gameObject().Parent()).Get();
    // Cancels the offset of the first star, so inside this row star i lies at i gaps. For the
    // fourth star (i = 3) the marker goes to 3 gaps, which is -2 + 3 = 1 gap from the centre, just
    // where StarRow put that star.
    blinkRow->transform().SetLocalPosition({-2.0f * UI_StorePopup::stargap, 0, 0});
    // One depth below the stars and 4 larger than their 30, so it glows around the star without
    // covering it.
    Sprite* blink = Add(*blinkRow, "StarBlink", stall, "store_flash", {0, 0, 0}, 34, 34, 127, {1, 1, 0.5f, 0.6f});
    PopupLayout::HideArtName(*blink);
    popup.StarBlink = blink->gameObject().GetHandle();
    PopupLayout::AddLabel(*upFace, "NextStar", LanguageManager::Get("stall_next_star"), 26, {0, 236, 0}, 400, 128, {0.9f, 0.88f, 1, 1});
    GameObject* steps = GameObject::Create("Steps", upFace).Get();
    steps->transform().SetLocalPosition({0, 120, 0});
    Card(*steps, "StepsPanel", {0, -10, 0}, 520, 210, 127, {1, 1, 1, 0.6f});
    const char* stepKeys[3] = {"stall_earnings", "stall_duration", "stall_to_open"};
    // Captions land at 80, 16 and -48. The value labels below use the same three heights and the
    // icons sit 14 lower (66, 2 and -62), so the step of 64 must change in all three places.
    for (int i = 0; i < 3; ++i)
        PopupLayout::AddLabel(*steps, "Caption" + std::to_string(i), LanguageManager::Get(stepKeys[i]), 26,
                              {-120, 80.0f - 64.0f * static_cast<float>(i), 0}, 240, 128, {0.85f, 0.8f, 0.95f, 1});
    popup.EarningsIcon = Add(*steps, "EarningsIcon", "CollectionFXAtlas", "CoinIconUI3_1.5x", {40, 66, 0}, 36, 36, 128)->GetHandle<Sprite>();
    popup.EarningsLabels = Layered(*steps, "Earnings", "", {130, 80, 0}, 30, 140, 128, {0.65f, 1, 0.55f, 1});
    Label* pct = PopupLayout::AddLabel(*steps, "EarningsPercentage", "", 22, {215, 80, 0}, 100, 129, {1, 0.9f, 0.5f, 1});
    popup.EarningsPercentageLabel = pct->GetHandle<Label>();
    popup.DurationIcon = Add(*steps, "DurationIcon", stall, "open_clock", {40, 2, 0}, 36, 36, 128)->GetHandle<Sprite>();
    popup.DurationLabels = Layered(*steps, "Duration", "", {140, 16, 0}, 30, 170, 128, {0.65f, 1, 0.55f, 1});
    popup.ToOpenIcon = Add(*steps, "ToOpenIcon", "CollectionFXAtlas", "blob_bubble", {40, -62, 0}, 40, 40, 128)->GetHandle<Sprite>();
    popup.ToOpenAmountLabels = Layered(*steps, "ToOpen", "", {130, -48, 0}, 30, 140, 128, {1, 0.7f, 0.6f, 1});
    GameObject* evoUp = GameObject::Create("EvoUpgrade", upFace).Get();
    evoUp->transform().SetLocalPosition({0, -50, 0});
    popup.Evo = UI_EvoWidget::Build(*evoUp, "Evo", {-40, 0, 0}, 128)->GetHandle<UI_EvoWidget>();
    popup.extraEvoLabels = Layered(*evoUp, "ExtraEvo", "", {40, 14, 0}, 32, 120, 128);
    popup.evoMultiplierUpgradeLabels = Layered(*evoUp, "EvoMultiplierUpgrade", "", {130, 14, 0}, 26, 100, 128);
    PopupLayout::AddLabel(*upFace, "IngredientsCaption", LanguageManager::Get("stall_ingredients"), 26, {0, -120, 0}, 400, 128,
                          {0.9f, 0.88f, 1, 1});
    GameObject* recipes = GameObject::Create("Recipes", upFace).Get();
    recipes->transform().SetLocalPosition({0, -180, 0});
    // Depth 140 lifts the ingredients above the base depths of the rest of the popup, the button
    // groups included.
    popup.RecipeItem = UI_RecipeItemWidget::Build(*recipes, "RecipeItem", {0, 0, 0}, 140)->GetHandle<UI_RecipeItemWidget>();
    Widget* notAvailable = nullptr;
    // Has a fader of its own inside the upgrade face, so the level notice can fade while the rest
    // of the face stays.
    GameObject* na = Fader(*upFace, "NotAvailableNode", {0, -270, 0}, 128, &notAvailable);
    notAvailable->SetDimensions(500, 80);
    popup.NotAvailableNode = na->GetHandle();
    popup.NotAvailableFader = notAvailable->GetHandle<Widget>();
    popup.levelrequiredLabels = Layered(*na, "LevelRequired", "", {-60, 30, 0}, 26, 300, 129, {1, 0.6f, 0.5f, 1});
    popup.requiredLevelLabel = PopupLayout::AddLabel(*na, "RequiredLevel", "", 30, {120, 32, 0}, 80, 130, {1, 0.6f, 0.5f, 1})->GetHandle<Label>();
    popup.currentLevelLabel = PopupLayout::AddLabel(*na, "CurrentLevel", "", 22, {0, -8, 0}, 400, 130, {0.85f, 0.8f, 0.95f, 1})->GetHandle<Label>();
    GameObject* darkBlock = GameObject::Create("DarkBlockNode", upFace).Get();
    darkBlock->transform().SetLocalPosition({0, -340, 0});
    popup.DarkBlockLabel = PopupLayout::AddLabel(*darkBlock, "DarkBlockLabel", "", 24, {0, 20, 0}, 520, 130, {0.8f, 0.6f, 1, 1})->GetHandle<Label>();
    // Unlike the level notice above, this one is switched off until the popup needs it.
    darkBlock->SetActive(false);
    popup.DarkBlockNode = darkBlock->GetHandle();

    // The upgrade face's buttons, in a row that slides up from the bottom edge.
    GameObject* row = GameObject::Create("ButtonsNode", &root).Get();
    popup.ButtonsNode = row->GetHandle();
    GameObject* back = PopupLayout::AddButton(*row, "BackButton", "<", {-200, 70, 0}, 120, 96, "blue", 131);
    popup.BackButton = back->GetHandle();
    Widget* evolve = nullptr;
    // The upgrade button and its glow share this fader, so they can fade together while the back
    // button stays visible.
    GameObject* evolveNode = Fader(*row, "EvolveButtonNode", {80, 70, 0}, 131, &evolve);
    evolve->SetDimensions(320, 110);
    popup.EvolveButtonNode = evolveNode->GetHandle();
    popup.EvolveButtonFader = evolve->GetHandle<Widget>();
    Sprite* glow = Add(*evolveNode, "ButtonHighlight", stall, "store_flash", {0, 0, 0}, 320, 110, 131, {1, 1, 0.6f, 0.35f});
    PopupLayout::HideArtName(*glow);
    popup.ButtonHighlight = glow->gameObject().GetHandle();
    GameObject* up = PopupLayout::AddButton(*evolveNode, "UpgradeButton", LanguageManager::Get("stall_upgrade"), {0, 0, 0}, 300, 96,
                                            "green", 132);
    popup.UpgradeButton = up->GetHandle();

    // The quit button, in a group at the bottom left.
    GameObject* quitAnchor = GameObject::Create("QuitButtonAnchor", &root).Get();
    popup.QuitButtonAnchor = quitAnchor->GetHandle();
    // Measured from the anchor: with that in the bottom left corner, the 110 x 96 button spans 35
    // to 145 across and 18 to 114 up.
    GameObject* quit = PopupLayout::AddButton(*quitAnchor, "QuitButton", "X", {90, 66, 0}, 110, 96, "red", 131);
    popup.QuitButton = quit->GetHandle();
}

}  // namespace qm
