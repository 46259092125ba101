/*
 * Works in two stages: Expand turns rule lines into plain entries, and Write refuses a list that
 * still holds a rule. Write walks the list on one thread to make folders and count files, then
 * lets several threads draw from one shared Job. Each thread takes the next free index; a fault is
 * kept in that entry's slot and stops further entries being handed out. Once the threads have
 * ended, a kept fault is thrown to the caller, otherwise the counts are returned.
 */
#include "ArtGenerator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "ArtError.h"
#include "ArtPath.h"
#include "Catalogue.h"
#include "DogArt.h"
#include "LabelFont.h"
#include "MusicLoop.h"
#include "PictureMaker.h"
#include "PngFile.h"
#include "SoundEffects.h"
#include "SvgArt.h"
#include "Synth.h"
#include "WavFile.h"

namespace art {
namespace {

constexpr unsigned kMaxThreads = 8;

void MakeFolder(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) throw ArtError("cannot make the folder " + ArtPath::ToUtf8(file.parent_path()) + ": " + ec.message());
}

void WriteSound(const ArtEntry& entry, const std::filesystem::path& file) {
  const bool music = entry.kind == "music";
  const std::vector<float> samples = music ? MusicLoop::Make(entry.recipe) : SoundEffects::Make(entry.recipe);
  if (samples.empty()) throw ArtError(entry.Where() + ": \"" + entry.recipe + "\" is no " + entry.kind + " recipe");
  WavFile::Write(file, Synth::ToPcm(samples), music ? MusicLoop::kSampleRate : SoundEffects::kSampleRate);
}

// The folders were made before the threads started.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  // Flushing before the check brings out write errors that would otherwise surface only in the
  // destructor, which reports nothing. A file that did not open ends here too.
  if (!out.flush()) throw ArtError("cannot write " + ArtPath::ToUtf8(file));
}

// A line whose path is a walk frame of a character would be overwritten by that frame.
void CheckWalkFrames(const std::vector<ArtEntry>& entries) {
  std::map<std::string, const ArtEntry*> byPath;
  for (const ArtEntry& entry : entries)
    if (!entry.IsSound()) byPath.emplace(entry.path, &entry);
  for (const ArtEntry& entry : entries) {
    if (entry.kind != "skin") continue;
    for (int step = 1; step <= DogArt::kWalkFrames; ++step)
      if (const auto at = byPath.find(SvgArt::WalkFrame(entry.path, step)); at != byPath.end())
        throw ArtError(at->second->Where() + ": " + at->first + " is a walk frame of the character at " + entry.Where());
  }
}

// What the drawing threads share: the entries, the output folder, the font and the PNG writer.
struct Job {
  const std::vector<ArtEntry>& entries;
  const std::filesystem::path& out;
  LabelFont* font;
  const PngFile& png;
  // One slot per entry, written only by the thread that took that index, so the slots need no
  // lock.
  std::vector<std::exception_ptr> faults;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};

  void WriteOne(std::size_t i) {
    const ArtEntry& entry = entries[i];
    if (entry.IsSound()) return WriteSound(entry, ArtPath::File(out, entry.path, ".wav"));
    if (font) return png.Save(PictureMaker(*font).Draw(entry), ArtPath::File(out, entry.path, ".png"));
    for (const SvgFile& file : SvgArt::Draw(entry)) WriteText(ArtPath::File(out, file.path, ".svg"), file.text);
  }
  void Work() {
    // The flag is tested before an index is taken, not after, so a taken entry is carried through.
    // Indices go out in rising order: when entry 5 fails, entries 0 to 4 are already taken, and a
    // fault in entry 3 is still recorded.
    for (std::size_t i; !failed && (i = next++) < entries.size();) {
      try {
        WriteOne(i);
      } catch (...) {
        faults[i] = std::current_exception();
        failed = true;
      }
    }
  }
};

}  // namespace

std::vector<ArtEntry> ArtGenerator::Expand(const std::vector<ArtEntry>& list, const std::filesystem::path& catalogue) {
  // Paths of plain lines are gathered before any rule runs, so they win even when they stand below
  // the rule in the list.
  std::set<std::string> taken;
  for (const ArtEntry& entry : list)
    if (entry.each.empty()) taken.insert(entry.path);

  std::optional<Catalogue> records;
  std::vector<ArtEntry> out;
  for (const ArtEntry& entry : list) {
    if (entry.each.empty()) {
      out.push_back(entry);
      continue;
    }
    if (!records) {
      if (std::error_code ec; !std::filesystem::exists(catalogue, ec))
        throw ArtError(entry.Where() + ": each=" + entry.each + " needs the catalogue, and " +
                       ArtPath::ToUtf8(catalogue) + " does not exist (pass --catalogue FILE)");
      records = Catalogue::Load(catalogue);
    }
    // The insert also fails for a path that an earlier record or rule made, so the first one is
    // kept.
    for (ArtEntry& made : records->Expand(entry))
      if (taken.insert(made.path).second) out.push_back(std::move(made));
  }
  return out;
}

ArtCounts ArtGenerator::Write(const std::vector<ArtEntry>& entries, const std::filesystem::path& out, ArtFormat format) {
  ArtCounts counts;
  const bool labelled = format == ArtFormat::LabelledPng;
  for (const ArtEntry& entry : entries) {
    if (!entry.each.empty()) throw ArtError(entry.Where() + ": a catalogue rule was not expanded");
    // Only the parent folder is used, so the extension does not matter here.
    MakeFolder(ArtPath::File(out, entry.path, ".wav"));
    if (entry.IsSound()) ++counts.sounds;
    else counts.pictures += entry.kind == "skin" && !labelled ? 1 + DogArt::kWalkFrames : 1;
  }
  if (!labelled) CheckWalkFrames(entries);
  std::optional<LabelFont> font;
  if (labelled && counts.pictures > 0) font.emplace();
  const PngFile png;

  // Every entry stands alone, so threads change only how soon the files are there, never what is in them.
  Job job{entries, out, font ? &*font : nullptr, png, std::vector<std::exception_ptr>(entries.size())};
  // hardware_concurrency may return 0, which the clamp raises to 1. The calling thread works too:
  // with 4 threads, three are started below.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  std::vector<std::jthread> workers;
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back([&job] { job.Work(); });
  job.Work();
  // Destroying the jthreads joins them, which must happen before the fault slots are read.
  workers.clear();
  // The first fault in list order, so a run names the same line however the threads fell.
  for (const std::exception_ptr& fault : job.faults)
    if (fault) std::rethrow_exception(fault);
  return counts;
}

}  // namespace art
