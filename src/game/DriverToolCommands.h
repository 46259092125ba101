#pragma once
// The driver's read of the game's small tools, called with arguments from the
// script: {"cmd":"read","what":"tool","name":"TimeToStrTool","args":[75]}.
// Arguments of the wrong kind or number are a bad line, named with the tool's
// parameters.
namespace engine {
class ScriptDriver;
}

namespace DriverToolCommands {

void Register(engine::ScriptDriver& driver);

}  // namespace DriverToolCommands
