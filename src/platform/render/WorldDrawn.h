#pragma once
// What the world draw pass collects (sprites, texts): the order things were
// made in, which breaks drawing ties, and the thing's place in the pass's list.
#include <cstddef>
#include <cstdint>

#include "engine/Component.h"

namespace engine {

class WorldDrawn : public Component {
 public:
  uint64_t creationOrder() const { return creationOrder_; }

 protected:
  WorldDrawn();

 private:
  friend class WorldDrawPass;
  uint64_t creationOrder_;
  size_t passIndex_ = 0;  // place in the pass's list while registered
};

}  // namespace engine
