#include "mrx6/development/catalogue.h"

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/development/core/run.h"

namespace mrx6 {

namespace {

constexpr Family kFamilies[] = {
    {"straight", Install_Straight},
    {"sloped_pipe", Install_Sloped_Pipe},
    {"plates", Install_Plates},
    {"box", Install_Box},
    {"bl_box", Install_BL_Box},
    {"elbow", Install_Elbow},
    {"silencer_elbow", Install_Silencer_Elbow},
    {"s_pipe", Install_S_Pipe},
    {"beam_wrap", Install_Beam_Wrap},
    {"u_pipe", Install_U_Pipe},
    {"hopper", Install_Hopper},
    {"tee_cross", Install_Tee_Cross},
    {"fixture_pipe", Install_Fixture_Pipe},
    {"branch", Install_Branch},
    {"square_to_round", Install_Square_To_Round},
    {"sleeve", Install_Sleeve},
    {"hood", Install_Hood},
    {"odd_fittings", Install_Odd_Fittings},
    {"drain_slope", Install_Drain_Slope},
    {"variant_box", Install_Variant_Box},
    {"later_box", Install_Later_Box},
    {"s90", Install_S90},
    {"site_fittings", Install_Site_Fittings},
    {"set5", Install_Set5},
    {"angle_elbow", Install_Angle_Elbow},
    {"round", Install_Round},
    {"round_fittings", Install_Round_Fittings},
};

}  // namespace

std::span<const Family> MRX6_Catalogue() { return kFamilies; }

void Install_Catalogue(std::span<const Family> families) {
  for (const Family& family : families) family.install();
  Mark_Families_Installed();
  Mark_Tenkai_Installed();
}

void Install_Tenkai() { Install_Catalogue(); }

void Tenkai_Call_Item() {
  if (!Tenkai_Installed()) Install_Tenkai();
  Tenkai_Run_Item();
}

}  // namespace mrx6
