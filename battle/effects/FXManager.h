#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Vec.h"
#include "shell/util/PoolingHelper.h"

namespace qm {

class AnimatedFXobj;
class CollectionFXobj;
class DamageFXobj;
class MultiplierFXobj;
class TextFXobj;
class UI_CollectFeedback;
class GameObject;
class Hero;
class HeroData;
class Sprite;
class Tile;

// The scene's short visual effects: sprite-sheet effects (puffs, sparkles, slashes,
// lightning), the camera shake, the hit flash of a sprite, the flying loot coins, enemy
// bubbles, tile icons and reward icons, and in battle the numbers, multiplier labels and
// letter-by-letter texts (wave cleared, victory, defeat, revived, skill names, combo
// greetings). One manager lives in each battle scene and in the
// lobby; callers reach it through the class-wide entry points, which do nothing visible
// while no manager exists (a board tested alone).
//
// Rules it keeps:
// - Every effect object is made on the manager's first frame, from the templates
//   "Prefabs/AnimatedFXobj" (50 copies) and "Prefabs/CollectionFXobj" (60) and, outside the
//   lobby, "Prefabs/MultiplierFXobj" (6), "Prefabs/DamageFXobj" (8) and "Prefabs/TextFXobj"
//   (one per greeting of FeedbackList, 23), inactive under FxNest. An effect takes a free (inactive) copy, activates it and deactivates it at its
//   end, which gives it back; a full pool grows by half its size plus one, so no effect is
//   ever refused for lack of objects.
// - A sprite-sheet effect plays its frames once and gives its object back as soon as the
//   frames have played; the colour sources (CurrentColor, Hero::LastType, Tile::LastType)
//   are read when it starts.
// - A loot coin holds one count of the board's claiming counter for exactly its flight and
//   adds one to the battle's tally of its kind when it lands; a tile icon adds its colour's
//   score when it lands on a hero, once per receiving hero; figurine icons count in
//   FlyingFigCounter until they land or their flight is stopped.
// - Every flight is a sequence on the manager; a pooled object or target that is destroyed
//   meanwhile ends that flight quietly.
// - Numbers, labels and texts take their objects through the board's pool lookup, keep
//   them active for exactly their sequence and log "THIS POOL IS BROKEN: ..." for an
//   object they cannot get (a missing letter leaves a gap of no width). Multiplier labels
//   drift to alternate sides for the whole scene (direction). A White text in an arena
//   battle is drawn in the Colored palette of Purple, and Hero::LastType stays Purple.
class FXManager : public PoolingHelper {
public:
    static constexpr int AnimatedFXPoolSize = 50;
    static constexpr int CollectionPoolSize = 60;
    static constexpr int MultiplierFXPoolSize = 6;
    static constexpr int FeedbackFXPoolSize = 4;
    static constexpr int DamageFXPoolSize = 8;
    static constexpr const char* AnimatedFXTemplate = "AnimatedFXobj";
    static constexpr const char* CollectionTemplate = "CollectionFXobj";
    static constexpr const char* MultiplierTemplate = "MultiplierFXobj";
    static constexpr const char* DamageTemplate = "DamageFXobj";
    static constexpr const char* TextTemplate = "TextFXobj";
    static constexpr const char* FeedbackTemplate = "FeedbackItemFXobj";

    // A request as the callers made it, kept for the board's checks.
    struct Request {
        Enums::AnimatedFXtype type = Enums::AnimatedFXtype::None;  // None: a tile's collection flight
        Vec3 position{0, 0, 0};
        Enums::TileType colour = Enums::TileType::None;
        int delay = 0;
        float time = 0;  // game time of the request
    };

    // --- Class-wide state ---
    static Handle<FXManager> Instance();
    // Colour of SparklesColored and SparklesColoredSmall; callers set it before asking.
    static inline Color CurrentColor = Color::White();
    // The hero whose token or figurine icon flies.
    static inline std::shared_ptr<HeroData> FigData;
    // Figurine icons in flight.
    static inline int FlyingFigCounter = 0;
    // Side to which the next multiplier label drifts.
    static inline bool direction = false;

    // --- Scene settings ---
    std::string pointAtlas = "PointFXAtlas";
    std::string additiveAtlas = "AdditiveFXAtlas";
    std::string restaurantAtlas = "RestaurantFXAtlas";
    Handle<GameObject> FxNest;
    Handle<GameObject> CameraShakerTransform;
    // The scene has the lobby's village (point-atlas effects then use the restaurant atlas).
    bool VillageInScene = false;

    // --- Pools (made on the first frame) ---
    Pool<AnimatedFXobj> AnimatedFXPool;
    Pool<CollectionFXobj> CollectionPool;
    // Battle scenes only (no village in the scene).
    Pool<MultiplierFXobj> MultiplierFXPool;
    Pool<DamageFXobj> DamageFXPool;
    Pool<TextFXobj> TextFXPool;
    // Scenes with the village only: the plus-amount labels of reward icons.
    Pool<UI_CollectFeedback> FeedbackFXPool;
    bool alternateSound = true;
    // The text keys of the combo greetings: "match_feedback", then "match_feedback2" to
    // "match_feedback23".
    std::vector<std::string> FeedbackList;

    // --- Sprite-sheet effects ---
    // One effect at a world position; returns at once.
    static void ShowAnimatedFX(Enums::AnimatedFXtype type, Vec3 position);
    void PlayAnimatedFX(Enums::AnimatedFXtype type, Vec3 position);
    // A pooled effect object with the settings of type (None: as its last use left it),
    // inactive, for the caller to animate; null when the pool is broken.
    AnimatedFXobj* GetAnimatedFXobj(Enums::AnimatedFXtype type);
    void UpdateByType(Enums::AnimatedFXtype type, AnimatedFXobj& obj);
    // Stops the last sprite-sheet effect started and gives its object back.
    void StopAnimatedFX();

    // --- Camera shake and hit flash ---
    void ShakeCamera(float pixels, float duration);
    // Flashes a sprite from over-bright white back to white and, unless shake is 0, shakes
    // it right by up to shake units for 0.5 s; the caller runs it on its own object.
    static Routine AnimateDamageHit(Handle<Sprite> objSprite, float shake);

    // --- Flying loot and items ---
    // amount coins of the battle type's kind dropping at position and flying to the coin
    // counter.
    void ShowLootFX(Vec3 position, int amount, Enums::BattleType battleType);
    // amount bubbles of the enemy family of type rising from startPos.
    void ShowBubble(Vec3 startPos, Enums::EnemyType type, int amount);
    // A claimed tile's icon to each free hero of its colour (a heart to the health bar when
    // the team is hurt).
    static void ShowFlyingItemFX(const Tile& tile, int delay);
    // One tile icon to one hero (no hero: a heart to the health bar).
    void ShowFlyingItemFX(const Tile& tile, Hero* hero, int delay);
    // Reward icons from startPos to the counter at endPos; visual only, the caller grants.
    void ShowFlyingItemFX(Vec3 startPos, Vec3 endPos, int amount, Enums::ItemType type);

    // --- Battle numbers and texts (battle scenes; nothing without the pools) ---
    // A number popping over an enemy (an enemy's heal): scale 1.1 when crit.
    void ShowDamageNumberFX(int damage, Vec3 position, Enums::TileType type, bool crit);
    // A short word beside such a number ("HEAL"; "Critical!" has sizes of its own).
    void ShowExtraText(Vec3 position, Enums::TileType type, std::string textType);
    // The multiplier followed by "x", drifting up from an enemy and to alternate sides.
    void ShowMultiplierFX(Enums::TileType type, int multiplier, Vec3 position);
    // "DOUBLE", "TRIPLE", "QUADRUPLE!" or "EPIC!" rising from position.
    void ShowMultiplierFeedback(int multiplier, Vec3 position, Enums::TileType type);
    // A big text letter by letter (one pooled letter per character), centred on pos and
    // dropping in; the caller looks the text up.
    void ShowText(std::string text, Vec3 pos, Enums::TextTypes type);
    // The combo greeting for a move's combo count (at least TextFeedbackRequirement),
    // 240 pixels above the bottom edge.
    void ShowComboText(int matchAmount);
    // The greeting for an amount, in upper case: one of the four keys of its band of
    // FeedbackList (the last key from the sixth band on).
    std::string FeedbackGreeting(int amount) const;
    // Colours the letters for a text type (the palettes of light, dark and arena battles).
    static void AdjustColors(Enums::TextTypes type, const std::vector<TextFXobj*>& letters);
    // The characters of a text as ShowText lays them out (whole UTF-8 characters).
    static std::vector<std::string> Characters(const std::string& text);

    // The latest requests, oldest first (the oldest half goes when 512 are kept).
    static const std::vector<Request>& Requests() { return Store(); }
    // Forgets the requests and the class-wide state (tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // What a tile icon's flight needs of its tile, read when it is asked for.
    struct TileFlight {
        Enums::TileType colour = Enums::TileType::Red;
        Enums::TileSpecialties specialty = Enums::TileSpecialties::Standard;
        int multiplier = 1;
        Vec3 position{0, 0, 0};
        std::string outlinedIcon, plainIcon;
    };
    static TileFlight FlightOf(const Tile& tile);
    void FlyTile(const TileFlight& flight, Hero* hero, int delay);

    // Lookups that may go through the board's pool lookup (as its claims do).
    CollectionFXobj* TakeCollection(bool throughBoard);
    void ApplyAtlas(Sprite& texture, bool additive);

    Routine AnimatedFXSequence(Handle<AnimatedFXobj> obj, Enums::AnimatedFXtype type, Vec3 position);
    Routine LootCoin(Handle<CollectionFXobj> coin, Vec3 position, Enums::BattleType battleType);
    Routine Bubble(Handle<CollectionFXobj> bubble, Vec3 startPos, Enums::EnemyType type, int index);
    Routine TileIcon(Handle<CollectionFXobj> icon, TileFlight flight, Handle<Hero> hero, int delay);
    Routine HeartIcon(Handle<CollectionFXobj> icon, TileFlight flight, int delay);
    Routine RewardIcon(Handle<CollectionFXobj> icon, Vec3 startPos, Vec3 endPos, Enums::ItemType type, int count);
    static Routine BleachThenWhite(Handle<Sprite> sprite);
    // Shared by the flying and collecting sequences: the sprite, if still there, shown as the
    // named sprite at its native size; the pooled icon, if still there, put away.
    static void ShowSprite(const Handle<Sprite>& sprite, const std::string& name);
    static void DeactivateIcon(const Handle<CollectionFXobj>& obj);
    template <class T>
    T* TakeThroughBoard(Pool<T>* pool);
    Routine DamageNumber(Handle<DamageFXobj> obj, int damage, Vec3 position, Enums::TileType type, bool crit);
    Routine ExtraText(Handle<DamageFXobj> obj, Vec3 position, Enums::TileType type, std::string textType);
    Routine MultiplierLabel(Handle<MultiplierFXobj> obj, Enums::TileType type, int multiplier, Vec3 position);
    Routine MultiplierWord(Handle<DamageFXobj> obj, int multiplier, Vec3 position, Enums::TileType type);
    Routine TextSequence(std::vector<Handle<TextFXobj>> letters, std::vector<std::string> chars, Vec3 pos,
                         Enums::TextTypes type);

    RoutineHandle lastAnimatedFX_;
    Handle<AnimatedFXobj> lastAnimatedObj_;

    static std::vector<Request>& Store();
    static void Note(Request r);
};

}  // namespace qm
