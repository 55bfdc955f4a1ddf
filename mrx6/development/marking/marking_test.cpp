#include "mrx6/development/marking/marking.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/mirror.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/record_bytes_fixture.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/start_f.h"
#include "platform/files/binary_file.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

using namespace std::string_literals;

class Tenkai_Marking_Test : public testing::Tenkai_Home_Test {
 protected:
  void SetUp() override {
    Tenkai_Home_Test::SetUp();
    // Which shapes are round ducts is their descriptors' to say, as the start-up registers them.
    Register_Shape_Families(MRX6_Catalogue());
    Marking_Install();
    Marking_Values& s = Marking_Settings;
    s.ﾏｰｷﾝｸﾞ横 = 1, s.ﾏｰｷﾝｸﾞ縦 = 1, s.ﾏｰｷﾝｸﾞ移動距離 = 10, s.ﾏｰｷﾝｸﾞ行間 = 5;
    s.印刷_表示横 = 2, s.印刷_表示縦 = 1, s.印刷_表示移動距離 = 20, s.印刷_表示行間 = 4;
    s.文字列1 = -1, s.文字列2 = -1, s.文字列2_サイズ = 1, s.文字列2_自由文字 = 0, s.ﾏｰｷﾝｸﾞ印字設定 = 1;
    Tenkai_Shape = "6面ﾎﾞｯｸｽ";
    Marking_Clear();
  }
};

constexpr double Near = 1e-9;

void Expect_Start(const Marking_Start& p, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(p.X1, x1, Near);
  EXPECT_NEAR(p.Y1, y1, Near);
  EXPECT_NEAR(p.X2, x2, Near);
  EXPECT_NEAR(p.Y2, y2, Near);
}

// Reference (100, 50), Wd 1, Ht 1, Mv 10, Sp 5, lines of 6 and 8 characters (H1 3, H2 4): half lengths 27
// and 36, line distances 10 and 10 + 5 + 16 = 31, tail distance 10 + 10 + 82 = 102.
TEST(Marking_Place_Cases, ByAngle) {
  struct Case {
    double angle;
    double x1, y1, x2, y2, tail_x, tail_y;
  };
  const Case cases[] = {
      {0, 73, 60, 64, 81, 100, 152},
      {180, 127, 40, 136, 19, 100, -52},
      // Upright: x by the spacing and one line height, both lines at 3 Mv; tail at 3 Mv + 18·4 + 50.
      {90, 118.5, 30, 97.5, 30, 95, 152},
      {-90, 118.5, 30, 97.5, 30, 95, 152},
      {270, 89.5, 102, 110.5, 102, 95, 152},
      // sin 45 = cos 45 = 0.70710678: 10 → 7.071, 27 → 19.091, 31 → 21.920, 36 → 25.455, 102 → 72.124.
      {45, 73.838, 37.98, 52.625, 46.465, 27.876, 122.124},
      // cos 135 < 0 floors away from zero: 10 → −7.072, 27 → −19.092, 31 → −21.921, 36 → −25.456, 102 → −72.125.
      {135, 112.021, 23.837, 103.536, 2.624, 27.876, -22.125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const Marking_Start p = Marking_Place(100, 50, c.angle, 3.0F, 4.0F, 1, 1, 10, 5);
    Expect_Start(p, c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(p.Tail_X, c.tail_x, Near);
    EXPECT_NEAR(p.Tail_Y, c.tail_y, Near);
  }
}

TEST(Marking_Place_Cases, SinCosExactAndFloored) {
  EXPECT_EQ(Marking_SinLen(7, 90), -7);
  EXPECT_EQ(Marking_SinLen(7, 270), 7);
  EXPECT_EQ(Marking_CosLen(7, 180), -7);
  EXPECT_EQ(Marking_CosLen(7, 90), 0);
  // sin 30 · 3 = 1.5 (within rounding), cos 60 · 3 likewise; sin 300 · 1 = −0.8660254 → −0.867.
  EXPECT_NEAR(Marking_SinLen(1, 300), -0.867, Near);
  EXPECT_NEAR(Marking_CosLen(1, 30), 0.866, Near);
}

TEST(Marking_Place_Cases, MirrorAngle) {
  const std::pair<double, double> cases[] = {{0, 0},     {180, 180}, {90, 270}, {270, 90}, {45, 315},
                                             {360, 0},   {-30, 390}, {400, 400}};
  for (auto [in, out] : cases) {
    SCOPED_TRACE(in);
    double a = in;
    Marking_MirrorAngle(a);
    EXPECT_EQ(a, out);
  }
}

TEST_F(Tenkai_Marking_Test, AddStoresBothArraysInFullWidth) {
  Marking_Add(1, "50ｘ30", "A-1 ﾃﾝ", 250, 150, 0, 150, 0, 0);
  const Tenkai_Marking_Entry& m = Marking_Now.Marking[1];
  EXPECT_EQ(vb::FieldText(m.Text1), "５０ｘ３０");
  EXPECT_EQ(vb::FieldText(m.Text2), "Ａ－１　テン");
  EXPECT_EQ(vb::Len(m.Text1), 40);
  EXPECT_EQ(m.Len1, 5);
  EXPECT_EQ(m.Len2, 6);
  // H1 2.5, H2 3: marking half lengths 22.5 and 27; print (Wd 2) 45 and 54 at distances 20 and 40.
  Expect_Start({m.X1, m.Y1, m.X2, m.Y2}, 227.5, 160, 223, 181);
  const Tenkai_Marking_Entry& p = Marking_Now.Print[1];
  Expect_Start({p.X1, p.Y1, p.X2, p.Y2}, 205, 170, 196, 190);
  EXPECT_EQ(p.Text2, m.Text2);
  // Tail: 20 + 8 + 82 = 110 above the reference point.
  EXPECT_EQ(Marking_Now.Ref_Point[1], (std::array<double, 2>{250, 260}));
  // Entries not written keep their NUL texts.
  EXPECT_EQ(Marking_Now.Marking[2].Text1, std::string(40, '\0'));
}

TEST_F(Tenkai_Marking_Test, PrintAngleIsStoredOnlyAndRoundShapesTakeTheTailBelowLine2) {
  Tenkai_Shape = "丸短管";
  Marking_Add(3, "60φ", "B-2", 300, 80, 0, 80, 0, 90);
  EXPECT_EQ(Marking_Now.Marking[3].Angle, 0);
  EXPECT_EQ(Marking_Now.Print[3].Angle, 90);
  // Placed at angle 0 all the same: print H1 1.5, H2 1.5 → half lengths 27; line 2 at 80 + 40.
  const Tenkai_Marking_Entry& p = Marking_Now.Print[3];
  Expect_Start({p.X1, p.Y1, p.X2, p.Y2}, 273, 100, 273, 120);
  EXPECT_EQ(Marking_Now.Ref_Point[3], (std::array<double, 2>{273 - 200, 120 - 80}));
}

TEST_F(Tenkai_Marking_Test, LinesOffOrLettersNotPrinted) {
  struct Case {
    const char* name;
    int16_t line1, line2, size, free, mode;
    std::string text1, text2;
    int16_t len1, len2;
  };
  const Case cases[] = {
      {"line 1 off", 0, -1, 1, 0, 1, "", "Ａ－１", 0, 3},
      {"size and free text off", -1, -1, 0, 0, 1, "", "Ａ－１", 0, 3},
      {"free text alone keeps line 1", -1, -1, 0, 1, 3, "５０ｘ３０", "Ａ－１", 5, 3},
      {"both off", 0, 0, 1, 0, 1, "", "", 0, 0},
      {"rib lines only: one blank per line", -1, -1, 1, 0, 2, "　", "　", 1, 1},
      {"nothing printed", -1, -1, 1, 0, 0, "　", "　", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Marking_Values& s = Marking_Settings;
    s.文字列1 = c.line1, s.文字列2 = c.line2, s.文字列2_サイズ = c.size, s.文字列2_自由文字 = c.free;
    s.ﾏｰｷﾝｸﾞ印字設定 = c.mode;
    Marking_Add(4, "50ｘ30", "A-1", 250, 150, 0, 150, 0, 0);
    const Tenkai_Marking_Entry& m = Marking_Now.Marking[4];
    EXPECT_EQ(m.Text1, vb::FixedLength(c.text1, 40));
    EXPECT_EQ(m.Text2, vb::FixedLength(c.text2, 40));
    EXPECT_EQ(m.Len1, c.len1);
    EXPECT_EQ(m.Len2, c.len2);
  }
  // A hidden line still centres the block: "50ｘ30" of 5 characters puts line 1 22.5 left of the point.
  Marking_Settings.文字列1 = 0, Marking_Settings.ﾏｰｷﾝｸﾞ印字設定 = 1;
  Marking_Add(4, "50ｘ30", "A-1", 250, 150, 0, 150, 0, 0);
  EXPECT_EQ(Marking_Now.Marking[4].X1, 227.5);
}

TEST_F(Tenkai_Marking_Test, ALineLongerThanTheFileHoldsKeepsItsFirstTwentyCharacters) {
  Marking_Add(5, "", "ABCDEFGHIJKLMNOPQRSTUVWXY", 0, 0, 0, 0, 0, 0);
  const Tenkai_Marking_Entry& m = Marking_Now.Marking[5];
  EXPECT_EQ(m.Len2, 20);
  EXPECT_EQ(vb::FieldText(m.Text2), "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴ");
  // The placement still centres all 25 characters: half length 12.5 × 9 = 112.5.
  EXPECT_EQ(m.X2, -112.5);
}

// The record has entries 0 to 8: a plate beyond them is refused with the shape and the plate, in the
// catalogue's words, and the entries stored stay as they were.
TEST_F(Tenkai_Marking_Test, APlateBeyondTheRecordStopsTheDevelopmentWithItsReason) {
  Tenkai_Shape = "丸ｴﾙﾎﾞ_分割";
  Marking_Add(8, "", "1-8", 10, 10, 0, 10, 0, 0);
  const Tenkai_Marking_Rec before = Marking_Now;
  try {
    Marking_Add(9, "", "1-9", 10, 10, 0, 10, 0, 0);
    ADD_FAILURE() << "plate 9 taken";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Marking_Plate_Beyond);
    EXPECT_STREQ(e.what(), "丸ｴﾙﾎﾞ_分割の板 9 にはマーキングが付けられません（1部品のマーキングは板 8 まで）。分割数を減らしてください。");
  }
  EXPECT_THROW(Marking_Mirror(9, 100, 100), Tenkai_Error);
  EXPECT_THROW(Marking_Add(-1, "", "1-0", 10, 10, 0, 10, 0, 0), Tenkai_Error);
  EXPECT_EQ(Marking_Now.Marking[8].Text2, before.Marking[8].Text2);
  EXPECT_EQ(Marking_Now.Marking[8].X1, before.Marking[8].X1);
}

// A mirrored plate's text reads as if it had been placed at the mirrored point with the mirrored angle.
TEST_F(Tenkai_Marking_Test, MirrorMatchesAPlacementAtTheMirroredPoint) {
  struct Case {
    double angle;
    double mirrored;
  };
  for (const Case& c : {Case{0, 0}, Case{45, 315}, Case{180, 180}}) {
    SCOPED_TRACE(c.angle);
    Marking_Add(6, "50ｘ30", "A-1 ﾃﾝ", 100, 50, 0, 50, c.angle, c.angle);
    Marking_Rotate(6, 300, 300);  // the part close's seam
    const Tenkai_Marking_Rec mirrored = Marking_Now;
    Marking_Add(6, "50ｘ30", "A-1 ﾃﾝ", 200, 50, 0, 50, c.mirrored, c.mirrored);
    for (auto [got, want] : {std::pair{&mirrored.Marking[6], &Marking_Now.Marking[6]},
                             std::pair{&mirrored.Print[6], &Marking_Now.Print[6]}}) {
      EXPECT_EQ(got->Angle, want->Angle);
      Expect_Start({got->X1, got->Y1, got->X2, got->Y2}, want->X1, want->Y1, want->X2, want->Y2);
    }
    EXPECT_NEAR(mirrored.Ref_Point[6][0], Marking_Now.Ref_Point[6][0], Near);
    EXPECT_NEAR(mirrored.Ref_Point[6][1], Marking_Now.Ref_Point[6][1], Near);
  }
}

TEST_F(Tenkai_Marking_Test, MirrorOfUprightTextStandsAt270) {
  // Marking at 90 from (100, 40): line 1 at (118.5, 30), 5 characters (H 2.5, L 22.5). Recovered reference:
  // x = 118.5 + 0 + (−10) = 108.5, y = 30 + (−22.5) − 0 = 7.5 (> 0, kept). Placed at 300 − 108.5 = 191.5 and
  // 270: x1 = 191.5 − 2.5 − 8 = 181, x2 = 191.5 + 2.5 + 8 = 202, y = 30 + 18 × 2.5 = 75.
  Marking_Add(2, "50ｘ30", "A-1 ﾁ", 100, 40, 0, 40, 90, 90);
  Marking_Mirror(2, 300, 300);
  const Tenkai_Marking_Entry& m = Marking_Now.Marking[2];
  EXPECT_EQ(m.Angle, 270);
  Expect_Start({m.X1, m.Y1, m.X2, m.Y2}, 181, 75, 202, 75);
}

// With line 1 off but a size or free text chosen, line 2 governs the recovered reference point.
TEST_F(Tenkai_Marking_Test, MirrorWithLine1OffHangsOnLine2) {
  Marking_Settings.文字列1 = 0;
  // Placed at 45 from (100, 50) with 5 and 6 characters: line 1 at 100 − 7.071 − 15.909 = 77.02 and
  // 50 + 7.071 − 15.909 = 41.162 (the hidden line still centres). Recovered by line 2 (H 3, L 27):
  // (77.02 + 19.091 + 7.071, 41.162 + 19.091 − 7.071) = (103.182, 53.182); mirrored to 196.818 at 315, where
  // sin floors 10 → −7.072, 31 → −21.921, 27 → −19.092 and cos 10 → 7.071, 31 → 21.92, 27 → 19.091; Len1 0.
  Marking_Add(6, "50ｘ30", "A-1 ﾃﾝ", 100, 50, 0, 50, 45, 45);
  Marking_Mirror(6, 300, 300);
  const Tenkai_Marking_Entry& m = Marking_Now.Marking[6];
  EXPECT_EQ(m.Angle, 315);
  Expect_Start({m.X1, m.Y1, m.X2, m.Y2}, 203.89, 60.253, 199.648, 94.194);
}

// ---- The record on file.

struct Record_Image {
  std::string bytes = std::string(2434, '\0');
  Record_Image& D(std::size_t at, double v) { return Put(at, Le_Double(v)); }
  Record_Image& I(std::size_t at, int16_t v) { return Put(at, Le_Int16(v)); }
  Record_Image& Put(std::size_t at, const std::string& b) {
    bytes.replace(at, b.size(), b);
    return *this;
  }
  // One entry: two texts (CP932 bytes, blank-padded), four start coordinates, angle, lengths.
  Record_Image& Entry(std::size_t at, const std::string& t1, const std::string& t2, std::array<double, 5> v,
                      int16_t len1, int16_t len2) {
    std::string a = t1, b = t2;
    a.resize(40, ' '), b.resize(40, ' ');
    Put(at, a).Put(at + 40, b);
    for (std::size_t k = 0; k < 5; ++k) D(at + 80 + 8 * k, v[k]);
    return I(at + 120, len1).I(at + 122, len2);
  }
};

// "５０ｘ３０", "Ａ－１　テン" and "Ａ－１　チ" from the code page table.
const std::string Size_932 = "\x82\x54\x82\x4f\x82\x98\x82\x52\x82\x4f";
const std::string Label1_932 = "\x82\x60\x81\x7c\x82\x50\x81\x40\x83\x65\x83\x93";
const std::string Label2_932 = "\x82\x60\x81\x7c\x82\x50\x81\x40\x83\x60";

// A six-sided box part with its top plate's text level and its bottom plate's upright; the other entries
// are never written.
void Make_Box_Part(double counter) {
  Marking_Clear();
  Marking_Now.Mark = 99, Marking_Now.Part_Total = counter, Marking_Now.End_Mark = 254;
  Marking_Now.ﾏｰｷﾝｸﾞ横 = 1, Marking_Now.ﾏｰｷﾝｸﾞ縦 = 1, Marking_Now.印刷表示横 = 2, Marking_Now.印刷表示縦 = 1;
  Marking_Now.ﾏｰｷﾝｸﾞ印字設定 = 1;
  Marking_Add(1, "50ｘ30", "A-1 ﾃﾝ", 250, 150, 0, 150, 0, 0);
  Marking_Add(2, "50ｘ30", "A-1 ﾁ", 100, 40, 0, 40, 90, 90);
  Parts_Clear();
  Part_Count = {1, 1};
  Item_Marking[1] = Marking_Now;
  for (int j = 0; j < 4; ++j) Item_Zahyou(1, j) = std::array<double, 4>{98, counter, 253, 254}[j];
  Item_Zahyou_Last[1] = 3;
  for (int j = 0; j < 3; ++j) Item_Rib(1, j) = std::array<double, 3>{98, counter, 254}[j];
  Item_Rib_Last[1] = 2;
  for (int j = 0; j < 3; ++j) Item_Ori(1, j) = std::array<double, 3>{98, counter, 254}[j];
  Item_Ori_Last[1] = 2;
}

std::string Box_Part_Image(double counter) {
  Record_Image r;
  r.D(0, 99).D(8, counter);
  // Entry 1, level: marking (227.5, 160) / (223, 181); print (205, 170) / (196, 190).
  r.Entry(1132 + 124, Size_932, Label1_932, {227.5, 160, 223, 181, 0}, 5, 6);
  r.Entry(16 + 124, Size_932, Label1_932, {205, 170, 196, 190, 0}, 5, 6);
  // Entry 2, upright from (100, 40): marking x 100 + 2.5 + 16 and 100 − 2.5 at 3 × 10; print x 100 + 2 + 16
  // and 100 − 2 at 3 × 20.
  r.Entry(1132 + 248, Size_932, Label2_932, {118.5, 30, 97.5, 30, 90}, 5, 5);
  r.Entry(16 + 248, Size_932, Label2_932, {118, 60, 98, 60, 90}, 5, 5);
  r.D(2248, 254).D(2256, 1).D(2264, 1).D(2272, 2).D(2280, 1);
  // Tails of the print placement: (250, 150 + 20 + 8 + 82) and (100 − 5, 60 + 18 × 2 × 2.5 + 50 × 2).
  r.D(2288 + 16, 250).D(2288 + 24, 260);
  r.D(2288 + 32, 95).D(2288 + 40, 250);
  r.I(2432, 1);
  return r.bytes;
}

TEST_F(Tenkai_Marking_Test, BoxPartOnFileByteForByte) {
  const std::filesystem::path work = home_ / "NESTWORK";
  std::filesystem::create_directories(work);
  Nest_Folder = work.string();
  for (double counter : {1.0, 2.0}) {
    Make_Box_Part(counter);
    TenkaiFile_Open("OPEN");
    TenkaiFile_Append();
    TenkaiFile_Open("CLOSE");
  }
  const std::string file = vb::ReadFileBytes(work / "ﾏｰｷﾝｸﾞ.dat");
  const std::string expected = Box_Part_Image(1) + Box_Part_Image(2) + Le_Double(255.0);
  ASSERT_EQ(file.size(), 2 * 2434 + 8u);
  for (std::size_t at = 0; at < file.size(); ++at) {
    if (file[at] != expected[at]) {
      ADD_FAILURE() << "first difference at byte " << at;
      break;
    }
  }
}

}  // namespace
}  // namespace mrx6
