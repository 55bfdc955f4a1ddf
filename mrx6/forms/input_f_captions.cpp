#include "mrx6/forms/input_f_captions.h"

#include "mrx6/common/form_captions.h"
#include "mrx6/forms/input_f.h"

namespace mrx6 {

namespace {

using P = Caption_Property;

// In the order the form's English caption list assigns them. The palette buttons carry the short English
// name of their shape group. The site name and number move right, clear of the longer English labels.
constexpr Caption_Row kInput_F_English[] = {
    Title("Input shape"),
    Cap("CB_ReDel", "Modification/\rDelete"),
    Cap("CB_Tenkai", "Purazuma"),
    Cap("CB_Tyoku", "Straight"),
    Cap("CB_Hopper", "Hopper"),
    Cap("CBb_Erubo", "Elbow"),
    Cap("CB_FErubo", "Angle E"),
    Cap("CBb_Doren", "Drain"),
    Cap("CBb_S_Erubo", "Silent E"),
    Cap("CBb_S", "S"),
    Cap("CBb_Hari", "WS"),
    Cap("CB_TKan", "T"),
    Cap("CB_Cross", "Cross"),
    Cap("CBb_2_Mata", "Forked"),
    Cap("CBb_3_Mata", "Three"),
    Cap("CB_Kakumaru", "Square to Round"),
    Cap("CBb_Koubai", "Gradient"),
    Cap("CB_Cyanba", "Chamber"),
    Cap("CB_Garari", "Louver"),
    Cap("CBF_Box", "Box"),
    Cap("CBb_HBox", "Variety Box"),
    Cap("CBF_Mekura", "Closure"),
    Cap("CBb_KiguTan", "Instrument"),
    Set("CBb_KiguTan", P::FontSize, 7),
    Cap("CBb_KiriIta", "Cut plate"),
    Cap("CBb_Sonota", "Others"),
    Cap("CB_Maru_FG", 1, "FG"),
    Set("L_BName", P::Left, 9960),
    Set("L_BCode", P::Left, 9960),
    Cap("LabelN", 26, "Quantity"),
    Set("LabelN", 26, P::FontSize, 10),
    Cap("L_Tenchi", 0, "←Top"),
    Cap("L_Tenchi", 1, "→Top"),
    Cap("L_Tenchi", 2, "←Bot"),
    Cap("OB_Muki", 0, "R"),
    Cap("OB_Muki", 1, "L"),
    Cap("F_Uchibari", ""),
    Cap("LB_InfR", 1, "0 = In Angle"),
    Set("LB_InfR", 1, P::Width, 1500),
    Cap("LB_InfR", 2, "1 = In Teper"),
    Set("LB_InfR", 2, P::Width, 1500),
    Set("LB_InfR", 2, P::Left, 2300),
    Cap("LB_Caution", 4,
        "※ C1.C4 are the sizes from a bonded surface.\r"
        "Fg seam is subtracted at the time of deployment. "),
};

}  // namespace

void Lang_Input_F() { Apply_Captions(*Input_F, kInput_F_English); }

}  // namespace mrx6
