// A T-pipe as one MRX4 record, without openings. Ends 1 and 2 are its sides; the record lists them as
// side A and side B by what each side has (a radius, a taper, neither), and every code gives each body
// field the same meaning: 16 the straight at end 3, 18 the straight of side A, 20 the width of end 3, 22
// the height, 24 and 26 the widths of sides A and B, 28 and 30 the L and F of side A, 32 and 44 the L
// and F of side B, 34 the straight of side B, 36 the allowance of end 3, 38 the larger allowance of the
// sides, 42 the quantity.
#include "mrx6/transfers/writers/tee_pipe.h"

#include <optional>
#include <string>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

struct TKan_Sides {
  Item_End a, b;
  std::optional<int16_t> at16, at18, at34;  // no value: the code leaves the field unwritten
  bool a_less_straights;                      // 28 and 30 less the straights at 18 and 16
  bool b_l_less_straight;                     // 32 less the straight at 34
  bool b_f_less_straight;                     // 44 less the straight at 16
};

// The head of a T-pipe record and its end kinds; the letter comes from end 3's kind and whether a side
// is plain.
Inp_Rec TKan_Start(const char* code, const char* label, int inner_seam_12, int inner_seam_14) {
  Inp_Rec rec = Kaku_Rec_Start(code, label);
  Flag(rec, 13, true);
  Flag(rec, 12, inner_seam_12 != 0 && Col_Is("内ﾊｾﾞID", inner_seam_12));
  Flag(rec, 14, inner_seam_14 != 0 && Col_Is("内ﾊｾﾞID", inner_seam_14));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  End_Letter(rec, Pair_Letter(Inp_TKan_SetuCode()));
  return rec;
}

// The larger of a difference of two columns and a straight length.
int16_t Larger_Diff(const std::string& x, const std::string& y, int end) {
  return Inp_LargerI2(Int16_Of(Col(x) - Col(y), (x + " − " + y).c_str()), Inp_ChokuSun[static_cast<std::size_t>(end)]);
}

Body_Field Maybe(int offset, const char* what, const std::optional<int16_t>& v) {
  return v ? I16(offset, what, *v) : Nul(offset, 2);
}

void TKan_Put(Inp_Rec& rec, const TKan_Sides& s) {
  const int16_t v16 = s.at16.value_or(0), v18 = s.at18.value_or(0), v34 = s.at34.value_or(0);
  Body_Put(rec, {
                    Maybe(16, "端3の直", s.at16),
                    Maybe(18, "A側の直", s.at18),
                    I16(20, "W3", Width_Of("W3")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, s.a.W(), Width_Of(s.a.W().c_str())),
                    I16(26, s.b.W(), Width_Of(s.b.W().c_str())),
                    I16(28, s.a.L(), Col(s.a.L()) - (s.a_less_straights ? v18 : 0)),
                    I16(30, s.a.F(), Col(s.a.F()) - (s.a_less_straights ? v16 : 0)),
                    I16(32, s.b.L(), Col(s.b.L()) - (s.b_l_less_straight ? v34 : 0)),
                    Maybe(34, "B側の直", s.at34),
                    I16(36, "端シロ", End_Siro(3)),
                    I16(38, "端シロ", Inp_LargerI2(End_Siro(1), End_Siro(2))),
                    Nul(40, 2),
                    I16(42, "数量", Col("数量")),
                    I16(44, s.b.F(), Col(s.b.F()) - (s.b_f_less_straight ? v16 : 0)),
                    Nul(46, 42),
                });
}

const Item_End End1{1}, End2{2};

void Inp_TKan_RR_74() {
  Inp_Rec rec = TKan_Start("74", "74Ｔ 管  (Ｒ－Ｒ)", 0, 2);
  const double r = Col("R1") >= Col("R2") ? Col("R1") : Col("R2");
  const int16_t at16 = Inp_LargerI2(Int16_Of(Col("F1") - r, "F1 − R"), Inp_ChokuSun[3]);
  const int16_t at18 = Larger_Diff("L2", "R2", 2);
  const int16_t at34 = Larger_Diff("L1", "R1", 1);
  TKan_Put(rec, {End2, End1, at16, at18, at34, true, true, true});
  Inp_Rec_Put(rec);
}

// Both sides square: no straights, the lengths as they are.
void Inp_TKan_KakuKaku_75() {
  Inp_Rec rec = TKan_Start("75", "75Ｔ 管  (角－角)", 0, 1);
  TKan_Put(rec, {End2, End1, std::nullopt, std::nullopt, std::nullopt, false, false, false});
  Inp_Rec_Put(rec);
}

// Side A the square side, side B the one with a radius.
void Inp_TKan_KakuR_76() {
  Inp_Rec rec = TKan_Start("76", "76Ｔ 管  (角－Ｒ)", 1, 2);
  const bool a_is_1 = Col_Is("R1", 0);
  const Item_End a = a_is_1 ? End1 : End2, b = a_is_1 ? End2 : End1;
  const std::string rb = "R" + std::to_string(b.e);
  const int16_t at16 = Larger_Diff(b.F(), rb, 3);
  const int16_t at34 = Larger_Diff(b.L(), rb, b.e);
  TKan_Put(rec, {a, b, at16, int16_t{0}, at34, false, false, false});
  Inp_Rec_Put(rec);
}

// A T-pipe whose tapered side the writer cannot find gets no record: the run lists it as not written.
void Inp_TKan_ChokuR_77() {
  const bool a_is_2 = Col_Above("C2", 0);
  if (!a_is_2 && !Col_Above("C1", 0)) return;
  Inp_Rec rec = TKan_Start("77", "77Ｔ 管  (直－Ｒ)", 1, 2);
  const Item_End a = a_is_2 ? End2 : End1, b = a_is_2 ? End1 : End2;
  const int16_t at16 = Inp_ChokuSun[3];
  const int16_t at18 = Larger_Diff(a.L(), a.C(), a.e);
  const int16_t at34 = Larger_Diff(b.L(), "R" + std::to_string(b.e), b.e);
  TKan_Put(rec, {a, b, at16, at18, at34, true, true, true});
  Inp_Rec_Put(rec);
}

void Inp_TKan_ChokuKaku_78() {
  const bool a_is_1 = Col_Is("C2", 0);
  if (!a_is_1 && !Col_Is("C1", 0)) return;
  Inp_Rec rec = TKan_Start("78", "78Ｔ 管  (直－角)", 1, 2);
  const Item_End a = a_is_1 ? End1 : End2, b = a_is_1 ? End2 : End1;
  const int16_t at16 = Inp_ChokuSun[3];
  const int16_t at18 = Larger_Diff(a.L(), a.C(), a.e);
  TKan_Put(rec, {a, b, at16, at18, int16_t{0}, true, false, true});
  Inp_Rec_Put(rec);
}

void Inp_TKan_ChokuChoku_79() {
  Inp_Rec rec = TKan_Start("79", "79Ｔ 管  (直－直)", 1, 0);
  const int16_t at16 = Inp_ChokuSun[3];
  const int16_t at18 = Larger_Diff("L1", "C1", 1);
  const int16_t at34 = Larger_Diff("L2", "C2", 2);
  TKan_Put(rec, {End1, End2, at16, at18, at34, true, true, true});
  Inp_Rec_Put(rec);
}

}  // namespace

std::string Inp_TKan_SetuCode() {
  return Int_Text(Inp_SetuKind[3]) + (Inp_SetuKind[1] == 1 || Inp_SetuKind[2] == 1 ? "1" : "2");
}

void Register_Tee_Pipe_Writers() {
  Register_MRX4_Writer("Inp_TKan_RR_74", Inp_TKan_RR_74);
  Register_MRX4_Writer("Inp_TKan_KakuKaku_75", Inp_TKan_KakuKaku_75);
  Register_MRX4_Writer("Inp_TKan_KakuR_76", Inp_TKan_KakuR_76);
  Register_MRX4_Writer("Inp_TKan_ChokuR_77", Inp_TKan_ChokuR_77);
  Register_MRX4_Writer("Inp_TKan_ChokuKaku_78", Inp_TKan_ChokuKaku_78);
  Register_MRX4_Writer("Inp_TKan_ChokuChoku_79", Inp_TKan_ChokuChoku_79);
}

}  // namespace mrx6::mrx4
