/*
 * Components announce themselves on waking and leaving. Leaving uses Of rather than Ensure, so
 * that destroying an object never adds a RectTransform.
 */
#include "ui/UiBehaviour.h"

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace engine::ui {

void UiBehaviour::Awake() { RectTransform::Ensure(gameObject()).Announce(*this, true); }

void UiBehaviour::OnDestroy() {
  if (RectTransform* rt = RectTransform::Of(gameObject())) rt->Announce(*this, false);
}

NodeParts PartsOf(const GameObject& g) {
  const RectTransform* rt = RectTransform::Of(g);
  return rt ? rt->liveParts() : NodeParts{};
}

}  // namespace engine::ui
