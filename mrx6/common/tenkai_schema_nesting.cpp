#include "mrx6/common/tenkai_schema.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace mrx6 {
namespace {

using namespace schema_rows;

constexpr Row Nesting_Rows[] = {
    // Sheet sizes handed to Ruza, one row per material of the cut-plate dialog.
    Table("切断板ｻｲｽﾞ設定"), Dbl("X"), Dbl("Y"),

    // The marking texts of the developed plates (one row).
    Table("ﾏｰｷﾝｸﾞ設定"),
    Dbl("ﾏｰｷﾝｸﾞ横"), Dbl("ﾏｰｷﾝｸﾞ縦"), Dbl("ﾏｰｷﾝｸﾞ移動距離"), Dbl("ﾏｰｷﾝｸﾞ行間"),
    Dbl("印刷・表示横"), Dbl("印刷・表示縦"), Dbl("印刷・表示移動距離"), Dbl("印刷・表示行間"),
    YesNo("文字列1"), YesNo("文字列2"), Dbl("ハゼ面積"), Dbl("接続口面積"),
    Txt("ﾏｰｷﾝｸﾞ文字（天板）"), Txt("ﾏｰｷﾝｸﾞ文字（地板）"), Txt("ﾏｰｷﾝｸﾞ文字（左板）"), Txt("ﾏｰｷﾝｸﾞ文字（右板）"),
    Txt("ﾏｰｷﾝｸﾞ文字（前板）"), Txt("ﾏｰｷﾝｸﾞ文字（後板）"), Txt("ﾏｰｷﾝｸﾞ文字（ツマ）"),
    YesNo("ﾏｰｷﾝｸﾞ文字（系統間）"), YesNo("ﾏｰｷﾝｸﾞ文字（板間）"),
    Int("文字列②　サイズ"), Int("文字列②　自由文字"), Int("系統名表示"), Int("ﾏｰｷﾝｸﾞ印字設定"),

    // Round ducts: seam allowances on every row, the single settings on row 1.
    Table("丸ダクト設定"),
    Txt("材質"), Txt("ﾊｾﾞ種類"), Txt("ﾊｾﾞ形状"),
    Dbl("05t"), Dbl("06t"), Dbl("08t"), Dbl("10t"), Dbl("12t"), Dbl("16t"), Dbl("S1"), Dbl("S2"),
    Int("接合部カット"),
    Lng("05tMax_Size"), Lng("06tMax_Size"), Lng("08tMax_Size"), Lng("10tMax_Size"), Lng("12tMax_Size"),
    Dbl("切幅05t"), Dbl("切幅06t"), Dbl("切幅08t"), Dbl("切幅10t"), Dbl("切幅12t"), Dbl("切幅16t"),
    Int("重ねシロ線"), Int("R・RTﾊｾﾞ形式"), Dbl("T管開口補正ｻｲｽﾞ"), Dbl("Y管開口補正ｻｲｽﾞ"),
    Dbl("丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定"), Dbl("丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ"), Dbl("丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定"),

    // How the overlap seams of round ducts are cut (two rows).
    Table("丸ダクトカット設定"),
    Lng("重ねシロハゼカットパターン"), Lng("重ねシロVカット_W"), Lng("重ねシロVカット_H"),
    Lng("重ねシロコーナーカットS_W"), Lng("重ねシロコーナーカットW_W"),
    Lng("センターカットパターン"), Lng("センターカットVカット_W"), Lng("センターカットVカット_H"),
    Lng("丸ダクト入力方法"), Dbl("オーバル板取りパターン"),
    Lng("R管等重ねシロカットパターン_S側上"), Lng("R管等重ねシロカットパターン_S側下"),
    Lng("R管等重ねシロカットパターン_W側上"), Lng("R管等重ねシロカットパターン_W側下"),
    Lng("R管等重ねシロVカット_W"), Lng("R管等重ねシロVカット_H"),
    Lng("R管等重ねシロコーナーカットW上限サイズ"),
    Lng("R管等重ねシロコーナーカットW_S側上"), Lng("R管等重ねシロコーナーカットW_S側下"),
    Lng("R管等重ねシロコーナーカットW_W側上"), Lng("R管等重ねシロコーナーカットW_W側下"),
    Dbl("オーバル開口補正"),

    // The hand-over to Ruza (one row; two columns hold two settings each).
    Table("設定_NEST"),
    Int("NEST転送制限1"), Int("NEST転送制限2"), Int("NEST転送制限3"), Lng("制御盤種類"), Dbl("初期形状向き"),
    Dbl("定尺外しフラグ"),

    // CAD-link imports (one row).
    Table("設定_CADLink"),
    Int("閉止板種類"), Int("CAD設定1"), Int("定尺変換"),
    Dbl("共板1"), Dbl("共板2"), Dbl("共板3"), Dbl("共板4"), Dbl("FG1"), Dbl("FG2"), Dbl("FG3"), Dbl("FG4"),
    Int("CAD設定2"), Int("CAD設定3"), Int("CAD設定4"), Int("CAD設定5"), Dbl("CAD設定6"),

    // Arc division by size band, ten rows in ascending 最大サイズ.
    Table("設定_円弧分割数"), Int("分割数"), Dbl("最大サイズ"), Dbl("丸ダクト分割数"),

    // The report form's default ticks (one row).
    Table("印刷初期値"),
    Int("単品図(角）"), Int("単品図（丸・副資材）"), Int("単品図（ブロック）"), Int("角ダクト㎡ リスト"),
    Int("丸ダクト リスト"), Int("フランジ リスト"), Int("定尺 リスト"), Int("単品図（開口詳細）"),
    Int("消耗品リスト（角・FG）"), Int("消耗品リスト（丸・副資材）"), Int("角ダクト㎡ リスト(プラズマ㎡)"),
    Int("角ダクト㎡ リスト(比較)"), Int("定尺ダクト除く"), Int("表示㎡"),

    Table("展開切断情報"), YesNo("反転選択"),
    Table("設定_リブ"), Dbl("リブサイズ"), YesNo("リブ_ハゼ"),
    Table("設定_㎡"), YesNo("ハゼ㎡"), YesNo("接続口㎡"), YesNo("㎡表示"),
    Table("設定_変形ボックス"), YesNo("落ち防止カット"),
};

// One starting row of `table`: 0 for numbers, No for flags, "" for texts, unless `given` names it.
void Insert_Row(db::Connection& con, std::string_view table, Cells given = {}) {
  Insert_Starting_Row(con, Nesting_Rows, table, given);
}

// The materials of the round-duct rows, and the seam-kind labels as the database update tool writes them
// when it creates the table (the program takes the rows by position and never reads the labels), each
// with its seam margin for plates up to 1.2 mm: the joining seam 5 and 10, the joint seam 0 and 10.
constexpr const char* Maru_Materials[] = {"亜鉛鉄板", "SUS", "塩ビ両面", "鋼板"};
struct Maru_Seam {
  const char* kind;
  const char* side;
  double margin;
};
constexpr Maru_Seam Maru_Seams[] = {{"繋ぎﾊｾﾞ", "S", 5}, {"繋ぎﾊｾﾞ", "W", 10}, {"接合ﾊｾﾞ", "S", 0}, {"接合ﾊｾﾞ", "W", 10}};

// Upper bounds of the arc-division bands; the last band takes every larger arc.
constexpr double Enko_Max_Sizes[10] = {15, 50, 100, 300, 500, 700, 900, 1200, 1500, 99999};
// Chords per full circle in each band, square and round developments alike: finer as the arcs grow.
constexpr double Enko_Counts[10] = {40, 40, 60, 60, 80, 80, 100, 100, 100, 100};

// Pieces per hand-over in each thickness group: each piece develops into up to four plates, and Ruza's
// part list holds 1000, so 200 pieces fit however they are taken.
constexpr int16_t Nest_Transfer_Limit = 200;

void Nesting_Starting_Rows(db::Connection& con) {
  for (int i = 0; i < 7; ++i) Insert_Row(con, "切断板ｻｲｽﾞ設定");
  // Every cut plate carries its label from the first hand-over on, or a shop cannot tell the parts of
  // a sheet apart: both lines marked and printed, the size on every plate, the label begun with the
  // system name and joined by hyphens (SA-1-T), one letter per plate, characters 27 mm wide and 48 mm
  // high, line 1 20 mm from the plate's reference point and the lines 10 mm apart; letters only, no rib
  // lines, on the plasma.
  Insert_Row(con, "ﾏｰｷﾝｸﾞ設定",
             {{"ﾏｰｷﾝｸﾞ横", 3}, {"ﾏｰｷﾝｸﾞ縦", 3}, {"ﾏｰｷﾝｸﾞ移動距離", 20}, {"ﾏｰｷﾝｸﾞ行間", 10},
              {"印刷・表示横", 3}, {"印刷・表示縦", 3}, {"印刷・表示移動距離", 20}, {"印刷・表示行間", 10},
              {"文字列1", true}, {"文字列2", true}, {"ﾏｰｷﾝｸﾞ文字（天板）", "T"}, {"ﾏｰｷﾝｸﾞ文字（地板）", "B"},
              {"ﾏｰｷﾝｸﾞ文字（左板）", "L"}, {"ﾏｰｷﾝｸﾞ文字（右板）", "R"}, {"ﾏｰｷﾝｸﾞ文字（前板）", "F"},
              {"ﾏｰｷﾝｸﾞ文字（後板）", "K"}, {"ﾏｰｷﾝｸﾞ文字（ツマ）", "Z"}, {"ﾏｰｷﾝｸﾞ文字（系統間）", false},
              {"ﾏｰｷﾝｸﾞ文字（板間）", false}, {"文字列②　サイズ", 1}, {"文字列②　自由文字", 0}, {"系統名表示", 1},
              {"ﾏｰｷﾝｸﾞ印字設定", 1}});
  // Row 1 also holds the table-wide values: the joint cut, the largest duct for each thickness up to
  // 1.2 mm, the cut widths.
  bool first = true;
  for (const char* material : Maru_Materials)
    for (const Maru_Seam& seam : Maru_Seams) {
      const double m = seam.margin, cut = first ? 0.5 : 0.0;
      const int32_t top = first ? 1 : 0;
      Insert_Row(con, "丸ダクト設定",
                 {{"材質", material}, {"ﾊｾﾞ種類", seam.kind}, {"ﾊｾﾞ形状", seam.side}, {"05t", m}, {"06t", m},
                  {"08t", m}, {"10t", m}, {"12t", m}, {"接合部カット", top}, {"05tMax_Size", top * 800},
                  {"06tMax_Size", top * 1000}, {"08tMax_Size", top * 1500}, {"10tMax_Size", top * 2000},
                  {"12tMax_Size", top * 9999}, {"切幅05t", cut}, {"切幅06t", cut}, {"切幅08t", cut},
                  {"切幅10t", cut}, {"切幅12t", cut}, {"切幅16t", cut}, {"丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定", top * 2.0}});
      first = false;
    }
  // Take-off seams of T and Y pipes: 15 up to 1.2 mm.
  for (const char* material : Maru_Materials)
    for (const char* pipe : {"T", "Y"})
      Insert_Row(con, "丸ダクト設定",
                 {{"材質", material}, {"ﾊｾﾞ種類", "取出し口ﾊｾﾞ"}, {"ﾊｾﾞ形状", pipe}, {"05t", 15}, {"06t", 15},
                  {"08t", 15}, {"10t", 15}, {"12t", 15}});
  // The overlap cuts of round ducts; the corner cuts of R pipes and the like change above 200. Round
  // elbows are entered by inner radius, oval fittings taken from two plates.
  for (int row = 0; row < 2; ++row) {
    const bool small = row == 0;
    Insert_Row(con, "丸ダクトカット設定",
               {{"重ねシロハゼカットパターン", 1}, {"重ねシロVカット_W", 2}, {"重ねシロVカット_H", 2},
                {"重ねシロコーナーカットS_W", 5}, {"重ねシロコーナーカットW_W", 7}, {"センターカットパターン", 0},
                {"センターカットVカット_W", 3}, {"センターカットVカット_H", 4}, {"丸ダクト入力方法", 1},
                {"オーバル板取りパターン", 2}, {"オーバル開口補正", 2}, {"R管等重ねシロカットパターン_S側上", 1},
                {"R管等重ねシロカットパターン_S側下", 1}, {"R管等重ねシロカットパターン_W側上", 1},
                {"R管等重ねシロカットパターン_W側下", 2}, {"R管等重ねシロVカット_W", 2}, {"R管等重ねシロVカット_H", 2},
                {"R管等重ねシロコーナーカットW上限サイズ", small ? 200 : 99999},
                {"R管等重ねシロコーナーカットW_S側上", small ? 3 : 5}, {"R管等重ねシロコーナーカットW_S側下", small ? 3 : 5},
                {"R管等重ねシロコーナーカットW_W側上", small ? 7 : 8}, {"R管等重ねシロコーナーカットW_W側下", small ? 7 : 8}});
  }
  // Shapes face left; standard-length ducts are handed over, without a CSV file.
  Insert_Row(con, "設定_NEST",
             {{"NEST転送制限1", Nest_Transfer_Limit}, {"NEST転送制限2", Nest_Transfer_Limit},
              {"NEST転送制限3", Nest_Transfer_Limit}, {"初期形状向き", 1}, {"定尺外しフラグ", 1}});
  // The values a zero would be read as.
  Insert_Row(con, "設定_CADLink", {{"閉止板種類", 1}, {"CAD設定1", 1}, {"定尺変換", 1}, {"CAD設定6", 100}});
  for (std::size_t band = 0; band < std::size(Enko_Max_Sizes); ++band)
    Insert_Row(con, "設定_円弧分割数",
               {{"分割数", Enko_Counts[band]}, {"最大サイズ", Enko_Max_Sizes[band]}, {"丸ダクト分割数", Enko_Counts[band]}});
  Insert_Row(con, "印刷初期値", {{"表示㎡", 1}});  // 周長
  for (const char* table : {"展開切断情報", "設定_リブ", "設定_変形ボックス"}) Insert_Row(con, table);
  // The development window shows each plate's area: a shop checks the sheet it will use against it.
  Insert_Row(con, "設定_㎡", {{"㎡表示", true}});
}

}  // namespace

Tenkai_Schema_Group Tenkai_Schema_Nesting() { return {Nesting_Rows, Nesting_Starting_Rows}; }

}  // namespace mrx6
