#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/ConfigReader.h"

namespace qm {

// The price list: every real-money product by its product identifier, with the pay action id
// the publisher's payment call takes, the prices shown and added to the total paid, its
// bundle type (a value of Enums::BundleTypes) and its dark-mode flag. Loaded from
// "data/datacsv/payConfigs" on the first lookup (and again on a later one while it is still
// absent), in file order; lookups answer from the first matching row. The currency follows
// OrsinaSDK_ConfigData::IsUSPayPrice: "$" with the US prices, else "¥" with the local ones.
class Quillmoor_PayConfig {
public:
    struct Goods {
        int action_id = 0;
        std::string payGameName;
        std::string productName;
        int bundleType = 0;
        bool isDark = false;
        float price = 0;
        float price_us = 0;
        float originalPrice = 0;
        float originalPrice_us = 0;
        float offers = 0;

        static void DescribeFields(ConfigFields<Goods>& f);
    };

    static constexpr const char* kPath = "data/datacsv/payConfigs";

    // Does nothing: the list loads on the first lookup.
    static void Init();

    static int GetPayIDByPayName(std::string_view payGameName);
    static float GetPriceByPayName(std::string_view payGameName);
    static float GetOriginalPrice(std::string_view payGameName);
    // The sign followed by the price in shortest form ("¥6", "$0.99"); "" for an unknown product.
    static std::string GetShowPriceByPayName(std::string_view payGameName);
    static float GetPayOffersByPayName(std::string_view payGameName);
    static std::string GetUnit();
    static std::string GetPayGameNameByPayID(int payId);
    static float GetPayGamePriceByPayID(int payId);
    static float GetOriginalPriceByPayID(int payId);
    static int GetPayBundleTypeByPayID(int payId);
    static bool GetPayIsDarkeByPayID(int payId);

    // The rows in file order (loading them when absent).
    static const std::vector<Goods>& Rows();
    // A price in shortest decimal form without trailing zeros: 6 -> "6", 0.99 -> "0.99".
    static std::string PriceText(float price);

    // Replaces the list by the rows of a table text (tests).
    static void LoadText(std::string_view text);
    // Appends one product, priced alike in both currencies (tests of the pay-out).
    static void AddProduct(int payId, std::string name, int bundleType, bool isDark, float price = 0);
    // Forgets the list: the next lookup loads it again.
    static void Reset();
};

}  // namespace qm
