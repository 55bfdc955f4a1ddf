#include "mrx6/transfers/takeoff_file.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/settings_tables.h"
#include "mrx6/common/takeoff_schema.h"
#include "mrx6/transfers/takeoff_build.h"
#include "mrx6/transfers/tovan_f_entry.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// A take-off that cannot be written is refused with the catalogue's words in the user's language; the
// caller has set the message's values.
[[noreturn]] void Refuse(int16_t number) { throw Takeoff_File_Error(Msg_Text(number)); }

// A field's value refused, the message naming its row, its field and its text.
[[noreturn]] void Refuse_Field(int16_t number, const std::string& text, const std::string& row, int field) {
  Msg_Text1 = text;
  Msg_Text2 = row;
  Msg_Value1 = field;
  Refuse(number);
}

}  // namespace

namespace fs = std::filesystem;

std::string Takeoff_Number_Text(double v) { return vb::CStr(v); }

std::string Takeoff_Floor_Word(const db::Value& floor) {
  const std::string f = floor.IsNull() ? "" : floor.AsString();
  return f == "-" ? "1F" : f + "F";
}

Takeoff_Lines::Takeoff_Lines(const std::string& name) {
  try {
    bytes_ = vb::ToCP932(name) + "\r\n";
  } catch (const vb::RuntimeError&) {
    Msg_Text1 = name;
    Refuse(138);
  }
}

std::string Takeoff_Lines::Value_Text(const db::Value& v, bool trimmed, int field, const std::string& row) const {
  if (v.IsNull()) return {};
  std::string text = v.type() == db::Value::Type::Text ? v.AsString() : Takeoff_Number_Text(v.AsDouble());
  if (trimmed) text = vb::Trim(text);
  if (text.find(',') != std::string::npos) Refuse_Field(139, text, row, field);
  try {
    return vb::ToCP932(text);
  } catch (const vb::RuntimeError&) {
    Refuse_Field(140, text, row, field);
  }
}

void Takeoff_Lines::Add(const Takeoff_Fields& fields, bool trimmed, const std::string& row) {
  if (number_ > Takeoff_Line_Limit)
  {
    Msg_Value1 = Takeoff_Line_Limit;
    Refuse(141);
  }
  std::string line = std::to_string(number_);
  for (int f = 1; f <= 52; ++f) line += "," + Value_Text(fields[static_cast<std::size_t>(f)], trimmed, f, row);
  bytes_ += line + "\r\n";
  ++number_;
}

namespace {

using takeoff::Is;
using takeoff::Trimmed;

// "As a number": the leading number of the value's text, 0 for an empty value.
double Num(const db::Value& v) {
  if (v.IsNull()) return 0;
  if (v.type() == db::Value::Type::Text) return vb::Val(v.AsString());
  return v.AsDouble();
}

bool Flag_On(const db::Value& v) { return Is(v, "-1") || Is(v, "True"); }

// The take-off row named in a refusal: its site, system, item number and shape.
std::string Row_Name(db::Recordset& rs) {
  std::string name;
  for (const char* c : {"現場名", "系統", "単品番号", "形状名"})
    if (rs.HasField(c)) name += (name.empty() ? "" : " ") + rs[c].AsString("");
  return "「" + name + "」";
}

void Head(Takeoff_Fields& f, const db::Value& system, const db::Value& floor) {
  f[1] = "全域";
  f[2] = system;
  f[3] = Takeoff_Floor_Word(floor);
  f[4] = "一般";
}

// Field 16 at a thickness of 1.5 and more.
struct Material_Word {
  const char* material;
  const char* word;
};
constexpr Material_Word Material_Words[] = {
    {"亜鉛", "１．６鋼板"}, {"ガルバ", "１．６ガルバ"}, {"ＳＵＳ", "１．５ＳＵＳ"}, {"塩ビ", "１．６塩ビ"}, {"ダイマ", "１．６ダイマ"},
};

// The compound shapes written as one line per part, by pass (3, 2, 1).
void Split(Takeoff_Fields& f, const db::Value& shape, double pass) {
  const auto name = [&](const char* n) { f[6] = n; };
  const db::Value none;
  if (Is(shape, "Ｔ管キャップ") || Is(shape, "クロス管キャップ")) {
    if (pass == 2) name(Is(shape, "Ｔ管キャップ") ? "Ｔ管" : "クロス管");
    if (pass == 1) name("キャップ"), f[9] = none;
  } else if (Is(shape, "Ｙ管片落管")) {
    if (pass == 2) name("Ｙ管"), f[8] = none;
    if (pass == 1) name("片落管"), f[9] = none;
  } else if (Is(shape, "Ｙ管45°エルボ")) {
    if (pass == 2) name("Ｙ管");
    if (pass == 1) name("45°エルボ"), f[7] = f[9], f[9] = none;
  } else if (Is(shape, "Ｙ管片落管45°エルボ")) {
    if (pass == 3) name("Ｙ管"), f[8] = none;
    if (pass == 2) name("片落管"), f[9] = none;
    if (pass == 1) name("45°エルボ"), f[7] = f[9], f[8] = none, f[9] = none;
  }
}

// Section 1: the chosen take-off rows.
void Takeoff_Section(Takeoff_Lines& out, int16_t basis, bool to_one) {
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM [" + std::string(Takeoff_Chosen_Query) + "]");
  for (; !rs.Eof(); rs.MoveNext()) {
    const double lines = Num(rs["複数登録"].Get());
    for (double pass = lines > 1 ? lines : 1; pass >= 1; --pass) {
      Takeoff_Fields f{};
      const double thickness = Num(rs["板厚"].Get());
      const db::Value method = rs["工法"].Get();
      const auto on = [&](const char* flag) { return Flag_On(rs[flag].Get()); };
      Head(f, rs["系統"].Get(), rs["階"].Get());
      f[5] = rs["形状分類名"].Get();
      f[6] = rs["拾い形状名"].Get();
      if (on("高所_表示")) f[13] = "５ｍ以下";
      if (on("防振_表示")) f[14] = "なし";
      if (on("仕上_表示")) f[15] = "なし";
      if (on("板厚_表示")) f[17] = rs["板厚基準"].Get();
      if (on("材質_表示")) {
        const db::Value material = rs["材質"].Get();
        f[16] = material;
        if (thickness >= 1.5)
          for (const Material_Word& w : Material_Words)
            if (Is(material, w.material)) f[16] = w.word;
      }
      if (on("工法_表示")) f[18] = method;
      if (on("はぜ_表示")) {
        const db::Value seam = rs[24].Get();
        f[19] = Is(seam, "ｽﾎﾟｯﾄ溶接") ? db::Value(thickness > 1.2 ? "溶接" : "BP") : seam;
      }
      if (on("内貼_表示")) f[20] = rs["内貼"].Get();
      if (Flag_On(rs[32].Get())) f[21] = "なし";
      if (on("工法分類_表示")) f[52] = Is(method, "ＦＧ") ? "全ＦＧ" : "全共板";
      for (int k = 0; k < 4; ++k)
        if (!rs[18 + k].IsNull()) f[static_cast<std::size_t>(7 + k)] = rs[18 + k].Get();
      if (!rs["板厚"].IsNull()) f[50] = rs["板厚"].Get();
      if (Is(f[16], "１．５ＳＵＳ")) f[50] = "1.5";

      // A square duct's row holds the area of one piece; a round or secondary row's area is already that
      // of all its pieces, and is not multiplied by their count again.
      double area = 0, per_piece = Num(rs["数量"].Get());
      const db::Value kind = rs["入力分類"].Get();
      if (Is(kind, "プラズマ")) {
        area = basis == 1 ? Num(rs[6].Get()) : Num(rs["㎡数"].Get());
        if (to_one && area <= 1 && (Is(f[6], "角ダクト㎡") || Is(f[6], "定尺") || Is(f[6], "短管"))) area = 1;
      } else if (Is(kind, "副資材")) {
        if (on("面積_表示")) area = Num(rs["㎡数"].Get());
        per_piece = 1;
      }
      const db::Value shown = Trimmed(rs["数量表示"].Get());
      if (Is(shown, "特殊") || Is(shown, "㎡数") || Is(shown, "ダクト㎡")) {
        f[12] = f[51] = area * per_piece;
        const Takeoff_Fields before = f;
        f[7] = before[16], f[8] = before[18], f[9] = before[17], f[10] = before[50];
      } else if (Is(shown, "個数")) {
        f[12] = rs["数量"].Get();
        f[51] = area * per_piece;
      } else if (Is(shown, "L1×数量") || Is(shown, "フレキ数量")) {
        f[12] = rs["計算数量"].Get();
      } else if (Is(shown, "計Kg数")) {
        f[12] = rs["Kg数"].Get();
      }
      if (lines > 1) Split(f, rs["拾い形状名"].Get(), pass);
      out.Add(f, true, Row_Name(rs));
    }
  }
}

// Section 2: the totals of each chosen group, item by item.
struct Total_Item {
  const char* word;
  const char* column;  // a plain item's column, by name
  int area, plasma;    // an area item's columns by position (周長, プラズマ); -1 for a plain item
};
constexpr Total_Item Total_Items[] = {
    {"ＦＧ", "FGの合計", -1, -1},       {"ＳＵＳＦＧ", "SUSFGの合計", -1, -1}, {"亜鉛ＦＧ", "亜鉛FGの合計", -1, -1},
    {"補強", "補強の合計", -1, -1},     {"ＳＵＳ補強", "SUS補強の合計", -1, -1}, {"亜鉛補強", "亜鉛補強の合計", -1, -1},
    {"開口", "開口数の合計", -1, -1},   {"黒ペンキ塗", nullptr, 11, 12},       {"ダクトシール", nullptr, 16, 17},
    {"特殊ダクトシール", nullptr, 18, 19}, {"排煙ダクトシール", nullptr, 14, 15}, {"三井はぜ", nullptr, 20, 21},
    {"リブ", nullptr, 22, 23},          {"縦補強", "縦補強の合計", -1, -1},     {"縦ＳＵＳ補強", "SUS縦補強の合計", -1, -1},
    {"縦亜鉛補強", "亜鉛縦補強の合計", -1, -1}, {"相ＦＧ", "相FGの合計", -1, -1},
};

// Two decimals, cut down, but a value within a thousandth below the next hundredth goes up.
double Total_Rounded(const db::Value& v) { return std::floor(Num(v) * 100 + 0.1) / 100; }

void Totals_Section(Takeoff_Lines& out, int16_t basis) {
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM [" + std::string(Takeoff_Totals_Add_Query) + "]");
  for (; !rs.Eof(); rs.MoveNext()) {
    if (!Is(rs["見積選択"].Get(), "-1")) continue;
    for (const Total_Item& item : Total_Items) {
      Takeoff_Fields f{};
      f[6] = item.word;
      if (item.column) {
        const db::Value sum = rs[item.column].Get();
        if (!sum.IsNull()) f[12] = Num(sum);
      } else {
        const db::Value sum = rs[basis == 1 ? item.plasma : item.area].Get();
        f[12] = f[51] = sum.IsNull() ? 0.0 : Num(sum);
      }
      Head(f, rs["系統"].Get(), rs["階"].Get());
      f[5] = "角ダクト";
      if (Is(rs["入力分類"].Get(), "副資材")) f[6] = std::string(item.word) + "（副資材）";
      f[12] = Total_Rounded(f[12]);
      if (!f[51].IsNull()) f[51] = Total_Rounded(f[51]);
      if (f[12].AsDouble() > 0) out.Add(f, false, "「" + rs["系統"].AsString("") + " " + rs["階"].AsString("") + "」");
    }
  }
}

// Section 3: one line per 共板FG end of a chosen square duct. The join takes the square rows only: a
// secondary row's 入力ID is its own id + 10000 and may equal a square item's.
void Flange_Section(Takeoff_Lines& out) {
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT 拾い転送_Base.見積選択, 拾い転送_共板FG.* FROM 拾い転送_Base INNER JOIN 拾い転送_共板FG "
          "ON 拾い転送_Base.入力ＩＤ = 拾い転送_共板FG.入力ＩＤ "
          "WHERE (拾い転送_Base.見積選択 <> '0' OR 拾い転送_Base.見積選択 = 'True') AND 拾い転送_Base.入力分類 = 'プラズマ'");
  for (; !rs.Eof(); rs.MoveNext()) {
    Takeoff_Fields f{};
    Head(f, rs["系統"].Get(), rs["階"].Get());
    f[5] = "角ダクト";
    f[6] = "共板フランジ";
    f[7] = rs["サイズW"].Get();
    f[9] = rs["サイズH"].Get();
    f[12] = Num(rs["数量"].Get());
    f[51] = Num(rs["m数"].Get());
    out.Add(f, false, "「共板フランジ " + rs["系統"].AsString("") + "」");
  }
}

// Section 4: the counts of the small square ducts by area class.
void Area_Class_Section(Takeoff_Lines& out) {
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT 系統, 階, ㎡分類, Sum(数量) AS 数量の合計 FROM 拾い転送_㎡別数量 GROUP BY 系統, 階, ㎡分類");
  for (; !rs.Eof(); rs.MoveNext()) {
    Takeoff_Fields f{};
    const db::Value floor = rs["階"].Get();
    Head(f, Trimmed(rs["系統"].Get()), Is(Trimmed(floor), "-") ? db::Value("-") : floor);
    f[5] = "角ダクト";
    f[6] = Trimmed(rs["㎡分類"].Get());
    f[12] = Num(rs["数量の合計"].Get());
    out.Add(f, false, "「" + rs["㎡分類"].AsString("") + "」");
  }
}

// A name that stays a file name inside TovanData.
bool Safe_Name(const std::string& name) {
  if (name.front() == '.' || name.find("..") != std::string::npos) return false;
  for (const unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

void Tovan_F_Entry::M2以下抽出_M() {
  const char* area = Hiroi_Setting[Hiroi_転送M2] == 1 ? "プラズマ㎡数" : "㎡数";
  db::Recordset rs;
  rs.Open(Data_Con, std::string("SELECT B.見積選択, B.系統, B.階, B.[") + area + "], B.数量, C.数量表示 "
                    "FROM 拾い転送_Base AS B INNER JOIN 拾い転送_形状名称変換 AS C ON B.形状名 = C.形状名 "
                    "WHERE B.見積選択 = '-1' AND B.[" + area + "] <= 1 AND (C.数量表示 = 'ダクト㎡' OR C.数量表示 = '㎡数')");
  Delete_Rows(0, "拾い転送_㎡別数量", "拾い転送_㎡別数量.系統");
  db::Recordset table;
  table.OpenTableToAdd(Data_Con, "拾い転送_㎡別数量");
  for (; !rs.Eof(); rs.MoveNext()) {
    const double a = Num(rs[3].Get());
    table.AddNew();
    table["系統"] = rs["系統"].Get();
    table["階"] = rs["階"].Get();
    table["㎡分類"] = a <= 0.3 ? "０．３㎡以下" : a <= 0.5 ? "０．５㎡以下" : "１．０㎡以下";
    table["数量"] = rs["数量"].Get();
    table.Update();
  }
}

void Tovan_F_Entry::CB_Send_Click() {
  const std::string name = TB_FileName.Text;
  if (name.empty()) {
    vb::MsgBox("ファイル名を入力してください。", vb::vbOKOnly, "入力エラー");
    return;
  }
  if (!Safe_Name(name)) {
    vb::MsgBox("ファイル名に / \\ .. 先頭の . や制御文字は使えません。", vb::vbOKOnly, "入力エラー");
    return;
  }
  Select_Data_Save();
  try {
    Takeoff_Lines lines(name);
    const int16_t basis = OB_M2[1].Value ? 1 : 0;
    Takeoff_Section(lines, basis, PB_Tovan_M2 != 0);
    Totals_Section(lines, basis);
    Flange_Section(lines);
    if (PB_Tovan_05_10_App != 0) {
      db::Transaction tr(Data_Con);
      M2以下抽出_M();
      tr.Commit();
      Area_Class_Section(lines);
    }
    const fs::path folder = vb::Documents_Folder() / "TovanData";
    std::error_code ec;
    // The documents folder itself may be missing on a fresh account: it is made with TovanData.
    if (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec))
    {
      Msg_Text1 = folder.string();
      Refuse(142);
    }
    // Beside its name, flushed and swapped in: a full disk or a kill leaves the take-off before whole.
    vb::Write_File_Whole(folder / (name + ".txt"), lines.Bytes());
  } catch (const Takeoff_File_Error& e) {
    Msg_Show_Failure(132, e);
    return;
  } catch (const vb::FileError& e) {
    Msg_Show_Failure(132, e);
    return;
  } catch (const db::Error& e) {
    Msg_Show_Failure(132, e, Data_Con.path());
    return;
  }
  vb::MsgBox("転送終了しました。", vb::vbOKOnly, "確認");
  TB_FileName.Text = "";
}

}  // namespace mrx6
