/*
 * Keeps one process-wide list of products and answers questions about price, id, name and bundle
 * from it. The getters find a row through ByName or ById, both of which go through Rows and so
 * load the list when there is none. PriceOf and OriginalOf then choose the currency column. An
 * unknown product gives a neutral value instead of an error.
 */
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"

#include <charconv>
#include <optional>

#include "framework/storage/OrsinaSDK_ConfigData.h"

namespace qm {

namespace {
// An optional without a value means not loaded, which is what Rows tests and Reset restores; a
// loaded table without rows is an empty vector instead.
std::optional<std::vector<Quillmoor_PayConfig::Goods>>& List() {
    static std::optional<std::vector<Quillmoor_PayConfig::Goods>> list;
    return list;
}

// A linear search in list order. The pointer refers into the vector, so it holds only until the
// list is extended, replaced or reset; the callers here use it at once.
const Quillmoor_PayConfig::Goods* ByName(std::string_view name) {
    for (const auto& g : Quillmoor_PayConfig::Rows())
        if (g.payGameName == name) return &g;
    return nullptr;
}

const Quillmoor_PayConfig::Goods* ById(int payId) {
    for (const auto& g : Quillmoor_PayConfig::Rows())
        if (g.action_id == payId) return &g;
    return nullptr;
}

// Asked again at each price or unit query, so a change of the setting shows without reloading the
// list; both currencies' prices stay in the row.
bool Us() { return OrsinaSDK_ConfigData::IsUSPayPrice(); }
// Gives 0 for an unknown product, which a caller cannot tell from a product priced 0.
float PriceOf(const Quillmoor_PayConfig::Goods* g) { return g ? (Us() ? g->price_us : g->price) : 0.0f; }
float OriginalOf(const Quillmoor_PayConfig::Goods* g) {
    return g ? (Us() ? g->originalPrice_us : g->originalPrice) : 0.0f;
}
}  // namespace

// Ties the column names of the table to the members. The strings have to match the table's text,
// whatever the members are called.
void Quillmoor_PayConfig::Goods::DescribeFields(ConfigFields<Goods>& f) {
    f.Property("action_id", &Goods::action_id)
        .Property("payGameName", &Goods::payGameName)
        .Property("productName", &Goods::productName)
        .Property("bundleType", &Goods::bundleType)
        .Property("isDark", &Goods::isDark)
        .Property("price", &Goods::price)
        .Property("price_us", &Goods::price_us)
        .Property("originalPrice", &Goods::originalPrice)
        .Property("originalPrice_us", &Goods::originalPrice_us)
        .Property("offers", &Goods::offers);
}

void Quillmoor_PayConfig::Init() {}

const std::vector<Quillmoor_PayConfig::Goods>& Quillmoor_PayConfig::Rows() {
    if (!List()) {
        const std::string text = ConfigReader::Instance().ReadJsonByResources(kPath);
        if (text.empty()) Log::Warning("PRICE LIST MISSING: " + std::string(kPath) + "; every product is unknown");
        List() = ConfigReader::Instance().ParseConfig<Goods>(text, kPath);
    }
    return *List();
}

void Quillmoor_PayConfig::LoadText(std::string_view text) {
    List() = ConfigReader::Instance().ParseConfig<Goods>(text, "payConfigs");
}

int Quillmoor_PayConfig::GetPayIDByPayName(std::string_view name) {
    const Goods* g = ByName(name);
    return g ? g->action_id : 0;
}

float Quillmoor_PayConfig::GetPriceByPayName(std::string_view name) { return PriceOf(ByName(name)); }
float Quillmoor_PayConfig::GetOriginalPrice(std::string_view name) { return OriginalOf(ByName(name)); }

std::string Quillmoor_PayConfig::GetShowPriceByPayName(std::string_view name) {
    const Goods* g = ByName(name);
    return g ? GetUnit() + PriceText(PriceOf(g)) : std::string();
}

float Quillmoor_PayConfig::GetPayOffersByPayName(std::string_view name) {
    const Goods* g = ByName(name);
    return g ? g->offers : 0.0f;
}

std::string Quillmoor_PayConfig::GetUnit() { return Us() ? "$" : "¥"; }

std::string Quillmoor_PayConfig::GetPayGameNameByPayID(int payId) {
    const Goods* g = ById(payId);
    return g ? g->payGameName : std::string();
}

float Quillmoor_PayConfig::GetPayGamePriceByPayID(int payId) { return PriceOf(ById(payId)); }
float Quillmoor_PayConfig::GetOriginalPriceByPayID(int payId) { return OriginalOf(ById(payId)); }

int Quillmoor_PayConfig::GetPayBundleTypeByPayID(int payId) {
    const Goods* g = ById(payId);
    // -1 keeps an unknown product apart from bundle type 0, which is also the default of Goods.
    return g ? g->bundleType : -1;
}

bool Quillmoor_PayConfig::GetPayIsDarkeByPayID(int payId) {
    const Goods* g = ById(payId);
    return g && g->isDark;
}

std::string Quillmoor_PayConfig::PriceText(float price) {
    char buffer[32];
    // The float overload is what gives "0.99": the same value widened to double would print the
    // extra digits of its binary form. to_chars writes no terminating zero, so the string is built
    // from the end pointer.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, price);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

void Quillmoor_PayConfig::AddProduct(int payId, std::string name, int bundleType, bool isDark, float price) {
    // Loads the list first, since the push_back below needs an optional that holds a vector.
    Rows();
    Goods g;
    g.action_id = payId;
    g.price = price;
    g.price_us = price;
    g.payGameName = std::move(name);
    g.bundleType = bundleType;
    g.isDark = isDark;
    // The row goes to the end, so an earlier row with the same name or id still answers the
    // lookups. Original prices and offers stay 0.
    List()->push_back(std::move(g));
}

void Quillmoor_PayConfig::Reset() { List().reset(); }

}  // namespace qm
