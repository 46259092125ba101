// The window's options: fullscreen or windowed (not both), a frame cap, and a
// screenshot only at the end of a script run in the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/CommandLine.h"

using engine::CommandLine;

namespace {

// One command line and its expected outcome. An empty fullscreen means that neither window flag
// was given, which differs from false, the result of --window.
struct OptionCase {
  std::vector<std::string> args;
  bool ok;
  std::optional<bool> fullscreen;
};

class WindowOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(WindowOptions, AreReadOrRefused) {
  const OptionCase c = GetParam();
  const CommandLine cl = CommandLine::Parse(c.args);
  EXPECT_EQ(cl.error.empty(), c.ok) << cl.error;
  // A refused line is judged by its error alone, so the fullscreen value in such a row is not
  // compared.
  if (c.ok) {
    EXPECT_EQ(cl.fullscreen, c.fullscreen);
  }
}

// Repeating the same window flag is accepted, while the two opposite flags together are refused. A
// screenshot needs a script, no --headless and a file name that is not empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowOptions,
    ::testing::Values(OptionCase{{}, true, std::nullopt}, OptionCase{{"--fullscreen"}, true, true},
                      OptionCase{{"--window"}, true, false}, OptionCase{{"--window", "--window"}, true, false},
                      OptionCase{{"--fullscreen", "--window"}, false, std::nullopt},
                      OptionCase{{"--script", "a.jsonl", "--screenshot", "a.png"}, true, std::nullopt},
                      OptionCase{{"--screenshot", "a.png"}, false, std::nullopt},
                      OptionCase{{"--headless", "--script", "a.jsonl", "--screenshot", "a.png"}, false, std::nullopt},
                      OptionCase{{"--script", "a.jsonl", "--screenshot"}, false, std::nullopt},
                      OptionCase{{"--script", "a.jsonl", "--screenshot", ""}, false, std::nullopt}));

// Plain tests register under WindowOptions and the table above under Cases/WindowOptions, so the
// two can share the name.
TEST(WindowOptions, TheFrameCapIsAWholeNumber) {
  EXPECT_FALSE(CommandLine::Parse({}).maxFps.has_value());
  EXPECT_EQ(CommandLine::Parse({"--max-fps", "30"}).maxFps, 30);
  // Zero is a value in its own right: it is kept as 0, whereas leaving the option out leaves
  // maxFps empty.
  EXPECT_EQ(CommandLine::Parse({"--max-fps", "0"}).maxFps, 0);
  for (const char* bad : {"-1", "abc", "30.5", ""}) EXPECT_FALSE(CommandLine::Parse({"--max-fps", bad}).error.empty()) << bad;
  EXPECT_FALSE(CommandLine::Parse({"--max-fps"}).error.empty());
}

TEST(SoakOptions, MinutesAndSeedAreWholeNumbers) {
  const CommandLine cl = CommandLine::Parse({"--headless", "--soak", "60", "--seed", "7"});
  EXPECT_TRUE(cl.error.empty()) << cl.error;
  EXPECT_EQ(cl.soakMinutes, 60);
  EXPECT_EQ(cl.seed, 7u);
  // Zero minutes are refused here although a frame cap of 0 is accepted. The last row pairs a
  // valid soak with a script, which is refused too.
  const std::vector<std::vector<std::string>> refused = {
      {"--soak", "0"},   {"--soak", "-5"},  {"--soak", "1.5"}, {"--soak", "ten"},
      {"--soak"},        {"--seed", "-1"},  {"--seed", "x"},   {"--soak", "2", "--script", "a.jsonl"}};
  for (const auto& args : refused) EXPECT_FALSE(CommandLine::Parse(args).error.empty()) << args[0] << " " << args.back();
}

TEST(WindowOptions, UsageListsThem) {
  const std::string usage = CommandLine::Usage("pawstrike");
  // Names are searched for as substrings, so the order and wording of the usage text may change
  // freely.
  for (const char* option : {"--fullscreen", "--window", "--max-fps", "--screenshot", "--data-dir", "--log", "--help", "--version",
                             "--soak", "--seed"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
