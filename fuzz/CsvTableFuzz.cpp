// Any bytes as a catalogue table (CSV): read, or refused with a fault naming
// the file, line and column; never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "items/CatalogueFault.h"
#include "items/CsvTable.h"

namespace {

std::string TableName() { return "pawstrike_fuzz_" + std::to_string(::getpid()) + ".csv"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = [] {
    std::atexit([] { std::filesystem::remove(std::filesystem::temp_directory_path() / TableName()); });
    return std::filesystem::temp_directory_path() / TableName();
  }();
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  try {
    (void)CsvTable::Read(file);
  } catch (const CatalogueFault& fault) {
    if (fault.file != file.string()) __builtin_trap();
  }
  return 0;
}
