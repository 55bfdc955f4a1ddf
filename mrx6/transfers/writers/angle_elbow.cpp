// A variable-angle elbow as one angle-specified MRX4 record; the three codes differ only in the columns
// of their two leg fields. No openings.
#include "mrx6/transfers/writers/angle_elbow.h"

#include <string>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// The leg fields of a code at one end.
enum class Leg { C_Of_End, C_Beyond, L_Of_End };

// A leg C shortened by what its F lacks of the end's straight length.
double Leg_Value(Leg leg, const Item_End& end) {
  if (leg == Leg::L_Of_End) return Col(end.L());
  const double c = Col("C" + std::to_string(leg == Leg::C_Beyond ? end.e + 2 : end.e));
  const double f = Col(end.F());
  const int16_t straight = Straight_Of(end);
  return f >= straight ? c : c + f - straight;
}

void Angle_Elbow(const char* code, const char* label, Leg leg) {
  Inp_Rec rec = Kaku_Rec_Start(code, label);
  Flag(rec, 12, Col_Not("ﾘﾌﾞＩＤ", 0));
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Is("内ﾊｾﾞID", 2));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  const char letter = Pair_Letter(End_Pair());
  End_Letter(rec, letter);
  // These elbows turn round by a butt joint at end 2.
  const bool swapped = Butt_Swapped(letter, 2);
  const Item_End a{swapped ? 2 : 1}, b{swapped ? 1 : 2};  // a is written first, at 20
  auto larger = [](const Item_End& end) { return Larger_Col(end.F(), Straight_Of(end)); };
  Body_Put(rec, {
                    I16(16, a.F(), larger(a)),
                    I16(18, b.F(), larger(b)),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Of(a.H().c_str())),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, b.H(), Height_Of(b.H().c_str())),
                    I16(28, "UP", Plate_Rise(swapped)),
                    I16(30, "脚", Leg_Value(leg, a)),
                    I16(32, "脚", Leg_Value(leg, b)),
                    Mbf(34, Col("Sita1")),
                    I16(38, "端シロ", End_Siro(a.e)),
                    I16(40, "端シロ", End_Siro(b.e)),
                    I16(42, "接続口シロ", Port_Siro()),
                    I16(44, "数量", Col("数量")),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

void Inp_KahenUchi_17() { Angle_Elbow("17", "17角度指定エルボ１", Leg::C_Of_End); }
void Inp_KahenSin_18() { Angle_Elbow("18", "18角度指定エルボ２", Leg::C_Beyond); }
void Inp_KahenHankei_19() { Angle_Elbow("19", "19角度指定エルボ３", Leg::L_Of_End); }

}  // namespace

void Register_Angle_Elbow_Writers() {
  Register_MRX4_Writer("Inp_KahenUchi_17", Inp_KahenUchi_17);
  Register_MRX4_Writer("Inp_KahenSin_18", Inp_KahenSin_18);
  Register_MRX4_Writer("Inp_KahenHankei_19", Inp_KahenHankei_19);
}

}  // namespace mrx6::mrx4
