/*
 * Supplies the two language versions of the round cut dialog's texts. Lang_展開丸カット設定_F works on the
 * default instance: it refills the six cut-kind lists for Japanese or English and puts the caption
 * table on the form for English only, the Japanese captions being the ones the form already has.
 * It must run before stored values are selected, because a list position can be chosen only once
 * the lists have entries.
 */
#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/maru_cut_settei_f.h"

namespace mrx6 {

namespace {

using P = Caption_Property;

// In the order of the dialog's English caption list, the moves beside their captions.
constexpr Caption_Row k展開丸カット設定_F_English[] = {
    Title("Round duct cut set up"),
    Cap("Label1", 0, "Only integers are reflected"),
    Cap("Frame1", "Straight part stack seam cut set up"),
    Cap("Label2", 10, "Cut pattern"),
    Cap("Label2", 13, "Cut pattern"),
    Cap("Label2", 15, "Cut pattern"),
    Cap("Label2", 11, "V cut"),
    Cap("Label2", 14, "V cut"),
    Cap("Label2", 16, "V cut"),
    Cap("Label2", 12, "Corner cut"),
    Cap("Label2", 17, "Corner cut"),
    Cap("Label2", 2, "S side W"),
    Set("Label2", 2, P::Left, 4220),
    Cap("Label2", 3, "W side W"),
    Set("Label2", 3, P::Left, 5180),
    Cap("Label1", 2, "Joint seam = 0 or\rJoint seam >= W"),
    Cap("Label1", 3, "Joint seam = 0 or\rJoint seam >= W"),
    Cap("Frame4", "R part stack seam cut set up"),
    Cap("Label2", 27, "Divergence duct size"),
    Cap("Frame3", "Elbow and S center cut set up"),
    Cap("Frame2", "Elbow input set up"),
    Cap("OB_MaruInput_Pattern", 0, "In R input"),
    Cap("OB_MaruInput_Pattern", 1, "Center input"),
    Cap("Label1", 27, "It supports SP Elbow and\r  Sp Diffrent E"),
    Cap("Frame5", "Oval cutting plate pattern"),
    Cap("OB_Oval_Pattern", 0, "1 plate"),
    Cap("OB_Oval_Pattern", 1, "2 plate"),
    Cap("Label1", 1, "It supports SP WOT and\r  Sp OPinkey and SP OCollar"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
};

// The entries of the cut-kind lists, by list position: no cut, V cut, corner cut. The centre-cut list
// (1) has no corner cut.
struct MaruCut_Kinds {
  const char* none;
  const char* v;
  const char* corner;
};
// Both sets keep the same order, because a list position, not its text, is what the dialog stores.
constexpr MaruCut_Kinds MaruCut_Japanese{"カットなし", "Vカット", "コーナーカット"};
constexpr MaruCut_Kinds MaruCut_English{"No Cut", "V Cut", "Corner Cut"};

// The order of the AddItem calls fixes the stored codes: 0 no cut, 1 V cut, 2 corner cut. Swapping
// two would change the meaning of settings already saved.
void MaruCut_Fill_Lists(const MaruCut_Kinds& kinds) {
  展開丸カット設定_F_Form& f = *展開丸カット設定_F;
  for (int16_t i = 0; i <= 5; ++i) {
    vb::ComboBox& list = f.CB_Cut_Kind[i];
    // Clearing first keeps a second call from doubling the entries.
    list.Clear();
    list.AddItem(kinds.none);
    list.AddItem(kinds.v);
    // The centre-cut list ends at position 1, so a stored 2 has no entry there.
    if (i != 1) list.AddItem(kinds.corner);
  }
}

}  // namespace

void Lang_展開丸カット設定_F() {
  if (UI_Language == "日本語") {
    MaruCut_Fill_Lists(MaruCut_Japanese);
  } else if (UI_Language == "英語") {
    Apply_Captions(*展開丸カット設定_F, k展開丸カット設定_F_English);
    MaruCut_Fill_Lists(MaruCut_English);
  }
}

}  // namespace mrx6
