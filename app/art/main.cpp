// pawstrike-art: draws a picture for every resource path the game
// names and synthesises its sounds, from the list in assets/art/.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "ArtError.h"
#include "ArtGenerator.h"
#include "ArtList.h"
#include "ArtPath.h"

namespace {

// The two macros must expand to string literals, since the compiler joins them with the text
// around them.
constexpr const char* kUsage =
    "usage: pawstrike-art --out DIR [--list FILE] [--catalogue FILE] [--labels]\n"
    "  --out DIR         folder to write the pictures (.svg) and sounds (.wav) into\n"
    "  --list FILE       the placeholder list (default: " PAWSTRIKE_ART_LIST ")\n"
    "  --catalogue FILE  the item catalogue for each= lines (default: " PAWSTRIKE_ART_CATALOGUE ")\n"
    "  --labels          write PNGs with each picture's label printed on it, to see which path shows where\n";

// out has no default: ParseOptions takes an empty value to mean that --out was not given. The
// other fields are usable as they stand.
struct Options {
  std::string out;
  std::string list = PAWSTRIKE_ART_LIST;
  std::string catalogue = PAWSTRIKE_ART_CATALOGUE;
  bool labels = false;
};

// False (after printing why) when the arguments are not usable.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--labels") {
      options.labels = true;
      continue;
    }
    // Points at the field the option fills, or is null for an unknown option, so one test below
    // covers both errors. With --out as the last argument, target is set but no value follows, and
    // the message says "missing value for". A repeated option overwrites the earlier value.
    std::string* target = arg == "--out" ? &options.out
                          : arg == "--list" ? &options.list
                          : arg == "--catalogue" ? &options.catalogue
                          : nullptr;
    if (!target || i + 1 >= argc) {
      std::fprintf(stderr, "pawstrike-art: %s %s\n%s", target ? "missing value for" : "unknown option", arg.c_str(), kUsage);
      return false;
    }
    *target = argv[++i];
  }
  if (options.out.empty()) std::fprintf(stderr, "pawstrike-art: --out DIR is required\n%s", kUsage);
  return !options.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  // Help counts only as the sole argument. Beside other arguments it reaches ParseOptions, which
  // reports it as an unknown option.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  Options options;
  // 2 stands for a wrong command line, while a failure in the work itself ends with 1 below.
  if (!ParseOptions(argc, argv, options)) return 2;
  const auto start = std::chrono::steady_clock::now();
  try {
    // The list is read and expanded before Write is called, so an exception from either step ends
    // the run before any output is written.
    const auto list = art::ArtList::Read(art::ArtPath::FromUtf8(options.list));
    const auto entries = art::ArtGenerator::Expand(list, art::ArtPath::FromUtf8(options.catalogue));
    const art::ArtCounts counts = art::ArtGenerator::Write(
        entries, art::ArtPath::FromUtf8(options.out), options.labels ? art::ArtFormat::LabelledPng : art::ArtFormat::Svg);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("pawstrike-art: wrote %d files (%d pictures, %d sounds) to %s in %lld ms\n", counts.total(),
                counts.pictures, counts.sounds, options.out.c_str(), static_cast<long long>(ms));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pawstrike-art: %s\n", e.what());
    return 1;
  }
}
