/*
 * Holds the one open stall request and a list of those opened, and carries out what its main
 * button does. The Launch methods work out a price and pass a request to Open, which stores it and
 * shows the view. Confirm then acts on the stored request, and CallItQuits clears it and hides the
 * view.
 */
#include "stalls/StallDialogs.h"

#include <algorithm>

#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "stalls/StallDialogView.h"
#include "stalls/UI_Store.h"

namespace qm {

namespace {
StallDialogs::Request& current_() {
    static StallDialogs::Request r;
    return r;
}
std::vector<StallDialogs::Request>& requests_() {
    static std::vector<StallDialogs::Request> r;
    return r;
}
}  // namespace

bool StallDialogs::IsOn() { return current_().screen != Screen::None; }
bool StallDialogs::IsOnSpeedUp() { return current_().screen == Screen::SpeedUp; }
const StallDialogs::Request& StallDialogs::Current() { return current_(); }
void StallDialogs::CallItQuits() {
    current_() = Request();
    StallDialogView::Hide();
}
const std::vector<StallDialogs::Request>& StallDialogs::Requests() { return requests_(); }

// The request is recorded and made current before Show, because the view reads it from Current().
// The list keeps a copy, so closing the dialog doesn't remove it there.
void StallDialogs::Open(Request r) {
    requests_().push_back(r);
    current_() = std::move(r);
    StallDialogView::Show();
}

void StallDialogs::LaunchSpeedUpStore(std::function<void()> callback, const StoreData& data) {
    // The price is at least 1, even if SpeedUpPrice gives 0 or less.
    Open({Screen::SpeedUp, data.Type, std::max(1, UI_Store::SpeedUpPrice(data)), {}, std::move(callback)});
}

void StallDialogs::LaunchNotEnoughBubbles(const StoreData& data) {
    Open({Screen::NotEnoughBubbles, data.Type, 0, {}, {}});
}

std::map<Enums::LevelDrop, int> StallDialogs::MissingSpices(const StoreData& data) {
    std::map<Enums::LevelDrop, int> missing;
    for (const auto& [drop, count] : data.RecipeItemsRequirements()) {
        // Needing 5 and holding 2 records 3; holding 7 gives -2 and the spice is left out, so
        // every count in the map is positive.
        const int lack = count - UserProfile::GetRecipeItem(drop);
        if (lack > 0) missing[drop] = lack;
    }
    return missing;
}

// Two missing spices at 3 gems and one at 10 cost 2 * 3 + 10 = 16.
int StallDialogs::SpicePrice(const std::map<Enums::LevelDrop, int>& missing) {
    int price = 0;
    for (const auto& [drop, count] : missing) price += count * Tuning::GetSpicePrice(StoreDB::GetSpiceRarity(drop));
    return price;
}

bool StallDialogs::LaunchOutOfSpices(std::function<void()> callback, const StoreData& data) {
    auto missing = MissingSpices(data);
    // With nothing missing no dialog opens and the callback isn't run; false tells the caller so.
    if (missing.empty()) return false;
    // The price is taken while the map is still whole, as the next line moves it into the request.
    const int price = SpicePrice(missing);
    Open({Screen::OutOfSpices, data.Type, price, std::move(missing), std::move(callback)});
    return true;
}

bool StallDialogs::Confirm() {
    // A copy is needed: CallItQuits resets the stored request, while the callback and the missing
    // spices are still used from this one.
    Request r = current_();
    switch (r.screen) {
        case Screen::None:
            return false;
        case Screen::NotEnoughBubbles:
            // The finder of the levels whose enemies fill the selected stall's bubbles.
            GeneralManager::QuickLootEnterPointID = DataUpEnums::EnterPointID::MainLobbyBubble;
            GeneralManager::QuickLootEnterPointIDReflash = DataUpEnums::EnterPointID::MainLobbyBubble;
            StateManager::GoTo(Enums::ScreenState::ItemDetails, Enums::LevelDrop::None);
            CallItQuits();
            return true;
        case Screen::SpeedUp:
            if (UserProfile::Gems() < r.price) {
                Log::Info("SPEED-UP: NOT ENOUGH GEMS");
                return false;
            }
            // This branch compares the gems with the price but takes none itself; the callback
            // runs while the request is still current.
            if (r.callback) r.callback();
            CallItQuits();
            return true;
        case Screen::OutOfSpices: {
            if (UserProfile::Gems() < r.price) {
                Log::Info("SPICES: NOT ENOUGH GEMS");
                return false;
            }
            {
                UserProfile::SaveScope once;
                // The source of the spices is set before they are added below.
                PendingReports::spiceAddPotID = DataUpEnums::AddPotID::ConvertGemToSpices;
                for (const auto& [drop, count] : r.missing) UserProfile::AddRecipeItem(drop, count, false);
                // With 50 gems and a price of 16, the report gets -16, 50 and 34, and 34 is then
                // stored.
                const int before = UserProfile::Gems();
                Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(
                    -r.price, DataUpEnums::CostPotID::ConvertGemToSpices, DataUpEnums::AddPotID::None, before,
                    before - r.price);
                UserProfile::SetGems(before - r.price);
            }
            CallItQuits();
            // The callback comes after the close, so a dialog it opens isn't cleared by
            // CallItQuits, and it finds the spices and gems already updated.
            if (r.callback) r.callback();
            return true;
        }
    }
    return false;
}

void StallDialogs::Reset() {
    current_() = Request();
    // CallItQuits leaves this list alone; only Reset empties it.
    requests_().clear();
}

}  // namespace qm
