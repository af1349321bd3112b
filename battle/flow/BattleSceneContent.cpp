#include "battle/flow/BattleSceneContent.h"

#include <string>
#include <vector>

#include "battle/effects/AnimationList.h"
#include "battle/effects/BattleBackgroundArt.h"
#include "battle/flow/BattleIntro.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/effects/BattleWidgetArt.h"
#include "battle/board/BoardArt.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/CombatantArt.h"
#include "battle/effects/FXArt.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/combatants/HealthBar.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/effects/UI_BattleBackground.h"
#include "data/ColorList.h"
#include "data/HeroData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Particles.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/text/LanguageManager.h"
#include "shell/boot/CameraResolutionFixer.h"
#include "shell/popups/PopupLayout.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
constexpr Color kBarColour{0.16f, 0.13f, 0.24f, 0.92f};
constexpr Color kGold{1, 0.85f, 0.3f, 1};
constexpr Color kCaption{0.85f, 0.8f, 0.95f, 1};
constexpr Color kInk{0.05f, 0.04f, 0.1f, 1};

// Design heights (world units on the 720 x 1280 screen, 0 at its centre).
constexpr float kTopBarY = 595;       // the top bar, 90 high, along the top edge
constexpr float kHealthBarY = 515;    // the team's health bar, under the top bar
constexpr float kHealthRowFootY = 488; // the foot of the health bar's row (its icon reaches 493)
constexpr float kFeedbackY = 420;     // feedback texts, above the enemies' heads
constexpr float kEnemyRowY = 260;
constexpr float kWaveTitleY = 190;    // where a wave title rests, over the enemies' feet
constexpr float kComboY = 150;
constexpr float kHeroRowY = 20;
constexpr float kBoardNestY = -560;   // the bottom panel's resting place (the board in it)
constexpr float kBoardCentreY = -318; // the middle of the board's 5 x 7 cells
constexpr int kBoardBackHeight = 470;  // the board's background, 5 rows of 90 and a rim
// The wave title's parent is moved up by (screen height - 1024) / 2 at set-up.
constexpr float kWaveTitleShift = (1280 - 1024) / 2;
// Farther than any screen reaches from the middle: a mask's open sides.
constexpr float kMaskReach = 4000;

Label* TextLabel(GameObject& parent, const std::string& name, const std::string& text, Vec3 pos, int size, int width,
                 int depth, Color colour) {
    Label* l = PopupLayout::AddLabel(parent, name, text, size, pos, width, depth, colour);
    l->SetEffect(Label::Effect::Outline);
    l->SetEffectColor(kInk);
    return l;
}

Sprite* Plain(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos, int w, int h,
              int depth, Color colour) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, colour);
    PopupLayout::HideArtName(*s);
    return s;
}

// The landscape's and the blackout's own layout reads ScreenX, whose width is the virtual
// width of the camera's resolution fixer (640); the scene is drawn over the UI root's whole
// width (720 on the design screen), so both are stretched across it.
float DesignStretch(GameObject& root) {
    const UIRoot* ui = root.GetComponent<UIRoot>();
    const int visible = ui ? ui->ActiveWidth() : 720;
    return static_cast<float>(visible) / static_cast<float>(CameraResolutionFixer::kVirtualWidth);
}

// How far the screen's top and bottom edges lie beyond the design's 1280 units, each: a
// screen taller than 16:9 (up to 20:9 phones) keeps the battle's middle where the design
// has it and gives the extra height to both edges. The UI root rounds its height, so the
// design's own screens come out a unit or two taller: within 1 % the layout is the design's.
// The UI root's own height is read: the scene is built before its resolution fixer makes
// ScreenX report it.
int edgeSlack = 0;
int EdgeSlack() { return edgeSlack; }
int MeasureEdgeSlack(GameObject& root) {
    constexpr int kDesignHeight = 1280;
    const UIRoot* ui = root.GetComponent<UIRoot>();
    const int h = ui ? ui->ActiveHeight() : kDesignHeight;
    return h * 100 > kDesignHeight * 101 ? (h - kDesignHeight) / 2 : 0;
}

GameObject* Node(GameObject& parent, const char* name, Vec3 pos) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return o;
}

// Hands the team's stats over when no screen did (the scene was started directly): the team
// editor's sum over the battle's heroes. Its first frame comes after the level manager's
// set-up and before the health bar's, which fills the bar from these stats.
class BattleOpening : public Behaviour {
protected:
    void Start() override {
        if (!LevelManager::BattleStarted || !LevelManager::Instance().Get()) return;
        if (BattleStatsProfile::TeamHealth <= 0) {
            int hp = 0, recovery = 0;
            for (const Handle<Hero>& h : LevelManager::Heroes)
                if (Hero* hero = h.Get(); hero && hero->Data) {
                    hp += hero->Data->Health();
                    recovery += hero->Data->Recovery();
                }
            BattleStatsProfile::TeamHealth = hp;
            BattleStatsProfile::TeamRecovery = recovery;
        }
        BattleStatsProfile::SetCurrentHealth(BattleStatsProfile::TeamHealth);
    }
};

// Everything the wiring needs after the parts are built.
struct Parts {
    UI_BattleBackground* background = nullptr;
    GameObject* boardNest = nullptr;
    Widget* bottomPan = nullptr;
    Sprite* bottom = nullptr;
    Sprite* gridBG = nullptr;
    GameManager* board = nullptr;
    GameObject* bottomAnchor = nullptr;
    GameObject* topAnchor = nullptr;
    GameObject* leftAnchor = nullptr;
    Widget* shuffleFader = nullptr;
    Sprite* shuffleBlackout = nullptr;
    GameObject* waveHud = nullptr;
    std::vector<Handle<Label>> waveHudLabels;
    GameObject* turnHud = nullptr;
    GameObject* darkIcon = nullptr;
    GameObject* feedback = nullptr;
    GameObject* waveTitleNode = nullptr;
    std::vector<Handle<Label>> waveTitleLabels;
    GameObject* bossTitle = nullptr;
    Sprite* tinter = nullptr;
    GameObject* vignetteTop = nullptr;
    GameObject* vignetteBottom = nullptr;
    Particles* pixels = nullptr;
    Widget* introFader = nullptr;
    Label* introTitle = nullptr;
    Label* introSubTitle = nullptr;
    Sprite* blackout = nullptr;
};

// The bottom panel (it rises into place in the opening and shakes with the grid): the
// panel's art, the board's background, the board with its input and the fuse; the shuffle
// panel and its dimmer over the board.
void BuildBoard(GameObject& root, GameObject& shaker, Parts& p) {
    p.boardNest = Node(shaker, "BoardNest", {0, kBoardNestY, 0});
    p.bottomPan = Node(*p.boardNest, "BottomPanNode", {0, 0, 0})->AddComponent<Widget>();
    p.bottomPan->SetDimensions(720, 620);
    GameObject& pan = p.bottomPan->gameObject();
    // From the foot of the screen's landscape strip up to the fuse. The panel and the board's
    // background rest untinted: the turn director darkens both while the action plays.
    // On a screen taller than the design it reaches on down to the screen's foot.
    const int slack = EdgeSlack();
    p.bottom = Plain(pan, "Bottom", "BottomPanel", {0, 235.0f - static_cast<float>(slack) / 2, 0}, 720, 550 + slack,
                     -60, Color::White());
    p.bottom->SetType(Sprite::Type::Sliced);
    // The board's background: a quarter of the screen's width, drawn at four times its size.
    p.gridBG = Plain(pan, "GridBG", "GridBG", {0, kBoardCentreY - kBoardNestY, 0}, 180, kBoardBackHeight, -55,
                     Color::White());
    p.gridBG->transform().SetLocalScale(Vec3{4, 1, 1});
    GameObject* board = GameObject::Create("Grid", &pan).Get();
    auto* grid = board->AddComponent<Grid>();
    // Tiles show only over the board's background: the refill's new tiles start high above
    // their cells and would otherwise fall across the landscape and the hero row. The mask
    // is the background's rectangle in the grid's units (the grid sits at GridPosition).
    board->AddComponent<RectMask>()->SetRegion(
        {-grid->GridPosition.x, kBoardCentreY - kBoardNestY - grid->GridPosition.y, 720, kBoardBackHeight});
    grid->uiCamera = root.GetComponent<UIRoot>() ? root.GetComponent<UIRoot>()->GetHandle<UIRoot>() : Handle<UIRoot>();
    p.board = board->AddComponent<GameManager>();
    p.board->Grid = grid->GetHandle<Grid>();
    board->AddComponent<SelectionManager>();
    BoardArt::BuildFuse(pan, {0, -70 - kBoardNestY, 0});
    BoardArt::BuildHint(shaker, *p.board);

    p.shuffleBlackout = Plain(shaker, "ShuffleBlackout", "Blackout_black", {0, kBoardCentreY, 0}, 720, 470, 95,
                              {0, 0, 0, 1});
    p.shuffleFader = Node(root, "ShuffleFader", {0, kBoardCentreY, 0})->AddComponent<Widget>();
    p.shuffleFader->SetDimensions(560, 130);
    GameObject& shuffle = p.shuffleFader->gameObject();
    Plain(shuffle, "Panel", "Panel_dark", {0, 0, 0}, 560, 130, 96, kBarColour)->SetType(Sprite::Type::Sliced);
    TextLabel(shuffle, "Label", LanguageManager::Get("battle_shuffle"), {0, 20, 0}, 36, 520, 98, Color::White());
}

// The wave counter's group: the caption and the counter's two layers; it waits above the
// screen until the first wave title slides it down (local y 60 -> -50).
void BuildWaveHud(GameObject& bar, Parts& p) {
    GameObject* anchor = Node(bar, "WaveHudAnchor", {-285, 50, 0});
    p.waveHud = Node(*anchor, "WaveHud", {0, -50, 0});
    TextLabel(*p.waveHud, "Caption", LanguageManager::Get("level_wave"), {0, 22, 0}, 22, 120, 36, kCaption);
    Label* front = TextLabel(*p.waveHud, "Counter", "", {0, -15, 0}, 32, 120, 38, Color::White());
    front->gameObject().AddComponent<PunchScaleHelp>();
    Label* shadow = PopupLayout::AddLabel(*p.waveHud, "CounterShadow", "", 32, {0, -18, 0}, 120, 37, kInk);
    p.waveHudLabels = {front->GetHandle<Label>(), shadow->GetHandle<Label>()};
    Sprite* icon = PopupLayout::AddSpriteChild(*p.waveHud, "DarkIcon", "DarkModeIcon", {-56, -15, 0}, 26, 26, 38,
                                               {0.75f, 0.7f, 1, 1});
    PopupLayout::HideArtName(*icon);
    icon->gameObject().SetActive(false);
    p.darkIcon = &icon->gameObject();
}

// The turn and star widget's group, faded in by the first wave title.
void BuildTurnHud(GameObject& bar, Parts& p) {
    GameObject* anchor = Node(bar, "TurnHudAnchor", {-120, 50, 0});
    p.turnHud = Node(*anchor, "TurnHud", {0, -50, 0});
    p.turnHud->AddComponent<Widget>()->SetDimensions(200, 80);
    TextLabel(*p.turnHud, "Caption", LanguageManager::Get("level_turn"), {0, 22, 0}, 22, 120, 36, kCaption);
    BattleWidgetArt::BuildTurnWidget(*p.turnHud, {-30, -15, 0});
}

// The team's health bar from the left edge of the screen to the right one (the bar's set-up
// stretches it), under the top bar.
void BuildHealthBar(Parts& p) {
    GameObject* o = Node(*p.leftAnchor, "HealthBar", {0, kHealthBarY, 0});
    // The bar's set-up stretches the front from x = 60 to the layout's right edge.
    auto* bar = o->AddComponent<HealthBar>();
    Sprite* back = Plain(*o, "HealthBarBg", "HealthBarBg", {60, 0, 0}, 640, 26, 30, {0.55f, 0.1f, 0.15f, 1});
    back->SetPivot(Pivot::Left);
    back->transform().SetLocalPosition({60, 0, 0});
    Sprite* front = Plain(*o, "HealthBarFront", "HealthBar", {60, 0, 0}, 640, 26, 31, {0.35f, 0.85f, 0.35f, 1});
    front->SetPivot(Pivot::Left);
    front->transform().SetLocalPosition({60, 0, 0});
    front->SetType(Sprite::Type::Filled);
    front->SetFillDirection(Sprite::FillDirection::Horizontal);
    Sprite* glow = Plain(*o, "HealthGlow", "HealthGlow", {350, 0, 0}, 600, 40, 32, {1, 1, 0.8f, 0});
    Sprite* icon = Plain(*o, "HealthIcon", "HealthIcon", {32, 0, 0}, 44, 44, 33, {0.95f, 0.3f, 0.4f, 1});
    bar->healthBar = front->GetHandle<Sprite>();
    bar->healthBarBg = back->GetHandle<Sprite>();
    bar->healthGlow = glow->GetHandle<Sprite>();
    bar->healthIcon = icon->GetHandle<Sprite>();
    Label* text = TextLabel(*o, "HealthText", "", {350, 0, 0}, 24, 240, 35, Color::White());
    bar->healthLabels = {text->GetHandle<Label>()};
}

// The top bar: the wave counter and the turn widget on the left, the coin counter that
// slides in under the bar while coins arrive, the pass-level and pause buttons on the right.
void BuildTopBar(GameObject& root, Parts& p) {
    GameObject* bar = Node(root, "TopBar", {0, kTopBarY, 0});
    Plain(*bar, "TimerBg", "Panel_dark", {0, 0, 0}, 720, 90, 30, kBarColour);
    BuildWaveHud(*bar, p);
    BuildTurnHud(*bar, p);

    auto* stats = bar->AddComponent<BattleStatsProfile>();
    GameObject* coins = Node(*bar, "CoinsHud", {0, 0, 0});
    Sprite* coinBg = Plain(*coins, "CoinBackground", "Panel_dark", {230, 0, 0}, 170, 52, 33, {0.3f, 0.22f, 0.1f, 0.95f});
    Sprite* coin = Plain(*coins, "CoinSprite", "CoinIconUIbig", {170, 0, 0}, 44, 44, 35, kGold);
    Label* coinLabel = TextLabel(*coins, "CoinLabel", "", {250, 0, 0}, 30, 100, 35, kGold);
    stats->CoinsHudNode = coins->GetHandle();
    stats->CoinBackground = coinBg->GetHandle<Sprite>();
    stats->CoinSprite = coin->GetHandle<Sprite>();
    stats->CoinLabels = {coinLabel->GetHandle<Label>()};
    // Shown under the health bar; hidden (120, or 200 in arena and dark battles) above the
    // screen.
    stats->CoinHudPositionY = -150;

    // The two buttons fade in once the board is ready (the bar's set-up registers the pause).
    Sprite* pause = PopupLayout::AddSpriteChild(*bar, "PauseButton", "Button_blue", {300, 0, 0}, 80, 70, 34);
    PopupLayout::HideArtName(*pause);
    for (float x : {-9.0f, 9.0f}) Plain(pause->gameObject(), "PauseBar", "PauseBar", {x, 0, 0}, 9, 32, 36, Color::White());
    stats->PauseButton = pause->GetHandle<Sprite>();
    Sprite* pass = PopupLayout::AddSpriteChild(*bar, "PassLevelButton", "Button_green", {200, 0, 0}, 90, 70, 34);
    PopupLayout::HideArtName(*pass);
    TextLabel(pass->gameObject(), "Caption", ">>", {0, 2, 0}, 30, 80, 36, Color::White());
    stats->PassLevelButton = pass->GetHandle<Sprite>();
}

// What lies over the battle: the tinter and the vignettes of the highlighted action, the
// feedback texts' place, the wave title, the pixel particles, the level title and the black
// screen the battle opens on.
void BuildOverlays(GameObject& root, Parts& p) {
    p.tinter = Plain(root, "Tinter", "Blackout_black", {0, 0, 0}, 800, 1400, 100, {0, 0, 0, 0});
    GameObject* top = Node(*p.topAnchor, "VignetteTop", {0, 640, 0});
    Sprite* topShade = Plain(*top, "Shade", "Vignette", {0, 0, 0}, 720, 300, 90, {0, 0, 0, 0.55f});
    topShade->SetPivot(Pivot::Top);
    topShade->transform().SetLocalPosition({0, 0, 0});
    GameObject* bottom = Node(*p.bottomAnchor, "VignetteBottom", {0, -28, 0});
    Sprite* bottomShade = Plain(*bottom, "Shade", "Vignette", {0, 0, 0}, 720, 220, 90, {0, 0, 0, 0.55f});
    bottomShade->SetPivot(Pivot::Bottom);
    // The shade is darkest at the screen's edge and clears towards the middle, as the top
    // one: its picture darkens at its top, so here it is drawn upside down (upright it left a
    // dark band with a hard edge across the board and a clear strip under it).
    bottomShade->SetFlip(Sprite::Flip::Vertically);
    bottomShade->transform().SetLocalPosition({0, 0, 0});
    // Hidden until the action is highlighted (the turn director's hidden scale).
    top->transform().SetLocalScale(Vec3{1, 0, 1});
    bottom->transform().SetLocalScale(Vec3{1, 0, 1});
    p.vignetteTop = top;
    p.vignetteBottom = bottom;

    p.feedback = Node(root, "FeedbackLabel", {0, kFeedbackY, 0});

    // The wave title: a front layer with its shadow and glow as children (they fade with it)
    // and the boss title above it for the last wave.
    GameObject* titleParent = Node(root, "WaveTitleParent", {0, kWaveTitleY - kWaveTitleShift, 0});
    // The title leaves by sliding 300 up, which ends on the health bar and the top bar: it is
    // cut at the foot of the health bar's row, so it slides away behind the bar instead of
    // over it. The parent and the top edge's widgets move up alike on a taller screen (by
    // (height - 1024) / 2 and by the edge slack), so the cut stays at the row's foot.
    constexpr float kCutY = kHealthRowFootY - kWaveTitleY;
    titleParent->AddComponent<RectMask>()->SetRegion({0, (kCutY - kMaskReach) / 2, 2 * kMaskReach, kCutY + kMaskReach});
    p.waveTitleNode = Node(*titleParent, "WaveTitle", {0, 0, 0});
    Label* front = TextLabel(*p.waveTitleNode, "Title", "", {0, 32, 0}, 56, 640, 172, kGold);
    front->SetApplyGradient(true);
    front->SetGradientTop({1, 0.95f, 0.6f, 1});
    front->SetGradientBottom({1, 0.7f, 0.2f, 1});
    Label* shadow = PopupLayout::AddLabel(front->gameObject(), "TitleShadow", "", 56, {0, -4, 0}, 640, 171, kInk);
    Label* glow = PopupLayout::AddLabel(front->gameObject(), "TitleGlow", "", 56, {0, 0, 0}, 640, 170,
                                        {1, 0.8f, 0.3f, 0.35f});
    glow->transform().SetLocalScale(Vec3{1.06f, 1.06f, 1});
    p.waveTitleLabels = {front->GetHandle<Label>(), shadow->GetHandle<Label>(), glow->GetHandle<Label>()};
    Sprite* boss = PopupLayout::AddSpriteChild(front->gameObject(), "BossTitle", "BossTitle", {0, 60, 0}, 150, 46, 173,
                                               {0.85f, 0.25f, 0.3f, 1});
    boss->gameObject().SetActive(false);
    p.bossTitle = &boss->gameObject();

    p.pixels = Node(root, "PixelParticles", {0, 0, 0})->AddComponent<Particles>();
    p.pixels->startSize = 8;
    p.pixels->startLifetime = 0.6f;
    p.pixels->startSpeed = 260;
    p.pixels->gravity = -600;
    p.pixels->SetDepth(150);

    p.blackout = Plain(root, "MainBlackout", "Blackout_black", {0, 0, 0}, 640, 1280 + 2 * EdgeSlack(), 250,
                       {0, 0, 0, 1});
    p.blackout->transform().SetLocalScale(Vec3{DesignStretch(root), 1, 1});
    p.introFader = Node(root, "IntroTitle", {0, 60, 0})->AddComponent<Widget>();
    p.introFader->SetDimensions(640, 200);
    p.introFader->SetAlpha(0);
    GameObject& intro = p.introFader->gameObject();
    p.introTitle = TextLabel(intro, "Title", "", {0, 80, 0}, 64, 640, 262, Color::White());
    p.introSubTitle = TextLabel(intro, "SubTitle", "", {0, -10, 0}, 40, 640, 261, kGold);
}

void WireIntro(BattleIntro& intro, const Parts& p) {
    intro.GridBG = p.gridBG->GetHandle<Sprite>();
    intro.Bottom = p.bottom->gameObject().GetHandle();
    intro.BottomPanNode = p.bottomPan->GetHandle<Widget>();
    intro.BottomAnchor = p.bottomAnchor->GetHandle();
    intro.LeftAnchor = p.leftAnchor->GetHandle();
    intro.WaveTitleLabels = p.waveTitleLabels;
    intro.WaveTitleNode = p.waveTitleNode->GetHandle();
    intro.FeedbackLabel = p.feedback->GetHandle();
    intro.ShuffleFader = p.shuffleFader->GetHandle<Widget>();
    intro.ShuffleBlackout = p.shuffleBlackout->GetHandle<Sprite>();
    intro.IntroTitleFader = p.introFader->GetHandle<Widget>();
    intro.IntroTitleLabel = p.introTitle->GetHandle<Label>();
    intro.IntroSubTitleLabel = p.introSubTitle->GetHandle<Label>();
    intro.BossTitleNode = p.bossTitle->GetHandle();
    intro.WaveHudLabels = p.waveHudLabels;
    intro.WaveHudNode = p.waveHud->GetHandle();
    intro.TurnHudNode = p.turnHud->GetHandle();
    intro.DarkIcon = p.darkIcon->GetHandle();
    intro.MainBlackout = p.blackout->GetHandle<Sprite>();
    intro.Tinter = p.tinter->GetHandle<Sprite>();
    intro.BattleBackground = p.background->gameObject().GetHandle();
    intro.PixelParticles = p.pixels->GetHandle<Particles>();
}

void WireDirector(CinematicManager& director, const Parts& p) {
    director.Tinter = p.tinter->GetHandle<Sprite>();
    director.GridBG = p.gridBG->GetHandle<Sprite>();
    director.Bottom = p.bottom->GetHandle<Sprite>();
    director.VignetteTop = p.vignetteTop->GetHandle();
    director.VignetteBottom = p.vignetteBottom->GetHandle();
    director.FeedbackLabel = p.feedback->GetHandle();
    director.WaveHudNode = p.waveHud->GetHandle();
    director.TurnHudNode = p.turnHud->GetHandle();
    director.BattleBackground = p.background->GetHandle<UI_BattleBackground>();
    director.MainBlackout = p.blackout->GetHandle<Sprite>();
    // The shuffle panel's resting place, where the tiles gather while the board shuffles.
    director.ShufflePos = p.shuffleFader->transform().Position();
}
}  // namespace

void BattleSceneContent::Build(GameObject& root, GameObject& shaker) {
    edgeSlack = MeasureEdgeSlack(root);
    FXArt::Register();
    BoardArt::Register();
    CombatantArt::Register();
    BattleBackgroundArt::Register();
    // The scene's palette first: the colours it publishes are read by the set-ups below.
    ColorList::SceneColors colours;
    colours.Bad = {1, 0.25f, 0.2f, 1};
    colours.DamageTint = {1, 0.35f, 0.3f, 1};
    colours.AttackTurnDanger = {1, 0.3f, 0.25f, 1};
    colours.AttackTurnWarning = {1, 0.7f, 0.2f, 1};
    colours.AttackTurnNormal = Color::White();
    colours.WaveIdle = {0.6f, 0.6f, 0.7f, 1};
    colours.WaveCompleted = kGold;
    colours.TinterColor = {0, 0, 0, 0};  // the tinter rests clear
    colours.DefaultFontColor = Color::White();
    GameObject::Create("ColorList", &root).Get()->AddComponent<ColorList>(colours);
    GameObject::Create("Curves", &root).Get()->AddComponent<AnimationList>();
    GameObject* cinematic = GameObject::Create("Cinematic", &root).Get();
    auto* director = cinematic->AddComponent<CinematicManager>();
    auto* intro = cinematic->AddComponent<BattleIntro>();

    // The level manager first, so that its set-up runs before the board deals its tiles and
    // before the team's stats are handed to the health bar.
    GameObject* level = GameObject::Create("LevelManager", &root).Get();
    auto* levelManager = level->AddComponent<LevelManager>();
    GameObject::Create("BattleOpening", &root).Get()->AddComponent<BattleOpening>();

    Parts p;
    p.bottomAnchor = Node(root, "BottomAnchor", {0, 0, 0});
    // The top edge's widgets (the top bar, the health bar's row, the top shade) keep to the
    // screen's top edge; on a notched screen they move below the notch.
    GameObject* topEdge = Node(root, "TopAnchor", {0, static_cast<float>(EdgeSlack()), 0});
    p.topAnchor = Node(*topEdge, "NotchOffset", {0, 0, 0});
    p.topAnchor->AddComponent<iPhoneXAutoOffset>()->TopOrBottom = iPhoneXAutoOffset::Location::Top;
    p.leftAnchor = Node(*p.topAnchor, "LeftAnchor", {0, 0, 0});
    // The landscape at the back; its set-up (before the board's) listens for the gameplay
    // start. Its holder is what the results hide.
    GameObject* backdrop = GameObject::Create("BackgroundNest", &shaker).Get();
    backdrop->transform().SetLocalScale(Vec3{DesignStretch(root), 1, 1});
    // The landscape's set-up puts it on the screen's bottom edge; on a taller screen the board
    // and the combatants stay in the middle, so the landscape is lifted back under them.
    backdrop->transform().SetLocalPosition({0, static_cast<float>(EdgeSlack()), 0});
    p.background = BattleBackgroundArt::Create(backdrop, StateManager::IsArenaBattle());
    // Its strip along the foot stays on the screen's foot.
    if (GameObject* strip = p.background->gameObject().FindChild("Bottom")) {
        Vec3 at = strip->transform().LocalPosition();
        at.y -= static_cast<float>(2 * EdgeSlack());
        strip->transform().SetLocalPosition(at);
    }

    // The enemies stand on the landscape, the heroes in front of them, the board below.
    GameObject* enemyNest = Node(shaker, "EnemyNest", {0, kEnemyRowY, 0});
    GameObject* heroRow = Node(shaker, "HeroRow", {0, kHeroRowY, 0});
    GameObject* model = GameObject::Create("Hero", heroRow).Get();
    CombatantArt::BuildHero(*model);
    levelManager->HeroModel = model->GetComponent<Hero>()->GetHandle<Hero>();
    levelManager->EnemyNest = enemyNest->GetHandle();
    levelManager->EnemyPosLeft = {-300, 0, 0};
    levelManager->EnemyPosRight = {300, 0, 0};
    BuildBoard(root, shaker, p);
    // The fairy keeps the team company at the left of the landscape: it shows itself with
    // its entrance as the battle opens, then idles.
    if (GameObject* fairy = Templates::Instantiate(FXArt::FairyTemplate, Node(shaker, "FairyNest", {-285, 150, 0})).Get())
        fairy->SetName("Fairy");

    BuildTopBar(*p.topAnchor, p);
    BuildHealthBar(p);
    levelManager->wavesLabels = p.waveHudLabels;
    // The combo counter between the enemies and the hero row (LevelManager::ComboCounter).
    BattleWidgetArt::BuildComboCounter(shaker, {0, kComboY, 0});
    BuildOverlays(root, p);

    WireIntro(*intro, p);
    WireDirector(*director, p);
    FXArt::CreateManager(&root, &shaker);

    // The battle's popups (pause, revive, results, the shop) open in a nest of their own.
    GameObject* nest = GameObject::Create("PopupNest", shaker.Parent() ? shaker.Parent() : &root).Get();
    p.board->PopupNest = nest->GetHandle();
    p.board->StoreNest = nest->GetHandle();
    p.board->TopNest = nest->GetHandle();
}

}  // namespace qm
