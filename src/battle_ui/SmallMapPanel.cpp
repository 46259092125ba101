#include "battle_ui/SmallMapPanel.h"

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "render/Camera.h"
#include "ui/Binder.h"
#include "ui/Button.h"

void SmallMapPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  mapBtn = b.Get<engine::ui::Button>("mapBtn");
  // A world object of the main scene, not a child of the canvas, whose layout
  // would move it; it is active only while the map shows.
  engine::GameObject* cam = engine::GameObject::Create("SmallMapCamera");
  cam->SetActive(false);
  mapCamera_ = cam->AddComponent<engine::Camera>();
  mapCamera_->orthographicSize = kMapViewSize;
  mapCameraT = &cam->transform();
  mapCameraObj_ = cam;
  if (mapBtn) mapBtn->onClick.AddListener([] { PanelManager::instance->OpenPanel(PanelType::ControllerPanel, true); });
}

void SmallMapPanel::OnDestroy() {
  if (engine::GameObject* cam = mapCameraObj_.Get()) engine::Destroy(cam);
}

void SmallMapPanel::Init() {
  PanelBase::Init();
  onDrag = false;
  dragPointer_ = -1;
  // Only the first enabled camera draws: the battle's steps aside while the map shows.
  engine::Camera* drawing = engine::Camera::main();
  if (drawing && drawing != mapCamera_) {
    battleCamera_ = drawing;
    drawing->SetEnabled(false);
  }
  mapCameraObj_->SetActive(true);
  const Level* level = Level::Current();
  if (level && level->m_player) {
    const engine::Vector3 at = level->m_player->transform().position();
    mapCameraT->SetPosition({at.x, at.y, mapCameraT->position().z});
  }
}

void SmallMapPanel::OnDisable() {
  onDrag = false;
  if (engine::GameObject* cam = mapCameraObj_.Get()) cam->SetActive(false);
  if (engine::Camera* battle = battleCamera_.Get()) battle->SetEnabled(true);
  battleCamera_ = nullptr;
}

void SmallMapPanel::OnPointerDown(const engine::ui::PointerEventData& e) {
  if (onDrag) return;  // the first finger down drags; others are ignored
  onDrag = true;
  dragPointer_ = e.pointerId;
  dragStartPos = {e.position.x, e.position.y, 0};
}

void SmallMapPanel::OnPointerUp(const engine::ui::PointerEventData& e) {
  if (e.pointerId != dragPointer_) return;
  onDrag = false;
  dragPointer_ = -1;
}

void SmallMapPanel::OnDrag(const engine::ui::PointerEventData& e) {
  if (!onDrag || e.pointerId != dragPointer_) return;
  const engine::Vector3 now{e.position.x, e.position.y, 0};
  mapCameraT->SetPosition(mapCameraT->position() - (now - dragStartPos) * cameraMoveSpeed);
  dragStartPos = now;
}
