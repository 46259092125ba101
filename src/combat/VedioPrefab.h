#pragma once
// The escort pickup of a rogue map: touching it offers two teammates for an
// advert ("高手护航"). A refused advert leaves it there, to ask again at the
// next touch; a granted one calls the two and the pickup goes.
#include "engine/Component.h"

namespace engine {
class TextRenderer;
}

class VedioPrefab : public engine::Component {
 public:
  engine::TextRenderer* nameText = nullptr;
  bool taken = false;  // granted once; a second advert answered in the same frame gives nothing

  void Start() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void GetReward();
};
