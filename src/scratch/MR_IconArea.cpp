/*
 * Awake finds the slot's picture, printed prize and ring through a layout key that ends in the
 * object's own name.
 */
#include "scratch/MR_IconArea.h"

#include "engine/GameObject.h"
#include "ui/Binder.h"
#include "ui/Image.h"
#include "ui/Text.h"

void MR_IconArea::Awake() {
  engine::ui::Binder b(&gameObject(), "ui/cards#" + gameObject().name);
  iconImg = b.Get<engine::ui::Image>("Icon");
  rewardText = b.Get<engine::ui::Text>("Prize");
  circleObj = b.Get<engine::GameObject>("Ring");
}
