// The online gifts' template, drawn in code for the 720 x 1280 design screen: a dimmer, a
// window with the close button, the grid parent of the gift cells (three to a row, 90 by 95
// apart) with the hidden cell template, and the claim-all button.
#include "offers/popups/online/UI_OnLineGiftItem.h"
#include "offers/popups/online/UI_OnLineGiftPopup.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

// Creates the objects and stores their handles in the popup, whose Start and Setup read them
// later. The dimmer and the fader are siblings: Start stretches the first over the whole screen
// and fits the second as one panel, so whatever should scale with the window belongs under the
// fader.
void UI_OnLineGiftPopup::Build(GameObject& root, UI_OnLineGiftPopup& popup) {
    // Under the reward popup (40) that a claim opens over it.
    PopupLayout::AddPanel(root, 30);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 130,
                                              {0, 0, 0, 0.8f});
    PopupLayout::HideArtName(*dim);
    // The collider follows the widget because Start resizes the dimmer to the real screen, and the
    // area that takes touches has to grow with it.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();

    GameObject* fader = GameObject::Create("ContentFader", &root).Get();
    Widget* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(420, 620);
    popup.contentFader = faderWidget->GetHandle<Widget>();
    GameObject* window = PopupLayout::AddWindow(*fader, LanguageManager::Get("OnLineGift"), {0, 0, 0}, 400, 600, 134);
    // The border is 16 units larger than the 400 by 600 window in both directions, so a rim of 8
    // shows on each side.
    Sprite* border = PopupLayout::AddSpriteChild(*fader, "Border", "Popup_frame_white", {0, 0, 0}, 416, 616, 133,
                                                 {1, 0.9f, 0.5f, 1});
    border->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*border);
    popup.border = border->GetHandle<Widget>();
    popup.closeButton = PopupLayout::AddButton(*fader, "CloseButton", "X", {180, 270, 0}, 70, 70, "red", 150)->GetHandle();
    GameObject* grid = GameObject::Create("Items", window).Get();
    // With a column step of 90, starting at -90 centres the three columns at -90, 0 and 90. Rows
    // start at 150 and go down by 95: 150, 55, -40, -135.
    grid->transform().SetLocalPosition({-90, 150, 0});
    popup.itemParent = grid->GetHandle();

    // The gift cell template.
    GameObject* cellObject = GameObject::Create("OnLineGiftItem", grid).Get();
    Sprite* back = PopupLayout::AddSprite(*cellObject, "Popup_frame_white", 84, 88, 140, {0.94f, 0.88f, 0.74f, 1});
    back->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*back);
    auto* cell = cellObject->AddComponent<UI_OnLineGiftItem>();
    cell->selfWidget = back->GetHandle<Widget>();
    // The glow is 8 units larger than the cell's 84 by 88 back, which leaves a rim of 4 on each
    // side. Resizing one means resizing the other.
    Sprite* light = PopupLayout::AddSpriteChild(*cellObject, "Light", "Popup_frame_white", {0, 0, 0}, 92, 96, 139,
                                                {0.45f, 0.95f, 0.35f, 1});
    light->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*light);
    cell->lightSprite = light->GetHandle<Sprite>();
    // The three icon slots share one spot, so two of them shown together would overlap.
    cell->iconSprite = PopupLayout::AddSpriteChild(*cellObject, "Icon", "icon_gems", {0, 12, 0}, 36, 36, 142)->GetHandle<Sprite>();
    cell->otherIconSprite =
        PopupLayout::AddSpriteChild(*cellObject, "OtherIcon", "Evo_Red_00", {0, 12, 0}, 32, 32, 142)->GetHandle<Sprite>();
    cell->randomIconSprite =
        PopupLayout::AddSpriteChild(*cellObject, "RandomIcon", "fig_random", {0, 12, 0}, 36, 36, 142)->GetHandle<Sprite>();
    // The shadow is the same text moved one unit right and one unit down from the face, so both
    // labels need the same size and the same string.
    Label* shadow = PopupLayout::AddLabel(*cellObject, "AmountShadow", "", 20, {1, -21, 0}, 84, 143, Color::Black());
    Label* face = PopupLayout::AddLabel(*cellObject, "Amount", "", 20, {0, -20, 0}, 84, 144, Color::White());
    // The order matters: the face is element 0 and the shadow element 1, matching the first and
    // second label colours of the cell's Tint.
    cell->rewardLabels = {face->GetHandle<Label>(), shadow->GetHandle<Label>()};
    // The countdown and the claim label below share the place at y = -56, just under the back's
    // lower edge at -44, so they are to be shown in turn.
    cell->timeOutLabels =
        PopupLayout::AddLabel(*cellObject, "TimeOut", "", 16, {0, -56, 0}, 90, 145, PopupLayout::kInk)->GetHandle<Label>();
    Label* get = PopupLayout::AddLabel(*cellObject, "GetButton", LanguageManager::Get("card_claim"), 18, {0, -56, 0}, 84, 145,
                                       {0.1f, 0.5f, 0.1f, 1});
    cell->getButton = get->GetHandle<Label>();
    // The claimed marker has the size of the cell's back, so its half-transparent black dims the
    // cell's whole face.
    Sprite* got = PopupLayout::AddSpriteChild(*cellObject, "Claimed", "Blackout_black", {0, 0, 0}, 84, 88, 146, {0, 0, 0, 0.45f});
    PopupLayout::HideArtName(*got);
    PopupLayout::AddLabel(got->gameObject(), "Tick", LanguageManager::Get("card_claimed"), 16, {0, 0, 0}, 84, 147, Color::White());
    cell->readlyGameObject = got->gameObject().GetHandle();
    // The amount tints; elements 3 to 14 are read: gold, gems, bubbles and energy, each a face
    // colour, a second colour and a gradient bottom.
    cell->labelsColors = {Color::White(), Color::White(), Color::White(),
                          Color::FromBytes(255, 226, 90), Color::FromBytes(120, 70, 10), Color::FromBytes(240, 160, 30),
                          Color::FromBytes(150, 255, 190), Color::FromBytes(20, 90, 50), Color::FromBytes(60, 200, 120),
                          Color::FromBytes(200, 230, 255), Color::FromBytes(40, 70, 120), Color::FromBytes(120, 180, 240),
                          Color::FromBytes(255, 240, 120), Color::FromBytes(110, 80, 10), Color::FromBytes(250, 200, 60)};
    // The template lies at the grid's origin, exactly where Setup puts the copy for gift 1, so it
    // has to stay hidden; Setup activates the copies, not this object.
    cellObject->SetActive(false);
    popup.onLineGiftItem = cell->GetHandle<UI_OnLineGiftItem>();

    // A fifth row of gifts would be centred at 150 - 4 * 95 = -230, right on this button, so the
    // layout has room for four rows, or twelve gifts.
    popup.allGetButton = PopupLayout::AddButton(*window, "AllGetButton", LanguageManager::Get("pass_claim_all"), {0, -230, 0},
                                                240, 80, "green", 141)
                             ->GetHandle();
}

}  // namespace qm
