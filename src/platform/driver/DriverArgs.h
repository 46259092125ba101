#pragma once
// Reading the fields of a script line. Each reader returns false with error
// set ("needs a number \"n\"") when the field is missing or of the wrong type,
// so that a bad line is reported with its number instead of stopping the run.
// The Optional... readers leave out untouched when the field is absent.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine::DriverArgs {

using Json = nlohmann::json;

// The most a line may run at once: frames, and seconds of real or game time.
inline constexpr long long kMostFrames = 10'000'000;
inline constexpr double kMostSeconds = 36000;

// Numbers are checked against their range where they are read, never wrapped:
// a whole number is written 5 or 5.0 (not 2.5, not "5") and fits its range.
bool Number(const Json& args, const char* key, double& out, std::string& error);
bool Number(const Json& args, const char* key, double least, double most, double& out, std::string& error);
bool WholeNumber(const Json& args, const char* key, int& out, std::string& error);  // any 32-bit value
bool WholeNumber(const Json& args, const char* key, long long least, long long most, int& out, std::string& error);
// Any whole number of 64 bits, signed or not, as its 64 bits (a seed).
bool Bits64(const Json& args, const char* key, uint64_t& out, std::string& error);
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
