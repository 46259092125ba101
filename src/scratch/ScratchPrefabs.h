#pragma once
// The card game's templates: the card button, the floating money text and one
// card per kind on offer ("Prefabs/CardPrefabs/" + the kind's name), each built
// from its layout under assets/ui/.
namespace ScratchPrefabs {
void RegisterAll();
}
