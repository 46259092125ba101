#pragma once
// Data, pictures and templates by resource path below the assets folder
// ("Data/ItemDataDic", "物品Icon/101", "Prefabs/GameCore/Enemy"). Paths come
// from data, so every one that could leave the assets folder is refused.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "audio/AudioClip.h"
#include "resources/Sprite.h"

namespace engine {

class GameObject;

class Resources {
 public:
  // Builds one object (with its children and components) under parent.
  using TemplateFactory = std::function<GameObject*(GameObject* parent)>;

  // PAWSTRIKE_ASSETS when set, else the source tree's assets folder, unless
  // SetRoot chose another; an empty path goes back to that default.
  static std::filesystem::path Root();
  static void SetRoot(std::filesystem::path root);
  // Where the placeholder art drawn at build time lives (PAWSTRIKE_ART when set);
  // searched after Root(), so a file an artist puts below assets/ wins.
  static std::filesystem::path ArtRoot();

  // "Data/ItemDataDic" reads Data/ItemDataDic.json; a path with its own
  // extension (".json", ".tmj") is read as it stands. Nothing on any fault.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  // The same, with what was wrong (the file named) in fault.
  static std::optional<nlohmann::json> LoadJson(std::string_view path, std::string& fault);
  // The file LoadJson would read for path; none when the path is refused.
  static std::optional<std::filesystem::path> DataFile(std::string_view path);
  // The picture at path, cached by path: PATH.svg or PATH.png below Root(),
  // then below ArtRoot() (a path ending in ".svg" or ".png" names one file).
  // An SVG's size and nine-slice border come from its root element; nothing is
  // drawn here. A missing or unreadable picture yields none, with one log line per path.
  static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
  // LoadSprite for a picture that may well not exist (a walk frame): a missing
  // file yields none without a log line; a broken one is still reported.
  static std::shared_ptr<const Sprite> LoadOptionalSprite(std::string_view path);
  // The file LoadSprite would read for path; none when the path is refused.
  static std::optional<std::filesystem::path> PictureFile(std::string_view path);
  // The WAV at path (".wav" optional), cached by path; none when missing or
  // unreadable, with one log line per path.
  static std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
  // Forgets cached sprites that nothing else holds, and every cached miss.
  static void UnloadUnusedAssets();

  // A second registration under the same path replaces the first.
  static void RegisterTemplate(std::string path, TemplateFactory factory);
  static bool HasTemplate(std::string_view path);
  // Builds the template as one unit: Awake runs once the whole object exists.
  static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

 private:
  static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension,
                                                     std::string_view what);
};

}  // namespace engine
