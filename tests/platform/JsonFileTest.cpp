// The one reader of JSON data files: every fault is one message naming the
// file, and the line and column where the text has a place for it.
#include "resources/JsonFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Feeds broken texts to JsonFile::Parse, and a folder, an absent file and a good file to
// JsonFile::Read, comparing whole messages. A message starts with the file's name; a fault inside
// the text adds line and column, both counted from 1, and a fault of the file itself has no
// position.
TEST(JsonFileTest, EveryFaultNamesTheFileAndItsPlace) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;  // the whole message after the file's name
  };
  // The column is where the bad part starts: in the first case two spaces, the quoted key, the
  // colon and a space fill 11 columns, so the number stands at 12. A text cut short is reported
  // one past its end, here 12 after 11 characters.
  const Case cases[] = {
      {"a number beyond a double", "{\n  \"price\": 1e999\n}", ":2:12: not valid JSON: number overflow parsing '1e999'"},
      {"a number beyond a double in a list", "[1, -1e400]", ":1:5: not valid JSON: number overflow parsing '-1e400'"},
      {"cut short", "{\"a\": [1, 2", ":1:12: not valid JSON: syntax error while parsing array - unexpected end of input; "
                                     "expected ']'"},
      {"empty", "", ":1:1: not valid JSON: syntax error while parsing value - unexpected end of input; expected '[', "
                    "'{', or a literal"},
      {"invalid UTF-8 in a text", "{\"name\": \"\xff\"}", ":1:11: not valid JSON: syntax error while parsing value - "
                                                          "invalid string: ill-formed UTF-8 byte; last read: '\"<FF>'"},
      {"a second value", "{} {}", ":1:4: not valid JSON: syntax error while parsing value - unexpected '{'; expected "
                                  "end of input"},
  };
  for (const Case& c : cases) {
    nlohmann::json out;
    std::string error;
    EXPECT_FALSE(engine::JsonFile::Parse(c.text, "t.json", out, error)) << c.what;
    EXPECT_EQ(error, std::string("t.json") + c.message) << c.what;
    // The reader also fills JSON that keeps its key order, and both kinds must give the same
    // message.
    nlohmann::ordered_json ordered;
    std::string orderedError;
    EXPECT_FALSE(engine::JsonFile::Parse(c.text, "t.json", ordered, orderedError)) << c.what;
    EXPECT_EQ(orderedError, error) << c.what;
  }
}

TEST(JsonFileTest, AFolderOrAMissingFileIsAFaultNotAnAbort) {
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("pawstrike_jsonfile_" + std::to_string(::getpid()));
  // Makes a folder with a file's name, and its parent along with it.
  fs::create_directories(dir / "Panel.json");
  // The temporary stream closes at the end of this statement, so the text is on disk before Read
  // opens it. 1.7e308 is just below the largest double and must be accepted.
  std::ofstream(dir / "Good.json") << R"({"big": 1.7e308, "n": [1, 2]})";
  nlohmann::json out;
  std::string error;
  EXPECT_FALSE(engine::JsonFile::Read(dir / "Panel.json", out, error));
  EXPECT_EQ(error, (dir / "Panel.json").string() + ": is a folder, not a file");
  EXPECT_FALSE(engine::JsonFile::Read(dir / "Absent.json", out, error));
  EXPECT_EQ(error, (dir / "Absent.json").string() + ": file not found");
  ASSERT_TRUE(engine::JsonFile::Read(dir / "Good.json", out, error)) << error;
  EXPECT_EQ(out["n"][1], 2);
  fs::remove_all(dir);
}

}  // namespace
