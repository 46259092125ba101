/*
 * Reads an SVG's natural size and nine-slice border from its root start tag with a small scanner,
 * and rewrites that tag to show the picture at another size, mirrored or turned. Parse finds the
 * root, gathers its attributes and settles the size; Read gives it the head of a file, and Placed
 * runs it as a check before building new text. Failures give nothing and a fault worded to follow
 * the file's name.
 */
#include "resources/SvgInfo.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <algorithm>
#include <map>
#include <vector>

namespace engine {
namespace {

// The root element must start within this much of the file.
constexpr size_t kHeadBytes = 64 * 1024;
// Larger sides are refused, which also keeps later rounding to int in range.
constexpr float kMaxSide = 16384;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void SkipSpace(std::string_view text, size_t& at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
}

// Moves past the XML declaration, comments, processing instructions and the
// doctype before the root; false when one of them never ends.
bool SkipProlog(std::string_view text, size_t& at) {
  if (text.substr(at, 3) == "\xEF\xBB\xBF") at += 3;
  for (;;) {
    SkipSpace(text, at);
    std::string_view end;
    // Comments are tested before "<!", which they also start with: a '>' inside a comment must not
    // end it.
    if (text.substr(at, 4) == "<!--") end = "-->";
    else if (text.substr(at, 2) == "<?") end = "?>";
    else if (text.substr(at, 2) == "<!") end = ">";
    else return true;
    const size_t close = text.find(end, at + 2);
    if (close == std::string_view::npos) return false;
    at = close + end.size();
  }
}

using Attributes = std::map<std::string, std::string, std::less<>>;

// The root's attributes by name, and where its start tag ends (its '>' or
// "/>"); false (with fault) when the tag is cut off or malformed.
bool ReadAttributes(std::string_view text, size_t at, Attributes& out, size_t& end, std::string& fault) {
  for (;;) {
    SkipSpace(text, at);
    if (at >= text.size()) return fault = "has a root element that never ends", false;
    // Stopping at the '/' as well lets Placed tell a root that closes itself.
    if (text[at] == '>' || text[at] == '/') return end = at, true;
    const size_t nameStart = at;
    while (at < text.size() && !IsSpace(text[at]) && text[at] != '=' && text[at] != '>' && text[at] != '/') ++at;
    const std::string name(text.substr(nameStart, at - nameStart));
    SkipSpace(text, at);
    if (at >= text.size() || text[at] != '=') return fault = "has an attribute \"" + name + "\" without a value", false;
    ++at;
    SkipSpace(text, at);
    if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
      return fault = "has an attribute \"" + name + "\" whose value is not quoted", false;
    // Only the same kind of quote ends the value, so the other kind may stand inside it.
    const size_t close = text.find(text[at], at + 1);
    if (close == std::string_view::npos) return fault = "has a root element that never ends", false;
    // emplace keeps the first value when a name is repeated.
    out.emplace(name, std::string(text.substr(at + 1, close - at - 1)));
    at = close + 1;
  }
}

// Numbers separated by spaces or commas; nothing when any is not a plain number.
std::optional<std::vector<float>> Numbers(std::string_view value) {
  std::vector<float> out;
  size_t at = 0;
  for (;;) {
    while (at < value.size() && (IsSpace(value[at]) || value[at] == ',')) ++at;
    // An empty value gives an empty list, not a failure, so callers check the count.
    if (at >= value.size()) return out;
    float v = 0;
    // from_chars ignores the locale and stops at the first character that does not fit. The next
    // round starts there, so "10em" reads 10 and then fails at "em".
    const auto [end, ec] = std::from_chars(value.data() + at, value.data() + value.size(), v);
    // from_chars accepts "inf" and "nan", hence the second test.
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    at = static_cast<size_t>(end - value.data());
    out.push_back(v);
  }
}

// A width or height: a number, "px" allowed; anything else is not a natural size.
std::optional<float> Length(const std::string& name, const std::string& value, std::string& fault) {
  std::string_view v = value;
  // "24px" becomes "24"; a bare "px" is left alone and fails as a number.
  if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
  const auto n = Numbers(v);
  if (!n || n->size() != 1) return fault = "has a " + name + " \"" + value + "\" that is not a size in pixels", std::nullopt;
  if (!((*n)[0] > 0) || (*n)[0] > kMaxSide)
    return fault = "has an impossible " + name + " \"" + value + "\"", std::nullopt;
  return (*n)[0];
}

// The four numbers are left, top, right and bottom. Opposite borders may meet but not overlap: on
// a width of 24, 12 and 12 pass while 12 and 13 are refused.
std::optional<SpriteBorder> Slice(const std::string& value, float width, float height, std::string& fault) {
  const auto n = Numbers(value);
  if (!n || n->size() != 4) return fault = "has a data-slice \"" + value + "\" that is not four numbers", std::nullopt;
  const SpriteBorder b{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
  if (b.left < 0 || b.top < 0 || b.right < 0 || b.bottom < 0 || b.left + b.right > width ||
      b.top + b.bottom > height)
    return fault = "has a data-slice \"" + value + "\" that does not fit its size", std::nullopt;
  return b;
}

// The root element's start tag: [begin, end) holds "<svg" and its attributes.
struct RootTag {
  size_t begin = 0, end = 0;
  Attributes attributes;
};

std::optional<RootTag> FindRoot(std::string_view text, std::string& fault) {
  RootTag root;
  if (!SkipProlog(text, root.begin)) return fault = "has a comment or declaration that never ends", std::nullopt;
  const size_t at = root.begin;
  // The name must end after "<svg", so that an element such as "<svgx" is not taken for the root.
  // The length is tested before that character is read.
  if (text.substr(at, 4) != "<svg" || at + 4 >= text.size() ||
      !(IsSpace(text[at + 4]) || text[at + 4] == '>' || text[at + 4] == '/'))
    return fault = "is not an SVG (no <svg> root element)", std::nullopt;
  if (!ReadAttributes(text, at + 4, root.attributes, root.end, fault)) return std::nullopt;
  return root;
}

}  // namespace

std::optional<SvgHeader> SvgInfo::Parse(std::string_view text, std::string& fault) {
  const std::optional<RootTag> root = FindRoot(text, fault);
  if (!root) return std::nullopt;
  const Attributes& attributes = root->attributes;

  // Without width and height the view box gives the size.
  std::array<std::optional<float>, 2> size;
  if (const auto box = attributes.find("viewBox"); box != attributes.end()) {
    const auto n = Numbers(box->second);
    if (!n || n->size() != 4) return fault = "has a viewBox \"" + box->second + "\" that is not four numbers", std::nullopt;
    // Four numbers with an unusable size are passed over, since width and height may still give
    // it.
    if ((*n)[2] > 0 && (*n)[2] <= kMaxSide && (*n)[3] > 0 && (*n)[3] <= kMaxSide) size = {(*n)[2], (*n)[3]};
  }
  const std::array<const char*, 2> names{"width", "height"};
  for (size_t i = 0; i < names.size(); ++i) {
    if (const auto it = attributes.find(names[i]); it != attributes.end()) {
      // Each attribute replaces only its own side: a viewBox "0 0 48 24" with width="96" and no
      // height gives 96 x 24. A bad width or height fails even when the view box would do.
      if (!(size[i] = Length(names[i], it->second, fault))) return std::nullopt;
    } else if (!size[i]) {
      return fault = std::string("has no ") + names[i] + " (and no usable viewBox)", std::nullopt;
    }
  }
  SvgHeader header{*size[0], *size[1], {}};
  if (const auto slice = attributes.find("data-slice"); slice != attributes.end()) {
    const auto border = Slice(slice->second, header.width, header.height, fault);
    if (!border) return std::nullopt;
    header.border = *border;
  }
  return header;
}

std::optional<std::string> SvgInfo::Placed(std::string_view text, const SvgPlacement& place, int& outWidth,
                                           int& outHeight, std::string& fault) {
  const std::optional<SvgHeader> header = Parse(text, fault);
  if (!header) return std::nullopt;
  // Parse has already found the root in this same text, so the result holds a value.
  const RootTag root = *FindRoot(text, fault);
  std::string out(text.substr(0, root.begin));
  out += "<svg";
  for (const auto& [name, value] : root.attributes) {
    // These four are written anew below; copying them too would repeat an attribute, which XML
    // forbids.
    if (name == "width" || name == "height" || name == "viewBox" || name == "preserveAspectRatio") continue;
    // Values keep their own entities; only a double quote in one needs another quote round it.
    const char quote = value.find('"') == std::string::npos ? '"' : '\'';
    out += " " + name + "=" + quote + value + quote;
  }
  const auto box = root.attributes.find("viewBox");
  // Without a view box the natural size stands in for it, so a 24 x 12 picture still stretches to
  // the new size instead of being cropped.
  const std::string viewBox = box != root.attributes.end()
                                  ? box->second
                                  : "0 0 " + std::to_string(header->width) + " " + std::to_string(header->height);
  const bool upright = place.turnDeg == 0 && !place.mirrorX && !place.mirrorY;
  if (upright) {
    // The view box stretched over the new size, aspect given up.
    outWidth = place.width, outHeight = place.height;
    out += " width=\"" + std::to_string(outWidth) + "\" height=\"" + std::to_string(outHeight) + "\" viewBox=\"" +
           viewBox + "\" preserveAspectRatio=\"none\"";
    // Goes on from the '>' or '/', so a root that closes itself still does.
    out += text.substr(root.end);
    return out;
  }
  // Turned or mirrored: the picture's content in a group that stretches the
  // view box to width x height, mirrors it, turns it and centres it in the
  // box that holds it turned.
  const auto view = Numbers(viewBox);
  // Parse accepts a view box of zero width or height when the attributes give the size, but the
  // scales below divide by both.
  if (!view || view->size() != 4 || !((*view)[2] > 0) || !((*view)[3] > 0))
    return fault = "has a viewBox \"" + viewBox + "\" that cannot be turned", std::nullopt;
  const float radians = place.turnDeg * 3.14159265f / 180;
  const float c = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
  const float w = static_cast<float>(place.width), h = static_cast<float>(place.height);
  // The upright box round the turned picture: 30 x 10 turned by 90 degrees needs 10 x 30. The
  // small subtraction keeps a rounding error in the cosine from raising 10 to 11.
  outWidth = std::max(1, static_cast<int>(std::ceil(w * c + h * sn - 1e-3f)));
  outHeight = std::max(1, static_cast<int>(std::ceil(w * sn + h * c - 1e-3f)));
  // The last closing tag is the root's; those of nested svg elements stay in the content.
  const size_t close = text.rfind("</svg>");
  // Also empty when no closing tag follows the root's start tag, as when the only one stands in a
  // comment before it.
  const bool empty = text[root.end] == '/' || close == std::string_view::npos || close < root.end;
  const std::string_view content = empty ? std::string_view() : text.substr(root.end + 1, close - root.end - 1);
  // A negative scale mirrors about the centre, because the centre is moved to the origin first.
  const float sx = (place.mirrorX ? -w : w) / (*view)[2], sy = (place.mirrorY ? -h : h) / (*view)[3];
  // SVG applies the rightmost transform first: centre to the origin, scale, turn, then out to the
  // middle of the new box. A view box "0 0 24 24" placed at 48 x 48 and turned by 90 degrees moves
  // by -12, scales by 2, turns and moves by 24.
  out += " width=\"" + std::to_string(outWidth) + "\" height=\"" + std::to_string(outHeight) + "\" viewBox=\"0 0 " +
         std::to_string(outWidth) + " " + std::to_string(outHeight) + "\"><g transform=\"translate(" +
         std::to_string(outWidth / 2.0f) + " " + std::to_string(outHeight / 2.0f) + ") rotate(" +
         std::to_string(place.turnDeg) + ") scale(" + std::to_string(sx) + " " + std::to_string(sy) + ") translate(" +
         std::to_string(-((*view)[0] + (*view)[2] / 2)) + " " + std::to_string(-((*view)[1] + (*view)[3] / 2)) + ")\">";
  out += content;
  out += "</g></svg>\n";
  return out;
}

std::optional<SvgHeader> SvgInfo::Read(const std::filesystem::path& file, std::string& fault) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fault = "cannot be opened", std::nullopt;
  std::string head(kHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer ends the read early, so the text is cut to the bytes that came.
  // A root tag reaching past the buffer is reported as never ending.
  head.resize(static_cast<size_t>(in.gcount()));
  return Parse(head, fault);
}

}  // namespace engine
