#include "ui/UiBehaviour.h"

#include "engine/GameObject.h"

namespace engine::ui {

NodeParts PartsOf(const GameObject& g) {
  NodeParts parts;
  for (const auto& c : g.components()) {
    auto* ui = dynamic_cast<UiBehaviour*>(c.get());
    if (ui && ui->enabled() && !ui->IsDestroying()) ui->Describe(parts);
  }
  return parts;
}

}  // namespace engine::ui
