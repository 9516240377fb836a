#pragma once

#include "engine/nodes/Sprite.h"

namespace kivo {

// Pictures by their resource names.

Texture* textureNamed(const std::string& name);
/// In 16 bits a pixel on small screens, which is enough for glows and particles.
Texture* effectTextureNamed(const std::string& name);
Sprite* spriteNamed(const std::string& name);
Sprite* effectSpriteNamed(const std::string& name);
/// A picture of the level's shared atlas.
Sprite* atlasSpriteNamed(const std::string& name);

/// Stretches a node so that its content covers the size.
void scaleToSize(Node& node, Size size);

} // namespace kivo
