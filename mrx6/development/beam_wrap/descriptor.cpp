#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kBeam_Wrap_Shapes[] = {
    {"ﾊﾘﾏｷ_R"},
    {"ﾊﾘﾏｷ_内角"},
    {"ﾊﾘﾏｷ_両角"},
    {"ﾊﾘﾏｷ_分割"},
};

}  // namespace

// The beam wraps.
constinit const Shape_Family Beam_Wrap_Family{"beam_wrap", Install_Beam_Wrap, kBeam_Wrap_Shapes};

}  // namespace mrx6
