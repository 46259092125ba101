/*
 * Registers enabled cameras with the world's WorldDrawPass and describes their view for drawing.
 * Looking up the main camera never creates the pass, so without a world or a pass the result is
 * null.
 */
#include "render/Camera.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "render/WorldDrawPass.h"

namespace engine {

Camera* Camera::main() {
  if (!World::Exists()) return nullptr;
  const WorldDrawPass* pass = World::Current().FindSystem<WorldDrawPass>();
  return pass ? pass->mainCamera() : nullptr;
}

DrawCamera Camera::View() const { return DrawCamera{transform().position().xy(), orthographicSize}; }

void Camera::OnEnable() { World::Current().GetOrCreateSystem<WorldDrawPass>().Add(*this); }

void Camera::OnDisable() { World::Current().GetOrCreateSystem<WorldDrawPass>().Remove(*this); }

}  // namespace engine
