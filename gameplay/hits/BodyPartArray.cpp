/*
 * Registers the shedding table as two records: a row with its bodies and forces, then the list of
 * rows.
 */
#include "gameplay/hits/BodyPartArray.h"

#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"

void BodyPartArray::Reflect(engine::Registry& registry) {
    registry.Record<rowData>("BodyPartArray.rowData")
        .Field("rigidbody", &rowData::rigidbody)
        .Field("force", &rowData::force);
    registry.Record<BodyPartArray>("BodyPartArray").Field("carParts", &BodyPartArray::carParts);
}
