// The straight-duct line data: 直管.dat of two ducts worked out byte by byte, the shearing list as printed
// (the page's texts at their columns and lines, and the PDF as a reader extracts it), the code tables,
// and every duct the line cannot take refused before the old file goes.
#include "mrx6/handover/tline_output.h"

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/current_job.h"
#include "mrx6/handover/handover_fixture.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/shell/job_header.h"
#include "platform/db/connection.h"
#include "platform/files/record_bytes.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
#include "platform/process/printers.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

struct Duct {
  const char* nbr1;
  double nbr2;
  double shape = 1, thickness = 1, seam = 1, method1 = 1, method2 = 1;
  double W = 500, H = 300, L = 1820, quantity = 1, itatori = 2, material = 1;
  double haze_s = 10, haze_w = 20, area = 1;
};

class TLineTest : public testing::HandoverTest {
 protected:
  void SetUp() override {
    HandoverTest::SetUp();
    Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES (?)", {"第一工場増築工事"});
    const double site = static_cast<double>(Data_Con.LastInsertId());
    Bukken_ID = Job();
    Data_Con.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 物件名ID = ? WHERE ﾃﾞｰﾀＩＤ = ?", {site, Bukken_ID});
    printers.default_printer = "事務所";
    printers.printers = {"事務所"};
    vb::SetPrinterHost(&printers);
  }
  void TearDown() override {
    vb::SetPrinterHost(nullptr);
    HandoverTest::TearDown();
  }
  double Add(const Duct& d, double job = 0) {
    const double id = Kaku(job == 0 ? Bukken_ID : job, 0, 0, d.nbr1, "0");
    Data_Con.Execute(
        "UPDATE Data_角_単体設定 SET 単品番号2 = ?, 形状名ID = ?, 板厚ＩＤ1 = ?, ﾊｾﾞＩＤ = ?, 数量 = ?, ﾀﾞｸﾄ材質ＩＤ = ? "
        "WHERE 入力ＩＤ = ?",
        {d.nbr2, d.shape, d.thickness, d.seam, d.quantity, d.material, id});
    Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = ?, H1 = ?, L1 = ? WHERE 入力ＩＤ = ?", {d.W, d.H, d.L, id});
    Data_Con.Execute("UPDATE Data_角_接続口 SET [1工法ID] = ?, [2工法ID] = ? WHERE 入力ＩＤ = ?", {d.method1, d.method2, id});
    Data_Con.Execute("UPDATE Data_角_展開設定 SET 定尺板取り = ?, ﾊｾﾞｼﾛ_S = ?, ﾊｾﾞｼﾛ_W = ? WHERE 入力ＩＤ = ?",
                     {d.itatori, d.haze_s, d.haze_w, id});
    Data_Con.Execute("UPDATE Data_角_㎡数 SET ﾌﾟﾗｽﾞﾏ㎡数 = ? WHERE 入力ＩＤ = ?", {d.area, id});
    return id;
  }
  static std::string Record(const std::string& item, const std::vector<int16_t>& values) {
    vb::RecordWriter w;
    w.Bytes(vb::ToCP932("第一工場増築工事") + std::string(24, ' '));  // 16 bytes of CP932, 24 blanks
    w.Bytes(item + std::string(40 - item.size(), ' '));
    for (int16_t v : values) w.Int16(v);
    w.Fill(156);
    return w.Image();
  }
  // The page's texts as (column, line, text).
  static std::vector<std::tuple<double, double, std::string>> Texts(const vb::Picture& page) {
    std::vector<std::tuple<double, double, std::string>> t;
    for (const vb::DrawOp& op : page.DisplayList())
      if (const auto* text = std::get_if<vb::TextOp>(&op.op)) t.emplace_back(text->x, text->y, text->text);
    return t;
  }
  fs::path Dat() const { return home / "直管.dat"; }
  vb::ScriptedPrinterHost printers;
};

// Two ducts of two classes, worked out from the tables by hand. SA-1: FG and an unknown method (7) give
// codes 2 and 1, class 3; seam 5 goes as B.P (1); W 400.5 rounds to the even 400; 定尺板取り 1 is code 4
// (plate factor 1); material 9 is code 7. SA-2: 共板 and メッツ give 1 and 3, class 5; 定尺板取り 2 is code 2, material 2
// code 3. Class 3 sorts before class 5. A straight duct of another job and an elbow of this one stay out.
TEST_F(TLineTest, TwoDuctsGiveTheRecordsAndTheListWorkedOutByHand) {
  Add({"SA", 2, 1, 1, 1, 1, 14, 500, 300, 1820, 2, 2, 2, 10, 20, 1.25});
  Add({"SA", 1, 1, 1, 5, 2, 7, 400.5, 250, 1000, 3, 1, 9, 8, 8, 0.5});
  Add({"SA", 3, 3});  // an elbow
  Add({"SB", 1}, Job());
  vb::WriteFileBytes(Dat(), "old data of the line");
  dialogs.Answer(vb::vbOK, "工法に共板・ＦＧ・メッツ以外が入っています。共板に変換されます。", "工法エラー");
  dialogs.Answer(vb::vbOK, "ハゼにBP・三井以外が入っています。BPに変換されます。", "ハゼエラー");
  dialogs.Answer(vb::vbOK, "直管ラインのデータを作成しました。", "確認");
  SelectNest_F->Command1.UserClick();

  EXPECT_EQ(vb::ReadFileBytes(Dat()), Record("SA-1", {400, 250, 1000, 1, 2, 1, 1, 4, 3, 7}) +
                                          Record("SA-2", {500, 300, 1820, 1, 1, 3, 1, 2, 2, 3}));
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM 直管データ_転送").AsInt32(), 2);

  // SA-1 (factor 1): ((0.4 + 0.25) × 2 + 0.008 × 1 + 1 × 0.008) × 3 = 3.948 m, 3 × 0.5 = 1.5 ㎡.
  // SA-2 (code 2, factor 2): ((0.5 + 0.3) × 2 + 0.01 × 2 + 2 × 0.02) × 2 = 3.32 m, 2 × 1.25 = 2.5 ㎡.
  ASSERT_EQ(TLine_Pages.size(), 1u);
  const std::string today = vb::Replace(Date_Today(), "-", "/");
  using T = std::tuple<double, double, std::string>;
  const std::vector<T> want = {
      {3, 3, "－＜　シャーリング　リスト　＞－　　"},
      {5, 5, "( 第一工場増築工事 )      :   " + today},
      {7, 7, "  部品番号"}, {28, 7, "A"}, {33, 7, "×"}, {38, 7, "B"}, {49, 7, "長さ"}, {60, 7, "Pno"}, {70, 7, "数量"},
      {5, 9, "[  0.5t  :  B.P  :  F - T  ]"},
      {7, 11, "SA-1"}, {27, 11, "400"}, {32, 11, " × "}, {37, 11, "250"}, {47, 11, " ( 1000 )      4     "},
      {67, 11, " × "}, {72, 11, "3"},
      {5, 13, "( 3.95 ｍ : 1.50 ㎡ )"},
      {5, 15, "[  0.5t  :  B.P  :  M - T  ]"},
      {7, 17, "SA-2"}, {27, 17, "500"}, {32, 17, " × "}, {37, 17, "300"}, {47, 17, " ( 1820 )      2     "},
      {67, 17, " × "}, {72, 17, "2"},
      {5, 19, "( 3.32 ｍ : 2.50 ㎡ )"},
  };
  EXPECT_EQ(Texts(TLine_Pages[0]), want);
  for (const vb::DrawOp& op : TLine_Pages[0].DisplayList()) {
    EXPECT_EQ(op.state.FontName, "MS 明朝");
    EXPECT_EQ(op.state.FontSize, 16);
  }

  // Printed: a PDF the printer took, whose text a reader finds line by line in the order of the list.
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0].printer, "事務所");
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const fs::path pdf = fs::path(out && *out ? out : ::testing::TempDir()) / "shearing_list.pdf";
  vb::WriteFileBytes(pdf, printers.jobs[0].pdf_bytes);
  if (fs::exists("/usr/bin/pdftoppm"))
    vb::RunAndRead("/usr/bin/pdftoppm", {"-png", "-r", "60", pdf.string(), (pdf.parent_path() / "shearing_list").string()});
  if (!fs::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext is missing";
  const std::string text = vb::RunAndRead("/usr/bin/pdftotext", {"-layout", pdf.string(), "-"}).output;
  std::size_t at = 0;
  for (const char* expected : {"シャーリング", "第一工場増築工事", "部品番号", "F - T", "SA-1", "1000", "3.95 ｍ", "1.50 ㎡",
                               "M - T", "SA-2", "1820", "3.32 ｍ", "2.50 ㎡"}) {
    const std::size_t found = text.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << "\n" << text;
    at = found + 1;
  }
}

TEST(TLineCodes, TheLinesCodeTables) {
  // Joint methods 1 共板, 2 FG, 14 メッツ; the class table; plate-taking 1→4, 2→2, 3→3, 4→1.
  const std::pair<double, int16_t> methods[] = {{1, 1}, {2, 2}, {14, 3}, {0, 0}, {3, 0}, {7, 0}};
  for (auto [id, code] : methods) EXPECT_EQ(TLine_Method_Code(id), code) << id;
  const int16_t classes[3][3] = {{1, 3, 5}, {3, 2, 6}, {5, 6, 4}};
  for (int16_t s = 1; s <= 3; ++s)
    for (int16_t e = 1; e <= 3; ++e) EXPECT_EQ(TLine_Method_Class(s, e), classes[s - 1][e - 1]) << s << e;
  const std::pair<double, int16_t> itatori[] = {{1, 4}, {2, 2}, {3, 3}, {4, 1}, {0, 0}, {5, 0}};
  for (auto [v, code] : itatori) EXPECT_EQ(TLine_Itatori_Code(v), code) << v;
  const std::pair<double, int16_t> materials[] = {{1, 1}, {2, 3}, {3, 2}, {8, 2}, {4, 4}, {5, 4},
                                                  {6, 6}, {7, 5}, {9, 7}, {0, 0}, {10, 0}, {1.5, 0}};
  for (auto [id, code] : materials) EXPECT_EQ(TLine_Material_Code(id), code) << id;
  const std::pair<int16_t, int16_t> factors[] = {{1, 4}, {2, 2}, {3, 2}, {4, 1}, {0, 0}, {5, 0}};
  for (auto [code, f] : factors) EXPECT_EQ(TLine_Plate_Factor(code), f) << code;
}

// Every record is 256 bytes; a site name longer than 40 bytes is cut at 40 without splitting a
// double-byte character.
TEST(TLineRecord, FieldsAtTheirOffsets) {
  TLine_Rec r;
  r.site = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵ";  // 21 full-width: 42 bytes
  r.item = "SA-1";
  r.W = 1, r.H = 2, r.L = 3, r.thickness = 4, r.method_s = 5, r.method_e = 6, r.seam = 7, r.itatori = 8;
  r.quantity = 9, r.material = -10;
  const std::string b = TLine_Record_Bytes(r);
  ASSERT_EQ(b.size(), 256u);
  EXPECT_EQ(b.substr(0, 40), vb::ToCP932("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴ"));
  EXPECT_EQ(b.substr(40, 40), "SA-1" + std::string(36, ' '));
  vb::RecordReader in(b.substr(80, 20));
  for (int16_t v : {1, 2, 3, 4, 5, 6, 7, 8, 9, -10}) EXPECT_EQ(in.Int16(), v);
  EXPECT_EQ(b.substr(100), std::string(156, '\0'));
}

// A job without straight ducts: the old file is gone, an empty one stands, nothing is printed.
TEST_F(TLineTest, NoStraightDuctLeavesAnEmptyFile) {
  Add({"SA", 1, 3});
  vb::WriteFileBytes(Dat(), "old");
  dialogs.Answer(vb::vbOK, "定尺のデータがありません。", "確認");
  TLine_Output();
  EXPECT_EQ(vb::ReadFileBytes(Dat()), "");
  EXPECT_TRUE(printers.jobs.empty());
}

// What a record cannot hold refuses the run before the old file goes, naming the duct: a size beyond
// 32,767, and a 1,002nd duct.
TEST_F(TLineTest, WhatARecordCannotHoldIsRefusedAndTheOldFileStays) {
  vb::WriteFileBytes(Dat(), "old");
  Add({"SA", 1});
  const double wide = Add({"SA", 2});
  Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET L1 = 40000 WHERE 入力ＩＤ = ?", {wide});
  dialogs.Answer(vb::vbOK, "直管ラインのデータを作成できません。\rSA-2 のL 40000 は直管ラインの範囲(-32,768～32,767)を超えています。",
                 "直管ラインエラー");
  TLine_Output();
  EXPECT_EQ(vb::ReadFileBytes(Dat()), "old");

  Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET L1 = 1820 WHERE 入力ＩＤ = ?", {wide});
  {
    db::Transaction tr(Data_Con);
    for (int i = 3; i <= 1002; ++i) Add({"SA", static_cast<double>(i)});
    tr.Commit();
  }
  dialogs.Answer(vb::vbOK, "直管ラインのデータを作成できません。\r直管ラインに送れる定尺は1,001本までです。1,002本目: SA-1002",
                 "直管ラインエラー");
  TLine_Output();
  EXPECT_EQ(vb::ReadFileBytes(Dat()), "old");
  EXPECT_TRUE(printers.jobs.empty());
}

// A duct without a known plate-taking counts no plate seams (factor 0, named in a warning) instead of the
// duct before it; a thickness beyond the five fixed labels shows the master's name, not the group's before.
TEST_F(TLineTest, UnknownPlateTakingAndThicknessAreNamedNotBorrowed) {
  Data_Con.Execute("UPDATE Spec_板厚 SET 板厚名 = '1.5' WHERE 板厚ＩＤ = 6");
  Add({"SA", 1, 1, 1, 1, 1, 1, 500, 300, 1820, 1, 1});             // code 4, factor 1
  Add({"SA", 2, 1, 1, 1, 1, 1, 500, 300, 1820, 1, 0});             // no plate-taking
  Add({"SA", 3, 1, 6, 1, 1, 1, 1000, 1000, 1820, 1, 4, 1, 0, 0});  // code 1, factor 4, no seams
  dialogs.Answer(vb::vbOK, "SA-2 の定尺板取りが1～4以外です。シャーリング長さに板取り分を含めません。", "板取りエラー");
  dialogs.Answer(vb::vbOK, "直管ラインのデータを作成しました。", "確認");
  TLine_Output();
  ASSERT_EQ(TLine_Count, 3);
  EXPECT_EQ(TLine_Recs[1].itatori, 0);
  // SA-1: 1.6 + 0.01 × 1 + 1 × 0.02 = 1.63; SA-2: 1.6 with factor 0 → 3.23 m. SA-3: 4 m under its own
  // heading.
  std::vector<std::string> lines;
  for (const vb::DrawOp& op : TLine_Pages[0].DisplayList())
    if (const auto* t = std::get_if<vb::TextOp>(&op.op); t && t->x == 5) lines.push_back(t->text);
  EXPECT_EQ(lines, (std::vector<std::string>{"( 第一工場増築工事 )      :   " + vb::Replace(Date_Today(), "-", "/"),
                                             "[  0.5t  :  B.P  :  T - T  ]", "( 3.23 ｍ : 2.00 ㎡ )",
                                             "[  1.5  :  B.P  :  T - T  ]", "( 4.00 ｍ : 1.00 ㎡ )"}));
}

}  // namespace
}  // namespace mrx6
