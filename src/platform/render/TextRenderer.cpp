/*
 * Registers the text with the current world's draw pass on enable and withdraws it on disable.
 */
#include "render/TextRenderer.h"

#include "engine/World.h"
#include "render/WorldDrawPass.h"

namespace engine {

void TextRenderer::OnEnable() { World::Current().GetOrCreateSystem<WorldDrawPass>().Add(*this); }

void TextRenderer::OnDisable() { World::Current().GetOrCreateSystem<WorldDrawPass>().Remove(*this); }

}  // namespace engine
