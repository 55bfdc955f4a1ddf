#include "mrx6/common/tenkai_schema.h"

#include <initializer_list>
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
// when it creates the table (the program takes the rows by position and never reads the labels).
constexpr const char* Maru_Materials[] = {"亜鉛鉄板", "SUS", "塩ビ両面", "鋼板"};
constexpr const char* Maru_Seam_Labels[][2] = {{"繋ぎﾊｾﾞ", "S"}, {"繋ぎﾊｾﾞ", "W"}, {"接合ﾊｾﾞ", "S"}, {"接合ﾊｾﾞ", "W"}};

// Upper bounds of the arc-division bands; the last band takes every larger arc.
constexpr double Enko_Max_Sizes[10] = {15, 50, 100, 300, 500, 700, 900, 1200, 1500, 99999};

void Nesting_Starting_Rows(db::Connection& con) {
  for (int i = 0; i < 7; ++i) Insert_Row(con, "切断板ｻｲｽﾞ設定");
  Insert_Row(con, "ﾏｰｷﾝｸﾞ設定");
  for (const char* material : Maru_Materials)
    for (const auto& label : Maru_Seam_Labels)
      Insert_Row(con, "丸ダクト設定", {{"材質", material}, {"ﾊｾﾞ種類", label[0]}, {"ﾊｾﾞ形状", label[1]}});
  for (const char* material : Maru_Materials)
    for (const char* pipe : {"T", "Y"})
      Insert_Row(con, "丸ダクト設定", {{"材質", material}, {"ﾊｾﾞ種類", "取出し口ﾊｾﾞ"}, {"ﾊｾﾞ形状", pipe}});
  // Round elbows entered by inner radius, oval fittings taken from one plate: both settings have no
  // "none" choice.
  for (int i = 0; i < 2; ++i) Insert_Row(con, "丸ダクトカット設定", {{"丸ダクト入力方法", 1}, {"オーバル板取りパターン", 1}});
  // Shapes face left; standard-length ducts are handed over, without a CSV file.
  Insert_Row(con, "設定_NEST", {{"初期形状向き", 1}, {"定尺外しフラグ", 1}});
  // The values a zero would be read as.
  Insert_Row(con, "設定_CADLink", {{"閉止板種類", 1}, {"CAD設定1", 1}, {"定尺変換", 1}, {"CAD設定6", 100}});
  for (double max_size : Enko_Max_Sizes) Insert_Row(con, "設定_円弧分割数", {{"最大サイズ", max_size}});
  Insert_Row(con, "印刷初期値", {{"表示㎡", 1}});  // 周長
  for (const char* table : {"展開切断情報", "設定_リブ", "設定_㎡", "設定_変形ボックス"}) Insert_Row(con, table);
}

}  // namespace

Tenkai_Schema_Group Tenkai_Schema_Nesting() { return {Nesting_Rows, Nesting_Starting_Rows}; }

}  // namespace mrx6
