/*
 * Reads sizes from the form's boxes and works out the weight of a flange-type item from them.
 * MF_Slot_Value goes from a slot through Size_Map to its box. FG_Kg_Calc combines those sizes with
 * the angle's width and weight, found by FG_AngleSize_ID, which the caller must set beforehand,
 * and adds plate weight for the kinds that have feet.
 */
#include "mrx6/entry/mf_weight.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "mrx6/common/job_db.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// 0 stands for no angle size chosen.
int16_t FG_AngleSize_ID = 0;

namespace {

// W1 at 500 becomes 0.5, the unit in which the formulas below multiply by the angle's weight.
double MF_Slot_Metres(int k) { return MF_Slot_Value(k) / 1000; }

// The kinds whose weight is worked out from their angle steel.
constexpr std::string_view Angle_Kinds[] = {
    "FG_穴有", "FG_穴無", "合角FG1", "合角FG2", "合角FG3", "合角FG4", "合丸FG_穴有", "合丸FG_穴無", "ﾌﾞﾗｹｯﾄ1", "ﾌﾞﾗｹｯﾄ2",
    "ﾌﾞﾗｹｯﾄ3", "ﾌﾞﾗｹｯﾄ4", "L型", "ｽﾞﾘ止め", "ﾀﾞｸﾄ足", "ﾌﾚ止め", "ｳﾏ_2本足", "Wｱﾝｸﾞﾙ3分", "Wｱﾝｸﾞﾙ4分", "ｳﾏ_4本足",
};

}  // namespace

double MF_Slot_Value(int k) {
  if (k < 0 || k >= static_cast<int>(Size_Map.size())) return 0;
  const int16_t box = Size_Map[static_cast<std::size_t>(k)];
  // A symbol the kind lacks stands on the spare box, which holds whatever was last parked there: the
  // kind has no such size.
  InputMF_F_Form& f = *InputMF_F;
  if (box == Spare_Box || !f.Size.Exists(box)) return 0;
  return vb::Val(f.Size[box].Text.get());
}

double FG_Kg_Calc(const std::string& kind) {
  double width = 0, g = 0;
  bool found = false;
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT 幅, 重量 FROM Spec_補強_ｻｲｽﾞ WHERE 補強鋼材ｻｲｽﾞＩＤ = ?", {FG_AngleSize_ID});
  if (!rs.Eof()) {
    // A row stored under id 0 does not count as a chosen size.
    found = FG_AngleSize_ID > 0;
    width = rs["幅"].AsDouble(0);
    g = rs["重量"].AsDouble(0);
  }
  rs.Close();
  // Without its angle the weight would be a plate's only, a wrong order for the steel.
  if (!found && std::find(std::begin(Angle_Kinds), std::end(Angle_Kinds), kind) != std::end(Angle_Kinds)) {
    // The combo's text serves only the message, to tell an empty choice from a name without a row;
    // the id has already decided the refusal.
    const std::string size = vb::RTrim(InputMF_F->CB_Angle_Size.Text.get());
    throw Item_Record_Error(size.empty() ? std::string("アングルサイズが選ばれていないため ") + kind + " の重量が出せません"
                                         : "アングルサイズ「" + size + "」が Spec_補強_ｻｲｽﾞ にないため " + kind +
                                               " の重量が出せません");
  }
  // The corrected angle width, added at the corners of a frame.
  const double r = (width + FG_Hosei) / 1000;
  const double P = Siyo_At(Siyo_Sonota_Ary, 1).鋼板重量;
  const double W = MF_Slot_Metres(Size_Symbol_Index("W1"));
  const double H = MF_Slot_Metres(Size_Symbol_Index("H1"));
  const double W2 = MF_Slot_Metres(Size_Symbol_Index("W2"));
  const double L1 = MF_Slot_Metres(Size_Symbol_Index("L1"));
  const double L2 = MF_Slot_Metres(Size_Symbol_Index("L2"));
  const double diagonal = std::sqrt(W * W + H * H);

  // With W 0.5, H 0.3 and r 0.04 the length is 1.6 + 0.16 = 1.76.
  if (kind == "FG_穴有" || kind == "FG_穴無") return (2 * (W + H) + 4 * r) * g;
  // Half of the full frame: the same sizes give 0.88.
  if (kind == "合角FG1" || kind == "合角FG2" || kind == "合角FG3" || kind == "合角FG4") return (W + H + 2 * r) * g;
  if (kind == "合丸FG_穴有" || kind == "合丸FG_穴無") return PI * (W + r) * g;
  if (kind == "ﾌﾞﾗｹｯﾄ1") return (W + H + diagonal) * g;
  if (kind == "ﾌﾞﾗｹｯﾄ2") return (W + H + diagonal + Mul_Tan(W / 2, Atn_Deg(H, W))) * g;
  // The brace runs between points set in by L1 and L2: W 0.5, H 0.4, L1 0.2 and L2 0 make it 0.5,
  // and the total length 1.6.
  if (kind == "ﾌﾞﾗｹｯﾄ3") return (W + H + std::sqrt((W - L1) * (W - L1) + (H - L2) * (H - L2)) + L1 + L2) * g;
  if (kind == "ﾌﾞﾗｹｯﾄ4") return (W + H + std::sqrt(H * H + L1 * L1)) * g;
  if (kind == "L型") return (W + H) * g;
  if (kind == "ｽﾞﾘ止め") return L1 * g;
  // P weighs the square plate: W 0.15 adds 0.0225 P.
  if (kind == "ﾀﾞｸﾄ足") return L1 * g + P * W * W;
  if (kind == "ﾌﾚ止め") return (2 * L1 + W) * g;
  if (kind == "ｳﾏ_2本足") return (2 * L1 + W) * g + 2 * P * W2 * W2;
  if (kind == "Wｱﾝｸﾞﾙ3分" || kind == "Wｱﾝｸﾞﾙ4分") return 2 * L1 * g;
  // A full frame, four legs of L1 and four square plates of side W2.
  if (kind == "ｳﾏ_4本足") return (2 * (W + H) + 4 * r + 4 * L1) * g + 4 * P * W2 * W2;
  // Kinds without a formula, such as 共板ﾌﾗﾝｼﾞ, weigh 0 and need no angle size.
  return 0;
}

void Reset_MF_Weight_State() { FG_AngleSize_ID = 0; }

}  // namespace mrx6
