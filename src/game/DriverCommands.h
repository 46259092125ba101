#pragma once
// What the automation driver can read and do in the game state: the fields of
// GameManager, and a few of its operations for setting a scene up.
namespace engine {
class ScriptDriver;
}

namespace DriverCommands {

// {"cmd":"read","what":"field","name":"coinNum"} and the other GameManager fields;
// {"cmd":"game","op":"ChangeCoin","value":500} and the other operations.
void Register(engine::ScriptDriver& driver);

}  // namespace DriverCommands
