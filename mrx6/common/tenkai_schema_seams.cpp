#include "mrx6/common/tenkai_schema.h"

#include <string>

namespace mrx6 {
namespace {

using namespace schema_rows;

// Thickness columns: 0.5, 0.6, 0.8, 1.0, 1.2, 1.6 mm and two spares.
constexpr Row Seam_Rows[] = {
    Table("ﾊｾﾞｼﾛｻｲｽﾞ設定_亜鉛鉄板"),
    Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"), Dbl("16t"), Dbl("S1"), Dbl("S2"),
    Table("ﾊｾﾞｼﾛｻｲｽﾞ設定_SUS"),
    Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"), Dbl("16t"), Dbl("S1"), Dbl("S2"),
    Table("ﾊｾﾞｼﾛｻｲｽﾞ設定_塩ﾋﾞ"),
    Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"), Dbl("16t"), Dbl("S1"), Dbl("S2"),
    Table("ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板"),
    Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"), Dbl("16t"), Dbl("S1"), Dbl("S2"),

    Table("ﾊｾﾞｶｯﾄ設定"),
    Dbl("Vノッチ ha1"),
    Dbl("Vノッチ ha2"),
    Dbl("コーナーカット　ha1"),
    Dbl("コーナーカット　ha2"),
    Dbl("勾配カット ha1"),
    YesNo("勾配斜めカット"),
    Dbl("勾配斜めカット　控え角度"),
    Dbl("円弧勾配カット ha1"),
    Dbl("折線Ｖノッチ ha1"),
    Dbl("折線Ｖノッチ ha2"),
    YesNo("落ち防止カット"),
    Int("落ち防止カット 箇所"),
    Dbl("落ち防止カット ha1"),
    Dbl("落ち防止カット ha2"),
    Dbl("落ち防止カット ha3"),
    Dbl("ﾊｾﾞ抜きｶｯﾄ ha1"),
    Dbl("ﾊｾﾞ抜きｶｯﾄ ha2"),
    YesNo("ハゼ回避カット"),
    Dbl("ハゼ回避カット ha1"),
    Dbl("ハゼ回避カット ha2"),
    Dbl("Vノッチハゼ0 ha1"),
    Dbl("Vノッチハゼ0 ha2"),
    Dbl("短管かぶせシロ"),
    Dbl("KNカット上限サイズ"),

    Table("ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP"),
    Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"), Dbl("16t"), Dbl("S1"), Dbl("S2"),
    Int("ID"), Txt("ﾀﾞｸﾄ形状"), Txt("板取"), Txt("ﾊｾﾞ形状"),
    Table("ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ"),
    Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"), Dbl("16t"), Dbl("S1"), Dbl("S2"),
    Int("ID"), Txt("ﾀﾞｸﾄ形状"), Txt("板取"), Txt("ﾊｾﾞ形状"),

    Table("板厚別寸法補正"), Dbl("補正値"), Dbl("補正値（開口）"),

    Table("L寸ｻｲｽﾞの補正値"),
    Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"), Dbl("16t"), Dbl("S1"), Dbl("S2"),
};

// `rows` rows of zeros (No for a Yes/No column) in every column of `table`.
void Seam_Zero_Rows(db::Connection& con, std::string_view table, int rows) {
  for (int i = 0; i < rows; ++i) Insert_Starting_Row(con, Seam_Rows, table);
}

// Seam margins in mm of the S and W side of each seam class, the same for every thickness and material:
// button punch and Pittsburgh seams of straight and bent ducts, the spot-welded lap, the welded seam
// (none), the inner seam (as a round duct's joining seam), the standing seam, the spare class.
constexpr double Seam_Margins[9][2] = {{8, 10}, {8, 10}, {8, 25}, {8, 25}, {0, 15}, {0, 0}, {5, 10}, {8, 10}, {0, 0}};

void Seam_Starting_Rows(db::Connection& con) {
  for (const char* material : {"亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"}) {
    const std::string table = std::string("ﾊｾﾞｼﾛｻｲｽﾞ設定_") + material;
    for (const auto& seam : Seam_Margins)
      for (double margin : seam)
        Insert_Starting_Row(con, Seam_Rows, table,
                            {{"05t", margin}, {"06t", margin}, {"08t", margin}, {"10t", margin}, {"12t", margin},
                             {"16t", margin}});
  }

  // S side, W side, then the row whose fold-line notch column holds the zero-seam cut flag (0: cut). The
  // seam-cut settings never keep a slope cut below 1 (their dialog stores 1 for less), and the angled
  // corners of tapers, hoppers and branches are laid against that slope: a new installation starts at 1.
  for (int side = 0; side < 2; ++side) Insert_Starting_Row(con, Seam_Rows, "ﾊｾﾞｶｯﾄ設定", {{"勾配カット ha1", 1.0}});
  Seam_Zero_Rows(con, "ﾊｾﾞｶｯﾄ設定", 1);

  // The 24 rows the program walks carry no id or names of their own; the database update tool adds named
  // rows after them, by id.
  for (const char* table : {"ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP", "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ"})
    for (int i = 0; i < 24; ++i)
      Insert_Starting_Row(con, Seam_Rows, table,
                          {{"ID", nullptr}, {"ﾀﾞｸﾄ形状", nullptr}, {"板取", nullptr}, {"ﾊｾﾞ形状", nullptr}});
  Seam_Zero_Rows(con, "板厚別寸法補正", 7);
  Seam_Zero_Rows(con, "L寸ｻｲｽﾞの補正値", 2);
}

}  // namespace

Tenkai_Schema_Group Tenkai_Schema_Seams() { return {Seam_Rows, Seam_Starting_Rows}; }

}  // namespace mrx6
