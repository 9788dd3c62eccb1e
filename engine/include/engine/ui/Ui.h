#pragma once
// The whole UI module, and the registration of its component types.

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"

namespace engine {

class Registry;

// Registers every UI component, enum and record with its serialized fields, under "UI.<Name>"
// ("UI.RectTransform", "UI.Canvas", "UI.Image", "UI.Label", "UI.Button", ...), so screens can be
// authored as templates. Call once at start-up, after the data module's own types; calling again
// is harmless.
void RegisterUiTypes(Registry& registry);

}  // namespace engine
