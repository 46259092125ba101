#pragma once
// Reading the fields of a script line. Each reader returns false with error
// set ("needs a number \"n\"") when the field is missing or of the wrong type,
// so that a bad line is reported with its number instead of stopping the run.
// The Optional... readers leave out untouched when the field is absent.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine::DriverArgs {

using Json = nlohmann::json;

bool Number(const Json& args, const char* key, double& out, std::string& error);
bool WholeNumber(const Json& args, const char* key, int& out, std::string& error);
bool Text(const Json& args, const char* key, std::string& out, std::string& error);
bool OptionalNumber(const Json& args, const char* key, double& out, std::string& error);
bool OptionalText(const Json& args, const char* key, std::string& out, std::string& error);
bool OptionalBool(const Json& args, const char* key, bool& out, std::string& error);

// A point written [x, y].
bool IsPoint(const Json& value);
Vector2 ToPoint(const Json& value);
bool Point(const Json& args, const char* key, Vector2& out, std::string& error);
// A list of at least `least` points: [[x, y], [x, y] ...].
bool Points(const Json& args, const char* key, size_t least, std::vector<Vector2>& out, std::string& error);

}  // namespace engine::DriverArgs
