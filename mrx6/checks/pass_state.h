// The state of one pass of the shape dispatcher and the values around it that the input checks read and
// write. The pass flags and verdicts are the dispatcher's own. The figures' measurements below are
// written by the figures (above the checks) and read by the checks, so they live in the lower library.
// The per-end development settings, the imported member's thickness and the printed sizes are written
// by the development settings store, the CAD-link import and the report run, none of them built yet;
// the checks are their only readers so far, so they live here with them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/item_working_state.h"  // Angle_Zai, which the block conversion sets
#include "mrx6/common/opening_face_state.h"

namespace mrx6 {

// ---- The pass (the dispatcher's own flags).
// 1 when the check or the dispatcher found an input error in this pass, else 0.
extern int16_t Input_Error;
// -1 when the item may not be registered (the registration button shows message 73).
extern int16_t Regist_NG;
// -1 when the item cannot be developed / converted for MRX.
extern int16_t Tenkai_NG;
extern int16_t MRX_NG;
// The condition texts of the two verdicts, Tenkai_NG_Text and MRX_Reason, stand in check_state.h.
// The standard outer radius of an elbow (the smaller width plus the inner radius).
extern double R2_Std;

// ---- What the checks and the figures measure for the entry form's options (the options themselves,
// ---- Tate_Hokyo, Guide_Ari, Tailot, Uchibari_Atsu and the rest, are the entry form's own, in
// ---- entry_option_state.h).
extern int32_t Guide_Len;   // the guide-vane length the figure measured
extern int16_t Tate_Hokyo_Su2;
extern double Tate_Hokyo_Len2;

// ---- What the figures leave for the job-specification refresh.
extern std::vector<double> Item_Length;
extern std::array<double, 4> SKan_Len;
// (Haze_CheckLen, Haze_CheckLenKind and the three Enable flags stand in check_state.h.)

// ---- Specification, development and import values the checks read.
// Per connection end 0-4: its joint-method text and its flange allowance. The text is the classification's
// copy of the joint the entry form showed, for the checks at the form; a development reads the joint of
// the item it is handed (Development_Joint) and only the margins here.
struct FG_Siro_Rec {
  std::string Kouhou;
  double FG_W = 0;
  double FG_Kaesi = 0;
};
extern std::array<FG_Siro_Rec, 5> FG_Siro;
// The second margin of an end joined ﾒｯﾂ (the set-back row of the ﾒｯﾂ angle table), ends 0-4: the
// classification sets it and leaves the end's FG_Kaesi 0, which a development run sets to it at its end.
extern std::array<double, 5> Metz_Siro;
// Per connection end 1-4 (element 0 unused): joint method and two lengths, the first the joint length.
struct Joint_Rec_Type {
  std::string Kouhou;
  double Len1 = 0;
  double Len2 = 0;
};
extern std::array<Joint_Rec_Type, 5> Joint_Rec;
// (Hago_FGHeight, the FG seam heights of a hopper's or paddle's ends, which the hopper check sets, stands
// with the opening face state in mrx6/common/opening_face_state.h.)
// The plate thickness of the CAD-link member being imported (9999 = not given).
extern double Buzai_Thickness;
// The printed item's sizes by dimension symbol (the variable elbow reads F1, F2, R1, R2 of it).
extern std::array<double, 41> Print_Sizes;

// Everything above back to its state before the first pass.
void Reset_Pass_State();

}  // namespace mrx6
