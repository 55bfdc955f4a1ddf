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
  Register_Tenkai("Tenkai_Gakubuchi", [](Tenkai_Args&) { Tenkai_Gakubuchi(); });
  Register_Tenkai("Tenkai_SirentTankan", [](Tenkai_Args&) { Tenkai_SirentTankan(); });
  Register_Tenkai("Tenkai_KoubaiHeishiban", [](Tenkai_Args&) { Tenkai_KoubaiHeishiban(); });
  Register_Tenkai("Tenkai_Jingasa_Maru", [](Tenkai_Args&) { Tenkai_JingasaMaru(); });
  Register_Tenkai("Tenkai_Jingasa_Kaku", [](Tenkai_Args&) { Tenkai_JingasaKaku(); });
  Register_Tenkai("Tenkai_KoukakuErubo", [](Tenkai_Args&) { Tenkai_KoukakuErubo(); });
  Register_Tenkai("Tenkai_KoukakuNaikakuErubo", [](Tenkai_Args&) { Tenkai_KoukakuUchikakuErubo(); });
  Register_Tenkai("Tenkai_KataRHagoita", [](Tenkai_Args&) { Tenkai_KataRHagoita(); });
  Register_Tenkai("Tenkai_HanenHagoita", [](Tenkai_Args&) { Tenkai_HanenHagoita(); });
  Register_Tenkai("Tenkai_Food", [](Tenkai_Args&) { Tenkai_Hood_KakuR(); });
  Register_Tenkai("Tenkai_YKan", [](Tenkai_Args&) { Tenkai_YKan(); });
  Register_Tenkai("Tenkai_HenkeiTankan", [](Tenkai_Args&) { Tenkai_HenkeiTankan(); });
  Register_Tenkai("Tenkai_SirentE_Box", [](Tenkai_Args&) { Tenkai_SirentE_Box(); });
  Register_Tenkai("Tenkai_Tankan_Kanmatsu", [](Tenkai_Args&) { Tenkai_Tankan_KanmatuKoubai(); });
  Register_Tenkai("Tenkai_KoubaiBox", [](Tenkai_Args&) { Tenkai_KoubaiBox(); });
}

}  // namespace mrx6
