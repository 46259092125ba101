#include "support/TempAssets.h"

#include <unistd.h>

#include <fstream>

#include "resources/Resources.h"

namespace fs = std::filesystem;

namespace test_support {

TempAssets::TempAssets(const std::string& tag)
    : top_(fs::temp_directory_path() / ("pawstrike_" + tag + "_" + std::to_string(::getpid()))) {
  fs::remove_all(top_);
  fs::create_directories(assets());
  engine::Resources::SetRoot(assets());
}

TempAssets::~TempAssets() {
  engine::Resources::SetRoot({});
  std::error_code ec;
  fs::remove_all(top_, ec);
}

void TempAssets::Write(const std::string& rel, const std::string& bytes, bool outside) const {
  const fs::path p = (outside ? top_ : assets()) / fs::path(std::u8string(rel.begin(), rel.end()));
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string PngHead(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

std::string SvgPicture(int width, int height, const std::string& extra, const std::string& fill) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
         "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\" " + extra + ">\n<rect x=\"0\" y=\"0\" width=\"" + w +
         "\" height=\"" + h + "\" fill=\"" + fill + "\"/>\n</svg>\n";
}

}  // namespace test_support
