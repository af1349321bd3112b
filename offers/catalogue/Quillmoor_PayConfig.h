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

    static void AddProduct(int payId, std::string name, int bundleType, bool isDark);
    static void Reset();
};

}  // namespace qm
