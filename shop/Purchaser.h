#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace qm {

// The client side of every real-money purchase: the fixed catalogue of product identifiers
// by family, one buy operation per family that turns a list position into an identifier and
// has the publisher layer charge it, and the result events on Events that tell the granting
// screens which product was bought. It grants nothing itself. A component on the global
// manager's object, holding no state of its own: a purchase in progress lives only in the
// continuations handed to the publisher layer.
class Purchaser : public Cloneable<Purchaser, Behaviour> {
public:
    // The order id of the pay report when the payer named no order.
    static constexpr const char* kNoOrderId = "12345";
    // True while the success of a product granted without payment (payments switched off)
    // is being announced: the granting screen adds nothing to the player's total paid.
    static bool GrantingUnpaid();

    using List = std::vector<std::string>;

    // The reverse-domain text every product identifier starts with.
    static const std::string& ProductIdPrefix();

    // ---- The catalogue (full identifiers, in list order) ----
    static const List& kProductIDConsumablesStandard();
    static const List& kProductIDConsumablesSale();
    static const List& kProductIDNewUserGiftStandard();
    static const List& kProductIDDailyTimePayGiftStandard();
    static const List& kProductIDKeyStorePayGiftStandard();
    static const List& kDarkProductIDKeyStorePayGiftStandard();
    static const List& kProductIDStagePayGiftStandard();
    static const List& kProductIDGiftTimePayGiftStandard();
    static const List& kProductIDGrowthFundStandard();
    static const List& kProductIDPassPayGiftStandard();
    static const List& kProductIDSecPassPayGiftStandard();
    static const List& kProductIDBundlesStandard();
    static const List& kProductIDBundlesSale();
    static const List& kProductIDBundlesDarkStandard();
    static const List& kProductIDBundlesDarkSale();
    static const List& kProductIDShootUp();
    static const List& kProductIDGoldGrade();
    static const List& kProductIDEvoGrade();
    static const List& kProductIDSpriterRain();
    static const std::string& kProductIDStarterPackageStandard();
    static const std::string& kProductIDStarterPackageDarkStandard();
    static const std::string& kProductIDStarterPackageSale();
    static const std::string& kProductIDStarterPackageDarkSale();
    static const std::string& kProductIDMonthCadSale();
    static const std::string& kProductIDWeekCadSale();

    // The lists in use: the sale variants while the lobby's promotion runs.
    static const List& kProductIDConsumables();
    static const List& kProductIDBundles();
    static const List& kProductIDBundlesDark();
    static const std::string& kProductIDStarterPackage();
    static const std::string& kProductIDStarterPackageDark();

    // ---- Buy operations: each builds the identifier and calls BuyProductID ----
    // An index outside its list is logged and nothing is bought.
    void BuyConsumable(int index);
    // index < 0: the starter pack of the current side; else the chest bundle of that side.
    void BuyBundle(int index);
    void BuyNewUserGift(int index);
    void BuyPassPayGift(int index);
    void BuySecPassPayGift(int index);
    void BuyGrowthFund(const std::string& productId);
    void BuyDailyTimePayGift(int index);
    void BuyMonthCardPayGift();
    void BuyWeekCardPayGift();
    // The key-store row's "payName" of the current side, found through KeyStorePayName.
    void BuyKeyStorePayGift(int index);
    void BuyStagePayGift(int index);
    void BuyGiftTimePayGift(int index);
    void BuyShootUpPayGift(int index);
    void BuyGoldGradePayGift(int index);
    void BuyEvoGradePayGift(int index);
    void BuySpriterRainPayGift(int index);

    // The key-store table's pay name of a row id on a side; installed by the offers.
    static inline std::function<std::string(int rowId, bool isDark)> KeyStorePayName;

    // Starts the purchase of one product. With payments switched off it succeeds at once.
    // A product without a price-list row is refused: it fails at once and nothing is
    // charged. The outcome is a call of PurchaserSuccess or PurchaserFail.
    void BuyProductID(const std::string& productId);
    // Records the product as the last handled success and raises its family's event.
    void PurchaserSuccess(const std::string& productId);
    // Raises the failure result (and the key store's failure for a key-store product).
    void PurchaserFail(const std::string& productId);

    // ---- Identification (standard lists only) ----
    static bool GetIsDarkByPayGameName(const std::string& payGameName);
    // The bundle index (0 to 3) of a standard bundle product of that side; -1 otherwise.
    int GetBundleIndByPayGameName(const std::string& payGameName, bool isDark) const;
    static bool IsBelowToHasBoxByProName(const std::string& proName);
    // Position in the family's standard list; -1 when the identifier is not in it.
    int GetNewUserProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetPassPayProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetSecPassPayProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetDailyTimePayProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetShootUpProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetGoldGradePayProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetEvoGradePayProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetSpriterRainPayProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetKeyStorePayProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetDarkKeyStorePayProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetStagePayProductIDByPayRewardString(const std::string& payRewardString) const;
    int GetGiftTimePayProductIDByPayRewardString(const std::string& payRewardString) const;

private:
    void BuyAt(const List& list, int index, const char* family);
};

}  // namespace qm
