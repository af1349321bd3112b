/*
 * Turns the gift hand-over held in GeneralManager's static fields into granted rewards, then
 * starts the reveal and handles the closing tap. Setup copies the kind and indexes, picks the
 * report id, and passes DealGiftType as a step to either CompleteClaim or CompletePayOut.
 * DealGiftType walks the id lists of the gift's kind, GetRewardData turns an id into reward rows,
 * and GrantRow sends each row to the Create operation of its item kind. The growth of the static
 * prizes list tells Setup whether anything was granted. Ids and report id must be read before the
 * lists are emptied, and the title exists once dealing is done.
 */
#include "results/UI_RewardPopup.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "data/Quillmoor_ItemForGame.h"
#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/loot/UI_ZoneLoot.h"
#include "lobby/map/UI_ZonePopup.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/tables/Quillmoor_FreeCDKeyGiftDB.h"
#include "offers/popups/cards/UI_CardPayPopup.h"
#include "platform/ui/Sprite.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

using Gift = Enums::MatchDBGiftType;
using Add = DataUpEnums::AddPotID;
using Pro = Enums::MatchDBItemPro;

// A redeem code's reward comes from the server: only amounts in this range are granted.
constexpr int kMaxRedeemAmount = 100000;

// The paid gift kinds: their success callback confirms an order.
bool IsPaid(Gift type) {
    // A kind missing from this list counts as paid. A new free kind has to be added here, or a
    // gift of it that grants nothing makes Setup's step return false and is left unconfirmed like
    // an unpaid-out order.
    switch (type) {
        case Gift::OnLine:
        case Gift::FreeCardGet:
        case Gift::MonthDailyCardGet:
        case Gift::WeekDailyCardGet:
        case Gift::FreeCDKey:
        case Gift::ShootUp:
        case Gift::PassPay:
        case Gift::GrowthFund: return false;
        default: return true;
    }
}

}  // namespace

// Covers the static state that outlives a single popup. The installed OfferRows and OfferTitleKey
// stay in place, so the catalogue need not install them again.
void UI_RewardPopup::Reset() {
    Instance.Reset();
    prizes.clear();
    QuickLoot = ShopChest = SkipAnims = false;
}

void UI_RewardPopup::Awake() { Instance = GetHandle<Component>(); }

void UI_RewardPopup::OnDestroy() {
    // A later popup may have put itself into Instance in its Awake. Comparing with this keeps the
    // end of the older one from clearing the newer one's handle.
    if (Instance.Get() == this) Instance.Reset();
    // Gone before its first frame: its claim was neither recorded nor granted.
    GeneralManager::DropClaimOf(gameObject());
}

// Empties ids, not the kind, chapter or fund index. The daily card kinds read none of these lists,
// so emptying them does not change what those kinds grant.
void UI_RewardPopup::ClearHandOver() {
    for (std::vector<int>* list :
         {&GeneralManager::NowStoreGiftIndex, &GeneralManager::NowStorePassPayFreeGiftIndex,
          &GeneralManager::NowStorePassPayPayGiftIndex, &GeneralManager::NowStorePassPaySecPayGiftIndex,
          &GeneralManager::GrowthFundFreeGiftIndex, &GeneralManager::GrowthFundCheapGiftIndex,
          &GeneralManager::GrowthFundExpensiveGiftIndex})
        list->clear();
}

void UI_RewardPopup::Start() { Setup(); }

// Gives one report id for the whole gift, read from which lists are filled, so it has to run
// before DealGiftType empties them. For the battle pass the highest filled tier wins: with ids in
// both the free and the second paid list, every row is reported as PassPaySec.
DataUpEnums::AddPotID UI_RewardPopup::AddPotIDFor(Gift type, int f) {
    switch (type) {
        case Gift::FirstPay: return Add::FirstPay;
        case Gift::TotalPay: return Add::TotalPay;
        case Gift::PassPay:
            if (!GeneralManager::NowStorePassPaySecPayGiftIndex.empty()) return Add::PassPaySec;
            if (!GeneralManager::NowStorePassPayPayGiftIndex.empty()) return Add::PassPayFirst;
            if (!GeneralManager::NowStorePassPayFreeGiftIndex.empty()) return Add::PassPayFree;
            return Add::None;
        case Gift::DailyTimePay: return Add::DailyTimePay;
        case Gift::MonthCardPay: return Add::MonthCardPay;
        case Gift::WeekCardPay: return Add::WeekCardPay;
        case Gift::FreeCardGet: return Add::FreeCardGet;
        case Gift::MonthDailyCardGet: return Add::MonthDailyCardGet;
        case Gift::WeekDailyCardGet: return Add::WeekDailyCardGet;
        case Gift::KeyStorePay: return Add::KeyStorePay;
        case Gift::StagePay: return Add::StagePay;
        case Gift::GiftTimePay: return Add::GiftTimePay;
        case Gift::GoldGradePay: return Add::GoldGradePay;
        case Gift::EvoGradePay: return Add::EvoGradePay;
        case Gift::SpriterRainPay: return Add::SpriterRainPay;
        case Gift::DarkKeyStorePay: return Add::DarkKeyStorePay;
        // The checks run from free to expensive and a later one overwrites the earlier, so the
        // dearest filled tier wins. Each step of f moves the id by 3: f = 1 with the free and
        // cheap lists filled gives GemGrowthFundCheap + 3. The DataUpEnums values must keep that
        // spacing. An f outside 0 to 2 gives None.
        case Gift::GrowthFund: {
            Add id = Add::None;
            const bool known = f >= 0 && f <= 2;
            if (!GeneralManager::GrowthFundFreeGiftIndex.empty() && known)
                id = static_cast<Add>(Enums::ToInt(Add::GemGrowthFundFree) + 3 * f);
            if (!GeneralManager::GrowthFundCheapGiftIndex.empty() && known)
                id = static_cast<Add>(Enums::ToInt(Add::GemGrowthFundCheap) + 3 * f);
            if (!GeneralManager::GrowthFundExpensiveGiftIndex.empty() && known)
                id = static_cast<Add>(Enums::ToInt(Add::GemGrowthFundExpensive) + 3 * f);
            return id;
        }
        default: return Add::None;
    }
}

void UI_RewardPopup::Setup() {
    // A claim's popup reads the hand-over its claim wrote; a paid order's gift written since
    // goes back into place after the claim's grant, for that order's own reward popup.
    const bool forClaim = GeneralManager::ClaimOpenedFor(gameObject());
    std::optional<GeneralManager::GiftHandOver> aside;
    if (forClaim) aside = GeneralManager::SwapInClaimHandOver();
    // Copied after the swap above, so a claim sees its own values. The popup keeps working from
    // these copies because the shared fields may describe another gift once SetGiftHandOver has
    // run.
    nowGiftType = GeneralManager::NowStoreGiftType;
    nowPassPayStageIndex = GeneralManager::NowwPassPayStageIndex;
    currentGrowthFundIndex = GeneralManager::GrowthFundIndex;
    nowAddPotID = AddPotIDFor(nowGiftType, currentGrowthFundIndex);
    QuickLoot = ShopChest = true;
    SkipAnims = false;
    // The list is static and may still hold the previous popup's records, which would otherwise be
    // mixed with this one's.
    prizes.clear();
    // The scene before the reveal: the chest's holder waits for the entrance, the title is
    // transparent, the close button's node is out of view at the screen's foot.
    if (GameObject* holder = ChestNode.Get()) holder->SetActive(false);
    if (Sprite* lid = ChestLid.Get()) lid->gameObject().SetActive(false);
    if (Label* t = TitleLabel.Get()) t->SetAlpha(0);
    const float notch = Boot::IsiPhoneX() ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
    // Measured from the screen's centre: a height of 1280 without a notch gives buttonPos -640 and
    // buttonPosOut -900, the same as the members' defaults. On a notched phone the offset raises
    // both.
    buttonPos = -static_cast<float>(ScreenX::Height() / 2) + notch;
    buttonPosOut = buttonPos - 260;
    if (GameObject* node = ButtonNode.Get()) node->transform().SetLocalPosition({0, buttonPosOut, 0});
    // The button callbacks hold a handle instead of this, and look the popup up on each tap, so a
    // tap that arrives after the popup is gone does nothing.
    Handle<UI_RewardPopup> self = GetHandle<UI_RewardPopup>();
    RegisterButton(MainButton.Get(), [self] {
        if (auto* p = self.Get()) p->ButtonClicked();
    }, true);
    RegisterButton(SkipBtn.Get(), [self] {
        if (auto* p = self.Get()) p->SkipProcess();
    }, true);
    SetDarkBG();
    CreateChest();

    if (forClaim) {
        // A claim: its record goes with its grant, in one commit, and the hand-over of a paid
        // order that may be waiting is left to that order's own grant.
        bool dealt = false;
        // The step sets dealt through a reference to a local, so it has to run before
        // CompleteClaim returns. Its result tells CompleteClaim whether at least one record was
        // granted.
        GeneralManager::CompleteClaim(gameObject(), [this, &dealt] {
            dealt = true;
            // The claim's step may have listed what it claims (all of a page's rewards).
            nowAddPotID = AddPotIDFor(nowGiftType, currentGrowthFundIndex);
            return DealGiftType() > 0;
        });
        // When the step did not run, the claim's ids are still in the lists and are dropped here.
        // This must come before SetGiftHandOver, since clearing afterwards would wipe the paid
        // order's ids that were just put back.
        if (!dealt) ClearHandOver();
        GeneralManager::SetGiftHandOver(std::move(*aside));
        OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
    } else if (GeneralManager::PayOutDeliveredBefore()) {
        // Delivered before: nothing is granted again; the order is confirmed as delivered.
        GeneralManager::NowStoreGiftIndex.clear();
        GeneralManager::CompletePayOut(nullptr);
    } else {
        // A paid gift that granted nothing is not confirmed, so the order is offered again.
        const bool paid = IsPaid(nowGiftType);
        // DealGiftType stands first in the condition so that it runs for free gifts too. With
        // swapped operands the short circuit would skip the grant of every free gift. A free gift
        // with no records still returns true.
        GeneralManager::CompletePayOut([this, paid] { return DealGiftType() > 0 || !paid; });
        OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
    }
    // DealGiftType chooses the title, so the label can be filled only after the grant step.
    if (Label* t = TitleLabel.Get()) t->SetText(LanguageManager::Get(title));
    // The reveal starts after the grants, so skipping or closing it has no effect on what the
    // player receives.
    StartCoroutine(AnimateEntrance());
    InitPopup(Pivot::Center, false);
}

// Counts records added to prizes, not rows read. A row that GrantRow refuses adds none, so a gift
// made up of such rows returns 0, which Setup treats as not delivered for a paid kind.
int UI_RewardPopup::DealGiftType() {
    const std::size_t before = prizes.size();
    switch (nowGiftType) {
        case Gift::PassPay: {
            // The array position is the tier number handed to GetRewardData: 0 free, 1 paid, 2
            // second paid. Ids 4 and 5 in the paid list become GetRewardData(4, 1) and
            // GetRewardData(5, 1).
            const std::array<std::vector<int>*, 3> tiers{&GeneralManager::NowStorePassPayFreeGiftIndex,
                                                         &GeneralManager::NowStorePassPayPayGiftIndex,
                                                         &GeneralManager::NowStorePassPaySecPayGiftIndex};
            Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
            for (int tier = 0; tier < 3; ++tier)
                for (int id : *tiers[static_cast<std::size_t>(tier)]) {
                    // Each claimed level of a paid tier is reported; free-tier claims are not.
                    if (tier > 0) {
                        // Progress is read for each id before its rewards are granted, so the
                        // report describes the player's state ahead of that grant.
                        const int light = UserProfile::GetMaxLevelIndex(false), dark = UserProfile::GetMaxLevelIndex(true);
                        const int last = UserProfile::LevelIDLast(), stars = UserProfile::LevelStarLast();
                        const int chapter = GeneralManager::NowwPassPayStageIndex;
                        if (tier == 1) report.UpLoadingDataForPassPayGet(light, dark, last, stars, id, chapter);
                        else report.UpLoadingDataForSecPassPayGet(light, dark, last, stars, id, chapter);
                    }
                    GetRewardData(id, tier);
                }
            // The loops above iterate the shared lists themselves, so emptying has to wait until
            // all tiers are done.
            for (auto* list : tiers) list->clear();
            title = "PassPayGift";
            break;
        }
        case Gift::GrowthFund: {
            const std::array<std::vector<int>*, 3> tiers{&GeneralManager::GrowthFundFreeGiftIndex,
                                                         &GeneralManager::GrowthFundCheapGiftIndex,
                                                         &GeneralManager::GrowthFundExpensiveGiftIndex};
            for (int tier = 0; tier < 3; ++tier)
                for (int id : *tiers[static_cast<std::size_t>(tier)]) GetRewardData(id, tier);
            for (auto* list : tiers) list->clear();
            title = "GrowthFundGift";
            break;
        }
        case Gift::FreeCardGet:
            // The three daily cards take a fixed amount from Tuning and need no row ids or offer
            // table.
            CreateGems(Tuning::FreeCard_Daily, nowAddPotID);
            title = "FreeCardGetGift";
            break;
        case Gift::MonthDailyCardGet:
            CreateGems(Tuning::MonthCardReward_Daily, nowAddPotID);
            title = "MonthDailyCardGetGift";
            break;
        case Gift::WeekDailyCardGet:
            CreateGems(Tuning::WeekCardReward_Daily, nowAddPotID);
            title = "WeekDailyCardGetGift";
            break;
        default: {
            // The ids move to a local first, so the shared list is already empty when the first
            // grant runs. The explicit clear is needed because a moved-from vector has no
            // guaranteed content.
            const std::vector<int> ids = std::move(GeneralManager::NowStoreGiftIndex);
            GeneralManager::NowStoreGiftIndex.clear();
            title.clear();
            for (int id : ids) {
                GetRewardData(id, 0);
                const std::string name = Enums::ToString(nowGiftType);
                const bool withId = nowGiftType == Gift::NewUser || nowGiftType == Gift::StagePay ||
                                    nowGiftType == Gift::GiftTimePay || nowGiftType == Gift::ShootUp;
                // Set again for each id, so the last one names the popup; with no ids the title
                // stays empty. The catalogue's key has priority. The fallback for a StagePay row 3
                // ends in "Gift3", while kinds outside withId end in plain "Gift".
                title = OfferTitleKey ? OfferTitleKey(nowGiftType, id) : "";
                if (title.empty()) title = name + "Gift" + (withId ? std::to_string(id) : "");
            }
            break;
        }
    }
    return static_cast<int>(prizes.size() - before);
}

void UI_RewardPopup::GetRewardData(int giftIndex, int tier) {
    std::vector<RewardRow> rows;
    // A redeem code ignores giftIndex and tier: its rows are the entries stored in
    // Quillmoor_FreeCDKeyGiftDB, and each id in the hand-over grants that whole set once.
    if (nowGiftType == Gift::FreeCDKey) {
        const Quillmoor_ItemForGame& items = Quillmoor_ItemForGame::GetInstance();
        for (const auto& entry : Quillmoor_FreeCDKeyGiftDB::GetInstance().Gift()) {
            const auto item = entry.find("itemID");
            const auto num = entry.find("num");
            // Accepts amounts from 1 to 100000 inclusive. A bad entry is left out on its own and
            // the remaining ones are still granted.
            if (item == entry.end() || num == entry.end() || num->second <= 0 || num->second > kMaxRedeemAmount) {
                Log::Warning("UI_RewardPopup: a redeem-code entry without a known item or a sane amount is skipped");
                continue;
            }
            // Filled by position, so the order must match RewardRow: id, num, isDark, bindID. The
            // amount comes from the entry, the other three from the item table.
            rows.push_back({items.GetGameItemEnumByItem(item->second, Pro::id), num->second,
                            items.GetGameItemEnumByItem(item->second, Pro::isDark),
                            items.GetGameItemEnumByItem(item->second, Pro::bindID)});
        }
    } else if (OfferRows) {
        rows = OfferRows(nowGiftType, giftIndex, tier, nowPassPayStageIndex);
    } else {
        // rows stays empty here, so nothing is granted and a paid order remains unconfirmed.
        Log::Warning("UI_RewardPopup: no offer table answers " + Enums::ToString(nowGiftType) + " row " +
                     std::to_string(giftIndex));
    }
    for (const RewardRow& row : rows) GrantRow(row, nowAddPotID);
}

// The kinds with Dark in their name pass true whatever the row's side says: DarkGold with num 500
// and isDark 0 becomes CreateGold(500, true, r). The other sided kinds follow isDark, where any
// non-zero value means dark.
bool UI_RewardPopup::GrantRow(const RewardRow& row, DataUpEnums::AddPotID r) {
    using IT = Enums::ItemType;
    const bool dark = row.isDark != 0;
    // A bindID of -1 sets random for Token, Spice, Figurine and Material. Bubble, Evo and
    // SpriterRain receive the negative value itself.
    const bool random = row.bindID < 0;
    switch (static_cast<IT>(row.id)) {
        case IT::Token: CreateToken(row.num, row.bindID, dark, random, false, r); return true;
        case IT::Gold: CreateGold(row.num, dark, r); return true;
        case IT::Gems: CreateGems(row.num, r); return true;
        case IT::Bubble: CreateBubble(row.num, row.bindID); return true;
        case IT::Spice: CreateSpice(row.num, row.bindID, dark, random, true, r); return true;
        case IT::Figurine: CreateFigurine(row.num, row.bindID, dark, random, false, r); return true;
        case IT::Key: CreateKey(row.num, dark); return true;
        case IT::Energy: CreateEnergy(row.num, r); return true;
        case IT::ArenaCoins: CreateArenaCoins(row.num); return true;
        case IT::Evo: CreateEvo(row.num, row.bindID, r); return true;
        case IT::Material: CreateSpice(row.num, row.bindID, dark, random, false, r); return true;
        case IT::DarkGold: CreateGold(row.num, true, r); return true;
        case IT::DarkKey: CreateKey(row.num, true); return true;
        case IT::GemKey: CreateGemKey(row.num, dark); return true;
        case IT::SuperGemKey: CreateSuperGemKey(row.num, dark); return true;
        case IT::DarkGemKey: CreateGemKey(row.num, true); return true;
        case IT::DarkSuperGemKey: CreateSuperGemKey(row.num, true); return true;
        case IT::SpriterRain: CreateSpriterRain(row.num, row.bindID, dark, r); return true;
        default: return false;
    }
}

void UI_RewardPopup::ButtonClicked() {
    // Set once and not cleared here, so a second tap while the popup is closing cannot repeat the
    // screen change or the quit.
    if (clicked) return;
    if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(AudioConfig::GemCollect);
    clicked = true;
    // A one-time request: the flag is lowered after the switch to the lobby, so the next reward
    // popup closes without changing screens.
    if (GeneralManager::IsAviliableShowLobby) {
        if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->SwitchRightAnchor(true);
        StateManager::GoTo(Enums::ScreenState::MainLobby);
        GeneralManager::IsAviliableShowLobby = false;
    }
    // From here on the code uses statics and other screens' handles and touches no member of this
    // popup, which keeps it independent of when the popup is destroyed.
    QuitPopup(true);
    // What the grants may have changed, on the screens that exist.
    if (UI_ZonePopup::Instance())
        if (UI_ZoneLoot* loot = UI_ZoneLoot::Instance().Get()) loot->FinishQuickLootOtherStore();
    Quillmoor_StoreGridWidget::UpdateCheckButton();
    Quillmoor_LeftStoreGridWidget::UpdateCheckButton();
    if (UI_MainScreen* main = UI_MainScreen::Instance().Get()) main->UpdateAllNotifications();
    if (UI_CardPayPopup* cards = UI_CardPayPopup::Instance().Get()) cards->ClosePop();
}

}  // namespace qm
