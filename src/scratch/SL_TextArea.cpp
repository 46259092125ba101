/*
 * Awake binds the word and prize texts, using the object's own name in the layout key.
 */
#include "scratch/SL_TextArea.h"

#include "engine/GameObject.h"
#include "ui/Binder.h"
#include "ui/Text.h"

void SL_TextArea::Awake() {
  engine::ui::Binder b(&gameObject(), "ui/cards#" + gameObject().name);
  wordText = b.Get<engine::ui::Text>("Word");
  rewardText = b.Get<engine::ui::Text>("Prize");
}
