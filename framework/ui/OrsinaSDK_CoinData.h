#pragma once
#include <string>

namespace qm {

// The framework's own coin purse, apart from the game's currencies: a balance that never
// goes below zero, kept as text under the storage key "Key_Gold" (no prefix).
class OrsinaSDK_CoinData {
public:
    static constexpr const char* ON_COIN_CHANGE = "ON_COIN_CHANGE";

    static float coin();
    // Sets the balance (a negative value becomes 0) and makes sure the key exists in storage.
    static void SetCoin(float value);
    // The balance of a player who has none stored yet.
    static const std::string& CoinInitVal();
    static void SetCoinInitVal(std::string value);

    // Loads the stored balance; a text that is not a number leaves the balance as it is.
    // Also asks the storage to call it again when the coin key changes.
    static void OnInit();
    // Adds (or, negative, spends) coins: a spend above the balance is refused (false, no
    // change, no event); otherwise the new balance is stored and ON_COIN_CHANGE raised.
    static bool AddCoin(int addCoin, float delayTime = 0);
    static bool AddCoin(float addCoin, float delayTime = 0);
    static bool CheckCoinEnough(float need);

    // The balance as text, as it is stored and shown.
    static std::string CoinText();

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
