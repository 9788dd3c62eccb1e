/*
 * Draws the simulated ads on a canvas of their own: a full-screen ad with title, progress bar and
 * close button, and a banner strip. Of finds the world's overlay or creates it, and Build makes
 * both parts and leaves them hidden. ShowFullscreen stores the times, from which Update moves the
 * bar and reveals the close button. The overlay does not end an ad itself: the button calls the
 * callback it was given, and the owner of the ad then calls HideFullscreen.
 */
#include "sdk/ads/AdOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Services.h"

namespace sdk::ads {

namespace {

using engine::Color;
using engine::Vector2;

// The game's palette: panel, accent, good, bad, text.
constexpr Color kPanel{0x1E / 255.0f, 0x2A / 255.0f, 0x3A / 255.0f, 1.0f};
constexpr Color kAccent{0xF5 / 255.0f, 0xB4 / 255.0f, 0x2A / 255.0f, 1.0f};
constexpr Color kGood{0x4C / 255.0f, 0xC3 / 255.0f, 0x5A / 255.0f, 1.0f};
constexpr Color kBad{0xE2 / 255.0f, 0x48 / 255.0f, 0x3D / 255.0f, 1.0f};

// An element of PARENT between the anchors MIN and MAX (fractions of the parent), inset by
// INSET canvas units on every side.
engine::GameObject& Element(engine::World& world, engine::Transform& parent, std::string name, Vector2 min, Vector2 max,
                            float inset = 0.0f) {
    engine::GameObject& go = engine::ui::CreateUiObject(world, std::move(name), &parent);
    auto* rt = engine::ui::RectOf(go);
    rt->SetAnchors(min, max);
    rt->set_pivot(Vector2(0.5f, 0.5f));
    // The size is relative to the anchored area and the pivot is centred, so an inset of 10 gives
    // -20, which takes 10 off each side.
    rt->set_sizeDelta(Vector2(-2.0f * inset, -2.0f * inset));
    rt->set_anchoredPosition(Vector2(0, 0));
    return go;
}

engine::ui::Image& Panel(engine::World& w, engine::Transform& parent, std::string name, Vector2 min, Vector2 max,
                         Color color, float inset = 0.0f) {
    auto& image = Element(w, parent, std::move(name), min, max, inset).AddComponent<engine::ui::Image>();
    image.color = color;
    return image;
}

engine::ui::Label& Text(engine::World& w, engine::Transform& parent, std::string name, Vector2 min, Vector2 max,
                        std::string text, float size) {
    auto& label = Element(w, parent, std::move(name), min, max).AddComponent<engine::ui::Label>();
    label.set_text(std::move(text));
    label.set_fontSize(size);
    label.alignment = engine::ui::TextAlignment::MiddleCenter;
    label.bold = true;
    label.color = Color::white;
    return label;
}

}  // namespace

AdOverlay& AdOverlay::Of(engine::World& world) {
    if (AdOverlay* existing = world.FindObjectOfType<AdOverlay>(true)) return *existing;
    engine::GameObject& go = engine::ui::CreateUiObject(world, "AdOverlay");
    // Keeps the overlay across scene loads, so a showing ad or banner outlives a change of scene.
    world.DontDestroyOnLoad(go);
    auto& overlay = go.AddComponent<AdOverlay>();
    overlay.Build();
    return overlay;
}

// SimulatedMediation takes startedAt from this same clock; a different one here would make the
// elapsed time meaningless.
double AdOverlay::Now() const { return Services::Of(world()).dispatcher().now(); }

void AdOverlay::Build() {
    engine::World& w = world();
    auto& canvas = gameObject().AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    gameObject().AddComponent<engine::ui::CanvasScaler>();
    canvas.Sync();
    engine::Transform& root = transform();

    auto& screen = Panel(w, root, "Fullscreen", Vector2(0, 0), Vector2(1, 1), kPanel);
    fullscreen_ = &screen.gameObject();
    engine::Transform& fs = screen.transform();
    Panel(w, fs, "Creative", Vector2(0.2f, 0.3f), Vector2(0.8f, 0.8f), kAccent);
    title_ = &Text(w, fs, "Title", Vector2(0.2f, 0.3f), Vector2(0.8f, 0.8f), "Advertisement", 72.0f);
    Panel(w, fs, "ProgressBack", Vector2(0.2f, 0.15f), Vector2(0.8f, 0.2f), Color(1, 1, 1, 0.25f));
    // Has the same anchors as ProgressBack, so a fill of 1 covers the back exactly.
    auto& fill = Panel(w, fs, "Progress", Vector2(0.2f, 0.15f), Vector2(0.8f, 0.2f), kGood);
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    fill.set_fillAmount(0.0f);
    progress_ = &fill;
    auto& closeImage = Panel(w, fs, "Close", Vector2(0.9f, 0.85f), Vector2(0.97f, 0.97f), kBad);
    Text(w, closeImage.transform(), "X", Vector2(0, 0), Vector2(1, 1), "X", 56.0f);
    auto& button = closeImage.gameObject().AddComponent<engine::ui::Button>();
    // The listener is stored in the button, so it holds a handle that can be tested rather than a
    // bare this.
    engine::Ref<AdOverlay> self(this);
    button.onClick.Add([self] {
        if (!self || !self->onClose_) return;
        // Called through a copy, because the callback may lead to HideFullscreen, which clears
        // onClose_ and would destroy the function while it runs.
        auto close = self->onClose_;
        close();
    });
    close_ = &button;

    auto& strip = Panel(w, root, "Banner", Vector2(0.25f, 0.0f), Vector2(0.75f, 0.09f), kAccent);
    Text(w, strip.transform(), "Text", Vector2(0, 0), Vector2(1, 1), "Advertisement", 40.0f).color = kPanel;
    banner_ = &strip.gameObject();

    fullscreen_->SetActive(false);
    banner_->SetActive(false);
}

void AdOverlay::ShowFullscreen(AdFormat format, const std::string& network, double startedAt, double duration,
                               double closeDelay, std::function<void()> onClose) {
    startedAt_ = startedAt;
    duration_ = std::max(duration, 0.0);
    // A rewarded ad can be closed from the start; closing it early costs the reward, which
    // SimulatedMediation::Finish decides.
    closeDelay_ = format == AdFormat::Rewarded ? 0.0 : std::max(closeDelay, 0.0);
    onClose_ = std::move(onClose);
    if (title_) title_->set_text(std::string(format == AdFormat::Rewarded ? "Rewarded video" : "Advertisement") +
                                 "\n" + network);
    // The screen has to be active before Update, which returns at once while it is hidden. Calling
    // Update here replaces the bar and button state left by the previous ad without waiting for
    // the next frame.
    if (fullscreen_) fullscreen_->SetActive(true);
    Update();
}

void AdOverlay::HideFullscreen() {
    // Drops the callback along with whatever it captured, so a late press on the button does
    // nothing.
    onClose_ = nullptr;
    if (fullscreen_) fullscreen_->SetActive(false);
}

void AdOverlay::SetBannerVisible(bool visible) {
    if (banner_) banner_->SetActive(visible);
}

bool AdOverlay::fullscreenVisible() const { return fullscreen_ && fullscreen_->activeSelf(); }
bool AdOverlay::bannerVisible() const { return banner_ && banner_->activeSelf(); }
// Reports the button's own flag, which HideFullscreen leaves as it was; ask fullscreenVisible as
// well to know what the player sees.
bool AdOverlay::closeButtonVisible() const { return close_ && close_->gameObject().activeSelf(); }
float AdOverlay::progress() const { return progress_ ? progress_->fillAmount() : 0.0f; }

// Real time, so the bar runs on while the game is paused for the ad.
void AdOverlay::Update() {
    if (!fullscreenVisible()) return;
    const double elapsed = Now() - startedAt_;
    // With a duration of 5 and 2 seconds elapsed the bar stands at 0.4. A duration of 0 shows a
    // full bar and avoids the division.
    if (progress_) progress_->set_fillAmount(duration_ > 0.0 ? static_cast<float>(std::clamp(elapsed / duration_, 0.0, 1.0)) : 1.0f);
    if (close_) close_->gameObject().SetActive(elapsed >= closeDelay_);
}

}  // namespace sdk::ads
