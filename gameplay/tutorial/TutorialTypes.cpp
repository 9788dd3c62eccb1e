#include "gameplay/tutorial/TutorialTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterTutorialTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
