#include "mrx6/transfers/transfer_run.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/hole_file.h"
#include "mrx6/transfers/mrx4_records.h"
#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/transfers_fixture.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_number.h"

namespace mrx6::mrx4 {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A short-pipe writer of code 71 as the record writers work: code, helpers, head, label, a small body
// (W1, the MBF of 22.5, the straight length of end 1), openings with the end-kind flag, the record.
void Test_Tankan_71() {
  Inp_Code = "71";
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_Rec rec;
  MRX変換_Head(rec, 1);
  rec.Text(8, 2, Inp_Code);
  ListEnt_Label("71短 管");
  rec.Int16(16, vb::CInt(Tensou_Kaku_Rs["W1"].AsDouble()));
  rec.Single(18, 22.5F);
  rec.Int16(22, Inp_ChokuSun[1]);
  if (Tensou_Kaku_Rs["開口ﾌﾗｸﾞ"].AsBool()) {
    const std::string ends = std::to_string(Inp_SetuKind[1]) + std::to_string(Inp_SetuKind[2]);
    HoleEnt_Set(Tensou_Kaku_Rs["入力ＩＤ"].AsDouble(), ends == "12" || ends == "52" || ends == "15" ? 1 : 0);
  }
  Inp_Rec_Put(rec);
}

// A branch writer of three records, the second and third with their own list entries.
void Test_Sanmata_51() {
  for (const char* code : {"51", "52", "55"}) {
    if (std::string(code) != "51") ListEnt_Set();
    Inp_Code = code;
    Inp_Rec rec;
    MRX変換_Head(rec, 1);
    rec.Text(8, 2, Inp_Code);
    ListEnt_Label(std::string(code) + "３又");
    Inp_Rec_Put(rec);
  }
}

// Little-endian images built field by field.
std::string I16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string Pad(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), '\0'); }

class TransferRunTest : public testing::TransfersTest {
 protected:
  void SetUp() override {
    TransfersTest::SetUp();
    Register_MRX4_Writer("Inp_Tankan_71", Test_Tankan_71);
    Register_MRX4_Writer("Inp_Sanmata_51", Test_Sanmata_51);
    ListEnt_Clock = [] {
      std::tm t{};
      t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 20, t.tm_hour = 9, t.tm_min = 5;
      return t;
    };
    folder = dir / "転送 先";
    fs::create_directories(folder);
  }
  // A 短管 of W1 300, H1 200 with ends 1工法ID 1 and 2工法ID 2.
  double Pipe(double id = 0, const char* nbr1 = "SA", double nbr2 = 1) {
    const double item = Square("短管", id, nbr1, nbr2);
    Set("Data_角_ｻｲｽﾞ", "W1", 300, item);
    Set("Data_角_ｻｲｽﾞ", "H1", 200, item);
    Set("Data_角_接続口", "1工法ID", 1, item);
    Set("Data_角_接続口", "2工法ID", 2, item);
    return item;
  }
  MRX4_Run_Result Run() {
    Tensou_Sets_Open();
    MRX変換_Init(folder.string());
    return MRX変換_Main();
  }
  static std::string Entry(const char* nbr1, const char* nbr2, const std::string& label, int quantity) {
    const std::string site = vb::ToCP932("東京ビル");
    const std::string l = vb::ToCP932(label);
    return site + std::string(48 - site.size(), ' ') + nbr1 + nbr2 + l + std::string(18 - l.size(), ' ') +
           "2026/12/20/09:05" + static_cast<char>(quantity) + std::string(166, '\0');
  }
  std::size_t Size(const char* name) const { return static_cast<std::size_t>(fs::file_size(Src() / name)); }

  fs::path folder;
};

TEST_F(TransferRunTest, GoldenFilesOfThreeSquareItemsAndARoundOne) {
  Tyokkan_Rec.Nimai_WH = 1000;
  Hosei_Tbl(1, 2) = -4, Hosei_Tbl(2, 2) = 5;  // 直管2枚取り S / W of 0.6t (板厚ＩＤ1 2)
  Hosei_Tbl(3, 2) = -6, Hosei_Tbl(4, 2) = 7;  // 直管4枚取り
  const double a = Pipe();
  Set("Data_角_単体設定", "数量", 2, a);
  Opening(a, 3, 0, 0, 40, 100);
  Opening(a, 3, 0, 0, 60, 101);
  // An elbow with openings whose writer is not there: no record, its rows passed over.
  const double b = Square("ｴﾙﾎﾞ", 0, "SB", 2);
  Opening(b, 1, 1, 1, 1, 1);
  // W1 + H1 1100 over the two-plate limit, seam 2, ends "21", a 丸 opening on face 1.
  const double c = Pipe(40000, "SC", 3);
  Set("Data_角_ｻｲｽﾞ", "W1", 600, c);
  Set("Data_角_ｻｲｽﾞ", "H1", 500, c);
  Set("Data_角_接続口", "1工法ID", 2, c);
  Set("Data_角_接続口", "2工法ID", 1, c);
  Set("Data_角_単体設定", "ﾊｾﾞＩＤ", 2, c);
  Opening(c, 1, 0, 30, 10, 20, 2, 80, 80);
  const double d = Round("丸_ｴﾙﾎﾞ");

  const MRX4_Run_Result result = Run();
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.kaku_ids, (std::vector<double>{a, 40000}));
  EXPECT_TRUE(result.maru_ids.empty());
  ASSERT_EQ(result.skipped.size(), 2U);
  EXPECT_EQ(result.skipped[0].id, b);
  EXPECT_EQ(result.skipped[0].writer, "Inp_UchiSotoKakuErubo_14");
  EXPECT_EQ(result.skipped[1].id, d);
  EXPECT_TRUE(result.skipped[1].round);

  // Heads "001####H71b\0" "0003", then W1, 22.5 as MBF 00 00 34 85, the straight length 30 of end 1
  // (code 71 has no 共板 value of its own); item C has seam "m", and end 1 of kind 2 has no length.
  const std::string inp = Pad("001####H71b\0" "0003"s + I16(300) + "\x00\x00\x34\x85"s + I16(30), 256) +
                          Pad("002####H71m\0" "0003"s + I16(600) + "\x00\x00\x34\x85"s + I16(0), 256);
  EXPECT_EQ(Bytes(Src() / "Inpfile.ent"), inp);
  EXPECT_EQ(Bytes(Src() / "List.ent"), Entry("SA ", "1   ", "71短 管", 2) + Entry("SC ", "3   ", "71短 管", 1));
  // Item A, ends "12": flag 1 turns face 3 into 4, Y2 + cW/2 = 102.5 -> 102 and 103.5 -> 104.
  // Item C, flag 0: face 1 at X2 and Y2 + cS/2 = 20 - 3; the 丸 keeps its 80 x 80.
  const std::string hole = Pad(I16(4) + I16(1) + I16(40) + I16(102) + I16(150) + I16(100) + I16(4) + I16(1) + I16(60) +
                                   I16(104) + I16(150) + I16(100),
                               256) +
                           Pad(I16(1) + I16(2) + I16(10) + I16(17) + I16(80) + I16(80), 256);
  EXPECT_EQ(Bytes(Src() / "Hole.ent"), hole);
  for (const char* name : {"Inpfile.ent", "List.ent", "Hole.ent"}) EXPECT_EQ(Bytes(folder / name), Bytes(Src() / name)) << name;

  // A second run without openings leaves no opening of the first.
  Data_Con.Execute("DELETE FROM Data_角_開口");
  Data_Con.Execute("UPDATE Data_角_単体設定 SET 開口ﾌﾗｸﾞ = 0");
  EXPECT_TRUE(Run().ok);
  EXPECT_EQ(Bytes(Src() / "Hole.ent"), std::string(512, '\0'));
}

TEST_F(TransferRunTest, ItemsStartUpTo149AndABranchThereWrites151) {
  Data_Con.BeginTrans();
  for (int i = 0; i < 150; ++i) Pipe();
  Data_Con.CommitTrans();
  Round("丸_ｴﾙﾎﾞ");
  Register_MRX4_Writer("Inp_MaruErubo_65", [] { FAIL() << "no round item starts after 149 records"; });
  MRX4_Run_Result result = Run();
  EXPECT_TRUE(result.ok);
  ASSERT_EQ(result.kaku_ids.size(), 149U);
  EXPECT_EQ(result.kaku_ids.back(), result.kaku_ids.front() + 148);
  EXPECT_EQ(Size("Inpfile.ent"), 149U * 256);
  EXPECT_EQ(Size("List.ent"), 149U * 256);
  EXPECT_EQ(Size("Hole.ent"), 149U * 256);

  // Item 149 a ３又: records 149, 150, 151, each with its list entry; item 150 does not start.
  Data_Con.Execute("UPDATE Data_角_単体設定 SET 形状名ID = ? WHERE 入力ＩＤ = ?", {Shape_Id("３又"), result.kaku_ids.back()});
  result = Run();
  EXPECT_EQ(result.kaku_ids.size(), 149U);
  EXPECT_EQ(Size("Inpfile.ent"), 151U * 256);
  ASSERT_EQ(Size("List.ent"), 151U * 256);
  const std::string inp = Bytes(Src() / "Inpfile.ent"), list = Bytes(Src() / "List.ent");
  EXPECT_EQ(inp.substr(150 * 256, 10), "151#####55");
  EXPECT_EQ(list.substr(150 * 256 + 55, 2), "55");
  EXPECT_EQ(list.substr(150 * 256, 8), vb::ToCP932("東京ビル"));
}

TEST_F(TransferRunTest, AValueARecordCannotCarryStopsTheRunAndNothingIsCopied) {
  const struct {
    const char* table;
    const char* column;
    double value;
    const char* named;
  } cases[] = {{"Data_角_単体設定", "数量", 300, "数量 300"},
               {"Data_角_単体設定", "板厚ＩＤ2", 8, "板厚ＩＤ2 8"},
               {"Data_角_接続口", "1工法ID", 70000, "1工法ID 70000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Pipe();
    const double bad = Pipe(0, "SB", 7);
    Set(c.table, c.column, c.value, bad);
    dialogs.Answer(vb::vbOK);
    const MRX4_Run_Result result = Run();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.kaku_ids.empty());
    const std::string shown = dialogs.Transcript().back().prompt;
    EXPECT_NE(shown.find("SB-7"), std::string::npos) << shown;
    EXPECT_NE(shown.find(c.named), std::string::npos) << shown;
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

TEST_F(TransferRunTest, ACopyThatFailsIsReportedByFileAndTheSrcFilesStayWhole) {
  Pipe();
  Pipe();
  for (const char* name : {"List.ent", "Inpfile.ent", "Hole.ent"}) {
    SCOPED_TRACE(name);
    fs::remove_all(folder);
    fs::create_directories(folder / name);  // a folder where the file should go
    dialogs.Answer(vb::vbOK);
    EXPECT_FALSE(Run().ok);
    EXPECT_NE(dialogs.Transcript().back().prompt.find(name), std::string::npos);
    EXPECT_EQ(dialogs.Transcript().back().title, "転送エラー");
    for (const char* file : {"Inpfile.ent", "List.ent", "Hole.ent"}) EXPECT_EQ(Size(file), 512U) << file;
  }

  // A transfer folder that is not there: the message once, nothing copied.
  fs::remove_all(folder);
  dialogs.Answer(vb::vbOK, "保存先が見つかりません！。変換設定のファイル保存場所を指定し直して再度変換して下さい。", "確認");
  EXPECT_FALSE(Run().ok);
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(Size("List.ent"), 512U);

  // A group without items: the src files empty, the folder untouched, the run done.
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  EXPECT_TRUE(Run().ok);
  for (const char* file : {"Inpfile.ent", "List.ent", "Hole.ent"}) EXPECT_EQ(Size(file), 0U) << file;
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(TransferRunTest, WritersAreChosenByTheSelectionTablesWithNullFailingEveryComparison) {
  const double id = Square("ｴﾙﾎﾞ");
  const struct {
    const char* shape;
    std::vector<std::pair<const char*, db::Value>> columns;
    const char* writer;
  } cases[] = {
      {"ｴﾙﾎﾞ", {{"1工法ID", 13}, {"R1", 0}}, "Inp_UchiKakuErubo_A1"},
      {"ｴﾙﾎﾞ", {{"1工法ID", 13}, {"R1", 100}, {"R2", 200}}, "Inp_Erubo_27"},
      {"ｴﾙﾎﾞ", {{"R1", 100}, {"R2", 200}, {"分割数", 4}, {"F1", 100}, {"F2", 100}}, "Inp_Erubo_Bun_18"},
      {"ｴﾙﾎﾞ", {{"R1", 100}, {"R2", 200}, {"分割数", 4}, {"F1", 100}, {"F2", 50}}, "Inp_Erubo_BunPiece_18"},
      {"ｴﾙﾎﾞ", {{"R1", 100}, {"R2", 200}, {"分割数", 3}}, "Inp_Erubo_11"},
      {"ｴﾙﾎﾞ", {{"R1", db::Null}, {"R2", 200}, {"分割数", 3}}, "Inp_Erubo_11"},  // Null R1: neither 0 nor not 0
      {"定尺", {}, nullptr},
      {"短管", {{"2工法ID", 6}}, "Inp_Tankan_71"},  // W1 + H1 0 is within Nimai_WH 0: two plates
      {"短管", {{"2工法ID", 6}, {"W1", 10}}, "Inp_TankanHopper_31"},
      {"短管", {{"1工法ID", 13}}, "Inp_TankanHopper_32"},
      {"２又_R-S", {{"二又ｴﾙﾎﾞ向きID", 1}, {"二又ﾌﾚ設定ID", 3}, {"向きID", 1}}, "Inp_Nimata_RS_51"},
      {"２又_R-S", {{"二又ｴﾙﾎﾞ向きID", 1}, {"二又ﾌﾚ設定ID", 4}, {"向きID", 1}}, nullptr},
      {"２又_R-R", {{"二又ｴﾙﾎﾞ向きID", 0}}, nullptr},
      {"可変ｴﾙﾎﾞ_芯", {{"R1", 0}}, "Inp_KahenUchiKaku_12"},
      {"可変ｴﾙﾎﾞ_芯", {{"R1", 5}}, "Inp_KahenSin_18"},
      {"器具短管", {{"1工法ID", 10}}, "Inp_Fukidashi1_34"},  // 板取数 1
      {"器具短管", {{"1工法ID", 10}, {"F1", 50}}, "Inp_Fukidashi3Fure_36"},
      {"器具短管", {{"F1", 50}}, "Inp_Fukidashi4Fure_37"},
      {"T管両R", {{"R1", -1}}, nullptr},
      {"T管ﾃｰﾊﾟｰR", {{"C2", 5}, {"R1", 0}, {"R2", 9}}, "Inp_TKan_ChokuKaku_78"},
      {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付", {{"2工法ID", 5}}, "Inp_SleeveTankan_71"},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", {{"2工法ID", 13}}, "Inp_GarariChamber_32"},
      {"勾配_直管", {}, "Inp_KoubaiTankan_C8"},
      {"どれでもない", {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET R1 = 0, R2 = 0, F1 = 0, F2 = 0, W1 = 0, H1 = 0, C2 = 0");
    Data_Con.Execute("UPDATE Data_角_接続口 SET 1工法ID = 0, 2工法ID = 0");
    Data_Con.Execute("UPDATE Data_角_単体設定 SET 分割数 = 0, 二又ｴﾙﾎﾞ向きID = 0, 二又ﾌﾚ設定ID = 0, 向きID = 0, 形状名ID = ?",
                     {Shape_Id(c.shape)});
    for (const auto& [column, value] : c.columns) {
      for (const char* table : {"Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_単体設定"})
        if (Data_Con.Scalar("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?", {table, column}).AsInt32() > 0)
          Set(table, column, value, id);
    }
    Tensou_Sets_Open();
    Inp_Shape = Tensou_Kaku_Rs["形状名"].AsString();
    TumaBun_Tbl[14] = 1;
    Inp_Koho_Set();
    Inp_Hosei_Set();
    Inp_ItaKazu_Copy();
    const char* writer = MRX変換_Kaku_Writer();
    EXPECT_EQ(writer == nullptr ? "" : std::string(writer), c.writer == nullptr ? "" : std::string(c.writer));
  }
}

// The straight-duct settings that cut by plasma send a standard length as a short pipe; other shapes, and a
// standard length without plasma cutting, keep their names.
TEST_F(TransferRunTest, APlasmaCutStandardLengthIsSentAsAShortPipe) {
  const struct {
    int16_t plasma;
    const char* shape;
    const char* sent_as;
  } cases[] = {{1, "定尺", "短管"}, {0, "定尺", "定尺"}, {1, "短管", "短管"}, {1, "ﾁｬﾝﾊﾞｰ", "ﾁｬﾝﾊﾞｰ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.plasma));
    Tyokkan_Rec.Plasma_Cut = c.plasma;
    Inp_Shape = c.shape;
    Inp_Teijaku_Set();
    EXPECT_EQ(Inp_Shape, c.sent_as);
  }
}

}  // namespace
}  // namespace mrx6::mrx4
