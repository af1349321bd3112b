/*
 * Draws one reward cell of a milestone row and answers its tap. The row calls Init with a
 * milestone id and a reward index; Init looks the reward up, lets LookOf choose sprite, slot and
 * name, and shows one of three overlaid sprites. The cell keeps just the two numbers, so
 * ShowItemInfo looks the reward up again. Init may run many times on the same cell, because rows
 * pool their cells.
 */
#include "offers/popups/totalpay/UI_TotalPayGiftItemToItem.h"

#include <algorithm>
#include <cctype>

#include "data/HeroDB.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
using I = Enums::ItemType;
using F = Enums::MatchDBItemPro;
using Look = PassPayRewardDrawing::Look;

// The unsigned char parameter matters: passing a negative char to std::toupper is undefined. The
// conversion goes byte by byte, not by whole multi-byte characters.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void Alpha(const Handle<Sprite>& s, float a) {
    if (Sprite* sprite = s.Get()) sprite->SetAlpha(a);
}
}  // namespace

Look UI_TotalPayGiftItemToItem::LookOf(Enums::ItemType type, int bindID, bool isDark, bool chinese) {
    Look look = PassPayRewardDrawing::LookOf(type, bindID, isDark);
    // A negative bindID stands for a random reward, so there is no particular item to name.
    if (type == I::Token && bindID < 0) look.nameKey = "randomToken";
    if (type == I::Figurine) {
        if (bindID < 0) {
            look.nameKey = "randomFig";
        } else {
            const std::shared_ptr<HeroData> hero = HeroDB::GetData(bindID);
            // Init prefers nameKey over nameText, so the key must be emptied for the hero's name
            // to show. An unknown hero gives an empty name.
            look.nameKey.clear();
            look.nameText = hero ? Upper(chinese ? hero->ZnName : hero->Name) : std::string();
        }
    }
    return look;
}

void UI_TotalPayGiftItemToItem::Init(int id, int index) {
    giftID = id;
    rewardIndex = index;
    // A reused cell may still show another slot, so the sprites go back to a known state before
    // one is chosen.
    Alpha(iconSprite, 1);
    Alpha(otherIconSprite, 0);
    Alpha(randomIconSprite, 0);
    const std::vector<int> f =
        Quillmoor_TotalPayDB::GetSimpleTotalPayItemInfromatinoByName(id, index, {F::id, F::num, F::isDark, F::bindID});
    // The values come in the order requested: f[0] type, f[1] amount, f[2] dark flag, f[3] bindID.
    // Any other count means the lookup failed, and the labels keep their text.
    if (f.size() == 4) {
        const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
        const Look look = LookOf(static_cast<I>(f[0]), f[3], f[2] != 0, chinese);
        const Handle<Sprite>* slot = look.slot == Look::Slot::Icon     ? &iconSprite
                                     : look.slot == Look::Slot::Other  ? &otherIconSprite
                                     : look.slot == Look::Slot::Random ? &randomIconSprite
                                                                       : nullptr;
        if (slot) {
            if (Sprite* sprite = slot->Get()) {
                // rfind with position 0 tests only the start of the name, so a name beginning with
                // "key_" or "Evo_" is taken from ResultsAtlas and others from CollectionFXAtlas.
                const bool results = look.sprite.rfind("key_", 0) == 0 || look.sprite.rfind("Evo_", 0) == 0;
                sprite->SetAtlas(results ? "ResultsAtlas" : "CollectionFXAtlas");
                sprite->SetSpriteName(look.sprite);
                sprite->SetAlpha(1);
            }
            if (slot != &iconSprite) Alpha(iconSprite, 0);
            if (Label* name = rewardInfoLabels.Get())
                name->SetText(look.nameKey.empty() ? look.nameText : LanguageManager::Get(look.nameKey));
        }
        if (Label* amount = rewardLabels.Get()) amount->SetText("x" + std::to_string(f[1]));
    }
    // This runs after the sprite names are set, since the pixel-perfect size depends on the
    // sprite. The scale is assigned, not multiplied, so repeated Init calls do not make the icons
    // grow.
    const std::pair<const Handle<Sprite>*, float> scaled[] = {
        {&randomIconSprite, 1.4f}, {&otherIconSprite, 1.5f}, {&iconSprite, 1.3f}};
    for (const auto& [h, k] : scaled)
        if (Sprite* sprite = h->Get()) {
            sprite->MakePixelPerfect();
            sprite->gameObject().transform().SetLocalScale({k, k, k});
        }
    Handle<UI_TotalPayGiftItemToItem> self = GetHandle<UI_TotalPayGiftItemToItem>();
    PopupHelper::RegisterButton(&gameObject(), [self] {
        if (auto* item = self.Get()) item->ShowItemInfo();
    }, false);
}

void UI_TotalPayGiftItemToItem::ShowItemInfo() {
    const std::vector<int> f =
        Quillmoor_TotalPayDB::GetSimpleTotalPayItemInfromatinoByName(giftID, rewardIndex, {F::id, F::bindID, F::isDark});
    // The order differs from Init's: here f[1] is bindID and f[2] the dark flag. The popup creator
    // is a hook that may be unset, in which case the tap does nothing.
    if (f.size() != 3 || !GeneralManager::CreateItemForGameInfoPopup) return;
    GeneralManager::CreateItemForGameInfoPopup(static_cast<I>(f[0]), f[1], f[2] != 0);
}

void UI_TotalPayGiftItemToItem::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(iconSprite);
    map.RemapInPlace(otherIconSprite);
    map.RemapInPlace(randomIconSprite);
    map.RemapInPlace(rewardLabels);
    map.RemapInPlace(rewardInfoLabels);
    map.RemapInPlace(selfWidget);
}

}  // namespace qm
