/*
 * Registers the atlas of the offer grids and builds their buttons from it. AddButton calls
 * Register first, so the sprites exist before a button names one, and then stacks the parts by
 * depth: face 30, caption strip 31, caption text 32, red dot 33.
 */
#include "offers/catalogue/grids/OfferGridArt.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "shell/text/LanguageManager.h"

namespace qm {

void OfferGridArt::Register() {
    // One known sprite stands for the whole atlas, so repeated calls return early; an atlas of
    // that name without this sprite is registered again.
    if (SpriteAtlas* existing = SpriteAtlas::Get(kAtlas); existing && existing->HasSprite("OfferPassPay")) return;
    std::vector<SpriteData> sprites;
    // The emblems are 88 by 88 because AddButton draws a face at 44 units and the grid is drawn at
    // twice its size.
    for (const char* icon : {"OfferPassPay", "OfferCardPay", "OfferKeyStore", "OfferKeyStore_dark", "OfferStagePay",
                             "OfferGrowthFund", "OfferGrowthFund_dark", "OfferShootUp", "OfferTotalPay", "OfferTimeGift"})
        sprites.push_back(SpriteData::Sized(icon, 88, 88));
    sprites.push_back(SpriteData::Sized("OfferCaption", 150, 34));
    SpriteAtlas::Register(kAtlas, sprites);
}

namespace {
Sprite* AddSprite(GameObject& parent, const std::string& name, const char* atlas, const std::string& sprite, Vec3 pos,
                  int w, int h, int depth) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    auto* s = o->AddComponent<Sprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}
}  // namespace

GameObject* OfferGridArt::AddButton(GameObject& grid, const std::string& name, const std::string& icon,
                                    const std::string& captionKey, std::vector<Handle<Label>>& labels) {
    Register();
    GameObject* button = GameObject::Create(name, &grid).Get();
    auto* face = button->AddComponent<Sprite>();
    face->SetAtlas(kAtlas);
    face->SetSpriteName(icon);
    face->SetDimensions(44, 44);
    face->SetDepth(30);
    // The caption carries its strip, so that both hide together outside the Chinese texts.
    GameObject* text = GameObject::Create("Caption", button).Get();
    text->transform().SetLocalPosition({0, -17, 0});
    AddSprite(*text, "Strip", kAtlas, "OfferCaption", {0, 0, 0}, 50, 12, 31);
    Label* caption = text->AddComponent<Label>();
    caption->SetText(LanguageManager::Get(captionKey));
    caption->SetFontSize(9);
    caption->SetDimensions(50, 12);
    caption->SetOverflow(Label::Overflow::ShrinkContent);
    caption->SetMaxLineCount(1);
    caption->SetColor(Color::White());
    caption->SetDepth(32);
    labels.push_back(caption->GetHandle<Label>());
    // The left grid looks the dot up by the child name "Notification" to switch it, so the name
    // has to match there; it starts hidden until a refresh lights it.
    Sprite* dot = AddSprite(*button, "Notification", "LobbyAtlas", "notification", {16, 16, 0}, 16, 16, 33);
    dot->gameObject().SetActive(false);
    return button;
}

}  // namespace qm
