#pragma once
#include <string>
#include <vector>

#include "offers/popups/keystore/UI_KeyStorePayItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// What the single-pack offers (the new-user packs, the daily pack, the timed gift) share: the
// drawing of the pack's large reward and of a small reward tile, and the pack window they are
// laid out in. Each popup keeps its own members and hands them in; nothing here holds state.
class OfferRewardArt {
public:
    using Labels = std::vector<Handle<Label>>;
    using Drawn = UI_KeyStorePayItem::Drawn;
    using Icon = UI_KeyStorePayItem::Icon;

    // The large reward's pieces: three icon slots (a named item, an evolution item, a
    // random-kind picture), the texts of a non-hero reward, and a hero's name, class line,
    // count and star bar.
    struct Headline {
        Handle<Sprite> bigIconSprite, bigOtherIconSprite, bigRandomIconSprite;
        Labels otherInfoLabels, otherNumLabels, figNameLabels, figInfoLabels, bigRewardNumLabels;
        Handle<Sprite> bigRewardStarBg, bigRewardStar;
        int starWidth = 36;
    };
    // How a known hero is shown as the large reward: with its name, class line, count and
    // stars, or by its picture alone.
    enum class HeroStyle { Full, PictureOnly };

    // How the packs draw a reward row: the key store card's drawing, with an evolution material
    // named by its own name and spirit rain, experience, arena chests, bundles and money not drawn.
    static Drawn DrawReward(int kind, int isDark, int bindID);
    // Draws a reward row (kind, amount, hero or item it is bound to) as the large reward; any
    // kind but a figurine is drawn as `drawn` says. A hero the hero table lacks is logged and
    // drawn as nothing.
    static void DrawHeadline(Headline& big, int kind, int num, int bindID, const Drawn& drawn, HeroStyle style,
                             const std::string& who);
    // Draws a reward into a small tile: the icon `drawn` names shown (alpha 1; the plain icon
    // hidden when the evolution or random one is used), the amount as "x" + num, then the three
    // icons sized to their pictures at 1.4 (random), 1.5 (evolution) and 1.3 (plain).
    static void FillTile(const Handle<Sprite>& icon, const Handle<Sprite>& otherIcon, const Handle<Sprite>& randomIcon,
                         const Labels& amount, const Drawn& drawn, int num);
    // x of small tile i of a pack of n rows (n - 1 tiles, spaced by step): false for a row count
    // the layout does not place (below 2 or above 4).
    static bool TileX(int i, int n, float step, float& x);

    // One tile's scene objects under parent, drawn at half size in a row shown twice as large.
    struct Tile {
        GameObject* root = nullptr;
        Handle<Sprite> icon, otherIcon, randomIcon;
        Labels amount;
    };
    static Tile BuildTile(GameObject& parent, const std::string& name);
    // A tile with its behaviour T, whose members iconSprite, otherIconSprite, randomIconSprite
    // and rewardLabels take the tile's pieces.
    template <class T>
    static T* BuildTileOf(GameObject& parent, const std::string& name) {
        const Tile t = BuildTile(parent, name);
        T* item = t.root->AddComponent<T>();
        item->iconSprite = t.icon;
        item->otherIconSprite = t.otherIcon;
        item->randomIconSprite = t.randomIcon;
        item->rewardLabels = t.amount;
        return item;
    }

    // The pack window on the 720 x 1280 design screen: dimmer, panel, title, the large
    // reward's pieces, the tiles' row, the struck list price, Buy (with the price as its
    // caption) in its holder, a bought marker and a hint beside Buy, Back, and a countdown line.
    struct Window {
        Handle<Widget> blackout, contentFader;
        Labels headLabels, timeLabels, moneyLabels, soldOutMoneyLabels, tipLabels;
        Headline big;
        Handle<GameObject> tileRow, priceHolder, buyButton, alreadyBuyButton, buttonTip, closeButton, timeLine;
    };
    static Window BuildWindow(GameObject& root);
};

}  // namespace qm
