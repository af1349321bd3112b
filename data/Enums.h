/*
 * Builds scoped enums, their compile-time entry arrays and their run-time name tables from one set
 * of macro lists. Each list is expanded twice: inside Enums to declare the members, and by
 * QM_ENUM_TRAITS to record each member with its name. ToString, TryParse and IsDefined then go
 * through TableOf, which makes one NameTable per enumeration on first use, while Values and Count
 * read the entry array directly. A new enumeration therefore needs a list, a declaration in Enums
 * and a traits line. Two enumerations are bit sets and also get operators.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Every shared enumeration of the game is listed once here as X(member, value); the enum
// types and their name tables are both made from these lists, so values and names cannot
// drift apart. Member names are stable data: the design tables, the save and the sprite,
// template and text keys all use them as written.

#define QM_ENUM_TILE_TYPE(X) \
    X(Red, 0) X(Yellow, 1) X(Blue, 2) X(Purple, 3) X(Green, 4) X(Pink, 5) X(Slime, 6) X(Brick, 7) \
    X(Randomize, 8) X(None, 9)

#define QM_ENUM_TILE_SPECIALTIES(X) \
    X(Standard, 0) X(Power, 1) X(Skill, 2) X(Destructible, 3) X(Locked, 4) X(Exploding, 5)

#define QM_ENUM_GAMEPLAY_STATE(X) \
    X(Ready, 0) X(OnHold, 1) X(Gameover, 2) X(Shuffling, 3) X(Animating, 4) X(Tutorial, 5) \
    X(Reset, 6)

#define QM_ENUM_BATTLE_TYPE(X) \
    X(Standard, 0) X(Arena, 1) X(Dark, 2)

#define QM_ENUM_BATTLE_SKILL_TYPE(X) \
    X(DamageOne, 0) X(DamageAll, 1) X(RandomDamage, 2) X(DamageStun, 3) X(Heal, 4) X(None, 5)

// None is the last value here, not 0, so a zeroed variable means Attack. Fields of this type have
// to be set to None explicitly.
#define QM_ENUM_LEADER_SKILL_TYPE(X) \
    X(Attack, 0) X(Health, 1) X(Recovery, 2) X(None, 3)

#define QM_ENUM_TEXT_TYPES(X) \
    X(White, 0) X(Yellow, 1) X(Colored, 2) X(Red, 3)

// None is 0 here, so a value-initialised variable means no effect, unlike the enumerations whose
// None comes last.
#define QM_ENUM_ANIMATED_FX_TYPE(X) \
    X(None, 0) X(Splash, 1) X(Damage, 2) X(Sparks, 3) X(Poof, 4) X(SmokePuffs, 5) X(GiantPuff, 6) \
    X(BigSlash, 7) X(Plin, 8) X(PlinMild, 9) X(SpecialPlin, 10) X(BigPoof, 11) X(BigPoofSoft, 12) \
    X(Death, 13) X(BlobSlime, 14) X(TinySpell, 15) X(CoinBling, 16) X(LootBling, 17) \
    X(TileBling, 18) X(TilePoof, 19) X(NewPuff, 20) X(Slash, 21) X(MageHit, 22) X(SpearHit, 23) \
    X(Lightning, 24) X(LightningFast, 25) X(SpikedBall, 26) X(Heal, 27) X(Sparkles, 28) \
    X(SparklesTall, 29) X(SparklesTallBig, 30) X(SparklesColored, 31) X(SparklesColoredSmall, 32) \
    X(SparklesTiny, 33) X(Ground, 34) X(EnemyAttack, 35)

#define QM_ENUM_HERO_CLASS(X) \
    X(Royal, 0) X(Pirate, 1) X(Samurai, 2) X(Winter, 3) X(Undead, 4) X(Nomad, 5) X(None, 6)

// None (5) is numerically above Legendary (4), so a comparison such as "at least Epic" also lets
// None through unless it is excluded first.
#define QM_ENUM_HERO_TIER(X) \
    X(Stock, 0) X(Common, 1) X(Rare, 2) X(Epic, 3) X(Legendary, 4) X(None, 5)

#define QM_ENUM_AMULET_TIER(X) \
    X(Stone, 0) X(Bronze, 1) X(Silver, 2) X(Gold, 3) X(Diamond, 4)

#define QM_ENUM_MATERIAL_TIERS(X) \
    X(StandardCommon, 0) X(StandardRare, 1) X(GoldCommon, 2)

#define QM_ENUM_STAGE_TYPE(X) \
    X(Forest, 0) X(Beach, 1) X(Mountains, 2) X(Snow, 3) X(Swamp, 4) X(Desert, 5) X(Arena, 6)

#define QM_ENUM_LEVEL_MODE(X) \
    X(Easy, 0) X(Normal, 1) X(Difficult, 2)

// Dark is 0 here but 2 in the battle types, so the two enumerations cannot be converted by casting
// the number.
#define QM_ENUM_MODE_TYPE(X) \
    X(Dark, 0) X(Light, 1) X(Current, 2) X(Normal, 3)

#define QM_ENUM_FLOOR_STATE(X) \
    X(Completed, 0) X(Current, 1) X(Locked, 2)

// The numbering carries meaning. Values 0-89 are thirty kinds with three variants each, and 90-119
// are their bosses in the same order, so the boss of a kind is 90 + value / 3: Crab2 (16) gives
// 95, Boss_Crab. Values 120-134 are five arena kinds of three variants, and 135-139 the arena
// bosses. EnemyDB does arithmetic on this layout, so inserting a member in the middle would break
// its base types.
#define QM_ENUM_ENEMY_TYPE(X) \
    X(Blob, 0) X(Blob2, 1) X(Blob3, 2) X(Mushroom, 3) X(Mushroom2, 4) X(Mushroom3, 5) X(Snake, 6) \
    X(Snake2, 7) X(Snake3, 8) X(Bee, 9) X(Bee2, 10) X(Bee3, 11) X(Spider, 12) X(Spider2, 13) \
    X(Spider3, 14) X(Crab, 15) X(Crab2, 16) X(Crab3, 17) X(Shell, 18) X(Shell2, 19) X(Shell3, 20) \
    X(Fish, 21) X(Fish2, 22) X(Fish3, 23) X(Turtle, 24) X(Turtle2, 25) X(Turtle3, 26) \
    X(Octopus, 27) X(Octopus2, 28) X(Octopus3, 29) X(Rat, 30) X(Rat2, 31) X(Rat3, 32) X(Sheep, 33) \
    X(Sheep2, 34) X(Sheep3, 35) X(Monkey, 36) X(Monkey2, 37) X(Monkey3, 38) X(Ox, 39) X(Ox2, 40) \
    X(Ox3, 41) X(Dragon, 42) X(Dragon2, 43) X(Dragon3, 44) X(Owl, 45) X(Owl2, 46) X(Owl3, 47) \
    X(Ermine, 48) X(Ermine2, 49) X(Ermine3, 50) X(Penguin, 51) X(Penguin2, 52) X(Penguin3, 53) \
    X(Hare, 54) X(Hare2, 55) X(Hare3, 56) X(Reindeer, 57) X(Reindeer2, 58) X(Reindeer3, 59) \
    X(Snail, 60) X(Snail2, 61) X(Snail3, 62) X(Butterfly, 63) X(Butterfly2, 64) X(Butterfly3, 65) \
    X(Croc, 66) X(Croc2, 67) X(Croc3, 68) X(Frog, 69) X(Frog2, 70) X(Frog3, 71) X(Bat, 72) \
    X(Bat2, 73) X(Bat3, 74) X(Stego, 75) X(Stego2, 76) X(Stego3, 77) X(Tricera, 78) X(Tricera2, 79) \
    X(Tricera3, 80) X(Ptero, 81) X(Ptero2, 82) X(Ptero3, 83) X(Brach, 84) X(Brach2, 85) \
    X(Brach3, 86) X(Raptor, 87) X(Raptor2, 88) X(Raptor3, 89) X(Boss_Blob, 90) X(Boss_Mushroom, 91) \
    X(Boss_Snake, 92) X(Boss_Bee, 93) X(Boss_Spider, 94) X(Boss_Crab, 95) X(Boss_Shell, 96) \
    X(Boss_Fish, 97) X(Boss_Turtle, 98) X(Boss_Octopus, 99) X(Boss_Rat, 100) X(Boss_Sheep, 101) \
    X(Boss_Monkey, 102) X(Boss_Ox, 103) X(Boss_Dragon, 104) X(Boss_Owl, 105) X(Boss_Ermine, 106) \
    X(Boss_Penguin, 107) X(Boss_Hare, 108) X(Boss_Reindeer, 109) X(Boss_Snail, 110) \
    X(Boss_Butterfly, 111) X(Boss_Croc, 112) X(Boss_Frog, 113) X(Boss_Bat, 114) X(Boss_Stego, 115) \
    X(Boss_Tricera, 116) X(Boss_Ptero, 117) X(Boss_Brach, 118) X(Boss_Raptor, 119) X(ArenaCat, 120) \
    X(ArenaCat2, 121) X(ArenaCat3, 122) X(ArenaBird, 123) X(ArenaBird2, 124) X(ArenaBird3, 125) \
    X(ArenaBear, 126) X(ArenaBear2, 127) X(ArenaBear3, 128) X(ArenaDuck, 129) X(ArenaDuck2, 130) \
    X(ArenaDuck3, 131) X(ArenaUnicorn, 132) X(ArenaUnicorn2, 133) X(ArenaUnicorn3, 134) \
    X(ArenaBoss_Dog, 135) X(ArenaBoss_Fox, 136) X(ArenaBoss_Fish, 137) X(ArenaBoss_Rhino, 138) \
    X(ArenaBoss_Dragon, 139) X(None, 140)

// The start of each name decides its kind (IsDropToken and its siblings), and the text after the
// second underscore becomes the display name in GetMaterialName, so a rename changes behaviour.
// None sits in the middle at 42 with real drops on both sides, so "less than None" does not test
// for a real drop. The random draws use fixed numeric ranges of this list, so existing values must
// not move.
#define QM_ENUM_LEVEL_DROP(X) \
    X(token_Warrior, 0) X(token_Ninja, 1) X(token_BlackBeard, 2) X(token_Mage, 3) X(token_Mouse, 4) \
    X(token_PirateGirl, 5) X(token_Elf, 6) X(token_Pig, 7) X(token_DarkMage, 8) X(token_Fox, 9) \
    X(token_Tiger, 10) X(token_Snowman, 11) X(token_Frog, 12) X(token_Bunny, 13) X(token_Genie, 14) \
    X(token_Wolf, 15) X(token_Kitty, 16) X(token_Parrot, 17) X(token_Santa, 18) X(token_Bear, 19) \
    X(ingredient_00_Basil, 20) X(ingredient_00_Chili, 21) X(ingredient_00_Cinnamon, 22) \
    X(ingredient_00_Garlic, 23) X(ingredient_01_Nutmeg, 24) X(ingredient_00_Sage, 25) \
    X(ingredient_01_Lime, 26) X(ingredient_01_Lemon, 27) X(ingredient_01_Ginger, 28) \
    X(ingredient_01_Lemongrass, 29) X(ingredient_02_Onion, 30) X(ingredient_02_Coriander, 31) \
    X(ingredient_02_Goji, 32) X(ingredient_02_Salt, 33) X(ingredient_02_Vanilla, 34) \
    X(ingredient_03_Cocoa, 35) X(ingredient_03_Star, 36) X(ingredient_03_Pepper, 37) \
    X(ingredient_03_Saffron, 38) X(ingredient_03_Cloves, 39) X(gold_2x, 40) X(xp_2x, 41) \
    X(None, 42) X(token_Devil, 43) X(token_Sylvannas, 44) X(token_Skeleton, 45) \
    X(token_SkullMage, 46) X(token_Vampire, 47) X(token_Slash, 48) X(token_Pharaoh, 49) \
    X(token_SandMage, 50) X(token_Merchant, 51) X(token_Lizard, 52) X(token_Knight, 53) \
    X(token_Rhino, 54) X(token_Insect, 55) X(token_Yeti, 56) X(token_BoneDragon, 57) \
    X(token_Azir, 58) X(ingredient_04_Wasabi, 59) X(ingredient_04_Greenchilli, 60) \
    X(ingredient_04_Cloudberry, 61) X(ingredient_04_Curry, 62) X(token_DARK_Samurai, 63) \
    X(token_DARK_Rat, 64) X(token_DARK_Panda, 65) X(token_DARK_Owl, 66) X(token_DARK_Walrus, 67) \
    X(token_DARK_Monkey, 68) X(token_DARK_Gargoyle, 69) X(token_DARK_Troll, 70) \
    X(token_DARK_Akuma, 71) X(token_DARK_Jackal, 72) X(token_DARK_Bat, 73) \
    X(token_DARK_BoneArcher, 74) X(token_DARK_Mummy, 75) X(token_DARK_BlueDragon, 76) \
    X(token_DARK_Scarecrow, 77) X(token_DARK_King, 78) X(token_DARK_SnowQueen, 79) \
    X(token_DARK_GhostPirate, 80) X(token_DARK_DogKnight, 81) X(token_DARK_FireSpirit, 82) \
    X(token_DARK_WitchDoctor, 83) X(token_DARK_Shark, 84) X(token_DARK_Dhalsim, 85) \
    X(token_DARK_Penguin, 86) X(token_DARK_Golem, 87) X(gemstone_00_emerald, 88) \
    X(gemstone_00_aquamarine, 89) X(gemstone_00_tigerseye, 90) X(gemstone_00_diamond, 91) \
    X(gemstone_00_opal, 92) X(gemstone_01_amethyst, 93) X(gemstone_01_amber, 94) \
    X(gemstone_01_moonstone, 95) X(gemstone_01_ruby, 96) X(gemstone_01_malachite, 97) \
    X(gemstone_02_onyx, 98) X(gemstone_02_ametrine, 99) X(gemstone_02_rosequartz, 100) \
    X(gemstone_02_pearl, 101) X(gemstone_02_turquoise, 102) X(spriter_00_rain, 103) X(gold_4x, 104) \
    X(xp_4x, 105) X(gold_6x, 106) X(xp_6x, 107)

// The value is tier * 5 + colour, with the colours in the order red, yellow, blue, purple, green:
// Evo_Blue_03 is 3 * 5 + 2 = 17. GetEvoName splits the value the same way and treats None (30) and
// above as nameless.
#define QM_ENUM_EVOS(X) \
    X(Evo_Red_00, 0) X(Evo_Yellow_00, 1) X(Evo_Blue_00, 2) X(Evo_Purple_00, 3) X(Evo_Green_00, 4) \
    X(Evo_Red_01, 5) X(Evo_Yellow_01, 6) X(Evo_Blue_01, 7) X(Evo_Purple_01, 8) X(Evo_Green_01, 9) \
    X(Evo_Red_02, 10) X(Evo_Yellow_02, 11) X(Evo_Blue_02, 12) X(Evo_Purple_02, 13) \
    X(Evo_Green_02, 14) X(Evo_Red_03, 15) X(Evo_Yellow_03, 16) X(Evo_Blue_03, 17) \
    X(Evo_Purple_03, 18) X(Evo_Green_03, 19) X(Evo_Red_04, 20) X(Evo_Yellow_04, 21) \
    X(Evo_Blue_04, 22) X(Evo_Purple_04, 23) X(Evo_Green_04, 24) X(Evo_Red_05, 25) \
    X(Evo_Yellow_05, 26) X(Evo_Blue_05, 27) X(Evo_Purple_05, 28) X(Evo_Green_05, 29) X(None, 30)

// None is 16 and further kinds follow it, so it is no upper bound; loops over the kinds have to
// skip it.
#define QM_ENUM_ITEM_TYPE(X) \
    X(Token, 0) X(Gold, 1) X(Gems, 2) X(XP, 3) X(Bubble, 4) X(Spice, 5) X(Figurine, 6) X(Key, 7) \
    X(Energy, 8) X(ArenaCoins, 9) X(ArenaChest, 10) X(Evo, 11) X(Bundle, 12) X(Material, 13) \
    X(DarkGold, 14) X(DarkKey, 15) X(None, 16) X(GemKey, 17) X(SuperGemKey, 18) X(DarkGemKey, 19) \
    X(DarkSuperGemKey, 20) X(RMB, 21) X(SpriterRain, 22)

#define QM_ENUM_CHEST_TYPES(X) \
    X(Bronze, 0) X(Silver, 1) X(Gold, 2) X(ShopGold, 3) X(ShopGem, 4) X(ShopSuperGem, 5) \
    X(Arena, 6) X(ArenaFinal, 7) X(None, 8)

// None is 0 here, so a zeroed variable means no bundle.
#define QM_ENUM_BUNDLE_TYPES(X) \
    X(None, 0) X(Starter, 1) X(Fig, 2) X(Chest, 3) X(NewUser, 4) X(PassPay, 5) X(DailyTimePay, 6) \
    X(MonthPay, 7) X(WeekPay, 8) X(KeyStorePay, 9) X(StagePay, 10) X(GiftTimePay, 11) \
    X(SecPassPay, 12) X(ShootUp, 13) X(GoldGradePay, 14) X(EvoGradePay, 15) X(SpriterRainPay, 16) \
    X(GrowthFund, 17) X(DarkKeyStorePay, 18)

// Each dark member is its light counterpart plus 9: Chest2 is 3 and Chest_Dark2 is 12. There is no
// None member, and 0 is a real bundle.
#define QM_ENUM_ALL_BUNDLE_TYPE(X) \
    X(Starter, 0) X(Chest0, 1) X(Chest1, 2) X(Chest2, 3) X(Chest3, 4) X(Fig0, 5) X(Fig1, 6) \
    X(Fig2, 7) X(Fig3, 8) X(Starter_Dark, 9) X(Chest_Dark0, 10) X(Chest_Dark1, 11) \
    X(Chest_Dark2, 12) X(Chest_Dark3, 13) X(Fig_Dark0, 14) X(Fig_Dark1, 15) X(Fig_Dark2, 16) \
    X(Fig_Dark3, 17)

// Several names also occur in the bundle types with other values: PassPay is 4 here and 5 there,
// NewUser 3 here and 4 there. Convert between the two by name or by an explicit mapping, not by a
// cast.
#define QM_ENUM_MATCH_DB_GIFT_TYPE(X) \
    X(FirstPay, 0) X(TotalPay, 1) X(OnLine, 2) X(NewUser, 3) X(PassPay, 4) X(DailyTimePay, 5) \
    X(MonthCardPay, 6) X(WeekCardPay, 7) X(FreeCardGet, 8) X(MonthDailyCardGet, 9) \
    X(WeekDailyCardGet, 10) X(KeyStorePay, 11) X(StagePay, 12) X(GiftTimePay, 13) X(FreeCDKey, 14) \
    X(ShootUp, 15) X(GoldGradePay, 16) X(EvoGradePay, 17) X(SpriterRainPay, 18) X(GrowthFund, 19) \
    X(DarkKeyStorePay, 20)

// The lower-case spelling is part of the data: parsing is case-sensitive, so "isDark" is accepted
// and "IsDark" is not.
#define QM_ENUM_MATCH_DB_ITEM_PRO(X) \
    X(id, 0) X(num, 1) X(isDark, 2) X(bindID, 3)

#define QM_ENUM_MATCH_DB_PASS_PAY_GIFT_TYPE(X) \
    X(free, 0) X(pay, 1) X(secpay, 2) X(level, 3) X(id, 4) X(none, 5)

// Shares the names and values of free, level, id and none with the pass gift list above, but 1 and
// 2 mean cheap and expensive here instead of pay and secpay.
#define QM_ENUM_MATCH_DB_GROWTH_FUND_TYPE(X) \
    X(free, 0) X(cheap, 1) X(expensive, 2) X(level, 3) X(id, 4) X(none, 5)

// These numbers do not line up with the popups below: Shop is 12 here, while ShopPopup is 9 there.
#define QM_ENUM_SCREEN_STATE(X) \
    X(Loading, 0) X(MainLobby, 1) X(Zone, 2) X(Levels, 3) X(LevelDetails, 4) X(HeroDetails, 5) \
    X(LevelUp, 6) X(Team, 7) X(Gameplay, 8) X(Results, 9) X(Stall, 10) X(ItemDetails, 11) \
    X(Shop, 12) X(Chests, 13) X(Gift, 14) X(Heroes, 15) X(Daily, 16) X(Settings, 17) X(Arena, 18) \
    X(Amulets, 19) X(FirstPay, 20) X(TotalPay, 21) X(OnLine, 22) X(NewUser, 23) X(PassPay, 24) \
    X(DailyTimePay, 25) X(CardPay, 26) X(KeyStorePay, 27) X(StagePay, 28) X(GiftTimePay, 29) \
    X(GemShop, 30) X(GoldGradePay, 31) X(EvoGradePay, 32) X(SpriterRainPay, 33) X(TimeGiftPay, 34) \
    X(Spirite, 35) X(Fetter, 36) X(GrowthFund, 37) X(None, 38)

// Spelling varies and has to be matched exactly: ShootUpPopUp ends in "PopUp", so parsing
// "ShootUpPopup" fails. There is no None member, and 0 is LevelPopup.
#define QM_ENUM_POPUPS(X) \
    X(LevelPopup, 0) X(ResultsPopup, 1) X(ZonePopup, 2) X(LosePopup, 3) X(StallPopup, 4) \
    X(UpgradesPopup, 5) X(LevelUpPopup, 6) X(ItemPopup, 7) X(EvolutionPopup, 8) X(ShopPopup, 9) \
    X(ChestsPopup, 10) X(XpPopup, 11) X(XpLevelUpPopup, 12) X(EvoPopup, 13) X(HeroesPopup, 14) \
    X(HeroUnlockPopup, 15) X(RevivePopup, 16) X(GiftPopup, 17) X(PausePopup, 18) X(DailyPopup, 19) \
    X(SettingsPopup, 20) X(StallUnlockPopup, 21) X(ArenaPopup, 22) X(Tutorial, 23) \
    X(ArenaResultsPopup, 24) X(AmuletPopup, 25) X(ShootUpPopUp, 26) X(TotalPayPopup, 27) \
    X(OnLinePopup, 28) X(NewUserPopup, 29) X(RewardPopup, 30) X(PassPayPopup, 31) \
    X(DailyTimePayPopup, 32) X(CardPayPopup, 33) X(KeyStorePayPopup, 34) X(StagePayPopup, 35) \
    X(GiftTimePayPopup, 36) X(PassPayFaderPopup, 37) X(NewStore, 38) X(TestTable, 39) \
    X(BuyMonthADPopup, 40) X(ItemForGameInfoPopup, 41) X(GoldGradePayPopup, 42) \
    X(EvoGradePayPopup, 43) X(BuyMonthPassLevelPopup, 44) X(DebugPopup, 45) \
    X(SpriterRainPayPopup, 46) X(SpiritPopup, 47) X(TimeGiftPayPopup, 48) X(FetterPopup, 49) \
    X(FetterFaderPopup, 50) X(GrowthFundPopup, 51) X(MessagePopup, 52) X(PayConfigPopup, 53)

// The number at the end of a step's name equals its value, from Intro_00 to Upgrade_05. None is 7,
// above Finished (6), so "at least Finished" is also true for None.
#define QM_ENUM_TUTORIAL_FLOW(X) \
    X(Intro_00, 0) X(Battle_01, 1) X(OpenStall_02, 2) X(Collect_03, 3) X(Tokens_04, 4) \
    X(Upgrade_05, 5) X(Finished, 6) X(None, 7)

// Each member except None is a single bit, so several can be held in one value: FirstTreasureChest
// and MagicChest together are 1 + 4 = 5. A new member needs the next free power of two, 16384; any
// other number would overlap existing bits.
#define QM_ENUM_TUTORIAL_MOMENT(X) \
    X(None, 0) X(FirstTreasureChest, 1) X(UnlockPrimm, 2) X(MagicChest, 4) X(HeroSkill, 8) \
    X(StallUpgrade, 16) X(MarketUnlock, 32) X(EvoCollect, 64) X(Quickloot, 128) \
    X(DarkModeIntro, 256) X(DarkModeHeroes, 512) X(Amulets, 1024) X(SixStarShop, 2048) \
    X(UnLockSpriter, 4096) X(UnLockNormal, 8192)

// Uses 27 single bits, up to 2^26 = 67108864. In the signed 32-bit type behind it, 2^27 to 2^30
// remain as further positive flags.
#define QM_ENUM_ACHIEVEMENT(X) \
    X(None, 0) X(BlobKing, 1) X(SnakeLord, 2) X(SkullSpider, 4) X(ZombieTurtle, 8) \
    X(TealDragon, 16) X(WizardOwl, 32) X(Stars20, 64) X(Stars50, 128) X(Stars100, 256) \
    X(Stars200, 512) X(Stars300, 1024) X(Stars400, 2048) X(Stars500, 4096) X(Stars600, 8192) \
    X(SmallTeam, 16384) X(LargeTeam, 32768) X(HugeTeam, 65536) X(LevelingUp, 131072) \
    X(ALittleBoost, 262144) X(GettingStronger, 524288) X(PoweringUp, 1048576) \
    X(StrongerThanEver, 2097152) X(TheFinalLap, 4194304) X(ShopImprovements, 8388608) \
    X(ShopPerfection, 16777216) X(MarketImprovements, 33554432) X(BoomingMarket, 67108864)

// Turns X(Red, 0) into "Red = 0,"; the comma left after the last member is legal in an enum.
#define QM_ENUM_DECLARE_MEMBER(name, value) name = value,

// The holder of the shared enumerations and of the item-kind helpers. Never instantiated.
class Enums {
public:
    Enums() = delete;

    // Must equal the value of ArenaCat. EnemyDB counts groups of three from here, so a start that
    // is off by one would map arena variants to the wrong base type.
    static constexpr int ArenaEnemyIndexStart = 120;  // first arena enemy type
    // Must equal the value of ArenaBoss_Dog, which follows the five arena kinds: 120 + 5 * 3 =
    // 135.
    static constexpr int ArenaBossIndexStart = 135;   // first arena boss type

    // With the underlying type fixed, as in all the enums below, any 32-bit number can be cast to
    // the enum without undefined behaviour, even if no member has it. ToString and IsDefined rely
    // on that to handle unnamed values.
    enum class TileType : std::int32_t { QM_ENUM_TILE_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class TileSpecialties : std::int32_t { QM_ENUM_TILE_SPECIALTIES(QM_ENUM_DECLARE_MEMBER) };
    enum class GameplayState : std::int32_t { QM_ENUM_GAMEPLAY_STATE(QM_ENUM_DECLARE_MEMBER) };
    enum class BattleType : std::int32_t { QM_ENUM_BATTLE_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class BattleSkillType : std::int32_t { QM_ENUM_BATTLE_SKILL_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class LeaderSkillType : std::int32_t { QM_ENUM_LEADER_SKILL_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class TextTypes : std::int32_t { QM_ENUM_TEXT_TYPES(QM_ENUM_DECLARE_MEMBER) };
    enum class AnimatedFXtype : std::int32_t { QM_ENUM_ANIMATED_FX_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class HeroClass : std::int32_t { QM_ENUM_HERO_CLASS(QM_ENUM_DECLARE_MEMBER) };
    enum class HeroTier : std::int32_t { QM_ENUM_HERO_TIER(QM_ENUM_DECLARE_MEMBER) };
    enum class AmuletTier : std::int32_t { QM_ENUM_AMULET_TIER(QM_ENUM_DECLARE_MEMBER) };
    enum class MaterialTiers : std::int32_t { QM_ENUM_MATERIAL_TIERS(QM_ENUM_DECLARE_MEMBER) };
    enum class StageType : std::int32_t { QM_ENUM_STAGE_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class LevelMode : std::int32_t { QM_ENUM_LEVEL_MODE(QM_ENUM_DECLARE_MEMBER) };
    enum class ModeType : std::int32_t { QM_ENUM_MODE_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class FloorState : std::int32_t { QM_ENUM_FLOOR_STATE(QM_ENUM_DECLARE_MEMBER) };
    enum class EnemyType : std::int32_t { QM_ENUM_ENEMY_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class LevelDrop : std::int32_t { QM_ENUM_LEVEL_DROP(QM_ENUM_DECLARE_MEMBER) };
    enum class Evos : std::int32_t { QM_ENUM_EVOS(QM_ENUM_DECLARE_MEMBER) };
    enum class ItemType : std::int32_t { QM_ENUM_ITEM_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class ChestTypes : std::int32_t { QM_ENUM_CHEST_TYPES(QM_ENUM_DECLARE_MEMBER) };
    enum class BundleTypes : std::int32_t { QM_ENUM_BUNDLE_TYPES(QM_ENUM_DECLARE_MEMBER) };
    enum class AllBundleType : std::int32_t { QM_ENUM_ALL_BUNDLE_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class MatchDBGiftType : std::int32_t { QM_ENUM_MATCH_DB_GIFT_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class MatchDBItemPro : std::int32_t { QM_ENUM_MATCH_DB_ITEM_PRO(QM_ENUM_DECLARE_MEMBER) };
    enum class MatchDBPassPayGiftType : std::int32_t { QM_ENUM_MATCH_DB_PASS_PAY_GIFT_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class MatchDBGrowthFundType : std::int32_t { QM_ENUM_MATCH_DB_GROWTH_FUND_TYPE(QM_ENUM_DECLARE_MEMBER) };
    enum class ScreenState : std::int32_t { QM_ENUM_SCREEN_STATE(QM_ENUM_DECLARE_MEMBER) };
    enum class Popups : std::int32_t { QM_ENUM_POPUPS(QM_ENUM_DECLARE_MEMBER) };
    enum class TutorialFlow : std::int32_t { QM_ENUM_TUTORIAL_FLOW(QM_ENUM_DECLARE_MEMBER) };
    // A variable of this type often equals no single member, since combined bits are valid values;
    // test with HasFlag rather than ==, and do not expect a switch to cover it.
    enum class TutorialMoment : std::int32_t { QM_ENUM_TUTORIAL_MOMENT(QM_ENUM_DECLARE_MEMBER) };
    enum class Achievement : std::int32_t { QM_ENUM_ACHIEVEMENT(QM_ENUM_DECLARE_MEMBER) };

    // ---- Names (for every enumeration above) ----

    // The member's name; for a flag set the names of its set bits in ascending order joined
    // by ", " and "None" for the empty set. A value without a name gives its decimal number.
    template <class E>
    static std::string ToString(E value);
    // Accepts a member name (letter case counts, blanks around it ignored) or the decimal
    // number of a defined member; a flag set also accepts its textual form ("A, B").
    template <class E>
    static std::optional<E> TryParse(std::string_view text);
    // Leaves out unchanged when the text is rejected, so a default placed there beforehand
    // survives.
    template <class E>
    static bool TryParse(std::string_view text, E& out);
    template <class E>
    static E Parse(std::string_view text, E fallback);
    // For a flag set this is true for 0 and for every combination of named bits, not only for
    // single members.
    template <class E>
    static bool IsDefined(E value);
    // Members in value order.
    template <class E>
    static const std::vector<E>& Values();
    // Counts None like any other member, so TileType gives 10.
    template <class E>
    static int Count();
    // Usable in constant expressions and, unlike the name functions, needs no name table. It also
    // passes unnamed values through unchanged.
    template <class E>
    static constexpr std::int32_t ToInt(E value) {
        return static_cast<std::int32_t>(value);
    }

    // ---- Item kinds ----

    static bool IsDropToken(LevelDrop drop);     // name starts with "tok"
    static bool IsDropSpice(LevelDrop drop);     // name starts with "ing"
    // The three tests do not cover the whole list: gold, xp, spriter_00_rain and None fail all of
    // them.
    static bool IsDropMaterial(LevelDrop drop);  // name starts with "gem"
    // Localised colour name followed by " Evo I" ... " Evo VI"; empty for None.
    static std::string GetEvoName(Evos evo);
    // Display name of a gemstone or ingredient ("gemstone_00_emerald" -> "Emerald").
    static std::string GetMaterialName(LevelDrop drop);
    // Uniform draws from the engine generator: token 63-86 (dark) or 0-18 (light).
    static int GetRandomAssToken(bool isDark);
    // Uniform draws: gemstone 88-101 (dark) or ingredient 20-38 (light).
    static int GetRandomAssSpice(bool isDark);
    // "token_DARK_Owl" -> "token_Owl"; names without "token_DARK_" stay as they are.
    static std::string CheckForDarkTokenSpriteName(std::string_view input);

    // Text lookup by key used for visible names (GetEvoName). The localisation service
    // installs its own; until then the key itself is returned.
    using TextLookup = std::function<std::string(std::string_view key)>;
    // Replaces the former lookup for all callers; an empty function brings back the behaviour of
    // returning the key.
    static void SetTextLookup(TextLookup lookup);
    static std::string LookupText(std::string_view key);
};

#undef QM_ENUM_DECLARE_MEMBER

// Pairs a member with its name in a form that can be a compile-time constant. The name views a
// string literal, so it stays valid for the whole run.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Name table of an enumeration; specialised for every enumeration of Enums.
template <class E>
struct EnumTraits {
    // The answer for every type without a traits line; the specialisations below set it to true.
    static constexpr bool kIsNamed = false;
};

// Lets the name functions stop with a readable message instead of an error about a missing
// kEntries.
template <class E>
concept NamedEnum = EnumTraits<E>::kIsNamed;

// #name turns the member into text, so X(Red, 0) becomes an entry of E::Red and "Red". The number
// is ignored, because the enum already holds it. E is the alias inside the traits struct, so the
// macro works only there.
#define QM_ENUM_ENTRY(name, value) EnumEntry<E>{E::name, #name},
// The name of the entry macro is handed to the list as its X, which fills kEntries in the order
// the list is written. NameTable::Format and Values present members in that order, so the lists
// have to stay in ascending value order.
#define QM_ENUM_TRAITS(Type, LIST, IS_FLAGS)                          \
    template <>                                                       \
    struct EnumTraits<Enums::Type> {                                  \
        using E = Enums::Type;                                        \
        static constexpr bool kIsNamed = true;                        \
        static constexpr bool kIsFlags = IS_FLAGS;                    \
        static constexpr std::string_view kTypeName = #Type;          \
        static constexpr EnumEntry<E> kEntries[] = {LIST(QM_ENUM_ENTRY)}; \
    };

// An enumeration without a line here still compiles as a plain enum, but calling ToString or
// TryParse on it fails to compile. The last argument is true only for the two bit sets at the end;
// a wrong true would make Parse accept combined names and IsDefined accept combined values.
QM_ENUM_TRAITS(TileType, QM_ENUM_TILE_TYPE, false)
QM_ENUM_TRAITS(TileSpecialties, QM_ENUM_TILE_SPECIALTIES, false)
QM_ENUM_TRAITS(GameplayState, QM_ENUM_GAMEPLAY_STATE, false)
QM_ENUM_TRAITS(BattleType, QM_ENUM_BATTLE_TYPE, false)
QM_ENUM_TRAITS(BattleSkillType, QM_ENUM_BATTLE_SKILL_TYPE, false)
QM_ENUM_TRAITS(LeaderSkillType, QM_ENUM_LEADER_SKILL_TYPE, false)
QM_ENUM_TRAITS(TextTypes, QM_ENUM_TEXT_TYPES, false)
QM_ENUM_TRAITS(AnimatedFXtype, QM_ENUM_ANIMATED_FX_TYPE, false)
QM_ENUM_TRAITS(HeroClass, QM_ENUM_HERO_CLASS, false)
QM_ENUM_TRAITS(HeroTier, QM_ENUM_HERO_TIER, false)
QM_ENUM_TRAITS(AmuletTier, QM_ENUM_AMULET_TIER, false)
QM_ENUM_TRAITS(MaterialTiers, QM_ENUM_MATERIAL_TIERS, false)
QM_ENUM_TRAITS(StageType, QM_ENUM_STAGE_TYPE, false)
QM_ENUM_TRAITS(LevelMode, QM_ENUM_LEVEL_MODE, false)
QM_ENUM_TRAITS(ModeType, QM_ENUM_MODE_TYPE, false)
QM_ENUM_TRAITS(FloorState, QM_ENUM_FLOOR_STATE, false)
QM_ENUM_TRAITS(EnemyType, QM_ENUM_ENEMY_TYPE, false)
QM_ENUM_TRAITS(LevelDrop, QM_ENUM_LEVEL_DROP, false)
QM_ENUM_TRAITS(Evos, QM_ENUM_EVOS, false)
QM_ENUM_TRAITS(ItemType, QM_ENUM_ITEM_TYPE, false)
QM_ENUM_TRAITS(ChestTypes, QM_ENUM_CHEST_TYPES, false)
QM_ENUM_TRAITS(BundleTypes, QM_ENUM_BUNDLE_TYPES, false)
QM_ENUM_TRAITS(AllBundleType, QM_ENUM_ALL_BUNDLE_TYPE, false)
QM_ENUM_TRAITS(MatchDBGiftType, QM_ENUM_MATCH_DB_GIFT_TYPE, false)
QM_ENUM_TRAITS(MatchDBItemPro, QM_ENUM_MATCH_DB_ITEM_PRO, false)
QM_ENUM_TRAITS(MatchDBPassPayGiftType, QM_ENUM_MATCH_DB_PASS_PAY_GIFT_TYPE, false)
QM_ENUM_TRAITS(MatchDBGrowthFundType, QM_ENUM_MATCH_DB_GROWTH_FUND_TYPE, false)
QM_ENUM_TRAITS(ScreenState, QM_ENUM_SCREEN_STATE, false)
QM_ENUM_TRAITS(Popups, QM_ENUM_POPUPS, false)
QM_ENUM_TRAITS(TutorialFlow, QM_ENUM_TUTORIAL_FLOW, false)
QM_ENUM_TRAITS(TutorialMoment, QM_ENUM_TUTORIAL_MOMENT, true)
QM_ENUM_TRAITS(Achievement, QM_ENUM_ACHIEVEMENT, true)

#undef QM_ENUM_TRAITS
#undef QM_ENUM_ENTRY

namespace enums_detail {

// The enum type is reduced to its number here, which lets one ordinary class serve all the
// enumerations with its code kept out of this header.
struct NameEntry {
    std::int32_t value;
    // A view, not a copy: the text has to outlive the table, as the literals in kEntries do.
    std::string_view name;
};

// Value -> name and name -> value lookups of one enumeration, built once.
class NameTable {
public:
    // Expects the entries in ascending value order and does not sort them by value itself. An
    // empty list leaves both indexes empty, and every lookup then finds nothing.
    NameTable(std::vector<NameEntry> entries, bool flags);
    // Points into the table, or is null when no entry has exactly this value. That includes a
    // combination of flags, whose text comes from Format instead.
    const std::string_view* NameOf(std::int32_t value) const;
    // Matches one exact name, without trimming blanks or accepting numbers; Parse adds both.
    std::optional<std::int32_t> ValueOf(std::string_view name) const;
    std::string Format(std::int32_t value) const;
    // Tries each piece as a name first and then as a number, and accepts a number only if
    // IsDefined agrees.
    std::optional<std::int32_t> Parse(std::string_view text) const;
    bool IsDefined(std::int32_t value) const;

private:
    // Must not change after construction: both indexes hold positions in it, and NameOf hands out
    // pointers into it.
    std::vector<NameEntry> entries_;  // value order
    // Switches Format, Parse and IsDefined to working bit by bit, and keeps byValue_ unused.
    bool flags_;
    // The lowest value of the enumeration, so that byValue_ starts at slot 0 even if the members
    // do not start at 0.
    std::int32_t min_ = 0;
    // Empty for flag sets and for spans above 4096, in which case NameOf searches the entries one
    // by one.
    std::vector<int> byValue_;  // value - min_ -> index into entries_, -1 for a gap
    // Allows a binary search by name while the entries keep their value order.
    std::vector<int> byName_;   // indexes into entries_, sorted by name
};

// Each enumeration gets its own static table, built on the first call; the language guarantees
// that this happens once even if threads call it together. The reference stays valid until static
// objects are destroyed at exit.
template <class E>
const NameTable& TableOf() {
    static const NameTable table = [] {
        std::vector<NameEntry> entries;
        // Copies the typed entries into the type-free form, in list order.
        for (const auto& e : EnumTraits<E>::kEntries) entries.push_back({static_cast<std::int32_t>(e.value), e.name});
        return NameTable(std::move(entries), EnumTraits<E>::kIsFlags);
    }();
    return table;
}

}  // namespace enums_detail

// TileType::Blue gives "Blue", while a cast of 42 to TileType, which has no such member, gives
// "42".
template <class E>
std::string Enums::ToString(E value) {
    static_assert(NamedEnum<E>, "not an enumeration of Enums");
    return enums_detail::TableOf<E>().Format(static_cast<std::int32_t>(value));
}

// For TileType, "Blue", " Blue " and "2" all give Blue, whereas "blue", "42" and empty text give
// nothing.
template <class E>
std::optional<E> Enums::TryParse(std::string_view text) {
    static_assert(NamedEnum<E>, "not an enumeration of Enums");
    auto v = enums_detail::TableOf<E>().Parse(text);
    if (!v) return std::nullopt;
    // Parse has already refused undefined numbers, so the cast yields a member or, for a flag set,
    // a combination of named bits.
    return static_cast<E>(*v);
}

template <class E>
bool Enums::TryParse(std::string_view text, E& out) {
    // The explicit template argument with a single parameter selects the optional-returning
    // overload, so this does not call itself.
    auto v = TryParse<E>(text);
    if (!v) return false;
    out = *v;
    return true;
}

// Unknown names, undefined numbers and empty text all give the fallback, so the caller cannot tell
// a rejected text from one that names the fallback; use TryParse where that matters.
template <class E>
E Enums::Parse(std::string_view text, E fallback) {
    auto v = TryParse<E>(text);
    return v ? *v : fallback;
}

template <class E>
bool Enums::IsDefined(E value) {
    static_assert(NamedEnum<E>, "not an enumeration of Enums");
    return enums_detail::TableOf<E>().IsDefined(static_cast<std::int32_t>(value));
}

// The vector is built once per enumeration and shared, so callers can loop over it without a copy.
// For a flag set it holds None and the single flags, not their combinations.
template <class E>
const std::vector<E>& Enums::Values() {
    static_assert(NamedEnum<E>, "not an enumeration of Enums");
    static const std::vector<E> values = [] {
        std::vector<E> v;
        for (const auto& e : EnumTraits<E>::kEntries) v.push_back(e.value);
        return v;
    }();
    return values;
}

template <class E>
int Enums::Count() {
    // The array size is known at compile time, so no table is built. This is the number of entries
    // and not a bound on the values: TutorialMoment gives 15 although its largest member is 8192.
    return static_cast<int>(sizeof(EnumTraits<E>::kEntries) / sizeof(EnumTraits<E>::kEntries[0]));
}

// Flag-set operators for the two flag enumerations.
#define QM_ENUM_FLAG_OPERATORS(Type)                                                            \
    constexpr Enums::Type operator|(Enums::Type a, Enums::Type b) {                             \
        return static_cast<Enums::Type>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)); \
    }                                                                                           \
    constexpr Enums::Type operator&(Enums::Type a, Enums::Type b) {                             \
        return static_cast<Enums::Type>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)); \
    }                                                                                           \
    constexpr Enums::Type operator~(Enums::Type a) {                                            \
        return static_cast<Enums::Type>(~static_cast<std::int32_t>(a));                         \
    }                                                                                           \
    constexpr Enums::Type& operator|=(Enums::Type& a, Enums::Type b) { return a = a | b; }      \
    constexpr Enums::Type& operator&=(Enums::Type& a, Enums::Type b) { return a = a & b; }      \
    constexpr bool HasFlag(Enums::Type set, Enums::Type flag) {                                 \
        return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) ==            \
               static_cast<std::int32_t>(flag);                                                 \
    }

// HasFlag asks for all bits of the flag: with set 5, flag 4 is present but flag 6 is not, as only
// part of it matches. Asking for None is true for every set, because no bits are required. The ~
// operator also sets bits that have no name, so its result is meant as a mask, as in "set &=
// ~flag" to clear one flag, not as a value to format or store.
QM_ENUM_FLAG_OPERATORS(TutorialMoment)
QM_ENUM_FLAG_OPERATORS(Achievement)
#undef QM_ENUM_FLAG_OPERATORS

}  // namespace qm
