// The development settings that go with the parts to Ruza and to the CAD link: the sheet sizes by
// material, the marking texts, the hand-over limits and modes, and how CAD-link imports are converted.
// Each table is one row (the sheet sizes seven) of 展開Data.mdb, loaded at every open and saved by the
// form that changes it.
#pragma once
#include <cstdint>
#include <array>
#include <string>

namespace mrx6 {

// ---- 切断板ｻｲｽﾞ設定: the sheet sizes, handed to Ruza as 板ｻｲｽﾞ.dat.
struct ItaSize_XY {
  double X = 0;
  double Y = 0;
};
// Rows 1-7: 亜鉛鉄板, ガルバリウム, ＳＵＳ, 塩ビ片面, 塩ビ両面, 1.6ｔ鋼板, 自由寸法. Element 0 stays (0, 0).
extern std::array<ItaSize_XY, 8> ItaSize_Table;
void TenkaiSet_ItaSize(const std::string& mode);

// ---- ﾏｰｷﾝｸﾞ設定: the texts marked on the plates by the plasma machine (印字) and printed or shown.
struct Marking_Values {
  double ﾏｰｷﾝｸﾞ横 = 0;           // plasma marking: width of a character
  double ﾏｰｷﾝｸﾞ縦 = 0;           //   height of a character
  double ﾏｰｷﾝｸﾞ移動距離 = 0;     //   position of text 1
  double ﾏｰｷﾝｸﾞ行間 = 0;         //   spacing of text 1 and text 2
  double 印刷_表示横 = 0;        // printed sheets and screen: the same four
  double 印刷_表示縦 = 0;
  double 印刷_表示移動距離 = 0;
  double 印刷_表示行間 = 0;
  int16_t 文字列1 = 0;            // -1: text 1 in full-width characters
  int16_t 文字列2 = 0;            // -1: text 2 in full-width characters
  double ハゼ面積 = 0;            // 0/1: the ㎡ calculation includes the seams (shown by the dialog only)
  double 接続口面積 = 0;          // 0/1: ... and the connection ports
  int16_t 文字列2_サイズ = 0;     // 文字列②　サイズ: 0 off, 1 every plate, 2 bottom plate only
  int16_t 文字列2_自由文字 = 0;   // 文字列②　自由文字: the same for the free text
  int16_t 系統名表示 = 0;         // 1: the system name is part of the marking
  int16_t ﾏｰｷﾝｸﾞ印字設定 = 0;    // what the plasma marks: 0 nothing, 1 texts, 2 ribs, 3 both
};
extern Marking_Values Marking_Settings;
// The letters of the plates: 天板, 地板, 左板, 右板, 前板, 後板, ツマ.
extern std::array<std::string, 7> Marking_PlateText;
// What stands between the numbers of a marking: " " (no hyphen) or "-"; empty until a row says.
extern std::string KeitouNo_Hyphen;  // after the system number
extern std::string ItaNo_Hyphen;     // inside the plate number
void TenkaiSet_Marking(const std::string& mode);

// ---- 設定_NEST: the hand-over to Ruza. The control-panel kind is Seigyoban_Kind (entry_seams.h), the
// initial orientation of square-duct shapes Shape_Dire_Init / Shape_Dire_Right (tenkai_store.h).
// Largest number of pieces per hand-over for thickness 0.5-0.8, 1.0-1.2, 1.5 and more.
extern int16_t NEST転送制限1, NEST転送制限2, NEST転送制限3;
// 0 通常NEST, 10 材質NEST.
extern int16_t Nest_Mode;
// Standard-length ducts: "1" handed over (転送する), "2" not.
extern std::string Teisyaku_Send;
// 1: the hand-over also writes its CSV file.
extern int16_t Nest_CSV_Out;
// "LOAD" / "SAVE" of 設定_NEST. Everyone calls it through the hook TenkaiSet_Nest (tenkai_store.h), which
// the settings install points here, since the database form of common saves the orientation through it.
void TenkaiSet_Nest_Member(const std::string& mode);
// True once a "LOAD" of 設定_NEST has read its row; false before and after one that could not. The limits
// above are then none of the shop's, and the hand-over refuses to go by them.
bool Nest_Settings_Read();

// ---- 設定_CADLink: how CAD-link imports are converted (the option indices of CADLinkInf_F).
struct CADLink_Values {
  int16_t 閉止板種類 = 0;                 // 1 通常, 2 角角閉止板
  int16_t CAD設定1 = 0;                   // 共板 joints: 1 ミミなし, 2 ミミ付
  int16_t 定尺変換 = 0;                   // 1 変換しない, 2 変換する
  std::array<double, 5> 共板{};           // 1-4: 共板 sizes that become 定尺 (0 unused)
  std::array<double, 5> FG{};             // 1-4: FG sizes that become 定尺
  int16_t CAD設定2 = 0;                   // elbows: 0 分割なし, 1 分割あり
  int16_t CAD設定3 = 0;                   // openings: 0 開口あり, 1 開口なし
  int16_t CAD設定4 = 0;                   // CADEWA file: 0 PL3, 1 PL2
  int16_t CAD設定5 = 0;                   // POWER-SP file: 0 通常, 1 選択
  double CAD設定6 = 0;                    // wait factor of the Rebro link
};
extern CADLink_Values CADLink_Settings;
void TenkaiSet_CADLink(const std::string& mode);

void Reset_Tenkai_Nest_Settings_State();

}  // namespace mrx6
