#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kElbow_Shapes[] = {
    {"ｴﾙﾎﾞ"},
    {"消音ｴﾙﾎﾞ内Ｒ"},
    {"消音ｴﾙﾎﾞ内角"},
    {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"},
    {"可変ｴﾙﾎﾞ_半径"},
    {"可変ｴﾙﾎﾞ_内"},
    {"可変ｴﾙﾎﾞ_芯"},
    {"可変ｴﾙﾎﾞ_高さ"},
    {"可変ｴﾙﾎﾞ_対角"},
    {"ﾃｰﾊﾟｰｴﾙﾎﾞ"},
    {"内ﾃｰﾊﾟｰｴﾙﾎﾞ"},
    {"外ﾃｰﾊﾟｰｴﾙﾎﾞ"},
    {"両ﾃｰﾊﾟｰｴﾙﾎﾞ"},
};

}  // namespace

// The elbows with the taper, silencer and variable elbows.
constinit const Shape_Family Elbow_Family{"elbow", Install_Elbow, kElbow_Shapes};

}  // namespace mrx6
