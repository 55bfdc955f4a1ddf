#include "mrx6/forms/input_f_captions.h"

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"

namespace mrx6 {

namespace {

using P = Caption_Property;

// In the order the form's English caption list assigns them. The palette buttons carry the short English
// name of their shape group. The site name and number stay where the Japanese form has them, left of the
// connection frame: the list's place for them (9960 from the left, in the frame's strip) lies under the
// frame a complete item shows.
constexpr Caption_Row kInput_F_English[] = {
    Title("Input shape"),
    Cap("CB_ReDel", "Modification/\rDelete"),
    Cap("CB_Cancel", "Return"),
    Cap("CB_Tenkai", "Purazuma"),
    Cap("CB_Kaikou", "Opening"),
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
    // The round palette: the pipe kinds by their trade names, a reducing piece as "Red.".
    Cap("CB_Maru_Nipple", 0, "Nipple"),
    Cap("CB_Maru_RKan", 0, "R pipe"),
    Cap("CB_Maru_Erubo", 0, "Elbow"),
    Cap("CB_Maru_SKan", 0, "S pipe"),
    Cap("CB_Maru_IkeiErubo", 0, "Red. Elbow"),
    Cap("CB_Maru_IkeiSkan", 0, "Red. S"),
    Cap("CB_Maru_TKan", 0, "T pipe"),
    Cap("CB_Maru_YKan", 0, "Y pipe"),
    Cap("CB_Maru_RTKan", 0, "RT/RY"),
    Cap("CB_Maru_CrossKan", 0, "Cross"),
    Cap("CB_Maru_Pinky", 0, "Pinky"),
    Cap("CB_Maru_FG", 1, "FG"),
    Cap("CB_Maru_RB", 0, "RB"),
    Cap("CB_Maru_WOT", 0, "WOT"),
    Cap("CB_Maru_Opinky", 0, "O Pinky"),
    Cap("CB_Maru_Ocollar", 0, "O Collar"),
    Cap("Frame3", "Item No."),
    Cap("Frame4", "Free text"),
    Cap("LB_Keitou", 0, "System"),
    Cap("Frame1", 1, "Seam"),
    Cap("F_Haze2", "In seam"),
    Cap("Frame1", 3, "Rib"),
    // The English seam words ("Pittsburgh", "Spot welding") want the column's whole width: the rib goes
    // under the seam, and what stands below both one frame lower, which the column's foot has room for.
    Set("Frame1", 1, P::Width, 2160),
    Set("CB_Haze", P::Width, 2040),
    Set("Frame1", 3, P::Left, 120),
    Set("Frame1", 3, P::Top, 7040),
    Set("Frame1", 3, P::Width, 2160),
    Set("CB_Lib", P::Width, 2040),
    Set("F_Tepp_Size", P::Top, 7660),
    Set("F_Haze2", P::Top, 8600),
    Set("TB_Siel", P::Top, 9220),
    Set("Chk_Siel", 0, P::Top, 9550),
    Set("Chk_Siel", 1, P::Top, 9550),
    Set("Chk_Siel", 2, P::Top, 9870),
    Cap("F_Yoko_Ho", "Horizontal rib"),
    Cap("OB_Ho_Yoko_Ari", "Yes"),
    Cap("OB_Ho_Yoko_Nasi", "No"),
    Cap("LB_Yoko_Ho", "Kind"),
    Cap("F_Tate_Ho", "Vertical rib"),
    Cap("OB_Ho_Tate_Ari", "Yes"),
    Cap("OB_Ho_Tate_Nasi", "No"),
    Cap("F_BunKatu", "Division"),
    Cap("F_Guide", "Guide vane"),
    Cap("OB_Guide_Ari", "Yes"),
    Cap("OB_Guide_Nasi", "No"),
    Cap("F_BunSita", "Angles"),
    Cap("F_Setu", "Connection set up"),
    Cap("LabelN", 26, "Quantity"),
    Set("LabelN", 26, P::FontSize, 10),
    // "Quantity" in its larger font needs more room than "数量": the label widens to the left up to the
    // modification frame, and the quantity box makes the rest of the room on its right.
    Set("LabelN", 26, P::Left, 13330),
    Set("LabelN", 26, P::Width, 810),
    Set("Size", 26, P::Left, 14160),
    Cap("L_SetuNum", 0, "End 1"),
    Cap("L_SetuNum", 1, "End 2"),
    Cap("L_SetuNum", 2, "End 3"),
    Cap("L_SetuNum", 3, "End 4"),
    Cap("L_Tenchi", 0, "←Top"),
    Cap("L_Tenchi", 1, "→Top"),
    Cap("L_Tenchi", 2, "←Bot"),
    Cap("F_Muki", "Direction"),
    Cap("OB_Muki", 0, "R"),
    Cap("OB_Muki", 1, "L"),
    Cap("F_Erubo", "Elbow direction"),
    Cap("F_SotoR", "Outer R length"),
    Cap("F_Uchibari", ""),
    Cap("F_Incline", "Slope direction"),
    Cap("F_IncLine_Erubo_L", "Slope direction"),
    Cap("F_IncLine_Erubo_R", "Slope direction"),
    Cap("LB_InfR", 0, "[In R]"),
    Cap("LB_InfR", 3, "[Out R]"),
    Cap("LB_InfR", 1, "0 = In Angle"),
    Set("LB_InfR", 1, P::Width, 1500),
    Cap("LB_InfR", 2, "1 = In Teper"),
    // The line stays in the legend's column at the sketch's right: a left edge of its own would part it
    // from the legend's other lines and put it in the middle of the sketch, on an end's frame.
    Set("LB_InfR", 2, P::Width, 1500),
    Cap("LB_InfR", 4, "0 = Out Angle"),
    Cap("LB_Caution", 0, "※ Enter the duct sizes"),
    Cap("LB_Caution", 1, "※ C1 = size without seam"),
    Cap("LB_Caution", 3, "※ Angles can only be 0 or 90"),
    Cap("LB_Caution", 5, "※ For a drain hole enter 10φ or more in R5."),
    Cap("LB_Caution", 8, "※ The sketch may differ from the opening and development drawings."),
    Cap("LB_Caution", 9, "※ C1, C2 or C3 at 0: no plate there"),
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
    Cap("CBs_Choku", 1, "Short"),
    Cap("CBs_Choku", 0, "Standard"),
    Set("CBs_Choku", 0, P::Width, 890),
    Cap("CBs_Choku", 2, "Gradient"),
    Set("CBs_Choku", 2, P::Left, 1800),
    Cap("F_Choku_Size", "Straight size"),
    Cap("OB_TKanL", 0, "Plain"),
    Cap("OB_TKanL", 1, "Teper"),
    Cap("OB_TKanR", 0, "Plain"),
    Cap("OB_TKanR", 1, "Teper"),
    Cap("F_Box", "Shape set up"),
    Cap("CB_Box", 0, "6Box"),
    Cap("CB_Box", 1, "5Box"),
    Cap("CB_Box", 2, "BL5"),
    Cap("CB_Box", 3, "BL6"),
    Cap("CB_Box", 4, "BL6 Div"),
    Cap("F_HBox", "Shape set up"),
    Cap("CBs_HBox", 0, "U"),
    Cap("CBs_HBox", 1, "L"),
    Cap("CBs_HBox", 2, "T"),
    Cap("F_Mekura", "Closure kind"),
    Cap("CB_Mekura", 0, "TFD"),
    Cap("CB_Mekura", 1, "FG"),
    Cap("F_KiriIta", "Shape set up"),
    Cap("CBs_KiriIta_Kaku", 0, "Square"),
    Cap("CBs_KiriIta_Kaku", 1, "Circle"),
    Set("CBs_KiriIta_Kaku", 1, P::FontSize, 8),
    Cap("CBs_KiriIta_Kaku", 2, "Sq-Sq"),
    Cap("CBs_KiriIta_Kaku", 3, "Sq-R"),
    Cap("CBs_KiriIta_Kaku", 4, "Sq-St"),
    Cap("F_HopHago", "Shape set up"),
    Cap("CB_HopHago", 0, "Hopper"),
    Cap("CB_HopHago", 1, "Hagoita"),
    Cap("CB_HopHago", 2, "Hopper R"),
    Cap("CB_HopHago", 3, "2 plates"),
    Cap("CB_HopHago", 4, "Angle H"),
    Cap("F_Hopper_Itabun", 0, "S Division"),
    Cap("CB_Tenbun", 0, "No"),
    Cap("CB_Tenbun", 1, "Yes"),
    Cap("F_Hopper_Itabun", 1, "W Division"),
    Cap("CB_TumaBun", 0, "No"),
    Cap("CB_TumaBun", 1, "Yes"),
    Cap("F_EruTeper", "Shape set up"),
    Cap("CB_EruTeper", 3, "Both R"),
    Set("CB_EruTeper", 3, P::FontSize, 8),
    Cap("CB_EruTeper", 0, "In T"),
    Cap("CB_EruTeper", 1, "Out T"),
    Cap("CB_EruTeper", 2, "Both T"),
    Cap("F_KhenEru", "Shape set up"),
    Cap("CB_KhenEru", 0, "Radius"),
    Cap("CB_KhenEru", 1, "In"),
    Cap("CB_KhenEru", 2, "Center"),
    Cap("CB_KhenEru", 3, "Height"),
    Cap("CB_KhenEru", 4, "Diagona"),
    Set("CB_KhenEru", 4, P::FontSize, 8),
    Cap("CB_KhenEru", 5, "Wide"),
    Cap("CB_KhenEru", 6, "Wide In"),
    Cap("F_Doren", "Shape set up"),
    Cap("CB_Doren", 1, "St-St"),
    Cap("CB_Doren", 2, "R-St"),
    Cap("F_S_Erubo", "Shape set up"),
    Cap("CBs_S_Erubo", 1, "Square"),
    Cap("CBs_S_Erubo", 2, "Teper"),
    Cap("CBs_S_Erubo", 3, "Box"),
    Cap("F_S", "Shape set up"),
    Cap("CBs_S", 1, "In A"),
    Set("CBs_S", 1, P::Width, 735),
    Set("CBs_S", 1, P::Left, 1920),
    Cap("CBs_S", 2, "Both A"),
    Set("CBs_S", 2, P::Width, 735),
    Set("CBs_S", 2, P::Left, 2760),
    Set("CBs_S", 2, P::FontSize, 8),
    Cap("CBs_S", 3, "Drum"),
    Cap("CBs_S", 4, "R St"),
    Set("CBs_S", 4, P::Width, 975),
    Cap("CBs_S", 5, "2 Div"),
    Cap("CBs_S", 6, "3 Div"),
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
    Cap("CBs_2_Mata", 3, "St-St"),
    Cap("CBs_2_Mata", 6, "KR-St"),
    Cap("CBs_2_Mata", 7, "S-St"),
    Cap("F_KiguTan", "Shape set up"),
    Cap("CB_Kigu", 0, "In Bend2 St"),
    Set("CB_Kigu", 0, P::FontSize, 8),
    Cap("CB_Kigu", 1, "In Bend2 Sw"),
    Set("CB_Kigu", 1, P::FontSize, 8),
    Cap("CB_Kigu", 2, "St"),
    Cap("CB_Kigu", 3, "Sw"),
    Cap("F_Food", "Shape set up"),
    Cap("CBs_Food", 1, "Square"),
    Cap("F_Jingasa", "Shape set up"),
    Cap("CBs_Jingasa", 0, "Circle"),
    Set("CBs_Jingasa", 0, P::FontSize, 8),
    Cap("CBs_Jingasa", 1, "Square"),
    Cap("F_Maru_Erubo", "Shape set up"),
    Cap("CB_Maru_Erubo_Kei", 0, "In join"),
    Cap("CB_Maru_Erubo_Kei", 1, "In-Out"),
    Cap("CB_Maru_Erubo_Kei", 4, "Out join"),
    Cap("CB_Maru_Erubo_Kei", 2, "One Line"),
    Cap("F_Maru_Skan", "Shape set up"),
    Cap("CB_Maru_Skan_Kei", 0, "In-Out"),
    Cap("CB_Maru_Skan_Kei", 1, "One Line"),
};

// Controls the English list leaves in Japanese although the user sees them on every item: they are given
// English too, so an English screen shows no Japanese word of the form's own. The straight duct's five
// kinds are laid out anew for their English words, the frame as wide as its row.
constexpr Caption_Row kInput_F_More_English[] = {
    Cap("CB_3D", "3D view"),
    Cap("CK_TextClear", "Keep"),
    Cap("F_Tepp_Size", "Thickness"),
    Cap("LB_Tepp_Size", 0, "L"),
    Cap("LB_Tepp_Size", 1, "R"),
    Cap("LB_Tepp_Size", 2, "M"),
    Cap("Chk_Siel", 0, "Seam"),
    Cap("Chk_Siel", 1, "Angle"),
    Cap("Chk_Siel", 2, "Rivet"),
    Cap("F_Thilot", "Tie rod"),
    Cap("OB_Ho_Thilot_Ari", "Yes"),
    Cap("OB_Ho_Thilot_Nasi", "No"),
    Cap("F_Syusei", "Modify"),
    Cap("LB_SetuEnd", 0, "End 1"),
    Cap("LB_SetuEnd", 1, "End 2"),
    Cap("LB_SetuEnd", 2, "End 3"),
    Cap("LB_SetuEnd", 3, "End 4"),
    Cap("L_Bunkatu", 0, "Div①"),
    Cap("L_Bunkatu", 1, "Div②"),
    Cap("L_Bunkatu", 2, "Div"),
    // The silencer elbow's short-pipe kind, by the word the list gives the straight duct's short pipe.
    Cap("CBs_S_Erubo", 4, "Short"),
    Set("F_Choku", P::Width, 4600),
    Set("CBs_Choku", 1, P::Left, 1000),
    Set("CBs_Choku", 1, P::Width, 790),
    Set("CBs_Choku", 2, P::Width, 890),
    Cap("CBs_Choku", 3, "Odd short"),
    Set("CBs_Choku", 3, P::Left, 2700),
    Set("CBs_Choku", 3, P::Width, 890),
    Cap("CBs_Choku", 4, "In faces"),
    Set("CBs_Choku", 4, P::Left, 3600),
    Set("CBs_Choku", 4, P::Width, 890),
    // The S pipe's kinds side by side at their English widths (the widths above stand on places of the
    // buttons beside them), the frame as wide as its row.
    Set("F_S", P::Width, 6225),
    Set("CBs_S", 1, P::Left, 800),
    Set("CBs_S", 2, P::Left, 1575),
    Set("CBs_S", 3, P::Left, 2350),
    Set("CBs_S", 4, P::Left, 3050),
    Set("CBs_S", 5, P::Left, 4065),
    Set("CBs_S", 6, P::Left, 4765),
    Set("CBs_S", 7, P::Left, 5465),
};

// The note of the wraps and the note of the U-pipe, moved clear of their figures in English. They
// stand beside the English shape frame (Left 200, 4215 wide), a little right of its edge at 4415: at
// 4400 the note's first pixel lay on the frame. The U-pipe's English note is two sentences a line each,
// both wider than the Japanese note's box: the box widens to the longer one, so that each stays on its line.
constexpr double English_Note_Left = 4440;
constexpr Caption_Row kWrap_Note[] = {
    Set("LB_Caution", 3, P::Left, English_Note_Left),
};
constexpr Caption_Row kUPipe_Note[] = {
    Set("LB_Caution", 4, P::Left, English_Note_Left),
    Set("LB_Caution", 4, P::FontSize, 9),
    Set("LB_Caution", 4, P::Width, 4350),
};

// The shapes whose notes move, by exact name; every other shape leaves the notes where they are. The
// wrap with both corners square shows no note that needs moving.
struct Notes_Case {
  std::string_view shape;
  std::span<const Caption_Row> rows;
};
// Listed by shape name: the English captions of the notes beside the sketch, a caption table by shape.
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
  Apply_Captions(*Input_F, kInput_F_More_English);
}

}  // namespace mrx6
