#pragma once
// Every fault of the art tool: a bad list line, a missing catalogue or font,
// a file that cannot be written. The text names the file (and line) at fault.
#include <stdexcept>
#include <string>

namespace art {

class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace art
