#pragma once
#include <string>

namespace qm {

// The price list: every paid product by pay id, with its product name, its bundle type (a
// value of Enums::BundleTypes) and its light/dark flag. Until the paid-offer catalogue is
// built the list is empty unless products are added (tests); Init is recorded in
// StandInCalls. An unknown pay id has an empty name, bundle type -1 and is not dark.
class Quillmoor_PayConfig {
public:
    static void Init();
    static std::string GetPayGameNameByPayID(int payId);
    static int GetPayBundleTypeByPayID(int payId);
    static bool GetPayIsDarkeByPayID(int payId);
    // The pay id of a product name (exact, case-sensitive); 0 when no row has it.
    static int GetPayIDByPayName(const std::string& payGameName);
    // The price of a product name or a pay id in the configured currency; 0 without a row.
    static float GetPriceByPayName(const std::string& payGameName);
    static float GetPayGamePriceByPayID(int payId);

    static void AddProduct(int payId, std::string name, int bundleType, bool isDark, float price = 0);
    static void Reset();
};

}  // namespace qm
