#include "mrx6/development/handover/zahyou_rewrite.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/install.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/shell/start_f.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace zahyou_rewrite_test {

using Doubles = std::vector<double>;

std::string Bytes_Of(const Doubles& values) {
  std::string out;
  for (double v : values) {
    const auto bits = std::bit_cast<uint64_t>(v);
    for (int k = 0; k < 8; ++k) out += static_cast<char>((bits >> (8 * k)) & 0xFF);
  }
  return out;
}
Doubles Doubles_Of(const std::string& bytes) {
  Doubles out;
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    uint64_t bits = 0;
    for (std::size_t k = 0; k < 8; ++k) bits |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
    out.push_back(std::bit_cast<double>(bits));
  }
  return out;
}

// Arcs of every size are divided into quarter turns: one band of 4 parts covers diameters up to 1000.
class Zahyou_Rewrite_Test : public testing::Tenkai_Home_Test {
 protected:
  void SetUp() override {
    Tenkai_Home_Test::SetUp();
    Register_Shape_Families(MRX6_Catalogue());
    folder_ = vb::testing::FreshTestFolder() / "work";
    std::filesystem::create_directories(folder_);
    Nest_Folder = folder_.string();
    EnkoBun_Tbl[1] = {1000, 4, 0};
    Seigyoban_Kind = 0;
    NestData_Handover = [this, real = NestData_Handover] {
      ++handovers_;
      real();
    };
  }
  void TearDown() override {
    Kei_Name_List[5].clear();
    Kei_Name_List[12].clear();
    Tenkai_Home_Test::TearDown();
  }
  std::filesystem::path Path(const char* name) const { return folder_ / name; }
  void Put(const char* name, const Doubles& v) const { vb::WriteFileBytes(Path(name), Bytes_Of(v)); }
  Doubles Zahyou() const { return Doubles_Of(vb::ReadFileBytes(Path("座標.dat"))); }

  static void Expect_Doubles(const Doubles& got, const Doubles& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << "value " << k;
  }

  std::filesystem::path folder_;
  int handovers_ = 0;
};

// Each case: the control-panel kind, whether the VA-ZIV transfer rewrites, the stream as appended and the
// stream Ruza must get. Arc segments worked out on quarter turns of radius 100 about each arc's centre.
struct Rewrite_Case {
  const char* name;
  int16_t panel;
  bool va_ziv;
  Doubles in, out;
};

TEST_F(Zahyou_Rewrite_Test, WritesTheCutPathFormOfEachLayout) {
  const double r1 = 100.5, r2 = 100.51;
  const std::vector<Rewrite_Case> cases = {
      // Three arcs in a row: a half turn ccw about (-100, 0), a half turn ccw about (100, 0) from the far
      // side, a half turn cw about (0, 100): two segments each, one run marked 256 first and 512 last. The
      // zero left by a dropped move and the stray value between parts vanish.
      {"arc chain", 0, false,
       {98, 1, 99, 4, 0, 0, 0, 2, -200, 0, -100, 0, 2, 200, 0, 100, 0, 3, 0, 200, 0, 100, 253, 7, 254, 255},
       {98, 1, 99, 4, 0, 0, 257, -100, 100, 1, -100, -100, 1, 100, -100, 1, 100, 100, 1, -100, 100, 513, 100, 100,
        253, 254, 255}},
      // A quarter turn from 0 to 90 degrees about (-100, 0): one segment, a plain line.
      {"lone arc", 0, false, {99, 4, 0, 0, 2, -100, 100, -100, 0, 253, 255}, {99, 4, 0, 0, 1, -100, 100, 253, 255}},
      // Diameter 201: pierce commands around it; the start moves to the leftmost point x - r, the circle
      // runs clockwise (moves reversed, marks in place) and its first entry, the 10, carries 2048.
      {"small circle, 通常制御盤", 0, false,
       {99, 4, 500, 300, 6, r1, 253, 255},
       {99, 4, 500 - r1, 300, 10 + 2048, 4, 257, r1, r1, 1, r1, -r1, 1, -r1, -r1, 513, -r1, r1, 11, 0, 253, 255}},
      // Diameter 201.02: no pierce commands; the first segment carries 2048 (257 + 2048).
      {"large circle, 通常制御盤", 0, false,
       {99, 4, 500, 300, 6, r2, 253, 255},
       {99, 4, 500 - r2, 300, 257 + 2048, r2, r2, 1, r2, -r2, 1, -r2, -r2, 513, -r2, r2, 253, 255}},
      // A start by code 5 gets no 2048.
      {"large circle after a 5", 0, false,
       {99, 5, 0, 0, 6, r2, 253, 255},
       {99, 5, -r2, 0, 257, r2, r2, 1, r2, -r2, 1, -r2, -r2, 513, -r2, r2, 253, 255}},
      {"small circle, 最新制御盤", 1, false, {99, 4, 500, 300, 6, r1, 253, 255}, {99, 4, 500, 300, 6, r1, 253, 255}},
      {"large circle, 最新制御盤", 1, false, {99, 4, 500, 300, 6, r2, 253, 255}, {99, 4, 500, 300, 6, r2, 253, 255}},
      // VA-ZIV: the first plain line after each start by code 4 is marked 2048; a start by 5 does not rearm.
      {"VA-ZIV marks", 0, true,
       {99, 4, 0, 0, 1, 10, 0, 1, 0, 10, 253, 99, 5, 1, 1, 1, 3, 0, 4, 5, 5, 1, 3, 0, 253, 255},
       {99, 4, 0, 0, 2049, 10, 0, 1, 0, 10, 253, 99, 5, 1, 1, 1, 3, 0, 4, 5, 5, 2049, 3, 0, 253, 255}},
      {"nest hand-over leaves lines plain", 0, false,
       {99, 4, 0, 0, 1, 10, 0, 1, 0, 10, 253, 255},
       {99, 4, 0, 0, 1, 10, 0, 1, 0, 10, 253, 255}},
      // Marked lines and the two-operand entry pass as they are.
      {"known entries pass", 0, false,
       {99, 5, 1, 2, 8, 3, 4, 257, 1, 1, 3073, 2, 2, 4097, 3, 3, 253, 255},
       {99, 5, 1, 2, 8, 3, 4, 257, 1, 1, 3073, 2, 2, 4097, 3, 3, 253, 255}},
  };
  for (const Rewrite_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Seigyoban_Kind = c.panel;
    Put("座標.dat", c.in);
    Put("座標CAD.dat", c.in);
    handovers_ = 0;
    if (c.va_ziv) {
      Zahyou_Rewrite_Nest();
    } else {
      Zahyou_Rewrite();
    }
    Expect_Doubles(Zahyou(), c.out);
    EXPECT_EQ(vb::ReadFileBytes(Path("座標CAD.dat")), Bytes_Of(c.in));
    EXPECT_FALSE(std::filesystem::exists(Path("コピー座標.dat")));
    EXPECT_EQ(handovers_, 1);
  }
}

// Two parts of one item developed from the window (item id 0): the second part's shape divides an arc
// that passes 0 degrees half a turn back, so each part must find its own name by its running number.
TEST_F(Zahyou_Rewrite_Test, EachPartOfAnItemFindsItsShapeByItsRunningNumber) {
  Kei_Name_List[5] = "定尺";
  Kei_Name_List[12] = "広角ｴﾙﾎﾞ";
  auto kind = [](double seq, double id) {
    Tenkai_Kind_Rec k{};
    k[0] = 99, k[1] = seq, k[3] = 0, k[4] = id, k[38] = 254;
    return k;
  };
  const Tenkai_Kind_Rec k7 = kind(7, 5), k8 = kind(8, 12);
  Doubles syurui(k7.begin(), k7.end());
  syurui.insert(syurui.end(), k8.begin(), k8.end());
  syurui.push_back(255);
  Put("種類.dat", syurui);

  // The arc: from its start at 270 degrees about (0, 100) counter-clockwise to 180 degrees, through 0.
  const Doubles arc = {99, 4, 0, 0, 2, -100, 100, 0, 100, 253, 254};
  Doubles in = {98, 7};
  in.insert(in.end(), arc.begin(), arc.end());
  in.insert(in.end(), {98, 8});
  in.insert(in.end(), arc.begin(), arc.end());
  in.push_back(255);
  // 定尺: three quarter turns 270 -> 0 -> 90 -> 180. 広角ｴﾙﾎﾞ: from 270 - 180 = 90 to 180, one segment.
  const Doubles out = {98, 7, 99, 4, 0, 0, 257, 100, 100, 1, -100, 100, 513, -100, -100, 253, 254,
                       98, 8, 99, 4, 0, 0, 1, -100, -100, 253, 254, 255};

  {
    SCOPED_TRACE("VA-ZIV NEST転送: the menu's two calls");
    Tenkai_Settings_Install();
    Put("座標.dat", in);
    // The shape the entry form shows is the form's: the rewrite keeps each part's shape to itself.
    Shape_Name = "ｽﾊﾟｲﾗﾙ";
    Menu_Hooks.Syurui_Read();
    Menu_Hooks.Zahyou_Rewrite_Nest();
    EXPECT_EQ(Syurui_Table.size(), 2u);
    EXPECT_EQ(Syurui_Table[7], "定尺");
    EXPECT_EQ(Syurui_Table[8], "広角ｴﾙﾎﾞ");
    Expect_Doubles(Zahyou(), out);
    EXPECT_EQ(Shape_Name, "ｽﾊﾟｲﾗﾙ");
  }
  {
    SCOPED_TRACE("nest hand-over: the table read from the files the run wrote");
    Syurui_Table.clear();
    Put("座標.dat", in);
    Syurui_Read();
    Zahyou_Rewrite();
    Expect_Doubles(Zahyou(), out);
  }
}

TEST_F(Zahyou_Rewrite_Test, AFailureOrAnUnknownPanelKindLeavesTheFileAsItWas) {
  const Doubles in = {98, 1, 99, 4, 500, 300, 6, 20, 253, 254, 255};
  Put("座標.dat", in);
  Zahyou_Write_Check = [](const std::filesystem::path&) { throw std::runtime_error("disk full"); };
  EXPECT_THROW(Zahyou_Rewrite(), std::runtime_error);
  EXPECT_EQ(vb::ReadFileBytes(Path("座標.dat")), Bytes_Of(in));
  EXPECT_FALSE(std::filesystem::exists(Path("コピー座標.dat")));
  EXPECT_EQ(handovers_, 0);

  Zahyou_Write_Check = nullptr;
  Seigyoban_Kind = 2;
  dialogs.Answer(vb::vbOK, "制御盤の種類が正しくないため、座標データを変換できません。");
  EXPECT_FALSE(Zahyou_Rewrite_Nest());
  EXPECT_EQ(vb::ReadFileBytes(Path("座標.dat")), Bytes_Of(in));
  EXPECT_EQ(handovers_, 0);
}

// An arc no band covers (diameter 1200, past the band's 1000) cannot be cut: the rewrite names the stored
// item of its part, 42 by 種類.dat, with the development's reason, and 座標.dat stays as it was.
TEST_F(Zahyou_Rewrite_Test, AnArcNoBandCoversNamesTheItemOfItsPart) {
  Kei_Name_List[5] = "定尺";
  Tenkai_Kind_Rec k{};
  k[0] = 99, k[1] = 7, k[3] = 42, k[4] = 5, k[38] = 254;
  Doubles syurui(k.begin(), k.end());
  syurui.push_back(255);
  Put("種類.dat", syurui);
  Syurui_Read();
  const Doubles in = {98, 7, 99, 4, 0, 0, 2, -1200, 0, -600, 0, 253, 254, 255};
  Put("座標.dat", in);
  try {
    Zahyou_Rewrite();
    ADD_FAILURE() << "an arc no band covers was rewritten";
  } catch (const Zahyou_Part_Error& e) {
    EXPECT_EQ(e.Item(), 42);
    EXPECT_NE(std::string(e.what()).find("1200"), std::string::npos) << e.what();
  }
  EXPECT_EQ(vb::ReadFileBytes(Path("座標.dat")), Bytes_Of(in));
  EXPECT_EQ(handovers_, 0);
}

// A stream without its end mark ends at the end of the file: the whole pieces are written, a piece the file
// cuts off is dropped, and the file gets its mark.
TEST_F(Zahyou_Rewrite_Test, AFileWithoutItsEndMarkEnds) {
  Put("座標.dat", {98, 1, 99, 4, 0, 0, 1, 10, 0, 253, 254, 98, 2, 99, 4, 1});
  Zahyou_Rewrite();
  Expect_Doubles(Zahyou(), {98, 1, 99, 4, 0, 0, 1, 10, 0, 253, 254, 98, 2, 255});
}

// A missing 種類.dat leaves the table empty and creates nothing; an empty one the same.
TEST_F(Zahyou_Rewrite_Test, SyuruiReadOfNoRecords) {
  Syurui_Read();
  EXPECT_TRUE(Syurui_Table.empty());
  EXPECT_FALSE(std::filesystem::exists(Path("種類.dat")));
  Put("種類.dat", {255});
  Syurui_Read();
  EXPECT_TRUE(Syurui_Table.empty());
}

}  // namespace zahyou_rewrite_test
}  // namespace mrx6
