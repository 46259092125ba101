/*
 * Keeps a process-wide list of binding checks and runs them against the layout files on disk.
 * Check builds each layout under the given parent, lets every entry for that path bind against the
 * tree, turns the misses into messages and destroys the tree again. Entries whose layout has no
 * file are found in a second pass, since the first walks files and would never meet them.
 */
#include "ui/LayoutBindings.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/World.h"
#include "resources/Resources.h"
#include "ui/LayoutLoader.h"

namespace engine::ui {
namespace {

std::vector<LayoutBindings::Entry>& Registry() {
  // Constructed on first use, so a Register call during static initialisation finds a live list.
  static std::vector<LayoutBindings::Entry> entries;
  return entries;
}

// "ui/<stem>" for every layout file, in name order.
std::vector<std::string> LayoutPaths() {
  std::vector<std::string> out;
  std::error_code ec;
  const std::filesystem::path dir = Resources::Root() / "ui";
  // With the error code a missing folder yields no paths instead of throwing; every check then
  // reports a missing file.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::u8string stem = entry.path().stem().u8string();
    out.push_back("ui/" + std::string(stem.begin(), stem.end()));
  }
  // Directory order is unspecified; sorting keeps the fault list stable between runs.
  std::sort(out.begin(), out.end());
  return out;
}

void CheckOne(const std::string& path, GameObject& parent, const std::vector<LayoutBindings::Entry>& checks,
              std::vector<std::string>& faults) {
  GameObject* root = LayoutLoader::Load(path, &parent);
  if (!root) {
    // A layout that fails to load reports only its own faults; its bindings are skipped.
    faults.insert(faults.end(), LayoutLoader::errors().begin(), LayoutLoader::errors().end());
    return;
  }
  for (const auto& entry : checks) {
    if (entry.layout != path) continue;
    // A fresh binder for each entry, so its misses belong to one owner.
    Binder b(root, path);
    entry.check(b);
    for (const Binder::Miss& m : b.misses())
      faults.push_back(entry.owner + " binds " + path + " \"" + m.path + "\": " +
                       (m.objectFound ? "the object has no " : "no such object, wanted ") + m.wanted);
  }
  World::Current().DestroyImmediate(root);
}

}  // namespace

void LayoutBindings::Register(Entry entry) { Registry().push_back(std::move(entry)); }

const std::vector<LayoutBindings::Entry>& LayoutBindings::All() { return Registry(); }

std::vector<std::string> LayoutBindings::Check(GameObject& parent, const std::vector<Entry>& checks) {
  std::vector<std::string> faults;
  const std::vector<std::string> paths = LayoutPaths();
  for (const std::string& path : paths) CheckOne(path, parent, checks, faults);
  const std::set<std::string> present(paths.begin(), paths.end());
  for (const auto& entry : checks)
    if (!present.contains(entry.layout)) faults.push_back(entry.owner + " binds " + entry.layout + ", which has no layout file");
  return faults;
}

}  // namespace engine::ui
