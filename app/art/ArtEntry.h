#pragma once
// One line of the placeholder list: a picture or a sound to make at a resource
// path, or (with `each`) a rule that makes one entry per catalogue record.
#include <string>

namespace art {

struct ArtEntry {
  std::string kind;    // picture kind ("icon", "skin" ...), "sound" or "music"
  std::string path;    // resource path without extension; may hold {placeholders} when `each` is set
  std::string label;   // text --labels prints on the picture; the last path segment when the line gives none
  std::string recipe;  // synthesis recipe of a sound or music entry
  std::string each;    // catalogue records this line expands over ("item", "gun-skin", "rare-level")
  int width = 0;       // 0: the kind's own size
  int height = 0;
  std::string file;    // the list file and line the entry came from, for messages
  int line = 0;

  bool IsSound() const { return kind == "sound" || kind == "music"; }
  // "placeholders.txt line 12", the place a message about this entry names.
  std::string Where() const { return file + " line " + std::to_string(line); }
};

}  // namespace art
