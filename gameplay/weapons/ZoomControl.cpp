#include "gameplay/weapons/ZoomControl.h"

#include "core/data/WeaponType.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "gameplay/player/PlayerController.h"
#include "engine/data/Registry.h"

namespace Controls {

void ZoomControl::Reflect(engine::Registry& registry) {
    registry.Component<ZoomControl>("Controls.ZoomControl")
        .Field("crosshairDot", &ZoomControl::crosshairDot)
        .Field("zooms", &ZoomControl::zooms)
        .Method("ZoomXControl", &ZoomControl::ZoomXControl)
        .Method("ChangeZoom", &ZoomControl::ChangeZoom)
        .Method("LockTargetAnimation", &ZoomControl::LockTargetAnimation);
}

namespace {
constexpr engine::Color kIdleColour{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kLitColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr float kIdleSize = 15.0f;
constexpr float kLitSize = 25.0f;

engine::ui::Label* LabelOf(const engine::Ref<engine::GameObject>& zoom) {
    engine::GameObject* go = zoom.get();
    return go ? go->GetComponentInChildren<engine::ui::Label>(true) : nullptr;
}

// A label put back to rest also stops its growing, or the growth would carry on in black.
void Rest(engine::ui::Label& label) {
    engine::tween::Kill(label);
    label.color = kIdleColour;
    label.set_fontSize(kIdleSize);
}
}  // namespace

void ZoomControl::ZoomXControl(int value) {
    static constexpr int kSteps[] = {2, 4, 6, 8, 12, 16};
    for (int i = 0; i < 6; ++i)
        if (kSteps[i] == value) ChangeZoom(i);
}

void ZoomControl::ChangeZoom(int value) {
    for (std::size_t i = 0; i < zooms.size(); ++i) {
        engine::ui::Label* label = LabelOf(zooms[i]);
        if (!label) continue;
        if (static_cast<int>(i) != value) {
            Rest(*label);
            continue;
        }
        label->color = kLitColour;
        engine::Ref<engine::ui::Label> lit(label);
        engine::tween::Float([lit] { return lit ? lit->fontSize() : kLitSize; },
                             [lit](float size) {
                                 if (engine::ui::Label* l = lit.get()) l->set_fontSize(size);
                             },
                             kLitSize, 1.0f)
            .SetTarget(*label);
    }
}

void ZoomControl::LockTargetAnimation(bool state) {
    if (!state)
        for (const auto& zoom : zooms)
            if (engine::ui::Label* label = LabelOf(zoom)) Rest(*label);
    if (engine::GameObject* dot = crosshairDot.get()) dot->SetActive(state);
}

void ZoomControl::Start() {
    const Controller::PlayerController* player = Controller::PlayerController::player.get();
    const bool sniper = player && player->currentWeapon == Behaviours::WeaponType::SniperRifle;
    for (const auto& zoom : zooms)
        if (engine::GameObject* go = zoom.get()) go->SetActive(sniper);
}

// Putting the labels away stops the game's running animations (not completed). Screen
// transitions, the fade cover and number counts are tweens of their own kinds that the kill-all
// spares, so a popup opening at that moment still finishes and its buttons keep working.
void ZoomControl::OnDisable() {
    engine::tween::KillAll(false);
    LockTargetAnimation(false);
}

}  // namespace Controls
