/*
 * Numbers components in construction order from one counter shared by all.
 */
#include "render/WorldDrawn.h"

namespace engine {
namespace {

uint64_t g_nextCreationOrder = 0;

}  // namespace

WorldDrawn::WorldDrawn() : creationOrder_(g_nextCreationOrder++) {}

}  // namespace engine
