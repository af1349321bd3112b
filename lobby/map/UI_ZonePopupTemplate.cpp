/*
 * Builds the whole object tree of the campaign map in one pass and stores handles to its parts in
 * a UI_ZonePopup component, which drives the views through them. The order runs from the islands
 * and page dots over the chapter pages and level details to the bottom buttons, because parts
 * built later can hang on earlier ones. The per-stage vectors are filled in step, so one stage
 * index addresses the same island in each of them. Taps and centring events return through lambdas
 * that hold a Handle to the component and do nothing once it is gone.
 */
#include "lobby/loot/Quillmoor_ModeButtonMgr.h"
#include "lobby/loot/UI_ZoneLoot.h"
#include "data/EnemyDB.h"
#include "data/Tuning.h"
#include "lobby/map/MapArt.h"
#include "lobby/map/UI_ChapterPage.h"
#include "lobby/map/UI_LevelInfo.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
// Layout in design pixels (720 x 1280, origin at the centre).
constexpr int kIslandGap = 720;    // islands stand a screen apart
// Less than the 720 width of the view: the neighbour of a centred page has its centre 600 away,
// 240 beyond the screen's edge at 360. An island's neighbour is 720 away, so with a 420 wide
// picture it starts at 510 and is out of sight at rest.
constexpr int kPageGap = 600;      // chapter pages side by side
constexpr float kIslandY = 120;
// The bottom buttons at the screen's foot, under the team tray of the level details.
constexpr float kButtonsY = -560;
// Number of islands and of page dots. Each index is cast to Enums::StageType and also picks the
// palette row, so the enum's order is the order of the islands. The dot spacing below is centred
// for six and has to change with this number.
constexpr int kMaxStages = 6;
// The chapters borrow the page dots of the islands, so this must not exceed kMaxStages.
constexpr int kChapters = 5;

// Creates an empty child; pos is relative to the parent, so nested groups add up. The returned
// pointer is for use while building, and what must last is kept as a Handle.
GameObject* Group(GameObject& parent, const std::string& name, Vec3 pos = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return o;
}

// A horizontal row of pages under a clipped scroll view, centred on one child at a time.
CenterOnChild* PagedRow(GameObject& parent, const std::string& name, float y, float height, GameObject*& row) {
    GameObject* list = Group(parent, name, {0, y, 0});
    Panel* panel = PopupLayout::AddPanel(*list, 5);
    panel->SetClipping(Panel::Clipping::ConstrainButDontClip);
    panel->SetBaseClipRegion({0, 0, 720, height});
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Horizontal;
    // The row is still empty here. The caller receives it through the reference parameter, adds
    // the pages to it, and sets onCenter on the returned centerer.
    row = Group(*list, "Row");
    auto* centerer = row->AddComponent<CenterOnChild>();
    centerer->springStrength = 16;
    return centerer;
}
}  // namespace

UI_ZonePopup* UI_ZonePopup::Build(GameObject& parent) {
    MapArt::Register();
    GameObject* root = Group(parent, "ZonePopup");
    auto* fade = root->AddComponent<Widget>();
    fade->SetDimensions(720, 1280);
    // The screen is built transparent and appears when the fader's alpha is raised.
    fade->SetAlpha(0);
    auto* zone = root->AddComponent<UI_ZonePopup>();
    zone->fader = fade->GetHandle<Widget>();
    // One hue a stage: a light face, a deeper under-layer and a backing between them.
    static constexpr float kStageHues[][3] = {{0.55f, 0.9f, 0.45f}, {0.95f, 0.82f, 0.45f}, {0.6f, 0.85f, 1.0f},
                                              {0.95f, 0.6f, 0.4f},  {0.75f, 0.6f, 0.95f},  {0.5f, 0.9f, 0.85f},
                                              {0.95f, 0.55f, 0.7f}};
    // Each row appends exactly three colours to both palettes, which keeps the index 3 x stage + k
    // valid. For stage 2 and k = 1 that is entry 7, the hue {0.6, 0.85, 1.0} times 0.45, about
    // {0.27, 0.38, 0.45}. In the dark palette only the second layer carries the stage's hue; face
    // and backing are the same for every stage.
    for (const auto& h : kStageHues) {
        const Color face{h[0], h[1], h[2], 1};
        zone->titleColors.insert(zone->titleColors.end(),
                                 {face, Color{h[0] * 0.45f, h[1] * 0.45f, h[2] * 0.45f, 1}, Color{h[0] * 0.6f, h[1] * 0.6f, h[2] * 0.6f, 0.8f}});
        zone->titleColorsDark.insert(zone->titleColorsDark.end(),
                                     {Color{0.85f, 0.8f, 0.95f, 1}, Color{h[0] * 0.35f, h[1] * 0.35f, h[2] * 0.35f, 1},
                                      Color{0.16f, 0.12f, 0.24f, 0.85f}});
    }
    // The lambdas below copy this handle instead of the raw pointer, since a tap or centring event
    // may arrive after the screen is destroyed; Get() then yields null and the event is dropped.
    Handle<UI_ZonePopup> self = zone->GetHandle<UI_ZonePopup>();

    // The islands, one a stage, a screen apart.
    GameObject* islandRow = nullptr;
    CenterOnChild* islandCenterer = PagedRow(*root, "Islands", kIslandY, 600, islandRow);
    zone->islandRow = islandRow->GetHandle();
    zone->islandCenterer = islandCenterer->GetHandle<CenterOnChild>();
    for (int s = 0; s < kMaxStages; ++s) {
        const auto stage = static_cast<Enums::StageType>(s);
        GameObject* island = Group(*islandRow, "Island" + std::to_string(s), {static_cast<float>(s * kIslandGap), 0, 0});
        island->AddComponent<Widget>()->SetDimensions(440, 400);
        // The sideways mover leans the island towards the centred one; the upright one raises it.
        GameObject* moverX = Group(*island, "MoverX");
        // Two nested objects keep the axes apart: a move that writes the whole local position of
        // one cannot undo the offset of the other.
        GameObject* moverY = Group(*moverX, "MoverY");
        zone->islandsMoversX.push_back(moverX->GetHandle());
        zone->islandsMoversY.push_back(moverY->GetHandle());
        Sprite* sprite = MapArt::AddSprite(*moverY, "Sprite", Enums::ToString(stage) + "_Stage", {0, 0, 0}, 420, 360, 10);
        zone->islands.push_back(island->GetHandle());
        zone->islandsSprites.push_back(sprite->GetHandle<Sprite>());
        // The island's enemy layer: its stage's enemy kinds standing on the island's top, one
        // figure a chapter.
        GameObject* enemies = Group(sprite->gameObject(), "Enemies");
        // The outer widget fades all of the island's figures, the inner one only the light layer.
        // Both hang under the island's sprite, so the figures follow its movers.
        auto* layer = enemies->AddComponent<Widget>();
        layer->SetDimensions(420, 360);
        GameObject* lightEnemies = Group(*enemies, "Enemies_Light_DONT_MOVE");
        auto* lightLayer = lightEnemies->AddComponent<Widget>();
        lightLayer->SetDimensions(420, 360);
        zone->islandsAllEnemiesFader.push_back(layer->GetHandle<Widget>());
        zone->lightFaders.push_back(lightLayer->GetHandle<Widget>());
        std::vector<Handle<Sprite>> figures;
        for (int i = 0; i < Tuning::MaxEnemies; ++i) {
            // The kind is computed from stage and figure: stage 2, figure 1 gives 15 x 2 + 3 x 1 =
            // 33. Changing the order of Enums::EnemyType changes which figures stand here.
            const auto kind = static_cast<Enums::EnemyType>(15 * s + 3 * i);
            const auto data = EnemyDB::GetEnemyData(kind);
            // Figures stand 60 apart from x = -120, so figure 4 is at 120. Even ones stand lower,
            // at 44, and draw at depth 11 in front of the odd ones at 62 and depth 10.
            GameObject* figure = Group(*lightEnemies, "Enemy" + std::to_string(i),
                                       {-120.0f + 60.0f * static_cast<float>(i), i % 2 == 0 ? 44.0f : 62.0f, 0});
            auto* picture = figure->AddComponent<Sprite>();
            picture->SetAtlas("CombatantAtlas");
            // A kind without data leaves the prefix empty rather than dereferencing null; the
            // figure still takes its place, so the indices stay aligned.
            picture->SetSpriteName((data ? data->Prefix : std::string()) + "_idle_00");
            picture->SetDimensions(64, 64);
            picture->SetDepth(i % 2 == 0 ? 11 : 10);
            // Hidden until ReflashEnemies shows one per opened chapter.
            figure->SetActive(false);
            figures.push_back(picture->GetHandle<Sprite>());
        }
        zone->enemieLst.push_back(std::move(figures));
        // The lock of a stage after the first, at one and a half times its picture's size; the
        // first stage has none.
        if (s > 0) {
            Sprite* lock = MapArt::AddSprite(*moverY, "Lock", "islandlock", {0, 10, 0}, 64, 76, 12);
            lock->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
            zone->locks.push_back(lock->GetHandle<Sprite>());
        } else {
            // An empty handle fills the first stage's place so that locks[s] still belongs to
            // stage s. Code that walks the locks must expect a null at index 0.
            zone->locks.emplace_back();
        }
        // A child of the island, not of its movers: raising or leaning the picture leaves the
        // title where it is, and the title is moved on its own. Its text stays empty here.
        Label* title = PopupLayout::AddLabel(*island, "Title", "", 40, {0, UI_ZonePopup::islandNamePos, 0}, 300, 14,
                                             Color::White());
        // The title's under-layer, and its backing, travel with it.
        Label* titleUnder = PopupLayout::AddLabel(title->gameObject(), "TitleUnder", "", 40, {2, -3, 0}, 300, 13,
                                                  Color::White());
        zone->islandTitleBacks.push_back(
            MapArt::AddSprite(title->gameObject(), "TitleBg", "map_title_bg", {0, -2, 0}, 320, 70, 12)->GetHandle<Sprite>());
        zone->islandNames.push_back(title->GetHandle<Label>());
        zone->islandNamesUnder.push_back(titleUnder->GetHandle<Label>());
        // Drawn at half scale.
        Label* completion = PopupLayout::AddLabel(*island, "Completion", "", 60, {0, -200, 0}, 480, 14, Color::White());
        completion->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        zone->percentageLabels.push_back(completion->GetHandle<Label>());
        // Turns the object reported by the centerer back into its stage. The raw pointer serves
        // only as an identity key.
        zone->islandCenters_[island] = stage;
        // s is captured by value because the loop variable is gone by the time of the tap.
        RegisterButton(&sprite->gameObject(), [self, s] {
            if (UI_ZonePopup* z = self.Get()) z->IslandClicked(s);
        }, false);
        // Lets a swipe that begins on the picture drag the row, although the same object also
        // takes the tap.
        sprite->gameObject().AddComponent<DragScrollView>();
    }
    // The page dots: the islands on the island view, the chapters on the chapter view.
    GameObject* dots = Group(*root, "PageDots", {0, UI_ZonePopup::trayStagePosY, 0});
    zone->trayNode = dots->GetHandle();
    // The offset 2.5 is half of six minus one, which centres the dots: the first stands at -85,
    // the last at 85.
    for (int d = 0; d < kMaxStages; ++d)
        zone->pageDots.push_back(MapArt::AddSprite(*dots, "Dot" + std::to_string(d), "page_dot",
                                                   {(static_cast<float>(d) - 2.5f) * 34.0f, 0, 0}, 24, 24, 15)
                                     ->GetHandle<Sprite>());
    islandCenterer->onCenter = [self](GameObject* o) {
        if (UI_ZonePopup* z = self.Get()) z->UpdateCenteredIsland(o);
    };

    // The chapter view: the focused stage's pages side by side.
    GameObject* chapters = Group(*root, "Chapters", {0, -40, 0});
    auto* chaptersFader = chapters->AddComponent<Widget>();
    chaptersFader->SetDimensions(720, 900);
    zone->ChaptersFader = chaptersFader->GetHandle<Widget>();
    GameObject* chapterRow = nullptr;
    CenterOnChild* chapterCenterer = PagedRow(*chapters, "Pages", 0, 880, chapterRow);
    zone->chapterRow = chapterRow->GetHandle();
    zone->chapterCenterer = chapterCenterer->GetHandle<CenterOnChild>();
    // The pages are built once and serve whichever stage is focused.
    for (int c = 0; c < kChapters; ++c) {
        UI_ChapterPage* page = UI_ChapterPage::Build(*chapterRow, "Page" + std::to_string(c));
        page->gameObject().transform().SetLocalPosition({static_cast<float>(c * kPageGap), 0, 0});
        page->gameObject().AddComponent<DragScrollView>();
        zone->allChapters.push_back(page->GetHandle<UI_ChapterPage>());
    }
    chapterCenterer->onCenter = [self](GameObject* o) {
        if (UI_ZonePopup* z = self.Get()) z->UpdateCenteredChapter(o);
    };
    // The island view comes first, so the chapters, like the level details below, begin inactive.
    chapters->SetActive(false);

    // The level details.
    // Above the team tray (its top stands about 190 below the centre) and over the island's foot.
    GameObject* details = Group(*root, "LevelDetails", {0, -50, 0});
    // Its own panel draws it over the island's panel.
    PopupLayout::AddPanel(*details, 8);
    auto* infoFader = details->AddComponent<Widget>();
    infoFader->SetDimensions(640, UI_LevelInfo::kPanelHeight);
    zone->LevelinfoFader = infoFader->GetHandle<Widget>();
    zone->subTitleLabels.push_back(
        PopupLayout::AddLabel(*details, "SubTitle", "", 32, {0, 114, 0}, 560, 60, Color::White())->GetHandle<Label>());
    UI_LevelInfo* info = UI_LevelInfo::Build(*details);
    zone->LevelInfo = info->GetHandle<UI_LevelInfo>();
    details->SetActive(false);

    // The buttons along the bottom.
    GameObject* buttons = Group(*root, "Buttons", {0, kButtonsY, 0});
    zone->buttonGroup = buttons->GetHandle();
    // Select, Locked and PlayTeam share one origin and are alternatives. Build leaves all three
    // active, so showing a view has to pick between them.
    GameObject* select = Group(*buttons, "Select");
    zone->SelectBtNode = select->GetHandle();
    GameObject* main = PopupLayout::AddButton(*select, "MainButton", LanguageManager::Get("level_levelselect"),
                                              {0, 0, 0}, 300, 96, "green", 60);
    zone->mainButton = main->GetHandle();
    GameObject* locked = Group(*buttons, "Locked");
    PopupLayout::AddLabel(*locked, "Label", LanguageManager::Get("locked"), 36, {0, 0, 0}, 300, 60, Color{0.8f, 0.75f, 0.9f, 1});
    zone->LockedNode = locked->GetHandle();
    GameObject* team = Group(*buttons, "PlayTeam");
    zone->TeamBtsNode = team->GetHandle();
    GameObject* play = PopupLayout::AddButton(*team, "PlayButton", LanguageManager::Get("lobby_btn_play"), {170, 0, 0}, 240,
                                              96, "green", 60);
    zone->playButton = play->GetHandle();
    // Stands exactly over PlayButton and also leads to MainClicked, so the two are looks of one
    // button and only one should be active at a time.
    GameObject* playHide = PopupLayout::AddButton(*team, "PlayHideButton", LanguageManager::Get("lobby_btn_play"),
                                                  {170, 0, 0}, 240, 96, "red", 60);
    zone->playHideButton = playHide->GetHandle();
    zone->energyLabels.push_back(
        PopupLayout::AddLabel(*team, "Energy", "", 30, {186, 66, 0}, 120, 64, Color::White())->GetHandle<Label>());
    MapArt::AddSprite(*team, "EnergyIcon", "energy_small", {150, 66, 0}, 24, 30, 64);
    // The row is tightly packed: Back ends at -175, Team spans -145 to 45 and Play begins at 50.
    // Widening one means shifting the others.
    GameObject* teamButton = PopupLayout::AddButton(*team, "TeamButton", LanguageManager::Get("level_team"), {-50, 0, 0},
                                                    190, 96, "bluewide", 60);
    zone->teamButton = teamButton->GetHandle();
    GameObject* back = PopupLayout::AddButton(*buttons, "BackButton", LanguageManager::Get("btn_back"), {-250, 0, 0}, 150,
                                              84, "red", 60);
    zone->backButton = back->GetHandle();
    GameObject* ret = PopupLayout::AddButton(*buttons, "ReturnButton", LanguageManager::Get("btn_back"), {0, 0, 0}, 240,
                                             84, "red", 60);
    zone->returnButton = ret->GetHandle();
    // Copies both the handle and the member pointer into the callback, so nothing in it refers to
    // Build's own stack.
    auto bind = [self](GameObject* button, void (UI_ZonePopup::*method)()) {
        RegisterButton(button, [self, method] {
            if (UI_ZonePopup* z = self.Get()) (z->*method)();
        }, true);
    };
    bind(main, &UI_ZonePopup::MainClicked);
    bind(play, &UI_ZonePopup::MainClicked);
    bind(playHide, &UI_ZonePopup::MainClicked);
    bind(teamButton, &UI_ZonePopup::OnTeamClicked);
    bind(back, &UI_ZonePopup::BackClicked);
    bind(ret, &UI_ZonePopup::ReturnClicked);

    // Needs the root, the button group and the level details, and therefore comes after all three
    // are built.
    UI_ZoneLoot::Build(*root, *buttons, *details);
    GameObject* modes = &Orsina::Quillmoor_ModeButtonMgr::Build(*root)->gameObject();
    // Just above the island row, whose region is 600 high around y = 120 and so ends at 420.
    modes->transform().SetLocalPosition({0, 440, 0});
    modes->SetActive(false);
    zone->levelModeRow = modes->GetHandle();

    // Fully transparent at first, and far larger than the 720 x 1280 layout so that no edge shows
    // on screens of other proportions.
    Sprite* blackout = PopupLayout::AddSpriteChild(*root, "MainBlackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 90,
                                                   {0, 0, 0, 0});
    PopupLayout::HideArtName(*blackout);
    zone->mainBlackout = blackout->GetHandle<Sprite>();
    // The component belongs to the root object; the caller does not delete it.
    return zone;
}

}  // namespace qm
