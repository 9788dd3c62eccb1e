#include "progression/results/ResultsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterResultsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
