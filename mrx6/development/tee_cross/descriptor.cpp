#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kTee_Cross_Shapes[] = {
    {"T管"},
    {"T管両R"},
    {"T管Rﾃｰﾊﾟｰ"},
    {"T管ﾃｰﾊﾟｰR"},
    {"T管両ﾃｰﾊﾟｰ"},
    {"ｸﾛｽ管"},
    {"ｸﾛｽ管両R"},
    {"ｸﾛｽ管Rﾃｰﾊﾟｰ"},
    {"ｸﾛｽ管ﾃｰﾊﾟｰR"},
    {"ｸﾛｽ管両ﾃｰﾊﾟｰ"},
};

}  // namespace

// The T and cross pipes.
constinit const Shape_Family Tee_Cross_Family{"tee_cross", Install_Tee_Cross, kTee_Cross_Shapes};

}  // namespace mrx6
