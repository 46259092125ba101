/*
 * Holds the shared half of a skin-panel entry: widgets, highlight, icon and badges. Bind asks the
 * derived class for its layout and whether it has badges, and routes clicks to its Pressed. A
 * derived InitItem calls Bind first, since an entry built in a hidden list may not have woken yet.
 */
#include "menus/SkinEntry.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"

void SkinEntry::Awake() { Bind(); }

void SkinEntry::Bind() {
  // A second pass would connect the button again and run Pressed twice for one click.
  if (bound_) return;
  bound_ = true;
  engine::ui::Binder b(&gameObject(), Layout());
  thisBtn = b.Get<engine::ui::Button>("");
  frameImg = b.Get<engine::ui::Image>("frameImg");
  iconImg = b.Get<engine::ui::Image>("frameImg/iconImg");
  if (HasBadges()) {
    equipObj = b.Get<engine::GameObject>("equipObj");
    lockedObj = b.Get<engine::GameObject>("lockedObj");
  }
  frameDefault = engine::Resources::LoadSprite("UI/皮肤/边框默认");
  frameHighLight = engine::Resources::LoadSprite("UI/皮肤/边框高亮");
  if (thisBtn) thisBtn->onClick.AddListener([this] { Pressed(); });
  // Comes after the two frame sprites are loaded, since it puts one of them on the frame.
  SetHighlight(false);
}

void SkinEntry::SetHighlight(bool on) {
  if (frameImg) frameImg->sprite = on ? frameHighLight : frameDefault;
}

void SkinEntry::ShowIcon(const std::string& path, float scale) {
  iconPath_ = path;
  iconScale_ = scale;
  if (!iconImg) return;
  iconImg->sprite = engine::Resources::LoadSprite(path);
  iconImg->gameObject().transform().SetLocalScale({scale, scale, 1});
}

void SkinEntry::ShowBadges(SkinItemState state, bool locked) {
  if (equipObj) equipObj->SetActive(state == SkinItemState::装备中);
  if (lockedObj) lockedObj->SetActive(locked || state == SkinItemState::未解锁);
}
