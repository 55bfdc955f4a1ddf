// The offset pipes as one MRX4 record each, without openings. The S-curve and the crank turn round when
// both ends are of kind 2 and end 2 is a butt joint; the drum never does.
#include "mrx6/transfers/writers/s_curve.h"

#include <string>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// The offset at 30: F of the first-listed end for 向きID 0, else F of the other end, negative.
double Offset_Of(const Item_End& first, const Item_End& other) {
  return Col_Is("向きID", 0) ? Col(first.F()) : -Col(other.F());
}

// The pipe length less the two straights, whose sum must itself fit 16 bits.
double Middle_Length(int16_t at16, int16_t at18) {
  return Col("L1") - Int16_Of(static_cast<double>(at16) + at18, "直の和");
}

void Inp_SCurve_41() {
  Inp_Rec rec = Kaku_Rec_Start("41", "41Ｓカーブ");
  Flag(rec, 12, Col_Not("ﾘﾌﾞＩＤ", 0));
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  const char letter = Pair_Letter(End_Pair());
  End_Letter(rec, letter);
  const bool reversed = Butt_Swapped(letter, 2);
  const Item_End a{reversed ? 2 : 1}, b{reversed ? 1 : 2};  // a is written first
  const int16_t at16 = Larger_Col(a.S(), Straight_Of(a));
  const int16_t at18 = Larger_Col(b.S(), Straight_Of(b));
  // Split joints through an angle are "a" with −2 here, the other way round from the elbow's.
  const bool by_angle = Col_Is("分割工法1", 2);
  Body_Put(rec, {
                    I16(16, a.S(), at16),
                    I16(18, b.S(), at18),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Of(a.H().c_str())),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, b.H(), Height_Of(b.H().c_str())),
                    I16(28, "地板UP", reversed ? -Col("地板UP（1）") : Col("地板UP（1）")),
                    I16(30, "F", Offset_Of(a, b)),
                    I16(32, "L1", Middle_Length(at16, at18)),
                    I16(34, "端シロ", End_Siro(a.e)),
                    I16(36, "端シロ", End_Siro(b.e)),
                    I16(38, "接続口シロ", Port_Siro()),
                    I16(40, "数量", Col("数量")),
                    Nul(42, 4),
                    Txt(46, 2, Col_Int_Text("分割数")),
                    Nul(48, 2),
                    Txt(50, 2, by_angle ? "a" : "t"),
                    I16(52, "分割寸法", by_angle ? Inp_BunAngle_Get().value_or(0) : Inp_ChokuSun[1]),
                    I16(54, "分割方法", by_angle ? -2 : -1),
                    Nul(56, 32),
                });
  Inp_Rec_Put(rec);
}

// The largest of 0, the end's allowance or straight, its S and its R column, each column taken rounded
// only when it is above what stands.
int16_t Crank_Run(const Item_End& end) {
  int16_t most = Inp_LargerI2(0, Inp_LargerI2(End_Siro(static_cast<int16_t>(end.e)), Straight_Of(end)));
  for (const std::string& column : {end.S(), std::string(end.e == 1 ? "R5" : "R7")}) {
    const double v = Col(column);
    if (v > most) most = Int16_Of(v, column.c_str());
  }
  return most;
}

void Inp_Crank_43() {
  Inp_Rec rec = Kaku_Rec_Start("43", "43クランク");
  Flag(rec, 12, Col_Is("ﾊｾﾞＩＤ", 1));
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  const char letter = Pair_Letter(End_Pair());
  End_Letter(rec, letter);
  const bool reversed = Butt_Swapped(letter, 2);
  const Item_End a{reversed ? 1 : 2}, b{reversed ? 2 : 1};  // a is written first: end 2 when normal
  Body_Put(rec, {
                    I16(16, "直", Crank_Run(a)),
                    I16(18, "直", Crank_Run(b)),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Of(a.H().c_str())),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, b.H(), Height_Of(b.H().c_str())),
                    I16(28, "地板UP", reversed ? Col("地板UP（1）") : -Col("地板UP（1）")),
                    I16(30, "F", Offset_Of(b, a)),
                    I16(32, "L1", Col("L1")),
                    I16(34, "端シロ", End_Siro(static_cast<int16_t>(a.e))),
                    I16(36, "-1", -1),
                    I16(38, "-1", -1),
                    I16(40, "端シロ", End_Siro(static_cast<int16_t>(b.e))),
                    I16(42, "接続口シロ", Port_Siro()),
                    I16(44, "数量", Col("数量")),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

// No port allowance and no split joint.
void Inp_Taiko_42() {
  Inp_Rec rec = Kaku_Rec_Start("42", "42タイコ");
  Flag(rec, 12, Col_Is("ﾊｾﾞＩＤ", 1));
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  End_Letter(rec, Pair_Letter(End_Pair()));
  const Item_End one{1}, two{2};
  const int16_t at16 = Larger_Col(one.S(), Straight_Of(one));
  const int16_t at18 = Larger_Col(two.S(), Straight_Of(two));
  Body_Put(rec, {
                    I16(16, "S1", at16),
                    I16(18, "S2", at18),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "W2", Width_Of("W2")),
                    I16(26, "H2", Height_Of("H2")),
                    I16(28, "地板UP", Col("地板UP（1）")),
                    I16(30, "F", Offset_Of(one, two)),
                    I16(32, "L1", Middle_Length(at16, at18)),
                    I16(34, "端シロ", End_Siro(1)),
                    I16(36, "端シロ", End_Siro(2)),
                    I16(38, "数量", Col("数量")),
                    Nul(40, 48),
                });
  Inp_Rec_Put(rec);
}

}  // namespace

void Register_S_Curve_Writers() {
  Register_MRX4_Writer("Inp_SCurve_41", Inp_SCurve_41);
  Register_MRX4_Writer("Inp_Crank_43", Inp_Crank_43);
  Register_MRX4_Writer("Inp_Taiko_42", Inp_Taiko_42);
}

}  // namespace mrx6::mrx4
