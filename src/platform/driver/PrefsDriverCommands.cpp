/*
 * Adds a disk action and a saves query to a ScriptDriver. The action switches the state of the
 * disk through PrefsDisk, and the query reports what PlayerPrefs says about its writes, so a
 * script breaks the disk first, lets the game save, and then reads the result.
 */
#include "driver/PrefsDriverCommands.h"

#include <climits>
#include <string>

#include "driver/DriverArgs.h"
#include "driver/ScriptDriver.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PrefsDisk.h"

namespace engine {
namespace {

using Json = nlohmann::json;

bool SetDisk(const Json& a, std::string& e) {
  std::string state;
  if (!DriverArgs::Text(a, "state", state, e)) return false;
  if (state == "normal") {
    PrefsDisk::Restore();
  } else if (state == "failing") {
    PrefsDisk::Break();
  } else if (state == "full") {
    int free = 0;
    // Without "free" the disk is filled with 0 left. The number is checked before Fill, so a bad
    // one leaves the disk as it was.
    if (a.contains("free") && !DriverArgs::WholeNumber(a, "free", 0, INT_MAX, free, e)) return false;
    PrefsDisk::Fill(free);
  } else {
    return e = "\"state\" is \"full\", \"failing\" or \"normal\", not \"" + state + "\"", false;
  }
  return true;
}

const char* FaultName(PlayerPrefs::WriteFault fault) {
  switch (fault) {
    case PlayerPrefs::WriteFault::None: return "none";
    case PlayerPrefs::WriteFault::DiskFull: return "diskFull";
    case PlayerPrefs::WriteFault::Other: return "other";
  }
  // Reached only by a value outside the enumeration.
  return "other";
}

}  // namespace

void PrefsDriverCommands::Register(ScriptDriver& driver) {
  driver.RegisterAction("disk", SetDisk);
  driver.RegisterQuery("saves", [](const Json&, Json& v, std::string&) {
    v = {{"unsaved", FaultName(PlayerPrefs::Unsaved())}, {"failingStreaks", PlayerPrefs::FailingStreaks()}};
    return true;
  });
}

}  // namespace engine
