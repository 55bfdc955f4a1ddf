#include "mrx6/transfers/transfer_run.h"

#include <map>
#include <system_error>

#include "mrx6/transfers/hole_file.h"
#include "mrx6/transfers/mrx4_records.h"
#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6::mrx4 {

namespace fs = std::filesystem;

namespace {

std::map<std::string, MRX4_Writer, std::less<>> Writers;
std::string Run_Folder;  // the transfer folder of the run, from MRX変換_Init

// ---- The selection tables. A row takes the item when every term holds; a term holds when one of its
// comparisons does. A comparison with a Null column holds for no operator.
enum class Op { Eq, Ne, Gt, Le };
struct Cmp {
  const char* left = nullptr;   // a column of the item row, or Inp_Koho(1), Inp_Koho(2), Inp_TankanKind, ItaKazu_Kigu
  Op op = Op::Eq;
  double value = 0;
  const char* right = nullptr;  // a column compared instead of the value
};
struct Term {
  Cmp a, b, c;
};
struct Select_Row {
  std::array<const char*, 3> shapes;
  std::array<Term, 7> all;  // a term whose first comparison is empty is no term
  const char* writer;       // nullptr: no writer, the item gets no record
};

constexpr Cmp Eq(const char* l, double v) { return {l, Op::Eq, v}; }
constexpr Cmp Ne(const char* l, double v) { return {l, Op::Ne, v}; }
constexpr Cmp Gt(const char* l, double v) { return {l, Op::Gt, v}; }
constexpr Cmp Le(const char* l, double v) { return {l, Op::Le, v}; }
constexpr Cmp Ne_Col(const char* l, const char* r) { return {l, Op::Ne, 0, r}; }
constexpr Term T(Cmp a, Cmp b = {}, Cmp c = {}) { return {a, b, c}; }

constexpr const char* K1 = "Inp_Koho(1)";
constexpr const char* K2 = "Inp_Koho(2)";
constexpr Term Koho_6 = T(Eq(K1, 6), Eq(K2, 6));
constexpr Term Koho_10 = T(Eq(K1, 10), Eq(K2, 10));
constexpr Term Bun_Over_3 = T(Gt("分割数", 3));
constexpr Term R1_0 = T(Eq("R1", 0)), R2_0 = T(Eq("R2", 0)), R1_Not_0 = T(Ne("R1", 0)), R2_Not_0 = T(Ne("R2", 0));
constexpr Term R1_Over_0 = T(Gt("R1", 0)), R2_Over_0 = T(Gt("R2", 0));
constexpr Term F1_0 = T(Eq("F1", 0)), F2_0 = T(Eq("F2", 0)), Ten_0 = T(Eq("天板UP(1)", 0)), Ji_0 = T(Eq("地板UP(1)", 0));
constexpr Term Nimata_Elbow = T(Eq("二又ｴﾙﾎﾞ向きID", 1));
constexpr Term Nimata_Fure = T(Eq("二又ﾌﾚ設定ID", 1), Eq("二又ﾌﾚ設定ID", 2), Eq("二又ﾌﾚ設定ID", 3));

using Shapes = std::array<const char*, 3>;
constexpr Shapes Kahen{"可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_半径"};
constexpr Shapes Sleeve{"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", "ｽﾘｰﾌﾞ_ﾂﾊﾞ付"};
constexpr Shapes TKan_Taper{"T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR"};

const Select_Row Kaku_Rows[] = {
    {{"定尺"}, {}, nullptr},
    {{"短管"}, {Koho_6, T(Eq("Inp_TankanKind", 2))}, "Inp_Tankan_71"},
    {{"短管"}, {Koho_6}, "Inp_TankanHopper_31"},
    {{"短管"}, {T(Ne(K1, 13)), T(Ne(K2, 13))}, "Inp_Tankan_71"},
    {{"短管"}, {}, "Inp_TankanHopper_32"},
    {{"ｴﾙﾎﾞ"}, {T(Eq(K1, 13)), R1_0}, "Inp_UchiKakuErubo_A1"},
    {{"ｴﾙﾎﾞ"}, {T(Eq(K1, 13))}, "Inp_Erubo_27"},
    {{"ｴﾙﾎﾞ"}, {R1_0, R2_Not_0}, "Inp_UchiKakuErubo_12"},
    {{"ｴﾙﾎﾞ"}, {R1_Not_0, R2_0}, "Inp_SotoKakuErubo_13"},
    {{"ｴﾙﾎﾞ"}, {R1_0, R2_0}, "Inp_UchiSotoKakuErubo_14"},
    {{"ｴﾙﾎﾞ"}, {Bun_Over_3, T(Ne_Col("F1", "R1"), Ne_Col("F2", "R1"))}, "Inp_Erubo_BunPiece_18"},
    {{"ｴﾙﾎﾞ"}, {Bun_Over_3}, "Inp_Erubo_Bun_18"},
    {{"ｴﾙﾎﾞ"}, {}, "Inp_Erubo_11"},
    {{"内ﾃｰﾊﾟｰｴﾙﾎﾞ"}, {R2_0}, "Inp_UchiTaperSotoKaku_16"},
    {{"内ﾃｰﾊﾟｰｴﾙﾎﾞ"}, {}, "Inp_UchiTaperErubo_15"},
    {{"外ﾃｰﾊﾟｰｴﾙﾎﾞ"}, {}, "Inp_SotoTaperErubo_A8"},
    {Kahen, {R1_0}, "Inp_KahenUchiKaku_12"},
    {{"可変ｴﾙﾎﾞ_芯"}, {}, "Inp_KahenSin_18"},
    {{"可変ｴﾙﾎﾞ_内"}, {}, "Inp_KahenUchi_17"},
    {{"可変ｴﾙﾎﾞ_半径"}, {}, "Inp_KahenHankei_19"},
    {{"S管_R"}, {}, "Inp_SCurve_41"},
    {{"S管_両角"}, {}, "Inp_Crank_43"},
    {{"S管_ﾀｲｺ"}, {}, "Inp_Taiko_42"},
    {{"ﾊﾘﾏｷ_R"}, {}, "Inp_Harimaki_72"},
    {{"ﾊﾘﾏｷ_両角"}, {}, "Inp_HarimakiKaku_73"},
    {{"２又_R-S"}, {Nimata_Elbow, Nimata_Fure, T(Eq("向きID", 0))}, "Inp_Nimata_RS_52"},
    {{"２又_R-S"}, {Nimata_Elbow, Nimata_Fure, T(Eq("向きID", 1))}, "Inp_Nimata_RS_51"},
    {{"２又_R-S"}, {}, nullptr},
    {{"２又_R-R"}, {Nimata_Elbow}, "Inp_Nimata_RR_51"},
    {{"２又_R-R"}, {}, nullptr},
    {{"３又"}, {}, "Inp_Sanmata_51"},
    {{"5面ﾎﾞｯｸｽ", "5面ﾎﾞｯｸｽ_開口"}, {}, "Inp_KiguBox2_B6"},
    {{"6面ﾎﾞｯｸｽ", "6面ﾎﾞｯｸｽ_開口"}, {}, "Inp_Box_83"},
    {{"BL5面ﾎﾞｯｸｽ", "BL5面ﾎﾞｯｸｽ_開口"}, {}, "Inp_KiguBox1_B2"},
    {{"BL6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ_開口"}, {}, "Inp_Linear_81"},
    {{"変形ﾎﾞｯｸｽ_U"}, {}, "Inp_UBox_C3"},
    {{"変形ﾎﾞｯｸｽ_L"}, {}, "Inp_LBox_C2"},
    {{"変形ﾎﾞｯｸｽ_T"}, {}, "Inp_TBox_C4"},
    {{"角丸"}, {}, "Inp_KakuMaru_61"},
    {{"切板_角", "閉止板FG"}, {}, "Inp_PartsKaku_B3"},
    {{"閉止板共板"}, {}, "Inp_PartsKakuKaku_B7"},
    {{"切板_丸"}, {}, "Inp_PartsMaru_B4"},
    {Sleeve, {T(Eq("1工法ID", 5), Eq("2工法ID", 5))}, "Inp_SleeveTankan_71"},
    {Sleeve, {}, "Inp_SleeveHopper_31"},
    {{"ﾎｯﾊﾟｰ"}, {}, "Inp_Hopper_31"},
    {{"ﾊｺﾞｲﾀ"}, {}, "Inp_Hagoita_32"},
    {{"器具短管"}, {F1_0, F2_0, Ten_0, Ji_0, Koho_10, T(Le("ItaKazu_Kigu", 2))}, "Inp_Fukidashi1_34"},
    {{"器具短管"}, {F1_0, F2_0, Ten_0, Ji_0, Koho_10, T(Gt("ItaKazu_Kigu", 2))}, "Inp_Fukidashi3_36"},
    {{"器具短管"}, {F1_0, F2_0, Ten_0, Ji_0, T(Ne(K1, 10)), T(Ne(K2, 10)), T(Le("ItaKazu_Kigu", 2))}, "Inp_Fukidashi2_35"},
    {{"器具短管"}, {F1_0, F2_0, Ten_0, Ji_0, T(Ne(K1, 10)), T(Ne(K2, 10)), T(Gt("ItaKazu_Kigu", 2))}, "Inp_Fukidashi4_37"},
    {{"器具短管"}, {Koho_10}, "Inp_Fukidashi3Fure_36"},
    {{"器具短管"}, {}, "Inp_Fukidashi4Fure_37"},
    {{"T管両R"}, {R1_0, R2_Over_0}, "Inp_TKan_KakuR_76"},
    {{"T管両R"}, {R1_Over_0, R2_0}, "Inp_TKan_KakuR_76"},
    {{"T管両R"}, {R1_0, R2_0}, "Inp_TKan_KakuKaku_75"},
    {{"T管両R"}, {R1_Over_0, R2_Over_0}, "Inp_TKan_RR_74"},
    {{"T管両R"}, {}, nullptr},
    {{"T管両ﾃｰﾊﾟｰ"}, {}, "Inp_TKan_ChokuChoku_79"},
    {TKan_Taper, {T(Gt("C1", 0)), R2_0}, "Inp_TKan_ChokuKaku_78"},
    {TKan_Taper, {T(Gt("C2", 0)), R1_0}, "Inp_TKan_ChokuKaku_78"},
    {TKan_Taper, {}, "Inp_TKan_ChokuR_77"},
    {{"ｸﾛｽ管両R"}, {}, "Inp_Cross_E1"},
    {{"ﾁｬﾝﾊﾞｰ"}, {}, "Inp_Chamber_71"},
    {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}, {T(Eq("2工法ID", 13))}, "Inp_GarariChamber_32"},
    {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}, {}, "Inp_GarariChamber_31"},
    {{"勾配_短管", "勾配_直管"}, {}, "Inp_KoubaiTankan_C8"},
    {{"勾配_ｴﾙﾎﾞ"}, {}, "Inp_KoubaiErubo_C5"},
    {{"勾配_S管_R"}, {}, "Inp_KoubaiSCurve_C7"},
    {{"勾配_ﾎｯﾊﾟｰ"}, {}, "Inp_KoubaiHopper_C6"},
    {{"消音ｴﾙﾎﾞ内Ｒ"}, {}, "Inp_SyouonErubo_23"},
    {{"消音ｴﾙﾎﾞ内角"}, {}, "Inp_SyouonErubo_25"},
    {{"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"}, {}, "Inp_SyouonErubo_24"},
};

const Select_Row Maru_Rows[] = {
    {{"丸_ｴﾙﾎﾞ"}, {}, "Inp_MaruErubo_65"},
    {{"丸_S"}, {}, "Inp_MaruS_63"},
    {{"丸_T", "丸_Y"}, {}, "Inp_MaruT_64"},
    {{"丸_ﾚｼﾞｭｰｻｰ"}, {}, "Inp_MaruReducer_62"},
    {{"丸_ﾆｯﾌﾟﾙ"}, {}, "Inp_MaruNipple_94"},
};

std::optional<double> Operand(db::Recordset& rs, const char* name) {
  const std::string_view n = name;
  if (n == K1) return Inp_Koho[1];
  if (n == K2) return Inp_Koho[2];
  if (n == "Inp_TankanKind") return Inp_TankanKind;
  if (n == "ItaKazu_Kigu") return ItaKazu_Kigu;
  const db::Field f = rs[name];
  if (f.IsNull()) return std::nullopt;
  return f.AsDouble();
}

bool Holds(db::Recordset& rs, const Cmp& c) {
  const std::optional<double> left = Operand(rs, c.left);
  const std::optional<double> right = c.right != nullptr ? Operand(rs, c.right) : std::optional<double>(c.value);
  if (!left || !right) return false;
  switch (c.op) {
    case Op::Eq: return *left == *right;
    case Op::Ne: return *left != *right;
    case Op::Gt: return *left > *right;
    case Op::Le: return *left <= *right;
  }
  return false;
}

bool Takes(db::Recordset& rs, const Select_Row& row) {
  bool named = false;
  for (const char* s : row.shapes) named = named || (s != nullptr && Inp_Shape == s);
  if (!named) return false;
  for (const Term& t : row.all) {
    if (t.a.left == nullptr) continue;
    if (!Holds(rs, t.a) && !(t.b.left != nullptr && Holds(rs, t.b)) && !(t.c.left != nullptr && Holds(rs, t.c)))
      return false;
  }
  return true;
}

template <std::size_t N>
const char* Writer_Of(db::Recordset& rs, const Select_Row (&rows)[N]) {
  for (const Select_Row& row : rows)
    if (Takes(rs, row)) return row.writer;
  return nullptr;
}

bool Call(const char* name) {
  if (name == nullptr) return false;
  const MRX4_Writer* writer = Find_MRX4_Writer(name);
  if (writer == nullptr) return false;
  (*writer)();
  return true;
}

// An id column of the item row at full width; Null is 0.
int32_t Row_Long(db::Recordset& rs, const std::string& column) {
  const db::Field f = rs[column];
  return f.IsNull() ? 0 : vb::CLng(f.AsDouble());
}

std::string Item_Text(db::Recordset& rs, bool round) {
  const char* key = round ? "丸副入力ID" : "入力ＩＤ";
  const char* nbr1 = round ? "単品No1" : "単品番号1";
  const char* nbr2 = round ? "単品No2" : "単品番号2";
  auto text = [&](const char* c) {
    const db::Field f = rs[c];
    if (f.IsNull()) return std::string();
    return f.Get().type() == db::Value::Type::Text ? f.AsString() : vb::CStr(f.AsDouble());
  };
  return "単品番号 " + text(nbr1) + "-" + text(nbr2) + " (" + vb::Trim(text("形状名")) + ", " + key + " " + text(key) + ")";
}

// The boxes that take the ﾎﾞｯｸｽ類 rows of the correction table.
bool Shape_Is_Box() {
  static constexpr const char* boxes[] = {"5面ﾎﾞｯｸｽ",   "5面ﾎﾞｯｸｽ_開口",   "6面ﾎﾞｯｸｽ",   "6面ﾎﾞｯｸｽ_開口",
                                          "BL5面ﾎﾞｯｸｽ", "BL5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ_開口"};
  for (const char* b : boxes)
    if (Inp_Shape == b) return true;
  return false;
}

void Write_Src_File(const fs::path& file, const std::string& bytes) { vb::WriteFileBytes(file, bytes); }

bool Not_Ready(const std::error_code& ec) {
  return ec.value() == ENOMEDIUM || ec == std::errc::no_such_device || ec == std::errc::no_such_device_or_address;
}

// One copy into the transfer folder; false after telling the user why it failed.
bool Copy_Out(const fs::path& source, const fs::path& folder) {
  const fs::path target = folder / source.filename();
  for (;;) {
    std::error_code ec;
    if (!vb::Dir_Exists(folder)) {
      vb::MsgBox("保存先が見つかりません！。変換設定のファイル保存場所を指定し直して再度変換して下さい。", vb::vbOKOnly, "確認");
      return false;
    }
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (!ec) return true;
    if (Not_Ready(ec) &&
        vb::MsgBox("フロッピーが準備できていません。準備できましたらＯＫを押してください。", vb::vbOKCancel, "確認") == vb::vbOK)
      continue;
    vb::MsgBox(source.filename().string() + " を " + folder.string() + " へコピーできませんでした。\r" + ec.message(),
               vb::vbOKOnly + vb::vbCritical, "転送エラー");
    return false;
  }
}

}  // namespace

void Register_MRX4_Writer(std::string_view name, MRX4_Writer writer) { Writers[std::string(name)] = std::move(writer); }

const MRX4_Writer* Find_MRX4_Writer(std::string_view name) {
  const auto it = Writers.find(name);
  return it == Writers.end() ? nullptr : &it->second;
}

const char* MRX変換_Kaku_Writer() { return Writer_Of(Tensou_Kaku_Rs, Kaku_Rows); }
const char* MRX変換_Maru_Writer() { return Writer_Of(Tensou_Maru_Rs, Maru_Rows); }
bool MRX変換_Kaku_Select() { return Call(MRX変換_Kaku_Writer()); }
bool MRX変換_Maru_Select() { return Call(MRX変換_Maru_Writer()); }

void Inp_Koho_Set() {
  for (int i = 1; i <= 4; ++i) {
    const std::string column = std::to_string(i) + "工法ID";
    const db::Field f = Tensou_Kaku_Rs[column];
    if (f.IsNull()) throw Transfer_Stop(column + " がありません");
    Inp_Koho[static_cast<std::size_t>(i)] = Int16_Of(f.AsDouble(), column.c_str());
  }
}

void Inp_Teijaku_Set() {
  if (Tyokkan_Rec.Plasma_Cut == 1 && Inp_Shape == "定尺") Inp_Shape = "短管";
}

void Inp_TankanKind_Set() {
  const db::Field w1 = Tensou_Kaku_Rs["W1"], h1 = Tensou_Kaku_Rs["H1"];
  Inp_TankanKind = !w1.IsNull() && !h1.IsNull() && w1.AsDouble() + h1.AsDouble() <= Tyokkan_Rec.Nimai_WH ? 2 : 4;
}

void Inp_Hosei_Set() {
  Hosei_S = {};
  Hosei_W = {};
  int s_row = 5;  // その他
  if (Inp_Shape == "定尺" || Inp_Shape == "短管") {
    Inp_TankanKind_Set();
    s_row = Inp_TankanKind == 2 ? 1 : 3;
  } else if (Shape_Is_Box()) {
    s_row = 7;
  } else if (Inp_Shape == "器具短管") {
    s_row = 9;
  }
  for (int k = 1; k <= 3; ++k) {
    const int32_t t = Row_Long(Tensou_Kaku_Rs, "板厚ＩＤ" + std::to_string(k));
    if (t > 7) throw Transfer_Stop("板厚ＩＤ" + std::to_string(k) + " " + std::to_string(t) + " は補正表 (1～7) にありません");
    if (t <= 0) continue;
    Hosei_S[static_cast<std::size_t>(k)] = Hosei_Tbl(s_row, t);
    Hosei_W[static_cast<std::size_t>(k)] = Hosei_Tbl(s_row + 1, t);
  }
}

void Inp_ItaKazu_Copy() {
  ItaKazu_Box6 = TumaBun_Tbl[12];
  ItaKazu_KiguBox = TumaBun_Tbl[13];
  ItaKazu_Kigu = TumaBun_Tbl[14];
  KakuMaru_WH = {0, TumaBun_Tbl[19], TumaBun_Tbl[20]};
}

fs::path MRX4_Src_Folder() { return vb::HomeFolder() / "src"; }

void MRX変換_Init(const std::string& folder) {
  Inp_File_Close();
  const fs::path src = MRX4_Src_Folder();
  vb::MkDirs(src);
  for (const char* name : {"Inpfile.ent", "Hole.ent", "List.ent"}) Write_Src_File(src / name, "");
  Run_Folder = folder;
  Run_State_Init();
  ListEnt_Ary.fill(ListEnt_Rec());
  HoleEnt_Ary.fill(HoleEnt_Rec());
}

MRX4_Run_Result MRX変換_Main() {
  MRX4_Run_Result result;
  std::string item;
  try {
    Inp_File_Open((MRX4_Src_Folder() / "Inpfile.ent").string());
    for (; Tensou_Kaku_Rs.IsOpen() && !Tensou_Kaku_Rs.Eof() && Inp_RecNo <= MRX4_Last_Start; Tensou_Kaku_Rs.MoveNext()) {
      item = Item_Text(Tensou_Kaku_Rs, false);
      Inp_Shape = vb::Trim(Tensou_Kaku_Rs["形状名"].AsString(""));
      ListEnt_Set();
      Inp_Koho_Set();
      Inp_Teijaku_Set();
      Inp_Hosei_Set();
      Inp_ItaKazu_Copy();
      const int16_t first = Inp_RecNo;
      const char* writer = MRX変換_Kaku_Writer();
      const double id = Tensou_Kaku_Rs["入力ＩＤ"].AsDouble(0);
      // A writer that finds no record to write, or refuses the item, leaves it listed as not written.
      std::string refused;
      bool called = false;
      try {
        called = Call(writer);
      } catch (const Item_Refused& e) {
        refused = e.what();
      }
      if (!called || Inp_RecNo == first) result.skipped.push_back({false, id, Inp_Shape, writer != nullptr ? writer : "", refused});
      if (Inp_RecNo > first) result.kaku_ids.push_back(id);
    }
    for (; Tensou_Maru_Rs.IsOpen() && !Tensou_Maru_Rs.Eof() && Inp_RecNo <= MRX4_Last_Start; Tensou_Maru_Rs.MoveNext()) {
      item = Item_Text(Tensou_Maru_Rs, true);
      Inp_Shape = vb::Trim(Tensou_Maru_Rs["形状名"].AsString(""));
      ListEnt_Set_Maru();
      const int16_t first = Inp_RecNo;
      const char* writer = MRX変換_Maru_Writer();
      const double id = Tensou_Maru_Rs["丸副入力ID"].AsDouble(0);
      if (!Call(writer) || Inp_RecNo == first) result.skipped.push_back({true, id, Inp_Shape, writer != nullptr ? writer : "", ""});
      if (Inp_RecNo > first) result.maru_ids.push_back(id);
    }
    Inp_File_Close();
  } catch (const helmcam::Error& e) {
    // The run stops here: the files in src are what was written so far and nothing is copied.
    Inp_File_Close();
    vb::MsgBox("転送を中止しました。ファイルはコピーしていません。\r" + item + "\r" + e.what(), vb::vbOKOnly + vb::vbCritical,
               "転送エラー");
    result.kaku_ids.clear();
    result.maru_ids.clear();
    return result;
  }
  result.ok = MRX変換_FileOut(Run_Folder);
  return result;
}

bool MRX変換_FileOut(const std::string& folder) {
  const int16_t n = static_cast<int16_t>(Inp_RecNo - 1);
  if (n <= 0) return true;
  const fs::path src = MRX4_Src_Folder();
  // Both files are complete in src before anything is copied, whatever a copy then meets.
  std::string list, hole;
  for (int16_t i = 1; i <= n; ++i) {
    list += ListEnt_Ary.at(static_cast<std::size_t>(i)).Image();
    hole += HoleEnt_Ary.at(static_cast<std::size_t>(i)).Image();
  }
  for (const auto& [name, bytes] : {std::pair<const char*, const std::string&>{"List.ent", list}, {"Hole.ent", hole}}) {
    try {
      Write_Src_File(src / name, bytes);
    } catch (const vb::FileError& e) {
      vb::MsgBox(std::string(name) + " を書けませんでした。\r" + e.what(), vb::vbOKOnly + vb::vbCritical, "転送エラー");
      return false;
    }
  }
  for (const char* name : {"List.ent", "Inpfile.ent", "Hole.ent"})
    if (!Copy_Out(src / name, fs::path(folder))) return false;
  return true;
}

void MRX変換_FileClose() { Inp_File_Close(); }

void Reset_Transfer_Run_State() {
  Writers.clear();
  Run_Folder.clear();
}

}  // namespace mrx6::mrx4
