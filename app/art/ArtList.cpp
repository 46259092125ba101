/*
 * Reads the list line by line and turns each line that is neither blank nor a comment into one
 * checked ArtEntry. Parse strips line-ending and byte-order leftovers, Tokens splits the line, and
 * ParseLine fills the entry through SetOption before CheckKind and CheckPlaceholders judge it as a
 * whole. Every fault is thrown at once as an ArtError, so no partial list is returned. Rule lines
 * keep their placeholders here; they are only checked against the names the Catalogue offers.
 */
#include "ArtList.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>

#include "ArtError.h"
#include "ArtPath.h"
#include "Catalogue.h"
#include "MusicLoop.h"
#include "PictureKind.h"
#include "SoundEffects.h"

namespace art {
namespace {

constexpr int kMaxSide = 4096;

// Splits a line at white space; a value after `key=` may be quoted to hold spaces.
std::vector<std::string> Tokens(const std::string& line, const std::string& where) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    std::string token;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') {
      // A quoted stretch joins the current token without its quotes, so label="two words" becomes
      // the single token label=two words. There is no escape for a quote inside quotes.
      if (line[at] != '"') {
        token += line[at++];
        continue;
      }
      const std::size_t close = line.find('"', at + 1);
      if (close == std::string::npos) throw ArtError(where + ": a quote is not closed");
      token += line.substr(at + 1, close - at - 1);
      at = close + 1;
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

bool ParseSide(std::string_view text, int& out) {
  // The whole text must be used up, so "64px" fails although its digits parse. An empty text or a
  // number too large for int fails through ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 1 && out <= kMaxSide;
}

void ParseSize(ArtEntry& entry, const std::string& value, const std::string& where) {
  // Splits at the first x: "128x64" gives 128 and 64, while "1x2x3" leaves "2x3" for the height,
  // which ParseSide refuses.
  const std::size_t x = value.find('x');
  if (x == std::string::npos || !ParseSide(std::string_view(value).substr(0, x), entry.width) ||
      !ParseSide(std::string_view(value).substr(x + 1), entry.height))
    throw ArtError(where + ": size \"" + value + "\" is not WIDTHxHEIGHT with sides from 1 to " +
                   std::to_string(kMaxSide));
}

void SetOption(ArtEntry& entry, const std::string& token, const std::string& where) {
  // Splits at the first equals sign, so a value may itself hold one.
  const std::size_t eq = token.find('=');
  if (eq == std::string::npos || eq == 0) throw ArtError(where + ": \"" + token + "\" is not key=value");
  const std::string key = token.substr(0, eq);
  const std::string value = token.substr(eq + 1);
  if (value.empty()) throw ArtError(where + ": " + key + " has no value");
  if (key == "label") {
    entry.label = value;
  } else if (key == "size") {
    ParseSize(entry, value, where);
  } else if (key == "recipe") {
    entry.recipe = value;
  } else if (key == "each") {
    entry.each = value;
  } else {
    throw ArtError(where + ": unknown option \"" + key + "\" (label, size, recipe, each)");
  }
}

// Braces are only meaningful in a path that walks catalogue records.
void CheckPlaceholders(const ArtEntry& entry, const std::string& where) {
  // The result is empty both for a line without each= and for an unknown rule name; the next test
  // tells the two apart.
  const std::vector<std::string_view> allowed = Catalogue::Placeholders(entry.each);
  if (!entry.each.empty() && allowed.empty())
    throw ArtError(where + ": each=" + entry.each + " is no catalogue rule (item, gun-skin, rare-level)");
  for (std::size_t open = entry.path.find('{'); open != std::string::npos; open = entry.path.find('{', open + 1)) {
    const std::size_t close = entry.path.find('}', open);
    if (close == std::string::npos) throw ArtError(where + ": a { in the path is not closed");
    const std::string name = entry.path.substr(open + 1, close - open - 1);
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
      throw ArtError(where + ": {" + name + "} is not a placeholder" +
                     (entry.each.empty() ? std::string(" (only lines with each= have them)")
                                         : " of each=" + entry.each));
  }
  // Without a placeholder each record would give the same path, and ArtGenerator::Expand would
  // keep just the first.
  if (!entry.each.empty() && entry.path.find('{') == std::string::npos)
    throw ArtError(where + ": each=" + entry.each + " needs a {placeholder} in the path");
}

void CheckKind(const ArtEntry& entry, const std::string& where) {
  if (entry.IsSound()) {
    const bool known = entry.kind == "sound" ? SoundEffects::Has(entry.recipe) : MusicLoop::Has(entry.recipe);
    // Tested before `known`, so a missing recipe gets its own message instead of being called an
    // unknown one.
    if (entry.recipe.empty()) throw ArtError(where + ": a " + entry.kind + " needs recipe=NAME");
    if (!known) throw ArtError(where + ": \"" + entry.recipe + "\" is no " + entry.kind + " recipe");
    // Testing the width alone is enough, as ParseSize sets both sides or throws.
    if (entry.width || !entry.label.empty() || !entry.each.empty())
      throw ArtError(where + ": a " + entry.kind + " takes only recipe=");
    return;
  }
  if (!PictureKind::Find(entry.kind)) throw ArtError(where + ": unknown kind \"" + entry.kind + "\"");
  if (!entry.recipe.empty()) throw ArtError(where + ": recipe= belongs to sounds, not to a " + entry.kind);
}

// Needs at least one token, which Parse ensures by skipping blank lines. The checks run after all
// options are read, so the order of options on a line does not matter.
ArtEntry ParseLine(const std::vector<std::string>& tokens, const std::string& where) {
  ArtEntry entry;
  entry.kind = tokens[0];
  if (tokens.size() < 2) throw ArtError(where + ": a path must follow the kind \"" + entry.kind + "\"");
  entry.path = tokens[1];
  // Catches a line such as `icon label=x`, where the path was left out. It also means that no path
  // may hold an equals sign.
  if (entry.path.find('=') != std::string::npos) throw ArtError(where + ": a path must follow the kind, not an option");
  std::map<std::string, bool> seen;
  for (std::size_t i = 2; i < tokens.size(); ++i) {
    // A token without an equals sign becomes a key as a whole; SetOption then refuses it.
    const std::string key = tokens[i].substr(0, tokens[i].find('='));
    if (seen[key]) throw ArtError(where + ": " + key + " is given twice");
    seen[key] = true;
    SetOption(entry, tokens[i], where);
  }
  if (const char* fault = ArtPath::Fault(entry.path))
    throw ArtError(where + ": bad path \"" + entry.path + "\": " + fault);
  CheckKind(entry, where);
  CheckPlaceholders(entry, where);
  // A rule's path still holds placeholders, so Catalogue::Expand picks the missing label once they
  // are filled in.
  if (entry.label.empty() && entry.each.empty()) entry.label = ArtPath::LastSegment(entry.path);
  return entry;
}

}  // namespace

std::vector<ArtEntry> ArtList::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ArtError("the list " + ArtPath::ToUtf8(file) + " cannot be read (does the file exist?)");
  return Parse(in, ArtPath::ToUtf8(file));
}

std::vector<ArtEntry> ArtList::Parse(std::istream& in, const std::string& fileName) {
  std::vector<ArtEntry> entries;
  std::map<std::string, int> lineOfPath;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A UTF-8 byte-order mark would otherwise become part of the first line's kind, or hide a
    // leading #.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    // getline cuts only at the line feed, so lines ending in CR LF still carry the CR.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string where = fileName + " line " + std::to_string(number);
    const std::vector<std::string> tokens = Tokens(line, where);
    ArtEntry entry = ParseLine(tokens, where);
    entry.file = fileName;
    entry.line = number;
    // Paths are compared across all kinds, so a sound and a picture cannot share one. Rule paths
    // are compared with their placeholders unfilled.
    if (const auto [it, added] = lineOfPath.emplace(entry.path, number); !added)
      throw ArtError(where + ": \"" + entry.path + "\" is listed already on line " + std::to_string(it->second));
    entries.push_back(std::move(entry));
  }
  // getline stops the loop at the end of the file and on a read error alike; only bad() tells a
  // list cut short from a complete one.
  if (in.bad()) throw ArtError("the list " + fileName + " could not be read to its end");
  return entries;
}

}  // namespace art
