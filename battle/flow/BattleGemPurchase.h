#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Sprite;

// The purchase of gem packs from the battle's shop, one component per battle scene. A
// purchase is started for one gem pack (an entry of Tuning::ShopGemPackages) and then waits
// for the purchaser's answer (UI_FINISH_PURCHASE) behind the battle's blackout.
//
// Rules it keeps:
// - One purchase at a time: a second request while one is pending is ignored.
// - Only the answer to the pending purchase counts: it must name the pending pack and not be
//   a bundle. An answer with nothing pending (late, repeated or unsolicited), a bundle answer
//   or one for another pack is logged and grants nothing; a pending purchase stays pending
//   through such answers.
// - A failed answer plays the error sound and changes no balance. A successful one adds the
//   pack's gems once (the profile saves), closes the store, runs the pay-success callback
//   once and clears it, and schedules a cloud upload at once.
class BattleGemPurchase : public Behaviour {
public:
    static Handle<BattleGemPurchase> Instance();

    // Buys gem pack `index` (from the shop and chest pages opened as the battle's shop).
    void AttemptGemsPurchase(int index);
    // The purchaser's answer.
    void OnPurchaseFinished(int index, bool success, bool bundle, bool isDark);
    // From now on the turn director hands the answers over (it listens in its own place among
    // the battle's handlers): this component stops listening to the hub itself, so that every
    // answer is handled once.
    void ForwardAnswersThroughDirector();
    bool AnswersForwarded() const { return forwarded_; }

    // The screen the purchase darkens while it waits (the battle's blackout); the popups'
    // shared blackout when unset.
    Handle<Sprite> Blackout;

    bool attempting = false;
    // The pack of the pending purchase; -1 when none is pending.
    int pendingIndex = -1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FadeBlackout(float alpha, float duration);
    bool subscribed_ = false;
    bool forwarded_ = false;
};

}  // namespace qm
