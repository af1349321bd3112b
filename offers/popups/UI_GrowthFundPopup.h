#pragma once
#include <any>

#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// The growth-fund popup. Until the offer screens are built it is a placeholder that shows
// which fund's tab is selected; the loader hands it the fund index through SetData.
class UI_GrowthFundPopup : public UI_PlaceholderPopup {
public:
    static constexpr const char* kTabKey = "growth_fund_tab";

    // An integer fund index selects that fund's tab and refreshes the page; anything else
    // is logged and ignored.
    void SetData(const std::any& data) override;
    int SelectedFund() const { return curIndex_; }

protected:
    void Start() override;

private:
    void RefreshPage();
    int curIndex_ = 0;
};

}  // namespace qm
