#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kSet5_Shapes[] = {
    {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"},
    {"広角ｴﾙﾎﾞ"},
    {"広角内角ｴﾙﾎﾞ"},
    {"短管_管末勾配"},
    {"片Rﾊｺﾞｲﾀ"},
    {"半円ﾊｺﾞｲﾀ"},
    {"額縁"},
    {"Y管"},
    {"勾配ﾎﾞｯｸｽ"},
    {"勾配閉止板_FG"},
    {"勾配閉止板_共板"},
    {"ﾌｰﾄﾞ角"},
    {"ﾌｰﾄﾞR"},
    {"陣笠_丸"},
    {"陣笠_角"},
    {"消音短管"},
    {"変形短管"},
};

}  // namespace

// The later special shapes: the odd fittings and the fittings made to site sizes.
constinit const Shape_Family Set5_Family{"set5", Install_Set5, kSet5_Shapes};

}  // namespace mrx6
