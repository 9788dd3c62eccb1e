// Registration of the UI types with the engine registry, so screens load from templates.

#include "engine/core/Tween.h"
#include "engine/data/Registry.h"
#include "engine/ui/Ui.h"

namespace engine {

namespace {

using namespace ui;

// Enters the UI enums, records and components in a registry under string names, so that templates
// can refer to them. RegisterUiTypes is the entry point and runs the helpers in order: enums and
// records come first, then the components whose members use them. Field binds a data member
// directly, Property goes through a getter and setter, and Method exposes a call by name. The
// strings are independent of the C++ identifiers, so renaming a member leaves content alone, while
// changing a string changes what templates must write. The code holds no state of its own;
// everything goes into the registry passed in.
void RegisterEnums(Registry& r) {
    r.Enum<ScaleMode>("UI.ScaleMode", {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                       {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    // The list is written by hand, so an enumerator added to the C++ type has no name for content
    // until it is entered here too. The same holds for the other enums spelled out in this
    // function.
    r.Enum<ImageType>("UI.ImageType", {{"Simple", ImageType::Simple},
                                       {"Sliced", ImageType::Sliced},
                                       {"Tiled", ImageType::Tiled},
                                       {"Filled", ImageType::Filled}});
    r.Enum<FillMethod>("UI.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                         {"Vertical", FillMethod::Vertical},
                                         {"Radial90", FillMethod::Radial90},
                                         {"Radial180", FillMethod::Radial180},
                                         {"Radial360", FillMethod::Radial360}});
    r.Enum<TextAlignment>("UI.TextAlignment", {{"UpperLeft", TextAlignment::UpperLeft},
                                               {"UpperCenter", TextAlignment::UpperCenter},
                                               {"UpperRight", TextAlignment::UpperRight},
                                               {"MiddleLeft", TextAlignment::MiddleLeft},
                                               {"MiddleCenter", TextAlignment::MiddleCenter},
                                               {"MiddleRight", TextAlignment::MiddleRight},
                                               {"LowerLeft", TextAlignment::LowerLeft},
                                               {"LowerCenter", TextAlignment::LowerCenter},
                                               {"LowerRight", TextAlignment::LowerRight}});
    r.Enum<Transition>("UI.Transition", {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
    r.Enum<SliderDirection>("UI.SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                   {"RightToLeft", SliderDirection::RightToLeft},
                                                   {"BottomToTop", SliderDirection::BottomToTop},
                                                   {"TopToBottom", SliderDirection::TopToBottom}});
    r.Enum<MovementType>("UI.MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                             {"Elastic", MovementType::Elastic},
                                             {"Clamped", MovementType::Clamped}});
    // Unconstrained leaves an axis alone: ContentSizeFitter::Fit acts only on axes set to
    // PreferredSize.
    r.Enum<FitMode>("UI.FitMode", {{"Unconstrained", FitMode::Unconstrained}, {"PreferredSize", FitMode::PreferredSize}});
    // Eases belong to core, which registers nothing; whoever needs them in content first names them.
    if (!r.Find<Ease>()) {
        std::vector<std::pair<std::string, Ease>> eases;
        // The loop covers the range from Linear to InOutBounce inclusive and needs its values to
        // be contiguous. An ease added after InOutBounce would be left out unless the bound moves.
        // Names come from the tween code, so there is no second list to keep in step.
        for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e)
            eases.emplace_back(tween::EaseName(static_cast<Ease>(e)), static_cast<Ease>(e));
        // Registered without the UI prefix, because the type is shared with code outside the UI.
        r.Enum<Ease>("Ease", std::move(eases));
    }
}

// Records are plain value types without a component of their own; they appear as members inside
// components, such as a layout group's padding.
void RegisterRecords(Registry& r) {
    r.Record<Padding>("UI.Padding")
        .Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
    // Four state colours and one multiplier, grouped so that a selectable can expose them as the
    // single field colors.
    r.Record<ColorBlock>("UI.ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

// Anchors and pivot before the position: each is kept relative to the others as they change.
void RegisterLayoutTypes(Registry& r) {
    // Properties rather than fields, because the setters re-place the element and its subtree; a
    // direct write would leave positions computed from the old geometry. Reading anchoredPosition
    // also resolves the ancestors first, so it reflects a local position written by hand.
    r.Component<RectTransform>("UI.RectTransform")
        .Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::set_anchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::set_anchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::set_pivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::set_sizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::set_anchoredPosition);
    // This scale factor and the one on the canvas scaler below are separate members that share a
    // name in content.
    r.Component<Canvas>("UI.Canvas").Field("sortingOrder", &Canvas::sortingOrder).Field("scaleFactor", &Canvas::scaleFactor);
    r.Component<CanvasScaler>("UI.CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
    // Only alpha runs a setter; the other three members are written directly.
    r.Component<CanvasGroup>("UI.CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::set_alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // Nothing to configure, but the registration still gives the type a name that content can use.
    r.Component<RectMask>("UI.RectMask");
    // Plain fields are enough here: the group's signature includes all seven, so RebuildIfChanged
    // notices a value written directly. A new layout setting needs an entry here and also a place
    // in Signature. The group's axis has no entry.
    r.Component<LayoutGroup>("UI.LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("childControlWidth", &LayoutGroup::childControlWidth)
        .Field("childControlHeight", &LayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight)
        .Method("SetLayoutDirty", &LayoutGroup::SetLayoutDirty);
    // The two concrete groups add no members of their own and take their settings from the base
    // entry, so a setting added there reaches both.
    r.Component<HorizontalLayoutGroup>("UI.HorizontalLayoutGroup").Base<LayoutGroup>();
    r.Component<VerticalLayoutGroup>("UI.VerticalLayoutGroup").Base<LayoutGroup>();
    // A negative preferred size means unset and falls through to the group or label on the same
    // object, while zero is a real size. With ignoreLayout set, the parent group neither measures
    // nor places the element.
    r.Component<LayoutElement>("UI.LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight);
    // The axes are independent, so a text box can keep its width and fit only its height.
    r.Component<ContentSizeFitter>("UI.ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void RegisterGraphics(Registry& r) {
    // Image, RawImage and Label name this type as their base, so colour and raycast target are
    // listed once.
    r.Component<Graphic>("UI.Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    // The content name imageType stands for the member called type, so searching the code for one
    // does not find the other. The fill amount goes through its setter, unlike the other fill
    // settings.
    r.Component<Image>("UI.Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Property("fillAmount", &Image::fillAmount, &Image::set_fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize);
    r.Component<RawImage>("UI.RawImage").Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    // Text and font size go through setters; the remaining entries write the members directly.
    // Code that must react to a change of font or alignment gets no call from here.
    r.Component<Label>("UI.Label")
        .Base<Graphic>()
        .Property("text", &Label::text, &Label::set_text)
        .Property("fontSize", &Label::fontSize, &Label::set_fontSize)
        .Field("font", &Label::font)
        .Field("alignment", &Label::alignment)
        .Field("bold", &Label::bold)
        .Field("italic", &Label::italic)
        .Field("richText", &Label::richText)
        .Field("wordWrap", &Label::wordWrap)
        .Field("lineSpacing", &Label::lineSpacing);
    r.Component<LinkTapHandler>("UI.LinkTapHandler");
}

void RegisterWidgets(Registry& r) {
    // Base of Button, Toggle, Slider and InputField, which therefore list only what they add.
    // Interactable uses the same setter that the carousel calls to switch its buttons on and off.
    r.Component<Selectable>("UI.Selectable")
        .Property("interactable", &Selectable::interactable, &Selectable::set_interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Method("Select", &Selectable::Select);
    // The content name onClick is bound to onClickBindings, not to the onClick event to which code
    // such as the carousel adds its handlers. The two are different members.
    r.Component<Button>("UI.Button").Base<Selectable>().Field("onClick", &Button::onClickBindings).Method("Press", &Button::Press);
    r.Component<ToggleGroup>("UI.ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
    // The content name group goes through the groupField accessors. The setter for isOn is offered
    // twice, as a property for initial values and as the method SetIsOn for calls by name.
    r.Component<Toggle>("UI.Toggle")
        .Base<Selectable>()
        .Field("graphic", &Toggle::graphic)
        .Property("group", &Toggle::groupField, &Toggle::set_groupField)
        .Property("isOn", &Toggle::isOn, &Toggle::set_isOn)
        .Method("SetIsOn", &Toggle::set_isOn);
    // The limits and the whole-number switch are listed ahead of the value that depends on them;
    // keep that order when adding entries. SetValue and the value property share one setter.
    r.Component<Slider>("UI.Slider")
        .Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Property("minValue", &Slider::minValue, &Slider::set_minValue)
        .Property("maxValue", &Slider::maxValue, &Slider::set_maxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::set_wholeNumbers)
        .Property("value", &Slider::value, &Slider::set_value)
        .Method("SetValue", &Slider::set_value);
    // These are all direct fields, so writing one triggers no code by itself.
    r.Component<ScrollRect>("UI.ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
    // The character limit stands before the text, and both go through setters. ActivateInputField
    // is the one call offered by name.
    r.Component<InputField>("UI.InputField")
        .Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Property("characterLimit", &InputField::characterLimit, &InputField::set_characterLimit)
        .Property("text", &InputField::text, &InputField::set_text)
        .Method("ActivateInputField", &InputField::ActivateInputField);
    // Direct fields, picked up at different times: startingPage is read in Awake and Start,
    // LateUpdate notices reassigned buttons, and the page spacing takes effect on the page
    // positions at the next Relayout. The duration and ease are read when a transition starts.
    r.Component<PageCarousel>("UI.PageCarousel")
        .Field("content", &PageCarousel::content)
        .Field("previousButton", &PageCarousel::previousButton)
        .Field("nextButton", &PageCarousel::nextButton)
        .Field("startingPage", &PageCarousel::startingPage)
        .Field("transitionDuration", &PageCarousel::transitionDuration)
        .Field("transitionEase", &PageCarousel::transitionEase)
        .Field("pageSpacing", &PageCarousel::pageSpacing)
        .Field("fitPagesToViewport", &PageCarousel::fitPagesToViewport)
        .Field("swipeThreshold", &PageCarousel::swipeThreshold)
        .Method("NextPage", &PageCarousel::NextPage)
        .Method("PreviousPage", &PageCarousel::PreviousPage)
        .Method("ChangePage", &PageCarousel::ChangePage);
}

}  // namespace

// The one function here visible outside the file. A new component belongs in one of the helpers,
// and a new enum or record used by it in the first two, so that it is registered before the
// component.
void RegisterUiTypes(Registry& registry) {
    RegisterEnums(registry);
    RegisterRecords(registry);
    RegisterLayoutTypes(registry);
    RegisterGraphics(registry);
    RegisterWidgets(registry);
}

}  // namespace engine
