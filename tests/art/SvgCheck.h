/*
 * Walks the text once, tag by tag, and collects a message for each fault, so a caller sees several
 * at a time. Names of open elements go on a stack; a matching closing tag takes the last one off,
 * and what remains at the end was never closed. Tags are found by searching for angle brackets, so
 * an XML declaration or a comment is reported as an unknown element.
 */
#pragma once
// Checks an SVG document against what SDL_image's rasteriser draws: balanced
// elements, only the shapes, groups and gradients it knows, no text content,
// no CSS, filters, patterns, clipping, masks or embedded images.
#include <set>
#include <string>
#include <vector>

namespace art {

// The faults of svg, empty when it is clean.
inline std::vector<std::string> SvgFaults(const std::string& svg) {
  static const std::set<std::string> kElements = {"svg",  "defs", "linearGradient", "radialGradient", "stop",
                                                  "g",    "path", "rect",           "circle",         "ellipse",
                                                  "line", "polyline", "polygon"};
  static const std::set<std::string> kAttributes = {
      "xmlns", "width",  "height", "viewBox", "data-slice", "id",     "x1",          "y1",           "x2",
      "y2",    "cx",     "cy",     "r",       "offset",     "stop-color", "stop-opacity", "transform", "opacity",
      "d",     "x",      "y",      "rx",      "ry",         "points", "fill",        "stroke",       "stroke-width",
      "stroke-linejoin", "stroke-linecap", "fill-opacity"};
  std::vector<std::string> faults;
  std::vector<std::string> open;
  std::size_t at = 0;
  while (at < svg.size()) {
    const std::size_t tag = svg.find('<', at);
    const std::string between = svg.substr(at, (tag == std::string::npos ? svg.size() : tag) - at);
    if (between.find_first_not_of(" \n\t\r") != std::string::npos) faults.push_back("text outside tags: " + between);
    if (tag == std::string::npos) break;
    const std::size_t end = svg.find('>', tag);
    if (end == std::string::npos) {
      faults.push_back("a tag is not closed");
      break;
    }
    std::string body = svg.substr(tag + 1, end - tag - 1);
    at = end + 1;
    if (body.starts_with("/")) {
      // A wrong closing tag leaves the stack as it was, so <g><path></g> gives two faults: this
      // one, and <path> never closed.
      if (open.empty() || open.back() != body.substr(1)) faults.push_back("</" + body.substr(1) + "> closes nothing open");
      else open.pop_back();
      continue;
    }
    // The slash goes before the name is cut, so <g/> reads as g, and such an element is not put on
    // the stack.
    const bool empty = body.ends_with("/");
    if (empty) body.pop_back();
    const std::string name = body.substr(0, body.find_first_of(" \n"));
    if (!kElements.contains(name)) faults.push_back("element <" + name + ">");
    for (std::size_t eq = body.find('='); eq != std::string::npos; eq = body.find('=', eq + 1)) {
      // The name starts after the last space before the equals sign.
      const std::size_t start = body.rfind(' ', eq) + 1;
      const std::string attribute = body.substr(start, eq - start);
      if (!kAttributes.contains(attribute)) faults.push_back("attribute " + attribute + " on <" + name + ">");
      const std::size_t close = body.find('"', eq + 2);
      if (body[eq + 1] != '"' || close == std::string::npos) {
        faults.push_back("unquoted value of " + attribute);
        break;
      }
      // Going on from the closing quote keeps an equals sign inside a value from being read as
      // another attribute.
      eq = close;
    }
    if (!empty) open.push_back(name);
  }
  if (!open.empty()) faults.push_back("<" + open.back() + "> is never closed");
  return faults;
}

}  // namespace art
