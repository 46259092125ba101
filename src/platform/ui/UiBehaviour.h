#pragma once
// Base of the UI components that the canvas walk looks at. Each names the part
// it plays on its object in one virtual call, so the walk learns what a node
// holds with one cast per component instead of one search per kind.
#include "engine/Component.h"

namespace engine::ui {

class RectTransform;
class Image;
class Text;
class LayoutGroup;
class ScrollRect;
class RectMask2D;

// The UI parts found on one object.
struct NodeParts {
  RectTransform* rect = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  LayoutGroup* layout = nullptr;
  ScrollRect* scroll = nullptr;
  RectMask2D* mask = nullptr;
};

class UiBehaviour : public Component {
 public:
  virtual void Describe(NodeParts& parts) = 0;
};

// The enabled UI parts of g (a disabled component plays no part).
NodeParts PartsOf(const GameObject& g);

}  // namespace engine::ui
