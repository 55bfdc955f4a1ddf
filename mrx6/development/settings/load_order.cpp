#include "mrx6/development/settings/load_order.h"

#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/settings/seam_settings.h"

namespace mrx6 {

namespace {

// The loading order of the settings members. A member not written yet keeps its place as a comment, so
// that it goes in where it belongs.
constexpr Tenkai_Load_Row Load_Order[] = {
    {"TenkaiSet_SizeHosei", TenkaiSet_SizeHosei},
    {"TenkaiSet_SetuSize", TenkaiSet_SetuSize},
    {"TenkaiSet_TyokuSun", TenkaiSet_TyokuSun},
    {"TenkaiSet_HazeSiro", TenkaiSet_HazeSiro},
    {"TenkaiSet_HazeCut", TenkaiSet_HazeCut},
    {"TenkaiSet_SetuKuti", TenkaiSet_SetuKuti},
    {"TenkaiSet_Naikyou", TenkaiSet_Naikyou},
    {"TenkaiSet_ItaSize", TenkaiSet_ItaSize},
    {"TenkaiSet_Tuma", TenkaiSet_Tuma},
    {"TenkaiSet_KeijoBetu", TenkaiSet_KeijoBetu},
    {"TenkaiSet_ItaTori6Men", TenkaiSet_ItaTori6Men},
    {"TenkaiSet_ItaTori5Men", TenkaiSet_ItaTori5Men},
    {"TenkaiSet_ItaAtsuHosei", TenkaiSet_ItaAtsuHosei},
    {"TenkaiSet_Marking", TenkaiSet_Marking},
    {"TenkaiSet_ItaToriKakuMaru", TenkaiSet_ItaToriKakuMaru},
    {"TenkaiSet_Heishiban", TenkaiSet_Heishiban},
    {"TenkaiSet_Mata23", TenkaiSet_Mata23},
    {"TenkaiSet_LSunHosei", TenkaiSet_LSunHosei},
    {"TenkaiSet_ItaToriBL", TenkaiSet_ItaToriBL},
    {"TenkaiSet_BoxItaToriKeijo", TenkaiSet_BoxItaToriKeijo},
    {"TenkaiSet_EnkoBun", TenkaiSet_EnkoBun},
    {"TenkaiSet_TumaHago", TenkaiSet_TumaHago},
    {"TenkaiSet_PrintSyoki", TenkaiSet_PrintSyoki},
    {"TenkaiSet_Setudan", TenkaiSet_Setudan},
    {"TenkaiSet_TyokkanItaToriKeijo", TenkaiSet_TyokkanItaToriKeijo},
    {"TenkaiSet_Rib", TenkaiSet_Rib},
    {"TenkaiSet_M2", TenkaiSet_M2},
    {"TenkaiSet_HenkeiBox", TenkaiSet_HenkeiBox},
    {"TenkaiSet_Nest", TenkaiSet_Nest_Member},
    {"TenkaiSet_CADLink", TenkaiSet_CADLink},
    {"TenkaiSet_MaruDuct", TenkaiSet_MaruDuct},
    {"TenkaiSet_MaruCut", TenkaiSet_MaruCut},
};

}  // namespace

std::span<const Tenkai_Load_Row> Tenkai_Load_Order() { return Load_Order; }

}  // namespace mrx6
