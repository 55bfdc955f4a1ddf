// A box as one MRX4 record with its openings. Boxes have no end kinds or straights; the six-face, five-
// face and BL boxes add the corrections where their tables do, the deformed boxes write the sizes as
// entered.
#include "mrx6/transfers/writers/box.h"

#include <string>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"
#include "platform/text/vb_number.h"

namespace mrx6::mrx4 {

namespace {

// Spot-welded boxes carry the spot allowance and 0; any other seam 1000 and 1000.
bool Box_Spot() { return Col_Is("ﾊｾﾞＩＤ", 3); }
double Spot_38() { return Box_Spot() ? Spot_Siro : 1000; }
double Spot_40() { return Box_Spot() ? 0 : 1000; }

// The plate count as MRX4 reads it: "1t", "2t", "4t" (a two-digit count loses its "t").
std::string Plates_Text(int16_t count) { return Int_Text(count) + "t"; }

double Across(const char* column) { return Col(column) + Hosei_S[1]; }
double Up(const char* column) { return Col(column) + Hosei_W[1]; }

void Box_End(Inp_Rec& rec) {
  Openings_Put(0);
  Inp_Rec_Put(rec);
}

void Inp_Box_83() {
  Inp_Rec rec = Kaku_Rec_Start("83", "83ボックス");
  Inp_SpotSiro_Set();
  End_Letter(rec, '1');
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, "W1", Across("W1")),
                    I16(22, "L1", Across("L1")),  // the width correction on the length too
                    I16(24, "H1", Up("H1")),
                    Nul(26, 12),
                    I16(38, "スポットシロ", Spot_38()),
                    I16(40, "スポットシロ", Spot_40()),
                    Txt(42, 2, Plates_Text(ItaKazu_Box6)),
                    I16(44, "数量", Col("数量")),
                    Chr2(46, Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 34),
                });
  Box_End(rec);
}

void Inp_KiguBox2_B6() {
  Inp_Rec rec = Kaku_Rec_Start("B6", "B6器具ボックス ２");
  Inp_SpotSiro_Set();
  End_Letter(rec, '1');
  Body_Put(rec, {
                    I16(16, "C1", Col("C1")),
                    Nul(18, 2),
                    I16(20, "W1", Across("W1")),
                    I16(22, "L1", Across("L1")),
                    I16(24, "H1", Col("H1")),
                    Nul(26, 12),
                    I16(38, "スポットシロ", Spot_38()),
                    I16(40, "スポットシロ", Spot_40()),
                    Txt(42, 2, Plates_Text(ItaKazu_KiguBox)),
                    I16(44, "数量", Col("数量")),
                    Chr2(46, Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 34),
                });
  Box_End(rec);
}

// No end letter; the BL mounting fold-back at 16 and on the height.
void Inp_KiguBox1_B2() {
  Inp_Rec rec = Kaku_Rec_Start("B2", "B2器具ボックス １");
  Inp_SpotSiro_Set();
  const int16_t fold = KaesiSiro_Tbl[3];
  Body_Put(rec, {
                    I16(16, "BL5返しシロ", fold),
                    Nul(18, 2),
                    I16(20, "L1", Up("L1")),
                    I16(22, "W1", Across("W1")),
                    I16(24, "H1", Across("H1") + fold),  // the width correction on the height
                    Nul(26, 12),
                    I16(38, "スポットシロ", Spot_38()),
                    I16(40, "スポットシロ", Spot_40()),
                    I16(42, "0", 0),
                    I16(44, "数量", Col("数量")),
                    Chr2(46, Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 34),
                });
  Box_End(rec);
}

// The linear diffuser: its letter says how a divided box is joined.
void Inp_Linear_81() {
  // A box without a division count cannot be sent: MRX4 reads the count at 38.
  if (Tensou_Kaku_Rs["BL分割数"].IsNull()) throw Item_Refused("BL分割数 がありません");
  Inp_Rec rec = Kaku_Rec_Start("81", "81リニアディフューザー");
  const double pieces = Col("BL分割数");
  if (pieces > 1) {
    if (Col_Is("BL分割接続工法", 1)) End_Letter(rec, 't');
    if (Col_Is("BL分割接続工法", 2)) End_Letter(rec, 'a');
  } else {
    End_Letter(rec, ' ');
  }
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, "W2", Col("W2")),
                    I16(22, "L2", Col("L2")),
                    I16(24, "W1", Across("W1")),
                    I16(26, "L1", Up("L1")),
                    I16(28, "F2", Col("F2")),
                    I16(30, "F1", Col("F1")),
                    I16(32, "H1", Across("H1")),
                    I16(34, "H2", Col("H2")),
                    I16(36, "BL6返しシロ", KaesiSiro_Tbl[2]),
                    Txt(38, 2, "3" + vb::CStr(pieces)),
                    I16(40, "数量", Col("数量")),
                    Nul(42, 4),
                    Chr2(46, Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 34),
                });
  Box_End(rec);
}

// The deformed boxes: sizes as entered, 1000 and 1000 whatever the seam, two plates. They differ in the
// width at 20 and in the legs from 70 on.
enum class Deformed { U, L, T };

void Deformed_Box(const char* code, const char* label, Deformed shape) {
  Inp_Rec rec = Kaku_Rec_Start(code, label);
  Flag(rec, 12, Col_Is("ﾊｾﾞＩＤ", 1));
  End_Letter(rec, '1');
  const bool l_shape = shape == Deformed::L;
  Body_Put(rec, {
                    Nul(16, 4),
                    shape == Deformed::T ? I16(20, "W1 − F1", Col("W1") - Col("F1")) : I16(20, "W1", Col("W1")),
                    I16(22, "L1", Col("L1")),
                    I16(24, "H1", Col("H1")),
                    Nul(26, 12),
                    I16(38, "1000", 1000),
                    I16(40, "1000", 1000),
                    Txt(42, 2, "2"),
                    I16(44, "数量", Col("数量")),
                    Chr2(46, Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 16),
                    l_shape ? I16(70, "F1", Col("F1")) : I16(70, "C1", Col("C1")),
                    l_shape ? I16(72, "C2", Col("C2")) : I16(72, "F1", Col("F1")),
                    l_shape ? Nul(74, 2) : I16(74, "C2", Col("C2")),
                    l_shape ? Nul(76, 2) : I16(76, "F1", Col("F1")),  // F1 again, as MRX4 reads it
                    Nul(78, 10),
                });
  Box_End(rec);
}

void Inp_UBox_C3() { Deformed_Box("C3", "C3Ｕ ボックス", Deformed::U); }
void Inp_LBox_C2() { Deformed_Box("C2", "C2Ｌ ボックス", Deformed::L); }
void Inp_TBox_C4() { Deformed_Box("C4", "C4Ｔ ボックス", Deformed::T); }

}  // namespace

void Register_Box_Writers() {
  Register_MRX4_Writer("Inp_Box_83", Inp_Box_83);
  Register_MRX4_Writer("Inp_KiguBox2_B6", Inp_KiguBox2_B6);
  Register_MRX4_Writer("Inp_KiguBox1_B2", Inp_KiguBox1_B2);
  Register_MRX4_Writer("Inp_Linear_81", Inp_Linear_81);
  Register_MRX4_Writer("Inp_LBox_C2", Inp_LBox_C2);
  Register_MRX4_Writer("Inp_UBox_C3", Inp_UBox_C3);
  Register_MRX4_Writer("Inp_TBox_C4", Inp_TBox_C4);
}

}  // namespace mrx6::mrx4
