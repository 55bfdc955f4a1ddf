// Makes the take-off's tables, rows and stored queries in a Data.mdb that lacks them.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/job_schema.h"
#include "formats/schema_rows.h"
#include "mrx6/common/takeoff_schema.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"

namespace mrx6 {
namespace {

// Builds a job database's take-off objects in a fixed order: tables first, then the reinforcement
// kinds' name column, the conversion rows and last the stored queries. Data_Up_13 runs that first
// stage alone, while Takeoff_Objects_Complete wraps it in a transaction and adds the later
// renames, rows, tables, columns and totals query. Filled carries from the first stage to the
// second which tables were written in this run, so that rows already in the file are not altered.
// Names of objects that were there already gather in one list, which both entry points return.
constexpr std::string_view Base_Table = "拾い転送_Base";
// The column after which the working table had ended before 相ＦＧ came.
constexpr std::string_view Base_First_Last_Column = "工法分類_表示";

// The first set of tables, in the order they are made.
constexpr std::string_view First_Tables[] = {
    Base_Table,           "拾い転送_キャンバス変換", "拾い転送_フレキ変換", "拾い転送_形状名称変換",
    "拾い転送_形状名称変換_副資材", "拾い転送_系統変換",   "拾い転送_工法変換",  "拾い転送_材質変換",
    "拾い転送_選択形状",  "拾い転送_選択物件",       "Data_拾いＩＤ",
};
// The take-off tables of later data versions.
constexpr std::string_view Later_Tables[] = {"拾い転送_共板FG", "拾い転送_㎡別数量"};
// The fifth query, Takeoff_Totals_Add_Query, is left out because it sums 相FG, a column the first
// form of the working table does not have. Takeoff_Objects_Complete makes it once that column is
// in place.
constexpr std::string_view First_Queries[] = {Takeoff_Query, Takeoff_Secondary_Query, Takeoff_Chosen_Query,
                                              Takeoff_Totals_Query};

// The separator goes in only once there is text before it, so "a" and "b" with ", " give "a, b",
// and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (const std::string& item : items) {
    if (!out.empty()) out += separator;
    out += item;
  }
  return out;
}

// The square-duct items of the chosen jobs with the take-off's words. Columns that two tables give are
// named by their table, as the take-off reads them; the item's sizes follow from position 19 in their
// table's order.
std::string Square_Query_Text() {
  // These 19 entries take positions 0 to 18, which is what puts the first size column at 19.
  // Adding or removing one here moves every later column for a reader that goes by position.
  std::vector<std::string> cols = {
      "Data_角_単体設定.入力ＩＤ AS [Data_角_単体設定.入力ＩＤ]",
      "[Spec_形状名(角）].形状名",
      "拾い転送_形状名称変換.変更形状名",
      "拾い転送_形状名称変換.形状分類名",
      "Data_角_単体設定.定尺板寸法ID",
      "Data_角_㎡数.[㎡数]",
      "Data_角_㎡数.[ﾌﾟﾗｽﾞﾏ㎡数]",
      "拾い転送_材質変換.拾い材質",
      "Data_角_単体設定.数量",
      "拾い転送_選択物件.順番",
      "Spec_現場名.現場名",
      "Data_ﾒｲﾝ_設定.階",
      "拾い転送_系統変換.拾い系統名",
      "拾い転送_系統変換.板厚基準",
      "Spec_板厚.板厚名",
      "拾い転送_工法変換.拾い工法名 AS [拾い転送_工法変換.拾い工法名]",
      "拾い転送_工法変換_1.拾い工法名 AS [拾い転送_工法変換_1.拾い工法名]",
      "拾い転送_工法変換_2.拾い工法名 AS [拾い転送_工法変換_2.拾い工法名]",
      "拾い転送_工法変換_3.拾い工法名 AS [拾い転送_工法変換_3.拾い工法名]",
  };
  // The size columns come from the table's schema definition, so a column added there also enters
  // this query and shifts the ones after it. 入力ＩＤ gets an alias because Data_角_単体設定 gives a column
  // of the same name.
  for (const db::ColumnDef& c : formats::Job_Db_Table("Data_角_ｻｲｽﾞ").columns)
    cols.push_back("Data_角_ｻｲｽﾞ.[" + c.name + "]" +
                   (c.name == "入力ＩＤ" ? " AS [Data_角_ｻｲｽﾞ.入力ＩＤ]" : ""));
  // These stand behind the size columns, so their positions depend on how many columns the size
  // table has.
  for (const char* c : {"Spec_内貼.内貼名称", "Spec_ﾘﾌﾞ.[ﾘﾌﾞ名称]", "Spec_ﾊｾﾞ.[ﾊｾﾞ種類]", "Data_角_単体設定.開口ﾌﾗｸﾞ",
                        "Data_角_単体設定.入力日付", "Data_ﾒｲﾝ_設定.[ｼｰﾙ場所（ﾊｾﾞ）]", "Data_ﾒｲﾝ_設定.[ｼｰﾙ場所（ｱﾝｸﾞﾙ）]",
                        "Data_ﾒｲﾝ_設定.[ｼｰﾙ場所（ﾘﾍﾞｯﾄ）]", "Data_角_単体設定.単品番号1", "Data_角_単体設定.単品番号2",
                        "拾い転送_形状名称変換.数量表示", "拾い転送_形状名称変換.[サイズ表示]"})
    cols.push_back(c);
  // With inner joins throughout, an item shows up only if every joined table has its row; one id
  // without a conversion row drops the whole item. The method table is joined four times under its
  // own aliases, once per joint, so all four joint ids need a row. A duplicate works the other
  // way: a job entered twice in 拾い転送_選択物件 yields each of its items twice.
  return "SELECT " + Joined(cols, ", ") +
         " FROM [Spec_形状名(角）] INNER JOIN Data_角_単体設定 ON [Spec_形状名(角）].形状名ＩＤ = Data_角_単体設定.形状名ID"
         " INNER JOIN Data_角_㎡数 ON Data_角_単体設定.入力ＩＤ = Data_角_㎡数.入力ＩＤ"
         " INNER JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = Data_角_単体設定.板厚ＩＤ1"
         " INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.[ﾀﾞｸﾄ材質ＩＤ] = Data_角_単体設定.[ﾀﾞｸﾄ材質ＩＤ]"
         " INNER JOIN Data_ﾒｲﾝ_設定 ON Data_ﾒｲﾝ_設定.[ﾃﾞｰﾀＩＤ] = Data_角_単体設定.[ﾃﾞｰﾀＩＤ]"
         " INNER JOIN 拾い転送_系統変換 ON Data_ﾒｲﾝ_設定.系統ＩＤ = 拾い転送_系統変換.ＩＤ"
         " INNER JOIN Data_角_ｻｲｽﾞ ON Data_角_単体設定.入力ＩＤ = Data_角_ｻｲｽﾞ.入力ＩＤ"
         " INNER JOIN Data_角_接続口 ON Data_角_単体設定.入力ＩＤ = Data_角_接続口.入力ＩＤ"
         " INNER JOIN Spec_内貼 ON Spec_内貼.内貼ＩＤ = Data_角_単体設定.内貼ID"
         " INNER JOIN 拾い転送_材質変換 ON 拾い転送_材質変換.材質名ＩＤ = Spec_ﾀﾞｸﾄ材質.[ﾀﾞｸﾄ材質ＩＤ]"
         " INNER JOIN 拾い転送_工法変換 ON 拾い転送_工法変換.工法ＩＤ = Data_角_接続口.[1工法ID]"
         " INNER JOIN 拾い転送_工法変換 AS 拾い転送_工法変換_1 ON 拾い転送_工法変換_1.工法ＩＤ = Data_角_接続口.[2工法ID]"
         " INNER JOIN 拾い転送_工法変換 AS 拾い転送_工法変換_2 ON Data_角_接続口.[3工法ID] = 拾い転送_工法変換_2.工法ＩＤ"
         " INNER JOIN 拾い転送_工法変換 AS 拾い転送_工法変換_3 ON Data_角_接続口.[4工法ID] = 拾い転送_工法変換_3.工法ＩＤ"
         " INNER JOIN Spec_ﾊｾﾞ ON Spec_ﾊｾﾞ.[ﾊｾﾞID] = Data_角_単体設定.[ﾊｾﾞＩＤ]"
         " INNER JOIN Spec_ﾘﾌﾞ ON Spec_ﾘﾌﾞ.[ﾘﾌﾞＩＤ] = Data_角_単体設定.[ﾘﾌﾞＩＤ]"
         " INNER JOIN Spec_現場名 ON Data_ﾒｲﾝ_設定.物件名ID = Spec_現場名.物件名ID"
         " INNER JOIN 拾い転送_選択物件 ON 拾い転送_選択物件.選択物件ID = Data_角_単体設定.[ﾃﾞｰﾀＩＤ]"
         " INNER JOIN 拾い転送_形状名称変換 ON [Spec_形状名(角）].形状名ＩＤ = 拾い転送_形状名称変換.形状名ＩＤ";
}

// The round and secondary items of the chosen jobs; the two material names are told apart by table.
std::string Secondary_Query_Text() {
  // An item needs a match for both its angle material and its sheet material, as both are inner
  // joins. The take-off's material word follows the sheet material (鉄板材質) alone.
  return "SELECT Data_丸副_単体設定.丸副入力ID, 拾い転送_選択物件.順番, Spec_現場名.現場名, Data_ﾒｲﾝ_設定.階,"
         " 拾い転送_系統変換.拾い系統名, 拾い転送_系統変換.板厚基準, 拾い転送_形状名称変換_副資材.形状名,"
         " 拾い転送_形状名称変換_副資材.変更形状名, 拾い転送_形状名称変換_副資材.形状分類名, Data_丸副_単体設定.[ｱﾝｸﾞﾙ材質],"
         " Spec_補強_材質.材質名 AS [Spec_補強_材質.材質名], Data_丸副_単体設定.鉄板材質,"
         " Spec_ﾀﾞｸﾄ材質.材質名 AS [Spec_ﾀﾞｸﾄ材質.材質名], 拾い転送_材質変換.拾い材質,"
         " 拾い転送_形状名称変換_副資材.複数登録, 拾い転送_形状名称変換_副資材.材質分岐, Data_丸副_単体設定.数量,"
         " Data_丸副_単体設定.[ﾌﾗﾝｼﾞ数量], Data_丸副_ｻｲｽﾞ.W1, 拾い転送_形状名称変換_副資材.[サイズ表示], Data_丸副_ｻｲｽﾞ.H1,"
         " Data_丸副_ｻｲｽﾞ.L1, Data_丸副_ｻｲｽﾞ.C1, Data_丸副_ｻｲｽﾞ.C2, Data_丸副_ｻｲｽﾞ.C3, Data_丸副_ｻｲｽﾞ.C4,"
         " Data_丸副_ｻｲｽﾞ.F1, Data_丸副_単体設定.入力日付, Data_丸副_単体設定.単品No1, Data_丸副_単体設定.単品No2,"
         " 拾い転送_形状名称変換_副資材.数量表示"
         " FROM Data_ﾒｲﾝ_設定 INNER JOIN Data_丸副_単体設定 ON Data_ﾒｲﾝ_設定.[ﾃﾞｰﾀＩＤ] = Data_丸副_単体設定.[ﾃﾞｰﾀID]"
         " INNER JOIN 拾い転送_選択物件 ON 拾い転送_選択物件.選択物件ID = Data_ﾒｲﾝ_設定.[ﾃﾞｰﾀＩＤ]"
         " INNER JOIN 拾い転送_形状名称変換_副資材 ON 拾い転送_形状名称変換_副資材.形状名ＩＤ = Data_丸副_単体設定.丸副名ID"
         " INNER JOIN Spec_現場名 ON Data_ﾒｲﾝ_設定.物件名ID = Spec_現場名.物件名ID"
         " INNER JOIN 拾い転送_系統変換 ON Data_ﾒｲﾝ_設定.系統ＩＤ = 拾い転送_系統変換.ＩＤ"
         " INNER JOIN Data_丸副_ｻｲｽﾞ ON Data_丸副_ｻｲｽﾞ.丸副入力ＩＤ = Data_丸副_単体設定.丸副入力ID"
         " INNER JOIN Spec_補強_材質 ON Data_丸副_単体設定.[ｱﾝｸﾞﾙ材質] = Spec_補強_材質.補強材質ＩＤ"
         " INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Data_丸副_単体設定.鉄板材質 = Spec_ﾀﾞｸﾄ材質.[ﾀﾞｸﾄ材質ＩＤ]"
         " INNER JOIN 拾い転送_材質変換 ON Spec_ﾀﾞｸﾄ材質.[ﾀﾞｸﾄ材質ＩＤ] = 拾い転送_材質変換.材質名ＩＤ";
}

// The lines chosen for the estimate. MRX6 marks a chosen line with "-1" or "True" in the text column;
// the column's collation folds the case.
std::string Chosen_Query_Text() {
  std::string cols;
  for (const char* c :
       {"見積選択", "入力分類", "拾い形状名", "形状名", "形状分類名", "㎡数", "プラズマ㎡数", "Kg数", "材質", "数量", "複数登録",
        "数量表示", "計算数量", "系統", "階", "板厚", "板厚基準", "工法", "サイズ1", "サイズ2", "サイズ3", "サイズ4", "内貼",
        "リブ種類", "ハゼ種類", "高所_表示", "防振_表示", "仕上_表示", "材質_表示", "板厚_表示", "工法_表示", "はぜ_表示",
        "リブ_表示", "内貼_表示", "寸度_表示", "面積_表示", "工法分類_表示"})
    cols += std::string(cols.empty() ? "" : ", ") + "拾い転送_Base." + c;
  // The comparison is with text, so a line whose mark is "0", "1" or null stays out.
  return "SELECT " + cols + " FROM 拾い転送_Base WHERE 拾い転送_Base.見積選択 IN ('-1', 'True')";
}

// The working table's totals per site, floor and system, chosen or not.
std::string Totals_Query_Text() {
  std::string cols = "拾い転送_Base.見積選択, 拾い転送_Base.現場名, 拾い転送_Base.階, 拾い転送_Base.系統";
  // Each name becomes a sum with its own alias: "FG" gives Sum(拾い転送_Base.[FG]) AS [FGの合計]. The
  // brackets are needed for names with half-width parentheses, such as 排煙ダクトシール㎡(プラズマ).
  for (const char* c :
       {"FG", "SUSFG", "亜鉛FG", "補強", "SUS補強", "亜鉛補強", "ボックスペンキ㎡", "ボックスペンキ㎡（プラズマ）", "開口数",
        "排煙ダクトシール㎡", "排煙ダクトシール㎡(プラズマ)", "ダクトシール㎡", "ダクトシール㎡（プラズマ）", "特殊ダクトシール㎡",
        "特殊ダクトシール㎡（プラズマ）", "三井ハゼ㎡", "三井ハゼ㎡（プラズマ）", "リブ㎡", "リブ㎡（プラズマ）", "縦補強", "SUS縦補強",
        "亜鉛縦補強"})
    cols += std::string(", Sum(拾い転送_Base.[") + c + "]) AS [" + c + "の合計]";
  // 見積選択 is part of the grouping, so chosen and unchosen lines of one system never mix in a sum.
  // It groups by the stored text, so lines marked "-1" and lines marked "True" come out as
  // separate rows.
  return "SELECT " + cols +
         " FROM 拾い転送_Base GROUP BY 拾い転送_Base.見積選択, 拾い転送_Base.現場名, 拾い転送_Base.階, 拾い転送_Base.系統";
}

// The totals the take-off file reads, with the input class and 相FG: the text as the estimating side
// knows it, names in their mixed widths included.
std::string Totals_Add_Query_Text() {
  // SQLite takes any non-ASCII character as part of a plain name, so full-width parentheses can
  // stand without brackets. The half-width ones in 排煙ダクトシール㎡(プラズマ) cannot, and both the column and
  // its alias keep their brackets.
  const std::vector<std::string> items = {
      "拾い転送_Base.見積選択",
      "拾い転送_Base.入力分類",
      "拾い転送_Base.現場名",
      "拾い転送_Base.階",
      "拾い転送_Base.系統",
      "Sum(拾い転送_Base.FG) AS FGの合計",
      "Sum(拾い転送_Base.SUSFG) AS SUSFGの合計",
      "Sum(拾い転送_Base.亜鉛FG) AS 亜鉛FGの合計",
      "Sum(拾い転送_Base.補強) AS 補強の合計",
      "Sum(拾い転送_Base.SUS補強) AS SUS補強の合計",
      "Sum(拾い転送_Base.亜鉛補強) AS 亜鉛補強の合計",
      "Sum(拾い転送_Base.[ボックスペンキ㎡]) AS ボックスペンキ㎡の合計",
      "Sum(拾い転送_Base.[ボックスペンキ㎡（プラズマ）]) AS ボックスペンキ㎡（プラズマ）の合計",
      "Sum(拾い転送_Base.開口数) AS 開口数の合計",
      "Sum(拾い転送_Base.排煙ダクトシール㎡) AS 排煙ダクトシール㎡の合計",
      "Sum(拾い転送_Base.[排煙ダクトシール㎡(プラズマ)]) AS [排煙ダクトシール㎡(プラズマ)の合計]",
      "Sum(拾い転送_Base.[ダクトシール㎡]) AS ダクトシール㎡の合計",
      "Sum(拾い転送_Base.[ダクトシール㎡（プラズマ）]) AS ダクトシール㎡（プラズマ）の合計",
      "Sum(拾い転送_Base.特殊ダクトシール㎡) AS 特殊ダクトシール㎡の合計",
      "Sum(拾い転送_Base.特殊ダクトシール㎡（プラズマ）) AS 特殊ダクトシール㎡（プラズマ）の合計",
      "Sum(拾い転送_Base.三井ハゼ㎡) AS 三井ハゼ㎡の合計",
      "Sum(拾い転送_Base.三井ハゼ㎡（プラズマ）) AS 三井ハゼ㎡（プラズマ）の合計",
      "Sum(拾い転送_Base.[リブ㎡]) AS リブ㎡の合計",
      "Sum(拾い転送_Base.[リブ㎡（プラズマ）]) AS リブ㎡（プラズマ）の合計",
      "Sum(拾い転送_Base.縦補強) AS 縦補強の合計",
      "Sum(拾い転送_Base.SUS縦補強) AS SUS縦補強の合計",
      "Sum(拾い転送_Base.亜鉛縦補強) AS 亜鉛縦補強の合計",
      "Sum(拾い転送_Base.相FG) AS 相FGの合計",
  };
  // Grouping by 入力分類 as well splits a site, floor and system into one row per input class, so a
  // reader wanting the whole has to add those rows up.
  return "SELECT " + Joined(items, ", ") + " From 拾い転送_Base" +
         " GROUP BY 拾い転送_Base.見積選択, 拾い転送_Base.入力分類, 拾い転送_Base.現場名, 拾い転送_Base.階, 拾い転送_Base.系統;";
}

// The tables whose rows this run wrote, so that the later changes go only into rows it made.
struct Filled {
  // Conversion_Rows sets the first three and First_Objects sets hokyo. The other conversion tables
  // have no flag since no later change touches their rows.
  bool flexible = false, shapes = false, secondary = false, hokyo = false;
};

// The table has to exist already. Its name is put into the text because SQL cannot bind a table
// name as a parameter.
bool Is_Empty(db::Connection& con, std::string_view table) {
  return con.Scalar("SELECT COUNT(*) FROM [" + std::string(table) + "]").AsInt32() == 0;
}

// One "?" is made per value, so three values give "?, ?, ?". Values are matched to columns by
// order alone, so the column text and the value list must be changed together.
void Add_Row(db::Connection& con, std::string_view table, std::string_view columns, const std::vector<db::Value>& values) {
  std::string marks;
  for (std::size_t i = 0; i < values.size(); ++i) marks += i ? ", ?" : "?";
  formats::schema_rows::Insert(con, table, columns, marks, values);
}

// Writes the rows of every conversion table that holds none; a table with rows is the shop's and stays.
void Conversion_Rows(db::Connection& con, Filled& filled, std::vector<std::string>& found) {
  // Besides answering, this notes a table that has rows in the found list. A table that existed
  // with rows is therefore reported twice by First_Objects, once by name and once with " (rows)".
  const auto empty = [&](std::string_view table) {
    if (Is_Empty(con, table)) return true;
    found.push_back(std::string(table) + " (rows)");
    return false;
  };
  // Emptiness decides, not who made the table: one that was in the file without rows is filled
  // just like a new one.
  if (empty("拾い転送_キャンバス変換"))
    for (const Takeoff_Name_Row& r : Takeoff_Canvas_Rows())
      Add_Row(con, "拾い転送_キャンバス変換", "ｷｬﾝﾊﾞｽ材質ID, 材質名, 変換名称", {r.id, r.name, r.takeoff});
  // The assignment inside the condition is intended; it keeps the answer for the renames that
  // Takeoff_Objects_Complete makes afterwards.
  if ((filled.flexible = empty("拾い転送_フレキ変換")))
    for (const Takeoff_Name_Row& r : Takeoff_Flexible_Rows())
      Add_Row(con, "拾い転送_フレキ変換", "ﾌﾚｷ種類ID, ﾌﾚｷ名称, 変換名称", {r.id, r.name, r.takeoff});
  if (empty("拾い転送_系統変換"))
    for (const Takeoff_System_Row& r : Takeoff_System_Rows())
      Add_Row(con, "拾い転送_系統変換", "ＩＤ, 系統名, 拾い系統名, 板厚基準", {r.id, r.name, r.takeoff, r.thickness});
  // Id 0, "なし", is a row of its own here, so a joint with method id 0 still finds its match in the
  // square-duct query.
  if (empty("拾い転送_工法変換"))
    for (const Takeoff_Name_Row& r : Takeoff_Method_Rows())
      Add_Row(con, "拾い転送_工法変換", "工法ＩＤ, 工法名, 拾い工法名", {r.id, r.name, r.takeoff});
  if (empty("拾い転送_材質変換"))
    for (const Takeoff_Name_Row& r : Takeoff_Material_Rows())
      Add_Row(con, "拾い転送_材質変換", "材質名ＩＤ, ＭＲＸ６材質, 拾い材質", {r.id, r.name, r.takeoff});
  if ((filled.shapes = empty("拾い転送_形状名称変換")))
    for (const Takeoff_Shape_Row& r : Takeoff_Shape_Rows())
      Add_Row(con, "拾い転送_形状名称変換", "形状名ＩＤ, 形状名, 変更形状名, 形状分類名, サイズ表示, 数量表示",
             {r.id, r.name, r.takeoff, r.kind, r.size_text, r.quantity_text});
  // 材質分岐 is a text column, so the flag is written through Takeoff_Flag_Text as "-1" or "0" and not
  // as a number.
  if ((filled.secondary = empty("拾い転送_形状名称変換_副資材")))
    for (const Takeoff_Secondary_Row& r : Takeoff_Secondary_Rows())
      Add_Row(con, "拾い転送_形状名称変換_副資材", "形状名ＩＤ, 形状名, 変更形状名, 形状分類名, 複数登録, 材質分岐, サイズ表示, 数量表示",
             {r.id, r.name, r.takeoff, r.kind, r.lines, Takeoff_Flag_Text(r.by_material), r.size_text,
              r.quantity_text});
}

// Opens no transaction itself; the caller has to hold one if a failure halfway is to leave nothing
// behind.
std::vector<std::string> First_Objects(db::Connection& con, Filled& filled) {
  std::vector<std::string> found;
  for (std::string_view name : First_Tables) {
    // An existing table is taken as it stands; its columns are not compared with the definition
    // here.
    if (db::TableExists(con, name)) {
      found.push_back(con.TableName(name));
      continue;
    }
    // A copy, so that cutting columns below leaves the shared schema definition whole.
    db::TableDef def = formats::Job_Db_Table(name);
    if (name == Base_Table) {
      const auto last = std::find_if(def.columns.begin(), def.columns.end(),
                                     [](const db::ColumnDef& c) { return c.name == Base_First_Last_Column; });
      // Keeps the named column and drops all after it. The column must be in the definition, or
      // last + 1 is not a valid position.
      def.columns.erase(last + 1, def.columns.end());
    }
    db::CreateTable(con, def);
  }
  // The presence of the column alone decides. If it is there, its values stay, even blank ones.
  if (db::ColumnExists(con, "Spec_補強名称", "転送名称")) {
    found.push_back("Spec_補強名称.転送名称");
  } else {
    db::AddColumn(con, "Spec_補強名称", {"転送名称", db::ColumnType::Text, 50});
    Takeoff_Hokyo_Names(con, false);
    filled.hokyo = true;
  }
  // Comes after the table loop because it counts the rows of every conversion table, and so needs
  // them all to exist.
  Conversion_Rows(con, filled, found);
  for (std::string_view query : First_Queries) {
    if (db::ViewExists(con, query)) {
      found.push_back(std::string(query));
      continue;
    }
    db::CreateView(con, query, Takeoff_Query_Text(query));
  }
  return found;
}

}  // namespace

// Knows all five queries, including the one First_Queries leaves out. The name must match exactly;
// any other throws std::out_of_range.
std::string Takeoff_Query_Text(std::string_view query) {
  if (query == Takeoff_Query) return Square_Query_Text();
  if (query == Takeoff_Secondary_Query) return Secondary_Query_Text();
  if (query == Takeoff_Chosen_Query) return Chosen_Query_Text();
  if (query == Takeoff_Totals_Query) return Totals_Query_Text();
  if (query == Takeoff_Totals_Add_Query) return Totals_Add_Query_Text();
  throw std::out_of_range("no take-off query " + std::string(query));
}

// Names go by place, not by rowid value: rowids 1, 2 and 5 are positions 0, 1 and 2. Every row is
// overwritten, so callers use this only on a column they have just added. With `current`, kind 4
// is set by its 補強ID after the loop, because the loop would otherwise overwrite it; if it stands
// at position 4, it ends as "相ＦＧ" and not "なし".
void Takeoff_Hokyo_Names(db::Connection& con, bool current) {
  // The rowids are read in full and the recordset goes out of scope before the first update, so no
  // row is changed while the select is still being stepped through.
  std::vector<int64_t> rowids;
  {
    db::Recordset rs;
    rs.Open(con, "SELECT rowid FROM Spec_補強名称 ORDER BY rowid");
    for (; !rs.Eof(); rs.MoveNext()) rowids.push_back(static_cast<int64_t>(rs[0].AsDouble()));
  }
  for (std::size_t p = 0; p < rowids.size(); ++p) {
    // The fifth kind was renamed "なし" later.
    const std::string_view name = current && p == 4 ? "なし" : Takeoff_Hokyo_Name(static_cast<int>(p));
    con.Execute("UPDATE Spec_補強名称 SET 転送名称 = ? WHERE rowid = ?", {name, rowids[p]});
  }
  // Kind 4 is the take-off's 相ＦＧ, wherever it stands.
  if (current) con.Execute("UPDATE Spec_補強名称 SET 転送名称 = '相ＦＧ' WHERE 補強ID = 4");
}

// The Filled flags are dropped here, so the rows keep their first wording. A later
// Takeoff_Objects_Complete finds those tables filled and does not apply its renames to them.
std::vector<std::string> Data_Up_13(db::Connection& con) {
  Filled filled;
  return First_Objects(con, filled);
}

std::vector<std::string> Takeoff_Objects_Complete(db::Connection& con) {
  // Opened before the first write so that it covers every step; an exception on the way skips the
  // Commit at the end.
  db::Transaction tr(con);
  Filled filled;
  std::vector<std::string> found = First_Objects(con, filled);

  // The changes of later data versions, made only in the rows this run has just written.
  if (filled.flexible)
    for (const Takeoff_Rename& r : Takeoff_Flexible_Renames())
      con.Execute("UPDATE 拾い転送_フレキ変換 SET ﾌﾚｷ名称 = ? WHERE ﾌﾚｷ種類ID = ?", {r.name, r.id});
  // The later ids begin at 147, after the last first-set id 146, so these inserts cannot collide
  // with the rows just written.
  if (filled.shapes)
    for (const Takeoff_Shape_Row& r : Takeoff_Later_Shape_Rows())
      Add_Row(con, "拾い転送_形状名称変換", "形状名ＩＤ, 形状名, 変更形状名, 形状分類名, サイズ表示, 数量表示",
             {r.id, r.name, r.takeoff, r.kind, r.size_text, r.quantity_text});
  // Changes only the take-off name; class, line count and size pattern stay. Id 38, for example,
  // goes from "支持金物" to "その他".
  if (filled.secondary)
    for (const Takeoff_Rename& r : Takeoff_Secondary_Renames())
      con.Execute("UPDATE 拾い転送_形状名称変換_副資材 SET 変更形状名 = ? WHERE 形状名ＩＤ = ?", {r.name, r.id});
  // Writes all the names a second time in their current form: position 4, first "FG", becomes "なし"
  // unless it is kind 4.
  if (filled.hokyo) Takeoff_Hokyo_Names(con, true);

  for (std::string_view name : Later_Tables) {
    if (db::TableExists(con, name))
      found.push_back(con.TableName(name));
    else
      db::CreateTable(con, formats::Job_Db_Table(name));
  }
  // Brings the working table to its full width whether it was made above in its shorter form or
  // was in the file before. Missing columns are added in the definition's order; those present are
  // neither changed nor reported.
  const db::TableDef& base = formats::Job_Db_Table(Base_Table);
  for (const db::ColumnDef& c : base.columns)
    if (!db::ColumnExists(con, Base_Table, c.name)) db::AddColumn(con, Base_Table, c);
  // Stands after the column loop because the query reads 相FG. A view of this name that exists
  // already keeps its own text.
  if (db::ViewExists(con, Takeoff_Totals_Add_Query))
    found.push_back(std::string(Takeoff_Totals_Add_Query));
  else
    db::CreateView(con, Takeoff_Totals_Add_Query, Takeoff_Query_Text(Takeoff_Totals_Add_Query));
  tr.Commit();
  return found;
}

}  // namespace mrx6
