// Two one-row settings tables of the job database: the take-off transfer options (拾い転送_設定) and
// which job list the main menu opens (MRX6設定). LOAD at every opening of the job database, SAVE at
// every change; any other mode word opens and closes the table and changes nothing.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace mrx6 {

// 転送㎡ (0 周長, 1 プラズマ), ㎡制限 (1: figures of 1 ㎡ or less sent as 1 ㎡), 1㎡以下の追加 (1: small
// pieces added as estimate items), in this column order.
enum Hiroi_Index { Hiroi_転送M2 = 0, Hiroi_M2制限 = 1, Hiroi_1M2以下の追加 = 2 };
extern std::array<int16_t, 3> Hiroi_Setting;

// 表示項目追加: 0 ordinary job list, 10 its secondary-material view, 1 the list with 伝票番号.
extern int16_t Hyouji_Koumoku;

void HiroiTensou_LoadSave(std::string_view mode);
void HyoujiKoumoku_LoadSave(std::string_view mode);

void Reset_Settings_Tables_State();

}  // namespace mrx6
