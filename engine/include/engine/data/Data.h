#pragma once
// The whole data module: registry, templates, instantiation, assets, messages, bindings.

#include "engine/data/Assets.h"
#include "engine/data/Binding.h"
#include "engine/data/Content.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Layers.h"
#include "engine/data/Messages.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
