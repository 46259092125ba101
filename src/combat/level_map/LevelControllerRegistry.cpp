/*
 * Keeps one controller factory per map type in a fixed array and runs the one that fits a map.
 * Registration, queries and creation reach the array through Slot, which turns an unknown type
 * into null.
 */
#include "combat/level_map/LevelControllerRegistry.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace {

std::array<LevelControllerRegistry::Factory, kMapTypeCount>& Factories() {
  // Built on first use, so registering during static initialisation works whatever the order of
  // the source files.
  static std::array<LevelControllerRegistry::Factory, kMapTypeCount> factories;
  return factories;
}

LevelControllerRegistry::Factory* Slot(MapType type) {
  const auto index = static_cast<size_t>(type);
  // A negative type becomes a huge unsigned index, so this one test rejects both ends of the
  // range.
  return index < Factories().size() ? &Factories()[index] : nullptr;
}

}  // namespace

LevelControllerRegistry::Factory LevelControllerRegistry::Register(MapType type, Factory factory) {
  Factory* slot = Slot(type);
  if (!slot) {
    engine::Log::Error("LevelControllerRegistry: 类型错误 (MapType " + std::to_string(static_cast<int>(type)) + ")");
    return {};
  }
  return std::exchange(*slot, std::move(factory));
}

bool LevelControllerRegistry::Has(MapType type) {
  const Factory* slot = Slot(type);
  return slot && *slot;
}

bool LevelControllerRegistry::Create(engine::GameObject* root, const LevelMap& map) {
  const std::string scene(MapNameText(map.thisMapName));
  const Factory* slot = Slot(map.thisMapType);
  // An empty factory is tested as well as a missing slot, because calling an empty std::function
  // throws.
  if (!slot || !*slot) {
    engine::Log::Error("Level scene " + scene + ": no level controller is registered for " +
                       std::string(MapTypeName(map.thisMapType)));
    return false;
  }
  if ((*slot)(root, map)) return true;
  engine::Log::Error("Level scene " + scene + ": the " + std::string(MapTypeName(map.thisMapType)) +
                     " level controller could not be made");
  return false;
}
