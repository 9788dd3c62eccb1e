#pragma once
// The one list of every type the game's content can name: the engine's modules first (their
// components and records are the building blocks of every template), then the game's folders in
// dependency order. The program and the whole-content test call it once; calling it again changes
// nothing.

namespace engine {
class Registry;
}

namespace Managers {

void RegisterGameTypes(engine::Registry& registry);

}  // namespace Managers
