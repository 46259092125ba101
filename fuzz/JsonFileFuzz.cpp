// Any bytes as a data file (the built catalogue, a layout, a map, a filter):
// the reader either parses them or names the fault, and never aborts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "resources/JsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json plain;
  std::string error;
  const bool parsed = engine::JsonFile::Parse(text, "f.json", plain, error);
  nlohmann::ordered_json ordered;
  engine::JsonFile::Fault fault;
  // Both forms agree on what is JSON, and a fault always has a place and a message.
  if (engine::JsonFile::Parse(text, ordered, fault) != parsed) __builtin_trap();
  if (!parsed && (fault.line == 0 || fault.column == 0 || error.rfind("f.json:", 0) != 0)) __builtin_trap();
  return 0;
}
