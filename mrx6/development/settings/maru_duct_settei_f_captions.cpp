/*
 * Holds the English texts of the round-duct settings dialog as one table and applies it to the
 * default instance. A row either replaces a caption or sets one property, such as a smaller font
 * or a new position where the English text needs it. Controls without a row keep what the form's
 * constructor gave them, for example the S and W labels and most thickness heads. Notes broken
 * with \r take two lines, for which the constructor made those four labels 495 high instead of
 * 255.
 */
#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/maru_duct_settei_f.h"

namespace mrx6 {

namespace {

using P = Caption_Property;

// In the order of the dialog's English caption list, the moves and font sizes beside their captions.
constexpr Caption_Row k展開丸ダクト設定_F_English[] = {
    Title("Round duct set up"),
    Cap("Frame1", "Seam set up"),
    Cap("Label1", 2, "Configure to one decimal place"),
    Cap("Label1", 16, "Configure to one decimal place"),
    Cap("Label1", 25, "Configure to one decimal place"),
    Cap("Label1", 5, "Zinc"),
    Cap("Label1", 4, "Connect seam"),
    Set("Label1", 4, P::FontSize, 9),
    Cap("Label1", 7, "Connect seam"),
    Set("Label1", 7, P::FontSize, 9),
    Cap("Label1", 8, "Connect seam"),
    Set("Label1", 8, P::FontSize, 9),
    Cap("Label1", 11, "Connect seam"),
    Set("Label1", 11, P::FontSize, 9),
    Cap("Label1", 0, "Joint seam"),
    Cap("Label1", 3, "Joint seam"),
    Cap("Label1", 9, "Joint seam"),
    Cap("Label1", 12, "Joint seam"),
    Cap("Label1", 15, "Output seam(T)"),
    Cap("Label1", 18, "Output seam(T)"),
    Cap("Label1", 20, "Output seam(T)"),
    Cap("Label1", 22, "Output seam(T)"),
    Cap("Label1", 17, "Output seam(Y)"),
    Cap("Label1", 19, "Output seam(Y)"),
    Cap("Label1", 21, "Output seam(Y)"),
    Cap("Label1", 23, "Output seam(Y)"),
    Cap("Label1", 6, "SUS"),
    Cap("Label1", 1, "PVC 2"),
    Cap("Label1", 10, "Steel"),
    Cap("Label1", 28, "※ Output seam of pinky applies\r     to T correspondingly."),
    Cap("Label1", 52, "Material classifications"),
    Cap("Label1", 51, "Zinc:Zinc,Galvalume,SuperDyma,SS"),
    Cap("Label1", 53, "SUS:SUS304,SUS430"),
    Cap("Label1", 54, "PVC 2:PVC 2,PVC 1"),
    Set("Label1", 54, P::Left, 2700),
    Cap("Label1", 55, "Steel:Steel,Bonding"),
    Cap("Frame2", "Thickness set up"),
    Cap("Label1", 13, "Only integers are reflected"),
    Cap("Label2", 21, "1.2t～"),
    Cap("Label2", 16, "Duct size"),
    Cap("Label1", 14, "※ Input the maximum size for\r          each plate thickness."),
    Cap("Frame4", "Uniform cutting size set up"),
    Cap("Frame7", "T,Y,RT,Pinky opening size adjustment"),
    Cap("Label2", 31, "Size"),
    Cap("Label2", 32, "Size"),
    Cap("Label2", 29, "T"),
    Cap("Label2", 30, "Y"),
    Cap("Label1", 26, "※ Conforms with T,Y depending\r          on angles."),
    Set("Label1", 26, P::Top, 1440),
    Cap("Label1", 27, "Adjustments also reflect negative\r          values."),
    Cap("Frame5", "Layered seam line printing set up"),
    Cap("OB_App", 0, "Print"),
    Cap("OB_App", 1, "Do not print"),
    Cap("Frame6", "R,RT seam shape set up"),
    Cap("OB_Maru_Pattern", 0, "A pattern"),
    Cap("OB_Maru_Pattern", 1, "B pattern"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
    Cap("Frame9", "Round duct cut set up"),
    Cap("CB_MaruCut_Inf", "Cut set up"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Frame3", "Marking set up"),
    Cap("CK_SP_Marking", 0, "Joint line"),
    Cap("CK_SP_Marking", 1, "Center line"),
    Cap("Frame8", "Elbow plate split"),
    Cap("OB_Sp_Erubo_Pattern", 0, "A pattern"),
    Cap("OB_Sp_Erubo_Pattern", 1, "B pattern"),
    Cap("Frame10", "T,Y joint pattern"),
    Cap("OB_TY_Tunagi", 0, "A pattern"),
    Cap("OB_TY_Tunagi", 1, "B pattern"),
};

}  // namespace

// UI_Language is not read here, and there are no lists to fill as in Lang_展開丸カット設定_F. Table rows
// find their controls by name and index, so renumbering a label in the constructor or in
// Maru_Duct_Classes means changing its row too: "Zinc" goes to Label1 element 5 because class 0
// has 5 as its name label. Positions also depend on the constructor: element 54 moves left to
// 2700, just clear of element 55, which ends at 240 + 2440 = 2680.
void Lang_展開丸ダクト設定_F() { Apply_Captions(*展開丸ダクト設定_F, k展開丸ダクト設定_F_English); }

}  // namespace mrx6
