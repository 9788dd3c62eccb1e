/*
 * Counts an integer shown in a text up or down to a new value. The label constructor only wraps
 * the label in a getter and a setter and delegates to the generic one, so both forms run the same
 * code. value_ is the single state: InitializeValue and the tween write it, and Show formats it
 * and passes it to the setter.
 */
#include "core/util/ZelNumberAnimator.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Text.h"

namespace Utilities {

std::string ZelNumberAnimator::DefaultFormatter(int value) {
    return engine::text::FormatGrouped(static_cast<long long>(value));
}

// An empty std::function throws when called, so an absent formatter is replaced here; Show can
// then call textFormatter_ without a check.
ZelNumberAnimator::ZelNumberAnimator(std::function<std::string()> getText, std::function<void(std::string)> setText,
                                     float updateDuration, Formatter formatter)
    : duration_(updateDuration),
      getText_(std::move(getText)),
      setText_(std::move(setText)),
      textFormatter_(formatter ? std::move(formatter) : Formatter(&ZelNumberAnimator::DefaultFormatter)) {}

ZelNumberAnimator::ZelNumberAnimator(engine::ui::Label& label, float updateDuration, Formatter formatter)
    : ZelNumberAnimator(
          [target = engine::Ref<engine::ui::Label>(label)] {
              const engine::ui::Label* l = target.get();
              return l ? l->text() : std::string();
          },
          [target = engine::Ref<engine::ui::Label>(label)](std::string text) {
              if (engine::ui::Label* l = target.get()) l->set_text(std::move(text));
          },
          updateDuration, std::move(formatter)) {}

ZelNumberAnimator::~ZelNumberAnimator() {
    currentTweener_.Kill(false);
}

void ZelNumberAnimator::InitializeValue(int value) {
    value_ = value;
    Show();
}

// The old count is killed first, since two tweens would both write value_. The new one starts from
// the number reached: a count from 0 to 100 cut at 40 by UpdateValue(10) runs from 40 down to 10.
void ZelNumberAnimator::UpdateValue(int value) {
    currentTweener_.Kill(false);
    currentTweener_ = engine::tween::To([this] { return value_; }, [this](int v) { value_ = v; }, value, duration_)
                          .SetEase(engine::Ease::Linear)
                          .SetUpdate(true)
                          .SetKind(engine::TweenKind::Counter)
                          .OnUpdate([this] { Show(); });
}

void ZelNumberAnimator::Show() {
    if (setText_) setText_(textFormatter_(value_));
}

}  // namespace Utilities
