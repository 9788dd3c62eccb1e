#pragma once
// Registration of the screen framework's and the widgets' types with the engine registry, so
// screens can be authored as templates under content/UI/. Call once at start-up, after the
// engine's UI types (engine::RegisterUiTypes) and before any content is loaded; calling it again
// changes nothing. Concrete screens register themselves with
// their own folders (Base<Kalmora::Views::AnimatedView>() for their views, and
// ViewModel<V, M>::ReflectFields for their view-models' "view" field).
//
// Registered names:
//   components  Kalmora.Core.View, Kalmora.Views.AnimatedView (backgroundBlocker, screenBlocker,
//               contentRoot, openAnimation, closeAnimation; method ToggleScreenBlocker),
//               Kalmora.Views.SimpleView (contentRoot), Kalmora.Core.ViewModel,
//               Kalmora.Core.UIModule and Kalmora.Core.SplashUIModule (viewModels),
//               Views.LocalScaleXView (_component; method set_Value),
//               Elements.PageIndicatorElement (indicator; method SetState),
//               Elements.CustomButtonElement (onClick: the authored bindings, blackens,
//               interactable; methods SetInteractable, Press),
//               Elements.ModernToggleElement (state, animationDuration, knob, closed, opened,
//               offKnob, onKnob, OnoffBgColors; methods Set, Tap),
//               Elements.OnOffIndicator (state, image, notPassed, passed, targetDeadState,
//               levelInfo; method set_State), Elements.ItemElement (thumbnail),
//               Controls.SlideLoadingControl (slideImgs)
//   records     Kalmora.Animations.ScaleAnimation (open, useTimeScale, duration, easeMode),
//               Elements.ModernToggleElement.OnoffBgColor (onoffImage, onoffColor)
//   enums       Ease (the tween eases by name: "OutBack", ...), unless already registered

namespace engine {
class Registry;
}

namespace Kalmora {

void RegisterUiFrameworkTypes(engine::Registry& registry);

}  // namespace Kalmora
