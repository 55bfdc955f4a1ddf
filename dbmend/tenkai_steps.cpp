#include "dbmend/tenkai_steps.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/quote_ident.h"
#include "platform/db/schema.h"

namespace dbmend {
namespace {

using db::ColumnDef;
using db::ColumnType;

using namespace columns;

using Cells = std::initializer_list<std::pair<const char*, db::Value>>;

std::string Table_Sql(Step_Db& db, std::string_view table) { return db::QuoteIdent(db.con().TableName(table)); }

// The rows of `table` in stored order, refused by name when it has fewer than `needed`: a step that writes
// row n of a shorter table would leave the rows before it changed and every setting after them unset.
std::vector<int64_t> Rows_Needed(Step_Db& db, std::string_view table, std::size_t needed) {
  std::vector<int64_t> rows = Rowids(db, table);
  if (rows.size() < needed) {
    const std::string missing = rows.size() + 1 == needed
                                    ? "行 " + std::to_string(needed)
                                    : "行 " + std::to_string(rows.size() + 1) + "～" + std::to_string(needed);
    throw db::Error(std::string(table) + " は " + std::to_string(rows.size()) + " 行しかありません。" + missing +
                    " がないため更新できません。");
  }
  return rows;
}

// Sets the given cells of one row.
void Set(Step_Db& db, std::string_view table, int64_t rowid, Cells cells) {
  std::string sets;
  std::vector<db::Value> values;
  for (const auto& [column, value] : cells) {
    sets += std::string(sets.empty() ? "" : ", ") + db::QuoteIdent(column) + " = ?";
    values.push_back(value);
  }
  values.emplace_back(rowid);
  db.Execute("UPDATE " + Table_Sql(db, table) + " SET " + sets + " WHERE rowid = ?", values);
}

// Sets cells of row n (from 1), refusing a table without that row.
void Set_Row(Step_Db& db, std::string_view table, std::size_t n, Cells cells) {
  Set(db, table, Rows_Needed(db, table, n)[n - 1], cells);
}

// Adds the columns a table lacks, then sets them in its first row.
void Add_First_Row_Settings(Step_Db& db, std::string_view table, std::initializer_list<ColumnDef> columns,
                            Cells first_row) {
  for (const ColumnDef& c : columns) db.Add_Column(table, c);
  Set_Row(db, table, 1, first_row);
}

// True when a row holds these values in these columns.
bool Has_Row(Step_Db& db, std::string_view table, Cells match) {
  std::string where;
  std::vector<db::Value> values;
  for (const auto& [column, value] : match) {
    where += std::string(where.empty() ? "" : " AND ") + db::QuoteIdent(column) + " = ?";
    values.push_back(value);
  }
  return !db.con().Scalar("SELECT 1 FROM " + Table_Sql(db, table) + " WHERE " + where + " LIMIT 1", values).IsNull();
}

void Append(Step_Db& db, std::string_view table, Cells cells) {
  std::string columns, marks;
  std::vector<db::Value> values;
  for (const auto& [column, value] : cells) {
    columns += std::string(columns.empty() ? "" : ", ") + db::QuoteIdent(column);
    marks += marks.empty() ? "?" : ", ?";
    values.push_back(value);
  }
  db.Execute("INSERT INTO " + Table_Sql(db, table) + " (" + columns + ") VALUES (" + marks + ")", values);
}

constexpr const char* Zai_Suffixes[] = {"亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"};
// The material names of the round-duct rows: the vinyl sheet in full-width katakana.
constexpr const char* Maru_Materials[] = {"亜鉛鉄板", "SUS", "塩ビ両面", "鋼板"};

// The two rows of the plate-setting joint ﾒｯﾂ in each angle table: its flange in every angle size and its
// set-back (negative) as the return.
void Tenkai_Up_02(Step_Db& db) {
  for (const char* zai : Zai_Suffixes) {
    const std::string table = std::string("ｼﾛ_ｱﾝｸﾞﾙ別設定_") + zai;
    for (const auto& [shiro, v] : {std::pair{"ﾌﾗﾝｼﾞｼﾛ", 30.0}, std::pair{"返しｼﾛ", -5.0}}) {
      if (Has_Row(db, table, {{"接続口形状", "ﾒｯﾂ"}, {"ｼﾛ", shiro}})) continue;
      Append(db, table,
             {{"接続口形状", "ﾒｯﾂ"}, {"ｼﾛ", shiro}, {"25", v}, {"30", v}, {"40", v}, {"50", v}, {"65", v},
              {"S1", 0}, {"S2", 0}, {"S3", 0}});
    }
  }
}

// The round-duct seam margins of each material, seam kind and side, and the branch-outlet seams after
// them; the first row also holds the table-wide joint cut and the largest duct of each thickness.
void Maru_Outlet_Row(Step_Db& db, const char* material, const char* pipe, bool with_cut_widths) {
  if (with_cut_widths)
    Append(db, "丸ダクト設定",
           {{"材質", material}, {"ﾊｾﾞ種類", "取出し口ﾊｾﾞ"}, {"ﾊｾﾞ形状", pipe}, {"05t", 15}, {"06t", 15},
            {"08t", 15}, {"10t", 15}, {"12t", 15}, {"16t", 0}, {"S1", 0}, {"S2", 0}, {"接合部カット", 0},
            {"切幅05t", 0}, {"切幅06t", 0}, {"切幅08t", 0}, {"切幅10t", 0}, {"切幅12t", 0}, {"切幅16t", 0},
            {"重ねシロ線", 0}, {"05tMax_Size", 0}, {"06tMax_Size", 0}, {"08tMax_Size", 0}, {"10tMax_Size", 0},
            {"12tMax_Size", 0}});
  else
    Append(db, "丸ダクト設定",
           {{"材質", material}, {"ﾊｾﾞ種類", "取出し口ﾊｾﾞ"}, {"ﾊｾﾞ形状", pipe}, {"05t", 15}, {"06t", 15},
            {"08t", 15}, {"10t", 15}, {"12t", 15}, {"16t", 0}, {"S1", 0}, {"S2", 0}, {"接合部カット", 0},
            {"05tMax_Size", 0}, {"06tMax_Size", 0}, {"08tMax_Size", 0}, {"10tMax_Size", 0}, {"12tMax_Size", 0}});
}

void Tenkai_Up_03(Step_Db& db) {
  db.Create_Table({"丸ダクト設定",
                   {Text50("材質"), Text50("ﾊｾﾞ種類"), Text50("ﾊｾﾞ形状"), Dbl("05t"), Dbl("06t"), Dbl("08t"),
                    Dbl("10t"), Dbl("12t"), Dbl("16t"), Dbl("S1"), Dbl("S2"), Int("接合部カット"),
                    Lng("05tMax_Size"), Lng("06tMax_Size"), Lng("08tMax_Size"), Lng("10tMax_Size"),
                    Lng("12tMax_Size")}});
  // A table already there keeps its rows; only the rows it lacks are written, in their order.
  static constexpr struct {
    const char* kind;
    const char* side;
    double margin;
  } seams[] = {{"繋ぎﾊｾﾞ", "S", 5}, {"繋ぎﾊｾﾞ", "W", 10}, {"接合ﾊｾﾞ", "S", 0}, {"接合ﾊｾﾞ", "W", 10}};
  bool first = true;
  for (const char* material : Maru_Materials)
    for (const auto& s : seams) {
      const int32_t top = first ? 1 : 0;
      first = false;
      if (Has_Row(db, "丸ダクト設定", {{"材質", material}, {"ﾊｾﾞ種類", s.kind}, {"ﾊｾﾞ形状", s.side}})) continue;
      const double m = s.margin;
      Append(db, "丸ダクト設定",
             {{"材質", material}, {"ﾊｾﾞ種類", s.kind}, {"ﾊｾﾞ形状", s.side}, {"05t", m}, {"06t", m}, {"08t", m},
              {"10t", m}, {"12t", m}, {"16t", 0}, {"S1", 0}, {"S2", 0}, {"接合部カット", top},
              {"05tMax_Size", top * 800}, {"06tMax_Size", top * 1000}, {"08tMax_Size", top * 1500},
              {"10tMax_Size", top * 2000}, {"12tMax_Size", top * 9999}});
    }
  for (const char* material : Maru_Materials)
    for (const char* pipe : {"T", "Y"})
      if (!Has_Row(db, "丸ダクト設定", {{"材質", material}, {"ﾊｾﾞ種類", "取出し口ﾊｾﾞ"}, {"ﾊｾﾞ形状", pipe}}))
        Maru_Outlet_Row(db, material, pipe, false);
}

// The flange and return margins of the joint kinds that came with the joint methods ﾊｾﾞ抜き, 差込S, 差込W
// and ﾐﾐ付共板, the same in every thickness.
void Tenkai_Up_04(Step_Db& db) {
  static constexpr struct {
    const char* kind;
    const char* shiro;
    int16_t v;
  } rows[] = {{"ﾊｾﾞ抜き", "ﾌﾗﾝｼﾞｼﾛ", 50}, {"ﾊｾﾞ抜き", "返しｼﾛ", 0},  {"差込S", "ﾌﾗﾝｼﾞｼﾛ", 20},
              {"差込S", "返しｼﾛ", 20},      {"差込W", "ﾌﾗﾝｼﾞｼﾛ", 20}, {"差込W", "返しｼﾛ", 0},
              {"ﾐﾐ付共板", "ﾌﾗﾝｼﾞｼﾛ", 18},  {"ﾐﾐ付共板", "返しｼﾛ", 45}};
  for (const char* zai : Zai_Suffixes) {
    const std::string table = std::string("ｼﾛ_接合種類別設定_") + zai;
    for (const auto& r : rows) {
      if (Has_Row(db, table, {{"接続口形状", r.kind}, {"ｼﾛ", r.shiro}})) continue;
      Append(db, table,
             {{"接続口形状", r.kind}, {"ｼﾛ", r.shiro}, {"05t", r.v}, {"06t", r.v}, {"08t", r.v}, {"10t", r.v},
              {"12t", r.v}, {"16t", r.v}, {"S1", r.v}, {"S2", r.v}});
    }
  }
}

// Cut widths of round ducts: 0.5 for every thickness in the first row, 0 in the other seam rows.
void Tenkai_Up_05(Step_Db& db) {
  const char* widths[] = {"切幅05t", "切幅06t", "切幅08t", "切幅10t", "切幅12t", "切幅16t"};
  for (const char* w : widths) db.Add_Column("丸ダクト設定", Dbl(w));
  db.Add_Column("丸ダクト設定", Int("重ねシロ線"));
  const std::vector<int64_t> rows = Rows_Needed(db, "丸ダクト設定", 16);
  for (std::size_t n = 0; n < 16; ++n) {
    const double w = n == 0 ? 0.5 : 0.0;
    Set(db, "丸ダクト設定", rows[n],
        {{"切幅05t", w}, {"切幅06t", w}, {"切幅08t", w}, {"切幅10t", w}, {"切幅12t", w}, {"切幅16t", w},
         {"重ねシロ線", 0}});
  }
}

// The branch-outlet seams of T and Y pipes, when the table holds none yet: a table that the round-duct step made has
// them already.
void Tenkai_Up_06(Step_Db& db) {
  Rows_Needed(db, "丸ダクト設定", 1);
  if (Has_Row(db, "丸ダクト設定", {{"ﾊｾﾞ種類", "取出し口ﾊｾﾞ"}})) return;
  for (const char* material : Maru_Materials)
    for (const char* pipe : {"T", "Y"}) Maru_Outlet_Row(db, material, pipe, true);
}

void Tenkai_Up_07(Step_Db& db) {
  Add_First_Row_Settings(db, "接続口基本設定", {Int("差込ｶｯﾄ_Ha1"), Int("差込ｶｯﾄ_Ha2"), Int("ﾊｾﾞ差ミミフラグ")},
                         {{"差込ｶｯﾄ_Ha1", 10}, {"差込ｶｯﾄ_Ha2", 10}, {"ﾊｾﾞ差ミミフラグ", 0}});
}

void Tenkai_Up_08(Step_Db& db) {
  Add_First_Row_Settings(db, "丸ダクト設定", {Dbl("T管開口補正ｻｲｽﾞ"), Dbl("Y管開口補正ｻｲｽﾞ"), Int("R・RTﾊｾﾞ形式")},
                         {{"T管開口補正ｻｲｽﾞ", 0}, {"Y管開口補正ｻｲｽﾞ", 0}, {"R・RTﾊｾﾞ形式", 0}});
}

void Tenkai_Up_09(Step_Db& db) {
  Add_First_Row_Settings(db, "板取設定_角丸", {Lng("4枚取り種類"), Lng("折線印字設定")},
                         {{"4枚取り種類", 3}, {"折線印字設定", 0}});
  Add_First_Row_Settings(db, "設定_NEST", {Lng("制御盤種類")}, {{"制御盤種類", 0}});
  Add_First_Row_Settings(db, "ﾂﾏ板設定",
                         {Dbl("ハゼ抜き長さ_W"), Dbl("ハゼ抜き長さ(重ね回避)_W"), Dbl("ﾊｾﾞ抜きミミ高さ_W"),
                          Dbl("ﾊｾﾞ抜きミミ高さHB"), Dbl("ﾊｾﾞ抜きミミ高さHB_W")},
                         {{"ハゼ抜き長さ_W", 20}, {"ハゼ抜き長さ(重ね回避)_W", 12}, {"ﾊｾﾞ抜きミミ高さ_W", 15},
                          {"ﾊｾﾞ抜きミミ高さHB", 15}, {"ﾊｾﾞ抜きミミ高さHB_W", 15}});
}

// The wrapped straight duct without and with a split end, as plate-taking patterns 5 and 6 after the four.
void Tenkai_Up_10(Step_Db& db) {
  for (const char* shape : {"グル巻き 分割なし", "グル巻き 分割あり"})
    if (!Has_Row(db, "設定_直管板取形状", {{"板取り形状", shape}}))
      Append(db, "設定_直管板取形状", {{"板取り形状", shape}});
}

// The plate-kind codes handed to Ruza for the first six materials: the tens name the material (rows 3 and
// 4 take the forties and the thirties in this order), the units the thickness.
void Tenkai_Up_11(Step_Db& db) {
  const std::vector<int64_t> rows = Rows_Needed(db, "設定_材質板厚ｺｰﾄﾞ", 6);
  constexpr double bases[] = {10, 20, 40, 30, 50, 60};
  for (std::size_t r = 0; r < 6; ++r) {
    const double b = bases[r];
    Set(db, "設定_材質板厚ｺｰﾄﾞ", rows[r],
        {{"05", b + 1}, {"06", b + 2}, {"08", b + 3}, {"10", b + 4}, {"12", b + 5}, {"15", b + 6}, {"16", b + 7},
         {"23", b + 8}});
  }
}

// Copies a cell of the first row into a new column of the same row, Null staying Null.
void Copy_First_Row(Step_Db& db, std::string_view table, std::initializer_list<std::pair<const char*, const char*>> to_from) {
  const int64_t row = Rows_Needed(db, table, 1)[0];
  std::string sets;
  for (const auto& [to, from] : to_from)
    sets += std::string(sets.empty() ? "" : ", ") + db::QuoteIdent(to) + " = " + db::QuoteIdent(from);
  db.Execute("UPDATE " + Table_Sql(db, table) + " SET " + sets + " WHERE rowid = ?", {row});
}

// The seams of five-face boxes start as those of the boxes.
void Tenkai_Up_13(Step_Db& db) {
  for (const ColumnDef& c : {Dbl("5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S"), Dbl("5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W"), Dbl("5面Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S"),
                             Dbl("5面Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W"), Lng("5面Boxハゼ抜きパターン"), Lng("5面Boxﾊｾﾞ抜きミミ")})
    db.Add_Column("ﾂﾏ板設定", c);
  Copy_First_Row(db, "ﾂﾏ板設定",
                 {{"5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S", "Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S"}, {"5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W", "Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W"},
                  {"5面Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S", "Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S"}, {"5面Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W", "Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W"},
                  {"5面Boxハゼ抜きパターン", "Boxハゼ抜きパターン"}, {"5面Boxﾊｾﾞ抜きミミ", "Boxﾊｾﾞ抜きミミ"}});
}

// The FG0 width starts as the joint size of other straight-duct joints; the butt-joint notches 30 by 4
// with at least 20 left.
void Tenkai_Up_14(Step_Db& db) {
  for (const char* c : {"FG0幅", "接合部カットH_共板", "接合部カットH_その他", "接合部カットH_0"})
    db.Add_Column("形状別設定", Dbl(c));
  Copy_First_Row(db, "形状別設定", {{"FG0幅", "直管・短管接続サイズ（その他）"}});
  Set_Row(db, "形状別設定", 1, {{"接合部カットH_共板", 0}, {"接合部カットH_その他", 0}, {"接合部カットH_0", 0}});
  Add_First_Row_Settings(db, "接続口基本設定", {Dbl("ドン付キザミHa"), Dbl("ドン付キザミHb"), Dbl("ドン付キザミ最低寸法")},
                         {{"ドン付キザミHa", 30}, {"ドン付キザミHb", 4}, {"ドン付キザミ最低寸法", 20}});
}

void Tenkai_Up_15(Step_Db& db) {
  Add_First_Row_Settings(db, "設定_NEST", {Dbl("定尺外しフラグ"), Dbl("初期形状向き")},
                         {{"定尺外しフラグ", 1}, {"初期形状向き", 1}});
  Add_First_Row_Settings(db, "印刷初期値", {Int("表示㎡")}, {{"表示㎡", 1}});
  db.Add_Column("設定_円弧分割数", Dbl("丸ダクト分割数"));
  const std::vector<int64_t> rows = Rows_Needed(db, "設定_円弧分割数", 10);
  constexpr int16_t counts[] = {40, 40, 60, 60, 80, 80, 100, 100, 100, 100};
  for (std::size_t n = 0; n < 10; ++n) Set(db, "設定_円弧分割数", rows[n], {{"丸ダクト分割数", counts[n]}});
}

void Tenkai_Up_16(Step_Db& db) {
  db.Add_Column("設定_CADLink", Int("定尺変換"));
  for (const char* c : {"共板1", "共板2", "共板3", "共板4", "FG1", "FG2", "FG3", "FG4"})
    db.Add_Column("設定_CADLink", Dbl(c));
  Set_Row(db, "設定_CADLink", 1,
          {{"定尺変換", 1}, {"共板1", 0}, {"共板2", 0}, {"共板3", 0}, {"共板4", 0}, {"FG1", 0}, {"FG2", 0},
           {"FG3", 0}, {"FG4", 0}});
}

// The named duct-size corrections after the 24 rows MRX6 walks, all zero: by id, the duct shape, the plate
// taking and the seam shape.
struct Size_Correction_Name {
  int16_t id;
  const char* duct;
  const char* taking;
  const char* seam;
};
constexpr Size_Correction_Name Size_Correction_Names[] = {
    {25, "直管", "共通", "L寸"},     {26, "その他", "なし", "L寸"},   {27, "ホッパー", "共通", "S"},
    {28, "ホッパー", "共通", "W"},   {29, "ホッパー", "ハゴイタ", "S"}, {30, "ホッパー", "ハゴイタ", "W"},
    {31, "ホッパー", "共通", "L寸"}, {32, "エルボ", "なし", "S"},     {33, "エルボ", "なし", "W"},
    {34, "エルボ", "なし", "L寸"},   {35, "S管", "なし", "S"},        {36, "S管", "なし", "W"},
    {37, "S管", "なし", "L寸"},      {38, "ハリマキ", "なし", "S"},   {39, "ハリマキ", "なし", "W"},
    {40, "ハリマキ", "なし", "L寸"}, {41, "T管", "なし", "S"},        {42, "T管", "なし", "W"},
    {43, "T管", "なし", "L寸"},      {44, "閉止板", "なし", "W"},     {45, "閉止板", "なし", "H"},
    {46, "切板", "なし", "W"},       {47, "切板", "なし", "H"},
};

void Tenkai_Up_17(Step_Db& db) {
  for (const char* table : {"ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP", "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ"})
    for (const Size_Correction_Name& n : Size_Correction_Names) {
      if (Has_Row(db, table, {{"ID", n.id}})) continue;
      Append(db, table,
             {{"ID", n.id}, {"ﾀﾞｸﾄ形状", n.duct}, {"板取", n.taking}, {"ﾊｾﾞ形状", n.seam}, {"05t", 0}, {"06t", 0},
              {"08t", 0}, {"10t", 0}, {"12t", 0}, {"16t", 0}, {"S1", 0}, {"S2", 0}});
    }
}

// Super Dyma gets codes of its own (71-78), and the ninth material points at them.
void Tenkai_Up_18(Step_Db& db) {
  Set_Row(db, "設定_材質別ｺｰﾄﾞ", 9, {{"材質・板厚ID", 7}});
  if (Has_Row(db, "設定_材質板厚ｺｰﾄﾞ", {{"材質名ID", 7}})) return;
  Append(db, "設定_材質板厚ｺｰﾄﾞ",
         {{"材質名ID", 7}, {"材質名", "ｽｰﾊﾟｰﾀﾞｲﾏ"}, {"05", 71}, {"06", 72}, {"08", 73}, {"10", 74}, {"12", 75},
          {"15", 76}, {"16", 77}, {"23", 78}});
}

// How the overlap seams of round ducts are cut, up to and above 200, and how end plates are joined.
void Tenkai_Up_19(Step_Db& db) {
  const char* cut_columns[] = {
      "重ねシロハゼカットパターン", "重ねシロVカット_W", "重ねシロVカット_H", "重ねシロコーナーカットS_W",
      "重ねシロコーナーカットW_W", "センターカットパターン", "センターカットVカット_W", "センターカットVカット_H",
      "R管等重ねシロカットパターン_S側上", "R管等重ねシロカットパターン_S側下", "R管等重ねシロカットパターン_W側上",
      "R管等重ねシロカットパターン_W側下", "R管等重ねシロVカット_W", "R管等重ねシロVカット_H",
      "R管等重ねシロコーナーカットW上限サイズ", "R管等重ねシロコーナーカットW_S側上",
      "R管等重ねシロコーナーカットW_S側下", "R管等重ねシロコーナーカットW_W側上",
      "R管等重ねシロコーナーカットW_W側下", "丸ダクト入力方法"};
  db::TableDef def{"丸ダクトカット設定", {}};
  for (const char* c : cut_columns) def.columns.push_back(Lng(c));
  db.Create_Table(def);
  // A table already there keeps its rows: they are the shop's settings.
  if (Rowids(db, "丸ダクトカット設定").empty())
    for (const bool small : {true, false}) {
      const int32_t values[] = {1, 2, 2, 5, 7, 0, 3, 4, 1, 1, 1, 2, 2, 2, small ? 200 : 99999,
                                small ? 3 : 5, small ? 3 : 5, small ? 7 : 8, small ? 7 : 8, 1};
      std::string columns, marks;
      std::vector<db::Value> row;
      for (std::size_t k = 0; k < std::size(cut_columns); ++k) {
        columns += std::string(columns.empty() ? "" : ", ") + db::QuoteIdent(cut_columns[k]);
        marks += marks.empty() ? "?" : ", ?";
        row.emplace_back(values[k]);
      }
      db.Execute("INSERT INTO " + Table_Sql(db, "丸ダクトカット設定") + " (" + columns + ") VALUES (" + marks + ")", row);
    }
  Add_First_Row_Settings(db, "ﾂﾏ板設定",
                         {Dbl("その他ｺｰﾅｰ繋ぎ"), Dbl("その他ｾﾝﾀｰ繋ぎ"), Dbl("6面ボックスｺｰﾅｰ繋ぎ"),
                          Dbl("6面ボックスｾﾝﾀｰ繋ぎ"), Dbl("5面ボックスｺｰﾅｰ繋ぎ"), Dbl("5面ボックスｾﾝﾀｰ繋ぎ")},
                         {{"その他ｺｰﾅｰ繋ぎ", 0}, {"その他ｾﾝﾀｰ繋ぎ", 2}, {"6面ボックスｺｰﾅｰ繋ぎ", 0},
                          {"6面ボックスｾﾝﾀｰ繋ぎ", 2}, {"5面ボックスｺｰﾅｰ繋ぎ", 0}, {"5面ボックスｾﾝﾀｰ繋ぎ", 2}});
}

void Tenkai_Up_20(Step_Db& db) {
  db.Add_Column("丸ダクトカット設定", Dbl("オーバル板取りパターン"));
  db.Add_Column("丸ダクトカット設定", Dbl("オーバル開口補正"));
  const std::vector<int64_t> rows = Rows_Needed(db, "丸ダクトカット設定", 2);
  for (std::size_t n = 0; n < 2; ++n)
    Set(db, "丸ダクトカット設定", rows[n], {{"オーバル板取りパターン", 2}, {"オーバル開口補正", 2}});
}

void Tenkai_Up_21(Step_Db& db) {
  Add_First_Row_Settings(db, "丸ダクト設定", {Dbl("丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ"), Dbl("丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定"), Dbl("丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定")},
                         {{"丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ", 0}, {"丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定", 2}, {"丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定", 0}});
  // The blank is the ideographic space.
  Set_Row(db, "設定_Box板取形状", 6, {{"BL5面Box", "4枚取り　特殊"}});
}

const std::vector<Data_Step> Tenkai_Step_List = {
    {2, {"Tenkai_Up_02"}, Tenkai_Up_02},   {3, {"Tenkai_Up_03"}, Tenkai_Up_03},
    {4, {"Tenkai_Up_04"}, Tenkai_Up_04},   {5, {"Tenkai_Up_05"}, Tenkai_Up_05},
    {6, {"Tenkai_Up_06"}, Tenkai_Up_06},   {7, {"Tenkai_Up_07"}, Tenkai_Up_07},
    {8, {"Tenkai_Up_08"}, Tenkai_Up_08},   {9, {"Tenkai_Up_09"}, Tenkai_Up_09},
    {10, {"Tenkai_Up_10"}, Tenkai_Up_10},  {11, {"Tenkai_Up_11"}, Tenkai_Up_11},
    {12, {"Tenkai_Up_12"}, Tenkai_Up_11},  {13, {"Tenkai_Up_13"}, Tenkai_Up_13},
    {14, {"Tenkai_Up_14"}, Tenkai_Up_14},  {15, {"Tenkai_Up_15"}, Tenkai_Up_15},
    {16, {"Tenkai_Up_16"}, Tenkai_Up_16},  {17, {"Tenkai_Up_17"}, Tenkai_Up_17},
    {18, {"Tenkai_Up_18"}, Tenkai_Up_18},  {19, {"Tenkai_Up_19"}, Tenkai_Up_19},
    {20, {"Tenkai_Up_20"}, Tenkai_Up_20},  {21, {"Tenkai_Up_21"}, Tenkai_Up_21},
};

}  // namespace

std::span<const Data_Step> Tenkai_Steps() { return Tenkai_Step_List; }

std::vector<std::string> Tenkai_Procedures(int16_t stored) { return Procedures(Tenkai_Step_List, stored); }

}  // namespace dbmend
