// The square-to-round transition as one MRX4 record of MBF numbers, and the flat parts as one record
// each with their openings. The closing plates grow by their one-side offset (フカシ) on both sides; the
// offset is kept from one closing plate to the next, as the run keeps it.
#include "mrx6/transfers/writers/parts.h"

#include <string>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"
#include "platform/text/vb_number.h"

namespace mrx6::mrx4 {

namespace {

void Inp_KakuMaru_61() {
  Inp_Rec rec = Kaku_Rec_Start("61", "61角 丸");
  Inp_SetuKind_Set();
  Inp_TumaBun_Set();
  End_Letter(rec, '2');
  const bool butt = Inp_Koho[1] == 8 || Inp_Koho[1] == 9;
  // One, two or four plates by W + H as entered against the shop's two limits.
  const int16_t wh = Int16_Of(Col("W1") + Col("H1"), "W1 + H1");
  const char* plates = wh <= KakuMaru_WH[1] ? "1" : wh <= KakuMaru_WH[2] ? "2" : "4";
  Body_Put(rec, {
                    butt ? Mbf(16, SetuKuti_Tbl[3]) : Nul(16, 4),
                    Nul(20, 4),
                    Mbf(24, Col("W1")),
                    Mbf(28, Col("H1")),
                    Mbf(32, Col("W1") - Col("F1")),
                    Mbf(36, Col("H1") - Col("F2")),
                    Mbf(40, Col("L1")),
                    Mbf(44, Col("R1")),
                    Mbf(48, Col("C1")),
                    Txt(52, 4, plates),
                    Mbf(56, TumaBun_Tunagi[1]),
                    Mbf(60, TumaBun_Tunagi[2]),
                    Mbf(64, 10.0),
                    Mbf(68, End_Siro(1)),
                    Mbf(72, Col("数量")),
                    Mbf(76, 0.0),
                    Nul(80, 8),
                });
  Inp_Rec_Put(rec);
}

// The closing plate's offset (and for a 共板 plate its fold-back) by the thickness code of the head. MRX4
// has no code for 1.5t, nor for an unknown thickness: such a closing plate is refused, the run goes on.
void Closing_Plate_Offset(Inp_Rec& rec, int16_t& fold) {
  const bool closing = Inp_Shape_Rules().closing != Closing_Depth::None;
  const char code = rec.Bytes[15];
  if (closing && (code < '2' || code > '7')) {
    const db::Field t = Tensou_Kaku_Rs["板厚ＩＤ1"];
    throw Item_Refused("閉止板の 板厚ＩＤ1 " + (t.IsNull() ? std::string("(なし)") : vb::CStr(t.AsDouble())) +
                       " には MRX4 の板厚コードがありません");
  }
  char passed = code;
  Inp_Heishiban_Fukasi(passed, Heisi_Fukasi, fold);
}

void Parts_End(Inp_Rec& rec) {
  Openings_Put(0);
  Inp_Rec_Put(rec);
}

// Square cut plates and FG closing plates go as code 82 with "1" where the pressure letter stands; the
// openings follow code B3.
void Inp_PartsKaku_B3() {
  Inp_Rec rec = Kaku_Rec_Start("B3", "B3パーツ　(角)");
  rec.Text(8, 2, "82");
  rec.Bytes[10] = '1';
  int16_t fold = 0;
  Closing_Plate_Offset(rec, fold);
  // An FG closing plate grows by its フカシ on both sides.
  const double grow = Inp_Shape_Rules().closing == Closing_Depth::Flange ? 2.0 * Heisi_Fukasi : 0.0;
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, "W1", Col("W1") + grow),
                    I16(22, "L1", Col("L1") + grow),
                    Nul(24, 20),
                    I16(44, "数量", Col("数量")),
                    Chr2(46, Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 34),
                });
  Parts_End(rec);
}

void Inp_PartsKakuKaku_B7() {
  Inp_Rec rec = Kaku_Rec_Start("B7", "B7パーツ　(角角)");
  int16_t fold = 0;
  Closing_Plate_Offset(rec, fold);
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, "W1", Col("W1") + 2.0 * Heisi_Fukasi),
                    I16(22, "L1", Col("L1") + 2.0 * Heisi_Fukasi),
                    I16(24, "共板返しシロ", fold),
                    Nul(26, 12),
                    I16(38, "共板返しシロ", fold),
                    I16(40, "共板返しシロ", fold),
                    I16(42, "共板返しシロ", fold),
                    I16(44, "数量", Col("数量")),
                    Chr2(46, Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 34),
                });
  Parts_End(rec);
}

// Round cut plates go as code 82 with "2"; the openings follow code B4.
void Inp_PartsMaru_B4() {
  Inp_Rec rec = Kaku_Rec_Start("B4", "B4パーツ　(丸)");
  rec.Text(8, 2, "82");
  rec.Bytes[10] = '2';
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, "R1", Col("R1")),
                    Nul(22, 22),
                    I16(44, "数量", Col("数量")),
                    Chr2(46, Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 34),
                });
  Parts_End(rec);
}

}  // namespace

void Register_Parts_Writers() {
  Register_MRX4_Writer("Inp_KakuMaru_61", Inp_KakuMaru_61);
  Register_MRX4_Writer("Inp_PartsKaku_B3", Inp_PartsKaku_B3);
  Register_MRX4_Writer("Inp_PartsKakuKaku_B7", Inp_PartsKakuKaku_B7);
  Register_MRX4_Writer("Inp_PartsMaru_B4", Inp_PartsMaru_B4);
}

}  // namespace mrx6::mrx4
