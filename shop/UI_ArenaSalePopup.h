#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Widget;

// The gem-sale promotion the lobby shows on entry while a promotion runs: the discount, the
// time left when the lobby asks for it, and two buttons, to the shop's gem page or closed. The
// buttons wait for the entrance to finish and act on the first tap only.
class UI_ArenaSalePopup : public Cloneable<UI_ArenaSalePopup, PopupHelper> {
public:
    static constexpr const char* kTemplatePath = "UI/Popups/ArenaSalePopup";

    // The template: blackout, panel with ribbon, market top, worker, gem pictures, buttons.
    static void Build(GameObject& root);
    static Handle<UI_ArenaSalePopup> Instance();

    void Setup();
    Routine AnimateEntrace();
    void GoToShop();
    void CancelClicked();
    void ClosePopup();
    Routine ShowPromoTimer();

    bool Clicked() const { return clicked; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Close();
    GameObject* Child(const char* path) const { return gameObject().FindChild(path); }
    bool clicked = true;
};

}  // namespace qm
