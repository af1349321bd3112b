/*
 * Gives names to the sound paths, so that callers pass a constant where SoundManager expects a
 * clip path. The path does two jobs there: as written it is the key of the music cache, and in
 * lower case it leads to the bundle that holds the clip. A constant's name and its file stem are
 * independent, so renaming a constant changes no file, while editing the text points the sound at
 * another bundle.
 */
#pragma once
#include <array>
#include <string_view>

namespace qm {

// The paths of the game's 73 sounds, the form callers hand to SoundManager: "ABRes/Sounds/",
// the sound's two-digit index (its place in this list, 00 to 72), "_", a file stem and ".mp3".
// Each path names its own bundle in the streaming assets (see SoundManager).
class AudioConfig {
public:
    static constexpr const char* Click = "ABRes/Sounds/00_Click.mp3";
    static constexpr const char* Error = "ABRes/Sounds/01_Error.mp3";
    static constexpr const char* Slide = "ABRes/Sounds/02_Slide.mp3";
    static constexpr const char* StallOpen = "ABRes/Sounds/03_StallOpen.mp3";
    static constexpr const char* Collect = "ABRes/Sounds/04_Collect.mp3";
    static constexpr const char* Coin = "ABRes/Sounds/05_Coin.mp3";
    // The stem is Clock, not Fuse: look for the file by its index 06 or by the stem, not by the
    // constant's name.
    static constexpr const char* Fuse = "ABRes/Sounds/06_Clock.mp3";
    static constexpr const char* TileMove = "ABRes/Sounds/07_TileMove.mp3";
    static constexpr const char* TileMatch = "ABRes/Sounds/08_TileMatch.mp3";
    // The index is the leading 09; the closing 01 belongs to the stem, as it does in the next
    // entry.
    static constexpr const char* Attack = "ABRes/Sounds/09_Slash_01.mp3";
    static constexpr const char* EnemyDeath = "ABRes/Sounds/10_Burst_01.mp3";
    static constexpr const char* Jump = "ABRes/Sounds/11_Jump.mp3";
    static constexpr const char* SlideSoftReverse = "ABRes/Sounds/12_SlideSoftReverse.mp3";
    static constexpr const char* HeroLevelButton = "ABRes/Sounds/13_HeroLevelButton.mp3";
    static constexpr const char* StallLevel = "ABRes/Sounds/14_StallLevel.mp3";
    static constexpr const char* XPLevel = "ABRes/Sounds/15_XPLevel.mp3";
    // Hyphens and digits in a stem reach the bundle name unchanged; only the capitals are turned
    // to lower case.
    static constexpr const char* VictoryJingle = "ABRes/Sounds/16_Vorlix-VictoryScreenJingle01-1.mp3";
    static constexpr const char* StarUpdate = "ABRes/Sounds/17_StarUpdate.mp3";
    static constexpr const char* CoinTick = "ABRes/Sounds/18_CoinTick.mp3";
    static constexpr const char* ButtonDown = "ABRes/Sounds/19_ButtonDown.mp3";
    static constexpr const char* VictoryShimmer = "ABRes/Sounds/20_VictoryScreen-ShimmerForLoop.mp3";
    static constexpr const char* BubblePop = "ABRes/Sounds/21_BubblePop.mp3";
    static constexpr const char* BuyWithGold = "ABRes/Sounds/22_BuyWithGold.mp3";
    static constexpr const char* ChestOpen = "ABRes/Sounds/23_ChestOpen.mp3";
    static constexpr const char* ChestItem = "ABRes/Sounds/24_ChestItem.mp3";
    static constexpr const char* SelectPotion = "ABRes/Sounds/25_SelectPotion.mp3";
    static constexpr const char* EnergyCharge = "ABRes/Sounds/26_EnergyCharge.mp3";
    static constexpr const char* EnemyBite = "ABRes/Sounds/27_EnemyBite.mp3";
    static constexpr const char* EnemyHeal = "ABRes/Sounds/28_EnemyHeal.mp3";
    // The stem contains a space, and it is kept: the bundle's file name is "29_enemy
    // spit-spit01.mp3", so trimming or replacing the space here would miss it.
    static constexpr const char* EnemySpit = "ABRes/Sounds/29_Enemy Spit-Spit01.mp3";
    static constexpr const char* SpitImpact = "ABRes/Sounds/30_SpitImpact.mp3";
    static constexpr const char* PlayerHeal = "ABRes/Sounds/31_PlayerHeal.mp3";
    static constexpr const char* XPCollect = "ABRes/Sounds/32_XPCollect.mp3";
    static constexpr const char* GemCollect = "ABRes/Sounds/33_GemCollect.mp3";
    static constexpr const char* ClickSmall = "ABRes/Sounds/34_ClickSmall.mp3";
    static constexpr const char* HeroJingle = "ABRes/Sounds/35_HeroJingle.mp3";
    static constexpr const char* HeroShimmer = "ABRes/Sounds/36_HeroShimmer.mp3";
    static constexpr const char* ClickClassic = "ABRes/Sounds/37_ClickClassic.mp3";
    static constexpr const char* Shield = "ABRes/Sounds/38_Shield.mp3";
    static constexpr const char* HeroCollect = "ABRes/Sounds/39_HeroCollect.mp3";
    static constexpr const char* StarFly = "ABRes/Sounds/40_StarFly.mp3";
    // Nothing in a path marks it as a song. The call decides how it is treated: PlayMusic keeps
    // the loaded clip in the cache until ClearCache, while PlaySfx adds nothing to the cache.
    static constexpr const char* MarketSong = "ABRes/Sounds/41_Vorlix-LittleNothing4.mp3";
    static constexpr const char* BattleSong = "ABRes/Sounds/42_Vorlix-Underscore2.mp3";
    static constexpr const char* BossSong = "ABRes/Sounds/43_Vorlix-BossBattleJam.mp3";
    static constexpr const char* GameOverJingle = "ABRes/Sounds/44_Vorlix-GameOver01-1.mp3";
    static constexpr const char* Confuse = "ABRes/Sounds/45_Confuse.mp3";
    static constexpr const char* Headbutt = "ABRes/Sounds/46_Headbutt.mp3";
    static constexpr const char* Lightning = "ABRes/Sounds/47_Lightning.mp3";
    // Two numbers follow each other here: 48 is the index and 06 is part of the stem. Index 06 in
    // this list is Fuse.
    static constexpr const char* TileExplosion = "ABRes/Sounds/48_06_Explosion2-old1.mp3";
    static constexpr const char* MagicChest = "ABRes/Sounds/49_MagicChest.mp3";
    static constexpr const char* ChestMusic = "ABRes/Sounds/50_ChestMusic.mp3";
    static constexpr const char* SkillCharged = "ABRes/Sounds/51_SkillCharged.mp3";
    static constexpr const char* PowerTile = "ABRes/Sounds/52_PowerTile.mp3";
    static constexpr const char* CoinSoft = "ABRes/Sounds/53_CoinSoft.mp3";
    static constexpr const char* Combo = "ABRes/Sounds/54_Combo.mp3";
    static constexpr const char* Match2 = "ABRes/Sounds/55_Match2.mp3";
    // As with TileExplosion, the first number counts: 56 is the index, and 24 belongs to the stem,
    // although index 24 is ChestItem.
    static constexpr const char* TileEntrance = "ABRes/Sounds/56_24_Shuffling.mp3";
    static constexpr const char* SlideSoft = "ABRes/Sounds/57_SlideSoft.mp3";
    static constexpr const char* TileFall = "ABRes/Sounds/58_TileFall.mp3";
    static constexpr const char* QuickSlide = "ABRes/Sounds/59_QuickSlide.mp3";
    static constexpr const char* MatchNew = "ABRes/Sounds/60_MatchNew.mp3";
    // Not the same sound as ClickSmall: this one leads to "61_click_small_01.mp3", that one to
    // "34_clicksmall.mp3".
    static constexpr const char* TickHigh = "ABRes/Sounds/61_Click_Small_01.mp3";
    static constexpr const char* XPShort = "ABRes/Sounds/62_XPShort.mp3";
    static constexpr const char* Merge = "ABRes/Sounds/63_Merge.mp3";
    static constexpr const char* SlideSlow = "ABRes/Sounds/64_SlideSlow.mp3";
    static constexpr const char* EnemyWarning = "ABRes/Sounds/65_EnemyWarning.mp3";
    static constexpr const char* SkillUsed = "ABRes/Sounds/66_SkillUsed.mp3";
    static constexpr const char* GameOverShimmer = "ABRes/Sounds/67_GameOverShimmer.mp3";
    static constexpr const char* FairyTalk = "ABRes/Sounds/68_TutorialTextBeepsV2_new1.mp3";
    static constexpr const char* ArenaSong = "ABRes/Sounds/69_ArenaSong.mp3";
    static constexpr const char* DarkBattleSong = "ABRes/Sounds/70_DarkBattleSong.mp3";
    static constexpr const char* DarkMarketSong = "ABRes/Sounds/71_DarkMarketSong.mp3";
    // The last index is 72, which with index 00 makes the 73 entries of All. A sound added after
    // it would take index 73 and need an array of 74. An std::array given too few initialisers
    // still compiles and leaves empty views at its end, so the constant, the array size and the
    // list have to change together.
    static constexpr const char* DarkBossSong = "ABRes/Sounds/72_DarkBossSong.mp3";

    // Every path, in index order.
    static const std::array<std::string_view, 73>& All();
};

}  // namespace qm
