// The development window's English texts. A frame's block is translated only while the frame is visible
// (a nested frame only while it and its outer frame are), so the captions follow the set-up just made for
// the item's shape; a hidden frame keeps what it had.
#include <span>
#include <string>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development_window/purazuma_f_window.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/startup.h"

namespace mrx6 {

namespace {

// Applied on each English run without a frame test, before the blocks. A row with a number names
// one member of a control array, a row without one a single control.
constexpr Caption_Row Purazuma_Always[] = {
    Title("Purazuma"),
    Cap("CB_Zoom", 0, "Expansion"),
    Cap("CB_Zoom", 1, "Reduction"),
    Cap("CB_Inf", "Setting change"),
    Cap("CB_Cancel", "Return"),
    Cap("F_M2", "According to board ㎡"),
    Cap("L_M2_Num", 6, "Total"),
    // The window's own buttons, which the English list leaves in Japanese, in English too.
    Cap("Command1", "Print"),
    Cap("CB_Zahyo_Save", "To coordinates"),
    Cap("CB_Zahyo_Cls", "Clear coordinates"),
    Cap("CB_Zahyo_Write", "Coordinates file"),
    Cap("CB_CAD", "Start VA-ZIV"),
};

// The label arrays run across frames, so a block picks scattered numbers: Label7 0, 6 to 10 and 13
// belong here, 11 and 12 to F_BunKatu, 3 and 4 to F_TumaBun. A number moved to another block would
// have its text follow the wrong frame's visibility.
constexpr Caption_Row Purazuma_Kakumaru[] = {
    Cap("F_Kakumaru", "Square to Round set up"),
    Cap("CB_SlectKakuMaru", 0, "1 plate"),
    Cap("CB_SlectKakuMaru", 1, "2 plate"),
    Cap("CB_SlectKakuMaru", 2, "4 plate Internal"),
    Cap("CB_SlectKakuMaru", 3, "4 plate Edge"),
    Cap("Label7", 0, "Joint seam S"),
    Cap("Label7", 6, "Joint seam W"),
    Cap("Label7", 7, "Arc seam"),
    Cap("Label7", 8, "Nipple In seam"),
    Cap("Label7", 9, "Body adjustment"),
    Cap("Label7", 10, "Nipple Pile seam"),
    Cap("Label7", 13, "Nipple adjustment"),
    Cap("Label9", "Method"),
    Cap("Label10", "Seam"),
    Cap("Label5", 4, "Re Seam"),
    Cap("Label5", 3, "TFD Size"),
};
// L_Kind 2 and 3 have no row here: their English text depends on what they show at the moment, so
// Side_Label picks it after these rows have run.
constexpr Caption_Row Purazuma_Frame2[] = {
    Cap("Frame2", "Junction  Common set up"),
    Cap("Label4", "FG"),
    Cap("Label3", "Method"),
    Cap("Label1", "Seam"),
    Cap("Label5", 0, "Re Seam"),
    Cap("Label5", 2, "TFD Size"),
    Cap("L_Kind", 0, "W1"),
    Cap("L_Kind", 1, "W2"),
};
constexpr Caption_Row Purazuma_Frame3[] = {
    Cap("Frame3", "Seam set up"), Cap("Label6", 0, "Seam"),    Cap("Label6", 1, "In seam"),
    Cap("L_Kind", 12, "Single"),  Cap("L_Kind", 4, "Double"),
};
constexpr Caption_Row Purazuma_ItaTori[] = {
    Cap("F_ItaTori", "Cut plate"),     Cap("CB_TyokuIta", 0, "4 plates"), Cap("CB_TyokuIta", 1, "Ｌ type"),
    Cap("CB_TyokuIta", 2, "コ type"), Cap("CB_TyokuIta", 3, "1 plate"),
};
// The numbers follow MimiInf_Select and FGCutInf_Select: 0 and 1 are the single side, 2 and up the
// double side. Only the double side of CB_MimiInf has a Half, button 4.
constexpr Caption_Row Purazuma_SetuCut[] = {
    Cap("F_SetuCut", "Junction set up"),
    Cap("Label2", 0, "Cover set up"),
    Cap("Label5", 1, "FG cut"),
    Cap("L_Kind", 8, "Single"),
    Cap("L_Kind", 7, "Double"),
    Cap("CB_MimiInf", 0, "No"),
    Cap("CB_MimiInf", 2, "No"),
    Cap("CB_MimiInf", 1, "Yes"),
    Cap("CB_MimiInf", 3, "Yes"),
    Cap("CB_MimiInf", 4, "Half"),
    Cap("CB_FGCutInf", 0, "No"),
    Cap("CB_FGCutInf", 2, "No"),
    Cap("CB_FGCutInf", 1, "Yes"),
    Cap("CB_FGCutInf", 3, "Yes"),
};
constexpr Caption_Row Purazuma_BunKatu[] = {
    Cap("F_BunKatu", "Board division seam set up"),
    Cap("Label7", 11, "Joint seam S"),
    Cap("Label7", 12, "Joint seam W"),
};
constexpr Caption_Row Purazuma_TumaBun[] = {Cap("F_TumaBun", "W seam division")};
// Buttons 1 and 2 store 2 and 3 in TumaIta_Bunkatu, so the two texts must stay distinct: they are
// separate ways to divide.
constexpr Caption_Row Purazuma_Tuma_BunNum2[] = {
    Cap("F_Tuma_BunNum2", "Division"), Cap("CB_TumaBun2", 1, "2 Cor"), Cap("CB_TumaBun2", 2, "2 Cen")};
constexpr Caption_Row Purazuma_Frame8[] = {Cap("Frame8", "Division"), Cap("CB_TumaBun", 0, "No"),
                                           Cap("CB_TumaBun", 1, "Yes")};
// Kept apart from the F_TumaBun row so that they run after the two nested frames. They need
// F_TumaBun visible, but neither of the nested ones.
constexpr Caption_Row Purazuma_TumaBun_Seams[] = {Cap("Label7", 3, "Joint seam S"), Cap("Label7", 4, "Joint seam W")};
constexpr Caption_Row Purazuma_Hopper_Haze[] = {
    Cap("F_Hopper_Haze", "Seam select"),
    Cap("CB_Slect_Hopper_Haze", 0, "コ type plate W"),
    Cap("CB_Slect_Hopper_Haze", 1, "コ type plate S"),
};
constexpr Caption_Row Purazuma_BunNum[] = {Cap("F_BunNum", "Division")};
constexpr Caption_Row Purazuma_23Mata[] = {
    Cap("F_23Mata", "Forked and Three set up"),
    Cap("L_Kind", 11, "Branch seam"),
    Cap("L_Kind", 13, "Duct1"),
    Cap("L_Kind", 14, "Duct2"),
};
constexpr Caption_Row Purazuma_Box_Haze[] = {
    Cap("F_Box_Haze", "Body seam set up"), Cap("L_Kind", 9, "Single"), Cap("L_Kind", 10, "Double")};
constexpr Caption_Row Purazuma_BLBun[] = {
    Cap("F_BLBun", "Division set up"), Cap("Label7", 14, "FG re seam"), Cap("Label7", 15, "FG  seam")};
constexpr Caption_Row Purazuma_Box_Tunagi[] = {
    Cap("F_Box_Tunagi", "Joint seam set up"), Cap("Label7", 1, "Joint seam S"), Cap("Label7", 5, "Joint seam W")};
// One text for two labels: Label2 15 in the F_6Box block and Label2 1 in the F_5Box block.
constexpr const char* Center_Note =
    "※ An opening cannot be carried out to the divided place at the time of a center connector.";
// A press stores the button number plus one in Box_ItaTori, so "6 plate", button 4, is value 5.
// The carriage return splits a caption into two lines.
constexpr Caption_Row Purazuma_6Box[] = {
    Cap("CB_6Box", 0, "3 plate\rCorner connect"), Cap("CB_6Box", 1, "3 plate\rCenter connect"),
    Cap("CB_6Box", 2, "4 plate\rCorner connect"), Cap("CB_6Box", 3, "4 plate\rCenter connect"),
    Cap("CB_6Box", 4, "6 plate"),                 Cap("Label2", 15, Center_Note),
};
// These buttons store into the same Box_ItaTori as CB_6Box with other meanings: 5 is "3 plate
// Close" here and "6 plate" there. The value can be read only together with the kind of box.
constexpr Caption_Row Purazuma_5Box[] = {
    Cap("CB_5Box", 0, "2 plate\rCorner connect"), Cap("CB_5Box", 1, "2 plate\rCenter connect"),
    Cap("CB_5Box", 2, "3 plate\rCorner connect"), Cap("CB_5Box", 3, "3 plate\rCenter connect"),
    Cap("CB_5Box", 4, "3 plate\rClose"),          Cap("CB_5Box", 5, "5 plate"),
    Cap("Label2", 1, Center_Note),
};
constexpr Caption_Row Purazuma_HBox[] = {Cap("CB_Hbox_Bun", 0, "W seam division\rNo"),
                                         Cap("CB_Hbox_Bun", 1, "W seam division\rYes")};
// BLBox_Itadori is shared with CB_BL6Box in the same way: 3 is "Close B type Top S" here and "5
// plate Top W" there.
constexpr Caption_Row Purazuma_BL5Box[] = {
    Cap("CB_BL5Box", 0, "Close A type\rTop S"), Cap("CB_BL5Box", 1, "Close A type\rTop W"),
    Cap("CB_BL5Box", 2, "Close B type\rTop S"), Cap("CB_BL5Box", 3, "5 plate\rTop S"),
    Cap("CB_BL5Box", 4, "5 plate\rTop W"),
};
constexpr Caption_Row Purazuma_BL6Box[] = {
    Cap("CB_BL6Box", 0, "Integral type\r3 plate"),
    Cap("CB_BL6Box", 1, "Integral type\r5 plate Top S"),
    Cap("CB_BL6Box", 2, "Integral type\r5 plate Top W"),
};
constexpr Caption_Row Purazuma_BLBun_Num[] = {Cap("F_BLBun_Num", "Division")};
constexpr Caption_Row Purazuma_KiguTan_Ita[] = {
    Cap("F_KiguTan_Ita", "Cutting plate pattern"), Cap("CB_KiguTan_Ita", 0, "4 plates"),
    Cap("CB_KiguTan_Ita", 1, "2 plates"),          Cap("CB_KiguTan_Ita", 2, "1 plate"),
};
// CB_Gaku stores its number as it is, CB_TyokuIta its number plus one, both in Teisyaku_Itadori.
// "Ｌ type" is therefore 1 from this frame and 2 from F_ItaTori.
constexpr Caption_Row Purazuma_Gaku[] = {
    Cap("F_Gaku", "Cutting plate pattern"), Cap("CB_Gaku", 0, "4 plates"), Cap("CB_Gaku", 1, "Ｌ type"),
    Cap("CB_Gaku", 2, "コ type"),
};
constexpr Caption_Row Purazuma_Maru[] = {
    Cap("L_Kind", 15, "Single"),
    Cap("L_Kind", 16, "Double"),
    Cap("Label6", 2, "Connect\r  seam"),
    Cap("Label6", 3, "Joint\r  seam"),
};
// These rows change widths as well as texts. The widths are fixed values, so running the block
// again gives the same layout.
constexpr Caption_Row Purazuma_Maru_ItaBun[] = {
    Cap("F_Maru_ItaBun", "Plate division"),
    Set("F_Maru_ItaBun", Caption_Property::Width, 1935),
    Cap("OB_Maru_Bun", 0, "With no division"),
    Set("OB_Maru_Bun", 0, Caption_Property::Width, 1575),
    Cap("OB_Maru_Bun", 1, "With division"),
    Set("OB_Maru_Bun", 1, Caption_Property::Width, 1575),
};
constexpr Caption_Row Purazuma_Maru_Ver2[] = {
    Cap("L_Kind", 18, "Single"),
    Cap("L_Kind", 17, "Double"),
    Cap("Label6", 4, "Joint\r  seam"),
    Cap("Label6", 5, "Output\r  seam"),
};
constexpr Caption_Row Purazuma_Maru_Ver3[] = {
    Cap("L_Kind", 21, "Single"),           Cap("L_Kind", 22, "Double"),        Cap("Label6", 10, "Connect\r  seam"),
    Cap("Label6", 9, "Joint\r  seam"),     Cap("Label6", 8, "Output\r  seam"),
};
constexpr Caption_Row Purazuma_Maru_Ver4[] = {Cap("Label6", 6, "Output\r  seam")};
constexpr Caption_Row Purazuma_TumaLong[] = {
    Cap("F_TumaLong", "W Long"), Cap("L_Tuma", 0, "In R"), Cap("L_Tuma", 1, "Out R"),
    Cap("L_Tuma", 2, "Right"),   Cap("L_Tuma", 3, "Left"),
};

// A block: its frame and its rows, run while the frame is visible.
void Block(vb::Control& frame, std::span<const Caption_Row> rows) {
  // Tests this frame alone. For a nested frame the caller has to test the outer one first, as
  // Lang_Purazuma_F does for F_TumaBun and F_Box.
  if (frame.Visible) Apply_Captions(*Purazuma_F, rows);
}

// The side label of the third or fourth end: the end's name or the piece of a divided shape.
void Side_Label(vb::Label& label, const std::string& end, const char* end_en, const char* piece_en) {
  // The choice rests on the Japanese text still being there: for the third end "W3側" becomes W3
  // and "分①" becomes Div①. On a second run the label already reads W3, matches neither text and
  // stays as it is.
  const std::string now = label.Caption;
  if (now == end) label.Caption = end_en;
  else if (now == (end == "W3側" ? "分①" : "分②")) label.Caption = piece_en;
}

}  // namespace

void Lang_Purazuma_F() {
  // In any other language nothing is touched, so the captions the form has stay in place.
  if (UI_Language != "英語") return;
  Purazuma_F_Form& f = *Purazuma_F;
  Apply_Captions(f, Purazuma_Always);
  // The flag holds -1 for on and 0 for off, and the caption is chosen from it, not from the text
  // on the button. With another value the caption is left alone.
  if (Tenkai_Line_Show == -1) f.CB_TenkaiLine.Caption = Cap_TenkaiLineOn;
  else if (Tenkai_Line_Show == 0) f.CB_TenkaiLine.Caption = Cap_TenkaiLineOff;

  Block(f.F_Kakumaru, Purazuma_Kakumaru);
  // Not a plain Block call, because the two side labels must be handled under the same visibility
  // test.
  if (f.Frame2.Visible) {
    Apply_Captions(f, Purazuma_Frame2);
    Side_Label(f.L_Kind[2], "W3側", "W3", "Div①");
    Side_Label(f.L_Kind[3], "W4側", "W4", "Div②");
  }
  Block(f.Frame3, Purazuma_Frame3);
  Block(f.F_ItaTori, Purazuma_ItaTori);
  Block(f.F_SetuCut, Purazuma_SetuCut);
  Block(f.F_BunKatu, Purazuma_BunKatu);
  // The outer test covers the two nested frames, whose own Block calls look only at themselves.
  if (f.F_TumaBun.Visible) {
    Apply_Captions(f, Purazuma_TumaBun);
    Block(f.F_Tuma_BunNum2, Purazuma_Tuma_BunNum2);
    Block(f.Frame8, Purazuma_Frame8);
    Apply_Captions(f, Purazuma_TumaBun_Seams);
  }
  Block(f.F_Hopper_Haze, Purazuma_Hopper_Haze);
  Block(f.F_BunNum, Purazuma_BunNum);
  Block(f.F_23Mata, Purazuma_23Mata);
  if (f.F_Box.Visible) {
    // The button can be hidden while F_Box is shown, so it has its own test. Its caption follows
    // Rakka_Haze, -1 for on and 0 for off, as CB_Box_Rakka_Click sets it.
    if (f.CB_Box_Rakka.Visible) {
      if (Rakka_Haze == -1) f.CB_Box_Rakka.Caption = Cap_RakkaHazeOn;
      else if (Rakka_Haze == 0) f.CB_Box_Rakka.Caption = Cap_RakkaHazeOff;
    }
    Block(f.F_Box_Haze, Purazuma_Box_Haze);
    Block(f.F_BLBun, Purazuma_BLBun);
    Block(f.F_Box_Tunagi, Purazuma_Box_Tunagi);
  }
  Block(f.F_6Box, Purazuma_6Box);
  Block(f.F_5Box, Purazuma_5Box);
  Block(f.F_HBox, Purazuma_HBox);
  Block(f.F_BL5Box, Purazuma_BL5Box);
  Block(f.F_BL6Box, Purazuma_BL6Box);
  Block(f.F_BLBun_Num, Purazuma_BLBun_Num);
  Block(f.F_KiguTan_Ita, Purazuma_KiguTan_Ita);
  Block(f.F_Gaku, Purazuma_Gaku);
  Block(f.F_Maru, Purazuma_Maru);
  Block(f.F_Maru_ItaBun, Purazuma_Maru_ItaBun);
  Block(f.F_Maru_Ver2, Purazuma_Maru_Ver2);
  Block(f.F_Maru_Ver3, Purazuma_Maru_Ver3);
  Block(f.F_Maru_Ver4, Purazuma_Maru_Ver4);
  Block(f.F_TumaLong, Purazuma_TumaLong);
}

}  // namespace mrx6
