#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "reporting/events/DataUpEnums.h"
#include "results/UI_RewardStoreItem.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;

// The offer reward popup (popup kind RewardPopup): it grants and then reveals what a claimed
// or bought offer gives. Whoever hands an offer over writes the offer's kind and row ids into
// GeneralManager's hand-over fields (for a paid order its completion and order id) and loads the
// popup. When it is first shown it reads the offer's reward rows, grants every row to the
// profile by its item kind (the Create operations), saves once, asks for a cloud-archive
// upload and runs the purchase's success callback; only then does a gift chest drop, open and
// throw out one card per granted record, which end in a list under a title and a close button.
//
// Rules it keeps:
// - A popup opened for a claim (GeneralManager::OpenClaimReward) grants it together with the
//   claim's record, in one commit, and leaves the hand-over of a paid order alone.
// - A paid order is granted once: an order id the publisher's pay ledger holds as granted
//   grants nothing again (its callback still confirms it, since it was delivered), and the
//   ledger's record is committed with the grants (GeneralManager::CompletePayOut).
// - A paid gift that granted nothing (no rows, or only rows of kinds without a grant) is not
//   confirmed: its success callback is dropped with a log line, so the order is offered again.
// - The hand-over lists are cleared once read, so a later opener that forgets one cannot
//   grant the previous offer a second time.
// - Rows of kinds without a grant (XP, ArenaChest, Bundle, None, RMB, unknown) are skipped.
class UI_RewardPopup : public PopupHelper {
public:
    // One reward row of an offer table: kind (an Enums::ItemType value), amount, side (0 or 1)
    // and the bound item (negative asks for a random pick where the kind allows it).
    struct RewardRow {
        int id = 0, num = 0, isDark = 0, bindID = 0;
    };
    // The rows of offer row `id` of a gift kind in tier (0 free, 1 paid or cheap, 2 second paid
    // or expensive) of chapter (the battle pass only); installed by the offers' catalogue.
    // Unset, only the redeem-code gift has rows.
    using RowSource = std::function<std::vector<RewardRow>(Enums::MatchDBGiftType type, int id, int tier, int chapter)>;
    static inline RowSource OfferRows;
    // The title key of offer row id (the key stores' row names live with the catalogue).
    static inline std::function<std::string(Enums::MatchDBGiftType type, int id)> OfferTitleKey;

    static inline Handle<Component> Instance;
    // Every record this popup granted, in grant order.
    static inline std::vector<UI_RewardStoreItem::Data> prizes;
    static inline bool QuickLoot = false, ShopChest = false, SkipAnims = false;

    // ---- Per popup ----
    Enums::MatchDBGiftType nowGiftType = Enums::MatchDBGiftType::FirstPay;
    int nowPassPayStageIndex = 0, currentGrowthFundIndex = 0;
    DataUpEnums::AddPotID nowAddPotID = DataUpEnums::AddPotID::None;
    static constexpr int cheskPage = 1;
    static constexpr int offsetChestY = 210;
    Enums::ChestTypes chestType = Enums::ChestTypes::ShopSuperGem;
    std::string title;
    bool clicked = false, chestRevealed = false;
    // CardRow is the card area (ItemsMover), SkipBtn the skip button, innerBG the frame.
    Handle<GameObject> ChestNode, CardRow, MainButton, ButtonNode, SkipBtn;
    Handle<Sprite> Chest, ChestLid, ChestShadow, innerBG;
    Handle<Label> TitleLabel;
    std::vector<Handle<UI_RewardStoreItem>> _storeItems;
    // The close button's node: shown at buttonPos (the screen's foot), hidden 260 below.
    float buttonPos = -640, buttonPosOut = -900;
    // The pacing factor of the chest's tweens.
    static constexpr float spd = 0.7f;

    void Setup();
    // The report id of a hand-over (see SetupAddPotID's table).
    static DataUpEnums::AddPotID AddPotIDFor(Enums::MatchDBGiftType type, int growthFund);
    // Empties the hand-over lists (a claim that no longer held reads none of them).
    static void ClearHandOver();
    // Reads and grants the hand-over's rows; the number of records granted.
    int DealGiftType();
    // Grants one offer row's rows.
    void GetRewardData(int giftIndex, int tier);
    // One row by its kind (the table of grants); false when the kind has no grant.
    static bool GrantRow(const RewardRow& row, DataUpEnums::AddPotID r);

    // ---- Grants by item kind (UI_RewardPopupGrants.cpp); r is the popup's report id ----
    static void CreateGems(int num, DataUpEnums::AddPotID r);
    static void CreateGold(int num, bool isDark, DataUpEnums::AddPotID r);
    static void CreateEnergy(int num, DataUpEnums::AddPotID r);
    static void CreateToken(int num, int bindID, bool isDark, bool random, bool save, DataUpEnums::AddPotID r);
    static void CreateSpice(int num, int bindID, bool isDark, bool random, bool save, DataUpEnums::AddPotID r);
    static void CreateFigurine(int num, int bindID, bool isDark, bool random, bool save, DataUpEnums::AddPotID r);
    static void CreateBubble(int num, int bindID);
    static void CreateKey(int num, bool isDark);
    static void CreateGemKey(int num, bool isDark);
    static void CreateSuperGemKey(int num, bool isDark);
    static void CreateArenaCoins(int num);
    static void CreateEvo(int num, int bindID, DataUpEnums::AddPotID r);
    static void CreateSpriterRain(int num, int bindID, bool isDark, DataUpEnums::AddPotID r);

    // The frame's look of the side (a re-issued order's side while one is delivered).
    void SetDarkBG();
    void CreateChest();
    Routine AnimateEntrance();
    Routine OpenChest();
    Routine CheckForSpeedUpTap();
    void ShowSkipBtn();
    // The skip button's release: ends the reveal at once and ends the re-issue state.
    void SkipProcess();
    void FinishChestReveal();
    void ButtonClicked();

    static void Build(GameObject& root, UI_RewardPopup& popup);
    static void Reset();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DisplayAnimation();
    Routine ShowAni();
    bool revealEnded_ = false;
    RoutineHandle openChest_, speedUp_;
    std::vector<RoutineHandle> cardReveals_;
};

}  // namespace qm
