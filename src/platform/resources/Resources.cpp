/*
 * Finds files by resource path below the assets folder and then the generated art, and builds
 * objects from registered templates. A lookup checks the path's text, probes the disk and hands
 * the file to a reader. Sprites and clips share one cached load that remembers failures too, while
 * JSON is read anew at each call. Caches, templates and the chosen root live in one state object
 * without a lock, so calls must not overlap between threads.
 */
#include "resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

#include "audio/WavInfo.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "resources/JsonFile.h"
#include "resources/PngInfo.h"
#include "resources/ResourcePath.h"
#include "resources/SvgInfo.h"

namespace engine {
namespace {

struct ResourceState {
  // Empty means that the environment or the built-in folder decides.
  std::filesystem::path rootOverride;
  // A null entry is a picture already reported missing.
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
  std::map<std::string, std::shared_ptr<const Resources::TemplateFactory>, std::less<>> templates;
};

// Made on first use, so a template can be registered even from a static initializer.
ResourceState& State() {
  static ResourceState state;
  return state;
}

std::filesystem::path FromUtf8(std::string_view text) {
  // Going through u8string makes the path read as UTF-8, also where plain char paths follow the
  // system's code page.
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Ends a template build even when the factory throws, so the world is not left
// holding back every later Awake.
struct BuildScope {
  World& world;
  explicit BuildScope(World& w) : world(w) { world.BeginBuild(); }
  ~BuildScope() { world.EndBuild(); }
};

}  // namespace

std::filesystem::path Resources::Root() {
  if (!State().rootOverride.empty()) return State().rootOverride;
  // An empty variable counts as unset. The environment is asked at each call, but records already
  // cached keep the file they were loaded from.
  if (const char* env = std::getenv("PAWSTRIKE_ASSETS"); env && *env) return env;
  return PAWSTRIKE_SOURCE_ASSETS;
}

std::filesystem::path Resources::ArtRoot() {
  if (const char* env = std::getenv("PAWSTRIKE_ART"); env && *env) return env;
  return PAWSTRIKE_GENERATED_ART;
}

void Resources::SetRoot(std::filesystem::path root) {
  State().rootOverride = std::move(root);
  // Cached records and misses belong to the old root. Templates do not depend on a folder, so they
  // stay.
  State().sprites.clear();
  State().clips.clear();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path, std::string_view extension,
                                                       std::string_view what) {
  if (const char* fault = ResourcePath::Fault(path)) {
    Log::Error("Resources: refused " + std::string(what) + " path \"" + ResourcePath::Printable(path) + "\": " +
               fault);
    return std::nullopt;
  }
  // The usual form names no extension; a path that already has one (".tmj")
  // is taken as it stands when no file with the extension added exists.
  for (const std::filesystem::path& root : {Root(), ArtRoot()}) {
    // For "Data/A" and ".json" the order is Data/A.json and then Data/A below Root(), then the
    // same two below ArtRoot().
    std::filesystem::path withExtension = root / FromUtf8(std::string(path) + std::string(extension));
    // With an error code, a failing disk query counts as not found instead of throwing.
    if (std::error_code ec; std::filesystem::exists(withExtension, ec)) return withExtension;
    std::filesystem::path asItStands = root / FromUtf8(path);
    if (std::error_code ec; std::filesystem::is_regular_file(asItStands, ec)) return asItStands;
  }
  // When nothing exists the expected place is still returned, so that no value means only a
  // refused path and the caller's message can name a file.
  return Root() / FromUtf8(std::string(path) + std::string(extension));
}

std::optional<std::filesystem::path> Resources::DataFile(std::string_view path) { return Locate(path, ".json", "data"); }

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  std::string fault;
  return LoadJson(path, fault);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path, std::string& fault) {
  const auto file = Locate(path, ".json", "data");
  // Locate has already logged the refusal, so only fault is filled in here.
  if (!file) return fault = ResourcePath::Printable(path) + ": the path is refused", std::nullopt;
  nlohmann::json doc;
  if (JsonFile::Read(*file, doc, fault)) return doc;
  Log::Error("Resources: " + fault);
  return std::nullopt;
}

namespace {

// The cached record of path, read once: a miss is cached too, so it is reported once.
template <class T, class LocateFn, class ReadFn>
std::shared_ptr<const T> LoadCached(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                    std::string_view path, const char* what, LocateFn locate, ReadFn read) {
  // The entry found may be null: a load that failed before, which is not tried or logged again.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<const T> value;
  if (const std::optional<std::filesystem::path> file = locate()) {
    std::string fault;
    if (std::error_code ec; !std::filesystem::is_regular_file(*file, ec)) {
      Log::Warning(std::string("Resources: no ") + what + " \"" + ResourcePath::Printable(path) + "\" in " +
                   Resources::Root().string());
    } else if (!(value = read(*file, fault))) {
      Log::Error(std::string("Resources: ") + what + " " + file->string() + " " + fault);
    }
  }
  // Also reached with a null value after a refused path, a missing file or a failed read. The
  // entry lasts until UnloadUnusedAssets or SetRoot drops it.
  cache.emplace(std::string(path), value);
  return value;
}

}  // namespace

std::optional<std::filesystem::path> Resources::PictureFile(std::string_view path) {
  if (const char* fault = ResourcePath::Fault(path)) {
    Log::Error("Resources: refused picture path \"" + ResourcePath::Printable(path) + "\": " + fault);
    return std::nullopt;
  }
  // A path that names its kind is taken as it stands; otherwise an SVG before
  // a PNG in each folder, and an artist's file below assets/ before the
  // placeholders drawn at build time.
  const bool named = path.ends_with(".svg") || path.ends_with(".png");
  for (const std::filesystem::path& root : {Root(), ArtRoot()}) {
    for (const char* extension : {".svg", ".png"}) {
      const std::filesystem::path file = root / FromUtf8(std::string(path) + (named ? "" : extension));
      if (std::error_code ec; std::filesystem::is_regular_file(file, ec)) return file;
      // A named path gets no extension added, so a second round would test the same file.
      if (named) break;
    }
  }
  // As in Locate, a missing picture still yields a file name to report, here the PNG below Root().
  return Root() / FromUtf8(std::string(path) + (named ? "" : ".png"));
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
  // The lambdas hold path by reference, which works because LoadCached runs them before it
  // returns.
  return LoadCached<Sprite>(
      State().sprites, path, "picture", [&] { return PictureFile(path); },
      [&](const std::filesystem::path& file, std::string& fault) -> std::shared_ptr<const Sprite> {
        auto sprite = std::make_shared<Sprite>();
        sprite->path = path;
        sprite->file = file.string();
        if (file.extension() == ".svg") {
          const auto header = SvgInfo::Read(file, fault);
          if (!header) return nullptr;
          sprite->vector = true;
          // Rounded to whole units but never below 1: 24.6 gives 25 and 0.3 gives 1.
          sprite->width = std::max(1, static_cast<int>(std::lround(header->width)));
          sprite->height = std::max(1, static_cast<int>(std::lround(header->height)));
          sprite->border = header->border;
          return sprite;
        }
        const auto size = PngInfo::ReadSize(file, fault);
        if (!size) return nullptr;
        sprite->width = size->width;
        sprite->height = size->height;
        return sprite;
      });
}

std::shared_ptr<const Sprite> Resources::LoadOptionalSprite(std::string_view path) {
  // A cached miss answers here as well, so a picture that LoadSprite failed on stays none.
  if (auto it = State().sprites.find(path); it != State().sprites.end()) return it->second;
  const std::optional<std::filesystem::path> file = PictureFile(path);
  // This miss is not cached: each call looks at the disk again, and a file added later is found. A
  // refused path has been logged by PictureFile.
  if (std::error_code ec; !file || !std::filesystem::is_regular_file(*file, ec)) return nullptr;
  return LoadSprite(path);
}

std::shared_ptr<const AudioClip> Resources::LoadClip(std::string_view path) {
  return LoadCached<AudioClip>(
      State().clips, path, "sound", [&] { return Locate(path, ".wav", "sound"); },
      [&](const std::filesystem::path& file, std::string& fault) -> std::shared_ptr<const AudioClip> {
        const auto seconds = WavInfo::ReadDuration(file, fault);
        if (!seconds) return nullptr;
        // The clip is named after the last part of the path as it was asked for: "Sounds/hit"
        // gives "hit", "Sounds/hit.wav" gives "hit.wav".
        const size_t slash = path.rfind('/');
        const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
        return std::make_shared<const AudioClip>(AudioClip{name, file.string(), *seconds});
      });
}

void Resources::UnloadUnusedAssets() {
  // A count of 1 means that only the cache holds the record. Dropping the null entries lets a
  // missing picture be looked for, and reported, once more.
  std::erase_if(State().sprites, [](const auto& entry) { return !entry.second || entry.second.use_count() == 1; });
  std::erase_if(State().clips, [](const auto& entry) { return !entry.second || entry.second.use_count() == 1; });
}

void Resources::RegisterTemplate(std::string path, TemplateFactory factory) {
  State().templates.insert_or_assign(std::move(path), std::make_shared<const TemplateFactory>(std::move(factory)));
}

bool Resources::HasTemplate(std::string_view path) { return State().templates.contains(path); }

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
  const auto it = State().templates.find(path);
  if (it == State().templates.end()) {
    Log::Error("Resources: no template \"" + ResourcePath::Printable(path) + "\"");
    return nullptr;
  }
  // Held here so that a factory that registers templates cannot free itself.
  const std::shared_ptr<const TemplateFactory> factory = it->second;
  // Opened after the template is found, so an unknown path never starts a build; it closes when
  // the factory has returned or thrown.
  BuildScope scope(World::Current());
  return (*factory)(parent);
}

}  // namespace engine
