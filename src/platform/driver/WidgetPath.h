#pragma once
// Widgets named in script lines by their path from a root object:
// "Canvas/MainMenuPanel/settingBtn". A segment "#N" stands for the N-th child
// (from 0), for lists whose entries are named after what they show: "Content/#0".
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace engine::WidgetPath {

// The object at path, or null.
GameObject* Find(std::string_view path);
// The object at the line's "path", or null with error set.
GameObject* Require(const nlohmann::json& args, std::string& error);

}  // namespace engine::WidgetPath
