#pragma once
// The driver's view of where saved progress goes: a disk that fills up or fails below
// the preference store ({"cmd":"disk","state":"full"}), and whether the file holds
// every value ({"cmd":"read","what":"saves"}).
namespace engine {
class ScriptDriver;

namespace PrefsDriverCommands {
void Register(ScriptDriver& driver);
}  // namespace PrefsDriverCommands

}  // namespace engine
