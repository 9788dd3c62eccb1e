#pragma once
// Private: the named-asset loaders of the render module (materials, meshes, textures), so that
// fields of those pointer types load from names in content and the lookups by name
// (Materials::Get, Textures::Get) share one cache with them.

namespace engine::detail {

// Installs the loaders once per process and declares content/materials a data folder; later
// calls do nothing.
void InstallRenderAssetLoaders();

}  // namespace engine::detail
