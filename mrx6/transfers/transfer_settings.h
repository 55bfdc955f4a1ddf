// The nine settings files of the MRX4 transfer in <home>/src/ﾏｽﾀ/ and the records that hold them in
// memory: seven binary records of 16-bit values (dimension corrections and allowances) and two text
// files (the transfer folder; the MRX4 program folder and whether to start it).
//
//   List_Key = "ダクト補正.txt";
//   TransSetting_Load();               // Hosei_Tbl(2, 3) is the 直管2枚取り Ｗ value of 0.8t
//
// A binary file holds record 1 only, no header. A missing file, or the missing tail of a short one,
// reads as zeros; storing writes exactly the record and leaves any longer tail of the file alone.
#pragma once
#include <array>
#include <filesystem>
#include <cstdint>
#include <string>

#include "platform/text/error.h"

namespace mrx6::mrx4 {

// ダクト補正: rows 1-10 (S/W of 直管2枚取り, 直管4枚取り, その他, ﾎﾞｯｸｽ類, 器具短管) by thickness column 1-7
// (0.5t, 0.6t, 0.8t, 1.0t, 1.2t, 1.5t, 1.6t), stored column after column.
struct Hosei_Tbl_Type {
  std::array<int16_t, 70> Value{};
  int16_t& operator()(int r, int c) { return Value.at(static_cast<std::size_t>((r - 1) + 10 * (c - 1))); }
};
// 閉止板フカシ: rows 1-3 (共板 フカシ, ＦＧ フカシ, (3, 1) the 共板返しシロ) by thickness column 1-7.
struct Fukasi_Tbl_Type {
  std::array<int16_t, 21> Value{};
  int16_t& operator()(int r, int c) { return Value.at(static_cast<std::size_t>((r - 1) + 3 * (c - 1))); }
};
// 直管短管.
struct Tyokkan_Rec_Type {
  int16_t Plasma_Cut = 0;  // 1: a 定尺 item is cut by plasma as a 短管
  int16_t Nimai_WH = 0;    // W + H up to which a straight pipe is taken from two plates
};

extern Hosei_Tbl_Type Hosei_Tbl;
extern std::array<int16_t, 21> ChokuSun_Tbl;   // 形状別直寸法, elements 0-20
extern std::array<int16_t, 23> TumaBun_Tbl;    // ツマ板分割 and スポットシロ, elements 0-22
extern Fukasi_Tbl_Type Fukasi_Tbl;
extern Tyokkan_Rec_Type Tyokkan_Rec;
extern std::array<int16_t, 4> SetuKuti_Tbl;    // 接続口寸法: 内ヒョットコ, 内曲げ, 外曲げ, ドン付
extern std::array<int16_t, 4> KaesiSiro_Tbl;   // 返しシロ: ２又, ３又, BL6面, BL5面
extern std::string Tensou_Folder;              // ファイル保存: where a run copies its three files
extern std::string MRX4_Folder;                // MRX保存: the MRX4 program folder
extern int16_t MRX4_Kidou;                     // MRX保存: 1 start MRX4 after a transfer, 0 not

// A text settings file that a transfer needs is missing or holds no setting: the text names the file.
class TransSetting_Missing : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// The transfer folder of a new installation: <home>/MRX4転送.
std::filesystem::path Default_Tensou_Folder();

// Master_Path := <home>/src/ﾏｽﾀ/.
void TransSetting_Path();
// Loads (stores) the file that List_Key names into (from) its record; any other name does nothing.
// "ファイル保存.txt" and "MRX保存.txt" are made at their first use when missing: the transfer folder is
// then Default_Tensou_Folder (made as well, and used too for a file that names no folder), and MRX4 is not
// started. A "MRX保存.txt" without its second line is a TransSetting_Missing; other file errors are
// vb::FileError.
void TransSetting_Load();
void TransSetting_Save();

// The nine files in the order the transfer start loads them, for a run: false, after a message that
// names the file, when a text file is missing, and the run must not start.
bool TransSetting_LoadAll();

void Reset_Transfer_Settings_State();

}  // namespace mrx6::mrx4
