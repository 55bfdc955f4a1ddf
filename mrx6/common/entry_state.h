// Entry-form state that the common modules read and write. The entry form's handlers in mrx6/entry set
// most of it, but the figure layer, the slot map, the form reset, the message catalogue and the
// specification presets, all below the entry, read it, so it lives here, in the lowest library that
// reads it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// Non-zero (-1) while stored or imported items are re-evaluated: the checks then run without showing
// any message box.
extern int16_t Silent_Check;

// The seam kind of the current item (the text of Input_F's CB_Haze).
extern std::string Haze_Name;
// The joint method of each connection end as shown on the entry form, element k for end k + 1.
extern std::vector<std::string> Setu_Names;

// Everything above back to its state before the form is first used.
void Reset_Entry_Values_State();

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
// "縮尺_横" or "縮尺_縦": whether a block figure is fitted to the picture width or height.
extern std::string Blk_Scale_Axis;
// The one joint method of the current block item.
extern std::string Kouhou_Name;
// Back to the state before the entry forms are first used.
void Reset_Entry_Figure_State();

// Entry-form values that the slot map, the form reset, the top/bottom offsets and the accessory list
// read and write (the shape entry form owns them).

// "True" while the input check of a newly chosen shape runs its first pass.
extern std::string First_Pass;
// The size box just entered, and the box that gets the focus after Enter (99 = none).
extern int16_t Size_Index;
extern int16_t Next_Size_Index;
// Division counts of the item's two division combos; element 0 is the item's (1 = not divided).
extern std::array<int16_t, 2> Bunkatu_Su;
// Number of connection ends of the current shape (0-4).
extern int16_t Setu_Count;
// Element k: the text of the steel-size combo CB_Kuti(3k + 1) of end k + 1.
extern std::array<std::string, 4> Setu_Steel_Sizes;
// Offset kind of branches and offset pieces: "芯ﾌﾚ", "内ﾌﾚ" or "外ﾌﾚ".
extern std::string Fure_Kind;
// Slope-direction code 0-7 of sloped shapes (9 = none).
extern int16_t Koubai_Muki;
// Horizontal reinforcements of the current item, as its figure computes them: the kind text padded to
// 10 characters, and the two sizes.
struct Yoko_Hokyo_Rec {
  std::string Name;
  double W = 0;
  double H = 0;
};
// A horizontal reinforcement of the list: its kind is kept as a fixed text of 10 characters, cut or padded
// with blanks, whichever figure adds it, so the rows written from it read the same for every shape.
Yoko_Hokyo_Rec Yoko_Hokyo_Entry(const std::string& kind, double length, double height);
extern int16_t Yoko_Hokyo_Su;
extern std::vector<Yoko_Hokyo_Rec> Yoko_Hokyo_List;
// Number of vertical reinforcements and their length (element 0 used).
extern int16_t Tate_Hokyo_Su;
extern std::array<double, 2> Tate_Hokyo_Len;

// The values of this block back to their state before the form is first used.
void Reset_Entry_Shape_State();

// Item options of the entry form that the specification presets write and read.
// -1 while the "+" completion of the item runs.
extern int16_t Size_Entered;
// The palette the square/round toggle switches to: "角ダクト入力" while the round palette shows.
extern std::string Input_Kind;
// Joint kind of each division joint: 1 共板 kind, 2 FG, other values neither.
extern std::array<int16_t, 3> Bunkatu_Kouhou;
// Element 0: -1 when horizontal reinforcement is chosen; element 1: the job's reinforcement interval.
extern std::array<int16_t, 2> Yoko_Hokyo;
// The horizontal reinforcement kind ("四方補強", "Wﾊﾞﾗ補強", ...).
extern std::string Yoko_Hokyo_Kind;
// -1 when guide vanes are chosen.
extern int16_t Guide_Ari;
// -1 after an option of the entry form changed (a joint, a closing plate, a division, a reinforcement);
// the dispatcher sets it back to 0 after every pass, and the figures redo the sheet area while it is set.
extern int16_t Option_Changed;
// -1 while 立補強 あり, and -1 while タイロット あり.
extern int16_t Tate_Hokyo;
extern int16_t Tailot;
// -1 after the joint combos found ｸﾞﾙ巻き on two ends; the check refuses the item while it is set.
extern int16_t Joint_Rule_NG;
// The inner lining of a silencer item: 25 or 50.
extern int16_t Uchibari_Atsu;
// The first and the last division angle of a divided elbow, as the division combo and its angle boxes set
// them.
extern std::array<double, 2> Div_Angle_List;
// The length L of the straight-duct check.
extern double Tyokkan_L;
// The kind of the item on the round and secondary-material form ("ｷｬﾝﾊﾞｽ", "金網", ...).
extern std::string MF_Shape_Name;
void Reset_Entry_Option_State();

// Ends and options: values of the branch set-up, connection ends, top/bottom settings and item
// options of the entry form
// Copies of the left/right direction: the two-way branches and the split S-pipes read them.
extern std::string Muki_LR2, Muki_LR3;
// -1 when any connection end of the item is ｸﾞﾙ巻き, else 0: set by the joint combos (and so by an item
// load, which chooses the stored joints), cleared by the form's reset and by registration. The figures
// add the closed end's W·H to the sheet area while it is set.
extern int16_t Guru_Flag;
// End-plate division count of the development; a joint-method change sets it to 0.
extern int16_t TumaIta_Bunkatu;
// Face kinds of the two ends of "内共板面指定" by face button: 0 共板 face, 1 内共板 face.
extern std::array<int16_t, 4> UchiTomo_Men_L, UchiTomo_Men_R;
// -1 while an offset key of a top/bottom setting is handled (the hopper check reads it).
extern int16_t Tenchi_Editing;
// -1 when the item has ribs.
extern int16_t Rib_Ari;
// The inner-seam text of the item (CB_Haze2).
extern std::string UchiHaze_Name;
void Reset_Entry_Ends_State();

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
