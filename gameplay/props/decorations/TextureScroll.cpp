/*
 * Slides a texture sideways by writing an offset worked out from game time. Start finds the
 * renderer, and without one Update does nothing.
 */
#include "gameplay/props/decorations/TextureScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void TextureScroll::Reflect(engine::Registry& registry) {
    registry.Component<TextureScroll>("TextureScroll").Field("scrollSpeed", &TextureScroll::scrollSpeed);
}

void TextureScroll::Start() {
    rend = GetComponent<engine::Renderer>();
    if (!rend) engine::log::Warning("TextureScroll on '" + gameObject().name() + "': no renderer to scroll");
}

void TextureScroll::Update() {
    if (!rend) return;
    // Computed afresh from the clock, not summed up, so frame rate has no effect: at 10 s and
    // speed 0.5 the offset is 5.
    rend->material()->SetTextureOffset(engine::Material::kMainTex, {engine::Time::time() * scrollSpeed, 0.0f});
}
