#pragma once
// A loading picture chosen at random: at creation the image on the same object shows one of
// slideImgs, uniformly (engine::Random, so a seeded run picks the same one).

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Controls {

class SlideLoadingControl : public engine::Component {
public:
    // Named sprites; at least one.
    std::vector<std::string> slideImgs;

    // Picks the picture. An empty list or a missing image is reported and changes nothing.
    void Awake() override;
};

}  // namespace Controls
