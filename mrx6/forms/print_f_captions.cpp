/*
 * Replaces the Japanese captions that the Print_F constructor sets with English ones. The table
 * pairs control names and array indexes with texts, and Lang_Print_F passes it to Apply_Captions
 * for the default instance. Names and indexes must match those declared in the form's header;
 * Label1, for example, has only 0, 1, 2 and 6.
 */
#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/print_f.h"

namespace mrx6 {

namespace {

// In the order the report menu's English caption list assigns them.
constexpr Caption_Row kPrint_F_English[] = {
    Title("For print"),
    Cap("Label1", 0, "◆ Duct list ◆"),
    Cap("CBox_Print", 0, "Duct"),
    Cap("CBox_Print", 7, "Open"),
    Cap("CK_OutTei", "Exclude standard duct"),
    Cap("CBox_Print", 2, "Block"),
    Cap("CBox_Print", 1, "Parts"),
    Cap("Label2", "◆ List ◆"),
    Cap("CBox_Print", 6, "Standard"),
    Cap("CBox_Print", 5, "Frange"),
    Cap("CBox_Print", 3, "Area (㎡)"),
    Cap("CBox_Print", 10, "Plasma area (㎡)"),
    Cap("CBox_Print", 11, "Comparsion"),
    Cap("CBox_Print", 4, "Round"),
    Cap("CBox_Print", 8, "Parts"),
    Cap("CBox_Print", 9, "Sub parts"),
    Cap("Label1", 2, "Total"),
    Cap("Label1", 6, "Date"),
    Cap("Label1", 1, "Duct    Block   Sub parts"),
    Cap("Frame1", "Batch select [Print data]"),
    Cap("CB_Make", "Draw list"),
    Cap("CB_PrintFlag_Ini", "Save initial"),
    Cap("CB_Excel", "View excel"),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Frame2", "Area shown"),
    Cap("OB_M2_Select", 0, "Perimeter"),
    Cap("OB_M2_Select", 1, "Plasma"),
    Cap("CB_BTotalM2", "Job ㎡ list"),
    Cap("Label3", "※ The data of the chosen date is printed."),
};

}  // namespace

void Lang_Print_F() {
  // Compares with the exact setting text, so any other value leaves the captions as they are. The
  // test stands before Print_F is dereferenced, so the form isn't touched in that case.
  if (UI_Language != "英語") return;
  Apply_Captions(*Print_F, kPrint_F_English);
}

}  // namespace mrx6
