// Item numbers of the entry forms: the presets that continue the current job's numbering when an entry
// form opens, and the duplicate checks of the registration buttons. Every item carries number 1, a free
// text (a system or symbol such as "SA"), and number 2, a running number. Read-only on Data_Con; number
// 1 and number 2 reach the queries as bound values only.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace mrx6 {

// The two boxes' texts a preset puts in TB_TanpinNbr1 and TB_TanpinNbr2.
struct TanpinNo_Pair {
  std::string Nbr1;
  std::string Nbr2;
};

// Square items (Input_F): the newest hand-entered square item of the job (highest 入力ＩＤ, not made
// from a block) gives its number 1 and its number 2 + 1; a job without one, or a missing value, gives
// Job_Keitou and "1"; a Tanpin_Prefix replaces number 1.
TanpinNo_Pair TanpinNo_Preset_Kaku();
// Block items (Input_Blk_K_F): the newest block item (highest ﾌﾞﾛｯｸ入力ID); fallback Job_Keitou, "1".
TanpinNo_Pair TanpinNo_Preset_Blk();
// Round and secondary items (InputMF_F): the item with the highest 丸副名ID (the shape-name id; among
// equal ones the one entered last); fallback Job_Keitou, "1".
TanpinNo_Pair TanpinNo_Preset_MF();

// Put the presets into the item-number boxes of their form. The square preset is what the hook
// Next_TanpinNo runs; it does nothing while the system drives Input_F itself (Auto_Input_ID not 0).
void Next_TanpinNo_Kaku();
void Next_TanpinNo_Blk();
void Next_TanpinNo_MF();

// True when the current job already holds an item of the kind with these two numbers (number 2 is
// stored and compared as a number for every kind).
bool Check_TanpinNo(std::string_view nbr1, double nbr2);
bool Check_TanpinNo_Blk(std::string_view nbr1, double nbr2);
bool Check_TanpinNo_MF(std::string_view nbr1, double nbr2);

// Presets the item-number boxes TB_TanpinNbr1 and TB_TanpinNbr2 of Input_F from the job's newest
// square item (number 1, number 2 + 1) while items are entered by hand: Next_TanpinNo_Kaku. A hook, so
// a test of its callers can stand in for it.
extern std::function<void()> Next_TanpinNo;

// Next_TanpinNo back to Next_TanpinNo_Kaku.
void Reset_TanpinNo_State();

}  // namespace mrx6
