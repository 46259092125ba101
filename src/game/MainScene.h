#pragma once
// Fills the main scene with the game's singletons (and, as they are built, the
// panels under the UI canvas), in the order start-up needs: the catalogue first,
// because the game state rebuilds saved items from it.
#include <string>

namespace MainScene {

// Builds the scene's objects; returns "" or the one message that stops start-up
// (a missing or broken catalogue, naming the file and the fault).
std::string Build();

}  // namespace MainScene
