#pragma once
// The one way a data file in JSON is read. Whatever is wrong with it (a folder or
// a missing file, text that is no JSON, a number beyond what a double holds such
// as 1e999) comes back as one message that names the file and, where the fault
// has one, its line and column: "ui/Panel.json:3:17: number overflow ...".
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::JsonFile {

bool Read(const std::filesystem::path& path, nlohmann::json& out, std::string& error);
bool Read(const std::filesystem::path& path, nlohmann::ordered_json& out, std::string& error);
// Text already read, named in the message as `name`.
bool Parse(std::string_view text, const std::string& name, nlohmann::json& out, std::string& error);
bool Parse(std::string_view text, const std::string& name, nlohmann::ordered_json& out, std::string& error);

// Where a parse failed (1-based line and byte column) and why.
struct Fault {
  size_t line = 0;
  size_t column = 0;
  std::string message;  // "not valid JSON: number overflow parsing '1e999'"
};
bool Parse(std::string_view text, nlohmann::ordered_json& out, Fault& fault);

}  // namespace engine::JsonFile
