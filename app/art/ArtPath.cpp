#include "ArtPath.h"

#include "resources/ResourcePath.h"

namespace art {
namespace {

// Characters that some file system the game ships on cannot hold in a name.
bool IsReservedChar(unsigned char ch) {
  return ch < 0x20 || ch == 0x7f || ch == '\\' || ch == ':' || ch == '*' || ch == '?' || ch == '"' || ch == '<' ||
         ch == '>' || ch == '|';
}

}  // namespace

const char* ArtPath::Fault(std::string_view path) {
  // The engine refuses these when it loads, so a file made for them would never be found.
  if (const char* fault = engine::ResourcePath::Fault(path)) return fault;
  for (char ch : path)
    if (IsReservedChar(static_cast<unsigned char>(ch))) return "the path holds a character no file name may hold";
  if (path.back() == '/') return "the path ends with \"/\"";
  if (path.find("//") != std::string_view::npos) return "the path has an empty segment";
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == ".") return "the path has a \".\" segment";
    start = end + 1;
  }
  return nullptr;
}

std::filesystem::path ArtPath::FromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string ArtPath::ToUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::filesystem::path ArtPath::File(const std::filesystem::path& root, std::string_view path,
                                    std::string_view extension) {
  return root / FromUtf8(std::string(path) + std::string(extension));
}

std::string ArtPath::LastSegment(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace art
