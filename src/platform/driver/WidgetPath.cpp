/*
 * Finds objects by path for the driver's commands. Find leaves the part before the first "#"
 * segment to GameObject::FindGlobal and walks the rest child by child with Step; Require wraps it
 * for script lines and adds the error text.
 */
#include "driver/WidgetPath.h"

#include "driver/DriverArgs.h"
#include "engine/GameObject.h"

namespace engine::WidgetPath {
namespace {

// A child by its place ("#0" is the first), or by its name.
GameObject* Step(GameObject* node, std::string_view segment) {
  // A lone "#" counts as a name; "#1a" finds nothing.
  if (segment.size() < 2 || segment[0] != '#') return node->FindChild(segment);
  size_t index = 0;
  for (char c : segment.substr(1)) {
    if (c < '0' || c > '9') return nullptr;
    index = index * 10 + static_cast<size_t>(c - '0');
  }
  return node->GetChild(index);
}

}  // namespace

GameObject* Find(std::string_view path) {
  // "Canvas/List/#2/name" splits at 11: FindGlobal gets "Canvas/List", then Step takes child 2 and
  // its child "name".
  const size_t place = path.find("/#");
  if (place == std::string_view::npos) return GameObject::FindGlobal(path, true);
  GameObject* node = GameObject::FindGlobal(path.substr(0, place), true);
  std::string_view rest = path.substr(place + 1);
  while (node && !rest.empty()) {
    const size_t slash = rest.find('/');
    node = Step(node, rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return node;
}

GameObject* Require(const nlohmann::json& args, std::string& error) {
  std::string path;
  if (!DriverArgs::Text(args, "path", path, error)) return nullptr;
  GameObject* g = Find(path);
  if (!g) error = "no object at \"" + path + "\"";
  return g;
}

}  // namespace engine::WidgetPath
