/*
 * Ties one index to a sky and to a child's image. Start fills the image list that LightUp and
 * LightOff read through Colour, so before it runs they change nothing, while SetSky needs only the
 * design's list of skies.
 */
#include "gameplay/props/decorations/Click.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Graphic.h"

void Click::Reflect(engine::Registry& registry) {
    registry.Component<Click>("Click")
        .Field("skies", &Click::skies)
        .Method("SetSky", &Click::SetSky)
        .Method("LightUp", &Click::LightUp)
        .Method("LightOff", &Click::LightOff);
}

void Click::Start() {
    images.clear();
    const int n = std::min(kButtons, transform().childCount());
    // A child without an image still gets an entry, so that entry i stays child i. With seven
    // children, indices 7 to 9 have no entry and Colour ignores them.
    for (int i = 0; i < n; ++i) images.emplace_back(transform().GetChild(i)->gameObject().GetComponent<engine::ui::Image>());
    if (n < kButtons) engine::log::Warning("Click on '" + gameObject().name() + "': fewer than ten buttons");
}

void Click::SetSky(int i) {
    // An empty slot in the list keeps the present sky instead of clearing it.
    if (i < 0 || i >= kButtons || i >= static_cast<int>(skies.size()) || !skies[static_cast<std::size_t>(i)]) return;
    engine::RenderSettings::Of(gameObject().world()).set_skybox(skies[static_cast<std::size_t>(i)]);
}

void Click::LightUp(int i) { Colour(i, kLit); }

void Click::LightOff(int i) { Colour(i, kDimmed); }

void Click::Colour(int i, const engine::Color& colour) {
    if (i < 0 || i >= kButtons || i >= static_cast<int>(images.size())) return;
    if (auto& image = images[static_cast<std::size_t>(i)]) image->color = colour;
}
