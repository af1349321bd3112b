#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class HeroData;
class Label;
class Sprite;
class SpriteAnimation;
class Widget;

// One cell of the hero roster: a hero unlocked, locked and ready to unlock, or locked and not
// ready, with name, level, power, stars, the figurine bar of a locked hero, the pin that says
// what the player can do next, and its tile colour. A tap opens the hero's details.
//
// The statics serve the team editor's tiles too: the pin's sprite by the hero's state
// (CheckForNotitications) and the pin's animation (HighlightNotification).
class UI_HeroCard : public PopupHelper {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 260;

    // A card under parent, named "HeroCard".
    static UI_HeroCard* Build(GameObject& parent);

    // The pin's sprite, first match: ready to unlock "notification", ready to evolve
    // "notification_upgrade", ready to level up "notification_levelup", selling tokens
    // "notification_coin"; otherwise the pin is hidden. Returns the sprite name ("" hidden).
    static std::string CheckForNotitications(const HeroData& hero, Sprite& pin);
    // The pin punches and flashes after 0.4 s and the glow fades from the state's colour;
    // nothing for a hero with no pin. Either part may be missing.
    static void HighlightNotification(const HeroData& hero, Sprite* pin, Sprite* glow);

    void InitHeroCard(std::shared_ptr<HeroData> hero, int i);
    void UpdateStats();
    void HeroClicked();
    void Highlight(float duration);
    // A looping brightness blink of the hero sprite (0.3 s each way) on, or stopped with the
    // sprite's colour given back; the tutorial points at a card with it.
    void BlinkHero(bool state);
    // The tutorial's pointing hand over this card, shown or hidden (the roster's two tutorial
    // steps); the roster itself toggles the hand directly.
    void ShowTutorial_05_ClickHeros(bool value);
    void ShowTutorial_07_ClickHeros(bool value);
    // The roster opened: the pin's animation plays again.
    void OnHeroes(bool on);

    const std::shared_ptr<HeroData>& Hero() const { return _data; }
    int index = -1;

    // Parts (set by Build).
    Handle<Widget> Fader;
    Handle<Sprite> Ribbon, HighlightFrame, HeroSprite, HeroShadow, ButtonBG, lockIcon, lockedBar, notificationPin,
        notificationPinGlow, heroGlow, flameGlow, ribbonDarkOutline, StarsBG, StarsFiller;
    Handle<GameObject> LockedNode, UnlockedNode, NotificationNode, StarRow;
    // The hero's idle frames on the hero sprite (frame prefix: the hero's Prefix + "_idle_");
    // the picture stays the portrait while the atlas holds no such frame.
    Handle<SpriteAnimation> HeroAnim;
    // The tutorial's pointing hand over the card, hidden until the roster shows it.
    Handle<GameObject> tutorialHand;
    std::vector<Handle<Label>> HeroNameLabels, HeroLevelLabels, HeroPowerLabels, LevelTitleLabels, PowerTitleLabels,
        LockedCountLabels;
    int starWidth = 36;
    int starbgHeight = 50;
    int barWidth = 150;

protected:
    void OnEnable() override;

private:
    Routine Intro();
    std::shared_ptr<HeroData> _data;
    bool blinking_ = false;
    Color blinkBase_ = Color::White();
};

}  // namespace qm
