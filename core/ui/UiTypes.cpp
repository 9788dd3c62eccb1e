/*
 * Describes the screen framework's and the widgets' classes to the engine registry, tying the
 * strings used in authored content to C++ types and members. The one entry point runs three steps
 * in turn: the eases, then the transition record, views, view-model base and screen registries,
 * then the widgets. No state is kept here; the results live in the registry passed in. A member
 * can be renamed in C++ while its string stays, but a changed string no longer matches existing
 * templates.
 */
#include "core/ui/UiTypes.h"

#include <string>
#include <utility>
#include <vector>

#include "core/ui/AnimatedView.h"
#include "core/ui/CustomButtonElement.h"
#include "core/ui/ItemElement.h"
#include "core/ui/LocalScaleXView.h"
#include "core/ui/ModernToggleElement.h"
#include "core/ui/OnOffIndicator.h"
#include "core/ui/PageIndicatorElement.h"
#include "core/ui/ScaleAnimation.h"
#include "core/ui/SimpleView.h"
#include "core/ui/SlideLoadingControl.h"
#include "core/ui/SplashUIModule.h"
#include "core/ui/UIModule.h"
#include "core/ui/View.h"
#include "core/ui/ViewModel.h"
#include "engine/core/Tween.h"
#include "engine/data/Registry.h"

namespace Kalmora {

namespace {

// The tween eases under their own names, for the transitions' easeMode. Another module may have
// registered them already (the type can carry one name only).
void RegisterEase(engine::Registry& registry) {
    // Looked up by C++ type, not by name; when found, the earlier registration keeps its own
    // member names.
    if (registry.Find<engine::Ease>()) return;
    std::vector<std::pair<std::string, engine::Ease>> members;
    // Walks the underlying values from Linear through InOutBounce, both included. This needs the
    // enumerators to be consecutive, and an ease declared outside that span would get no name
    // here.
    for (int i = static_cast<int>(engine::Ease::Linear); i <= static_cast<int>(engine::Ease::InOutBounce); ++i) {
        const auto ease = static_cast<engine::Ease>(i);
        members.emplace_back(engine::tween::EaseName(ease), ease);
    }
    registry.Enum<engine::Ease>("Ease", std::move(members));
}

void RegisterFramework(engine::Registry& registry) {
    using Animations::ScaleAnimation;
    // The record's own defaults describe a closing transition of 0.12 s in real time with OutBack,
    // so an opening one has to set open.
    registry.Record<ScaleAnimation>("Kalmora.Animations.ScaleAnimation")
        .Field("open", &ScaleAnimation::open)
        .Field("useTimeScale", &ScaleAnimation::useTimeScale)
        .Field("duration", &ScaleAnimation::duration)
        .Field("easeMode", &ScaleAnimation::easeMode);

    // Abstract, since its transitions are pure virtual; it registers no fields and serves as the
    // base the two views below name.
    registry.Component<Core::View>("Kalmora.Core.View");
    registry.Component<Views::AnimatedView>("Kalmora.Views.AnimatedView")
        .Base<Core::View>()
        .Field("backgroundBlocker", &Views::AnimatedView::backgroundBlocker)
        .Field("screenBlocker", &Views::AnimatedView::screenBlocker)
        .Field("contentRoot", &Views::AnimatedView::contentRoot)
        .Field("openAnimation", &Views::AnimatedView::openAnimation)
        .Field("closeAnimation", &Views::AnimatedView::closeAnimation)
        .Method("ToggleScreenBlocker", &Views::AnimatedView::ToggleScreenBlocker);
    // The base view has no contentRoot, so this class registers its own.
    registry.Component<Views::SimpleView>("Kalmora.Views.SimpleView")
        .Base<Core::View>()
        .Field("contentRoot", &Views::SimpleView::contentRoot);

    registry.Component<Core::ViewModel<>>("Kalmora.Core.ViewModel");
    // viewModels comes from the ViewModelRegistry template, whose instances are separate types, so
    // both registries list the field. vmDictionary is left out because InitializeModule rebuilds
    // it from viewModels.
    registry.Component<Core::UIModule>("Kalmora.Core.UIModule").Field("viewModels", &Core::UIModule::viewModels);
    registry.Component<Core::SplashUIModule>("Kalmora.Core.SplashUIModule")
        .Field("viewModels", &Core::SplashUIModule::viewModels);
}

void RegisterWidgets(engine::Registry& registry) {
    // The leading :: is needed: inside Kalmora, a plain Views finds Kalmora::Views, where the
    // views above live, before the global namespace of this widget.
    registry.Component<::Views::LocalScaleXView>("Views.LocalScaleXView")
        .Field("_component", &::Views::LocalScaleXView::_component)
        .Method("set_Value", &::Views::LocalScaleXView::set_Value);
    registry.Component<Elements::PageIndicatorElement>("Elements.PageIndicatorElement")
        .Field("indicator", &Elements::PageIndicatorElement::indicator)
        .Method("SetState", &Elements::PageIndicatorElement::SetState);

    using Elements::CustomButtonElement;
    // Authored content says onClick, while the member behind it is onClickBindings.
    registry.Component<CustomButtonElement>("Elements.CustomButtonElement")
        .Field("onClick", &CustomButtonElement::onClickBindings)
        .Field("blackens", &CustomButtonElement::blackens)
        .Field("interactable", &CustomButtonElement::interactable)
        .Method("SetInteractable", &CustomButtonElement::SetInteractable)
        .Method("Press", &CustomButtonElement::Press);

    using Elements::ModernToggleElement;
    using OnoffBgColor = ModernToggleElement::OnoffBgColor;
    registry.Record<OnoffBgColor>("Elements.ModernToggleElement.OnoffBgColor")
        .Field("onoffImage", &OnoffBgColor::onoffImage)
        .Field("onoffColor", &OnoffBgColor::onoffColor);
    registry.Component<ModernToggleElement>("Elements.ModernToggleElement")
        .Field("state", &ModernToggleElement::state)
        .Field("animationDuration", &ModernToggleElement::animationDuration)
        .Field("knob", &ModernToggleElement::knob)
        .Field("closed", &ModernToggleElement::closed)
        .Field("opened", &ModernToggleElement::opened)
        .Field("offKnob", &ModernToggleElement::offKnob)
        .Field("onKnob", &ModernToggleElement::onKnob)
        .Field("OnoffBgColors", &ModernToggleElement::OnoffBgColors)
        .Method("Set", &ModernToggleElement::Set)
        .Method("Tap", &ModernToggleElement::Tap);

    using Elements::OnOffIndicator;
    registry.Component<OnOffIndicator>("Elements.OnOffIndicator")
        .Field("state", &OnOffIndicator::state)
        .Field("image", &OnOffIndicator::image)
        .Field("notPassed", &OnOffIndicator::notPassed)
        .Field("passed", &OnOffIndicator::passed)
        .Field("targetDeadState", &OnOffIndicator::targetDeadState)
        .Field("levelInfo", &OnOffIndicator::levelInfo)
        .Method("set_State", &OnOffIndicator::set_State);

    registry.Component<Elements::ItemElement>("Elements.ItemElement")
        .Field("thumbnail", &Elements::ItemElement::thumbnail);
    // If a template leaves slideImgs empty, Awake logs a warning and the image keeps its sprite.
    registry.Component<Controls::SlideLoadingControl>("Controls.SlideLoadingControl")
        .Field("slideImgs", &Controls::SlideLoadingControl::slideImgs);
}

}  // namespace

void RegisterUiFrameworkTypes(engine::Registry& registry) {
    // Enums and records before the components whose fields hold them.
    RegisterEase(registry);
    RegisterFramework(registry);
    RegisterWidgets(registry);
}

}  // namespace Kalmora
