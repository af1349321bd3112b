#pragma once
#include <functional>
#include <map>
#include <vector>

#include "data/Enums.h"

namespace qm {

class StoreData;

// The stalls' screens of the shared confirmation dialog: the gem speed-up of a running sale,
// the missing bubbles of a closed stall and the missing spices of an upgrade. The shop's
// dialog does not show these screens yet, so the stalls keep each request here, with what
// it shows and the callback its main button runs; Confirm plays that main button with the
// dialog's rules (the callback only when the gems cover the shown price).
class StallDialogs {
public:
    enum class Screen { None, SpeedUp, NotEnoughBubbles, OutOfSpices };
    struct Request {
        Screen screen = Screen::None;
        Enums::EnemyType stall = Enums::EnemyType::None;
        int price = 0;                            // gems shown (speed-up, spices)
        std::map<Enums::LevelDrop, int> missing;  // spices lacking, with the missing amounts
        std::function<void()> callback;
    };

    // The speed-up screen: price = GetSpeedUpCost(remaining / duration x payout), at least 1.
    static void LaunchSpeedUpStore(std::function<void()> callback, const StoreData& data);
    static void LaunchNotEnoughBubbles(const StoreData& data);
    // The missing-spices screen; refused (nothing opens, false) when no spice is missing.
    static bool LaunchOutOfSpices(std::function<void()> callback, const StoreData& data);

    // The gem price of the spices a stall's next star lacks.
    static int SpicePrice(const std::map<Enums::LevelDrop, int>& missing);
    static std::map<Enums::LevelDrop, int> MissingSpices(const StoreData& data);

    static bool IsOn();
    static bool IsOnSpeedUp();
    static const Request& Current();
    // The main button: false (the out-of-gems screen in the shop's dialog) when the gems do
    // not cover the price; a spice buy-out adds the missing spices and takes the gems before
    // its callback runs; the missing bubbles open the item finder of the stall's enemy.
    static bool Confirm();
    static void CallItQuits();
    // Every request since the start or Reset, oldest first.
    static const std::vector<Request>& Requests();
    static void Reset();

private:
    static void Open(Request r);
};

}  // namespace qm
