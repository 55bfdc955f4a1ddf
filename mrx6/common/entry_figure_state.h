// One block of the entry-form state kept in the common library (entry_state.h gathers them): a file
// includes the blocks it uses, so a change to one block rebuilds only its users.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

// --- Entry-form state that the figure layer reads ---
// The name of the current shape, compared as exact text (half-width and full-width are different names).
extern std::string Shape_Name;
// The direction option of the current item ("横", "立上げ", "立下げ") and its side ("左", "右").
extern std::string Muki_Tate, Muki_LR;
// 1 after the opening entry has been opened for a "内共板面指定" item; its own figure sets 0 again.
extern int16_t UtiTomoMen_Kaikou;
// Base point of the figures on the entry form that draws (Input_F: 2000 and its Pic1 ScaleHeight less
// 2000; InputMF_F and Input_Blk_K_F set their own).
extern double Figure_Base_X, Figure_Base_Y;
// Measured from Input_F once: width and height of Size(0), of LabelN(0) and of Fugou(0).
extern std::array<double, 6> SizeBox_Dims;
// Measured from Input_F when it opens: width and height of L_SetuNum(0), and of F_Tenchi(0).
extern std::array<double, 2> SetuLabel_Dims, TenchiF_Dims;
// The kinds chosen on the secondary-material form; empty when not in use.
extern std::string MF_Maru_Name, MF_Kisei_Name, MF_FG_Name, MF_Hood_Name;
// What the sketches of the secondary items show beside their sizes: a flange's hole positions of the W
// and H sides ("ｾﾝﾀｰ", "芯振分"), its hole pitch and where its bolt holes stand ("縦", "横"); a wire net's
// joint method and reinforcement shape; a canvas's specification.
extern std::string FG_HolePosW, FG_HolePosH, FG_HolePlace;
extern int16_t FG_HolePitch;
extern std::string Ami_Kouhou, Ami_Hokyo, Kyan_Spec;
// "縮尺_横" or "縮尺_縦": whether a block figure is fitted to the picture width or height.
extern std::string Blk_Scale_Axis;
// The one joint method of the current block item.
extern std::string Kouhou_Name;
// The secondary-material form's option values that its sketches read: the plasma-cut fittings'
// connection allowance 接続ｼﾛ (as typed, rounded), the division count in element 0 (1 for 無, 2 to 6),
// the fitting ends' band width, spigot length and their sum (10, 60, 70 after a round kind button or on
// a printed sheet), and the least straight length of a plasma-cut reducer (10).
extern int16_t Set_Siro;
extern std::array<int16_t, 2> Bun_Count;
extern double End_Bead, End_Siro, End_Length;
extern double MaruPz_MinS;
// Back to the state before the entry forms are first used.
void Reset_Entry_Figure_State();

}  // namespace mrx6
