/*
 * Shows one reward item's picture, name, kind and description. InitData keeps the item's values
 * and has to run before Start, which fits the window to the screen, fills the texts and wires the
 * close button. FillTexts picks a picture name, an icon sprite and a name text by the item's kind,
 * and ShowIcon finds the atlas that holds the picture. Of the four icon sprites one is meant to be
 * visible: InitData shows the normal one, and kinds that use another hide it.
 */
#include "offers/popups/UI_ItemForGameInfoPopup.h"

#include <algorithm>
#include <cctype>

#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Widget.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {
using T = Enums::ItemType;

// The item pictures live in the item atlases; the first that holds the name draws it.
const char* AtlasOf(const std::string& picture) {
    // The order decides when two atlases hold the same name: the earlier one wins. An atlas that
    // Get does not return is passed over.
    for (const char* atlas : {"CollectionFXAtlas", "ResultsAtlas", "HeroesAtlas", "MapAtlas", "OffersAtlas"})
        if (SpriteAtlas* a = SpriteAtlas::Get(atlas); a && a->HasSprite(picture)) return atlas;
    return nullptr;
}

std::string Upper(std::string s) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char of a UTF-8 text can have. Letters are changed byte by byte.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool Chinese() { return LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified; }

std::string HeroName(int bindID) {
    std::shared_ptr<HeroData> hero = HeroDB::GetData(bindID);
    if (!hero) return "";
    // The Chinese name is used when the language asks for it and the hero has one; otherwise the
    // plain name stands in. An unknown hero gives an empty name.
    return Chinese() && !hero->ZnName.empty() ? hero->ZnName : hero->Name;
}
std::string HeroPrefix(int bindID) {
    std::shared_ptr<HeroData> hero = HeroDB::GetData(bindID);
    return hero ? hero->Prefix : "";
}
}  // namespace

// Puts the icons into their starting state as well: normal visible, the other three hidden.
// FillTexts relies on this when a kind draws on the normal icon.
void UI_ItemForGameInfoPopup::InitData(Enums::ItemType type, int bindID, bool isDark) {
    type_ = type;
    bindID_ = bindID;
    isDark_ = isDark ? 1 : 0;
    itemID_ = Quillmoor_ItemForGame::GetInstance().GetItemIDByBindID(type, bindID);
    initialised_ = true;
    if (Sprite* s = iconSprite.Get()) s->SetAlpha(1);
    for (const Handle<Sprite>* other : {&otherIconSprite, &randomIconSprite, &spriterRainSprite})
        if (Sprite* s = other->Get()) s->SetAlpha(0);
}

void UI_ItemForGameInfoPopup::Start() {
    const int w = ScreenX::Width();
    const int h = ScreenX::Height();
    // The window is only ever shrunk: a screen at least as large as the design size in both
    // directions keeps the template's scale.
    if (Widget* body = contentFader.Get(); body && (w < GeneralManager::DesigerWidth || h < GeneralManager::DesigerHeight)) {
        // The smaller ratio wins so that the window fits both ways: half the design width at full
        // design height gives k = 0.5. The casts keep the fraction.
        const float k = std::min(static_cast<float>(w) / GeneralManager::DesigerWidth,
                                 static_cast<float>(h) / GeneralManager::DesigerHeight);
        body->transform().SetLocalScale(body->transform().LocalScale() * k);
    }
    clicked_ = false;
    FillTexts();
    // The button's callback holds a handle instead of this, so a click that arrives after the
    // popup is gone does nothing.
    Handle<UI_ItemForGameInfoPopup> self = GetHandle<UI_ItemForGameInfoPopup>();
    RegisterButton(CloseButton.Get(), [self] { if (auto* p = self.Get()) p->BackClicked(); }, true);
    if (Widget* dim = blackout.Get()) VelbrookTools::DOAlpha(*dim, 0.1f, 0.3f, 0.3f);
    if (Widget* body = contentFader.Get()) {
        VelbrookTools::DOAlpha(*body, 0, 1, 0.3f);
        Tweens::PunchScale(body->gameObject(), 0.3f, 0.3f, 5, 1);
    }
}

void UI_ItemForGameInfoPopup::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) BackClicked();
}

// The close button and the Escape key both end here. The flag lets the first of them destroy the
// popup and makes later ones return.
void UI_ItemForGameInfoPopup::BackClicked() {
    if (clicked_) return;
    clicked_ = true;
    Destroy(&gameObject());
}

void UI_ItemForGameInfoPopup::SetTexts(const std::vector<Handle<Label>>& labels, const std::string& text) {
    for (const Handle<Label>& label : labels)
        if (Label* l = label.Get()) l->SetText(text);
}

// A picture found in no atlas is logged with the item's kind and bindID. The sprite is made
// visible all the same, with whatever picture it had.
void UI_ItemForGameInfoPopup::ShowIcon(const Handle<Sprite>& sprite, const std::string& picture, bool hideNormal) {
    Sprite* s = sprite.Get();
    if (!s) return;
    if (const char* atlas = AtlasOf(picture)) {
        s->SetAtlas(atlas);
        s->SetSpriteName(picture);
    } else {
        Log::Warning("UI_ItemForGameInfoPopup: no picture " + Log::Printable(picture) + " for " + Enums::ToString(type_) +
                     " " + std::to_string(bindID_));
    }
    s->SetAlpha(1);
    // The second test keeps the normal icon from hiding itself when it is the sprite being shown.
    if (hideNormal && sprite.Get() != iconSprite.Get())
        if (Sprite* normal = iconSprite.Get()) normal->SetAlpha(0);
}

// Called once from Start. The kind and description apply to any item; the picture and name depend
// on the kind.
void UI_ItemForGameInfoPopup::FillTexts() {
    const std::string kind = Enums::ToString(type_);
    SetTexts(typeName, LanguageManager::Get(kind));
    SetTexts(info, LanguageManager::Get("item" + std::to_string(itemID_)));
    // Looked at by tokens, spices, figurines and materials, whose random items have a picture and
    // a name of their own; for example bindID -1 on a token shows "token_random".
    const bool random = bindID_ < 0;
    const bool dark = isDark_ == 1;
    std::string name;
    switch (type_) {
        case T::Token:
            if (random) {
                ShowIcon(randomIconSprite, "token_random", true);
                name = LanguageManager::Get("randomToken");
            } else {
                // The hero's prefix completes the picture name, so a prefix "abc" draws
                // "token_abc".
                ShowIcon(iconSprite, "token_" + HeroPrefix(bindID_), false);
                name = HeroName(bindID_) + LanguageManager::Get("Tokens");
            }
            break;
        case T::Gold:
        case T::DarkGold:
            // The side comes from the row's isDark flag, not from the kind; keys and gem keys
            // below do the same.
            ShowIcon(iconSprite, dark ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x", false);
            name = LanguageManager::Get(dark ? "chest_gold_dark" : "chest_gold");
            break;
        case T::Gems:
            ShowIcon(iconSprite, "icon_gems", false);
            name = LanguageManager::Get("Gems");
            break;
        case T::XP:
            ShowIcon(iconSprite, "icon_xp", false);
            name = LanguageManager::Get("XP");
            break;
        case T::Bubble: {
            // bindID is an enemy type here. An unknown enemy leaves the prefix empty, and the
            // picture asked for is then "_bubble".
            std::shared_ptr<EnemyData> enemy = EnemyDB::GetEnemyData(static_cast<Enums::EnemyType>(bindID_));
            ShowIcon(iconSprite, (enemy ? enemy->Prefix : std::string()) + "_bubble", false);
            name = LanguageManager::Get("Bubble");
            break;
        }
        case T::Spice:
            if (random) {
                ShowIcon(randomIconSprite, "ingredient_random", true);
                name = LanguageManager::Get("randomSpics");
            } else {
                const std::string drop = Enums::ToString(static_cast<Enums::LevelDrop>(bindID_));
                ShowIcon(iconSprite, drop, false);
                // The text key is the enum name without its first 14 characters: a name of 20
                // characters leaves its last 6. The length test is needed because substr throws
                // when the start lies beyond the end.
                name = Upper(LanguageManager::Get(drop.size() > 14 ? drop.substr(14) : std::string()));
            }
            break;
        case T::Figurine:
            if (random) {
                ShowIcon(randomIconSprite, "fig_random", true);
                name = LanguageManager::Get("randomFig");
            } else {
                ShowIcon(iconSprite, "fig_" + HeroPrefix(bindID_), false);
                name = Upper(HeroName(bindID_));
            }
            break;
        case T::Key:
        case T::DarkKey:
            ShowIcon(iconSprite, dark ? "key_00_bold_dark" : "key_00_bold", false);
            name = LanguageManager::Get(kind);
            break;
        case T::GemKey:
        case T::DarkGemKey:
        case T::SuperGemKey:
        case T::DarkSuperGemKey: {
            // The number selects the picture: a gem key on the normal side gives "key_01_bold", a
            // super gem key on the dark side "key_02_bold_dark".
            const int n = (type_ == T::GemKey || type_ == T::DarkGemKey) ? 1 : 2;
            ShowIcon(randomIconSprite, "key_0" + std::to_string(n) + (dark ? "_bold_dark" : "_bold"), true);
            name = LanguageManager::Get(kind);
            break;
        }
        case T::Energy:
            ShowIcon(iconSprite, "icon_energy", false);
            name = LanguageManager::Get("gift_pop_stamina");
            break;
        case T::ArenaCoins:
            ShowIcon(iconSprite, "skull_coin", false);
            name = LanguageManager::Get("arena_coins");
            break;
        case T::Evo:
            // The evolution's enum name is also its picture name, so renaming an enum member
            // breaks the icon. Spices, materials and spirits depend on their names in the same
            // way.
            ShowIcon(otherIconSprite, Enums::ToString(static_cast<Enums::Evos>(bindID_)), true);
            name = Enums::GetEvoName(static_cast<Enums::Evos>(bindID_));
            break;
        case T::Material:
            if (random) {
                ShowIcon(randomIconSprite, "ingredient_random", true);
                name = LanguageManager::Get("randomMaterial");
            } else {
                const auto drop = static_cast<Enums::LevelDrop>(bindID_);
                ShowIcon(iconSprite, Enums::ToString(drop), false);
                name = Upper(LanguageManager::Get(Enums::GetMaterialName(drop)));
            }
            break;
        case T::SpriterRain:
            ShowIcon(spriterRainSprite, Enums::ToString(static_cast<Enums::LevelDrop>(bindID_)), true);
            name = LanguageManager::Get("SpriterRain");
            break;
        default:
            // Arena chests, bundles, money and none carry only their kind and description.
            break;
    }
    // Without a name the label keeps its present text.
    if (!name.empty()) SetTexts(itemName, name);
    // Has to follow the switch, because the pixel size depends on the picture that was set. The
    // factor multiplies the current scale, 1 becoming 1.5, so a second run would enlarge the icons
    // again to 2.25.
    for (const Handle<Sprite>* s : {&iconSprite, &otherIconSprite, &randomIconSprite, &spriterRainSprite})
        if (Sprite* sprite = s->Get()) {
            sprite->MakePixelPerfect();
            sprite->transform().SetLocalScale(sprite->transform().LocalScale() * 1.5f);
        }
}

}  // namespace qm
