#include "nest/draw/vector_font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/draw/draw_state_reset.h"
#include "nest/draw/elbow_cheek_fixture.h"
#include "nest/draw/vector_font_table.h"
#include "nest/shell/main_setting.h"

namespace nest {
namespace {

struct Call {
  bool move;
  double x, y;
};

// A sink that only records what the font hands it.
class RecordingSink : public T_DrawClass {
 public:
  RecordingSink() { VectorFont = std::make_unique<T_VectorFontClass>(this); }
  void MoveTo(double x, double y) override { calls.push_back({true, x, y}); }
  void LineTo(double dx, double dy) override { calls.push_back({false, dx, dy}); }
  std::vector<Call> calls;
};

// A TextV record image of CP932 bytes at base point (x, y), as a part turned by `part_angle` holds it: the
// working point turned with the part, the base point as the part has it unturned.
std::vector<uint8_t> TextV(const std::string& cp932, double sx = 1, double sy = 1, int16_t pitch = 16,
                           double angle = 0, double x = 0, double y = 0, double part_angle = 0) {
  std::vector<uint8_t> r(134, 0);
  r[0] = kKindTextV;
  auto put = [&r](int32_t off, auto v) { std::memcpy(r.data() + off, &v, sizeof v); };
  const double c = std::cos(part_angle * kPi / 180), s = std::sin(part_angle * kPi / 180);
  put(kTextVX, x * c - y * s);
  put(kTextVY, x * s + y * c);
  put(kTextVBaseX, x);
  put(kTextVBaseY, y);
  put(kTextVAngle, angle);
  put(kTextVWidthFactor, sx);
  put(kTextVHeightFactor, sy);
  put(kTextVSize, pitch);
  put(kTextVLength, static_cast<int16_t>(cp932.size() / 2));
  std::memcpy(r.data() + kTextVChars, cp932.data(), std::min<std::size_t>(cp932.size(), 40));
  return r;
}

std::vector<Call> Draw(const std::vector<uint8_t>& record, double extra = 0) {
  RecordingSink sink;
  sink.VectorFont->DrawText(record.data(), extra);
  return sink.calls;
}

const std::string kA = "\x82\x60";      // Ａ
const std::string kOne = "\x82\x50";    // １
const std::string kSpace = "\x81\x40";  // full-width blank

TEST(VectorFontTest, TheTableHasItsFormatAndTheShopsCharacters) {
  const VectorFontTable& t = BuiltInVectorFont();
  int filled = 0;
  for (int32_t i = 0; i < kVectorFontPositions; ++i) {
    const uint32_t e = t.index[i];
    if (e == 0) continue;
    ++filled;
    ASSERT_LE((e & 0xFFFFFF) + (e >> 24), t.stroke_bytes) << i;
    ASSERT_NE(t.strokes[e & 0xFFFFFF], 0x0F) << i;  // a character starts at a point
  }
  EXPECT_GT(filled, 6000);  // symbols, kana, Latin, Greek, Cyrillic, box drawing and the kanji of both levels
  auto entry = [&t](uint8_t lead, uint8_t trail) {
    const int row = (lead >= 0xE0 ? lead - 0x40 : lead) - 0x81;
    return t.index[row * 192 + trail - 0x40];
  };
  EXPECT_EQ(entry(0x81, 0x40), 0u);        // full-width blank
  EXPECT_NE(entry(0x82, 0x60), 0u);        // Ａ
  EXPECT_NE(entry(0x88, 0x9F), 0u);        // 亜, the first kanji
  EXPECT_NE(entry(0xE0, 0x40), 0u);        // 漾, a second-level kanji past 0x9F
  EXPECT_NE(t.single_index['A'], 0u);
  EXPECT_NE(t.single_index[0xB1], 0u);     // half-width ｱ
}

TEST(VectorFontTest, ScaledAndTurnedStepsFollowTheUnscaledOnes) {
  const auto base = Draw(TextV(kA));
  ASSERT_GE(base.size(), 3u);
  EXPECT_TRUE(base[0].move);
  struct Case {
    double sx, sy, angle, extra;
  } cases[] = {{2, 3, 0, 0}, {1, 1, 90, 0}, {1.5, 0.5, 30, 15}, {1, 1, 0, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle + c.extra);
    const auto got = Draw(TextV(kA, c.sx, c.sy, 16, c.angle, 0, 0), c.extra);
    ASSERT_EQ(got.size(), base.size());
    const double th = (c.angle + c.extra) * std::numbers::pi / 180;
    for (std::size_t i = 0; i < base.size(); ++i) {
      const double x = base[i].x * c.sx, y = base[i].y * c.sy;
      EXPECT_EQ(got[i].move, base[i].move);
      EXPECT_NEAR(got[i].x, x * std::cos(th) - y * std::sin(th), 1e-9) << i;
      EXPECT_NEAR(got[i].y, x * std::sin(th) + y * std::cos(th), 1e-9) << i;
    }
  }
  // Angle 90, factors 1: a step (dx, dy) becomes (-dy, dx).
  const auto turned = Draw(TextV(kA, 1, 1, 16, 90));
  for (std::size_t i = 0; i < base.size(); ++i) {
    if (base[i].move) continue;
    EXPECT_NEAR(turned[i].x, -base[i].y, 1e-9);
    EXPECT_NEAR(turned[i].y, base[i].x, 1e-9);
  }
}

TEST(VectorFontTest, CharactersAdvanceByThePitchFromTheTurnedPosition) {
  const auto one = Draw(TextV(kOne));
  const auto two = Draw(TextV(kOne + kOne, 1, 1, 16, 0, 100, 50));
  ASSERT_EQ(two.size(), 2 * one.size());
  for (std::size_t i = 0; i < one.size(); ++i) {
    const Call& a = two[i];
    const Call& b = two[i + one.size()];
    const double shift_a = a.move ? 100 : 0, shift_b = b.move ? 116 : 0;
    EXPECT_DOUBLE_EQ(a.x, one[i].x + shift_a);
    EXPECT_DOUBLE_EQ(b.x, one[i].x + shift_b);
    EXPECT_DOUBLE_EQ(b.y, one[i].y + (b.move ? 50 : 0));
  }
  // The part's angle turns the position once: (100, 50) of a part turned by 90 degrees is (-50, 100), where
  // the part's turn has already put the record's working point.
  const auto turned = Draw(TextV(kOne, 1, 1, 16, 0, 100, 50, 90), 90);
  EXPECT_NEAR(turned[0].x, -50 - one[0].y, 1e-9);
  EXPECT_NEAR(turned[0].y, 100 + one[0].x, 1e-9);
  // A pitch of 8 puts the second character 8 units on.
  const auto tight = Draw(TextV(kOne + kOne, 1, 1, 8));
  EXPECT_DOUBLE_EQ(tight[one.size()].x, one[0].x + 8);
}

TEST(VectorFontTest, EmptyTextsBlanksAndCodesOutsideTheTable) {
  EXPECT_TRUE(Draw(TextV("")).empty());
  const auto blank = Draw(TextV(kSpace + kSpace));
  ASSERT_EQ(blank.size(), 2u);  // a character without strokes only moves to its cell
  EXPECT_TRUE(blank[1].move);
  EXPECT_DOUBLE_EQ(blank[1].x, 16);
  // Lead byte 0xEB lies past the table's last row: a small closed box.
  const auto box = Draw(TextV("\xEB\x40"));
  ASSERT_EQ(box.size(), 5u);
  EXPECT_TRUE(box[0].move);
  double sx = 0, sy = 0;
  for (std::size_t i = 1; i < box.size(); ++i) {
    EXPECT_FALSE(box[i].move);
    sx += box[i].x;
    sy += box[i].y;
  }
  EXPECT_DOUBLE_EQ(sx, 0);
  EXPECT_DOUBLE_EQ(sy, 0);
  // Two half-width characters share a cell: the second starts half a pitch on.
  const auto half = Draw(TextV("AB"));
  const auto a = Draw(TextV(std::string("A\0", 2)));
  ASSERT_LT(a.size(), half.size());
  EXPECT_TRUE(half[a.size()].move);
  const auto b_alone = Draw(TextV(std::string("B\0", 2)));
  EXPECT_DOUBLE_EQ(half[a.size()].x, b_alone[0].x + 8);
}

TEST(VectorFontTest, PenUpMarksMoveAndTrailingMarksDrawNothing) {
  // Our own little glyph at position 0 (0x8140): a line, a lift, a line, then two lifts.
  std::vector<uint32_t> index(kVectorFontPositions, 0);
  std::vector<uint32_t> single(256, 0);
  const uint8_t strokes[] = {0x00, 0x11, 0x19, 0x0F, 0x51, 0x55, 0x0F, 0x0F};
  index[0] = (7u << 24) | 1u;
  const VectorFontTable table{index.data(), single.data(), strokes, sizeof strokes};
  RecordingSink sink;
  sink.VectorFont->Table = &table;
  const auto rec = TextV(kSpace, 2, 1);
  sink.VectorFont->DrawText(rec.data(), 0);
  // Width factor 2: move (2, 1); line by (16, 0); move (2, 5); line by (8, 0).
  ASSERT_EQ(sink.calls.size(), 4u);
  EXPECT_TRUE(sink.calls[0].move);
  EXPECT_DOUBLE_EQ(sink.calls[0].x, 2);
  EXPECT_DOUBLE_EQ(sink.calls[1].x, 16);
  EXPECT_TRUE(sink.calls[2].move);
  EXPECT_DOUBLE_EQ(sink.calls[2].x, 2);
  EXPECT_DOUBLE_EQ(sink.calls[2].y, 5);
  EXPECT_DOUBLE_EQ(sink.calls[3].x, 8);
  EXPECT_DOUBLE_EQ(sink.calls[3].y, 0);
}

TEST(VectorFontTest, WritesTheWholeTableAndAFewPartsForAPersonToLookAt) {
  Reset_Nest_Draw_State();
  namespace fs = std::filesystem;
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  const fs::path out = dir && *dir ? fs::path(dir) : fs::path(::testing::TempDir());
  fs::create_directories(out);

  // Every position of the table, one row of 192 per lead byte, at 2 pixels a grid unit.
  {
    vb::Picture pic;
    pic.SetPictureSize(192 * 36 * 15, 42 * 36 * 15);
    T_DrawClass sink(&pic, nullptr);
    sink.SetViewSize(192 * 36, 42 * 36);
    sink.SetScale(1, 2);
    sink.SetPenColor(clWhite, 1, psSolid);
    sink.ClearCanvas();
    for (int32_t pos = 0; pos < kVectorFontPositions; ++pos) {
      const int row = pos / 192, col = pos % 192;
      int lead = 0x81 + row;
      if (lead >= 0xA0) lead += 0x40;
      const std::string code{static_cast<char>(lead), static_cast<char>(0x40 + col)};
      const auto rec = TextV(code, 1, 1, 16, 0, col * 18.0 + 1, (41 - row) * 18.0 + 1);
      sink.VectorFont->DrawText(rec.data(), 0);
    }
    vb::WritePng(pic, (out / "vector_font_table.png").string());
  }

  // A plate with a round hole and lead-ins, and an elbow cheek with joint marks and a marking text.
  {
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->Record().SetFlag(main_offset::MicroJointShowChecked, true);
    vb::Picture pic;
    pic.SetPictureSize(900 * 15, 500 * 15);
    T_ShapeDataClass store;
    T_DrawClass sink(&pic, &store);
    sink.SetViewSize(900, 500);
    // The cheek first: its joint walks go over every part of the store.
    testing::BuildElbowCheek(store, {400, 20});
    store.CurrentPen = 2;
    ShapeRecord t = store.NewPartsHeader();
    t.SetPen(2);
    t.SetDouble(kPartX, 20);
    t.SetDouble(kPartY, 20);
    store.BeginParts(t);
    store.AddPen(13);
    store.AddMove({-10, -10}, 0);
    store.AddLineTo({10, 10}, kJointLeadIn);
    store.AddLineTo({300, 0}, kJointCutLine | kJointEligible);
    store.AddLineTo({0, 200}, kJointCutLine | kJointMark);
    store.AddLineTo({-300, 0}, kJointCutLine | kJointEligible);
    store.AddLineTo({0, -200}, kJointCutLine);
    store.AddMove({150, 100}, 0);
    store.AddLineTo({25, 0}, kJointLeadIn);
    store.AddCircle(-25, 0, 25, kJointCutLine);
    store.AddPen(14);
    store.AddTextV({60, 20}, 1.5, 1.5, 16, 0, "ＳＡ－１　亜鉛");
    store.EndParts();

    sink.Redraw();
    vb::WritePng(pic, (out / "draw_parts.png").string());
  }
}

}  // namespace
}  // namespace nest
