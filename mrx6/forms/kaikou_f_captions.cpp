#include <string>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/kaikou_f.h"

namespace mrx6 {

namespace {

using P = Caption_Property;

// In the order the opening form's English caption list assigns them; both opening forms have every
// control named here.
constexpr Caption_Row kKaikou_F_English[] = {
    Cap("CB_Clear", "Opening data clear"),
    Cap("CB_Exit", "Return"),
    Cap("Label1", "Opening side"),
    Cap("Frame1", "Display surface"),
    Cap("OB_Men", 0, "①"),
    Cap("OB_Men", 1, "②"),
    Cap("OB_Men", 2, "③"),
    Cap("OB_Men", 3, "④"),
    Cap("OB_Men", 4, "⑤"),
    Cap("OB_Men", 5, "⑥"),
    Cap("OB_Men", 6, "⑦"),
    Cap("Label3", 0, "Shape"),
    Cap("Label3", 20, "Coordinates"),
    Cap("Label3", 21, "Size"),
    Cap("Label3", 19, "remaining coordinates"),
    Set("Label3", 19, P::FontSize, 8),
    Cap("Label3", 10, "Shape"),
    Cap("Label3", 16, "Coordinates"),
    Cap("Label3", 17, "Size"),
    Cap("Label3", 18, "remaining coordinates"),
    Set("Label3", 18, P::FontSize, 8),
    Cap("Label10", "Y"),
    Cap("Label11", "X"),
    Cap("Label6", "※ Standard coordinates become the lower left."),
    Cap("Label7", "The standard coordinates of an opening\r     become a center."),
    Set("Label7", P::Top, 7150),
    Cap("L_Inf2", "※ It becomes the input which used the opening side\r       as the front."),
    Set("L_Inf2", P::Top, 7150),
    // Both two-line notes at the foot of the sketch, side by side right of the axis letters (Y, X) that
    // stand at its left edge there, each as high as its two lines.
    Set("L_Inf2", P::Left, 1500),
    Set("L_Inf2", P::Width, 4800),
    Set("L_Inf2", P::Height, 510),
    Set("Label7", P::Left, 6500),
    Set("Label7", P::Width, 3900),
    Set("Label7", P::Height, 510),
};

}  // namespace

void Lang_Kaikou_F(vb::Form& form) {
  if (UI_Language != "英語") return;
  Apply_Captions(form, kKaikou_F_English);
  Kaikou_Kiten_Names[1] = "1";
  Kaikou_Kiten_Names[2] = "2";
}

}  // namespace mrx6
