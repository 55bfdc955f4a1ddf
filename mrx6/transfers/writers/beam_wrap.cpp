// A beam wrap as one MRX4 record, always end 1 first and without openings. The records put the height
// first, so the item's H sizes take the width correction and its W sizes the height correction.
#include "mrx6/transfers/writers/beam_wrap.h"

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// The H sizes across the record's width, the W sizes across its height.
double Wrap_Across(const char* column) { return Col(column) + Hosei_S[1]; }
double Wrap_Up(const char* column) { return Col(column) + Hosei_W[1]; }

void Inp_Harimaki_72() {
  Inp_Rec rec = Kaku_Rec_Start("72", "72梁巻き");
  Flag(rec, 12, Col_Not("ﾘﾌﾞＩＤ", 0));
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  End_Letter(rec, Pair_Letter(End_Pair()));
  // Split joints through an angle are "a" with −2 here, the other way round from the elbow's.
  const bool by_angle = Col_Is("分割工法1", 2);
  Body_Put(rec, {
                    I16(16, "端1の直", Inp_ChokuSun[1]),
                    I16(18, "端2の直", Inp_ChokuSun[2]),
                    I16(20, "H1", Wrap_Across("H1")),
                    I16(22, "W1", Wrap_Up("W1")),
                    I16(24, "H1", Wrap_Across("H1")),
                    I16(26, "F1", Col("F1")),
                    I16(28, "L1", Col("L1")),
                    I16(30, "L2", Col("L2")),
                    I16(32, "H1", Wrap_Across("H1")),
                    I16(34, "F2", Col("F2")),
                    I16(36, "L3", Col("L3")),
                    I16(38, "端シロ", End_Siro(1)),
                    I16(40, "端シロ", End_Siro(2)),
                    I16(42, "数量", Col("数量")),
                    Txt(44, 2, "1"),
                    Txt(46, 2, by_angle ? "a" : "t"),
                    I16(48, "分割寸法", by_angle ? Inp_BunAngle_Get().value_or(0) : Inp_ChokuSun[1]),
                    I16(50, "分割方法", by_angle ? -2 : -1),
                    Nul(52, 36),
                });
  Inp_Rec_Put(rec);
}

// The differences at 32, 34, 42 and 44 are of the sizes as entered, without corrections.
void Inp_HarimakiKaku_73() {
  Inp_Rec rec = Kaku_Rec_Start("73", "73梁巻き  (角)");
  Flag(rec, 12, Col_Is("ﾊｾﾞＩＤ", 1));
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Not("ﾘﾌﾞＩＤ", 0));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  End_Letter(rec, Pair_Letter(End_Pair()));
  Body_Put(rec, {
                    I16(16, "端1の直", Inp_ChokuSun[1]),
                    I16(18, "端2の直", Inp_ChokuSun[2]),
                    I16(20, "H1", Wrap_Across("H1")),
                    I16(22, "W1", Wrap_Up("W1")),
                    I16(24, "H2", Wrap_Across("H2")),
                    I16(26, "W2", Wrap_Up("W2")),
                    I16(28, "H3", Wrap_Across("H3")),
                    I16(30, "W3", Wrap_Up("W3")),
                    I16(32, "H1 + F1 − H3", Col("H1") + Col("F1") - Col("H3")),
                    I16(34, "H2 + F2 − H3", Col("H2") + Col("F2") - Col("H3")),
                    I16(36, "L1", Col("L1")),
                    I16(38, "L2", Col("L2")),
                    I16(40, "L3", Col("L3")),
                    I16(42, "W3 − (W1 + F3)", Col("W3") - (Col("W1") + Col("F3"))),
                    I16(44, "W3 − (W2 + F4)", Col("W3") - (Col("W2") + Col("F4"))),
                    I16(46, "端シロ", End_Siro(1)),
                    I16(48, "端シロ", End_Siro(2)),
                    I16(50, "数量", Col("数量")),
                    I16(52, "-1", -1),
                    I16(54, "-1", -1),
                    I16(56, "-1", -1),
                    I16(58, "-1", -1),
                    Txt(60, 2, Col_Is("分割工法1", 2) ? "1a" : "1t"),
                    Nul(62, 26),
                });
  Inp_Rec_Put(rec);
}

}  // namespace

void Register_Beam_Wrap_Writers() {
  Register_MRX4_Writer("Inp_Harimaki_72", Inp_Harimaki_72);
  Register_MRX4_Writer("Inp_HarimakiKaku_73", Inp_HarimakiKaku_73);
}

}  // namespace mrx6::mrx4
