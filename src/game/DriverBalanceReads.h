#pragma once
// The driver's read of the balance table (core/Balance.h), so that a script
// compares what the game does with the number the table gives:
// {"cmd":"read","what":"balance","name":"kReviveMutekiTime"} is 3; a range or a
// price list is a list. Without a name, the whole table keyed by name, each
// line with its "value" and its "why".
namespace engine {
class ScriptDriver;
}

namespace DriverBalanceReads {

void Register(engine::ScriptDriver& driver);

}  // namespace DriverBalanceReads
