#pragma once
// The base of a tutorial overlay: the tutorial manager creates one and calls Initialize; the
// overlay calls Dispose itself when its lesson is over.

#include "engine/core/Component.h"

namespace Behaviours::Tutorial {

class TutorialBaseBehaviour : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Behaviours::Tutorial
