#pragma once
// {"cmd":"moveItem","from":"背包","to":"仓库"}: the last item of one list into the
// other through the loadout's own move, as the backpack screen's transfer button does,
// for scripts that shuffle items without tapping through the screen.
namespace engine {
class ScriptDriver;
}

namespace DriverItemMoves {
void Register(engine::ScriptDriver& driver);
}  // namespace DriverItemMoves
