// A fixture stub as one MRX4 outlet record without openings. A straight stub (no flare, no rise) takes
// its offset fields from the straight item; an offset stub writes its flare.
#include "mrx6/transfers/writers/outlet.h"

#include <string>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// The plate-count text of one or two plates; none for more.
std::string Kigu_Plates() { return ItaKazu_Kigu == 1 ? "1t" : ItaKazu_Kigu == 2 ? "2t" : ""; }

// Inp_SpotSiro_Set runs here so that it precedes the bodies, which read Spot_Siro.
Inp_Rec Outlet_Start(const char* code, const char* label, bool offset) {
  Inp_Rec rec = Kaku_Rec_Start(code, label);
  Flag(rec, 13, offset);
  Inp_SpotSiro_Set();
  return rec;
}

void Inp_Fukidashi1_34() {
  Inp_Rec rec = Outlet_Start("34", "34吹き出し口 １", false);
  // The fold-back is written by itself at 26, 34 and 36 and taken off twice at 30 and 32. With a
  // fold-back of 10, an entered W1 of 500 gives 480 at offset 30, while offset 20 holds the
  // corrected width, 502 for a correction of 2.
  const int16_t port = SetuKuti_Tbl[0];
  // A Null ﾊｾﾞＩＤ counts as not spot-welded, so offsets 38 and 40 both get 1000. For ﾊｾﾞＩＤ 3 they
  // get the allowance and 0.
  const bool spot = Col_Is("ﾊｾﾞＩＤ", 3);
  // An empty text becomes a Nul row below, because Txt would fill the two bytes with blanks
  // instead of leaving them zero.
  const std::string plates = Kigu_Plates();
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "L1", Col("L1")),
                    I16(26, "内ヒョットコ", port),
                    I16(28, "C1", Col("C1")),
                    I16(30, "W1", Col("W1") - Int16_Of(2.0 * port, "2 × 内ヒョットコ")),
                    I16(32, "H1", Col("H1") - Int16_Of(2.0 * port, "2 × 内ヒョットコ")),
                    I16(34, "内ヒョットコ", port),
                    I16(36, "内ヒョットコ", port),
                    I16(38, "スポットシロ", spot ? Spot_Siro : 1000),
                    I16(40, "スポットシロ", spot ? 0 : 1000),
                    plates.empty() ? Nul(42, 2) : Txt(42, 2, plates),
                    I16(44, "数量", Col("数量")),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

void Inp_Fukidashi2_35() {
  Inp_Rec rec = Outlet_Start("35", "35吹き出し口 ２", false);
  // Must come before Inp_SetuKind[1] is read for the plate text.
  Inp_SetuKind_Set();
  const bool spot = Col_Is("ﾊｾﾞＩＤ", 3);
  std::string plates = Kigu_Plates();
  // The kind of end 1 overrides the plate count: kind 1 gives "1t" and kind 2 gives "1a". Any
  // other kind keeps the text from Kigu_Plates, which may be empty.
  if (Inp_SetuKind[1] == 1) plates = "1t";
  if (Inp_SetuKind[1] == 2) plates = "1a";
  // Offset 30 looks at end 1 alone, unlike Port_Siro, which accepts either end: method 8 at end 2
  // only still writes 0.
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "L1", Col("L1")),
                    Nul(26, 2),
                    I16(28, "C1", Col("C1")),
                    I16(30, "ドン付", Inp_Koho[1] == 8 || Inp_Koho[1] == 9 ? SetuKuti_Tbl[3] : 0),
                    I16(32, "0", 0),
                    Nul(34, 4),
                    I16(38, "スポットシロ", spot ? Spot_Siro : 1000),
                    I16(40, "スポットシロ", spot ? 0 : 1000),
                    plates.empty() ? Nul(42, 2) : Txt(42, 2, plates),
                    I16(44, "数量", Col("数量")),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

// Codes 36 and 37 on one body: 36 carries the inner fold-back at 36 and 42, 37 the end allowance at 40
// and the ドン付 setting at 42.
void Outlet_B(Inp_Rec& rec, bool offset, bool code_37) {
  // Rounded to 16 bits first, so that a straight stub's length at 32 is reduced by exactly the
  // number written at 16: C1 100 gives 120, and L1 300 leaves 180. An offset stub subtracts S1 as
  // read: L1 400 less S1 40 leaves 360.
  const int16_t at16 = Int16_Of(offset ? Col("S1") : Col("C1") + 20, offset ? "S1" : "C1 + 20");
  // Converted once and reused, so both ends of a straight stub carry identical sizes.
  const int16_t w = Int16_Of(Width_Of("W1"), "W1"), h = Int16_Of(Height_Of("H1"), "H1");
  // The columns S1, W2, H2, F2 and 地板UP（1） are read only for an offset stub, so a Null in them
  // does not stop a straight one. S2 is read for both. Without spot welding, offset 46 gets 0, not
  // the 1000 that codes 34 and 35 write in their spot fields.
  Body_Put(rec, {
                    I16(16, offset ? "S1" : "C1 + 20", at16),
                    I16(18, "S2", Col("S2")),
                    I16(20, "W1", w),
                    I16(22, "H1", h),
                    I16(24, "W2", offset ? Width_Of("W2") : w),
                    I16(26, "H2", offset ? Height_Of("H2") : h),
                    I16(28, "F2", offset ? Col("F2") : 0),
                    I16(30, "地板UP", offset ? Col("地板UP（1）") : 0),
                    I16(32, "L1", offset ? Col("L1") - Col("S1") : Col("L1") - at16),
                    I16(34, "C1", Col("C1")),
                    I16(36, "内ヒョットコ", code_37 ? -1 : SetuKuti_Tbl[0]),
                    I16(38, "-1", -1),
                    I16(40, "端シロ", code_37 ? End_Siro(1) : -1),
                    I16(42, "接続口", code_37 ? SetuKuti_Tbl[3] : SetuKuti_Tbl[0]),
                    I16(44, "数量", Col("数量")),
                    I16(46, "スポットシロ", Col_Is("ﾊｾﾞＩＤ", 3) ? Spot_Siro : 0),
                    Nul(48, 40),
                });
}

void Inp_Fukidashi3_36() {
  Inp_Rec rec = Outlet_Start("36", "36吹き出し口 ３", false);
  Outlet_B(rec, false, false);
  Inp_Rec_Put(rec);
}
// The offset choice is passed twice, to Outlet_Start for the head flag at 13 and to Outlet_B for
// the body. The two must agree, or the head would announce a different shape from the one the body
// describes.
void Inp_Fukidashi3Fure_36() {
  Inp_Rec rec = Outlet_Start("36", "36吹き出し口 ３", true);
  Outlet_B(rec, true, false);
  Inp_Rec_Put(rec);
}
// Reads no end kind, so offset 11 stays as the head left it.
void Inp_Fukidashi4_37() {
  Inp_Rec rec = Outlet_Start("37", "37吹き出し口 ４", false);
  Outlet_B(rec, false, true);
  Inp_Rec_Put(rec);
}
// The offset 37 takes its letter from end 1's kind alone.
void Inp_Fukidashi4Fure_37() {
  Inp_Rec rec = Outlet_Start("37", "37吹き出し口 ４", true);
  Inp_SetuKind_Set();
  // Kinds other than 1 and 2 leave the letter as the head set it. The kind is derived from the
  // joint method and is not the method number: method 6 ends in 't' and method 3 in 'a'.
  if (Inp_SetuKind[1] == 1) End_Letter(rec, 't');
  if (Inp_SetuKind[1] == 2) End_Letter(rec, 'a');
  Outlet_B(rec, true, true);
  Inp_Rec_Put(rec);
}

}  // namespace

// The strings are the registry keys, so renaming a function does not change the name it is found
// under. The writers take no arguments; they work from the current item row and the shared
// settings.
void Register_Outlet_Writers() {
  Register_MRX4_Writer("Inp_Fukidashi1_34", Inp_Fukidashi1_34);
  Register_MRX4_Writer("Inp_Fukidashi2_35", Inp_Fukidashi2_35);
  Register_MRX4_Writer("Inp_Fukidashi3_36", Inp_Fukidashi3_36);
  Register_MRX4_Writer("Inp_Fukidashi4_37", Inp_Fukidashi4_37);
  Register_MRX4_Writer("Inp_Fukidashi3Fure_36", Inp_Fukidashi3Fure_36);
  Register_MRX4_Writer("Inp_Fukidashi4Fure_37", Inp_Fukidashi4Fure_37);
}

}  // namespace mrx6::mrx4
