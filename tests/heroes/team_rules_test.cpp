#include <gtest/gtest.h>

#include <vector>

#include "heroes/team/TeamRules.h"

namespace qm::test {
namespace {

using Drop = TeamRules::Drop;

TEST(TeamSlots, UsableSlotsFollowTheForestRecords) {
    struct Case {
        int forest, length, usable;
    } cases[] = {{0, 1, 3}, {5, 3, 3}, {5, 4, 4}, {5, 5, 5}, {6, 3, 4}, {22, 4, 4},
                 {22, 5, 5}, {23, 3, 5}, {23, 5, 5}, {40, 1, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(TeamRules::UsableSlots(c.forest, c.length), c.usable) << "F " << c.forest << ", team " << c.length;
}

TEST(TeamSlots, PadlocksOfTheLightSlotsByProgress) {
    struct Case {
        int forest, length;
        bool locked[5];
    } cases[] = {
        {5, 3, {false, false, false, true, true}},   // F 5, three heroes: slots 3 and 4 locked
        {5, 4, {false, false, false, false, true}},  // a fourth hero opens slot 3 only
        {6, 3, {false, false, false, false, true}},
        {22, 4, {false, false, false, false, true}},
        {22, 5, {false, false, false, false, false}},
        {23, 3, {false, false, false, false, false}},
    };
    for (const Case& c : cases)
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(TeamRules::LightSlotLocked(slot, c.forest, c.length), c.locked[slot])
                << "F " << c.forest << ", team " << c.length << ", slot " << slot;
    EXPECT_FALSE(TeamRules::DarkSlotLocked(4, 5));
    EXPECT_TRUE(TeamRules::DarkSlotLocked(3, 3));
}

TEST(TeamSlots, AnUnlockedHeroGoesToTheBoxWhenItsSlotIsNotOpen) {
    EXPECT_TRUE(TeamRules::UnlockGoesToBox(3, 5));
    EXPECT_FALSE(TeamRules::UnlockGoesToBox(3, 6));
    EXPECT_TRUE(TeamRules::UnlockGoesToBox(4, 22));
    EXPECT_FALSE(TeamRules::UnlockGoesToBox(4, 23));
    EXPECT_TRUE(TeamRules::UnlockGoesToBox(5, 40));
    EXPECT_FALSE(TeamRules::UnlockGoesToBox(2, 0));
}

TEST(ShortTeam, FillsEachMissingPlaceFromTheStrongestOutsideHeroes) {
    EXPECT_EQ(TeamRules::FillShortTeam({0, 1, 2}, 4, {7, 5}), (std::vector<int>{0, 1, 2, 7}));
    EXPECT_EQ(TeamRules::FillShortTeam({0, 1, 2}, 5, {7, 5, 9}), (std::vector<int>{0, 1, 2, 7, 5}));
    // Fewer heroes than places: the team stays shorter, never padded or repeated.
    EXPECT_EQ(TeamRules::FillShortTeam({0, 1, 2}, 5, {7}), (std::vector<int>{0, 1, 2, 7}));
    EXPECT_EQ(TeamRules::FillShortTeam({0, 1, 2}, 5, {1, 7, 7}), (std::vector<int>{0, 1, 2, 7}));
    EXPECT_EQ(TeamRules::FillShortTeam({0, 1, 2, 3, 4}, 5, {7}), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(ShortTeam, AStoredTeamHoldsOnlyThePlacedHeroes) {
    // Hero 0 is a real hero: an empty usable slot must not store it.
    EXPECT_EQ(TeamRules::TeamFromPlaces({{0, 4}, {1, 2}, {2, 7}}, 4), (std::vector<int>{4, 2, 7}));
    EXPECT_EQ(TeamRules::TeamFromPlaces({{2, 7}, {0, 4}, {3, 9}}, 4), (std::vector<int>{4, 7, 9}));
    EXPECT_EQ(TeamRules::TeamFromPlaces({{0, 63}, {1, 99}, {2, 99}, {3, 99}, {4, 99}}, 5),
              (std::vector<int>{63, 99, 99, 99, 99}));
    // Places beyond the usable ones and box places are not part of the team.
    EXPECT_EQ(TeamRules::TeamFromPlaces({{0, 4}, {3, 9}, {-1, 5}}, 3), (std::vector<int>{4}));
}

TEST(Drops, WhatReleasingADraggedTileDoes) {
    struct Case {
        int from, target;
        bool resident;
        Drop drop;
        int dragged, residentSlot;
        bool leader, stores;
    } cases[] = {
        {-3, -1, false, Drop::BackToBox, -3, -1, false, false},        // box tile over no slot
        {2, -1, false, Drop::BackToSlot, 2, -1, false, false},         // deck tile over no slot
        {2, 2, true, Drop::BackToSlot, 2, -1, false, false},           // onto its own slot
        {-3, 2, true, Drop::ReplaceFromBox, 2, -3, false, true},       // box onto slot 2
        {-1, 0, true, Drop::ReplaceFromBox, 0, -1, true, true},        // a new leader from the box
        {3, 0, true, Drop::SwapSlots, 0, 3, true, true},               // slot 3 onto the leader
        {1, 4, true, Drop::SwapSlots, 4, 1, false, true},
        {0, 2, true, Drop::SwapSlots, 2, 0, true, true},               // the leader leaves slot 0
        {-2, 3, false, Drop::MoveToEmptySlot, 3, -1, false, true},     // a usable slot with no tile
    };
    for (const Case& c : cases) {
        const TeamRules::DropResult r = TeamRules::ResolveDrop(c.from, c.target, c.resident);
        SCOPED_TRACE(testing::Message() << "from " << c.from << " onto " << c.target);
        EXPECT_EQ(r.drop, c.drop);
        EXPECT_EQ(r.draggedSlot, c.dragged);
        if (c.resident && c.stores) {
            EXPECT_EQ(r.residentSlot, c.residentSlot);
        }
        EXPECT_EQ(r.leaderChanged, c.leader);
        EXPECT_EQ(r.stores, c.stores);
    }
}

TEST(PowerLabel, ThousandsAreGroupedAndZeroIsEmpty) {
    EXPECT_EQ(TeamRules::FormatPower(0), "");
    EXPECT_EQ(TeamRules::FormatPower(876), "876");
    EXPECT_EQ(TeamRules::FormatPower(1000), "1,000");
    EXPECT_EQ(TeamRules::FormatPower(1234567), "1,234,567");
}

}  // namespace
}  // namespace qm::test
