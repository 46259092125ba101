#include "resources/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::JsonFile {
namespace {

// Finds where a parse fails: the parser reports the byte of every fault to a
// SAX handler, out-of-range numbers included, which its exceptions do not.
class FaultFinder : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
    // A number out of range is reported after it was read: point at its start.
    const bool afterToken = dynamic_cast<const nlohmann::detail::out_of_range*>(&e) != nullptr;
    offset = afterToken ? position - std::min(position, token.size()) : (position > 0 ? position - 1 : 0);
    const std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 3: syntax error ..." -> after the place.
    const size_t colon = what.find(": ");
    message = colon == std::string::npos ? what : what.substr(colon + 2);
    if (const size_t tag = message.find("] "); tag != std::string::npos) message = message.substr(tag + 2);
    return false;
  }

  size_t offset = 0;
  std::string message;
};

// The parser quotes what it last read, which may be the very bytes that are not
// UTF-8: shown as <FF>, so that the message itself is always valid text.
std::string Printable(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x80) out += static_cast<char>(c);
    else out += std::string("<") + kHex[c >> 4] + kHex[c & 15] + ">";
  }
  return out;
}

void Locate(std::string_view text, size_t offset, Fault& fault) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  fault.line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  const size_t lineStart = before.rfind('\n');
  fault.column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
}

template <class J>
bool ParseAt(std::string_view text, J& out, Fault& fault) {
  J parsed = J::parse(text, nullptr, false);
  if (!parsed.is_discarded()) {
    out = std::move(parsed);
    return true;
  }
  FaultFinder finder;
  nlohmann::json::sax_parse(text, &finder);
  Locate(text, finder.offset, fault);
  fault.message = "not valid JSON: " + Printable(finder.message);
  return false;
}

template <class J>
bool ParseAny(std::string_view text, const std::string& name, J& out, std::string& error) {
  Fault fault;
  if (ParseAt(text, out, fault)) return true;
  error = name + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) + ": " + fault.message;
  return false;
}

template <class J>
bool ReadAny(const std::filesystem::path& path, J& out, std::string& error) {
  const std::string name = path.string();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return error = name + ": is a folder, not a file", false;
  if (!std::filesystem::is_regular_file(path, ec)) return error = name + ": file not found", false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in) return error = name + ": cannot be read", false;
  return ParseAny(text.str(), name, out, error);
}

}  // namespace

bool Read(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
  return ReadAny(path, out, error);
}
bool Read(const std::filesystem::path& path, nlohmann::ordered_json& out, std::string& error) {
  return ReadAny(path, out, error);
}
bool Parse(std::string_view text, const std::string& name, nlohmann::json& out, std::string& error) {
  return ParseAny(text, name, out, error);
}
bool Parse(std::string_view text, const std::string& name, nlohmann::ordered_json& out, std::string& error) {
  return ParseAny(text, name, out, error);
}

bool Parse(std::string_view text, nlohmann::ordered_json& out, Fault& fault) { return ParseAt(text, out, fault); }

}  // namespace engine::JsonFile
