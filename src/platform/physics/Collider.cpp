#include "physics/Collider.h"

#include "physics/Physics2D.h"

namespace engine {
namespace {
uint32_t g_nextId = 1;
}  // namespace

Collider::Collider() : id_(g_nextId++) {}

Collider::~Collider() {
  // Enabled or not, no pair may keep pointing at it.
  if (World::Exists())
    if (Physics2D* physics = World::Current().FindSystem<Physics2D>()) physics->Forget(*this);
}

void Collider::OnEnable() { Physics2D::Instance().Add(*this); }

void Collider::OnDisable() {
  if (state_.inSystem) Physics2D::Instance().Remove(*this);
}

}  // namespace engine
