#pragma once
// The victory popup's view-model: binds the model's counters to the view's texts through number
// animators, drives the piggy bank's fill and next step, the multiply button's pulse and the
// continue button's delayed appearance.
//
// Bind, every opening: new animators; button listeners; the best-distance text (rewritten when
// the language changes); the piggy hint on the popup after the fifth level; the piggy bank's next
// step (MoneyBoxController); the eight counters (first call shown at once, later changes counted);
// the multiply button's state; the continue button after 1.5 s of real time.

#include <array>
#include <memory>

#include "core/media/StringTable.h"
#include "core/ui/ViewModel.h"
#include "core/util/ZelNumberAnimator.h"
#include "engine/core/Routine.h"
#include "progression/results/VictoryModel.h"
#include "progression/results/VictoryView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class VictoryViewModel : public Kalmora::Core::ViewModel<Views::VictoryView, Models::VictoryModel> {
public:
    static void Reflect(engine::Registry& registry);

    // The piggy bank's next step for CURRENT: the first of 500, 1000, ... 3000 strictly above it,
    // 3000 at most.
    static int NextMoneyBoxTarget(int current);

    std::unique_ptr<Utilities::ZelNumberAnimator> moneyAnimator;
    std::unique_ptr<Utilities::ZelNumberAnimator> moneyBoxAnimator;
    std::unique_ptr<Utilities::ZelNumberAnimator> headAnimator;
    std::unique_ptr<Utilities::ZelNumberAnimator> exAnimator;
    std::unique_ptr<Utilities::ZelNumberAnimator> levelComAnimator;
    std::unique_ptr<Utilities::ZelNumberAnimator> totalDeadAnimator;
    std::unique_ptr<Utilities::ZelNumberAnimator> CurrentMoneyBoxAnimator;
    std::unique_ptr<Utilities::ZelNumberAnimator> TargetMoneyBoxAnimator;

    // Seconds before the continue and got-it buttons show.
    float continueButtonDelay() const { return continueButtonDelay_; }

    // TargetMoneyBox = NextMoneyBoxTarget(CurrentMoneyBox).
    void MoneyBoxController();
    void PiggyTutorialClose();
    // The best-distance text: the localized "Best Distance : m", trimmed, " : ", the best
    // distance with two decimals, " m".
    void UpdataLocalizationString(const Localization::StringTable& table);

protected:
    void Bind() override;
    void Unbind() override;

private:
    void CreateAnimators();
    // The best-distance text now and whenever the language changes.
    void ShowBestDistance();
    void OnLanguageChanged(const Localization::StringTable& table);
    void SubscribeCounters(bool on);
    void OnEarnedMoney(bool init, int value);
    void OnMoneyBox(bool init, int value);
    void OnCurrentMoneyBox(bool init, int value);
    void OnTargetMoneyBox(bool init, int value);
    void OnHeadMoney(bool init, int value);
    void OnExMoney(bool init, int value);
    void OnLevelComplete(bool init, int value);
    void OnTotalDeadCount(bool init, int value);
    void OnCanWatchAd(bool init, bool value);
    void UpdatePiggyFill();
    void PrepareContinueButton();
    engine::Routine ShowContinueButtonLater(float delay);
    void ShowContinueButton(bool animate);
    void OnContinueClicked();
    void OnMultiplyClicked();

    float continueButtonDelay_ = 1.5f;
    engine::RoutineHandle continueRoutine_;
};

}  // namespace ViewModels
