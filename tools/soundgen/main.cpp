// soundgen: renders the game's sound effects (assets/Sounds/*.wav) and music
// (assets/Music/*.ogg, encoded with oggenc) and prints the level of each file.
//
//   soundgen [--assets DIR] [--tmp DIR] [--only NAME] [--effects] [--music] [--quality Q]
//   soundgen --inspect FILE.wav|FILE.ogg OUT.png
//
// Without --effects or --music both are made. The music is rendered to WAV files in the
// temporary folder first and then encoded.
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Effects.h"
#include "Inspect.h"
#include "Song.h"
#include "Tracks.h"
#include "Wav.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

struct Options {
  fs::path assets = SPANNER_DEFAULT_ASSET_DIR;
  fs::path tmp = fs::temp_directory_path() / "soundgen";
  std::string only;
  bool effects = false;
  bool music = false;
  std::string quality = "3";
};

double Db(double x) {
  return x > 0 ? 20.0 * std::log10(x) : -120.0;
}

void Report(const std::string& name, const std::vector<const Mono*>& channels, double rate,
            const fs::path& file) {
  float peak = 0;
  double sumSquares = 0, mean = 0;
  size_t count = 0;
  for (const Mono* ch : channels) {
    peak = std::max(peak, Peak(*ch));
    sumSquares += Rms(*ch) * Rms(*ch) * static_cast<double>(ch->size());
    mean += Mean(*ch) * static_cast<double>(ch->size());
    count += ch->size();
  }
  double rms = std::sqrt(sumSquares / static_cast<double>(count));
  std::error_code ec;
  auto bytes = fs::file_size(file, ec);
  std::printf("%-20s %6.2f s %8zu bytes  peak %6.1f dBFS  rms %6.1f dBFS  dc %+.5f\n", name.c_str(),
              static_cast<double>(channels[0]->size()) / rate,
              ec ? size_t{0} : static_cast<size_t>(bytes), Db(peak), Db(rms),
              mean / static_cast<double>(count));
}

// Runs a program with arguments, without a shell in between.
bool Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const auto& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool WriteSoundsReadme(const fs::path& dir) {
  std::ofstream out(dir / "README.md");
  out << "# Sound effects\n\n"
      << "Made by tools/soundgen (mono, 16-bit, " << kEffectRate << " Hz). Do not edit by hand:\n"
      << "change the recipe and run the tool again.\n\n"
      << "| File | Plays when |\n|---|---|\n";
  for (const auto& e : Effects())
    out << "| " << e.name << ".wav | " << e.when << " |\n";
  return static_cast<bool>(out);
}

bool WriteMusicReadme(const fs::path& dir) {
  std::ofstream out(dir / "README.md");
  out << "# Music\n\n"
      << "Background tracks made by tools/soundgen (stereo, 44.1 kHz, OGG Vorbis), played as a\n"
      << "shuffled playlist. Each starts from silence and fades out at its end.\n\n"
      << "| File | Mood |\n|---|---|\n";
  for (const auto& t : Tracks())
    out << "| " << t.name << ".ogg | " << t.mood << " |\n";
  return static_cast<bool>(out);
}

int MakeEffects(const Options& o) {
  fs::path dir = o.assets / "Sounds";
  fs::create_directories(dir);
  int failures = 0;
  for (const auto& e : Effects()) {
    if (!o.only.empty() && o.only != e.name) continue;
    Mono buf = Finish(e, e.render());
    fs::path file = dir / (e.name + ".wav");
    if (!WriteWavMono(file.string(), buf, kEffectRate)) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      ++failures;
      continue;
    }
    Report(e.name, {&buf}, kEffectRate, file);
  }
  if (o.only.empty() && !WriteSoundsReadme(dir)) ++failures;
  return failures;
}

int MakeMusic(const Options& o) {
  fs::path dir = o.assets / "Music";
  fs::create_directories(dir);
  fs::create_directories(o.tmp);
  int failures = 0;
  for (const auto& t : Tracks()) {
    if (!o.only.empty() && o.only != t.name) continue;
    Stereo mix = t.render();
    fs::path wav = o.tmp / (t.name + ".wav");
    fs::path ogg = dir / (t.name + ".ogg");
    if (!WriteWavStereo(wav.string(), mix, kMusicRate) ||
        !Run({"oggenc", "--quiet", "-q", o.quality, "-o", ogg.string(), wav.string()})) {
      std::fprintf(stderr, "cannot make %s (is oggenc installed?)\n", ogg.c_str());
      ++failures;
      continue;
    }
    Report(t.name, {&mix.left, &mix.right}, kMusicRate, ogg);
  }
  if (o.only.empty() && !WriteMusicReadme(dir)) ++failures;
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (argc == 4 && std::string(argv[1]) == "--inspect") return Inspect(argv[2], argv[3]) ? 0 : 1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--assets") {
      o.assets = value();
    } else if (a == "--tmp") {
      o.tmp = value();
    } else if (a == "--only") {
      o.only = value();
    } else if (a == "--effects") {
      o.effects = true;
    } else if (a == "--music") {
      o.music = true;
    } else if (a == "--quality") {
      o.quality = value();
    } else {
      std::fprintf(stderr,
                   "usage: soundgen [--assets DIR] [--tmp DIR] [--only NAME] [--effects] "
                   "[--music] [--quality Q]\n");
      return 2;
    }
  }
  if (!o.effects && !o.music) o.effects = o.music = true;
  int failures = 0;
  if (o.effects) failures += MakeEffects(o);
  if (o.music) failures += MakeMusic(o);
  return failures == 0 ? 0 : 1;
}
