// The shared state of an MRX4 transfer: the transfer group with its three item sets, and the working
// values of one run that the run, the head, list and opening builders, the field helpers and the record
// writers share. These are the transfer's own values: the development's size corrections of the same
// names (tenkai_size_hosei.h) are other values, which is why all of it lives in namespace mrx4.
//
// Arrays that the transfer's code indexes from 1 (Inp_Koho(1..4), Hosei_S(1..3) ...) are indexed the same way
// here; element 0 is unused.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/db/recordset.h"
#include "platform/text/error.h"

namespace mrx6::mrx4 {

// A value of the current item that its record cannot carry (a 数量 beyond one byte, a thickness id
// beyond the correction table, more openings than a record holds, a missing number): the run stops, its
// files are not copied, and the message names the item and the value.
class Transfer_Stop : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};
// A value that only the current item cannot be sent with (a closing plate of a thickness MRX4 has no
// code for): the item gets no record and is listed with the reason, and the run goes on.
class Item_Refused : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// ---- The transfer group, set by the selection form.
extern int16_t Tensou_Zai_ID;          // ﾀﾞｸﾄ材質ＩＤ of the group
extern std::string Tensou_Ita_Jouken;  // "<=5" (1.2以下) or ">=6" (1.5以上)
extern int16_t Tensou_End_Flag;        // 0 prepared, -1 once a run completed
extern db::Recordset Tensou_Kaku_Rs;   // square items, by 入力ＩＤ
extern db::Recordset Tensou_Kaikou_Rs; // their openings, by 入力ＩＤ
extern db::Recordset Tensou_Maru_Rs;   // round items, by 丸副入力ID

// The thickness condition as a comparison and its bound; anything but "<=n" or ">=n" is an Error.
struct Ita_Jouken {
  const char* op;  // "<=" or ">="
  int16_t bound;
};
Ita_Jouken Ita_Jouken_Parse(const std::string& condition);

// Opens the three item sets of the current job (Bukken_ID) for Tensou_Zai_ID and Tensou_Ita_Jouken,
// square items, openings, round items in that order, each replacing the previous set. The job, the
// material and the thickness bound go in as bound parameters.
void Tensou_Sets_Open();
// Closes the sets that are open.
void Tensou_Sets_Close();

// ---- The working values of a run (MRX変換_Init sets those not marked "kept").
extern int16_t Inp_RecNo;                 // the next record number, also the current list entry
extern std::string Inp_Shape;             // 形状名 of the current item, blanks trimmed
extern std::string Inp_Code;              // MRX4 code of the record being written
extern std::array<int16_t, 5> Inp_Koho;   // 1工法ID .. 4工法ID (kept)
extern int16_t Inp_TankanKind;            // 2 or 4 plates of a straight pipe (kept)
extern std::array<int16_t, 4> Hosei_S;    // S value (on widths) by 板厚ＩＤ1 .. 3 (kept)
extern std::array<int16_t, 4> Hosei_W;    // W value (on heights) by 板厚ＩＤ1 .. 3 (kept)
extern int16_t ItaKazu_Box6, ItaKazu_KiguBox, ItaKazu_Kigu;
extern std::array<int16_t, 3> KakuMaru_WH;  // 角丸 W + H limits for one and two plates (1, 2)
extern int16_t Tensou_Extra_Count;          // records beyond one per item of the split elbow
extern std::array<int16_t, 5> Inp_SetuKind; // MRX4 end kinds 1 .. 4 (kept)
extern std::array<int16_t, 5> Inp_ChokuSun; // straight lengths of ends 1 .. 4
extern int16_t TumaBun_Size;
extern std::array<int16_t, 3> TumaBun_Tunagi;  // 1, 2
extern int16_t Spot_Siro;
extern int16_t Heisi_Fukasi;

// The run's start values of the working values above.
void Run_State_Init();

void Reset_Transfer_State();

}  // namespace mrx6::mrx4
