#pragma once
// The driver's commands on the screen and the devices: tap a widget by path
// (at its centre or at a point of it), drag and scroll (GestureDriverCommands),
// work a stick, hold keys, answer the next advert, and read texts, visibility,
// a widget's rectangle, picture and fill, the host state codes and what the
// audio played.
namespace engine {
class ScriptDriver;
class HeadlessHostBridge;
class HeadlessAudio;

namespace UiDriverCommands {
// host and audio may be null when the run uses other back ends.
void Register(ScriptDriver& driver, HeadlessHostBridge* host, HeadlessAudio* audio);
}  // namespace UiDriverCommands

}  // namespace engine
