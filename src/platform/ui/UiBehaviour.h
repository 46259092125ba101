#pragma once
// Base of the UI components that the canvas walk looks at. When one wakes it
// names the part it plays to its object's RectTransform (made if missing), and
// takes it back when it goes, so the walk reads what a node holds without
// searching its components every frame.
#include "engine/Component.h"

namespace engine::ui {

class RectTransform;
class Image;
class Text;
class LayoutGroup;
class ScrollRect;
class RectMask2D;
class ScratchSurface;

// The UI parts found on one object.
struct NodeParts {
  RectTransform* rect = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  LayoutGroup* layout = nullptr;
  ScrollRect* scroll = nullptr;
  RectMask2D* mask = nullptr;
  ScratchSurface* scratch = nullptr;
};

class UiBehaviour : public Component {
 public:
  // Sets this component's slot in parts (to itself or, on leaving, to null).
  virtual void Describe(NodeParts& parts, bool present) = 0;
  void Awake() override;
  void OnDestroy() override;

 protected:
  // Takes the slot, or gives it up if it is still ours.
  template <class T>
  static void Claim(T*& slot, T* self, bool present) {
    if (present) slot = self;
    else if (slot == self) slot = nullptr;
  }
};

// The enabled UI parts of g (a disabled component plays no part).
NodeParts PartsOf(const GameObject& g);

}  // namespace engine::ui
