#include "mrx6/development/marking/texts.h"

#include <cstddef>

#include "mrx6/common/development_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

std::string Plate_Label(Plate_Letter letter, const std::string& suffix) {
  if (letter == Plate_Letter::Label_Only) return Marking_ItemText;
  return Marking_ItemText + ItaNo_Hyphen + Marking_PlateText[static_cast<std::size_t>(letter)] + suffix;
}

std::string Item_Label(const std::string& label) { return Marking_ItemText + label; }

void Marking_Texts_Append(Marking_Texts& to, const Marking_Texts& rows) {
  to.insert(to.end(), rows.begin(), rows.end());
}

Marking_Texts Tyokkan_Box_Texts(const Size_View& s) {
  // The plates' texts of the shape developed, as its descriptor row names them.
  const auto plates = Family_Rows_Of(Tenkai_Shape).marking.plates;
  return plates ? plates(s) : Marking_Texts{};
}

void Marking_Texts_Store(const Marking_Texts& texts, const Size_View& sizes) {
  const Size_View& cm = sizes.Copies().CM;
  std::string text1, key;
  bool first = true;
  for (const Marking_Text& t : texts) {
    if (t.Text1_As_Is) {
      Marking_Add(t.N, t.Size_Key, t.Text2, t.X, t.Y, t.X, t.Y, t.Angle, t.Angle);
      first = true;  // the next keyed row works its size text out again
      continue;
    }
    if (first || t.Size_Key != key) {
      Marking_SizeText(text1, t.Size_Key, cm);
      key = t.Size_Key;
      first = false;
    }
    Marking_Add(t.N, text1, t.Text2, t.X, t.Y, t.X, t.Y, t.Angle, t.Angle);
  }
}

void Marking_Texts_Install() {
  Making_TyokkanBox = [](const Size_View& s, int16_t) { Marking_Texts_Store(Tyokkan_Box_Texts(s), s); };
}

}  // namespace mrx6
