#include "mrx6/forms/input_f_captions.h"

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"

namespace mrx6 {

namespace {

using P = Caption_Property;

// In the order the form's English caption list assigns them. The palette buttons carry the short English
// name of their shape group. The site name and number move right, clear of the longer English labels, the
// number under the name.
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
    Set("CB_Kakumaru", P::FontSize, 7),  // the longest palette word: two lines only fit in the small font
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
    Set("L_BCode", P::Top, 330),  // under the site name, no longer beside it
    Cap("LabelN", 26, "Quantity"),
    Set("LabelN", 26, P::FontSize, 10),
    // "Quantity" in its larger font needs more room than "数量": the label widens to the left up to the
    // modification frame, and the quantity box makes the rest of the room on its right.
    Set("LabelN", 26, P::Left, 13330),
    Set("LabelN", 26, P::Width, 810),
    Set("Size", 26, P::Left, 14160),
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

// The shape-option frames, in the order their English caption list assigns them. Frames named for the
// shape setting all read "Shape set up"; their option buttons get short words, narrowed and moved so that
// a row of them still fits its frame.
constexpr Caption_Row kInput_F_Frames_English[] = {
    Cap("F_Choku", "Shape set up"),
    Set("F_Choku", P::Width, 2900),
    Cap("CBs_Choku", 0, "Standard"),
    Set("CBs_Choku", 0, P::Width, 890),
    Cap("CBs_Choku", 2, "Gradient"),
    Set("CBs_Choku", 2, P::Left, 1800),
    Cap("F_Choku_Size", "Straight size"),
    Cap("OB_TKanL", 1, "Teper"),
    Cap("OB_TKanR", 1, "Teper"),
    Cap("F_Box", "Shape set up"),
    Cap("F_HBox", "Shape set up"),
    Cap("F_Mekura", "Closure kind"),
    Cap("F_KiriIta", "Shape set up"),
    Cap("CBs_KiriIta_Kaku", 1, "Circle"),
    Set("CBs_KiriIta_Kaku", 1, P::FontSize, 8),
    Cap("F_HopHago", "Shape set up"),
    Cap("F_Hopper_Itabun", 0, "S Division"),
    Cap("F_Hopper_Itabun", 1, "W Division"),
    Cap("F_EruTeper", "Shape set up"),
    Cap("CB_EruTeper", 3, "Both R"),
    Set("CB_EruTeper", 3, P::FontSize, 8),
    Cap("F_KhenEru", "Shape set up"),
    Cap("CB_KhenEru", 4, "Diagona"),
    Set("CB_KhenEru", 4, P::FontSize, 8),
    Cap("F_Doren", "Shape set up"),
    Cap("F_S_Erubo", "Shape set up"),
    Cap("F_S", "Shape set up"),
    Cap("CBs_S", 1, "In A"),
    Set("CBs_S", 1, P::Width, 735),
    Set("CBs_S", 1, P::Left, 1920),
    Cap("CBs_S", 2, "Both A"),
    Set("CBs_S", 2, P::Width, 735),
    Set("CBs_S", 2, P::Left, 2760),
    Set("CBs_S", 2, P::FontSize, 8),
    Cap("CBs_S", 4, "R St"),
    Set("CBs_S", 4, P::Width, 975),
    Cap("F_S_90", "Shape set up"),
    Set("F_S_90", P::Width, 4215),
    Cap("CBs_Keijo", 1, "In A"),
    Set("CBs_Keijo", 1, P::Width, 735),
    Cap("CBs_Keijo", 2, "Both A"),
    Set("CBs_Keijo", 2, P::FontSize, 8),
    Set("CBs_Keijo", 2, P::Width, 735),
    Set("CBs_Keijo", 2, P::Left, 1680),
    Cap("CBs_Keijo", 3, "U Type"),
    Set("CBs_Keijo", 3, P::FontSize, 8),
    Set("CBs_Keijo", 3, P::Width, 735),
    Set("CBs_Keijo", 3, P::Left, 2520),
    Cap("CBs_Keijo", 4, "Div"),
    Set("CBs_Keijo", 4, P::Width, 735),
    Set("CBs_Keijo", 4, P::Left, 3360),
    Cap("F_2_Mata", "Shape set up"),
    Cap("F_KiguTan", "Shape set up"),
    Cap("CB_Kigu", 0, "In Bend2 St"),
    Set("CB_Kigu", 0, P::FontSize, 8),
    Cap("CB_Kigu", 1, "In Bend2 Sw"),
    Set("CB_Kigu", 1, P::FontSize, 8),
    Cap("F_Food", "Shape set up"),
    Cap("F_Jingasa", "Shape set up"),
    Cap("CBs_Jingasa", 0, "Circle"),
    Set("CBs_Jingasa", 0, P::FontSize, 8),
    Cap("F_Maru_Erubo", "Shape set up"),
    Cap("F_Maru_Skan", "Shape set up"),
};

// The note of the wraps and the note of the U-pipe, moved clear of their figures in English.
constexpr Caption_Row kWrap_Note[] = {
    Set("LB_Caution", 3, P::Left, 4400),
};
constexpr Caption_Row kUPipe_Note[] = {
    Set("LB_Caution", 4, P::Left, 4400),
    Set("LB_Caution", 4, P::FontSize, 9),
};

// The shapes whose notes move, by exact name; every other shape leaves the notes where they are. The
// wrap with both corners square shows no note that needs moving.
struct Notes_Case {
  std::string_view shape;
  std::span<const Caption_Row> rows;
};
constexpr Notes_Case kInput_F_Notes[] = {
    {"ﾊﾘﾏｷ_R", kWrap_Note},
    {"ﾊﾘﾏｷ_内角", kWrap_Note},
    {"ﾊﾘﾏｷ_分割", kWrap_Note},
    {"U字管", kUPipe_Note},
};

}  // namespace

std::span<const Caption_Row> Input_F_Notes_Rows(std::string_view shape_name) {
  for (const Notes_Case& c : kInput_F_Notes)
    if (c.shape == shape_name) return c.rows;
  return {};
}

// Asks the language and the shape before it touches the form: the dispatcher also runs for reports and
// reloads, where loading the entry form for nothing would run its load.
void Lang_Input_F_Notes() {
  const std::span<const Caption_Row> rows = Input_F_Notes_Rows(Shape_Name);
  if (rows.empty() || UI_Language != "英語") return;
  Apply_Captions(*Input_F, rows);
}

void Lang_Input_F_Frames() { Apply_Captions(*Input_F, kInput_F_Frames_English); }

void Lang_Input_F() {
  Apply_Captions(*Input_F, kInput_F_English);
  Lang_Input_F_Frames();
}

}  // namespace mrx6
