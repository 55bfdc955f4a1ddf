// A sloped item as one MRX4 record without openings or straights. The slope direction (勾配向き) says
// which heights the rise Up lifts; the lift comes after the corrections.
#include "mrx6/transfers/writers/sloped.h"

#include <initializer_list>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// True when the item's 勾配向き equals one of the given numbers. The writers ask with the directions
// that matter to one field, so a direction nobody lists falls through to false and leaves that
// field at its plain value.
bool Slope_In(std::initializer_list<int> directions) {
  for (int d : directions)
    if (Col_Is("勾配向き", d)) return true;
  return false;
}

// A corrected height, lifted by Up when `lift`: the stored value plus Up, converted again.
double Height_Lifted(const char* column, bool lift) {
  // The corrected height becomes a whole 16-bit number before Up is added, so a fraction in the
  // height is settled on its own and never joins one in Up. With H1 300, a correction of +1 and Up
  // 15, this gives 301 and then 316.
  const int16_t h = Int16_Of(Height_Of(column), column);
  return lift ? h + Col("Up") : h;
}

void Inp_KoubaiTankan_C8() {
  Inp_Rec rec = Kaku_Rec_Start("C8", "C8短 管  (斜)");
  Flag(rec, 13, true);
  Flag(rec, 12, Col_Not("ﾘﾌﾞＩＤ", 0));
  // Has to run before the letter is chosen, because the end pair is built from the kinds it sets.
  Inp_SetuKind_Set();
  End_Letter(rec, Pair_Letter(End_Pair()));
  // The height at 22 is never lifted here; the rise has its own field at 18. With Up 15,
  // directions 0 and 4 write 15 there and direction 3 writes 0. The entries follow one another
  // without a gap from 16 to 87, so a changed length must be made up in the neighbouring Nul.
  Body_Put(rec, {
                    Nul(16, 2),
                    I16(18, "Up", Slope_In({0, 4}) ? Col("Up") : 0),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "L1", Col("L1")),
                    Txt(26, 2, "4"),
                    I16(28, "数量", Col("数量")),
                    Nul(30, 58),
                });
  Inp_Rec_Put(rec);
}

// 向きID 0 lists end 1 first, 1 end 2 first; any other writes only the quantity.
void Inp_KoubaiErubo_C5() {
  Inp_Rec rec = Kaku_Rec_Start("C5", "C5エルボ  (斜)");
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Is("内ﾊｾﾞID", 2));
  Inp_SetuKind_Set();
  // End 2 comes first in this pair, unlike in the other sloped writers, and that does not depend
  // on 向きID. A plain end 1 with 2工法ID 2 gives "h" here and "H" there.
  End_Letter(rec, Pair_Letter(End_Pair_Reversed()));
  // The head, the flags and the end letter are already in the record at this point, so such an
  // item still goes out as a valid entry with its quantity at 40.
  if (!Col_Is("向きID", 0) && !Col_Is("向きID", 1)) {
    Body_Put(rec, {Nul(16, 24), I16(40, "数量", Col("数量")), Nul(42, 46)});
    Inp_Rec_Put(rec);
    return;
  }
  const bool turned = Col_Is("向きID", 1);
  const Item_End a{turned ? 2 : 1}, b{turned ? 1 : 2};
  // One direction lifts both heights: 3 when end 1 is listed first, 5 when end 2 is. Direction 5
  // on an item that is not turned lifts nothing.
  const bool lift = Slope_In({turned ? 5 : 3});
  // The two tests below exclude each other, and a direction in neither leaves 0. The negative
  // value goes with the lifted heights: 向きID 0 and direction 3 with Up 15 write −15 here and raise
  // H1 301 to 316, while direction 7 writes 15 and leaves 301.
  double at38 = 0;
  if (Slope_In({turned ? 1 : 7})) at38 = Col("Up");
  if (Slope_In({turned ? 5 : 3})) at38 = -Col("Up");
  Body_Put(rec, {
                    I16(16, "0", 0),
                    I16(18, "0", 0),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Lifted(a.H().c_str(), lift)),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, b.H(), Height_Lifted(b.H().c_str(), lift)),
                    I16(28, "地板UP", turned ? Col("地板UP（1）") : -Col("地板UP（1）")),
                    I16(30, a.F(), Col(a.F())),
                    I16(32, b.F(), Col(b.F())),
                    I16(34, "端シロ", End_Siro(static_cast<int16_t>(a.e))),
                    I16(36, "端シロ", End_Siro(static_cast<int16_t>(b.e))),
                    I16(38, "Up", at38),
                    I16(40, "数量", Col("数量")),
                    Nul(42, 46),
                });
  Inp_Rec_Put(rec);
}

// Labelled as the S-curve; W1 stands for both ends' width, as MRX4 reads it.
void Inp_KoubaiSCurve_C7() {
  Inp_Rec rec = Kaku_Rec_Start("C7", "41Ｓカーブ");
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  End_Letter(rec, Pair_Letter(End_Pair()));
  // Direction 2 lifts both heights and writes −Up at 38; direction 6 writes +Up and lifts neither.
  const bool lift = Slope_In({2});
  // F1 carries the side of the offset in its sign: 60 for 向きID 0, −60 for 1. Another 向きID writes 0
  // but, unlike in the elbow, keeps the rest of the record.
  const double offset = Col_Is("向きID", 0) ? Col("F1") : Col_Is("向きID", 1) ? -Col("F1") : 0;
  double at38 = 0;
  if (Slope_In({2})) at38 = -Col("Up");
  if (Slope_In({6})) at38 = Col("Up");
  Body_Put(rec, {
                    I16(16, "0", 0),
                    I16(18, "0", 0),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Lifted("H1", lift)),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "H2", Height_Lifted("H2", lift)),
                    I16(28, "地板UP", Col("地板UP（1）")),
                    I16(30, "F1", offset),
                    I16(32, "L1", Col("L1")),
                    I16(34, "端シロ", End_Siro(1)),
                    I16(36, "端シロ", End_Siro(2)),
                    I16(38, "Up", at38),
                    I16(40, "数量", Col("数量")),
                    Nul(42, 2),
                    Chr2(44, 8241),  // "1" and a blank
                    Nul(46, 4),
                    Chr2(50, Two_Blanks),
                    Nul(52, 36),
                });
  Inp_Rec_Put(rec);
}

// The hopper's two slope values and the heights they lift, by 勾配向き.
struct Hopper_Slope {
  int direction;
  int at40, at42;  // −1, 0 or 1 times Up
  // Named after the record offsets they act on: H1 at 22 and H2 at 26.
  bool lift22, lift26;
};
// The lifts follow the negative values crosswise: −1 at 40 lifts H2, −1 at 42 lifts H1, and
// positive values lift nothing. A new or changed row should keep to this pairing.
constexpr Hopper_Slope Hopper_Slopes[] = {
    {1, -1, 0, false, true}, {2, -1, -1, true, true}, {3, 0, -1, true, false},
    {5, 0, 1, false, false}, {6, 1, 1, false, false}, {7, 1, 0, false, false},
};

void Inp_KoubaiHopper_C6() {
  Inp_Rec rec = Kaku_Rec_Start("C6", "31ホッパー  (斜)");
  Flag(rec, 13, true);
  Flag(rec, 12, Col_Is("ﾊｾﾞＩＤ", 1));
  Flag(rec, 14, Col_Not("ﾘﾌﾞＩＤ", 0));
  Inp_SetuKind_Set();
  End_Letter(rec, Pair_Letter(End_Pair()));
  Hopper_Slope slope{0, 0, 0, false, false};
  // Each direction has one row at most, so the order of the table does not matter. Directions
  // without a row, such as 4, keep the zeros and write both heights unlifted.
  for (const Hopper_Slope& s : Hopper_Slopes)
    if (Slope_In({s.direction})) slope = s;
  const double up = slope.at40 != 0 || slope.at42 != 0 ? Col("Up") : 0;
  // The widths are compared as they are written, corrected and converted, so the sign of F1 agrees
  // with the fields at 20 and 24. W1 200 against W2 300 compares 202 with 302 and gives −F1; equal
  // widths keep F1 positive.
  const int16_t w1 = Int16_Of(Width_Of("W1"), "W1"), w2 = Int16_Of(Width_Of("W2"), "W2");
  Body_Put(rec, {
                    I16(16, "0", 0),
                    I16(18, "0", 0),
                    I16(20, "W1", w1),
                    I16(22, "H1", Height_Lifted("H1", slope.lift22)),
                    I16(24, "W2", w2),
                    I16(26, "H2", Height_Lifted("H2", slope.lift26)),
                    I16(28, "F1", w1 < w2 ? -Col("F1") : Col("F1")),
                    I16(30, "地板UP", Col("地板UP（1）")),
                    I16(32, "L1", Col("L1")),
                    I16(34, "端シロ", End_Siro(1)),
                    I16(36, "端シロ", End_Siro(2)),
                    Nul(38, 2),
                    I16(40, "勾配", slope.at40 * up),
                    I16(42, "勾配", slope.at42 * up),
                    I16(44, "数量", Col("数量")),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

}  // namespace

// The strings are the keys the writers are found by, so they must stay as they are even if a
// function is renamed.
void Register_Sloped_Writers() {
  Register_MRX4_Writer("Inp_KoubaiTankan_C8", Inp_KoubaiTankan_C8);
  Register_MRX4_Writer("Inp_KoubaiErubo_C5", Inp_KoubaiErubo_C5);
  Register_MRX4_Writer("Inp_KoubaiSCurve_C7", Inp_KoubaiSCurve_C7);
  Register_MRX4_Writer("Inp_KoubaiHopper_C6", Inp_KoubaiHopper_C6);
}

}  // namespace mrx6::mrx4
