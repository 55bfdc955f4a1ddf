// How long a full automatic nesting run takes on a real job: the hand-over folder MRX6 made for a small
// job (testdata/handover_sample: straight ducts, a chamber and an elbow, galvanised 0.5) is read as the
// part list reads it, every piece's copies are loaded into the engine, and each timed round runs every
// pass the standard method makes on a 3600 x 1830 sheet with a 10 mm margin.
// Headless: no window, no dialog host.
//
//   build/nest/exchange/handover_nesting_bench [--sample=FOLDER] [--threads=N] [--dump=FILE] [Google Benchmark flags]
// --threads sets the engine's pass threads (default 0: every core); --dump writes every placement of the
// last round's sheets to FILE (nest/nesting/bench/placement_dump.h).
// Counters as the generated set's benchmark: copies, sheets, lower_bound (the copies' area over the
// usable sheet area, rounded up), used_length (mm), yield_part_width and yield_plate_width (percent).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/handover_files.h"
#include "formats/job_schema.h"
#include "nest/exchange/exchange_state_reset.h"
#include "nest/exchange/handover_reader.h"
#include "nest/exchange/parts_list_stand_in.h"
#include "nest/model/parts_model.h"
#include "nest/nesting/bench/placement_dump.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"
#include "platform/files/text_file.h"

namespace {

using namespace nest;
namespace fs = std::filesystem;

fs::path g_sample = fs::path(HELMCAM_SOURCE_DIR) / "nest" / "exchange" / "testdata" / "handover_sample";

int32_t g_threads = 0;
std::string g_dump;

constexpr uint16_t kSheetW = 3600, kSheetH = 1830, kMargin = 10;

// The run's own folder under the temporary folder, made at its first use and removed when main ends: two
// runs side by side (two build trees' test suites) each copy the sample into a folder of their own, where one
// fixed name had each wiping the other's copy mid-read.
std::optional<fs::path> g_work;
const fs::path& Work() {
  if (!g_work) {
    std::string pattern = (fs::temp_directory_path() / "handover_nesting_bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the benchmark");
    g_work = fs::path(pattern);
  }
  return *g_work;
}

// A working copy of the sample: the hand-over files and the job database that DBAddress.dat names.
fs::path CopySample() {
  const fs::path home = Work() / "home";
  fs::remove_all(home);
  fs::path folder = home / "NESTData" / "1";
  const fs::path job = home / "Data" / "Main";
  fs::create_directories(folder);
  fs::create_directories(job);
  for (const auto& entry : fs::directory_iterator(g_sample / "handover")) {
    fs::copy_file(entry.path(), folder / entry.path().filename());
  }
  fs::copy_file(g_sample / "job" / formats::Job_Db_File_Name, job / formats::Job_Db_File_Name);
  std::string address = job.string();
  address.resize(formats::DBAddress_Length, ' ');
  vb::WriteFileBytes(folder / formats::DBAddress_File_Name, address);
  return folder;
}

void BM_HandoverNesting(benchmark::State& state) {
  Reset_Nest_Exchange_State();
  nest::testing::PartsListStandIn list;
  {
    T_DuctDataClass reader(&list);
    if (reader.Load(CopySample())) {
      state.SkipWithError("the sample hand-over folder could not be read");
      return;
    }
  }
  T_MachineSettingClass machine(1);
  machine.SetDefault();
  SheetEntry e = machine.GetSheet(1, 1);
  e.Width = kSheetW;
  e.Height = kSheetH;
  e.PartsSpace = kMargin;
  machine.SetSheet(1, 1, e);
  std::vector<std::pair<int32_t, int32_t>> sheets;
  std::string dump;
  NestingSeams.FreeSheetCount = [] { return 999; };
  NestingSeams.AddNestedSheet = [&sheets, &dump](T_AntSheetClass* s) {
    sheets.emplace_back(s->UsedX, s->UsedY);
    if (!g_dump.empty()) AppendSheetPlacements(dump, *s, static_cast<int32_t>(sheets.size()));
    return false;
  };
  T_AutoNestingClass engine;
  engine.PassThreads = g_threads;
  engine.MachineSetting = &machine;
  int32_t loaded = 0;
  double piece_area = 0, copy_area = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sheets.clear();
    dump.clear();
    engine.ResetAll();
    engine.SetSheetSize(1, 1);
    piece_area = copy_area = 0;
    loaded = 0;
    for (int32_t i = 1; i <= list.parts.PartsCount; ++i) {
      T_DuctPartsDataClass* p = list.parts.Slots[i];
      const int32_t n = p->Remaining + p->Placed;
      p->Remaining = static_cast<uint16_t>(n);
      p->Placed = 0;
      for (int32_t k = 0; k < n; ++k) {
        p->CopyNumber = static_cast<int16_t>(p->Placed + 1);
        if (engine.AddParts(p)) break;
        p->PlaceOnSheet();
        piece_area += p->Width * p->Height;
        ++loaded;
      }
    }
    // The copies as loaded, in whichever slots the loading reused: a later round fills the slots the first
    // one left free, not new ones at the end.
    for (int32_t s = 1; s <= engine.CopySlotCount(); ++s)
      if (const T_AntPartsClass* c = engine.CopyAt(s); !c->IsFree()) copy_area += static_cast<double>(c->W) * c->H;
    state.ResumeTiming();
    engine.Run();
  }
  if (!WritePlacementDump(g_dump, dump)) state.SkipWithError("the placements could not be written");
  double used_length = 0, used_area = 0, plate_area = 0;
  for (const auto& [x, y] : sheets) {
    used_length += x;
    used_area += static_cast<double>(x) * y;
    plate_area += static_cast<double>(x) * kSheetH;
  }
  const double usable = static_cast<double>(engine.UsableW) * engine.UsableH;
  state.counters["copies"] = loaded;
  state.counters["sheets"] = static_cast<double>(sheets.size());
  state.counters["lower_bound"] = std::ceil(copy_area / usable);
  state.counters["used_length"] = used_length;
  state.counters["yield_part_width"] = used_area > 0 ? piece_area / used_area * 100 : 0;
  state.counters["yield_plate_width"] = plate_area > 0 ? piece_area / plate_area * 100 : 0;
  if (loaded == 0 || sheets.empty()) state.SkipWithError("no copy of the sample was nested");
}

BENCHMARK(BM_HandoverNesting)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--sample=", 9) == 0) g_sample = argv[i] + 9;
    if (std::strncmp(argv[i], "--threads=", 10) == 0) g_threads = std::atoi(argv[i] + 10);
    if (std::strncmp(argv[i], "--dump=", 7) == 0) g_dump = argv[i] + 7;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_work) fs::remove_all(*g_work);
  return 0;
}
