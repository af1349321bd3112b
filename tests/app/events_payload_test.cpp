// The hub's battle notices with the battle's own objects as their payloads.
#include <memory>

#include "battle/combatants/Enemy.h"
#include "data/HeroData.h"
#include "tests/app/app_test_support.h"

namespace qm::test {
namespace {

// Reaches the event hub through the popup fixture's `hub` member, so the notices go out without a
// battle screen being built here.
class Hub : public GamePopupTest {
protected:
    Events& H() { return *hub; }
};

TEST_F(Hub, BattleNoticesCarryTheirObjectsUnchanged) {
    GameObject* o = GameObject::Create("Enemy").Get();
    Handle<Enemy> enemy = o->AddComponent<Enemy>()->GetHandle<Enemy>();
    Handle<Enemy> got;
    Enums::TileType type = Enums::TileType::Red;
    int amount = 0;
    // The lambda writes to the locals by reference. They are declared before the subscription, so
    // they are destroyed after it.
    Subscription s = H().On_Damage_Dealt.Subscribe([&](Handle<Enemy> e, Enums::TileType t, int a) {
        got = e;
        type = t;
        amount = a;
    });
    // Blue and 42 differ from the starting Red and 0, so untouched locals can't pass.
    H().BATTLE_DEAL_DAMAGE(enemy, Enums::TileType::Blue, 42);
    EXPECT_EQ(got.Get(), enemy.Get());
    EXPECT_EQ(type, Enums::TileType::Blue);
    EXPECT_EQ(amount, 42);

    auto hero = std::make_shared<HeroData>();
    std::shared_ptr<HeroData> levelled;
    Subscription h = H().UI_On_Hero_LevelUp.Subscribe([&levelled](std::shared_ptr<HeroData> d) { levelled = d; });
    H().UI_LEVELUP_HERO(hero);
    // Shared pointers compare by address: an equal copy of the hero would fail.
    EXPECT_EQ(levelled, hero);
}

}  // namespace
}  // namespace qm::test
