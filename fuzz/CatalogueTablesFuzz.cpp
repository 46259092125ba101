// Any bytes as one of the catalogue tool's sources: the first line names the
// file ("guns.csv", "DarkLevelHardFilter.json" ...), the rest is its text, the
// other sources are the shipped ones. The tool builds the catalogue or refuses
// with a CatalogueFault naming the file; any other exception would end the
// tool with a signal, and escapes to the fuzzer as a crash.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "items/CatalogueAssets.h"
#include "items/CatalogueBuilder.h"
#include "items/CatalogueFault.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 8> kSources = {
    CatalogueBuilder::kGunTable,  CatalogueBuilder::kArmorTable,   CatalogueBuilder::kBulletTable,
    CatalogueBuilder::kHealTable, CatalogueBuilder::kSellTable,    CatalogueBuilder::kGunSkinTable,
    CatalogueBuilder::kNormalFilter, CatalogueBuilder::kHardFilter};

const fs::path& TablesDir() {
  static const fs::path dir = fs::temp_directory_path() / ("pawstrike_fuzz_tables_" + std::to_string(::getpid()));
  return dir;
}

// A copy of the shipped sources, made once per process and gone with it.
fs::path Tables() {
  fs::create_directories(TablesDir());
  for (std::string_view name : kSources)
    fs::copy_file(AssetsRoot() / "data" / name, TablesDir() / name, fs::copy_options::overwrite_existing);
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(TablesDir(), ec);
  });
  return TablesDir();
}

void Write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path tables = Tables();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return 0;
  const std::string_view name = input.substr(0, newline);
  bool known = false;
  for (std::string_view s : kSources) known = known || s == name;
  if (!known) return 0;
  const fs::path file = tables / name;
  std::ifstream shipped(file, std::ios::binary);
  const std::string original{std::istreambuf_iterator<char>(shipped), {}};
  shipped.close();
  Write(file, input.substr(newline + 1));
  try {
    (void)CatalogueBuilder::FileText(CatalogueBuilder::Build(tables));
  } catch (const CatalogueFault& fault) {
    if (fault.file.find(tables.string()) != 0) __builtin_trap();  // the fault names no file of the tables
  }
  Write(file, original);
  return 0;
}
