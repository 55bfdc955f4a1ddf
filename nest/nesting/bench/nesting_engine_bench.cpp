// How long a full automatic nesting run takes: a generated set of duct plates (rectangles of many sizes,
// several copies each, laid down by a fixed rule, so every run nests the same set) is loaded into the
// engine as the part list loads a group, and each timed round runs every pass the standard method makes,
// the standing pass included, on a 3600 x 1830 sheet with a 10 mm margin.
// Headless: no window, no dialog host.
//
//   build/nest/nesting/nesting_engine_bench [--copies=N] [--threads=N] [--dump=FILE] [--rects=FILE] [Google Benchmark flags]
// --threads sets the engine's pass threads (default 0: as many as the cores the program may run on);
// --dump writes every placement of the last round's sheets to FILE (placement_dump.h); --rects writes the
// usable sheet size and then every copy's rectangle as loaded (spacing included), one "w h" a line, for a
// reference packer to pack the same rectangles. The engine holds
// 3,000 copies: of a larger set the first 3,000 are loaded, and the copies counter says how many were.
// Counters: sheets (sheets delivered), lower_bound (the copies' area over the usable sheet area, rounded
// up: no nesting can use fewer), used_length (total used length, mm), yield_part_width and
// yield_plate_width (the pieces' area over the used area measured by used width and height, or by used
// width and the plate's height, in percent).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "nest/model/parts_model.h"
#include "nest/nesting/bench/placement_dump.h"
#include "nest/nesting/bench/plate_set.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/nesting/nesting_state_reset.h"
#include "nest/shell/machine_setting.h"

namespace {

using namespace nest;

int32_t g_copies = 500;
int32_t g_threads = 0;
std::string g_dump;
std::string g_rects;

constexpr uint16_t kSheetW = 3600, kSheetH = 1830, kMargin = 10;

struct SheetResult {
  int32_t used_x, used_y;
};

void BM_AutoNesting(benchmark::State& state) {
  Reset_Nest_Nesting_State();
  T_MachineSettingClass machine(1);
  machine.SetDefault();
  SheetEntry e = machine.GetSheet(1, 1);
  e.Width = kSheetW;
  e.Height = kSheetH;
  e.PartsSpace = kMargin;
  machine.SetSheet(1, 1, e);
  PartSet set;
  BuildSet(set, g_copies);
  std::vector<SheetResult> sheets;
  std::string dump, rects;
  NestingSeams.FreeSheetCount = [] { return 999; };
  NestingSeams.AddNestedSheet = [&sheets, &dump](T_AntSheetClass* s) {
    sheets.push_back({s->UsedX, s->UsedY});
    if (!g_dump.empty()) AppendSheetPlacements(dump, *s, static_cast<int32_t>(sheets.size()));
    return false;
  };
  T_AutoNestingClass engine;
  engine.PassThreads = g_threads;
  engine.MachineSetting = &machine;
  int32_t loaded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sheets.clear();
    dump.clear();
    engine.ResetAll();
    engine.SetSheetSize(1, 1);
    set.piece_area = set.copy_area = 0;
    loaded = 0;
    for (int32_t i = 1; i <= set.parts.PartsCount && loaded < kAntCopySlots; ++i) {
      T_DuctPartsDataClass* p = set.parts.Slots[i];
      const int32_t n = p->Remaining + p->Placed;
      p->Remaining = static_cast<uint16_t>(n);
      p->Placed = 0;
      for (int32_t k = 0; k < n && loaded < kAntCopySlots; ++k) {
        p->CopyNumber = static_cast<int16_t>(p->Placed + 1);
        if (engine.AddParts(p)) break;
        p->PlaceOnSheet();
        set.piece_area += p->Width * p->Height;
        ++loaded;
      }
    }
    // The copies as loaded, in whichever slots the loading reused: a later round fills the slots the first
    // one left free, not new ones at the end.
    for (int32_t s = 1; s <= engine.CopySlotCount(); ++s)
      if (const T_AntPartsClass* c = engine.CopyAt(s); !c->IsFree()) set.copy_area += static_cast<double>(c->W) * c->H;
    if (!g_rects.empty() && rects.empty()) {
      rects = std::to_string(engine.UsableW) + " " + std::to_string(engine.UsableH) + "\n";
      for (int32_t s = 1; s <= engine.CopySlotCount(); ++s)
        if (const T_AntPartsClass* c = engine.CopyAt(s); !c->IsFree())
          rects += std::to_string(c->W) + " " + std::to_string(c->H) + "\n";
    }
    state.ResumeTiming();
    engine.Run();
  }
  if (!WritePlacementDump(g_dump, dump) || !WritePlacementDump(g_rects, rects)) state.SkipWithError("the placements could not be written");
  double used_length = 0, used_area = 0, plate_area = 0;
  for (const SheetResult& s : sheets) {
    used_length += s.used_x;
    used_area += static_cast<double>(s.used_x) * s.used_y;
    plate_area += static_cast<double>(s.used_x) * kSheetH;
  }
  const double usable = static_cast<double>(engine.UsableW) * engine.UsableH;
  state.counters["copies"] = loaded;
  state.counters["sheets"] = static_cast<double>(sheets.size());
  state.counters["lower_bound"] = std::ceil(set.copy_area / usable);
  state.counters["used_length"] = used_length;
  state.counters["yield_part_width"] = used_area > 0 ? set.piece_area / used_area * 100 : 0;
  state.counters["yield_plate_width"] = plate_area > 0 ? set.piece_area / plate_area * 100 : 0;
}

BENCHMARK(BM_AutoNesting)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--copies=", 9) == 0) g_copies = std::atoi(argv[i] + 9);
    if (std::strncmp(argv[i], "--threads=", 10) == 0) g_threads = std::atoi(argv[i] + 10);
    if (std::strncmp(argv[i], "--dump=", 7) == 0) g_dump = argv[i] + 7;
    if (std::strncmp(argv[i], "--rects=", 8) == 0) g_rects = argv[i] + 8;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
