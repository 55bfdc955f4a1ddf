/*
 * Builds the take-off rows of the square-duct items. Make_List_Purazuma restarts the shared row
 * counter Hiroi_RowNo and walks the saved query, and Square_Row turns one query row into at most
 * one 拾い転送_Base row, plus a 拾い転送_共板FG row for each end joined that way. Names, sizes and flags
 * come from string patterns matched against small tables, while reinforcement weights and opening
 * counts come from a query per item. The secondary rows number on from the counter, so this pass
 * has to run before them.
 */
#include "mrx6/transfers/takeoff_square.h"

#include <array>

#include "mrx6/common/job_db.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/takeoff_schema.h"
#include "mrx6/transfers/takeoff_build.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace {

using takeoff::Cut_Hundredth;
using takeoff::Flag;
using takeoff::Is;
using takeoff::Number;
using takeoff::Trimmed;
using takeoff::Up_Hundredth;

// The weight sums of an item's reinforcement rows by kind and material; the kind is chosen by the
// caller's condition.
constexpr std::string_view Hokyo_Query =
    "SELECT Data_角_補強.入力ＩＤ, Spec_補強名称.転送名称, Spec_補強_材質.材質名, Sum(Data_角_補強.重量) AS 重量の合計 "
    "FROM Data_角_補強 INNER JOIN Spec_補強名称 ON Spec_補強名称.補強ID = Data_角_補強.補強ID "
    "INNER JOIN Spec_補強_材質 ON Spec_補強_材質.補強材質ＩＤ = Data_角_補強.鋼材材質ID "
    "GROUP BY Data_角_補強.入力ＩＤ, Spec_補強名称.転送名称, Spec_補強_材質.材質名 "
    "HAVING Data_角_補強.入力ＩＤ = ? AND Spec_補強名称.転送名称 = ?";
// Selects by 補強ID instead of by transfer name, but returns 重量の合計 and 材質名 under the same names as
// the query above, which lets Weight_Of read either.
constexpr std::string_view FG_Query =
    "SELECT Data_角_補強.入力ＩＤ, Data_角_補強.補強ID, Spec_補強名称.補強名, Spec_補強_材質.材質名, "
    "Sum(Data_角_補強.重量) AS 重量の合計 "
    "FROM Data_角_補強 INNER JOIN Spec_補強名称 ON Spec_補強名称.補強ID = Data_角_補強.補強ID "
    "INNER JOIN Spec_補強_材質 ON Spec_補強_材質.補強材質ＩＤ = Data_角_補強.鋼材材質ID "
    "GROUP BY Data_角_補強.入力ＩＤ, Data_角_補強.補強ID, Spec_補強名称.補強名, Spec_補強_材質.材質名 "
    "HAVING Data_角_補強.入力ＩＤ = ? AND Data_角_補強.補強ID = 1";

// Runs one of the two weight queries, whose parameters must be given in the order of the question
// marks.
void Weight_Of(std::string_view sql, const std::vector<db::Value>& params, double& kg, std::string& material) {
  db::Recordset rs;
  rs.Open(Data_Con, sql, params);
  if (rs.Eof()) {
    // With no matching row the weight becomes 0 but material keeps whatever the caller passed in,
    // so callers start with an empty string.
    kg = 0;
    return;
  }
  kg = rs["重量の合計"].AsDouble(0);
  material = rs["材質名"].AsString("");
}

// The weight columns of one transfer name: SS, SUS, zinc-coated.
struct Weight_Columns {
  const char* name;
  // The position in this array stands for the material: the chain of comparisons in Square_Row
  // writes to index 0, 1 or 2, so the order must match it.
  std::array<const char*, 3> columns;
};
constexpr Weight_Columns Weight_Table[] = {
    {"ＦＧ", {"FG", "SUSFG", "亜鉛FG"}},
    {"補強", {"補強", "SUS補強", "亜鉛補強"}},
    {"縦補強", {"縦補強", "SUS縦補強", "亜鉛縦補強"}},
};

// The display flags of a row by its converted shape name: 高所, 防振, 仕上, 材質, 板厚, 工法, はぜ, 内貼, リブ,
// 寸度, 面積, 工法分類; the first line naming it wins, the last is every other name.
constexpr const char* Flag_Columns[] = {"高所_表示", "防振_表示", "仕上_表示", "材質_表示", "板厚_表示", "工法_表示",
                                        "はぜ_表示", "内貼_表示", "リブ_表示", "寸度_表示", "面積_表示", "工法分類_表示"};
struct Flag_Line {
  // Unused places are nullptr and are skipped by Flags_Of before the comparison.
  std::array<const char*, 3> names;
  std::array<bool, 12> flags;
};
constexpr bool T = true, F = false;
// Listed by shape name: the estimating program's converted names, three of which are spelled as our shapes are.
constexpr Flag_Line Flag_Table[] = {
    {{"定尺", "短管", "角丸"}, {T, T, F, T, T, T, F, F, F, F, T, T}},
    {{"角ダクト㎡", "勾配角ダクト㎡", nullptr}, {T, F, F, T, T, T, F, F, F, F, T, T}},
    {{"６面ボックス", "５面ボックス", nullptr}, {T, T, T, T, T, F, T, T, F, F, T, T}},
    {{"チャンバー", "ガラリ", "消音エルボ"}, {T, T, T, T, T, T, T, T, F, F, T, T}},
};
constexpr std::array<bool, 12> Flag_Defaults = {T, T, T, T, T, F, F, F, F, F, F, F};

// Returns a reference into the constant tables, so it stays valid for the life of the program.
const std::array<bool, 12>& Flags_Of(const db::Value& name) {
  for (const Flag_Line& line : Flag_Table)
    for (const char* n : line.names)
      if (n && Is(name, n)) return line.flags;
  return Flag_Defaults;
}

// The sizes by the size pattern: four values or empty.
using Square_Size_Values = std::array<db::Value, 4>;
// The whole trimmed pattern has to match. v hands the stored value on, so an empty size stays
// empty, whereas n reads a number for the patterns that calculate.
Square_Size_Values Square_Sizes(db::Recordset& q) {
  const db::Value p = Trimmed(q["サイズ表示"].Get());
  const auto v = [&](const char* c) { return q[c].Get(); };
  const auto n = [&](const char* c) { return Number(q[c]); };
  if (Is(p, "消音エルボボックス")) {
    // The first size adds both allowances to W1, and the second is the larger of the two other
    // ends. With W2 400, F2 50, W3 300 and F3 200 the ends are 450 and 500, so 500 is used.
    const double end2 = n("W2") + n("F2"), end3 = n("W3") + n("F3");
    return {n("W1") + n("F1") + n("F3"), end2 > end3 ? end2 : end3, v("H1"), db::Null};
  }
  if (Is(p, "W1_L1_H1")) return {v("W1"), v("L1"), v("H1"), db::Null};
  if (Is(p, "W1_H1_L1_R1")) return {v("W1"), v("H1"), v("L1"), v("R1")};
  if (Is(p, "W1")) return {v("W1"), db::Null, db::Null, db::Null};
  if (Is(p, "W1_-_H1_F1F2")) return {v("W1"), db::Null, v("H1"), Min_Of(n("F1"), n("F2"))};
  if (Is(p, "W1_-_H1")) return {v("W1"), db::Null, v("H1"), db::Null};
  if (Is(p, "W1_W2")) return {v("W1"), v("W2"), db::Null, db::Null};
  if (Is(p, "W1_W3_W2")) return {v("W1"), v("W3"), v("W2"), db::Null};
  if (Is(p, "W1_-_F1_L1")) return {v("W1"), db::Null, v("F1"), v("L1")};
  if (Is(p, "W1_-_W2W3")) return {v("W1"), db::Null, Min_Of(n("W2"), n("W3")), db::Null};
  return {};  // "特殊" and every other pattern
}

// One 拾い転送_共板FG row per end whose joint method is 共板FG. End 2 takes W1 × H1 when its own size is
// not given; end 4 has no size of its own and takes end 3's.
void Kyoita_FG_Rows(db::Recordset& q, const std::array<db::Value, 4>& ends, db::Recordset& fg) {
  // The index counts from 0, so 1 is end 2, and 2 and 3 are ends 3 and 4.
  for (int e = 0; e < 4; ++e) {
    if (!Is(ends[static_cast<std::size_t>(e)], "共板FG")) continue;
    double w = Number(q["W1"]), h = Number(q["H1"]);
    if (e == 1) {
      const double w2 = Number(q["W2"]), h2 = Number(q["H2"]);
      // Both measures must be given; if either is 0 the pair W1 × H1 stays, so sizes of two ends
      // are never mixed.
      if (w2 != 0 && h2 != 0) w = w2, h = h2;
    } else if (e >= 2) {
      w = Number(q["W3"]), h = Number(q["H3"]);
    }
    fg.AddNew();
    fg["入力ID"] = q["Data_角_単体設定.入力ID"].Get();
    // Width and height are addressed by column position, so they depend on the column order of
    // 拾い転送_共板FG.
    fg[3] = w;
    fg[4] = h;
    fg["数量"] = q["数量"].Get();
    // The perimeter of one end in metres, from millimetres: 500 × 300 gives (500 + 300) × 2 / 1000
    // = 1.6. The quantity is kept in its own column and not multiplied in.
    fg["m数"] = (w + h) * 2 / 1000;
    fg["階"] = q["階"].Get();
    fg["系統"] = Trimmed(q["拾い系統名"].Get());
    fg.Update();
  }
}

void Square_Row(db::Recordset& q, db::Recordset& base, db::Recordset& fg) {
  const db::Value c = Trimmed(q["変更形状名"].Get());
  if (Is(c, "90°エルボ")) {
    const double sita = Number(q["Sita1"]);
    // Both limits are included: 85 and 95 pass, 84.9 does not. Leaving here, before Begin_Row,
    // means the item gets no row in either table.
    if (sita < 85 || sita > 95) return;
  } else if (Is(c, "45°エルボ")) {
    const double sita = Number(q["Sita1"]);
    if (sita < 43 || sita > 50) return;
  }
  if (c.IsNull() || Is(c, "-")) return;

  const double item = Number(q["Data_角_単体設定.入力ID"]);
  const double qty = Number(q["数量"]);
  const double order = Number(q["順番"]);
  // The plasma area is read by its position in the query, so the query's column order matters
  // here.
  const double area = Number(q["㎡数"]), plasma = Number(q[6]);
  // The thickness, read where a rule needs it.
  const auto thickness = [&] { return Number(q["板厚名"]); };
  const db::Value shape = q["形状名"].Get();

  takeoff::Begin_Row(base, order);
  base["入力ID"] = q["Data_角_単体設定.入力ID"].Get();
  base["形状名"] = shape;
  if (Is(c, "定尺")) {
    const db::Value sheet = q["定尺板寸法ID"].Get();
    const double s = sheet.IsNull() ? 0 : Number(sheet, "定尺板寸法ID");
    // An empty sheet ID counts as 0 and falls to 短管, as does every value other than 2 and 3.
    base["拾い形状名"] = s == 3 ? "定尺６巾" : s == 2 ? "定尺４巾" : "短管";
  } else {
    base["拾い形状名"] = c;
  }
  base["形状分類名"] = Trimmed(q["形状分類名"].Get());
  // The areas here are for one piece, while the rib areas below are multiplied by the quantity
  // before being cut.
  base["㎡数"] = Cut_Hundredth(area);
  base[10] = Cut_Hundredth(plasma);
  base["Kg数"] = 0;
  base["材質"] = Trimmed(q["拾い材質"].Get());
  base["数量"] = q["数量"].Get();
  base["現場名"] = q["現場名"].Get();
  base["階"] = q["階"].Get();
  base["系統"] = Trimmed(q["拾い系統名"].Get());
  base["板厚"] = q["板厚名"].Get();
  base["板厚基準"] = Trimmed(q["板厚基準"].Get());

  // The joint-method class: any FG end makes the item FG, else any メッツ end; 共板FG counts as neither.
  const std::array<db::Value, 4> ends = {
      Trimmed(q["拾い転送_工法変換.拾い工法名"].Get()), Trimmed(q["拾い転送_工法変換_1.拾い工法名"].Get()),
      Trimmed(q["拾い転送_工法変換_2.拾い工法名"].Get()), Trimmed(q["拾い転送_工法変換_3.拾い工法名"].Get())};
  const auto any = [&](const char* word) {
    for (const db::Value& e : ends)
      if (Is(e, word)) return true;
    return false;
  };
  base["工法"] = any("FG") ? "ＦＧ" : any("メッツ") ? "メッツ" : "共板";
  Kyoita_FG_Rows(q, ends, fg);

  const db::Value lining = q["内貼名称"].Get();
  base["内貼"] = Is(lining, "25t") ? db::Value("２５ｔ") : Is(lining, "50t") ? db::Value("５０ｔ") : lining;
  const db::Value rib = q["ﾘﾌﾞ名称"].Get();
  base["リブ種類"] = rib;
  const bool ribbed = !rib.IsNull() && !Is(rib, "") && !Is(rib, "無");
  base["リブ㎡"] = ribbed ? Cut_Hundredth(area * qty) : 0.0;
  base["リブ㎡（プラズマ）"] = ribbed ? Cut_Hundredth(plasma * qty) : 0.0;

  base["複数登録"] = 1;
  // Both columns start at 0 and are overwritten only when the seam and the thickness limit below
  // agree.
  base["三井ハゼ㎡"] = 0;
  base["三井ハゼ㎡（プラズマ）"] = 0;
  const db::Value seam = q["ﾊｾﾞ種類"].Get();
  db::Value seam_word = seam;
  if (Is(seam, "ｽﾎﾟｯﾄ溶接")) {
    // The limit is inclusive: a spot-welded seam at exactly 1.2 becomes ＢＰ, and anything thicker
    // 溶接.
    seam_word = thickness() <= 1.2 ? "ＢＰ" : "溶接";
  } else if (Is(seam, "三井") && thickness() <= 1.2) {
    base["三井ハゼ㎡"] = area * qty;
    base["三井ハゼ㎡（プラズマ）"] = plasma * qty;
  }
  // Brings the half-width spelling to the full-width one, so the column holds a single form of the
  // word.
  if (Is(seam_word, "BP")) seam_word = "ＢＰ";
  base[28] = seam_word;

  base["日付"] = q["入力日付"].Get();
  base["単品番号"] = q["単品番号1"].Get().AsString("") + " - " + q["単品番号2"].Get().AsString("");

  for (const Weight_Columns& w : Weight_Table) {
    // Declared inside the loop so that each transfer name starts with an empty material; an item
    // without such reinforcement then matches no branch and keeps its three zeros.
    std::string material;
    double kg = 0;
    HokyoKg_M(item, kg, material, w.name);
    for (const char* col : w.columns) base[col] = 0;
    // Rounded for one piece and only then multiplied: 1.234 kg × 3 is 1.24 × 3 = 3.72, where
    // rounding the product would give 3.71.
    kg = Up_Hundredth(kg);
    if (material == "SS")
      base[w.columns[0]] = kg * qty;
    else if (material == "SUS")
      base[w.columns[1]] = kg * qty;
    else if (material == "亜鉛ﾒｯｷ" || material == "亜鉛ﾄﾞﾌﾞ付")
      base[w.columns[2]] = kg * qty;
  }
  {
    std::string material;
    double kg = 0;
    HokyoKg_M(item, kg, material, "相ＦＧ");
    kg = Up_Hundredth(kg);
    // The mating flange has a single column, so its material is read but not used.
    base["相FG"] = kg > 0 ? kg * qty : 0.0;
  }

  // The rule is looked up by the item's own shape name, not by the converted name in c. A null or
  // unknown shape gets a default Takeoff_Rule.
  const Family_Shape* shape_row = shape.IsNull() ? nullptr : Family_Shape_Of(shape.AsString());
  const Takeoff_Rule rule = shape_row != nullptr ? shape_row->takeoff_rule : Takeoff_Rule{};
  const bool box = rule.area_given;
  base[39] = box ? area * qty : 0.0;
  base[40] = box ? plasma * qty : 0.0;
  // The count query runs only for items flagged as having openings. Two openings on three pieces
  // give 6.
  base["開口数"] = q["開口ﾌﾗｸﾞ"].AsBool(false) ? 開口数_M(item) * qty : 0.0;

  const Square_Size_Values sizes = Square_Sizes(q);
  // Fills four neighbouring columns by position, 22 to 25, in the order Square_Sizes returns them.
  for (int i = 0; i < 4; ++i) base[22 + i] = sizes[static_cast<std::size_t>(i)];

  for (const char* col : {"排煙ダクトシール㎡", "排煙ダクトシール㎡(プラズマ)", "特殊ダクトシール㎡", "特殊ダクトシール㎡（プラズマ）",
                          "ダクトシール㎡", "ダクトシール㎡（プラズマ）"})
    base[col] = 0;
  base["数量表示"] = Trimmed(q["数量表示"].Get());
  // Has to follow the general assignments of 拾い形状名 and 数量表示, because it replaces them. A thick
  // piece is counted by length: L1 of 1820 and quantity 3 give 1.82 × 3 = 5.46.
  if (rule.nipple_by_thickness) {
    if (thickness() <= 1.2) {
      base["拾い形状名"] = "ニップル";
    } else {
      base["拾い形状名"] = "直管";
      base["計算数量"] = Number(q["L1"]) / 1000 * qty;
      base["数量表示"] = "L1×数量";
    }
  }

  // Uses the converted name c, so the renaming to ニップル or 直管 above does not change the flags.
  const std::array<bool, 12>& flags = Flags_Of(c);
  for (std::size_t i = 0; i < flags.size(); ++i) base[Flag_Columns[i]] = Flag(flags[i]);
  base["材質分岐"] = Flag(false);
  base["入力分類"] = "プラズマ";
  base.Update();
}

}  // namespace

void HokyoKg_M(double item, double& kg, std::string& material, std::string_view transfer_name) {
  Weight_Of(Hokyo_Query, {item, transfer_name}, kg, material);
}

void FGKg_M(double item, double& kg, std::string& material) { Weight_Of(FG_Query, {item}, kg, material); }

// An item without openings yields no group at all, hence the 0 for an empty result.
double 開口数_M(double item) {
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT 入力ＩＤ, Count(入力ＩＤ) AS 入力ＩＤのカウント FROM Data_角_開口 GROUP BY 入力ＩＤ HAVING 入力ＩＤ = ?", {item});
  return rs.Eof() ? 0 : rs["入力ＩＤのカウント"].AsDouble(0);
}

void Make_List_Purazuma() {
  Hiroi_RowNo = 1;
  db::Recordset q, base, fg;
  q.Open(Data_Con, "SELECT * FROM [" + std::string(Takeoff_Query) + "]");
  base.OpenTableToAdd(Data_Con, "拾い転送_Base");
  fg.OpenTableToAdd(Data_Con, "拾い転送_共板FG");
  for (; !q.Eof(); q.MoveNext()) {
    try {
      Square_Row(q, base, fg);
    } catch (const Takeoff_Too_Many_Rows&) {
      // Passed on unchanged, ahead of the handlers below, since the row limit concerns the whole
      // build and should not be reported against one item.
      throw;
    } catch (const Takeoff_Build_Error& e) {
      throw Takeoff_Build_Error(takeoff::Item_Text(q, "Data_角_単体設定.入力ID") + e.what());
    } catch (const db::Error& e) {
      // Database errors are turned into the same type as lookup failures, with the item's text in
      // front, so the caller handles one kind of error and can show which item stopped the build.
      throw Takeoff_Build_Error(takeoff::Item_Text(q, "Data_角_単体設定.入力ID") + e.what());
    }
  }
}

}  // namespace mrx6
