#pragma once
// The whole map, seen through a camera of its own that starts over the player
// and is dragged with a finger. The battle stands still while it is open.
#include "core/PanelBase.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/PointerHandlers.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

class SmallMapPanel : public PanelBase,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IDragHandler {
 public:
  static constexpr const char* kLayout = "ui/SmallMapPanel";
  // Half the height of the map view in world units: most of a map at once.
  static constexpr float kMapViewSize = 20;

  engine::ui::Button* mapBtn = nullptr;
  engine::Transform* mapCameraT = nullptr;
  // World units per canvas unit of drag: the map stays under the finger.
  float cameraMoveSpeed = 2 * kMapViewSize / 1080;
  bool onDrag = false;
  engine::Vector3 dragStartPos;

  SmallMapPanel() { thisType = PanelType::SmallMapPanel; }
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Init() override;

  void OnPointerDown(const engine::ui::PointerEventData& e) override;
  void OnPointerUp(const engine::ui::PointerEventData& e) override;
  void OnDrag(const engine::ui::PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }

 private:
  // The camera that drew the battle; it draws again when the map closes.
  engine::Ref<engine::Camera> battleCamera_;
  engine::Camera* mapCamera_ = nullptr;
  engine::Ref<engine::GameObject> mapCameraObj_;
  int dragPointer_ = -1;
};
