/*
 * Hands out the profile's notices, each accessor returning a reference to a static signal of its
 * own, so whoever raises a notice and whoever listens reach the same object without knowing each
 * other.
 */
#include "profile/ProfileNotices.h"

namespace qm {

// Each notice is made on first use, so a screen may subscribe during any start-up order.
Signal<std::string_view, int>& ProfileNotices::CounterChanged() {
    // The string_view does not own its characters, so a listener that keeps the name must copy the
    // text.
    static Signal<std::string_view, int> s;
    return s;
}
Signal<>& ProfileNotices::XpLevelShown() {
    static Signal<> s;
    return s;
}
Signal<>& ProfileNotices::GemsChanged() {
    static Signal<> s;
    return s;
}
Signal<>& ProfileNotices::EnergyChanged() {
    static Signal<> s;
    return s;
}
Signal<>& ProfileNotices::LevelUpDue() {
    static Signal<> s;
    return s;
}
Signal<>& ProfileNotices::ShopAndChestChanged() {
    static Signal<> s;
    return s;
}
Signal<>& ProfileNotices::GrowthFundLevelReached() {
    static Signal<> s;
    return s;
}
Signal<>& ProfileNotices::TotalPayChanged() {
    static Signal<> s;
    return s;
}
Signal<Enums::Evos, bool>& ProfileNotices::EvoCounted() {
    static Signal<Enums::Evos, bool> s;
    return s;
}
Signal<const std::vector<int>&>& ProfileNotices::DeckChanging() {
    // The heroes travel by reference; a listener that needs them after the call has to copy them.
    static Signal<const std::vector<int>&> s;
    return s;
}
Signal<>& ProfileNotices::LevelModeChanged() {
    static Signal<> s;
    return s;
}
Signal<int, int>& ProfileNotices::HeroLevelsBought() {
    static Signal<int, int> s;
    return s;
}
Signal<int>& ProfileNotices::StallUpgraded() {
    static Signal<int> s;
    return s;
}

}  // namespace qm
