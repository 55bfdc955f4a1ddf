#include "mrx6/transfers/takeoff_secondary.h"

#include <array>
#include <optional>

#include "mrx6/common/job_db.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/takeoff_schema.h"
#include "mrx6/transfers/takeoff_build.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

using takeoff::Flag;
using takeoff::Is;
using takeoff::Number;
using takeoff::Trimmed;
using takeoff::Up_Hundredth;

// The length of the last flexible duct of the build: the quantity of a "フレキ数量" row.
double Flexible_Length = 0;

// The first row of a lookup; a missing one stops the build, naming what was looked for.
void Open_Lookup(db::Recordset& rs, std::string_view sql, double item, std::string_view missing) {
  rs.Open(Data_Con, sql, {item});
  if (rs.Eof()) throw Takeoff_Build_Error(std::string(missing) + " がありません");
}

// The angle steel's words by the item's ｱﾝｸﾞﾙ材質: suffix of a fitting's name, prefix of an FG or
// reinforcement name, FG column. A code outside 1-4 has none.
struct Angle_Words {
  int code;
  const char* suffix;
  const char* prefix;
  const char* fg_column;
};
constexpr Angle_Words Angle_Table[] = {
    {1, "＿ＳＳ製", "", "FG"},
    {2, "＿ＳＵＳ製", "ＳＵＳ", "SUSFG"},
    {3, "＿亜鉛メッキ製", "亜鉛", "亜鉛FG"},
    {4, "＿亜鉛ドブ付製", "亜鉛", "亜鉛FG"},
};
// The sheet's prefix of a hood's name by its 鉄板材質.
struct Sheet_Word {
  int code;
  const char* prefix;
};
constexpr Sheet_Word Sheet_Table[] = {{1, "亜鉛"}, {3, "SUS"}, {8, "SUS"}, {7, "ボンデ"}};

// A material code read from the item: an empty one is a code of no table.
int Code_Of(const db::Value& v) { return v.IsNull() ? -1 : static_cast<int>(Number(v, "材質")); }

const Angle_Words* Angle_Of(const db::Value& v) {
  const int code = Code_Of(v);
  for (const Angle_Words& a : Angle_Table)
    if (a.code == code) return &a;
  return nullptr;
}

const char* Sheet_Prefix(const db::Value& v) {
  const int code = Code_Of(v);
  for (const Sheet_Word& s : Sheet_Table)
    if (s.code == code) return s.prefix;
  return nullptr;
}

// The sizes by the size pattern, compared exactly; an unlisted pattern sets none.
using Secondary_Size_Values = std::array<db::Value, 4>;
Secondary_Size_Values Secondary_Sizes(db::Recordset& s) {
  const db::Value p = Trimmed(s["サイズ表示"].Get());
  const auto v = [&](const char* c) { return s[c].Get(); };
  const db::Value none;
  if (Is(p, "C1_L1")) return {v("C1"), v("L1"), none, none};
  if (Is(p, "C1")) return {v("C1"), none, none, none};
  if (Is(p, "C1_C2")) return {v("C1"), v("C2"), none, none};
  if (Is(p, "C1_-_F1_L1")) return {v("C1"), none, v("F1"), v("L1")};
  if (Is(p, "C1_-_C3")) return {v("C1"), none, v("C3"), none};
  if (Is(p, "C1_C2_C3")) return {v("C1"), v("C2"), v("C3"), none};
  if (Is(p, "C1_-_C3C4")) return {v("C1"), none, Min_Of(Number(s["C3"]), Number(s["C4"])), none};
  if (Is(p, "C1_C2_C3C4")) return {v("C1"), v("C2"), Min_Of(Number(s["C3"]), Number(s["C4"])), none};
  if (Is(p, "W1")) return {v("W1"), none, none, none};
  if (Is(p, "W1_H1")) return {v("W1"), v("H1"), none, none};
  if (Is(p, "W1_L1_H1")) return {v("W1"), v("L1"), v("H1"), none};
  return {none, none, none, none};
}

// The weight of one angle frame round the item's W1 × H1 face, rounded up before it is multiplied by
// the pieces.
double Frame_Weight(db::Recordset& rs) {
  const double width = Number(rs["幅"]);
  return Up_Hundredth(Number(rs["重量"]) * 2 *
                      (Number(rs["W1"]) / 1000 + Number(rs["H1"]) / 1000 + 2 * (width + FG_Hosei) / 1000)) *
         Number(rs["数量"]);
}

// The values one build carries from row to row: the FG weights (0 the sum of the ends 1 and 2), the
// mating-flange weights, whether the row's FG weight goes to its FG column.
struct Build {
  std::array<double, 4> fg{};
  std::array<double, 4> mate{};
  bool end_weight = false;
};

void Secondary_Row(db::Recordset& s, db::Recordset& base, Build& b) {
  b.end_weight = false;
  const db::Value name = Trimmed(s["変更形状名"].Get());
  if (name.IsNull() || Is(name, "-")) return;

  const double item = Number(s["丸副入力ID"]);
  const double order = Number(s["順番"]);
  takeoff::Begin_Row(base, order);
  base["入力ID"] = item + 10000;
  base["形状名"] = Trimmed(s["形状名"].Get());
  const db::Value kind = Trimmed(s["形状分類名"].Get());
  base["形状分類名"] = kind;
  base["Kg数"] = 0;
  base["材質"] = Trimmed(s["拾い材質"].Get());
  base["数量"] = s["数量"].Get();
  const double qty = Number(s["数量"]);
  base["複数登録"] = s["複数登録"].Get();
  base["現場名"] = s["現場名"].Get();
  base["階"] = s["階"].Get();
  base["系統"] = Trimmed(s["拾い系統名"].Get());
  base["板厚基準"] = Trimmed(s["板厚基準"].Get());
  base["日付"] = s["入力日付"].Get();
  base["単品番号"] = s["単品No1"].Get().AsString("") + " - " + s["単品No2"].Get().AsString("");
  b.mate = {};

  const Secondary_Size_Values sizes = Secondary_Sizes(s);
  for (int i = 0; i < 4; ++i)
    if (!sizes[static_cast<std::size_t>(i)].IsNull()) base[22 + i] = sizes[static_cast<std::size_t>(i)];

  const std::string text = name.AsString();
  const db::Value angle = s["ｱﾝｸﾞﾙ材質"].Get();
  // The stored weight × pieces; an item stored without a weight keeps Kg数 empty.
  const auto weight = [&] {
    const db::Value kg = 重量変換_M(item);
    base["Kg数"] = kg.IsNull() ? db::Null : db::Value(Up_Hundredth(kg.AsDouble()) * qty);
  };
  if (Is(name, "フード") || Is(name, "２重フード")) {
    if (const char* prefix = Sheet_Prefix(s["鉄板材質"].Get())) base["拾い形状名"] = prefix + text;
  } else if (Is(name, "ＦＧ") || Is(name, "補強") || Is(name, "FＧ（副資材）")) {
    weight();
    if ((Is(kind, "丸ダクト") && Is(name, "ＦＧ")) || Code_Of(angle) == 1)
      base["拾い形状名"] = name;
    else if (const Angle_Words* a = Angle_Of(angle))
      base["拾い形状名"] = a->prefix + text;
  } else if (Is(name, "支持金物") || Is(name, "アングル") || Is(name, "加工品") || Is(name, "その他")) {
    weight();
    if (const Angle_Words* a = Angle_Of(angle)) base["拾い形状名"] = text + a->suffix;
  } else if (Is(name, "フレキ") || Is(name, "消音フレキ")) {
    std::string flexible;
    フレキ変換_M(item, flexible, Flexible_Length);
    base["拾い形状名"] = flexible;
  } else if (Is(name, "キャンバス")) {
    base["拾い形状名"] = キャンバス変換_M(item);
    FG重量計算_キャンバス_M(item, b.fg[1], b.fg[2], b.mate[1], b.mate[2]);
    b.fg[0] = b.fg[1] + b.fg[2];
    b.mate[0] = b.mate[1] + b.mate[2];
    b.end_weight = true;
  } else if (Is(name, "ＳＵＳ金網")) {
    base["拾い形状名"] = name;
    b.fg[0] = FG重量計算_金網_M(item);
    b.mate[0] = 0;
    b.end_weight = true;
  } else {
    base["拾い形状名"] = name;
  }
  if (b.end_weight)
    if (const Angle_Words* a = Angle_Of(angle)) base[a->fg_column] = b.fg[0];
  base["相FG"] = b.mate[0];

  const db::Value shown = Trimmed(s["数量表示"].Get());
  base["数量表示"] = shown;
  if (Is(shown, "L1×数量"))
    base["計算数量"] = Number(s["L1"]) / 1000 * qty;
  else if (Is(shown, "フレキ数量"))
    base["計算数量"] = Flexible_Length * qty;

  std::optional<double> area;
  const auto show = [&](std::initializer_list<const char*> flags) {
    for (const char* f : flags) base[f] = Flag(true);
  };
  // The area an estimate prices is the sheet the row's pieces take, all of them: a pipe's is its wall,
  // the circumference times the length, and a hood's its four sides and its top.
  if (Is(kind, "丸ダクト")) {
    show({"高所_表示", "防振_表示", "仕上_表示", "材質_表示", "板厚_表示"});
    if (Is(name, "直管")) {
      show({"面積_表示"});
      const double d = Number(s["C1"]) / 1000;
      area = PI * d * (Number(s["L1"]) / 1000) * qty;
    }
  } else if (Is(kind, "フレキ")) {
    show({"高所_表示", "防振_表示", "面積_表示"});
    const double d = Number(s["C1"]) / 1000;
    area = PI * d * Flexible_Length * qty;
  } else if (Is(kind, "フード")) {
    show({"高所_表示", "防振_表示", "面積_表示"});
    const double l = Number(s["L1"]) / 1000, w = Number(s["W1"]) / 1000, h = Number(s["H1"]) / 1000;
    area = ((l + w) * 4 * (h + 0.1) + l * w) * qty;
  }
  if (area) base["㎡数"] = Up_Hundredth(*area);

  base["入力分類"] = "副資材";
  base.Update();
}

}  // namespace

void フレキ変換_M(double item, std::string& name, double& length) {
  db::Recordset rs;
  Open_Lookup(rs,
              "SELECT Data_丸副_ﾌﾚｷ.丸副入力ID, Spec_ﾌﾚｷ種類名.ﾌﾚｷ種類名, 拾い転送_フレキ変換.変換名称, Data_丸副_ﾌﾚｷ.長さ "
              "FROM Data_丸副_ﾌﾚｷ INNER JOIN Spec_ﾌﾚｷ種類名 ON Data_丸副_ﾌﾚｷ.ﾌﾚｷ種類ID = Spec_ﾌﾚｷ種類名.ﾌﾚｷ種類ID "
              "INNER JOIN 拾い転送_フレキ変換 ON 拾い転送_フレキ変換.ﾌﾚｷ種類ID = Spec_ﾌﾚｷ種類名.ﾌﾚｷ種類ID "
              "WHERE Data_丸副_ﾌﾚｷ.丸副入力ID = ?",
              item, "フレキの種類の拾い転送_フレキ変換");
  if (rs["変換名称"].IsNull()) throw Takeoff_Build_Error("フレキの変換名称が空です");
  name = rs["変換名称"].AsString();
  length = Number(rs["長さ"]);
}

db::Value キャンバス変換_M(double item) {
  db::Recordset rs;
  Open_Lookup(rs,
              "SELECT Data_丸副_ｷｬﾝﾊﾞｽ.丸副入力ＩＤ, 拾い転送_キャンバス変換.材質名, 拾い転送_キャンバス変換.変換名称 "
              "FROM 拾い転送_キャンバス変換 INNER JOIN Data_丸副_ｷｬﾝﾊﾞｽ "
              "ON 拾い転送_キャンバス変換.ｷｬﾝﾊﾞｽ材質ID = Data_丸副_ｷｬﾝﾊﾞｽ.ｷｬﾝﾊﾞｽ材質ID "
              "WHERE Data_丸副_ｷｬﾝﾊﾞｽ.丸副入力ＩＤ = ?",
              item, "キャンバスの材質の拾い転送_キャンバス変換");
  return rs["変換名称"].Get();
}

db::Value 重量変換_M(double item) {
  db::Recordset rs;
  Open_Lookup(rs, "SELECT 丸副入力ID, 重量 FROM Data_丸副_ﾌﾗﾝｼﾞ類 WHERE 丸副入力ID = ?", item, "Data_丸副_ﾌﾗﾝｼﾞ類 の重量");
  return rs["重量"].Get();
}

double FG重量計算_金網_M(double item) {
  db::Recordset rs;
  Open_Lookup(rs,
              "SELECT Data_丸副_単体設定.丸副入力ID, Data_丸副_金網.工法ID, Data_丸副_ｻｲｽﾞ.W1, Data_丸副_ｻｲｽﾞ.H1, "
              "Spec_補強_ｻｲｽﾞ.幅, Spec_補強_ｻｲｽﾞ.重量, Data_丸副_単体設定.数量 "
              "FROM Data_丸副_単体設定 "
              "INNER JOIN Data_丸副_金網 ON Data_丸副_金網.丸副入力ＩＤ = Data_丸副_単体設定.丸副入力ID "
              "INNER JOIN Data_丸副_ｻｲｽﾞ ON Data_丸副_ｻｲｽﾞ.丸副入力ＩＤ = Data_丸副_単体設定.丸副入力ID "
              "INNER JOIN Spec_補強_ｻｲｽﾞ ON Data_丸副_単体設定.ｱﾝｸﾞﾙｻｲｽﾞ = Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ "
              "WHERE Data_丸副_単体設定.丸副入力ID = ?",
              item, "金網の Data_丸副_金網 か アングルサイズ");
  (void)Number(rs["幅"]);  // the frame's width is read, and must be there, whatever the method
  const db::Value method = rs["工法ID"].Get();
  if (method.IsNull() || method.AsDouble() != 2) return 0;
  return Frame_Weight(rs);
}

void FG重量計算_キャンバス_M(double item, double& fg1, double& fg2, double& mate1, double& mate2) {
  db::Recordset rs;
  Open_Lookup(rs,
              "SELECT Data_丸副_ｷｬﾝﾊﾞｽ.丸副入力ＩＤ, Data_丸副_ｷｬﾝﾊﾞｽ.接合設定1ID, Data_丸副_ｷｬﾝﾊﾞｽ.接合設定2ID, "
              "Data_丸副_ｻｲｽﾞ.W1, Data_丸副_ｻｲｽﾞ.H1, Data_丸副_単体設定.数量, Spec_補強_ｻｲｽﾞ.幅, Spec_補強_ｻｲｽﾞ.重量 "
              "FROM Data_丸副_ｷｬﾝﾊﾞｽ "
              "INNER JOIN Data_丸副_単体設定 ON Data_丸副_ｷｬﾝﾊﾞｽ.丸副入力ＩＤ = Data_丸副_単体設定.丸副入力ID "
              "INNER JOIN Data_丸副_ｻｲｽﾞ ON Data_丸副_ｻｲｽﾞ.丸副入力ＩＤ = Data_丸副_単体設定.丸副入力ID "
              "INNER JOIN Spec_補強_ｻｲｽﾞ ON Data_丸副_単体設定.ｱﾝｸﾞﾙｻｲｽﾞ = Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ "
              "WHERE Data_丸副_ｷｬﾝﾊﾞｽ.丸副入力ＩＤ = ?",
              item, "キャンバスの Data_丸副_ｷｬﾝﾊﾞｽ か アングルサイズ");
  const double w = Frame_Weight(rs);
  // Joints 2, 5 and 9 end in a flange of the canvas's own frame, joint 3 in a mating flange.
  const auto split = [&](const char* joint, double& fg, double& mate) {
    const db::Value j = rs[joint].Get();
    const double code = j.IsNull() ? 0 : j.AsDouble();
    fg = code == 2 || code == 5 || code == 9 ? w : 0;
    mate = code == 3 ? w : 0;
  };
  split("接合設定1ID", fg1, mate1);
  split("接合設定2ID", fg2, mate2);
}

void Make_List_Fukusizai() {
  Flexible_Length = 0;
  Build b;
  db::Recordset s, base;
  s.Open(Data_Con, "SELECT * FROM [" + std::string(Takeoff_Secondary_Query) + "]");
  base.OpenTableToAdd(Data_Con, "拾い転送_Base");
  for (; !s.Eof(); s.MoveNext()) {
    try {
      Secondary_Row(s, base, b);
    } catch (const Takeoff_Too_Many_Rows&) {
      throw;
    } catch (const Takeoff_Build_Error& e) {
      throw Takeoff_Build_Error(takeoff::Item_Text(s, "丸副入力ID") + e.what());
    } catch (const db::Error& e) {
      throw Takeoff_Build_Error(takeoff::Item_Text(s, "丸副入力ID") + e.what());
    }
  }
}

void Reset_Takeoff_Secondary_State() { Flexible_Length = 0; }

}  // namespace mrx6
