/*
 * Turns layout files or JSON in hand into live widget trees. Load looks for a cached, already
 * checked tree whose file stamp still matches; otherwise it reads the JSON, and Check parses it
 * and records the faults. Both routes, and Build, end in MakeUnit, which opens a build scope
 * around the recursive Make. The fault list and the cache are shared by all callers, so each Load
 * or Build replaces the faults of the one before.
 */
#include "ui/LayoutLoader.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "resources/Resources.h"
#include "ui/Button.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/Joystick.h"
#include "ui/LayoutParser.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/UiObject.h"
#include "ui/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

std::vector<std::string>& Errors() {
  static std::vector<std::string> errors;
  return errors;
}

// When a layout file was last written: a cached reading is used only while it
// still matches, so an edited file is read again.
struct FileStamp {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

// Gives none if either the time or the size cannot be read; Load then neither consults nor fills
// the cache, and reads the file afresh.
std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  std::error_code timeFault, sizeFault;
  FileStamp stamp{std::filesystem::last_write_time(file, timeFault), std::filesystem::file_size(file, sizeFault)};
  if (timeFault || sizeFault) return std::nullopt;
  return stamp;
}

// Layouts read and checked once per file: a panel builds its list entries from
// the same small layout many times, and reading it again each time was most of
// the cost of opening the panel.
struct ParsedLayout {
  FileStamp stamp;
  std::shared_ptr<const LayoutNode> root;
};

// Keyed by the resolved file path, not the resource path. Entries are not evicted: an edited file
// overwrites its own entry on the next Load.
std::map<std::string, ParsedLayout, std::less<>>& ParsedLayouts() {
  static std::map<std::string, ParsedLayout, std::less<>> parsed;
  return parsed;
}

// Pairs BeginBuild with EndBuild on every way out, including an exception thrown halfway through
// the tree.
struct BuildScope {
  World& world;
  explicit BuildScope(World& w) : world(w) { world.BeginBuild(); }
  ~BuildScope() { world.EndBuild(); }
};

// Which widgets get a picture, and its colour when the layout names none: a
// scroll view or stick with no look of its own still catches pointers, unseen.
bool WantsImage(const LayoutNode& n) {
  switch (n.type) {
    case WidgetType::Image:
    case WidgetType::Button:
    case WidgetType::Scroll:
    case WidgetType::Joystick: return true;
    case WidgetType::Text:
    case WidgetType::Empty: return false;
    default: return !n.sprite.empty() || n.color.has_value();
  }
}

Color DefaultImageColor(const LayoutNode& n) {
  const bool seen = !n.sprite.empty() || n.type == WidgetType::Image || n.type == WidgetType::Button;
  return seen ? Color::White() : Color::Clear();
}

void AddImage(GameObject& g, const LayoutNode& n) {
  auto* image = g.AddComponent<Image>();
  // A colour and no sprite make a plain rectangle; a missing picture, or one
  // that code gives later, shows nothing until there is a sprite.
  if (!n.sprite.empty()) image->sprite = Resources::LoadSprite(n.sprite);
  image->colorRect = n.sprite.empty() && n.color.has_value();
  image->color = n.color.value_or(DefaultImageColor(n));
  // An unset raycast means an image catches pointers. AddText differs: there an unset value leaves
  // the Text component's own default alone.
  image->raycastTarget = n.raycast.value_or(true);
  image->preserveAspect = n.preserveAspect;
  image->fillMethod = n.fillMethod;
  image->fillOrigin = n.fillOrigin;
  image->fillClockwise = n.fillClockwise;
  image->SetFillAmount(n.fillAmount);
  // Must come after the sprite is loaded, since the size is taken from it. It also replaces the
  // size that Make has already set from the layout's rect.
  if (n.nativeSize) image->SetNativeSize();
}

void AddText(GameObject& g, const LayoutNode& n) {
  auto* text = g.AddComponent<Text>();
  text->text = n.text;
  text->fontSize = n.fontSize;
  text->alignment = n.align;
  text->wrap = n.wrap;
  text->truncate = n.truncate;
  if (n.color) text->color = *n.color;
  if (n.raycast) text->raycastTarget = *n.raycast;
}

void AddLayoutGroup(GameObject& g, const LayoutNode& n) {
  LayoutGroup* group = nullptr;
  if (n.type == WidgetType::Grid) {
    auto* grid = g.AddComponent<GridLayoutGroup>();
    grid->cellSize = n.cellSize;
    grid->spacing = n.cellSpacing;
    grid->constraint = n.columns > 0 ? GridLayoutGroup::Constraint::FixedColumnCount
                                     : GridLayoutGroup::Constraint::Flexible;
    // Without a column count the component keeps its own constraintCount, and the Flexible
    // constraint is chosen instead.
    grid->constraintCount = n.columns > 0 ? n.columns : grid->constraintCount;
    group = grid;
  } else if (n.type == WidgetType::HLayout) {
    auto* row = g.AddComponent<HorizontalLayoutGroup>();
    row->spacing = n.spacing;
    group = row;
  } else if (n.type == WidgetType::VLayout) {
    auto* column = g.AddComponent<VerticalLayoutGroup>();
    column->spacing = n.spacing;
    group = column;
  }
  // Every type other than the three groups ends here, so Make can call this for any node.
  if (!group) return;
  group->padding = n.padding;
  group->childAlignment = n.childAlign;
}

// What needs the children in place: a scroll view's content, a stick's knob.
void WireChildren(GameObject& g, const LayoutNode& n) {
  if (n.type == WidgetType::Scroll) {
    auto* scroll = g.AddComponent<ScrollRect>();
    scroll->horizontal = n.horizontal;
    scroll->vertical = n.vertical;
    scroll->SetViewport(g.GetComponent<RectTransform>());
    // The result of FindChild is used without a test because the parser refuses a scroll that has
    // no direct child named "Content". Loosening that rule would make this a null dereference.
    scroll->content = g.FindChild("Content")->GetComponent<RectTransform>();
  } else if (n.type == WidgetType::Joystick) {
    auto* stick = g.AddComponent<Joystick>();
    stick->radius = n.radius;
    stick->deadZone = n.deadZone;
    // The knob is optional: without a "Handle" child the stick still reads input, and PlaceHandle
    // returns early.
    if (GameObject* knob = g.FindChild("Handle")) stick->handle = knob->GetComponent<RectTransform>();
  } else if (n.type == WidgetType::Button) {
    g.AddComponent<Button>()->interactable = n.interactable;
  }
}

}  // namespace

// The reference is to the shared list, so a caller that wants to keep the faults must copy them
// before the next Load or Build.
const std::vector<std::string>& LayoutLoader::errors() { return Errors(); }

GameObject* LayoutLoader::Load(std::string_view path, GameObject* parent) {
  const auto file = Resources::DataFile(path);
  // The stamp is taken before the file is read. If the file changes in between, the new content is
  // stored under the old stamp, the next Load sees a mismatch and reads it again.
  const std::optional<FileStamp> stamp = file ? StampOf(*file) : std::nullopt;
  if (stamp) {
    auto it = ParsedLayouts().find(file->string());
    if (it != ParsedLayouts().end() && it->second.stamp == *stamp) {
      // The cached tree passed its check earlier, so faults left by some other layout must not
      // seem to belong to this one.
      Errors().clear();
      return MakeUnit(*it->second.root, parent);
    }
  }
  std::string fault;
  const auto layout = Resources::LoadJson(path, fault);
  if (!layout) {
    Errors() = {std::string(path) + ": the layout cannot be read: " + fault};
    Log::Error("LayoutLoader: " + Errors().front());
    return nullptr;
  }
  auto root = Check(*layout, path);
  // A faulty layout is not cached, so each further Load reads it again and logs its faults again.
  if (!root) return nullptr;
  auto parsed = std::make_shared<const LayoutNode>(std::move(*root));
  if (stamp) ParsedLayouts()[file->string()] = {*stamp, parsed};
  return MakeUnit(*parsed, parent);
}

GameObject* LayoutLoader::Build(const nlohmann::json& layout, GameObject* parent, std::string_view source) {
  const auto root = Check(layout, source);
  return root ? MakeUnit(*root, parent) : nullptr;
}

std::optional<LayoutNode> LayoutLoader::Check(const nlohmann::json& layout, std::string_view source) {
  LayoutParser parser(source);
  auto root = parser.Parse(layout);
  // Copied even when parsing succeeds, which empties the list; the parser and its own list end
  // with this call.
  Errors() = parser.errors();
  for (const std::string& e : Errors()) Log::Error("LayoutLoader: " + e);
  return root;
}

GameObject* LayoutLoader::MakeUnit(const LayoutNode& root, GameObject* parent) {
  // The scope closes only after Make has returned, so the whole tree exists by the time EndBuild
  // runs.
  BuildScope scope(World::Current());
  return Make(root, parent);
}

// The order matters. The rect is set first so that a native size can override it; children are
// made before WireChildren, which looks them up by name; the active flag comes last, when the
// widget and everything below it are complete.
GameObject* LayoutLoader::Make(const LayoutNode& n, GameObject* parent) {
  GameObject* g = CreateUiObject(n.name, parent);
  auto* rt = g->GetComponent<RectTransform>();
  rt->SetAnchors(n.anchorMin, n.anchorMax);
  rt->SetPivot(n.pivot);
  rt->SetSizeDelta(n.size);
  rt->SetAnchoredPosition(n.pos);
  if (WantsImage(n)) AddImage(*g, n);
  if (n.type == WidgetType::Text) AddText(*g, n);
  AddLayoutGroup(*g, n);
  for (const LayoutNode& child : n.children) Make(child, g);
  WireChildren(*g, n);
  g->SetActive(n.active);
  return g;
}

}  // namespace engine::ui
