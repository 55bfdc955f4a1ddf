// Whole runs over fixed part sets, every delivered sheet written as text and compared with the reviewed
// results in testdata/nesting_results.txt (HELMCAM_UPDATE_GOLDEN=1 writes them anew; a change must be
// explained where it is committed), and drawn as PNGs for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "nest/draw/elbow_cheek_fixture.h"
#include "nest/nesting/bench/plate_set.h"
#include "nest/nesting/nesting_test_fixture.h"
#include "nest/shape/shape_data.h"
#include "platform/picture/picture.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
using testing::NestingTest;

fs::path OutputDir() {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  fs::path p = dir && *dir ? fs::path(dir) : fs::path(::testing::TempDir());
  fs::create_directories(p);
  return p;
}

// The text as the reviewed one in testdata/`name` (HELMCAM_UPDATE_GOLDEN=1 writes it anew).
void ExpectReviewed(const std::string& text, const std::string& name) {
  const char* src = std::getenv("HELMCAM_SOURCE_DIR");
  ASSERT_NE(src, nullptr);
  const fs::path golden = fs::path(src) / "nest/nesting/testdata" / name;
  if (const char* update = std::getenv("HELMCAM_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
    std::ofstream(golden, std::ios::binary) << text;
  }
  std::ifstream in(golden, std::ios::binary);
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(text, expected.str());
}

struct Box {
  int32_t x, y, w, h, piece;
  bool operator==(const Box&) const = default;
};

class ResultsTest : public NestingTest {
 protected:
  void SetUp() override {
    NestingTest::SetUp();
    SetSheet(1830, 1220, 10);  // usable 1820 x 1210
    NestingSeams.GetKakuSizeFields = [](T_DuctDataClass*, int32_t) { return DuctFieldRow(40, 0.0); };
    NestingSeams.GetKakuTenchiFields = [](T_DuctDataClass*, int32_t) { return DuctFieldRow(40, 0.0); };
    NestingSeams.GetKakuTantaiFields = [](T_DuctDataClass*, int32_t) { return DuctFieldRow(50, 0.0); };
    NestingSeams.AddNestedSheet = [this](T_AntSheetClass* s) {
      double area = 0;
      std::vector<Box> boxes;
      for (T_AntPartsClass* c = s->FirstParts(); c != nullptr; c = s->NextParts()) {
        area += c->Parts->Width * c->Parts->Height;
        // A member of a group keeps its own size and takes the group's turn with its own.
        const bool turned = c->TieCode != 0 && static_cast<int32_t>(c->Angle) % 180 == 90;
        boxes.push_back({c->X, c->Y, turned ? c->H : c->W, turned ? c->W : c->H, c->Parts->PartsNumber});
      }
      char buf[96];
      // The pieces' rectangles over the used area, in percent.
      std::snprintf(buf, sizeof buf, "yield %.2f %%\n", area / (static_cast<double>(s->UsedX) * s->UsedY) * 100);
      delivered.push_back(DescribeSheet(*s) + buf);
      sheet_boxes.push_back(boxes);
      return false;
    };
  }
  void TearDown() override {
    for (T_DuctPartsDataClass* p : parts.Slots) {
      if (p != nullptr) p->PartsRecord = ShapeRecord();
    }
    NestingTest::TearDown();
  }

  // Pieces of plain rectangles.
  void Rectangles(int32_t kind, double w, double h, int32_t count) {
    T_DuctPartsDataClass* p = AddPiece(AddHeader(kind), 1, w, h);
    p->Remaining = static_cast<uint16_t>(count);
    Load(p, count);
  }
  // An elbow item: its two cheeks as the development cuts them, in the part list's store.
  void ElbowItem() {
    T_DuctPartsHeaderDataClass* h = AddHeader(3);
    for (uint8_t piece : {1, 2}) {
      const testing::ElbowCheek cheek = testing::BuildElbowCheek(store, {0, 0});
      T_DuctPartsDataClass* p = parts.Add(h);
      p->SetPartsNumber(piece);
      cheek.part.SetU32(kPartData, PartsDataHandle(p));
      p->PartsRecord = cheek.part;
      p->Width = cheek.part.Double(kPartBoxMaxX) - cheek.part.Double(kPartBoxMinX);
      p->Height = cheek.part.Double(kPartBoxMaxY) - cheek.part.Double(kPartBoxMinY);
      cheek.part.SetDouble(kPartMinWidth, p->Width);
      cheek.part.SetDouble(kPartMinWidthHeight, p->Height);
      ++h->PieceCount;
      Load(p);
    }
  }
  // A round item of `count` gores laid side by side by the development, each 130 mm further.
  void RoundItem(int32_t count) {
    T_DuctPartsHeaderDataClass* h = AddHeader(105);
    for (int32_t i = 1; i <= count; ++i) {
      T_DuctPartsDataClass* p = AddPiece(h, static_cast<uint8_t>(i), 120, 700);
      p->OrderEntry->A = 130.0 * (i - 1);
      p->OrderEntry->B = 0;
      Load(p);
    }
  }

  std::string RunAndDescribe(const std::string& name) {
    delivered.clear();
    sheet_boxes.clear();
    engine->Run();
    std::string text = "== " + name + "\n";
    for (const std::string& s : delivered) text += s;
    for (std::size_t i = 0; i < sheet_boxes.size(); ++i) {
      vb::Picture pic;
      pic.SetPictureSize(1830 * 8, 1220 * 8);
      pic.Scale(0, 1220, 1830, 0);
      pic.Box(0, 0, 1820, 1210, vb::RGB(160, 160, 160));
      for (const Box& b : sheet_boxes[i]) pic.Box(b.x, b.y, b.x + b.w, b.y + b.h);
      vb::WritePng(pic, (OutputDir() / ("nesting_" + name + "_" + std::to_string(i + 1) + ".png")).string());
    }
    return text;
  }

  T_ShapeDataClass store;
  std::vector<std::vector<Box>> sheet_boxes;
};

TEST_F(ResultsTest, DeliveredSheetsMatchTheReviewedResults) {
  std::string text;
  Rectangles(1, 600.3, 400.8, 12);
  text += RunAndDescribe("rectangles");

  engine->ResetParts();
  for (int i = 0; i < 3; ++i) ElbowItem();
  text += RunAndDescribe("elbows_paired");

  engine->ResetParts();
  for (T_DuctPartsDataClass* p : parts.Slots) {
    if (p != nullptr && p->Header->DuctKindID == 3) Load(p);
  }
  machine.Record().SetFlag(machine_offset::PairUse, false);
  text += RunAndDescribe("elbows_alone");
  machine.Record().SetFlag(machine_offset::PairUse, true);

  engine->ResetParts();
  RoundItem(4);
  RoundItem(4);
  text += RunAndDescribe("round_gores");

  engine->ResetParts();
  Rectangles(1, 900, 300, 3);
  Rectangles(2, 450.5, 450.5, 4);
  Rectangles(1, 1500, 200, 2);
  ElbowItem();
  RoundItem(3);
  text += RunAndDescribe("mixed");

  ExpectReviewed(text, "nesting_results.txt");
}

// The passes of a run share the cores; the run still takes the best pass as one thread taking them in
// turn would, so the sheets are the same, one by one, whatever the number of threads. With the hopper and
// round-elbow switches on, groups that do not fit come apart during a pass and stay apart for the passes
// after it, which the threads must follow too.
TEST_F(ResultsTest, ManyThreadsDeliverTheSheetsOfOne) {
  auto run = [&](int32_t threads, bool dissolve) {
    machine.Record().SetFlag(machine_offset::PairHopper, dissolve);
    machine.Record().SetFlag(machine_offset::PairRoundElbow, dissolve);
    engine->ResetParts();
    Rectangles(1, 900, 300, 5);
    Rectangles(2, 450.5, 450.5, 7);
    Rectangles(1, 1500, 200, 3);
    Rectangles(4, 260, 1100, 4);
    for (int i = 0; i < 3; ++i) ElbowItem();
    for (int i = 0; i < 4; ++i) RoundItem(5 + i);
    engine->PassThreads = threads;
    return RunAndDescribe("threads_" + std::to_string(threads));
  };
  for (bool dissolve : {false, true}) {
    const std::string one = run(1, dissolve);
    EXPECT_NE(one.find("yield"), std::string::npos);
    for (int32_t threads : {2, 7}) {
      const std::string many = run(threads, dissolve);
      // The texts differ in their headings only.
      EXPECT_EQ(many.substr(many.find('\n')), one.substr(one.find('\n'))) << threads << " threads, dissolving " << dissolve;
    }
  }
}

// A plain packer to hold the engine's sheets against, knowing nothing of it: each sheet keeps its
// maximal free rectangles; the copies, largest first, each go where they leave the shortest side over,
// as they lie or turned, on any sheet open, and a new sheet is opened for one that fits on none.
int32_t Max_Rects_Sheets(std::vector<std::pair<int32_t, int32_t>> copies, int32_t sheet_w, int32_t sheet_h) {
  struct Free {
    int32_t x, y, w, h;
    bool operator==(const Free&) const = default;
  };
  std::stable_sort(copies.begin(), copies.end(),
                   [](const auto& a, const auto& b) { return a.first * a.second > b.first * b.second; });
  std::vector<std::vector<Free>> sheets;
  for (const auto& [cw, ch] : copies) {
    std::size_t at_sheet = SIZE_MAX, at_free = 0;
    bool turned = false;
    int32_t best = INT32_MAX;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
      for (std::size_t f = 0; f < sheets[s].size(); ++f) {
        for (const bool turn : {false, true}) {
          const Free& r = sheets[s][f];
          const int32_t w = turn ? ch : cw, h = turn ? cw : ch;
          if (w > r.w || h > r.h || std::min(r.w - w, r.h - h) >= best) continue;
          best = std::min(r.w - w, r.h - h);
          at_sheet = s, at_free = f, turned = turn;
        }
      }
    }
    if (at_sheet == SIZE_MAX) {
      sheets.push_back({{0, 0, sheet_w, sheet_h}});
      at_sheet = sheets.size() - 1;
      turned = cw > sheet_w || ch > sheet_h;
    }
    std::vector<Free>& sheet = sheets[at_sheet];
    const Free p = {sheet[at_free].x, sheet[at_free].y, turned ? ch : cw, turned ? cw : ch};
    std::vector<Free> split;
    for (const Free& r : sheet) {
      if (p.x >= r.x + r.w || p.x + p.w <= r.x || p.y >= r.y + r.h || p.y + p.h <= r.y) {
        split.push_back(r);
        continue;
      }
      if (p.x > r.x) split.push_back({r.x, r.y, p.x - r.x, r.h});
      if (p.x + p.w < r.x + r.w) split.push_back({p.x + p.w, r.y, r.x + r.w - p.x - p.w, r.h});
      if (p.y > r.y) split.push_back({r.x, r.y, r.w, p.y - r.y});
      if (p.y + p.h < r.y + r.h) split.push_back({r.x, p.y + p.h, r.w, r.y + r.h - p.y - p.h});
    }
    sheet.clear();
    for (std::size_t i = 0; i < split.size(); ++i) {
      const Free& a = split[i];
      bool inside = false;
      for (std::size_t j = 0; j < split.size() && !inside; ++j) {
        const Free& b = split[j];
        inside = j != i && (a != b || j < i) && a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w &&
                 a.y + a.h <= b.y + b.h;
      }
      if (!inside) sheet.push_back(a);
    }
  }
  return static_cast<int32_t>(sheets.size());
}

// The benchmark's set of plates, `copies` of them, loaded into the engine on a 3600 x 1830 sheet with a
// 10 mm margin; the copies' sizes as loaded.
class PlateSetTest : public ResultsTest {
 protected:
  void LoadPlateSet(int32_t copies) {
    SetSheet(3600, 1830, 10);
    BuildSet(set, copies);
    for (int32_t i = 1; i <= set.parts.PartsCount; ++i) {
      T_DuctPartsDataClass* p = set.parts.Slots[i];
      const int32_t n = p->Remaining;
      for (int32_t k = 0; k < n; ++k) {
        ASSERT_FALSE(engine->AddParts(p));
        p->PlaceOnSheet();
        const T_AntPartsClass& c = *engine->CopyAt(engine->CopySlotCount());
        sizes.emplace_back(c.W, c.H);
      }
    }
    NestingSeams.AddNestedSheet = [this](T_AntSheetClass* s) {
      std::vector<Box> boxes;
      for (T_AntPartsClass* c = s->FirstParts(); c != nullptr; c = s->NextParts()) {
        boxes.push_back({c->X, c->Y, c->W, c->H, 0});
      }
      sheets.push_back(boxes);
      return false;
    };
  }
  void TearDown() override {
    for (int32_t i = 1; i <= set.parts.PartsCount; ++i) set.parts.Slots[i]->PartsRecord = ShapeRecord();
    ResultsTest::TearDown();
  }

  PartSet set;
  std::vector<std::pair<int32_t, int32_t>> sizes;
  std::vector<std::vector<Box>> sheets;
};

TEST_F(PlateSetTest, EveryPlateOfTheBenchmarkSetLiesOnASheetApartFromTheOthers) {
  LoadPlateSet(500);
  ASSERT_EQ(sizes.size(), 500u);
  double copy_area = 0;
  for (const auto& [w, h] : sizes) copy_area += static_cast<double>(w) * h;
  engine->Run();
  // No nesting needs fewer sheets than the copies' area over the usable area.
  EXPECT_GE(static_cast<double>(sheets.size()), std::ceil(copy_area / (3590.0 * 1820.0)));
  std::size_t placed = 0;
  for (std::size_t n = 0; n < sheets.size(); ++n) {
    const std::vector<Box>& boxes = sheets[n];
    placed += boxes.size();
    vb::Picture pic;
    pic.SetPictureSize(3600 * 4, 1830 * 4);
    pic.Scale(0, 1830, 3600, 0);
    pic.Box(0, 0, 3590, 1820, vb::RGB(160, 160, 160));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      pic.Box(a.x, a.y, a.x + a.w, a.y + a.h);
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= 3590 && a.y + a.h <= 1820) << "sheet " << n + 1;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& b = boxes[j];
        const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << "sheet " << n + 1 << ": copies " << i << " and " << j << " overlap";
      }
    }
    vb::WritePng(pic, (OutputDir() / ("nesting_bench_set_" + std::to_string(n + 1) + ".png")).string());
  }
  EXPECT_EQ(placed, 500u);
}

// The passes of a run take whole sheets from earlier passes of the same start where their rectangle
// order would fill them alike, and so reach the sheets the passes make when each fills its own: those
// of the reviewed run, copy by copy, in testdata/plate_set_500.txt (HELMCAM_UPDATE_GOLDEN=1 writes it
// anew; a change must be explained where it is committed).
TEST_F(PlateSetTest, TheBenchmarkSetNestsAsReviewedCopyByCopy) {
  LoadPlateSet(500);
  engine->PassThreads = 1;
  engine->Run();
  std::string text;
  for (std::size_t n = 0; n < sheets.size(); ++n) {
    text += "sheet " + std::to_string(n + 1) + "\n";
    for (const Box& b : sheets[n]) {
      text += "  " + std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + " x " +
              std::to_string(b.h) + "\n";
    }
  }
  ExpectReviewed(text, "plate_set_500.txt");
}

// The passes share sorted parts, outcomes of passes that begin alike and early ends of passes that
// can no longer be kept, on one thread as on several: the sheets are the same, copy by copy, and use
// no more than a plain packer needs for the same copies.
TEST_F(PlateSetTest, OneThreadOrManyNestTheSetAlikeAndNoWorseThanAPlainPacker) {
  LoadPlateSet(700);
  std::vector<std::vector<Box>> first;
  for (const int32_t threads : {1, 3}) {
    sheets.clear();
    engine->PassThreads = threads;
    engine->Run();
    ASSERT_FALSE(sheets.empty());
    if (first.empty()) first = sheets;
    EXPECT_EQ(sheets, first) << threads << " threads";
  }
  EXPECT_LE(static_cast<int32_t>(first.size()), Max_Rects_Sheets(sizes, 3590, 1820));
}

}  // namespace
}  // namespace nest
