// One block of the entry-form state kept in the common library (entry_state.h gathers them): a file
// includes the blocks it uses, so a change to one block rebuilds only its users.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

// Frame and palettes: values of the entry form's frame and its shape buttons
// -1 once the item is completed with "+"; 登録, 3D描画 and 開口入力 require it.
extern int16_t Figure_Ready;
// 1 when a straight duct is taken at a standard length (定尺).
extern int16_t Teijaku_Flag;
// Default left/right of new elbow and S-pipe entries (初期形状向き): -1 right, 0 left.
extern int16_t Syoki_Muki;
// -1 while a sloped shape is entered by hand (勾配ﾀﾞｸﾄ, 天板勾配); registration clears it.
extern int16_t Koubai_New_Entry;
// A BL box's number of parts and their joint (1 共板, 2 FG).
extern std::array<int16_t, 2> BL_Bunkatu;
// Plate-taking pattern of a box; the deformed-box buttons clear it.
extern int16_t Box_ItaTori;
// -1 while the development window's 戻る presses 登録 to store a modified item: the write asks nothing.
// The development window sets and clears it; the menu's square-entry button and the entry-form reset
// clear it, the item write reads it.
extern int16_t No_Confirm;
// The six standard-length class names and the position of the one chosen in CB_Choku_Size.
extern std::array<std::string, 6> Choku_Size_Names;
extern int16_t Choku_Size_Index;
// The values of this block back to their start.
void Reset_Entry_Frame_State();

}  // namespace mrx6
