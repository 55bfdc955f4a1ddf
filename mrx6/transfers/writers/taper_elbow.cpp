// Taper elbows and joint elbows as one MRX4 record each, without openings. The taper elbows take their
// end letter from the kinds with end 2 first; the joint elbows look at end 2 alone.
#include "mrx6/transfers/writers/taper_elbow.h"

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// The letter of a joint elbow: "a" for an end 2 of kind 2, else "t".
char Joint_Letter() { return Inp_SetuKind[2] == 2 ? 'a' : 't'; }

// The end-plate count of a one-piece elbow: 2 when its length is above the split size.
int16_t Plate_Count(double length) { return Long_Of(length, "ツマ板の長さ") > TumaBun_Size ? 2 : 1; }

void Inp_SotoTaperErubo_A8() {
  Inp_Rec rec = Kaku_Rec_Start("A8", "A8内角外直エルボ");
  Flag(rec, 12, Col_Is("内ﾊｾﾞID", 1));
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  const char letter = Pair_Letter(End_Pair_Reversed());
  End_Letter(rec, letter);
  // A butt joint at end 1 is not enough to swap the ends, as the letter counts too: 1工法ID 8 with
  // 2工法ID 3 gives "a" and puts end 1 first, while 9 with a plain end 2 gives "H" and keeps end 2
  // first.
  const bool swapped = Butt_Swapped(letter, 1);
  const Item_End a{swapped ? 1 : 2}, b{swapped ? 2 : 1};  // a is written first, at 20
  // The lengths at 30 and 32 use the stored widths without correction, and each subtracts the C of
  // the opposite end: W2 250 + F2 450 − C1 30 = 670. Only the height of the end written first goes
  // into the record.
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Of(a.H().c_str())),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, a.F(), Col(a.F())),
                    I16(28, b.F(), Col(b.F())),
                    I16(30, a.W() + " + " + a.F() + " − " + b.C(), Col(a.W()) + Col(a.F()) - Col(b.C())),
                    I16(32, b.W() + " + " + b.F() + " − " + a.C(), Col(b.W()) + Col(b.F()) - Col(a.C())),
                    Nul(34, 4),
                    I16(38, "数量", Col("数量")),
                    I16(40, "接続口シロ", Port_Siro()),
                    Nul(42, 46),
                });
  Inp_Rec_Put(rec);
}

// Offset 12 marks the inner seam only where a straight stands at an end.
void Inner_Seam_Flag(Inp_Rec& rec, int16_t at16, int16_t at18) { Flag(rec, 12, (at16 > 0 || at18 > 0) && Col_Is("内ﾊｾﾞID", 1)); }

void Inp_UchiTaperErubo_15() {
  Inp_Rec rec = Kaku_Rec_Start("15", "15内直エルボ");
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Not("ﾘﾌﾞＩＤ", 0));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  const char letter = Pair_Letter(End_Pair_Reversed());
  End_Letter(rec, letter);
  const bool swapped = Butt_Swapped(letter, 1);
  const Item_End a{swapped ? 1 : 2}, b{swapped ? 2 : 1};
  // Each end takes the larger of its own S and its own straight: S2 50 against a straight of 80
  // gives 80. An FG end has no straight, so its S stands.
  const int16_t at16 = Larger_Col(a.S(), Inp_ChokuSun[a.e]);
  const int16_t at18 = Larger_Col(b.S(), Inp_ChokuSun[b.e]);
  // Set here and not with the other flags because it depends on both straights just worked out.
  Inner_Seam_Flag(rec, at16, at18);
  // The outer radius is written when the narrower end (end 2 of equal ends) reaches past it.
  const bool narrow_2 = Col("W1") >= Col("W2");
  // The end is chosen by the stored widths and has nothing to do with the swap above. The S
  // subtracted is that of the other end.
  const double d = narrow_2 ? Col("W2") + Col("F2") - Col("S1") : Col("W1") + Col("F1") - Col("S2");
  // The sum must be strictly above R2. W2 300 + F2 450 − S1 350 = 400 against R2 400 writes 0;
  // with S1 349 the sum is 401 and R2 400 is written.
  const double r2 = Long_Of(d, "W + F − S") > Col("R2") ? Col("R2") : 0;
  // Each F is shortened by the straight of the opposite end, not its own: F2 450 − 350 = 100 at 26
  // and F1 500 − 80 = 420 at 28. The pairing through a and b keeps this true when the ends are
  // swapped.
  Body_Put(rec, {
                    I16(16, a.S(), at16),
                    I16(18, b.S(), at18),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Of(a.H().c_str())),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, a.F(), Col(a.F()) - at18),
                    I16(28, b.F(), Col(b.F()) - at16),
                    I16(30, "R2", r2),
                    I16(32, "端シロ", End_Siro(a.e)),
                    I16(34, "端シロ", End_Siro(b.e)),
                    I16(36, "接続口シロ", Port_Siro()),
                    I16(38, "数量", Col("数量")),
                    Nul(40, 48),
                });
  Inp_Rec_Put(rec);
}

// End 2 is written first in every case; no butt joint swaps the ends of this record.
void Inp_UchiTaperSotoKaku_16() {
  Inp_Rec rec = Kaku_Rec_Start("16", "15内直外角エルボ");
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Not("ﾘﾌﾞＩＤ", 0));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  // Must come before the plate count, which compares with the split size, and before the body,
  // which writes the two joint allowances.
  Inp_TumaBun_Set();
  End_Letter(rec, Pair_Letter(End_Pair_Reversed()));
  const int16_t at16 = Larger_Col("S2", Inp_ChokuSun[2]);
  const int16_t at18 = Larger_Col("S1", Inp_ChokuSun[1]);
  Inner_Seam_Flag(rec, at16, at18);
  // Only 分割数 1 lets the size decide. The sum 300 + 500 + 300 + 450 = 1550 stays one plate at a
  // split size of 1550 and becomes two at 1549. 分割数 12 gives one plate however long the item is,
  // and its field at 48 has room for the first digit alone.
  const int16_t plates = Col_Is("分割数", 1) ? Plate_Count(Col("W1") + Col("F1") + Col("W2") + Col("F2")) : 1;
  // Decides two fields together: "a" at 50 with the angle's dimension at 52, which is 0 when none
  // is found, or "t" with the straight of end 1.
  const bool by_angle = Col_Is("分割工法1", 2);
  Body_Put(rec, {
                    I16(16, "S2", at16),
                    I16(18, "S1", at18),
                    I16(20, "W2", Width_Of("W2")),
                    I16(22, "H2", Height_Of("H2")),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "F2", Col("F2") - at18),
                    I16(28, "F1", Col("F1") - at16),
                    I16(30, "ツマ板枚数", plates),
                    I16(32, "端シロ", End_Siro(2)),
                    I16(34, "端シロ", End_Siro(1)),
                    Nul(36, 2),
                    I16(38, "数量", Col("数量")),
                    Nul(40, 2),
                    Txt(42, 2, Int_Text(plates)),
                    I16(44, "繋ぎシロ１", TumaBun_Tunagi[1]),
                    I16(46, "繋ぎシロ２", TumaBun_Tunagi[2]),
                    Txt(48, 1, Col_Int_Text("分割数")),
                    Nul(49, 1),
                    Txt(50, 2, by_angle ? "a" : "t"),
                    I16(52, "分割寸法", by_angle ? Inp_BunAngle_Get().value_or(0) : Inp_ChokuSun[1]),
                    Nul(54, 34),
                });
  Inp_Rec_Put(rec);
}

// The end-plate lengths of the joint elbows take their curve with 3.141592 over 2, as MRX4 has always
// been sent them.
void Inp_Erubo_27() {
  Inp_Rec rec = Kaku_Rec_Start("27", "27エルボ ／");
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Not("ﾘﾌﾞＩＤ", 0));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_TumaBun_Set();
  const char letter = Joint_Letter();
  End_Letter(rec, letter);
  // The straights are paired crosswise: F1 − R1 is held against the straight of end 2, and F2 − R1
  // against that of end 1. With F1 400, R1 150 and a straight of 30 the result is 250. When the
  // difference is the smaller or negative, the straight is used.
  const int16_t at16 = Inp_LargerI2(Int16_Of(Col("F1") - Col("R1"), "F1 − R1"), Inp_ChokuSun[2]);
  const int16_t at18 = Inp_LargerI2(Int16_Of(Col("F2") - Col("R1"), "F2 − R1"), Inp_ChokuSun[1]);
  // Worked out ahead of the body because the cut of the outer radius below needs it as well.
  const int16_t at34 = End_Siro(2);
  // An outer radius that meets the inner one across the narrower end is cut back by the end's straight.
  const int32_t p = Long_Of((Col("W1") >= Col("W2") ? Col("W2") : Col("W1")) + Col("R1"), "W + R1");
  double outer = Col("R2");
  // Only an exact match is cut back. With a narrower width of 250 and R1 150, R2 400 matches:
  // letter "t" with a straight of 30 writes 400 − 30 − 25 = 345, and letter "a" with an end
  // allowance of 30 writes 370. R2 401 is written unchanged.
  if (Col("R2") == p) outer = letter == 't' ? Col("R2") - Inp_ChokuSun[2] - 25 : Col("R2") - at34;
  const double r1 = Col("R1"), r2 = Col("R2");
  // Uses the stored R2, not the radius cut back above. For W 300, F 400, R1 150 and R2 450 it is
  // 942.48 + 250 + 250 + 300 = 1742.48. The plate count compares the whole number 1742, so a split
  // size of 1742 still gives one plate and 1741 gives two.
  const double length = (r1 + r2) * 3.141592 / 2 + (Col("W1") + Col("F1") - r2) + (Col("W2") + Col("F2") - r2) + Col("W1");
  // Subtracting at18 and at16 leaves R1 in the fields at 30 and 32 whenever the difference was the
  // larger: 400 − (400 − 150) = 150. A longer straight leaves less.
  Body_Put(rec, {
                    I16(16, "F1 − R1", at16),
                    I16(18, "F2 − R1", at18),
                    I16(20, "W2", Width_Of("W2")),
                    I16(22, "H2", Height_Of("H2")),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "R2", outer),
                    Nul(28, 2),
                    I16(30, "F2", Col("F2") - at18),
                    I16(32, "F1", Col("F1") - at16),
                    I16(34, "端シロ", at34),
                    I16(36, "ツマ板枚数", Plate_Count(length)),
                    I16(38, "接続口シロ", Port_Siro()),
                    I16(40, "数量", Col("数量")),
                    I16(42, "1000", 1000),
                    I16(44, "1000", 1000),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

// No straights are fetched for this record: F1, F2 and R2 are written as stored, and 16 to 19 stay
// zero.
void Inp_UchiKakuErubo_A1() {
  Inp_Rec rec = Kaku_Rec_Start("A1", "A1エルボ ／ (内角)");
  Flag(rec, 12, Col_Is("内ﾊｾﾞID", 1));
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_TumaBun_Set();
  End_Letter(rec, Joint_Letter());
  const double r2 = Col("R2");
  // F1 + F2 stands where code 27 has the inner curve, so R1 takes no part. With W 300, F 400 and
  // R2 450 the sum is 800 + 706.86 + 250 + 250 + 300 = 2306.86, compared as 2307: one plate at a
  // split size of 2307, two at 2306.
  const double length = (Col("F1") + Col("F2")) + r2 * 3.141592 / 2 + (Col("W1") + Col("F1") - r2) +
                        (Col("W2") + Col("F2") - r2) + Col("W1");
  // The width of end 2 is negated after its correction, so W2 300 with +2 is written as −302, not
  // −298.
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, "W2", -Width_Of("W2")),
                    I16(22, "H2", Height_Of("H2")),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "F2", Col("F2")),
                    I16(28, "F1", Col("F1")),
                    I16(30, "R2", r2),
                    Nul(32, 2),
                    I16(34, "端シロ", End_Siro(2)),
                    I16(36, "ツマ板枚数", Plate_Count(length)),
                    I16(38, "接続口シロ", Port_Siro()),
                    I16(40, "数量", Col("数量")),
                    I16(42, "1000", 1000),
                    I16(44, "1000", 1000),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

}  // namespace

// A writer is reached only through the name given here, so each new one in this group needs its
// own line.
void Register_Taper_Elbow_Writers() {
  Register_MRX4_Writer("Inp_SotoTaperErubo_A8", Inp_SotoTaperErubo_A8);
  Register_MRX4_Writer("Inp_UchiTaperErubo_15", Inp_UchiTaperErubo_15);
  Register_MRX4_Writer("Inp_UchiTaperSotoKaku_16", Inp_UchiTaperSotoKaku_16);
  Register_MRX4_Writer("Inp_Erubo_27", Inp_Erubo_27);
  Register_MRX4_Writer("Inp_UchiKakuErubo_A1", Inp_UchiKakuErubo_A1);
}

}  // namespace mrx6::mrx4
