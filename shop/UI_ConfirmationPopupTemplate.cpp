// The dialog's object template: the dim background, the window with its title, text and
// main and cancel buttons, and the energy screen's panel with its close button and the
// template of its two energy buttons (built into the gem pack and the video button when the
// energy screen is first shown), and the not-enough list's window.
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shop/UI_NotEnoughPopup.h"

namespace qm {

namespace {

constexpr Color kGemColor{0.2f, 0.55f, 0.3f, 1};
constexpr Vec3 kTopPicturePos{0, 98, 0};

}  // namespace

UI_ConfirmationPopup* UI_ConfirmationPopup::Build(GameObject& parent) {
    GameObject* dialog = GameObject::Create("ConfirmationPopup", &parent).Get();
    PopupLayout::AddPanel(*dialog, 200);
    Sprite* shade = PopupLayout::AddSpriteChild(*dialog, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 0,
                                                {0, 0, 0, 0.6f});
    PopupLayout::HideArtName(*shade);
    GameObject* window = PopupLayout::AddWindow(*dialog, "", {0, 0, 0}, 600, 420, 1);
    auto* popup = dialog->AddComponent<UI_ConfirmationPopup>();
    popup->Title = window->FindChild("Header/Title")->GetComponent<Label>()->GetHandle<Label>();
    popup->Text = PopupLayout::AddLabel(*window, "Text", "", 32, {0, 40, 0}, 520, 3, PopupLayout::kInk)
                      ->GetHandle<Label>();
    GameObject* main = PopupLayout::AddButton(*window, "Cancel", "", {-140, -120, 0}, 240, 88, "green", 4);
    GameObject* cancel = PopupLayout::AddButton(*window, "Quit", "", {140, -120, 0}, 240, 88, "red", 4);
    // The green button is the dialog's main button, the red one its cancel button.
    popup->MainLabel = main->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>();
    popup->CancelLabel = cancel->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>();
    popup->mainButton = main->GetHandle();
    // The price icon before the main caption of the screens priced in a coin (the gold coin,
    // or the arena's skull coin).
    Sprite* coin = PopupLayout::AddSpriteChild(*main->FindChild("Face"), "PriceIcon", "CoinIconUI3_1.5x", {-84, 0, 0},
                                               36, 36, 6);
    coin->SetAtlas("CollectionFXAtlas");
    coin->gameObject().SetActive(false);
    popup->priceIcon = coin->GetHandle<Sprite>();
    popup->cancelButton = cancel->GetHandle();
    // The continue button of the purchase result, alone in the middle.
    GameObject* next = PopupLayout::AddButton(*window, "Continue", "", {0, -120, 0}, 280, 88, "green", 4);
    popup->continueButton = next->GetHandle();
    popup->ContinueLabel = next->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>();
    next->SetActive(false);
    Handle<UI_ConfirmationPopup> h = popup->GetHandle<UI_ConfirmationPopup>();
    PopupHelper::RegisterButton(main, [h] { if (auto* p = h.Get()) p->MainButtonClicked(); }, true);
    PopupHelper::RegisterButton(cancel, [h] { if (auto* p = h.Get()) p->OnCancelClicked(); }, true);
    PopupHelper::RegisterButton(next, [h] { if (auto* p = h.Get()) p->ContinueClicked(); }, true);

    // The market screen's quantity: minus, the amount, plus.
    GameObject* quantity = GameObject::Create("Quantity", window).Get();
    quantity->transform().SetLocalPosition({0, -50, 0});
    popup->quantityPanel = quantity->GetHandle();
    popup->quantityLabel = PopupLayout::AddLabel(*quantity, "Amount", "1x", 30, {0, 16, 0}, 120, 4, PopupLayout::kInk)
                               ->GetHandle<Label>();
    GameObject* minus = PopupLayout::AddButton(*quantity, "Minus", "-", {-110, 0, 0}, 70, 60, "blue", 4);
    GameObject* plus = PopupLayout::AddButton(*quantity, "Plus", "+", {110, 0, 0}, 70, 60, "blue", 4);
    PopupHelper::RegisterButton(minus, [h] { if (auto* p = h.Get()) p->ToggleMaxButton(false); }, false);
    PopupHelper::RegisterButton(plus, [h] { if (auto* p = h.Get()) p->ToggleMaxButton(true); }, false);
    quantity->SetActive(false);

    // The arena screens' countdown under its caption, between the text and the buttons.
    GameObject* timerPanel = GameObject::Create("TimerPanel", window).Get();
    timerPanel->transform().SetLocalPosition({0, -10, 0});
    popup->timerPanel = timerPanel->GetHandle();
    popup->timerCaption = PopupLayout::AddLabel(*timerPanel, "Caption", "", 28, {0, 30, 0}, 460, 4, PopupLayout::kInk)
                              ->GetHandle<Label>();
    Label* timer = PopupLayout::AddLabel(*timerPanel, "ArenaTimer", "", 40, {0, -14, 0}, 300, 4, Color::White());
    timer->SetEffect(Label::Effect::Outline);
    popup->arenaTimerLabel = timer->GetHandle<Label>();
    timerPanel->SetActive(false);

    // The top picture over its glow, with a quantity over its corner; the screens that name a
    // picture set it. Both start hidden.
    Sprite* glow = PopupLayout::AddSpriteChild(*window, "TopGlow", "FXGlow", kTopPicturePos, 140, 140, 2,
                                               {1, 1, 1, 0});
    glow->SetAtlas("CollectionFXAtlas");
    popup->topGlow = glow->GetHandle<Sprite>();
    Sprite* picture = PopupLayout::AddSpriteChild(*window, "TopSprite", "skull_coin", kTopPicturePos, 84, 84, 3);
    picture->gameObject().SetActive(false);
    popup->topSprite = picture->GetHandle<Sprite>();
    popup->topSpritePos = kTopPicturePos;
    Label* amount = PopupLayout::AddLabel(picture->gameObject(), "Amount", "", 28, {44, -28, 0}, 100, 5, Color::White());
    amount->SetEffect(Label::Effect::Outline);
    popup->arenaAmountLabel = amount->GetHandle<Label>();
    GameObject* progress = GameObject::Create("ArenaProgress", window).Get();
    progress->transform().SetLocalPosition({0, -40, 0});
    PopupLayout::AddSpriteChild(*progress, "Back", "progress_bar_back", {0, 0, 0}, UI_ConfirmationPopup::arenafullbar + 8,
                                30, 3)
        ->SetAtlas("MapAtlas");
    Sprite* grower = PopupLayout::AddSpriteChild(*progress, "Grower", "progress_bar_purple2",
                                                 {-UI_ConfirmationPopup::arenafullbar / 2.0f, 0, 0}, 0, 22, 4,
                                                 {1, 1, 1, 0.5f});
    grower->SetPivot(Pivot::Left);
    grower->SetAtlas("MapAtlas");
    popup->arenaGrower = grower->GetHandle<Sprite>();
    Sprite* bar = PopupLayout::AddSpriteChild(*progress, "Bar", "progress_bar_purple2",
                                              {-UI_ConfirmationPopup::arenafullbar / 2.0f, 0, 0}, 0, 22, 5);
    bar->SetPivot(Pivot::Left);
    bar->SetAtlas("MapAtlas");
    popup->arenaBar = bar->GetHandle<Sprite>();
    Label* counter = PopupLayout::AddLabel(*progress, "Counter", "", 24, {0, 14, 0}, 200, 6, Color::White());
    counter->SetEffect(Label::Effect::Outline);
    popup->arenaCounter = counter->GetHandle<Label>();
    // The token's upgrade arrow at the bar's end, and the figurine's name over the bar's start.
    Sprite* arrow = PopupLayout::AddSpriteChild(*progress, "UpgradeArrow", "upgrade_arrow",
                                                {UI_ConfirmationPopup::arenafullbar / 2.0f + 22, 0, 0}, 30, 34, 6);
    arrow->SetAtlas("StallAtlas");
    arrow->gameObject().SetActive(false);
    popup->arenaUpgradeArrow = arrow->GetHandle<Sprite>();
    popup->arenaLeftLabel = PopupLayout::AddLabel(*progress, "LeftLabel", "", 22, {0, 44, 0}, 300, 6, PopupLayout::kInk)
                                ->GetHandle<Label>();
    popup->arenaProgressPanel = progress->GetHandle();
    progress->SetActive(false);

    // The fairy on the window's top left corner, hidden until a screen calls for her.
    Sprite* fairy = PopupLayout::AddSpriteChild(*window, "Fairy", "Fairy_idle_00", {-262, 176, 0}, 88, 88, 7,
                                                {1, 1, 1, 0});
    fairy->SetAtlas("FairyAtlas");
    popup->fairySprite = fairy->GetHandle<Sprite>();

    // The energy screen: its buttons stand in a row under the text; the close button at the
    // window's corner.
    GameObject* energy = GameObject::Create("EnergyPanel", window).Get();
    popup->energyPanel = energy->GetHandle();
    Sprite* box = PopupLayout::AddSpriteChild(*energy, "EnergyButton", "HeroBoxSquare", {0, -60, 0}, 190, 170, 3);
    PopupLayout::AddSpriteChild(box->gameObject(), "Icon", "energy_item_0", {0, 30, 0}, 80, 80, 4);
    PopupLayout::AddLabel(box->gameObject(), "Title", "", 24, {0, 112, 0}, 200, 4, PopupLayout::kInk);
    PopupLayout::AddLabel(box->gameObject(), "Amount", "", 26, {0, -14, 0}, 180, 4, Color::White());
    GameObject* price = GameObject::Create("Price", &box->gameObject()).Get();
    price->transform().SetLocalPosition({0, -56, 0});
    PopupLayout::AddSpriteChild(*price, "GemIcon", "shop_gem_icon", {-40, 26, 0}, 32, 32, 4);
    PopupLayout::AddLabel(*price, "Label", "", 26, {14, 14, 0}, 120, 4, kGemColor);
    popup->energyButtonTemplate = box->gameObject().GetHandle();
    popup->videoLabel = PopupLayout::AddLabel(*energy, "VideoLabel", "", 18, {14, -170, 0}, 230, 4, PopupLayout::kInk)
                            ->GetHandle<Label>();
    GameObject* close = PopupLayout::AddButton(*energy, "CloseButton", "X", {262, 176, 0}, 64, 64, "red", 6);
    PopupHelper::RegisterButton(close, [h] { if (auto* p = h.Get()) p->CloseButtonClicked(); }, true);
    popup->energyCloseButton = close->GetHandle();
    energy->SetActive(false);

    // The not-enough list: a window of its own, shown in the main window's place.
    popup->window = window->GetHandle();
    GameObject* listWindow = PopupLayout::AddWindow(*dialog, "", {0, 0, 0}, 600, 480, 1);
    listWindow->SetName("NotEnoughPopup");
    auto* list = listWindow->AddComponent<UI_NotEnoughPopup>();
    UI_NotEnoughPopup::Build(*listWindow, *list);
    popup->notEnoughList = list->GetHandle<UI_NotEnoughPopup>();
    listWindow->SetActive(false);

    // The stalls' panels: the gold row, the count row, the missing-items rows and the main
    // button's gem price.
    popup->BuildStallPanels(*window);

    return popup;
}

}  // namespace qm
