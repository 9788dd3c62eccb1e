#pragma once
// An animated integer label: shows a number and counts it to a new value over a duration, with
// thousands separators by default. Used by the top bar's money and diamond counters, the victory
// popup's numbers and the loot-box popup.
//
// The label is reached through two functions (read its text, write its text). The label
// constructor binds them to a UI label, rich or plain (the rich-text switch is the label's own);
// the generic one serves any other text holder, a world-space label included.
//
// The count runs as a real-time tween (it goes on while the game is paused), of the Counter kind,
// so a kill-all of the game's tweens lets it finish its count. The animator owns
// it: destroying the animator kills it, so the tween never writes through a dead animator. Not
// copyable or movable (the running tween refers to this object); hold it in place, in a
// std::optional or a std::unique_ptr.

#include <functional>
#include <string>

#include "engine/core/Tween.h"
#include "engine/ui/Label.h"

namespace Utilities {

class ZelNumberAnimator {
public:
    using Formatter = std::function<std::string(int)>;

    // "{0:n0}": groups of thousands, no decimals (1234567 -> "1,234,567").
    static std::string DefaultFormatter(int value);

    // UPDATEDURATION: seconds of one count. FORMATTER: none for DefaultFormatter.
    ZelNumberAnimator(std::function<std::string()> getText, std::function<void(std::string)> setText,
                      float updateDuration, Formatter formatter = nullptr);
    // Reads and writes LABEL's text. A label destroyed meanwhile reads "" and is written no more,
    // so a count outliving its screen's label does no harm.
    ZelNumberAnimator(engine::ui::Label& label, float updateDuration, Formatter formatter = nullptr);
    ~ZelNumberAnimator();
    ZelNumberAnimator(const ZelNumberAnimator&) = delete;
    ZelNumberAnimator& operator=(const ZelNumberAnimator&) = delete;

    // Shows VALUE at once. A running count is not stopped (it goes on from where it stands and
    // overwrites the label on its next step).
    void InitializeValue(int value);
    // Kills a running count where it stands (the label keeps its number), then counts from the
    // number shown now to VALUE over the duration: linear, real time, the label rewritten on
    // every step.
    void UpdateValue(int value);

    // The number currently shown.
    int Value() const { return value_; }
    float duration() const { return duration_; }
    // The label's text, through the bound getter ("" without one).
    std::string text() const { return getText_ ? getText_() : std::string(); }

private:
    void Show();

    float duration_;
    std::function<std::string()> getText_;
    std::function<void(std::string)> setText_;
    Formatter textFormatter_;
    engine::TweenHandle currentTweener_;
    int value_ = 0;
};

}  // namespace Utilities
