#include "mrx6/transfers/record_helpers.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/transfers_fixture.h"

namespace mrx6::mrx4 {
namespace {

using Ends = std::array<int16_t, 5>;  // ends 1-4; element 0 unused
using RecordHelpersTest = testing::TransfersTest;

TEST_F(RecordHelpersTest, EndKindsAndStraightLengthsByCodeAndShape) {
  for (int e = 0; e <= 10; ++e) ChokuSun_Tbl[static_cast<std::size_t>(e)] = static_cast<int16_t>(100 + e);
  const struct {
    const char* shape;
    const char* code;
    Ends koho, kinds, choku;
  } cases[] = {
      {"ﾎｯﾊﾟｰ", "31", {0, 6, 0, 5, 1}, {0, 6, 0, 2, 1}, {0, 0, 0, 0, 105}},     // 6 stays 6 on a 31, 5 is 2
      {"短管", "71", {0, 5, 6, 3, -1}, {0, 5, 1, 2, -1}, {0, 0, 30, 0, 0}},     // 5 stays 5 on a 71; 71 takes 30
      {"T管両R", "75", {0, 1, 2, 10, 4}, {0, 1, 2, 10, 2}, {0, 30, 0, 0, 0}},   // 75 is not a Ｔ管 code
      {"T管両R", "74", {0, 1, 7, 8, 9}, {0, 1, 2, 2, 2}, {0, 107, 0, 0, 0}},
      {"ｴﾙﾎﾞ", "11", {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 100, 100, 0, 0}},
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", "15", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 101, 0, 0, 0}},
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", "16", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 102, 0, 0, 0}},
      {"S管_R", "41", {0, 6, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 103, 0, 0, 0}},
      {"S管_ﾀｲｺ", "42", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 104, 0, 0, 0}},
      {"ﾊﾘﾏｷ_R", "72", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 106, 0, 0, 0}},
      {"ｸﾛｽ管両R", "E1", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 108, 0, 0, 0}},
      {"２又_R-S", "55", {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 109, 109, 109, 0}},  // the 二又 value on any code
      {"２又_R-R", "11", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 109, 0, 0, 0}},
      {"３又", "52", {0, 0, 1, 0, 1}, {0, 0, 1, 0, 1}, {0, 0, 110, 0, 110}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.code);
    Inp_Shape = c.shape;
    Inp_Code = c.code;
    Inp_Koho = c.koho;
    Inp_SetuKind_Set();
    Inp_ChokuSun_Set();
    EXPECT_EQ(Inp_SetuKind, c.kinds);
    EXPECT_EQ(Inp_ChokuSun, c.choku);
  }
}

TEST_F(RecordHelpersTest, SplitSizeJoiningAndSpotAllowancesAndTheLargerOfTwo) {
  for (int e = 0; e <= 22; ++e) TumaBun_Tbl[static_cast<std::size_t>(e)] = static_cast<int16_t>(200 + e);
  const struct {
    const char* code;
    int16_t size, t1, t2;
  } split[] = {{"11", 200, 204, 205}, {"16", 200, 204, 205}, {"27", 201, 0, 0},   {"A1", 201, 0, 0},
               {"24", 202, 208, 209}, {"32", 203, 210, 211}, {"61", 0, 221, 222}, {"71", 0, 0, 0}};
  for (const auto& c : split) {
    SCOPED_TRACE(c.code);
    Inp_Code = c.code;
    Inp_TumaBun_Set();
    EXPECT_EQ(TumaBun_Size, c.size);
    EXPECT_EQ(TumaBun_Tunagi[1], c.t1);
    EXPECT_EQ(TumaBun_Tunagi[2], c.t2);
  }
  const std::pair<const char*, int16_t> spot[] = {{"短管", 215},          {"ﾁｬﾝﾊﾞｰ", 215},      {"ﾎｯﾊﾟｰ", 216},
                                                  {"BL5面ﾎﾞｯｸｽ_開口", 217}, {"6面ﾎﾞｯｸｽ", 217}, {"BL6面ﾎﾞｯｸｽ", 0},
                                                  {"器具短管", 218},       {"ｴﾙﾎﾞ", 0}};
  for (auto [shape, value] : spot) {
    Inp_Shape = shape;
    Spot_Siro = 1;
    Inp_SpotSiro_Set();
    EXPECT_EQ(Spot_Siro, value) << shape;
  }
  EXPECT_EQ(Inp_LargerI2(5, 5), 5);
  EXPECT_EQ(Inp_LargerI2(-3, 0), 0);
  EXPECT_EQ(Inp_LargerI2(7, 2), 7);
}

TEST_F(RecordHelpersTest, EndAllowancesByJointSteelSizeThicknessAndSeam) {
  for (int t = 1; t <= 7; ++t) ChokuSun_Tbl[static_cast<std::size_t>(10 + t)] = static_cast<int16_t>(10 * t);
  ChokuSun_Tbl[18] = 18, ChokuSun_Tbl[19] = 19, ChokuSun_Tbl[20] = 20;
  const double id = Square("短管");
  const struct {
    int thickness, seam;
    Ends steel, koho;
    std::array<std::optional<int16_t>, 5> siro;
  } cases[] = {
      // 工法 2 with steel 0: 0 even on seam 3; steel 4, 0.6t, seam 3: 40 + 20 + 1; steel 9: no value; 共板ＦＧ.
      {2, 3, {0, 0, 4, 9, 0}, {0, 2, 2, 2, 4}, {std::nullopt, 0, 61, std::nullopt, 18}},
      // 工法 9 with steel 8: 75 + 20 + 1; 切放; ドン付共板; 工法 1 has no allowance.
      {2, 4, {0, 8, 0, 0, 0}, {0, 9, 7, 8, 1}, {std::nullopt, 96, 19, 20, std::nullopt}},
      // 板厚ＩＤ1 0: the angle width alone (seam 1 adds nothing); 工法 0 has no value.
      {0, 1, {0, 4, 1, 0, 0}, {0, 3, 2, 0, 5}, {std::nullopt, 40, 25, std::nullopt, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.thickness * 10 + c.seam);
    Set("Data_角_単体設定", "板厚ＩＤ1", c.thickness, id);
    Set("Data_角_単体設定", "ﾊｾﾞＩＤ", c.seam, id);
    for (int n = 1; n <= 4; ++n) Set("Data_角_接続口", std::to_string(n) + "鋼材ｻｲｽﾞID", c.steel[static_cast<std::size_t>(n)], id);
    Tensou_Sets_Open();
    Inp_Koho = c.koho;
    for (int16_t n = 1; n <= 4; ++n) EXPECT_EQ(Inp_EndSiro_Get(n), c.siro[static_cast<std::size_t>(n)]) << n;
  }
  EXPECT_EQ(Inp_FGPlus_Get(), std::nullopt);  // 板厚ＩＤ1 0
  Set("Data_角_単体設定", "板厚ＩＤ1", 5, id);
  Set("Data_角_単体設定", "分割鋼材ｻｲｽﾞ1", 7, id);
  Tensou_Sets_Open();
  EXPECT_EQ(Inp_FGPlus_Get(), 50);
  EXPECT_EQ(Inp_BunAngle_Get(), 65);
  Set("Data_角_単体設定", "分割鋼材ｻｲｽﾞ1", 9, id);
  Tensou_Sets_Open();
  EXPECT_EQ(Inp_BunAngle_Get(), std::nullopt);
}

TEST_F(RecordHelpersTest, ClosingPlateFukasiByShapeAndThicknessCode) {
  for (int c = 1; c <= 7; ++c) Fukasi_Tbl(1, c) = static_cast<int16_t>(10 + c), Fukasi_Tbl(2, c) = static_cast<int16_t>(20 + c);
  Fukasi_Tbl(3, 1) = 5;
  const struct {
    const char* shape;
    char code;
    int16_t fukasi, kaesi;
  } cases[] = {
      {"閉止板共板", '6', 15, 5},   // "6" is 1.2t, column 5
      {"閉止板共板", '7', 17, 5},   // "7" is 1.6t, column 7
      {"閉止板FG", '2', 21, 99},    // kaesi stays
      {"切板_角", '2', 99, 99},     // nothing for other shapes
      {"閉止板FG", '\0', 99, 99},   // 1.5t has no code and no column
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + c.code);
    Inp_Shape = c.shape;
    char code = c.code;
    int16_t fukasi = 99, kaesi = 99;
    Inp_Heishiban_Fukasi(code, fukasi, kaesi);
    EXPECT_EQ(fukasi, c.fukasi);
    EXPECT_EQ(kaesi, c.kaesi);
    EXPECT_EQ(code, c.code);
  }
  EXPECT_EQ(Int16_Of(102.5, "Y"), 102);
  EXPECT_EQ(Int16_Of(103.5, "Y"), 104);
  EXPECT_THROW(Int16_Of(40000, "X"), Transfer_Stop);
}

}  // namespace
}  // namespace mrx6::mrx4
