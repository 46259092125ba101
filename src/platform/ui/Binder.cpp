/*
 * Looks up objects by path below a root and remembers what was not found. Resolve records a path
 * that names no object, the Get template records an object without the wanted component, and both
 * go through Missed, which logs at once and keeps the entry that Report later prints.
 */
#include "ui/Binder.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"

namespace engine::ui {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'ed buffer, so the pointer must release it with free, not
  // delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

Binder::Binder(GameObject* root, std::string layout) : root_(root), layout_(std::move(layout)) {}

GameObject* Binder::Resolve(std::string_view path, const std::type_info& wanted) {
  // With a null root every path becomes a recorded miss, even the empty one.
  GameObject* g = !root_ ? nullptr : path.empty() ? root_ : root_->Find(path);
  if (!g) Missed(path, wanted, false);
  return g;
}

void Binder::Missed(std::string_view path, const std::type_info& wanted, bool objectFound) {
  misses_.push_back({std::string(path), TypeName(wanted), objectFound});
  Log::Error("Binder " + layout_ + ": \"" + std::string(path) + "\" " +
             (objectFound ? "has no " + misses_.back().wanted : "names no object (wanted " + misses_.back().wanted + ")"));
}

std::string Binder::Report() const {
  std::string out;
  for (const Miss& m : misses_)
    out += layout_ + ": \"" + m.path + "\" " + (m.objectFound ? "has no " : "is missing, wanted ") + m.wanted + "\n";
  return out;
}

}  // namespace engine::ui
