// A silencer elbow as one MRX4 record without openings; the three codes share one body and differ in the
// lining thickness and the inner-seam flag. F1 is written twice, as MRX4 has always been sent it.
#include "mrx6/transfers/writers/silencer_elbow.h"

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// lining: the thickness at 30-40 (0 for the taper, which writes −1 at 18); inner_seam: the 内ﾊｾﾞID that
// sets offset 14, 0 for none.
void Silencer(const char* code, const char* label, bool tapered, int inner_seam) {
  Inp_Rec rec = Kaku_Rec_Start(code, label);
  Flag(rec, 14, inner_seam != 0 && Col_Is("内ﾊｾﾞID", inner_seam));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_TumaBun_Set();
  End_Letter(rec, Pair_Letter(End_Pair_Reversed()));
  const double lining = tapered ? 0 : Col_Is("内貼ID", 1) ? 25 : 50;
  const bool two = Col_Is("分割数", 1) && Long_Of(Col("W1") + Col("W2") + 2 * Col("F1"), "ツマ板の長さ") > TumaBun_Size;
  const bool by_angle = Col_Is("分割工法1", 2);
  Body_Put(rec, {
                    Nul(16, 2),
                    I16(18, "内貼", tapered ? -1 : lining),
                    I16(20, "W2", Width_Of("W2")),
                    I16(22, "H2", Height_Of("H2")),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "F1", Col("F1")),
                    I16(28, "F1", Col("F1")),
                    I16(30, "内貼", lining),
                    I16(32, "内貼", lining),
                    I16(34, "内貼", lining),
                    I16(36, "H1", Height_Of("H1")),
                    I16(38, "内貼", lining),
                    I16(40, "内貼", lining),
                    I16(42, "端シロ", End_Siro(2)),
                    I16(44, "端シロ", End_Siro(1)),
                    I16(46, "数量", Col("数量")),
                    Nul(48, 6),
                    Txt(54, 2, two ? "2" : "1"),
                    I16(56, "繋ぎシロ１", TumaBun_Tunagi[1]),
                    I16(58, "繋ぎシロ２", TumaBun_Tunagi[2]),
                    Txt(60, 2, Col_Int_Text("分割数")),
                    Txt(62, 2, by_angle ? "a" : "t"),
                    I16(64, "分割寸法", by_angle ? Inp_BunAngle_Get().value_or(0) : Inp_ChokuSun[1]),
                    I16(66, "50", 50),
                    Nul(68, 20),
                });
  Inp_Rec_Put(rec);
}

void Inp_SyouonErubo_23() { Silencer("23", "23消音エルボ (内Ｒ)", false, 2); }
void Inp_SyouonErubo_25() { Silencer("25", "25消音エルボ (内角)", false, 1); }
void Inp_SyouonErubo_24() { Silencer("24", "24消音エルボ (内直)", true, 0); }

}  // namespace

void Register_Silencer_Elbow_Writers() {
  Register_MRX4_Writer("Inp_SyouonErubo_23", Inp_SyouonErubo_23);
  Register_MRX4_Writer("Inp_SyouonErubo_25", Inp_SyouonErubo_25);
  Register_MRX4_Writer("Inp_SyouonErubo_24", Inp_SyouonErubo_24);
}

}  // namespace mrx6::mrx4
