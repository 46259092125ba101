#pragma once
// Finds a panel's widgets by path below its root when the panel is made:
//   ui::Binder b(root, "ui/BackPackPanel");
//   mainWeaponImg = b.Get<ui::Image>("UnList/MainWeapon/Img");
// Every path that does not resolve, or resolves to an object without the
// wanted component, is logged and kept in misses(), so a test can load every
// layout and fail on any binding that is off (see LayoutBindings).
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"

namespace engine::ui {

// A readable name of a type ("engine::ui::Button").
std::string TypeName(const std::type_info& type);

class Binder {
 public:
  struct Miss {
    std::string path;
    std::string wanted;  // the type asked for
    bool objectFound = false;  // true: the object is there, the component is not
  };

  Binder(GameObject* root, std::string layout);

  // The component T of the object at path ("" is the root), or null. With
  // T = GameObject, the object itself.
  template <class T>
  T* Get(std::string_view path);

  GameObject* root() const { return root_; }
  const std::vector<Miss>& misses() const { return misses_; }
  bool ok() const { return misses_.empty(); }
  // One line per miss, for a test's failure message.
  std::string Report() const;

 private:
  GameObject* Resolve(std::string_view path, const std::type_info& wanted);
  void Missed(std::string_view path, const std::type_info& wanted, bool objectFound);

  GameObject* root_;
  std::string layout_;
  std::vector<Miss> misses_;
};

template <class T>
T* Binder::Get(std::string_view path) {
  GameObject* g = Resolve(path, typeid(T));
  if constexpr (std::is_same_v<T, GameObject>) {
    return g;
  } else {
    if (!g) return nullptr;
    T* c = g->GetComponent<T>();
    if (!c) Missed(path, typeid(T), true);
    return c;
  }
}

}  // namespace engine::ui
