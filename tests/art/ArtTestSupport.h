#pragma once
// What the art tests share: a fresh temporary folder of its own for each
// ArtFolder (two in one test, or the same test run twice at once, never meet), a list parsed
// from text, and the message of the fault an action raises.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ArtError.h"
#include "ArtList.h"

namespace art {

class ArtFolder {
 public:
  ArtFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    static int made = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("pawstrike-art-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
             std::to_string(getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~ArtFolder() { std::filesystem::remove_all(root_); }

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    const auto file = root_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path root_;
};

// The entries of a list given as text, as if read from "fixture.txt".
inline std::vector<ArtEntry> ParseText(const std::string& text) {
  std::istringstream in(text);
  return ArtList::Parse(in, "fixture.txt");
}

// The ArtError message the action throws, or "" when it throws none.
inline std::string FaultOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ArtError& e) {
    return e.what();
  }
  return "";
}

}  // namespace art
