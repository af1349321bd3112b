/*
 * Draws a pass reward from four integers that the caller supplies through a callback. LookOf is
 * the table of rules, turning type, binding and dark flag into a slot, a sprite name and a name
 * text; Draw hides the three icon slots, applies that look to one of them and writes the labels. A
 * new item type needs a case in LookOf, and also a look at the atlas choice in Draw, which goes by
 * the sprite name's prefix.
 */
#include "offers/popups/pass/PassPayRewardDrawing.h"

#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
using I = Enums::ItemType;
using F = Enums::MatchDBItemPro;
using Slot = PassPayRewardDrawing::Look::Slot;

// An index without a hero gives an empty prefix, so the sprite name ends after "token_" or "fig_"
// and nothing is dereferenced.
std::string HeroPrefix(int index) {
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(index);
    return hero ? hero->Prefix : std::string();
}
}  // namespace

PassPayRewardDrawing::Look PassPayRewardDrawing::LookOf(Enums::ItemType type, int bindID, bool isDark) {
    Look look;
    switch (type) {
        case I::Token:
            // A negative binding stands for no particular hero and takes the random art.
            if (bindID < 0) look = {Slot::Random, "token_random", "Tokens", ""};
            else look = {Slot::Icon, "token_" + HeroPrefix(bindID), "Tokens", ""};
            break;
        case I::Gold:
        case I::DarkGold:
            // The dark art follows the isDark flag, not the type: DarkGold with the flag off gets
            // the light coin.
            look = {Slot::Icon, isDark ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x", isDark ? "chest_gold_dark" : "chest_gold",
                    ""};
            break;
        case I::Gems: look = {Slot::Icon, "icon_gems", "Gems", ""}; break;
        case I::Bubble: {
            const std::shared_ptr<EnemyData> enemy = EnemyDB::GetEnemyData(static_cast<Enums::EnemyType>(bindID));
            look = {Slot::Icon, (enemy ? enemy->Prefix : std::string()) + "_bubble", "Bubble", ""};
            break;
        }
        case I::Spice:
        // Both types share one sprite; only the name key depends on the flag.
        case I::Material: look = {Slot::Random, "ingredient_random", isDark ? "Materials" : "Spices", ""}; break;
        case I::Figurine:
            if (bindID < 0) look = {Slot::Random, "fig_random", "chest_figurines", ""};
            else look = {Slot::Icon, "fig_" + HeroPrefix(bindID), "chest_figurines", ""};
            break;
        case I::Key:
        case I::DarkKey: look = {Slot::Icon, isDark ? "key_00_bold_dark" : "key_00_bold", Enums::ToString(type), ""}; break;
        case I::GemKey:
        case I::DarkGemKey: look = {Slot::Random, isDark ? "key_01_bold_dark" : "key_01_bold", Enums::ToString(type), ""}; break;
        case I::SuperGemKey:
        case I::DarkSuperGemKey:
            look = {Slot::Random, isDark ? "key_02_bold_dark" : "key_02_bold", Enums::ToString(type), ""};
            break;
        case I::Energy: look = {Slot::Icon, "icon_energy", "gift_pop_stamina", ""}; break;
        case I::ArenaCoins: look = {Slot::Icon, "skull_coin", "arena_coins", ""}; break;
        // The name key stays empty here, which makes Draw write "EVO" as it stands instead of
        // looking it up.
        case I::Evo: look = {Slot::Other, Enums::ToString(static_cast<Enums::Evos>(bindID)), "", "EVO"}; break;
        default: break;  // XP, ArenaChest, Bundle, None, RMB, SpriterRain: nothing is drawn
    }
    return look;
}

bool PassPayRewardDrawing::Draw(const Slots& slots, const Fields& fields, const Scales& scales) {
    // All slots are hidden first, since a reused row may still show the icon of its previous
    // reward in another slot.
    for (const Handle<Sprite>* s : {&slots.icon, &slots.other, &slots.random})
        if (Sprite* sprite = s->Get()) sprite->gameObject().SetActive(false);
    // The answer is read by position: f[0] is the type, f[1] the amount, f[2] the dark flag and
    // f[3] the binding. Changing this list means changing the indices below.
    const std::vector<int> f = fields({F::id, F::num, F::isDark, F::bindID});
    if (f.size() != 4) return false;
    const auto type = static_cast<Enums::ItemType>(f[0]);
    const Look look = LookOf(type, f[3], f[2] != 0);
    Sprite* target = nullptr;
    switch (look.slot) {
        case Slot::Icon: target = slots.icon.Get(); break;
        case Slot::Other: target = slots.other.Get(); break;
        case Slot::Random: target = slots.random.Get(); break;
        // The icons are already hidden at this point, while both labels keep their earlier text.
        case Slot::None: return false;
    }
    // A missing slot object skips only the icon; the labels are still written and the result is
    // still true.
    if (target) {
        // Keys and evolution materials are drawn with the results' prizes, the rest with the
        // collected drops.
        const bool results = look.sprite.rfind("key_", 0) == 0 || look.sprite.rfind("Evo_", 0) == 0;
        target->SetAtlas(results ? "ResultsAtlas" : "CollectionFXAtlas");
        target->SetSpriteName(look.sprite);
        target->gameObject().SetActive(true);
    }
    if (Label* amount = slots.amount.Get()) amount->SetText("x" + std::to_string(f[1]));
    if (Label* name = slots.name.Get()) name->SetText(look.nameKey.empty() ? look.nameText : LanguageManager::Get(look.nameKey));
    const std::pair<const Handle<Sprite>*, float> scaled[] = {
        {&slots.random, scales.random}, {&slots.other, scales.other}, {&slots.icon, scales.icon}};
    // Scaling comes after the sprite name is set, so that the pixel-perfect size is taken from the
    // new art. Hidden slots are scaled too; with the row scales an "other" icon ends at 1.2.
    for (const auto& [h, k] : scaled)
        if (Sprite* sprite = h->Get()) {
            sprite->MakePixelPerfect();
            sprite->gameObject().transform().SetLocalScale({k, k, k});
        }
    return true;
}

}  // namespace qm
