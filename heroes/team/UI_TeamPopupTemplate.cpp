// The team editor's template for the 720 x 1280 design screen, built top to bottom in the
// order it is drawn: the blackout, the hero box, the team tray with its slots and stats, the
// button row.
#include "heroes/power/Quillmoor_PowerPopUI.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

// Layout in design units (origin at the screen's centre, y up).
constexpr int kDepth = 20;
// The frame reaches 180 units above and below the tray's origin. Parked at kTrayParkY it covers y
// -550 to -190, which leaves 90 units free above the screen's bottom edge at -640.
constexpr int kTrayWidth = 690, kTrayHeight = 360;
constexpr int kDeckY = 40;
// The clip strip is smaller than the frame, 30 units narrower at each side and 20 at top and
// bottom, so scrolling tiles are cut before they reach the frame's border.
constexpr int kBoxWidth = 700, kBoxHeight = 190, kBoxClipWidth = 640, kBoxClipHeight = 150;
// Half the widest part of a hero tile (its shadow).
constexpr float kTileHalfWidth = 56;
constexpr int kStatsY = -88, kLeaderY = -140;
constexpr int kButtonY = 90;

// Depths passed here are relative to kDepth, so the whole editor can be moved in the drawing order
// by changing that one constant.
Sprite* Art(GameObject& parent, const char* name, const std::string& sprite, Vec3 pos, int w, int h, int depth,
            Color color = Color::White()) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, kDepth + depth, color);
    s->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*s);
    return s;
}

// Makes the same text twice, the coloured label first and a dark copy one depth behind it, and
// returns both in that order. A later text change has to be written to both labels, or the shadow
// shows the old text.
std::vector<Handle<Label>> Layered(GameObject& parent, const char* name, const std::string& text, int size, Vec3 pos,
                                   int width, int depth, Color color) {
    std::vector<Handle<Label>> out;
    // The second pass shifts the copy by one unit right and two down. The title at (0, 145) with
    // depth 3 thus gets its shadow at (1, 143), drawn at depth 22 under the title's 23.
    for (int i = 0; i < 2; ++i) {
        Label* l = PopupLayout::AddLabel(parent, std::string(name) + (i ? "Shadow" : ""), text, size,
                                         {pos.x + static_cast<float>(i), pos.y - 2.0f * static_cast<float>(i), 0}, width,
                                         kDepth + depth - i, i ? HeroArt::kInk : color);
        // The copy is already entirely in the ink colour, so an outline would add nothing to it.
        if (i == 0) {
            l->SetEffect(Label::Effect::Outline);
            l->SetEffectColor(HeroArt::kInk);
        }
        out.push_back(l->GetHandle<Label>());
    }
    return out;
}

// Gives an object without art of its own a widget, so that its group has one alpha to fade by.
Widget* Fader(GameObject& object) {
    Widget* w = object.AddComponent<Widget>();
    w->SetDepth(kDepth);
    return w;
}

}  // namespace

// Creates the objects and stores their handles in the editor, leaving labels that depend on the
// team empty or at a placeholder. The editor is returned before Setup has run, so a caller must
// not expect tiles or totals yet.
UI_TeamPopup* UI_TeamPopup::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("TeamPopup", &parent).Get();
    auto* editor = root->AddComponent<UI_TeamPopup>();

    // Twice the screen's height and centred at -640, it runs from the top edge at 640 down to
    // -1920, a full screen below the bottom edge. It hangs under the root beside TeamPopupFader,
    // so the dimming and the editor's content fade independently.
    Sprite* blackout = PopupLayout::AddSpriteChild(*root, "TeamBlackout", "Blackout_black", {0, -640, 0}, 720, 2560,
                                                   kDepth - 2, {0, 0, 0, 0.7f});
    PopupLayout::HideArtName(*blackout);
    blackout->SetAlpha(0);
    editor->teamBlackout = blackout->GetHandle<Sprite>();

    GameObject* fader = GameObject::Create("TeamPopupFader", root).Get();
    editor->TeamPopupFader = Fader(*fader)->GetHandle<Widget>();

    // The hero box: a clipped, horizontally scrolling row of tiles per mode.
    GameObject* box = GameObject::Create("TopHeroesBox", fader).Get();
    box->transform().SetLocalPosition({0, static_cast<float>(kHeroBoxY), 0});
    editor->TopHeroesBox = box->GetHandle();
    editor->topBoxFader = Fader(*box)->GetHandle<Widget>();
    Sprite* boxBG = Art(*box, "TopBoxBG", "StoneBGframe", {0, 0, 0}, kBoxWidth, kBoxHeight, 0);
    editor->topBoxBG = boxBG->GetHandle<Sprite>();
    // At y -78 the text stands just inside the frame's lower edge, which is at -95.
    Label* none = PopupLayout::AddLabel(*box, "NoMoreHeroes", LanguageManager::Get("team_no_more_heroes"), 20, {0, -78, 0},
                                        600, kDepth + 1, {1, 0.95f, 0.85f, 0.85f});
    editor->noMoreHeroesLabel = none->GetHandle<Label>();
    // Both modes get identical geometry at the same place, so the two rows would cover each other
    // if they were shown together.
    for (int dark = 0; dark < 2; ++dark) {
        GameObject* panelObject = GameObject::Create(dark ? "TopHeroesPanel_Dark" : "TopHeroesPanel", box).Get();
        // The view rests at kBoxScrollPos with the clip offset kBoxClipOffset; its clip region
        // and grid are placed so that the visible strip is centred on the box and the first
        // tile's left edge meets the strip's left edge.
        panelObject->transform().SetLocalPosition(kBoxScrollPos);
        Panel* panel = PopupLayout::AddPanel(*panelObject, 5);
        panel->SetClipping(Panel::Clipping::SoftClip);
        // Subtracts the resting offset in advance: 271.5 - 54.5 = 217. Once the offset is added
        // back the region's centre is at 271.5 in the panel, which the panel's own x of -271.5
        // brings to 0 in the box. Changing either resting constant keeps the strip centred.
        const float clipX = -kBoxScrollPos.x - kBoxClipOffset.x;
        panel->SetBaseClipRegion({clipX, -kBoxScrollPos.y, static_cast<float>(kBoxClipWidth), static_cast<float>(kBoxClipHeight)});
        panel->SetClipOffset(kBoxClipOffset);
        auto* view = panelObject->AddComponent<ScrollView>();
        view->movement = ScrollView::Movement::Horizontal;
        GameObject* grid = GameObject::Create(dark ? "topGridDark" : "topGrid", panelObject).Get();
        // Works out to 217 + 54.5 - 320 + 56 = 7.5 in the panel, or -264 in the box. A tile
        // reaching 56 to the left then starts at -320, the edge of the 640-wide strip.
        const float firstTile = clipX + kBoxClipOffset.x - static_cast<float>(kBoxClipWidth) / 2.0f + kTileHalfWidth;
        grid->transform().SetLocalPosition({firstTile, -kBoxScrollPos.y, 0});
        (dark ? editor->TopHeroesPanel_Dark : editor->TopHeroesPanel) = panelObject->GetHandle();
        (dark ? editor->scrollView_Dark : editor->scrollView) = view->GetHandle<ScrollView>();
        (dark ? editor->topGridDark : editor->topGrid) = grid->GetHandle();
    }

    // The team tray: frame, title, slots and tiles per mode, stats.
    GameObject* park = GameObject::Create("teamTrayPositioner", fader).Get();
    // An empty marker that holds the parking position. It is a sibling of the tray, so its local
    // position can be given to the tray without conversion.
    park->transform().SetLocalPosition({0, static_cast<float>(kTrayParkY), 0});
    editor->teamTrayPositioner = park->GetHandle();
    GameObject* tray = GameObject::Create("teamTrayNode", fader).Get();
    editor->teamTrayNode = tray->GetHandle();
    Sprite* bg = Art(*tray, "TeamBG", "StoneBGframe", {0, 0, 0}, kTrayWidth, kTrayHeight, 0);
    editor->teamBG = bg->GetHandle<Sprite>();
    // Eight units wider than the frame on each side, and invisible until its alpha is raised.
    Sprite* border = Art(*tray, "TeamBorder", "TeamBorder", {0, 0, 0}, kTrayWidth + 16, kTrayHeight + 16, 1);
    border->SetAlpha(0);
    editor->teamBorder = border->GetHandle<Sprite>();
    editor->teamTitleLabels = Layered(*tray, "Title", LanguageManager::Get("level_team"), 34, {0, 145, 0}, 500, 3,
                                      {1, 0.95f, 0.8f, 1});
    // Stands at x -234, the same value SlotDepthX gives for slot 0, so the first slot is the one
    // marked as leader. A change to the slot spacing moves both, since both use CardGap.
    Sprite* leader = Art(*tray, "LeaderFrame", "LeaderFrame", {static_cast<float>(-2 * CardGap), kDeckY, 0}, 124, 124, 1);
    editor->leaderFrame = leader->GetHandle<Sprite>();
    for (int dark = 0; dark < 2; ++dark) {
        GameObject* grid = GameObject::Create(dark ? "deckGrid_Dark" : "deckGrid", tray).Get();
        grid->transform().SetLocalPosition({0, static_cast<float>(kDeckY), 0});
        // The widget sits on the grid itself and goes into the mode's own fader list, so one
        // mode's deck can be faded without touching the other's.
        Widget* w = Fader(*grid);
        (dark ? editor->darkFaders : editor->lightFaders).push_back(w->GetHandle<Widget>());
        (dark ? editor->deckGrid_Dark : editor->deckGrid) = grid->GetHandle();
    }
    GameObject* stats = GameObject::Create("statsOnFader", tray).Get();
    editor->statsOnFader = Fader(*stats)->GetHandle<Widget>();
    // Runs parallel to the labels array below, so the order of the two must match. The names must
    // also keep their five-character "icon_" prefix, because the number labels are named by
    // skipping it: "icon_health" gives "health".
    const char* icons[3] = {"icon_health", "icon_attack", "icon_recovery"};
    std::vector<Handle<Label>>* labels[3] = {&editor->hpLabels, &editor->attackLabels, &editor->recoveryLabels};
    for (int i = 0; i < 3; ++i) {
        // The columns fall at -200, -40 and 120. For health the icon is centred at -240 and its
        // number at -176.
        const float x = -200.0f + static_cast<float>(i) * 160.0f;
        Art(*stats, icons[i], icons[i], {x - 40, kStatsY, 0}, 40, 40, 3);
        *labels[i] = Layered(*stats, icons[i] + 5, "", 30, {x + 24, kStatsY, 0}, 110, 5, Color::White());
    }
    editor->leaderSkillLabels = Layered(*stats, "LeaderSkill", "--", 22, {0, kLeaderY, 0}, 600, 5, {1, 0.95f, 0.8f, 1});
    GameObject* powerStat = GameObject::Create("powerStatFader", tray).Get();
    Widget* pw = Fader(*powerStat);
    // The power display occupies the same band of the tray as the three stats, so it starts hidden
    // while they are visible, in line with _statsOn being true at first.
    pw->SetAlpha(0);
    editor->powerStatFader = pw->GetHandle<Widget>();
    Art(*powerStat, "PowerIcon", "icon_power", {-110, kStatsY - 20, 0}, 52, 52, 3);
    PopupLayout::AddLabel(*powerStat, "PowerTitle", LanguageManager::Get("team_power"), 24, {40, kStatsY + 10, 0}, 300,
                          kDepth + 5, {1, 0.95f, 0.8f, 1});
    editor->teamPowerLabels = Layered(*powerStat, "Power", "", 40, {40, kStatsY - 30, 0}, 300, 6, {1, 0.9f, 0.4f, 1});
    // Hangs on the tray rather than under either fader, so it stays available whichever of the two
    // displays is faded out.
    Sprite* info = Art(*tray, "InfoToggle", "info_toggle", {300, kStatsY, 0}, 52, 52, 6);
    editor->infoToggleButton = info->gameObject().GetHandle();
    GameObject* powerTemplate = GameObject::Create("powerUI", tray).Get();
    // This is 35 units above the tray's upper edge at 180, and with the tray at the centre it
    // falls between the tray and the hero box, whose lower edge is at 235.
    powerTemplate->transform().SetLocalPosition({0, 215, 0});
    editor->powerUI = powerTemplate->GetHandle();

    // The button row, anchored at the bottom of the screen (Setup places it).
    GameObject* row = GameObject::Create("buttonsTray", fader).Get();
    editor->buttonsTray = row->GetHandle();
    // The buttons' positions count from the row's origin: 96 high and centred at 90, they begin 42
    // units above it. At x -160 and 160 with a width of 260 they leave a gap of 60 between them.
    GameObject* buttons = GameObject::Create("Buttons", row).Get();
    editor->closeButton = PopupLayout::AddButton(*buttons, "CloseButton", LanguageManager::Get("team_close"),
                                                 {-160, kButtonY, 0}, 260, 96, "red", kDepth + 8)
                              ->GetHandle();
    editor->confirmButton = PopupLayout::AddButton(*buttons, "ConfirmButton", LanguageManager::Get("team_confirm"),
                                                   {160, kButtonY, 0}, 260, 96, "green", kDepth + 8)
                                ->GetHandle();
    // The click handlers capture a handle instead of the raw pointer, and look the editor up at
    // the time of the click. If the editor is gone by then, the lookup gives null and the click
    // does nothing.
    Handle<UI_TeamPopup> h = editor->GetHandle<UI_TeamPopup>();
    RegisterButton(editor->closeButton.Get(), [h] { if (auto* e = h.Get()) e->CancelClicked(); }, true);
    RegisterButton(editor->confirmButton.Get(), [h] { if (auto* e = h.Get()) e->ConfirmClicked(); }, true);
    RegisterButton(editor->infoToggleButton.Get(), [h] { if (auto* e = h.Get()) e->ToggleTeamStats(); }, false);
    return editor;
}

}  // namespace qm
