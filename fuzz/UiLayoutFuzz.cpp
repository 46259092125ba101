// Any bytes as a panel layout: built under a canvas, laid out for a frame and
// taken down again, or refused with its faults named; never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "resources/JsonFile.h"
#include "ui/LayoutLoader.h"
#include "ui/UiObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::World* world = new engine::World();
  static engine::GameObject* canvas = engine::ui::CreateCanvas();
  engine::Log::SetEcho(false);
  nlohmann::json layout;
  std::string error;
  if (!engine::JsonFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "ui/f.json", layout, error))
    return 0;
  engine::GameObject* built = engine::ui::LayoutLoader::Build(layout, canvas, "ui/f");
  if (!built && engine::ui::LayoutLoader::errors().empty()) __builtin_trap();  // refused without saying why
  world->RunFrames(1);
  if (built) world->DestroyImmediate(built);
  engine::Log::ClearCaptured();
  return 0;
}
