#pragma once
// Builds a panel from its layout file under assets/ (ui/<Panel>.json): a tree
// of named widgets, described in docs/ui-layouts.md. The whole file is checked
// before anything is made; a faulty layout builds nothing, returns null and
// logs every fault by file, JSON path and widget path.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

struct LayoutNode;

class LayoutLoader {
 public:
  // path is a resource path such as "ui/MainMenuPanel"; the root widget is
  // built under parent (a canvas or a panel) as one unit: Awake runs once the
  // whole tree exists.
  static GameObject* Load(std::string_view path, GameObject* parent);
  // The same from JSON in hand; source names it in messages.
  static GameObject* Build(const nlohmann::json& layout, GameObject* parent, std::string_view source);
  // The faults of the last Load or Build; empty when it succeeded.
  static const std::vector<std::string>& errors();

 private:
  // The checked tree, or none after logging every fault.
  static std::optional<LayoutNode> Check(const nlohmann::json& layout, std::string_view source);
  // Builds the tree as one unit: Awake runs once all of it exists.
  static GameObject* MakeUnit(const LayoutNode& root, GameObject* parent);
  static GameObject* Make(const LayoutNode& node, GameObject* parent);
};

}  // namespace engine::ui
