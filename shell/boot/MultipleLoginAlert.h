#pragma once

namespace qm {

// What the single-login check's logout shows (CheckMultipleLogin, in the publisher layer):
// the run is marked as logged in elsewhere (DataManager::IsMultipleLogin) and the one-button
// alert "检测到您在其他设备登陆" opens with its button reading "退出"; pressing it quits the
// game.
class MultipleLoginAlert {
public:
    static constexpr const char* kText = "检测到您在其他设备登陆";
    static constexpr const char* kButton = "退出";

    // Installs Show as the check's logout hook.
    static void Install();
    static void Show();
};

}  // namespace qm
