// The hero detail panel's template for the 720 x 1280 design screen, top to bottom in drawing
// order: the frame, the ribbon with the name, the portrait, stars and class, the stat rows, the
// skill box, the token counter, and the button bar at the bottom.
#include "heroes/amulets/UI_Amulet.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/tiles/HeroArt.h"
#include "heroes/widgets/UI_TokenInfoTab.h"
#include "heroes/widgets/UI_TokenWidget.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {

// Above the roster (which stays behind the panel), below the growth popups opened over it.
constexpr int kDepth = 150;
// Tint for the stat row titles and the token counter's title; the stat values beside them keep the
// default white.
constexpr Color kTitle{1, 0.95f, 0.8f, 1};

// Adds one sprite of the panel. The depth argument is relative: it is added to kDepth, so 5 lands
// at 155, and every caller stays inside the panel's own band. The atlas is set after creation, so
// sprites from different atlases can go through the same helper.
Sprite* Art(GameObject& parent, const char* name, const std::string& sprite, const char* atlas, Vec3 pos, int w, int h,
            int depth, Color c = Color::White()) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, kDepth + depth, c);
    s->SetAtlas(atlas);
    PopupLayout::HideArtName(*s);
    return s;
}

// Builds one text as a stack of labels and returns them in a fixed order: 0 is the outlined front,
// 1 the ink shadow, 2 an optional plain copy. Code that sets the text has to write to the whole
// vector, or the shadow keeps the old words. With depth 7 and count 3 the labels land at 157, 156
// and 155 and are named with no suffix, "Shadow" and "Plain".
std::vector<Handle<Label>> Layered(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                                   int width, int depth, int count = 2, Color c = Color::White(),
                                   Label::Alignment align = Label::Alignment::Center) {
    std::vector<Handle<Label>> out;
    for (int i = 0; i < count; ++i) {
        const bool shadow = i == 1;
        // Only the shadow is shifted, by one unit right and two down; for the other copies the
        // bool converts to 0, so they sit exactly at pos.
        Label* l = PopupLayout::AddLabel(parent, name + (i == 0 ? "" : i == 1 ? "Shadow" : "Plain"), text, size,
                                         {pos.x + static_cast<float>(shadow), pos.y - 2.0f * static_cast<float>(shadow), 0},
                                         width, kDepth + depth - i, shadow ? HeroArt::kInk : c);
        l->SetAlignment(align);
        if (i == 0) {
            l->SetEffect(Label::Effect::Outline);
            l->SetEffectColor(HeroArt::kInk);
        }
        // The plain copy starts switched off because it shares the front label's position. Only
        // the level row asks for it, through its count of 3.
        if (i == 2) l->gameObject().SetActive(false);
        out.push_back(l->GetHandle<Label>());
    }
    return out;
}

// An object that draws nothing itself. It groups parts so that they can be moved or switched on
// and off together.
GameObject* Node(GameObject& parent, const char* name, Vec3 pos = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return o;
}

}  // namespace

// Creates the whole hierarchy once and files each part that changes later into a handle of the
// component. Nothing here depends on a hero: texts and sprites that do are left empty. The frame
// and contents hang under the fader, while the button bar is a sibling of it under the root and so
// can slide independently.
UI_CharacterInfo* UI_CharacterInfo::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("HeroInfo", &parent).Get();
    auto* p = root->AddComponent<UI_CharacterInfo>();
    Widget* fader = Node(*root, "Fader")->AddComponent<Widget>();
    // The panel is built along with the lobby, so it starts fully transparent and stays unseen
    // until something raises this alpha.
    fader->SetAlpha(0);
    p->Fader = fader->GetHandle<Widget>();
    GameObject& f = fader->gameObject();
    p->Background = Art(f, "Background", "StoneBGframe", HeroArt::kAtlas, {0, 40, 0}, 680, 1000, 0)->GetHandle<Sprite>();
    p->Border = Art(f, "Border", "TeamBorder", HeroArt::kAtlas, {0, 40, 0}, 696, 1016, 1)->GetHandle<Sprite>();
    p->Border->SetAlpha(0);
    // A second widget below the fader: the background and border are not its children, so the
    // contents can fade while the frame stays.
    Widget* content = Node(f, "Content")->AddComponent<Widget>();
    p->ContentFader = content->GetHandle<Widget>();
    GameObject& c = content->gameObject();
    // Ribbon and name.
    p->RibbonOutline = Art(c, "RibbonOutline", "ribbonWhite", HeroArt::kAtlas, {0, 470, 0}, 363, 80, 1)->GetHandle<Sprite>();
    p->Ribbon = Art(c, "Ribbon", "ribbonWhite", HeroArt::kAtlas, {0, 470, 0}, 360, 74, 2)->GetHandle<Sprite>();
    p->TierStripe = Art(c, "TierStripe", "ribbonWhite", HeroArt::kAtlas, {0, 446, 0}, 356, 16, 3)->GetHandle<Sprite>();
    p->NameLabels = Layered(c, "Name", "", 40, {0, 474, 0}, 560, 6);
    // Portrait, glows, stars, class and colour.
    p->FlameGlow = Art(c, "FlameGlow", "notification_glow", HeroArt::kAtlas, {0, 300, 0}, 300, 300, 2)->GetHandle<Sprite>();
    p->HeroGlow = Art(c, "HeroGlow", "notification_glow", HeroArt::kAtlas, {0, 300, 0}, 260, 260, 3)->GetHandle<Sprite>();
    p->HeroShadow = Art(c, "HeroShadow", "HeroTileShadow", HeroArt::kAtlas, {0, 196, 0}, 200, 40, 3)->GetHandle<Sprite>();
    p->HeroSprite = Art(c, "Hero", "", HeroArt::kCombatantAtlas, {0, 300, 0}, 220, 220, 4)->GetHandle<Sprite>();
    p->TileIcon = Art(c, "TileIcon", "", HeroArt::kCombatantAtlas, {-260, 390, 0}, 56, 56, 5)->GetHandle<Sprite>();
    p->ClassLabels = Layered(c, "Class", "", 24, {240, 390, 0}, 200, 6);
    const char* rarities[4] = {"CommonNode", "RareNode", "EpicNode", "LegendaryNode"};
    const char* rarityKeys[4] = {"tier_common", "tier_rare", "tier_epic", "tier_legendary"};
    // Pointers to the handle fields let the loop fill them by index. The three arrays run in
    // parallel, so a reordering in one has to be repeated in the others.
    Handle<GameObject>* rarityNodes[4] = {&p->CommonNode, &p->RareNode, &p->EpicNode, &p->LegendaryNode};
    for (int i = 0; i < 4; ++i) {
        // All four rarity captions share this one spot and would overlap if shown together; Build
        // itself switches none of them off.
        GameObject* n = Node(c, rarities[i], {240, 350, 0});
        n->AddComponent<Widget>();
        Layered(*n, "Text", LanguageManager::Get(rarityKeys[i]), 20, {0, 0, 0}, 200, 6);
        *rarityNodes[i] = n->GetHandle();
    }
    GameObject* stars = Node(c, "Stars", {0, 160, 0});
    p->StarRow = stars->GetHandle();
    // All seven stars are created at the row's origin, on top of each other. Build does not spread
    // them, so whoever shows the row has to place them.
    for (int i = 0; i < 7; ++i)
        p->Stars.push_back(Art(*stars, ("Star" + std::to_string(i)).c_str(), "star_node_off2", HeroArt::kAtlas, {0, 0, 0}, 34,
                               34, 5)
                               ->GetHandle<Sprite>());
    // Stat rows: level, power, attack, healing, health.
    struct Row {
        // Serves twice: as the language key of the row's title and as the prefix of its object
        // names, so changing it renames the icon, title and value objects too.
        const char* key;
        const char* icon;
        // Points at the component's own vector, which the loop overwrites with the new value
        // labels.
        std::vector<Handle<Label>>* labels;
        int count;
    } rows[] = {{"heroes_level", "", &p->LevelLabels, 3},
                {"heroes_power", "icon_power", &p->PowerLabels, 2},
                {"heroes_attack", "icon_attack", &p->AttackLabels, 2},
                {"heroes_recovery", "icon_recovery", &p->HealingLabels, 2},
                {"heroes_health", "icon_health", &p->HealthLabels, 2}};
    for (int i = 0; i < 5; ++i) {
        // Rows step down by 50 from 100: the first is at 100, the third at 0, the fifth at -100.
        const float y = 100.0f - 50.0f * static_cast<float>(i);
        // Tests the first character, so a row with an empty icon name gets no icon object at all.
        if (*rows[i].icon) Art(c, (std::string(rows[i].key) + "Icon").c_str(), rows[i].icon, HeroArt::kAtlas, {-250, y, 0}, 36, 36, 5);
        PopupLayout::AddLabel(c, std::string(rows[i].key) + "Title", LanguageManager::Get(rows[i].key), 24, {-120, y, 0}, 200,
                              kDepth + 6, kTitle)
            ->SetAlignment(Label::Alignment::Left);
        *rows[i].labels = Layered(c, std::string(rows[i].key) + "Value", "", 28, {140, y, 0}, 240, 7, rows[i].count,
                                  Color::White(), Label::Alignment::Right);
    }
    // Amulet.
    GameObject* amulet = Node(c, "Amulet", {250, 250, 0});
    p->AmuletNode = amulet->GetHandle();
    // The widget starts at depth 158 and its bonus text below has its front label at 159, just
    // over it.
    p->AmuletWidget = UI_Amulet::Build(*amulet, "AmuletWidget", {0, 0, 0}, kDepth + 8)->GetHandle<UI_Amulet>();
    p->AmuletBonusLabel = Layered(*amulet, "AmuletBonus", "", 20, {0, -50, 0}, 120, 9);
    // Skill box.
    Art(c, "SkillBox", "StoneBGframeDark", HeroArt::kAtlas, {0, -200, 0}, 600, 120, 4);
    p->SkillTitleLabels = Layered(c, "SkillTitle", "", 24, {-20, -160, 0}, 480, 7, 2, {1, 0.9f, 0.5f, 1});
    p->SkillTextLabels = Layered(c, "SkillText", "", 20, {-20, -200, 0}, 480, 7);
    GameObject* toggle = Art(c, "SkillSwitch", "info_toggle", HeroArt::kAtlas, {260, -200, 0}, 56, 56, 6)->gameObject().GetHandle().Get();
    p->SkillSwitchButton = toggle->GetHandle();
    p->SkillSwitchLabel = PopupLayout::AddLabel(*toggle, "Letter", "L", 26, {0, 0, 0}, 56, kDepth + 8, Color::White())->GetHandle<Label>();
    // Tokens.
    p->TokenTitleLabels = Layered(c, "TokenTitle", "", 22, {-160, -300, 0}, 220, 7, 2, kTitle);
    p->TokenWidget = UI_TokenWidget::Build(c, "TokenWidget", {-140, -345, 0}, kDepth + 7)->GetHandle<UI_TokenWidget>();
    p->InfoButton = Art(c, "InfoButton", "info_toggle", HeroArt::kAtlas, {20, -345, 0}, 44, 44, 8)->gameObject().GetHandle();
    // The padlock group and the max-stars group below share the position (160, -320), so they are
    // alternatives for the same place beside the token counter.
    GameObject* locked = Node(c, "LockedNode", {160, -320, 0});
    Art(*locked, "Padlock", "icon_padlock", HeroArt::kAtlas, {0, 0, 0}, 40, 46, 6);
    p->LockedNode = locked->GetHandle();
    GameObject* maxStars = Node(c, "MaxStarsNode", {160, -320, 0});
    Layered(*maxStars, "Text", LanguageManager::Get("heroes_maxstars"), 22, {0, 0, 0}, 220, 7);
    p->MaxStarsNode = maxStars->GetHandle();
    // Based at depth 180, well above the other depths used here, so the tab covers the skill box
    // and the stat rows when it opens.
    p->TokenInfoTab = UI_TokenInfoTab::Build(c, {0, -250, 0}, kDepth + 30)->GetHandle<UI_TokenInfoTab>();

    // The button bar (y set by Setup from the screen height).
    const int h = ScreenX::Height();
    // Two resting heights of the bar, measured from the screen's centre. With a height of 1280 the
    // shown position is -640 and the hidden one -780, which puts the back button's centre at -550
    // or -690.
    p->btsPosY = -(h / 2);
    p->btsPosYoff = p->btsPosY - 140;
    // The bar starts at its lowered position, so an entrance has to move it up to btsPosY.
    GameObject* bar = Node(*root, "ButtonBar", {0, static_cast<float>(p->btsPosYoff), 0});
    p->ButtonBar = bar->GetHandle();
    p->BackButton = PopupLayout::AddButton(*bar, "BackButton", LanguageManager::Get("btn_back"), {-250, 90, 0}, 180, 90, "red",
                                           kDepth + 10)
                        ->GetHandle();
    p->EvolveButton = PopupLayout::AddButton(*bar, "EvolveButton", "", {-40, 90, 0}, 200, 90, "blue", kDepth + 10)->GetHandle();
    // The label goes on the button's "Face" child when there is one and otherwise on the button
    // itself, so a button built without a face still gets its text.
    GameObject* evolveFace = p->EvolveButton->FindChild("Face");
    p->EvolveButtonLabels = Layered(evolveFace ? *evolveFace : *p->EvolveButton.Get(), "EvolveLabel", "", 26, {0, 0, 0}, 190, 14);
    p->EvolveButtonHighlight =
        Art(*p->EvolveButton.Get(), "Highlight", "HeroSlotHighlight", HeroArt::kAtlas, {0, 0, 0}, 220, 110, 9)->GetHandle<Sprite>();
    GameObject* levelUp = PopupLayout::AddButton(*bar, "LevelUpButton", "", {200, 90, 0}, 260, 104, "green", kDepth + 10);
    p->LevelUpButton = levelUp->GetHandle();
    p->EvolutionHighlight = Art(*levelUp, "Highlight", "HeroSlotHighlight", HeroArt::kAtlas, {0, 0, 0}, 280, 124, 9)->GetHandle<Sprite>();
    GameObject* face = levelUp->FindChild("Face");
    GameObject& host = face ? *face : *levelUp;
    // The level-up button has two interchangeable faces under the same host: this node with the
    // caption and price, and MaxedButtonNode for a hero that can go no further. Both are left on
    // here.
    GameObject* node = Node(host, "LevelUpButtonNode");
    p->LevelUpButtonNode = node->GetHandle();
    p->LevelUpEvolveLabels = Layered(*node, "LevelUpLabel", LanguageManager::Get("btn_levelup"), 24, {0, 22, 0}, 240, 14);
    // The unlock caption lives in the same node as the level-up caption and the price and overlaps
    // them, so the two sets have to be switched against each other.
    p->UnlockButtonLabels = Layered(*node, "UnlockLabel", LanguageManager::Get("btn_unlock"), 30, {0, 0, 0}, 240, 14);
    p->CoinTokenCostIcon = Art(*node, "Coin", "CoinIconUI3_1.5x", "HUDAtlas", {-60, -16, 0}, 30, 30, 14)->GetHandle<Sprite>();
    // One depth above the coin (165 against 164), so a long price is drawn over the icon.
    p->LevelUpCostLabels = Layered(*node, "Cost", "", 26, {20, -16, 0}, 160, 15);
    GameObject* maxed = Node(host, "MaxedButtonNode");
    Layered(*maxed, "MaxedLabel", LanguageManager::Get("heroes_levelmaxed"), 24, {0, 0, 0}, 240, 14);
    p->MaxedButtonNode = maxed->GetHandle();
    p->ArrowDownButton = Art(*bar, "ArrowDown", "arrow_down", HeroArt::kAtlas, {40, 90, 0}, 50, 50, 12)->GetHandle<Sprite>();
    p->ArrowUpButton = Art(*bar, "ArrowUp", "arrow_up", HeroArt::kAtlas, {360, 90, 0}, 50, 50, 12)->GetHandle<Sprite>();
    // Placed at y 200, above the level-up button at 90, so both can be on screen at once.
    p->SellButton = PopupLayout::AddButton(*bar, "SellButton", LanguageManager::Get("sell_tokens"), {200, 200, 0}, 220, 80, "blue",
                                           kDepth + 10)
                        ->GetHandle();
    return p;
}

}  // namespace qm
