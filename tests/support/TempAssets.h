#pragma once
// A fresh assets folder for one test: made empty, used as the resources root
// while the object lives, then removed. Files may also be written beside it,
// outside the assets folder, to show that paths cannot reach them.
#include <cstdint>
#include <filesystem>
#include <string>

namespace test_support {

class TempAssets {
 public:
  explicit TempAssets(const std::string& tag);
  ~TempAssets();
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  // rel is a UTF-8 path below the assets folder (or beside it, with outside).
  void Write(const std::string& rel, const std::string& bytes, bool outside = false) const;
  const std::filesystem::path& top() const { return top_; }
  std::filesystem::path assets() const { return top_ / "assets"; }

 private:
  std::filesystem::path top_;
};

// The first bytes of a PNG: its signature and an IHDR chunk of that size.
std::string PngHead(uint32_t width, uint32_t height);
// A small SVG: a filled rectangle over the whole view, root width x height
// (and viewBox) with extra root attributes such as data-slice="4 4 4 4".
std::string SvgPicture(int width, int height, const std::string& extra = "", const std::string& fill = "#e04030");

}  // namespace test_support
