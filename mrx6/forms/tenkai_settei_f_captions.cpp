#include "mrx6/common/form_captions.h"
#include "mrx6/forms/tenkai_settei_f.h"

namespace mrx6 {

namespace {

using P = Caption_Property;

// In the order of the hub's English caption list; the descriptions under the buttons have no English
// text and are hidden.
constexpr Caption_Row k展開設定_F_English[] = {
    Title("Set up"),
    Cap("Frame1", "Seam"),
    Cap("CB_HazeZai", "Seam size"),
    Cap("CB_HazeCut", "Cutting"),
    Cap("Frame7", "Duct size"),
    Cap("CB_SizeHosei", "Adjust of width"),
    Cap("CB_LSunHosei", "Adjust of length"),
    Cap("Frame3", "Connect"),
    Cap("CB_SetuSize", "Connect size"),
    Cap("CB_TyokuSun", "TFD size"),
    Cap("CB_KoubaiCut", "Cover cut"),
    Cap("CB_UtiTomo", "In TFD"),
    Cap("Frame9", "Round duct"),
    Cap("Command3", "Round duct"),
    Cap("Frame4", "Size each shape"),
    Cap("CB_KeiInf", "Closure / Branch"),
    Cap("CB_Tuma", "W seam"),
    Cap("Frame5", "Cut plate"),
    Cap("CB_ItaSet", "Each shape"),
    Cap("CB_ItaSetBox", "For box"),
    Cap("CB_ItaSetBL", "For BL box"),
    Cap("Frame6", "Nesting"),
    Cap("CB_MarkingInf", "Marking"),
    Cap("CB_Kirihaba", "Adjust of width"),
    Cap("CB_EnkoBun", "Divide arc"),
    Cap("CB_Setudan", "Cut"),
    Cap("CB_Heibei", "Plasma area"),
    Cap("CB_Exit", "Return"),
    Set("L_Size", 0, P::Visible, 0),  Set("L_Size", 1, P::Visible, 0),  Set("L_Size", 2, P::Visible, 0),
    Set("L_Size", 3, P::Visible, 0),  Set("L_Size", 4, P::Visible, 0),  Set("L_Size", 5, P::Visible, 0),
    Set("L_Size", 6, P::Visible, 0),  Set("L_Size", 7, P::Visible, 0),  Set("L_Size", 8, P::Visible, 0),
    Set("L_Size", 9, P::Visible, 0),  Set("L_Size", 10, P::Visible, 0), Set("L_Size", 11, P::Visible, 0),
    Set("L_Size", 12, P::Visible, 0), Set("L_Size", 13, P::Visible, 0), Set("L_Size", 14, P::Visible, 0),
    Set("L_Size", 15, P::Visible, 0), Set("L_Size", 16, P::Visible, 0), Set("L_Size", 17, P::Visible, 0),
    Set("L_Size", 18, P::Visible, 0), Set("L_Size", 19, P::Visible, 0),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("CB_ItaSize", "Cut plate sizes"),
    Cap("CB_Rib", "Rib settings"),
};

}  // namespace

void Lang_展開設定_F() { Apply_Captions(*展開設定_F, k展開設定_F_English); }

}  // namespace mrx6
