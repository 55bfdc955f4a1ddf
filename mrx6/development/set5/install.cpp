#include "mrx6/checks/odd_fittings/odd_fittings_check.h"
#include "mrx6/checks/site_fittings/site_fittings_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/set5/deformed_duct.h"
#include "mrx6/development/set5/frame_collar.h"
#include "mrx6/development/set5/hood.h"
#include "mrx6/development/set5/paddle.h"
#include "mrx6/development/set5/rain_caps.h"
#include "mrx6/development/set5/silencer_duct.h"
#include "mrx6/development/set5/sloped_plate.h"
#include "mrx6/development/set5/wide_elbow.h"
#include "mrx6/development/set5/y_pipe.h"
#include "mrx6/development/set5/silencer_box.h"
#include "mrx6/development/set5/sloped_box.h"
#include "mrx6/development/set5/sloped_end_duct.h"
#include "mrx6/figures/odd_fittings/odd_fittings_figures.h"
#include "mrx6/figures/site_fittings/store_figures.h"

namespace mrx6 {

// The later special shapes: the odd fittings (the wide-angle elbows, the paddles, the box silencer elbow,
// the sloped-end short pipe, the frame collar and the Y pipe) and the fittings made to site sizes (the
// sloped box and closing plate, the hoods, the rain caps, the silencer duct and the deformed short duct),
// their checks and sketches by those two names, their developments here.
void Install_Set5() {
  Register_Odd_Fitting_Checks();
  Register_Odd_Fitting_Figures();
  Register_Site_Fitting_Checks();
  Register_Site_Fitting_Figures();
  Register_Tenkai("Tenkai_Gakubuchi", [](Tenkai_Args& a) { Tenkai_Gakubuchi(a.Sizes); });
  Register_Tenkai("Tenkai_SirentTankan", [](Tenkai_Args& a) { Tenkai_SirentTankan(a.Sizes); });
  Register_Tenkai("Tenkai_KoubaiHeishiban", [](Tenkai_Args& a) { Tenkai_KoubaiHeishiban(a.Sizes); });
  Register_Tenkai("Tenkai_Jingasa_Maru", [](Tenkai_Args& a) { Tenkai_JingasaMaru(a.Sizes); });
  Register_Tenkai("Tenkai_Jingasa_Kaku", [](Tenkai_Args& a) { Tenkai_JingasaKaku(a.Sizes); });
  Register_Tenkai("Tenkai_KoukakuErubo", [](Tenkai_Args& a) { Tenkai_KoukakuErubo(a.Sizes); });
  Register_Tenkai("Tenkai_KoukakuNaikakuErubo", [](Tenkai_Args& a) { Tenkai_KoukakuUchikakuErubo(a.Sizes); });
  Register_Tenkai("Tenkai_KataRHagoita", [](Tenkai_Args& a) { Tenkai_KataRHagoita(a.Sizes); });
  Register_Tenkai("Tenkai_HanenHagoita", [](Tenkai_Args& a) { Tenkai_HanenHagoita(a.Sizes); });
  Register_Tenkai("Tenkai_Food", [](Tenkai_Args& a) { Tenkai_Hood_KakuR(a.Sizes); });
  Register_Tenkai("Tenkai_YKan", [](Tenkai_Args& a) { Tenkai_YKan(a.Sizes); });
  Register_Tenkai("Tenkai_HenkeiTankan", [](Tenkai_Args& a) { Tenkai_HenkeiTankan(a.Sizes); });
  Register_Tenkai("Tenkai_SirentE_Box", [](Tenkai_Args& a) { Tenkai_SirentE_Box(a.Sizes); });
  Register_Tenkai("Tenkai_Tankan_Kanmatsu", [](Tenkai_Args& a) { Tenkai_Tankan_KanmatuKoubai(a.Sizes); });
  Register_Tenkai("Tenkai_KoubaiBox", [](Tenkai_Args& a) { Tenkai_KoubaiBox(a.Sizes); });
}

}  // namespace mrx6
