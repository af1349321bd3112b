/*
 * Keeps the products in one map keyed by pay id and answers the lookups from it. Lookups by id go
 * through Find and put a default in place of a missing row; lookups by name walk the map.
 */
#include "offers/catalogue/Quillmoor_PayConfig.h"

#include <map>

#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
struct Product {
    std::string name;
    int bundleType = -1;
    bool isDark = false;
    float price = 0;
};
std::map<int, Product>& Products() {
    static std::map<int, Product> products;
    return products;
}
// The pointer aims into the map itself, so it is good only until that row is erased or the map is
// cleared.
const Product* Find(int payId) {
    auto it = Products().find(payId);
    return it == Products().end() ? nullptr : &it->second;
}
}  // namespace

void Quillmoor_PayConfig::Init() { StandInCalls::Record("Quillmoor_PayConfig.Init"); }

std::string Quillmoor_PayConfig::GetPayGameNameByPayID(int payId) {
    const Product* p = Find(payId);
    return p ? p->name : std::string();
}

int Quillmoor_PayConfig::GetPayBundleTypeByPayID(int payId) {
    const Product* p = Find(payId);
    return p ? p->bundleType : -1;
}

bool Quillmoor_PayConfig::GetPayIsDarkeByPayID(int payId) {
    const Product* p = Find(payId);
    return p && p->isDark;
}

// The map is walked in ascending pay id, so when ids 3 and 7 carry the same name, 3 is returned.
int Quillmoor_PayConfig::GetPayIDByPayName(const std::string& payGameName) {
    for (const auto& [id, p] : Products())
        if (p.name == payGameName) return id;
    return 0;
}

float Quillmoor_PayConfig::GetPriceByPayName(const std::string& payGameName) {
    for (const auto& [id, p] : Products())
        if (p.name == payGameName) return p.price;
    return 0;
}

float Quillmoor_PayConfig::GetPayGamePriceByPayID(int payId) {
    const Product* p = Find(payId);
    return p ? p->price : 0;
}

// Adding an id again replaces its whole row.
void Quillmoor_PayConfig::AddProduct(int payId, std::string name, int bundleType, bool isDark, float price) {
    Products()[payId] = Product{std::move(name), bundleType, isDark, price};
}

void Quillmoor_PayConfig::Reset() { Products().clear(); }

}  // namespace qm
