// velmora-bench: what the secretary waits for on a full-size meet (500
// entrants, 15 events), measured against the floor of simply reading the
// file's bytes and splitting them into lines.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive_service.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/cp1252.h"
#include "core/zip_archive.h"
#include "document/meet_file.h"
#include "generator/meet_generator.h"
#include "generator/people_generator.h"
#include "model/meet.h"
#include "registry/autoreg_list.h"
#include "registry/national_registry.h"
#include "scoring/ranking.h"
#include "scoring/run_score.h"
#include "structure/draw.h"

namespace velmora {
namespace {

// Nothing in these operations may ask the user anything: a question would
// mean the measured path is not the ordinary one.
class FailingPrompter : public Prompter {
 public:
  Answer ask(const Prompt& prompt) override {
    std::fprintf(stderr, "velmora-bench: unexpected message: %s\n",
                 cp1252ToUtf8(prompt.text).c_str());
    std::abort();
  }
  void setStatusText(std::string_view) override {}
  void openProgressWindow(std::string_view) override {}
  void setProgressPercent(int) override {}
  void closeProgressWindow() override {}
};

constexpr std::uint64_t kSeed = 20210115;

// The full-size meet, made once per process and kept on disk for the runs
// that read a file.
struct BenchWorld {
  BenchWorld() : clock(makeLocalTime(2021, 1, 15)), ctx(prompter, clock) {
    resetMeet(meet, ctx.settings);
    GeneratorOptions options;
    options.entrants = kMaxEntrants;
    options.events = kMaxGeneratedEvents;
    options.seed = kSeed;
    if (!GenerateMeet(ctx, meet, options)) std::abort();
    bytes = writeMeet(ctx, meet);
    path = (std::filesystem::temp_directory_path() /
            ("velmora-bench-" + std::to_string(::getpid()) + ".vlm"))
               .string();
    savePath = path + ".saved";
    if (!saveMeetFile(ctx, meet, path)) std::abort();
    // The meet the scoring benchmarks work on is the one a secretary opens.
    resetMeet(opened, ctx.settings);
    if (!loadMeetFile(ctx, path, opened)) std::abort();
  }
  ~BenchWorld() {
    std::filesystem::remove(path);
    std::filesystem::remove(savePath);
  }

  FailingPrompter prompter;
  FixedClock clock;
  ProgramContext ctx;
  Meet meet;
  Meet opened;
  std::string bytes;
  std::string path;
  std::string savePath;
};

BenchWorld& world() {
  static BenchWorld instance;
  return instance;
}

void setBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(world().bytes.size()));
}

// The file's bytes, read as the meet reader gets them.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::size_t>(in.tellg());
  in.seekg(0, std::ios::beg);
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  return bytes;
}

// What every reader does at least: a file's bytes into memory, split into
// its lines.
void readAndSplit(const std::string& path) {
  const std::string bytes = readBytes(path);
  std::vector<std::string_view> lines;
  std::string_view rest = bytes;
  for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  if (!rest.empty()) lines.push_back(rest);
  benchmark::DoNotOptimize(lines.data());
}

// The floor of the meet file.
void BM_Floor(benchmark::State& state) {
  const std::string& path = world().path;
  for (auto _ : state) readAndSplit(path);
  setBytes(state);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

// For comparison only: a text reader that copies every line into a string.
void BM_FloorGetline(benchmark::State& state) {
  const std::string& path = world().path;
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::size_t lines = 0;
    while (std::getline(in, line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  setBytes(state);
}
BENCHMARK(BM_FloorGetline)->Unit(benchmark::kMillisecond);

// Lets go of a meet outside the timing: what is measured is the open, not the
// freeing of the meet opened before.
void release(benchmark::State& state, std::unique_ptr<Meet>& meet) {
  state.PauseTiming();
  meet.reset();
  state.ResumeTiming();
}

// Open: the file read into a fresh meet, every event recalculated.
void BM_Open(benchmark::State& state) {
  BenchWorld& w = world();
  for (auto _ : state) {
    auto meet = std::make_unique<Meet>();
    resetMeet(*meet, w.ctx.settings);
    if (!loadMeetFile(w.ctx, w.path, *meet)) std::abort();
    benchmark::DoNotOptimize(meet->entrants.data());
    release(state, meet);
  }
  setBytes(state);
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// The same from bytes already in memory.
void BM_ReadMeet(benchmark::State& state) {
  BenchWorld& w = world();
  for (auto _ : state) {
    auto meet = std::make_unique<Meet>();
    resetMeet(*meet, w.ctx.settings);
    readMeet(w.ctx, w.bytes, *meet);
    benchmark::DoNotOptimize(meet->entrants.data());
    release(state, meet);
  }
  setBytes(state);
}
BENCHMARK(BM_ReadMeet)->Unit(benchmark::kMillisecond);

void BM_SaveToMemory(benchmark::State& state) {
  BenchWorld& w = world();
  for (auto _ : state) {
    std::string bytes = writeMeet(w.ctx, w.opened);
    benchmark::DoNotOptimize(bytes.data());
  }
  setBytes(state);
}
BENCHMARK(BM_SaveToMemory)->Unit(benchmark::kMillisecond);

// A meet whose title is state.range(0) bytes long: the value is written as
// continuation lines, which must cost its length and no more.
void BM_SaveLongTitle(benchmark::State& state) {
  BenchWorld& w = world();
  Meet meet;
  resetMeet(meet, w.ctx.settings);
  meet.title.assign(static_cast<std::size_t>(state.range(0)), 't');
  for (auto _ : state) {
    std::string bytes = writeMeet(w.ctx, meet);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveLongTitle)->Arg(1 << 16)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The real save: a temporary file, flushed to disk, renamed over the old one.
void BM_SaveToFile(benchmark::State& state) {
  BenchWorld& w = world();
  for (auto _ : state) {
    if (!saveMeetFile(w.ctx, w.opened, w.savePath)) std::abort();
  }
  setBytes(state);
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

// A save with AutoArchive on: the version on disk goes into the zip beside
// it, which already holds state.range(0) earlier versions, then the meet is
// written. Each round starts from the same archive and a new version time.
void BM_SaveWithArchive(benchmark::State& state) {
  BenchWorld& w = world();
  const int versions = static_cast<int>(state.range(0));
  const std::string archive = w.savePath + ".zip";
  const std::string prepared = w.savePath + ".prepared.zip";
  if (!saveMeetFile(w.ctx, w.opened, w.savePath)) std::abort();
  if (versions > 0) {
    ZipArchive zip;
    const std::string bytes = writeMeet(w.ctx, w.opened);
    if (!zip.create(prepared)) std::abort();
    for (int i = 0; i < versions; ++i) {
      if (!zip.addText("version " + std::to_string(i) + ".vlm", bytes, w.clock.now())) std::abort();
    }
    if (!zip.writeAndClose()) std::abort();
  }
  std::time_t version = makeLocalTime(2021, 1, 15, 8, 0);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(archive);
    if (versions > 0) std::filesystem::copy_file(prepared, archive);
    version += 2;
    const utimbuf times{version, version};
    ::utime(w.savePath.c_str(), &times);
    state.ResumeTiming();
    if (!archiveFileCopy(w.ctx, w.savePath, archive)) std::abort();
    if (!saveMeetFile(w.ctx, w.opened, w.savePath)) std::abort();
  }
  std::filesystem::remove(archive);
  std::filesystem::remove(prepared);
  setBytes(state);
}
BENCHMARK(BM_SaveWithArchive)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

// The first entrant with a scored first run in event e.
int scoredEntrant(const Meet& meet, int e) {
  for (int i = 0; i < meet.entrantCount(); ++i) {
    const RunScore* run = findRunScore(meet.entrant(i), e, 0);
    if (meet.entrant(i).entered[e] && run && run->status == RunStatus::Ok) return i;
  }
  std::abort();
}

SortRequest rankingOf(int e) {
  SortRequest request;
  request.event = e;
  request.run = 0;
  request.primary = SortKey::Sex;
  request.secondary = SortKey::EventResult;
  request.assignPlaces = true;
  return request;
}

// What happens each time the scorer presses OK: the run is computed and its
// event ranked again. Event 0 is the largest moguls event; event 10 is a
// final, whose ranking ranks its qualifier first.
void BM_StoreRun(benchmark::State& state) {
  BenchWorld& w = world();
  const int e = static_cast<int>(state.range(0));
  Meet& meet = w.opened;
  Entrant& entrant = meet.entrant(scoredEntrant(meet, e));
  for (auto _ : state) {
    ComputeRunScore(w.ctx, meet, entrant, e, 0);
    std::vector<int> order = SortEntrants(w.ctx, meet, rankingOf(e));
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_StoreRun)
    ->Arg(0)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Ranking one event by sex, then result, with places.
void BM_Rank(benchmark::State& state) {
  BenchWorld& w = world();
  const int e = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<int> order = SortEntrants(w.ctx, w.opened, rankingOf(e));
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_Rank)
    ->Arg(0)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// --- run-order draws ---------------------------------------------------------

// A draw over a run that already has an order asks once whether to replace
// it; the draw benchmarks answer OK and nothing else may be asked.
class ReplaceOrderPrompter : public FailingPrompter {
 public:
  Answer ask(const Prompt& prompt) override {
    if (prompt.buttons == Buttons::OkCancel) return Answer::Ok;
    return FailingPrompter::ask(prompt);
  }
};

// Drawing run 1 of the first event of the full-size meet: by sex (type 0),
// by group and sex (1), and run 2 from run 1's results with a cutoff (6).
void BM_Draw(benchmark::State& state) {
  static ReplaceOrderPrompter prompter;
  static FixedClock clock(makeLocalTime(2021, 1, 15));
  static ProgramContext ctx(prompter, clock);
  static Meet meet;
  static const bool made = [] {
    resetMeet(meet, ctx.settings);
    GeneratorOptions options;
    options.entrants = kMaxEntrants;
    options.events = kMaxGeneratedEvents;
    options.seed = kSeed;
    return GenerateMeet(ctx, meet, options);
  }();
  if (!made) std::abort();
  RunOrderRequest request;
  request.event = 0;
  request.orderType = orderTypeFromNumber(static_cast<int>(state.range(0)));
  request.run = request.orderType == OrderType::ByResults ? 1 : 0;
  request.cutoffFemale = request.cutoffMale = 16;
  for (auto _ : state) {
    request.seed = 412;
    if (!Draw(ctx, meet, request)) std::abort();
  }
}
BENCHMARK(BM_Draw)->Arg(0)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

// --- the national registry ----------------------------------------------------

constexpr int kBenchPeople = 50000;

// Made-up people files, once per process: a home folder with this year's US
// list of 50,000 alone, and one with all four lists (last year's repeat most
// members; the Canadian lists have a fifth as many).
struct PeopleWorld {
  PeopleWorld() {
    PeopleGeneratorOptions options;
    options.people = kBenchPeople;
    options.seed = kSeed;
    const auto files = GeneratePeopleFiles(options);
    base = std::filesystem::temp_directory_path() /
           ("velmora-bench-people-" + std::to_string(::getpid()));
    homes = {(base / "one").string(), (base / "four").string()};
    for (std::size_t i = 0; i < files.size(); ++i) {
      for (std::size_t home = 0; home < homes.size(); ++home) {
        if (i > 0 && home == 0) continue;
        std::filesystem::create_directories(homes[home]);
        const auto path =
            std::filesystem::path(homes[home]) / peopleFileInfo(kPeopleFileOrder[i]).fileName;
        std::ofstream(path, std::ios::binary) << files[i];
        paths[home].push_back(path.string());
        bytes[home] += static_cast<std::int64_t>(files[i].size());
      }
    }
    // The registry the look-ups and the matching use: all four lists.
    ctx.settings.homeDir = homes[1];
    if (!LoadNationalLists(ctx).loaded()) std::abort();
  }
  ~PeopleWorld() { std::filesystem::remove_all(base); }

  std::filesystem::path base;
  std::array<std::string, 2> homes;
  std::array<std::vector<std::string>, 2> paths;
  std::array<std::int64_t, 2> bytes{};
  FailingPrompter prompter;
  FixedClock clock{makeLocalTime(2021, 1, 15)};
  ProgramContext ctx{prompter, clock};
};

PeopleWorld& peopleWorld() {
  static PeopleWorld instance;
  return instance;
}

void setPeopleBytes(benchmark::State& state, std::size_t home) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          peopleWorld().bytes[home]);
}

// The floor of a home folder (0: this year's US list alone, 1: the four
// lists): the files' bytes into memory, split into their lines.
void BM_PeopleFloor(benchmark::State& state) {
  const auto home = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    for (const std::string& path : peopleWorld().paths[home]) readAndSplit(path);
  }
  setPeopleBytes(state, home);
}
BENCHMARK(BM_PeopleFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Loading the national lists of a home folder into a fresh program context.
void BM_LoadNationalLists(benchmark::State& state) {
  PeopleWorld& w = peopleWorld();
  const auto home = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    auto ctx = std::make_unique<ProgramContext>(w.prompter, w.clock);
    ctx->settings.homeDir = w.homes[home];
    if (!LoadNationalLists(*ctx).loaded()) std::abort();
    state.PauseTiming();
    ctx.reset();
    state.ResumeTiming();
  }
  setPeopleBytes(state, home);
}
BENCHMARK(BM_LoadNationalLists)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The registration screen's look-up of every entrant of the full-size meet
// by name (most of them are in the lists), then by number of 500 listed
// persons: 500 look-ups per iteration.
void BM_FindPersonByName(benchmark::State& state) {
  PeopleWorld& w = peopleWorld();
  const Meet& meet = world().opened;
  for (auto _ : state) {
    int found = 0;
    for (int i = 0; i < meet.entrantCount(); ++i) {
      found += FindPersonByName(w.ctx, meet.entrant(i).name) != nullptr ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindPersonByName)->Unit(benchmark::kMicrosecond);

void BM_FindPersonByNationalId(benchmark::State& state) {
  PeopleWorld& w = peopleWorld();
  const auto people = w.ctx.part<NationalRegistry>().people();
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < people.size() && numbers.size() < kMaxEntrants; i += 97) {
    numbers.push_back(people[i]->nationalId);
  }
  for (auto _ : state) {
    int found = 0;
    for (const std::string& number : numbers) {
      found += FindPersonByNationalId(w.ctx, number) != nullptr ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindPersonByNationalId)->Unit(benchmark::kMicrosecond);

// Opening the automatic registration list: every person of the four lists
// matched against the 500 entrants of the full-size meet.
void BM_BuildAutoregList(benchmark::State& state) {
  PeopleWorld& w = peopleWorld();
  const Meet& meet = world().opened;
  AutoregList list;
  for (auto _ : state) {
    BuildAutoregList(w.ctx, meet, list);
    benchmark::DoNotOptimize(list.rows.data());
  }
  state.counters["rows"] = static_cast<double>(list.rows.size());
}
BENCHMARK(BM_BuildAutoregList)->Unit(benchmark::kMillisecond);

// Prints the usual table, then every benchmark's time as a multiple of the
// floor.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions only the median counts; single runs count as they are.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      if (!median && medians_.count(name)) continue;
      times_[name] = run.GetAdjustedRealTime() * unitSeconds(run.time_unit);
      if (median) medians_[name] = true;
      if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf(
        "\nRatios to the floor: reading the file's bytes and splitting them into lines (the "
        "meet file for the meet, the people files of the same home folder for the national "
        "lists)\n");
    for (const std::string& name : order_) {
      const auto floor = times_.find(floorOf(name));
      if (floor == times_.end() || floor->second <= 0) {
        std::printf("  %-26s %10.3f ms\n", name.c_str(), times_[name] * 1e3);
        continue;
      }
      std::printf("  %-26s %10.3f ms  %8.2f x floor\n", name.c_str(), times_[name] * 1e3,
                  times_[name] / floor->second);
    }
    std::printf(
        "Goals: open <= 10 x, save <= 5 x, store one run + re-rank under 1 ms; the national "
        "lists (read once per run) load in under 0.25 s, 500 look-ups take under 1 ms, the "
        "automatic registration list under 100 ms.\n");
  }

 private:
  // The national lists are measured against their own files; look-ups and
  // matching have no floor.
  static std::string floorOf(const std::string& name) {
    static const std::string kLoad = "BM_LoadNationalLists/";
    if (name.starts_with(kLoad)) return "BM_PeopleFloor/" + name.substr(kLoad.size());
    if (name.starts_with("BM_PeopleFloor/")) return name;
    if (name.starts_with("BM_Find") || name.starts_with("BM_BuildAutoreg")) return {};
    return "BM_Floor";
  }

  static double unitSeconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1e-9;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kMillisecond: return 1e-3;
      default: return 1.0;
    }
  }

  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
  std::vector<std::string> order_;
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  velmora::world();  // made before any timing starts
  velmora::peopleWorld();
  velmora::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
