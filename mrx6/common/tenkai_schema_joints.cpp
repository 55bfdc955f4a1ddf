#include <array>
#include <span>
#include <string>
#include <vector>

#include "mrx6/common/tenkai_schema.h"

namespace mrx6 {
namespace {

using namespace schema_rows;

// The joint-size tables, one joint-kind table and one angle table per material class.
constexpr const char* Joint_Kind_Tables[] = {"ｼﾛ_接合種類別設定_亜鉛鉄板", "ｼﾛ_接合種類別設定_SUS",
                                             "ｼﾛ_接合種類別設定_塩ﾋﾞ", "ｼﾛ_接合種類別設定_鋼板"};
constexpr const char* Joint_Angle_Tables[] = {"ｼﾛ_ｱﾝｸﾞﾙ別設定_亜鉛鉄板", "ｼﾛ_ｱﾝｸﾞﾙ別設定_SUS",
                                              "ｼﾛ_ｱﾝｸﾞﾙ別設定_塩ﾋﾞ", "ｼﾛ_ｱﾝｸﾞﾙ別設定_鋼板"};
constexpr const char* Joint_Thickness_Columns[] = {"05t", "06t", "08t", "10t", "12t", "16t", "S1", "S2"};
// Angle sizes 25, 30, 40, 50, 65, 75 (S1) and two spare columns.
constexpr const char* Joint_Angle_Columns[] = {"25", "30", "40", "50", "65", "S1", "S2", "S3"};

// 8 tables of 8 columns and the two naming columns, the straight lengths (8 columns), 接続口基本設定 (16)
// and 内共板詳細設定 (7).
constexpr std::size_t Joint_Row_Count = 8 * 11 + 9 + 17 + 8;

constexpr std::array<Row, Joint_Row_Count> Joint_Rows = [] {
  std::array<Row, Joint_Row_Count> r{};
  std::size_t n = 0;
  for (const char* t : Joint_Kind_Tables) {
    r[n++] = Table(t);
    for (const char* c : Joint_Thickness_Columns) r[n++] = Dbl(c);
    r[n++] = Txt("接続口形状");
    r[n++] = Txt("ｼﾛ");
  }
  for (const char* t : Joint_Angle_Tables) {
    r[n++] = Table(t);
    for (const char* c : Joint_Angle_Columns) r[n++] = Dbl(c);
    r[n++] = Txt("接続口形状");
    r[n++] = Txt("ｼﾛ");
  }
  r[n++] = Table("接合部形状別直寸法設定");
  for (const char* c : Joint_Thickness_Columns) r[n++] = Dbl(c);
  // The blank of the two ear columns is U+3000, that of the two cut columns an ASCII blank.
  for (Row c : {Table("接続口基本設定"), Int("接合部カットパターン"), Int("接合部カットパターン　S"),
                Int("接合部カットパターン　W"), Int("内共板設定"), Int("勾配部分のカット設定"),
                Dbl("Wハゼミミ長さ（半分）"), Int("FGカット S"), Int("FGカット W"), Dbl("ﾄﾞﾝ付カット幅"),
                Dbl("接続口カット幅"), Dbl("差込ｶｯﾄ_Ha1"), Dbl("差込ｶｯﾄ_Ha2"), Dbl("ﾊｾﾞ差ミミフラグ"),
                Dbl("ドン付キザミHa"), Dbl("ドン付キザミHb"), Dbl("ドン付キザミ最低寸法")})
    r[n++] = c;
  for (Row c : {Table("内共板詳細設定"), Txt("ﾊﾟﾀｰﾝ"), Dbl("ﾌﾗﾝｼﾞｼﾛ"), Dbl("返しｼﾛ"), Dbl("size1"), Dbl("size2"),
                Dbl("Size3"), Dbl("Size4")})
    r[n++] = c;
  return r;
}();

// A positional table's zero rows, one per row its member walks.
void Zero_Rows(db::Connection& con, std::string_view table, int rows) {
  for (int i = 0; i < rows; ++i) Insert_Starting_Row(con, Joint_Rows, table);
}

// Flange and return margins in mm of the joint kinds 共板, 共板FG, ﾄﾞﾝ付共板, 切放, ﾊｾﾞ抜き, 差込S, 差込W,
// ﾐﾐ付共板, the same for every thickness. The three common-plate kinds fold the flange of the common plate
// with ears; a cut-off end takes nothing.
constexpr const char* Joint_Kind_Names[8] = {"共板", "共板FG", "ﾄﾞﾝ付共板", "切放", "ﾊｾﾞ抜き", "差込S", "差込W", "ﾐﾐ付共板"};
constexpr double Joint_Kind_Margins[8][2] = {{18, 45}, {18, 45}, {18, 45}, {0, 0},
                                             {50, 0},  {20, 20}, {20, 0},  {18, 45}};
// Flange and return margins of the angle joints FG, ﾄﾞﾝ付FG, 相FG, 内FG, 内曲げ, 外曲げ in every angle size;
// ﾒｯﾂ, whose columns are the thickness, keeps its flange for the five sizes and its set-back (negative)
// beside it, and nothing in the spare columns.
constexpr const char* Angle_Names[7] = {"FG", "ﾄﾞﾝ付FG", "相FG", "内FG", "内曲げ", "外曲げ", "ﾒｯﾂ"};
constexpr double Angle_Margins[6][2] = {{15, 5}, {15, 5}, {15, 5}, {15, 5}, {15, 0}, {15, 0}};

// The two margins of each kind, by the names the rows are told apart by (the row order is what the program
// reads; the names let the database update tool find a kind's rows).
constexpr const char* Margin_Names[2] = {"ﾌﾗﾝｼﾞｼﾛ", "返しｼﾛ"};

// One row of a margin table: the kind and margin names, `margin` in its first `used` columns, 0 in the rest.
void Margin_Row(db::Connection& con, const char* table, std::span<const char* const> columns, std::size_t used,
                double margin, const char* kind, std::size_t side) {
  std::string names = "[接続口形状], [ｼﾛ]", marks = "?, ?";
  std::vector<db::Value> values{kind, Margin_Names[side]};
  for (std::size_t k = 0; k < columns.size(); ++k) {
    names += std::string(", [") + columns[k] + "]";
    marks += ", ?";
    values.emplace_back(k < used ? margin : 0.0);
  }
  Insert(con, table, names, marks, values);
}

void Joint_Starting_Rows(db::Connection& con) {
  for (const char* t : Joint_Kind_Tables)
    for (std::size_t k = 0; k < 8; ++k)
      for (std::size_t side = 0; side < 2; ++side)
        Margin_Row(con, t, Joint_Thickness_Columns, 8, Joint_Kind_Margins[k][side], Joint_Kind_Names[k], side);
  for (const char* t : Joint_Angle_Tables) {
    for (std::size_t k = 0; k < 6; ++k)
      for (std::size_t side = 0; side < 2; ++side)  // 25 to 75
        Margin_Row(con, t, Joint_Angle_Columns, 6, Angle_Margins[k][side], Angle_Names[k], side);
    Margin_Row(con, t, Joint_Angle_Columns, 5, 30, Angle_Names[6], 0);
    Margin_Row(con, t, Joint_Angle_Columns, 5, -5, Angle_Names[6], 1);
  }
  Zero_Rows(con, "接合部形状別直寸法設定", 10);
  // The choices start at their first option (no ear, no slope cut, pattern A); a 0 would tick none. The
  // insertion cut is 10 by 10, the butt-joint notches 30 by 4 with at least 20 left at the end.
  Insert(con, "接続口基本設定",
         "[接合部カットパターン], [接合部カットパターン　S], [接合部カットパターン　W], [内共板設定], "
         "[勾配部分のカット設定], [Wハゼミミ長さ（半分）], [FGカット S], [FGカット W], [ﾄﾞﾝ付カット幅], "
         "[接続口カット幅], [差込ｶｯﾄ_Ha1], [差込ｶｯﾄ_Ha2], [ﾊｾﾞ差ミミフラグ], [ドン付キザミHa], [ドン付キザミHb], "
         "[ドン付キザミ最低寸法]",
         "0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 10, 10, 0, 30, 4, 20", {});
  // Patterns A and B, then the two rows of the face-specified plates with the sizes every file of the
  // current version has.
  const char* cols = "[ﾊﾟﾀｰﾝ], [ﾌﾗﾝｼﾞｼﾛ], [返しｼﾛ], [size1], [size2], [Size3], [Size4]";
  const char* marks = "?, ?, ?, ?, ?, ?, ?";
  Insert(con, "内共板詳細設定", cols, marks, {"Aパターン", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  Insert(con, "内共板詳細設定", cols, marks, {"Bパターン", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  Insert(con, "内共板詳細設定", cols, marks, {"内共板面外曲げ", 18.0, 45.0, 30.0, 10.0, 15.0, 30.0});
  Insert(con, "内共板詳細設定", cols, marks, {"内共板面内曲げ", 0.0, 0.0, 10.0, 10.0, 0.0, 0.0});
}

}  // namespace

Tenkai_Schema_Group Tenkai_Schema_Joints() { return {Joint_Rows, Joint_Starting_Rows}; }

}  // namespace mrx6
