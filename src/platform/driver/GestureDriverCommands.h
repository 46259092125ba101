#pragma once
// The driver's gestures that take more than a tap: a drag along a path of
// points (lists, the small map, strokes that scratch) and scrolling a list.
namespace engine {
class ScriptDriver;

namespace GestureDriverCommands {
void Register(ScriptDriver& driver);
}  // namespace GestureDriverCommands

}  // namespace engine
