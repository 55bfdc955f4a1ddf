#include "mrx6/common/data_schema.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <system_error>

#include "formats/schema_rows.h"
#include "mrx6/common/takeoff_schema.h"
#include "mrx6/common/tenkai_schema.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/text/text_fold.h"

namespace mrx6 {
namespace {

using db::ColumnType;
using db::TableDef;
using namespace schema_rows;

// Square shapes 0-146 by id, as the update tool left them (45 is the unused "空欄").
// Listed by shape name: the shape master's rows by id, which stored jobs point to.
constexpr const char* Master_Shape_Names[] = {
    "なし", "定尺", "短管", "ｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", "可変ｴﾙﾎﾞ_内",
    "可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_芯", "S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "90°S管R", "90°S管内角",
    "90°S管両角", "ﾊﾘﾏｷ_両角", "ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "２又_R-S", "２又_R-R", "２又_S-S", "２又_C-C",
    "３又", "5面ﾎﾞｯｸｽ", "BL5面ﾎﾞｯｸｽ", "6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ", "変形ﾎﾞｯｸｽ_L", "変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_T",
    "変形ﾎﾞｯｸｽ_山", "角丸", "閉止板FG", "閉止板共板", "閉止板丸", "切板_角", "切板_丸", "ｽﾘｰﾌﾞ_ﾂﾊﾞ無",
    "ｽﾘｰﾌﾞ_ﾂﾊﾞ付", "ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形", "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "空欄", "T管両R", "T管Rﾃｰﾊﾟｰ",
    "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ", "ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ", "ﾁｬﾝﾊﾞｰ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ",
    "勾配_直管", "勾配_短管", "勾配_ｴﾙﾎ", "勾配_S管_R", "勾配_ﾎｯﾊﾟｰ", "消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ",
    "6面ﾎﾞｯｸｽ_開口", "5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ_開口", "BL5面ﾎﾞｯｸｽ_開口", "S管_R_中直", "TW_CAD", "２又_KR-KR", "２又_KR-S",
    "ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰ2枚取り", "器具短管", "器具短管ﾌﾚ", "器具短管内ﾋｮｯﾄｺ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ", "S管_2分割", "S管_3分割",
    "可変ｴﾙﾎﾞ_高さ", "U字管", "ﾊﾘﾏｷ_分割", "ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝ直直", "ﾄﾞﾚﾝR直", "広角ｴﾙﾎﾞ", "可変ｴﾙﾎﾞ_対角",
    "角度ﾎｯﾊﾟｰ", "消音ｴﾙﾎﾞ_内無", "消音短管", "勾配ｴﾙﾎﾞ立", "２又_KR_H", "切板_角角", "切板_角R", "切板_角直",
    "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割", "BL6面ﾎﾞｯｸｽ分割", "広角内角ｴﾙﾎﾞ", "片Rﾊｺﾞｲﾀ", "半円ﾊｺﾞｲﾀ", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型",
    "丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸異径ｴﾙﾎﾞ", "短管_管末勾配", "丸R管", "丸T管", "丸RT管",
    "丸Y管", "丸S管", "丸S管R", "丸ｸﾛｽ管", "丸ﾈｯｸ", "丸ﾈｯｸ板付", "丸短管", "丸ｴﾙﾎﾞ_外繋ぎ",
    "丸ｴﾙﾎﾞ_分割", "丸S管_一筆書き", "丸ﾋﾟﾝｷｰ", "丸異径S管", "丸WRE管", "丸WRE90°管", "丸RTB管", "丸WRTB管",
    "額縁", "丸FG", "２又_R-C", "Y管", "分割分岐", "ﾀﾞｷ短管", "２又_S-C", "ﾌｰﾄﾞ角",
    "ﾌｰﾄﾞR", "陣笠_角", "陣笠_丸", "丸ｺﾆｶﾙT管", "切板_三角", "勾配ﾎﾞｯｸｽ", "勾配角度ｴﾙﾎﾞ_R", "勾配角度ｴﾙﾎﾞ_内",
    "勾配閉止板", "勾配閉止板_共板", "勾配閉止板_FG",
};

// The English names of the square shapes by 形状名ID (45 is no shape); 4 ends in an ideographic space.
constexpr std::pair<int16_t, const char*> Shape_English_Names[] = {
    {0, ""},
    {1, "Standard"},
    {2, "Short"},
    {3, "Elbow"},
    {4, "Elbow In T　"},
    {5, "Elbow Out T"},
    {6, "Elbow Both T"},
    {7, "Angle E In"},
    {8, "Angle E Radius"},
    {9, "Angle E Core"},
    {10, "S R"},
    {11, "S In Angle"},
    {12, "S Both Angle"},
    {13, "S Taiko"},
    {14, "S 90 R"},
    {15, "S 90 In Angle"},
    {16, "S 90 Both Angle"},
    {17, "WS Both Angle"},
    {18, "WS R"},
    {19, "WS In Angle"},
    {20, "Forked R-S"},
    {21, "Forked R-R"},
    {22, "Forked S-S"},
    {23, "Forked C-C"},
    {24, "Three"},
    {25, "5Box"},
    {26, "BL 5Box"},
    {27, "6Box"},
    {28, "BL 6Box"},
    {29, "Variety Box L"},
    {30, "Variety Box U"},
    {31, "Variety Box T"},
    {32, "Variety Box Y"},
    {33, "Square to Round"},
    {34, "Closure FG"},
    {35, "Closure TFD"},
    {36, "Closure Circle"},
    {37, "Cut plate Angle"},
    {38, "Cut plate Circle"},
    {39, "Sleeb Have"},
    {40, "Sleeb Nothing"},
    {41, "Nothing"},
    {42, "Nothing"},
    {43, "Hopper"},
    {44, "Hago"},
    {46, "T RR"},
    {47, "T RT"},
    {48, "T TR"},
    {49, "T TT"},
    {50, "Cross RR"},
    {51, "Cross RT"},
    {52, "Cross TR"},
    {53, "Cross TT"},
    {54, "Chamber"},
    {55, "Louver"},
    {56, "Gradient Straight"},
    {57, "Gradient Straight"},
    {58, "Gradient Elbow"},
    {59, "Gradient S"},
    {60, "Gradient Hopper"},
    {61, "Silent E In R"},
    {62, "Silent E In A"},
    {63, "Silent E In T"},
    {64, "Nothing"},
    {65, "Nothing"},
    {66, "Nothing"},
    {67, "Nothing"},
    {68, "S R St"},
    {69, "Nothing"},
    {70, "Forked KR KR"},
    {71, "Forked KR S"},
    {72, "Hopper R"},
    {73, "Hopper 2 Plate"},
    {74, "Instrument"},
    {75, "Instrument Swing"},
    {76, "Instrument In bend2"},
    {77, "Instrument In bend2"},
    {78, "S 2 division"},
    {79, "S 3 division"},
    {80, "Angle E Height"},
    {81, "WS U"},
    {82, "WS division"},
    {83, "Drain RR"},
    {84, "Drain TT"},
    {85, "Drain RT"},
    {86, "Wide angle Elbow"},
    {87, "Angle E Diagonal"},
    {88, "Angle Hopper"},
    {89, "Silent E In No"},
    {90, "Silent Short"},
    {91, "Gradient Elbow Up"},
    {92, "Forked KR-H"},
    {93, "Cut plate AA"},
    {94, "Cut plate AR"},
    {95, "Cut plate AT"},
    {96, "Hopper S division"},
    {97, "Hopper W division"},
    {98, "Hopper Length division"},
    {99, "BL 6Box division"},
    {100, "Wide In angle Elbow"},
    {101, "Hago R"},
    {102, "Half Hago"},
    {103, "Silent E Box type"},
    {104, "SP Elbow In Connect"},
    {105, "SP Elbow Both Connect"},
    {106, "SP Elbow One Line"},
    {107, "SP Different E"},
    {108, "Short End Gradient"},
    {109, "SP R"},
    {110, "SP T"},
    {111, "SP RT"},
    {112, "SP Y"},
    {113, "SP S"},
    {114, "SP S R"},
    {115, "SP Cross"},
    {116, "SP Neck"},
    {117, "SP Neck Plate"},
    {118, "SP Short"},
    {119, "SP Elbow Out Connect"},
    {120, "SP Elbow division"},
    {121, "SP S One Line"},
    {122, "SP Pinky"},
    {123, "SP Different S"},
    {124, "SP WRE"},
    {125, "SP WRE 90"},
    {126, "SP RTB"},
    {127, "SP WRTB"},
    {128, "Gakubuchi"},
    {129, "SP FG"},
    {130, "Forked R C"},
    {131, "Y"},
    {132, "division"},
    {133, ""},
    {134, "Forked S C"},
    {135, "Hood Angle"},
    {136, "Hood R"},
    {137, "Jingasa Angle"},
    {138, "Jingasa Circle"},
    {139, "SP T 2"},
    {140, "Cut Plate Triangle"},
    {141, "Gradient Box"},
    {142, "Gradient Angle E R"},
    {143, "Gradient Angle E In"},
    {144, "Gradient Closure"},
    {145, "Gradient Closure TDC"},
    {146, "Gradient Closure FG"},
    {147, "SP WRTYB"},
    {148, "SP RB"},
    {149, "SP WOT"},
    {150, "SP OPinky"},
    {151, "SP OCollar"},
    {152, "SP S90"},
    {153, "Variety Short"},
};

// Shapes added by the later update steps, with their English names.
struct Later_Shape {
  int16_t id;
  const char* name;
  const char* english;
};
constexpr Later_Shape Later_Shapes[] = {
    {147, "丸WRTYB管", ""},        {148, "丸RB管", ""},
    {149, "丸WOT", ""},            {150, "丸Oﾋﾟﾝｷｰ", ""},
    {151, "丸Oｶﾗｰ", ""},           {152, "S90", ""},
    {153, "変形短管", ""},         {154, "丸TY管", "SP TY"},
    {155, "丸RTY管", "SP RTY"},    {156, "丸両角度短管", "SP Short Angle"},
    {157, "丸H管", "SP H"},        {158, "BL6面ﾎﾞｯｸｽ分離", "BL 6BoxSeparate"},
    {159, "丸ｴﾙﾎﾞ_横繋ぎ", "SP Elbow　Side"},  // the blank is U+3000
    {160, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", "Louver Box"},
};

// Labels of the square-metre coefficient rows, one per shape family.
constexpr const char* Heibei_Labels[Spec_Heibei_Rows] = {
    "直管", "エルボ類", "角度ｴﾙﾎﾞ類", "ホッパー", "Ｓ管", "ハリマキ", "消音ｴﾙﾎﾞ",
    "Ｔ管・ｸﾛｽ管", "角丸", "６面BOX", "５面・ＢＬ５面BOX", "ＢＬ６面BOX", "器具短管・閉止板"};
// The six plate widths of the standard lengths.
constexpr const char* Slit_Names[Spec_Slit_Rows] = {"3尺", "4尺", "6尺", "ｽﾘｯﾀ1", "ｽﾘｯﾀ2", "ｽﾘｯﾀ3"};

// A master row: id, name and, where the table has one, the English name.
struct Master_Row {
  int16_t id;
  const char* name;
  const char* english;
};

// Plate thicknesses by id; the class tells thin plates (up to 1.2) from thick ones.
struct Thickness_Row {
  int16_t id;
  const char* name;
  const char* kubun;
};
constexpr Thickness_Row Thickness_Rows[] = {
    {0, "なし", ""},        {1, "0.5", "1.2以下"}, {2, "0.6", "1.2以下"}, {3, "0.8", "1.2以下"},
    {4, "1.0", "1.2以下"}, {5, "1.2", "1.2以下"}, {6, "1.5", "1.5以上"}, {7, "1.6", "1.5以上"},
};

constexpr Master_Row Seam_Rows[] = {
    {0, "なし", ""}, {1, "BP", "BP"}, {2, "三井", "Pittsburgh"}, {3, "ｽﾎﾟｯﾄ溶接", "Spot welding"},
};

// Joint methods whose ids the transfers and the update tool fix; 15-20 came with later data versions.
// 3 相FG and 4 切放 are the canvas joints' methods beside 共板, FG and the ﾄﾞﾝ付 ones. The bent and
// wrapped ends sit at 10-14, where the viewer's joint colours and the transfers' 13 for ｸﾞﾙ巻き put them:
// an entry that offers a method registers it by its row here (共板FG, which the square-to-round piece
// starts its ends at, among them).
constexpr Master_Row Joint_Rows[] = {
    {0, "なし", ""},           {1, "共板", "TFD"},        {2, "FG", "FG"},           {3, "相FG", "Com FG"},
    {4, "切放", "Free seam"},  {5, "内FG", "In FG"},
    {6, "内共板", "In TFD"},   {7, "共板FG", "TFD FG"},
    {8, "ﾄﾞﾝ付共板", "Don TFD"}, {9, "ﾄﾞﾝ付FG", "Don FG"},   {10, "内ﾋｮｯﾄｺ", "In bend2"},
    {11, "内曲げ", "In bend"}, {12, "外曲げ", "Out bend"}, {13, "ｸﾞﾙ巻き", "Close"},   {14, "ﾒｯﾂ", "Metz"},
    {15, "ﾊｾﾞ抜き", "No Seam"},
    {16, "差込S", "In S"},     {17, "差込W", "In W"},     {18, "ﾐﾐ付共板", "Op TFD"}, {19, "KD共板", "KD TFD"},
    {20, "KDFG", "KD FG"},
};

// Top and bottom settings in the order of the entry form's list.
constexpr Master_Row Tenchi_Rows[] = {
    {0, "なし", "Flat"},         {1, "上下芯", "Middle"},  {2, "地平", "Bot Even"}, {3, "天平", "Top Even"},
    {4, "地上り", "Bot Up"},     {5, "地下り", "Bot Down"}, {6, "天上り", "Top Up"}, {7, "天下り", "Top Down"},
};

// Divisions: an item without a division stores id 1; a round item without the division frame stores 0.
constexpr Master_Row Division_Rows[] = {
    {0, "なし", ""},           {1, "無", "Nothing"},       {2, "2分割", "2 division"},
    {3, "3分割", "3 division"}, {4, "4分割", "4 division"}, {5, "5分割", "5 division"},
};

// Standard plate sizes in the order of the standard-length settings; 0 for items of other shapes.
constexpr Master_Row Plate_Size_Rows[] = {
    {0, "なし", ""},         {1, "3尺", "3 width"},   {2, "4尺", "4 width"},   {3, "6尺", "6 width"},
    {4, "ｽﾘｯﾀ1", "Slit 1"}, {5, "ｽﾘｯﾀ2", "Slit 2"}, {6, "ｽﾘｯﾀ3", "Slit 3"},
};

constexpr Master_Row Direction_Rows[] = {{0, "なし", ""}, {1, "右", ""}, {2, "左", ""}};
constexpr Master_Row Lining_Rows[] = {{0, "なし", ""}, {1, "25t", ""}, {2, "50t", ""}};
// The branch-elbow direction list shows these in id order (list index = id - 1).
constexpr Master_Row Branch_Elbow_Rows[] = {{0, "なし", ""}, {1, "横", ""}, {2, "立上げ", ""}, {3, "立下げ", ""}};
constexpr Master_Row Opening_Rows[] = {
    {1, "四角", ""}, {2, "丸", ""}, {3, "ｵｰﾊﾞﾙ", ""}, {4, "ｵｰﾊﾞﾙ横指定", ""}, {5, "ｵｰﾊﾞﾙ縦指定", ""},
};

// The shapes below id 119 that the development run has no entry for: no shape, the spare id, the CAD
// placeholder, and shapes it does not develop or knows under another name. They are the only ones of
// the first 119 not marked developable. 勾配_ｴﾙﾎ is the master's spelling of the sloped elbow 勾配_ｴﾙﾎﾞ,
// which is developed and stored under it, so the transfers to nesting offer it.
// Listed by shape name: the master's developable column as the update tool leaves it, a stored row of each shape.
constexpr const char* Undeveloped_Shapes[] = {
    "なし", "90°S管R", "90°S管内角", "90°S管両角", "変形ﾎﾞｯｸｽ_山", "閉止板丸", "ｽﾘｰﾌﾞ_ﾂﾊﾞ無", "ｽﾘｰﾌﾞ_ﾂﾊﾞ付",
    "ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形", "空欄", "勾配_直管", "6面ﾎﾞｯｸｽ_開口", "5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ_開口",
    "BL5面ﾎﾞｯｸｽ_開口", "TW_CAD", "消音ｴﾙﾎﾞ_内無", "２又_KR_H", "丸S管R", "丸ﾈｯｸ", "丸ﾈｯｸ板付",
};

// The kinds of round fittings and secondary materials by id, as the take-off transfer knows them; the
// plasma-cut and the ready-made fittings of one name share their row (形状種類 tells them apart).
// Listed by shape name: the take-off's kinds of round fittings and secondary materials by id, which stored rows hold.
constexpr const char* MF_Shape_Names[] = {
    "丸_直",      "丸_1.6",     "丸_ｽﾘｰﾌﾞ",   "丸_ｴﾙﾎﾞ",   "丸_45",      "丸_90",       "丸_45ﾌﾟﾚｽ", "丸_90ﾌﾟﾚｽ",
    "丸_ﾚｼﾞｭｰｻｰ", "丸_S",       "丸_T",       "丸_RT",      "丸_TM",      "丸_Y",        "丸_RY",      "丸_TY",
    "丸_RTY",     "丸_ｸﾛｽ",     "丸_ｸﾛｽM",    "丸_Rｸﾛｽ",    "丸_WY",      "丸_ｷｬｯﾌﾟ",    "丸_ﾆｯﾌﾟﾙ",   "丸_ｶﾗｰ",
    "丸_ﾈｯｸ",     "丸_ﾋﾟﾝｷｰ",   "ﾌﾚｷ一般",    "ﾌﾚｷ消音",    "FG_穴有",    "FG_穴無",     "共板ﾌﾗﾝｼﾞ",  "合角FG1",
    "合角FG2",    "合角FG3",    "合角FG4",    "合丸FG_穴有", "合丸FG_穴無", "ﾌﾞﾗｹｯﾄ1",    "ﾌﾞﾗｹｯﾄ2",    "ﾌﾞﾗｹｯﾄ3",
    "L型",        "ﾀﾞｸﾄ足",     "ﾌﾚ止め",     "ｽﾞﾘ止め",    "Wｱﾝｸﾞﾙ3分",  "Wｱﾝｸﾞﾙ4分",   "ｳﾏ_2本足",   "ｳﾏ_4本足",
    "金網_ｸﾘﾝﾌﾟ", "金網_防虫",  "金網_防鳥",  "ｷｬﾝﾊﾞｽ",     "ﾌｰﾄﾞ箱形",   "ﾌｰﾄﾞ山形",    "ﾌｰﾄﾞ囲い",   "ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ",
    "ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ", "金網", "ﾌﾞﾗｹｯﾄ4",
};
static_assert(std::size(MF_Shape_Names) == 59);

// The fixed choices of the secondary-material form, under the ids its rows store. The end methods of a
// ready-made fitting are listed N, S, FG, so a method's list position is its id - 1; row 0 "なし" is
// what an unchosen end and the item rows of other kinds point to.
constexpr Master_Row MF_Method_Rows[] = {{0, "なし", ""}, {1, "N", ""}, {2, "S", ""}, {3, "FG", ""}};
constexpr Master_Row MF_Canvas_Material_Rows[] = {
    {0, "なし", ""},   {1, "ﾅｲﾛﾝﾀｰﾎﾟﾘﾝ", ""}, {2, "ｻｰﾓｸﾛｽｼﾙﾊﾞ", ""}, {3, "AS-110", ""},
    {4, "AS-123", ""}, {5, "AS-132", ""},     {6, "AS-800", ""},
};
constexpr Master_Row MF_Canvas_Spec_Rows[] = {{0, "なし", ""}, {1, "S", ""}, {2, "W", ""}, {3, "WP1", ""}, {4, "WP2", ""}};
constexpr Master_Row MF_Hood_Finish_Rows[] = {{0, "なし", ""}, {1, "片面研磨", ""}, {2, "両面研磨", ""}, {3, "ﾍｱｰﾗｲﾝ", ""}};
// Both choices of a net, its material and its mesh, are rows of one table.
constexpr Master_Row MF_Net_Material_Rows[] = {
    {0, "なし", ""}, {1, "SUS", ""}, {2, "鉄", ""}, {3, "ｸﾘﾝﾌﾟ", ""}, {4, "防虫", ""}, {5, "防鳥", ""},
};
// As the option captions read them, full-width digits; the loader compares them width-insensitively.
constexpr Master_Row MF_Net_Frame_Rows[] = {{0, "なし", ""}, {1, "縦-１", ""}, {2, "縦-２", ""}, {3, "十字", ""}};
// Hole sizes and hole positions of the flange-type items.
constexpr Master_Row MF_Hole_Rows[] = {{0, "なし", ""}, {1, "10φ", ""}, {2, "16φ", ""}, {3, "ｾﾝﾀｰ", ""}, {4, "芯振分", ""}};
// Row 0 of the flexible kinds; the kinds themselves are those the take-off converts (Flexible_Kinds_Start).
constexpr Master_Row MF_Flexible_Rows[] = {{0, "なし", ""}};

// The kinds of steel piece an item carries (Spec_補強名称), under the ids the piece weights and the take-off
// know: row 0 "なし" for no piece.
constexpr Master_Row Hokyo_Kind_Rows[] = {
    {0, "なし", ""},          {1, "FG", ""},           {2, "内FG", ""},         {3, "ﾄﾞﾝ付FG", ""},
    {4, "相FG", ""},          {5, "四方補強", ""},     {6, "三方W抜き補強", ""}, {7, "三方H抜き補強", ""},
    {8, "L型補強", ""},       {9, "Wﾊﾞﾗ補強", ""},     {10, "縦補強", ""},      {11, "ﾊﾞﾗ補強", ""},
};

// The block kinds, numbered in the order of the block form's kind buttons.
constexpr Master_Row Block_Name_Rows[] = {
    {1, "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1", ""}, {2, "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2", ""}, {3, "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3", ""},
    {4, "角ﾌﾞﾛｯｸ_S管", ""},   {5, "角ﾌﾞﾛｯｸ_直管", ""},
};

void Shape_Insert(db::Connection& con, int16_t id, std::string_view name, std::string_view english, bool tenkai) {
  Insert(con, "Spec_形状名（角）", "形状名ID, 形状名, 単品図ＩＤ, ﾘｽﾄＩＤ, 展開ﾌﾗｸﾞ, 形状名_英語", "?, ?, 0, 0, ?, ?",
         {id, name, tenkai, english});
}

// The words a new shop starts with in its name lists (仕様_名称 and its English twin), entry i in row i;
// MRX6 never edits these lists, so a new installation brings them or the job header and the 仕様 set
// editors would offer nothing to choose. Each list whose choice a job header stores by name also has its
// master rows (below), under the ids the header and the reports use: ribs and angle paint from 0 (the
// header stores their list position), the others from 1 beside the row 0 "なし".
struct Name_List_Start {
  const char* column;
  std::initializer_list<std::pair<const char*, const char*>> entries;  // Japanese, English
};
const Name_List_Start Starting_Name_Lists[] = {
    // The seam kinds of Spec_ﾊｾﾞ 1-3, whose margins the development settings carry.
    {"ﾊｾﾞ名称", {{"BP", "BP"}, {"三井", "Pittsburgh"}, {"ｽﾎﾟｯﾄ溶接", "Spot welding"}}},
    {"ﾘﾌﾞ名称", {{"無", "Nothing"}, {"有", "Ribbed"}}},
    {"ｱﾝｸﾞﾙ色", {{"無塗装", "Unpainted"}, {"錆止め", "Rust-proof"}, {"黒", "Black"}}},
    {"ｱﾝｸﾞﾙｻｲｽﾞ", {{"L-25", "L-25"}, {"L-30", "L-30"}, {"L-40", "L-40"}, {"L-50", "L-50"}, {"L-65", "L-65"}}},
    {"ｱﾝｸﾞﾙ材質", {{"SS", "SS"}, {"SUS", "SUS"}}},
    // The plate thicknesses of Spec_板厚 1-7.
    {"板圧", {{"0.5", "0.5"}, {"0.6", "0.6"}, {"0.8", "0.8"}, {"1.0", "1.0"}, {"1.2", "1.2"}, {"1.5", "1.5"}, {"1.6", "1.6"}}},
    {"ﾊﾟｯｷﾝ", {{"ｽﾎﾟﾝｼﾞ", "Sponge"}, {"ｸﾛﾛﾌﾟﾚﾝ", "Chloroprene"}}},
    {"ﾊﾟｯｷﾝｻｲｽﾞ", {{"3t", "3t"}, {"5t", "5t"}}},
    {"ｼｰﾙ", {{"ｼﾘｺﾝ", "Silicone"}, {"ﾌﾞﾁﾙ", "Butyl"}}},
    {"消耗品材質", {{"鉄", "Steel"}, {"SUS", "SUS"}}},
    // The plate materials of Spec_ﾀﾞｸﾄ材質, in id order (the header stores position + 1).
    {"鉄板材質", {{"亜鉛", "Zinc"}, {"ｶﾞﾙﾊﾞ", "Galvalume"}, {"SUS304", "SUS304"}, {"塩ﾋﾞ片面", "PVC one side"},
                 {"塩ﾋﾞ両面", "PVC both sides"}, {"鋼板", "Steel"}, {"ﾎﾞﾝﾃﾞ", "Bonding"}, {"SUS430", "SUS430"},
                 {"ｽｰﾊﾟｰﾀﾞｲﾏ", "Super Dyma"}, {"SS", "SS"}}},
    {"工法", {{"共板", "TFD"}, {"FG", "FG"}}},
    // The flexible kinds of the secondary-material form: plain flexible ducts (ﾌﾚｷ一般) and the lagged,
    // silencing ones (ﾌﾚｷ消音), each a kind the take-off converts (拾い転送_フレキ変換, under the names its
    // later versions gave kinds 11, 12, 15 and 16), so a flexible duct of a new shop is taken off.
    {"ﾌﾚｷ種類1", {{"ｱﾙﾐﾌﾚｷ", "Aluminium flex"}, {"鉄ﾌﾚｷ", "Steel flex"}, {"ﾜｲﾔｰｱﾙﾐﾌﾚｷ", "Wire aluminium flex"},
                 {"ﾊﾟﾜｰﾌﾚｷ", "Power flex"}, {"SDﾌﾚｷ", "SD flex"}, {"SUSﾌﾚｷ", "SUS flex"}, {"硬質ﾌﾚｷ", "Rigid flex"},
                 {"二重ｱﾙﾐﾌﾚｷ", "Double aluminium flex"}}},
    {"ﾌﾚｷ種類2", {{"ｱﾙﾐｼﾞｬｹｯﾄ保温ﾌﾚｷ", "Al-jacket lagged flex"}, {"ﾎﾟﾘｼﾞｬｹｯﾄ保温ﾌﾚｷ", "Poly-jacket lagged flex"},
                 {"HH214", "HH214"}, {"HH24ACNN", "HH24ACNN"}, {"高圧保温ﾌﾚｷ", "Pressure lagged flex"},
                 {"耐湿保温ﾌﾚｷ", "Damp-proof lagged flex"}, {"HH214端末なし", "HH214 without ends"},
                 {"HH24ACNN端末なし", "HH24ACNN without ends"}}},
};

// The flexible kinds (Spec_ﾌﾚｷ種類名) under the ids and names of the take-off's conversion as a new
// database holds it: the item stores the kind's id, and the take-off finds its conversion by that id.
void Flexible_Kinds_Start(db::Connection& con) {
  for (const Takeoff_Name_Row& r : Takeoff_Flexible_Rows()) {
    std::string_view name = r.name;
    for (const Takeoff_Rename& renamed : Takeoff_Flexible_Renames())
      if (renamed.id == r.id) name = renamed.name;
    Insert(con, "Spec_ﾌﾚｷ種類名", "ﾌﾚｷ種類ID, ﾌﾚｷ種類名", "?, ?", {r.id, name});
  }
}

// Angle sizes with their leg width (mm) and weight (kg/m), for the reinforcement weights.
struct Angle_Size {
  const char* name;
  double width, weight;
};
constexpr Angle_Size Starting_Angle_Sizes[] = {
    {"L-25", 25, 1.12}, {"L-30", 30, 1.36}, {"L-40", 40, 1.83}, {"L-50", 50, 3.06}, {"L-65", 65, 5.91},
};

// The length lists a new shop starts with (仕様_ｻｲｽﾞ), entry i in row i, in mm; like the name lists they
// come with the database, or the other-settings editor and the block form would offer nothing but 0 for
// the bend lengths, the shortest short pipe, the duct stretch and the minimum inner radius.
struct Size_List_Start {
  const char* column;
  std::initializer_list<double> entries;
};
const Size_List_Start Starting_Size_Lists[] = {
    // The bend length of one division piece (共板 and FG R曲長さ): 900 to 2300 every 100.
    {"分割Lｻｲｽﾞ", {900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300}},
    // The straight lengths of the 3尺, 4尺 and 6尺 sheets with common-plate ends.
    {"直管Lｻｲｽﾞ", {910, 1210, 1820}},
    // The stretch of a block's duct per piece.
    {"伸びLｻｲｽﾞ", {0, 1, 2, 3, 4, 5, 6, 8}},
    // Short-pipe lengths, also the minimum inner radius: 100 to 1000 every 50.
    {"短管Lｻｲｽﾞ", {100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000}},
};

void Size_Lists_Start(db::Connection& con) {
  std::size_t rows = 0;
  for (const Size_List_Start& l : Starting_Size_Lists) rows = std::max(rows, l.entries.size());
  for (std::size_t i = 0; i < rows; ++i) {
    std::string columns, marks;
    std::vector<db::Value> values;
    for (const Size_List_Start& l : Starting_Size_Lists) {
      if (i >= l.entries.size()) continue;
      columns += std::string(columns.empty() ? "" : ", ") + "[" + l.column + "]";
      marks += marks.empty() ? "?" : ", ?";
      values.emplace_back(*(l.entries.begin() + static_cast<std::ptrdiff_t>(i)));
    }
    Insert(con, "仕様_ｻｲｽﾞ", columns, marks, values);
  }
}

void Name_Lists_Start(db::Connection& con) {
  std::size_t rows = 0;
  for (const Name_List_Start& l : Starting_Name_Lists) rows = std::max(rows, l.entries.size());
  for (const char* table : {"仕様_名称", "仕様_名称_英語"}) {
    const bool english = std::string_view(table) != "仕様_名称";
    for (std::size_t i = 0; i < rows; ++i) {
      std::string columns, marks;
      std::vector<db::Value> values;
      for (const Name_List_Start& l : Starting_Name_Lists) {
        if (i >= l.entries.size()) continue;
        const auto& e = *(l.entries.begin() + static_cast<std::ptrdiff_t>(i));
        columns += std::string(columns.empty() ? "" : ", ") + "[" + l.column + "]";
        marks += marks.empty() ? "?" : ", ?";
        values.emplace_back(english ? e.second : e.first);
      }
      Insert(con, table, columns, marks, values);
    }
  }
  const auto list = [](std::string_view column) -> const Name_List_Start& {
    for (const Name_List_Start& l : Starting_Name_Lists)
      if (column == l.column) return l;
    throw std::logic_error("no starting name list " + std::string(column));
  };
  int16_t id = 0;
  for (const auto& [name, english] : list("ﾘﾌﾞ名称").entries)
    Insert(con, "Spec_ﾘﾌﾞ", "ﾘﾌﾞID, ﾘﾌﾞ名称, ﾘﾌﾞ名称_英語", "?, ?, ?", {id++, name, english});
  id = 0;
  for (const auto& e : list("ｱﾝｸﾞﾙ色").entries) Insert(con, "Spec_ｱﾝｸﾞﾙ塗装", "ｱﾝｸﾞﾙ塗装ID, 名称", "?, ?", {id++, e.first});
  for (auto [column, table, columns] :
       {std::tuple{"ｱﾝｸﾞﾙ材質", "Spec_補強_材質", "補強材質ＩＤ, 材質名"}, {"消耗品材質", "Spec_消耗品材質", "消耗品材質ＩＤ, 材質名"},
        {"ｼｰﾙ", "Spec_ｼｰﾙ", "ｼｰﾙＩＤ, ｼｰﾙ名称"}, {"ﾊﾟｯｷﾝ", "Spec_ﾊﾟｯｷﾝ種類", "ﾊﾟｯｷﾝ種類ＩＤ, 材質名"},
        {"ﾊﾟｯｷﾝｻｲｽﾞ", "Spec_ﾊﾟｯｷﾝｻｲｽﾞ", "ﾊﾟｯｷﾝｻｲｽﾞＩＤ, ｻｲｽﾞ"}}) {
    id = 1;
    for (const auto& e : list(column).entries) Insert(con, table, columns, "?, ?", {id++, e.first});
  }
  id = 1;
  for (const Angle_Size& a : Starting_Angle_Sizes)
    Insert(con, "Spec_補強_ｻｲｽﾞ", "補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ, 幅, 重量", "?, ?, ?, ?", {id++, a.name, a.width, a.weight});
}

// The name tables whose names a job header may leave blank: a blank name is stored as id 0, and the
// reports and the take-off join the header with these tables, so each has a row 0 "なし" that the
// reports pass over as "not set". Counters count on from the largest id, so the shop's names start at 1.
constexpr std::pair<const char*, const char*> Blank_Name_Tables[] = {
    {"Spec_現場名", "物件名ID, 現場名"},
    {"Spec_客先名", "客先名ID, 客先名"},
    {"Spec_発注者名称", "発注者ID, 名称"},
    {"Spec_納品場所", "納品場所ID, 場所名"},
    {"Spec_制限時間", "制限時間ID, 時間名称"},
    {"Spec_自社名", "自社名ID, 会社名"},
    {"Spec_発注先（角ﾀﾞｸﾄ）", "角ﾀﾞｸﾄ発注先ID, 角ﾀﾞｸﾄ発注先名"},
    {"Spec_発注先（丸・副資材）", "丸・副資材発注先ID, 丸・副資材発注先名"},
    {"Spec_発注先（FG）", "FG発注先ID, FG発注先名"},
};

// Adds the row 0 of every blank-name table that lacks one (a database of an earlier version may).
void Name_Rows_Zero(db::Connection& con) {
  for (auto [table, columns] : Blank_Name_Tables) {
    const std::string_view cols(columns);
    const std::string id(cols.substr(0, cols.find(',')));
    const std::string quoted = std::string("[") + table + "]";
    if (!con.Scalar("SELECT [" + id + "] FROM " + quoted + " WHERE [" + id + "] = 0").IsNull()) continue;
    Insert(con, table, columns, "0, ?", {"なし"});
  }
}

void DataMdb_Rows(db::Connection& con) {
  Insert(con, "ﾊﾞｰｼﾞｮﾝ番号", "Ver_No", "?", {static_cast<double>(formats::Job_Db_Version)});

  // 展開ﾌﾗｸﾞ decides which items the development list and the transfers to nesting offer, and no form
  // sets it: a shape the run can develop is marked from the start, or a new installation could not hand
  // over a single straight duct. Shapes 119 on came with update steps that mark every row they add.
  for (int16_t id = 0; id < static_cast<int16_t>(std::size(Master_Shape_Names)); ++id) {
    const std::string_view name = Master_Shape_Names[id];
    const bool undeveloped = std::find(std::begin(Undeveloped_Shapes), std::end(Undeveloped_Shapes), name) !=
                             std::end(Undeveloped_Shapes);
    Shape_Insert(con, id, name, Square_Shape_English(id), id >= 119 || !undeveloped);
  }
  for (const Later_Shape& s : Later_Shapes)
    Shape_Insert(con, s.id, s.name, *s.english ? std::string_view(s.english) : Square_Shape_English(s.id), true);
  for (const formats::Shape_Row& s : formats::Upgrade28_Shapes) Shape_Insert(con, s.id, s.name, "", true);


  // Spec tables have their fixed rows from the start; free rows have a Null name.
  for (int n = 1; n <= Spec_Set_Rows; ++n) {
    Insert(con, "仕様_総合設定", "ID", "?", {n});
    Insert(con, "仕様_板厚区分", "仕様名", "NULL", {});
    Insert(con, "仕様_工法設定", "仕様名", "NULL", {});
    Insert(con, "仕様_補強設定", "仕様名", "NULL", {});
    Insert(con, "仕様_ﾊﾟｯｷﾝ設定", "ID", "?", {n});
    Insert(con, "仕様_ｱﾝｸﾞﾙ設定", "仕様名", "NULL", {});
    if (n == 1)
      Insert(con, "仕様_その他設定", "ID, 鋼板重量, FG補正値", "?, 35.32, 0", {n});
    else
      Insert(con, "仕様_その他設定", "ID", "?", {n});
  }
  for (const char* name : Slit_Names) Insert(con, "仕様_定尺設定", "仕様名", "?", {name});
  // An item's area is its surface as entered until the shop puts its own allowances into the coefficients;
  // with no coefficient every item would count 0 ㎡ in the entry form and the reports.
  for (const char* label : Heibei_Labels)
    Insert(con, "仕様_㎡係数", "仕様名, [05t], [06t], [08t], [10t], [12t], [16t]", "?, 1, 1, 1, 1, 1, 1", {label});

  Insert(con, "拾い転送_設定", "転送㎡, ㎡制限, [1㎡以下の追加]", "1, 1, 0", {});
  Insert(con, "MRX6設定", "表示項目追加", "0", {});
  Name_Rows_Zero(con);

  // English names of the six plate widths, beside the Japanese ones.
  constexpr const char* Slit_English[Spec_Slit_Rows] = {"3 width", "4 width", "6 width", "Slit 1", "Slit 2", "Slit 3"};
  for (int n = 0; n < Spec_Slit_Rows; ++n)
    con.Execute("UPDATE 仕様_定尺設定 SET 仕様名_英語 = ? WHERE 仕様名 = ?", {Slit_English[n], Slit_Names[n]});
  // Straight ducts are taken from 3尺 sheets (914 wide): the duct's length is the sheet's width trimmed to
  // 910 for common-plate ends, 10 less for flanges. The shop ticks its other sheets in the editor.
  con.Execute("UPDATE 仕様_定尺設定 SET [ｻｲｽﾞ 共板] = 910, [ｻｲｽﾞ FG] = 900, 使用ﾌﾗｸﾞ = 1, 初期ﾌﾗｸﾞ = 1 WHERE 仕様名 = '3尺'");

  for (const Thickness_Row& r : Thickness_Rows)
    Insert(con, "Spec_板厚", "板厚ＩＤ, 板厚名, 板厚区分", "?, ?, ?", {r.id, r.name, r.kubun});
  auto rows = [&](std::string_view table, std::string_view columns, const auto& list) {
    const bool english = std::count(columns.begin(), columns.end(), ',') == 2;
    for (const Master_Row& r : list) {
      if (english)
        Insert(con, table, columns, "?, ?, ?", {r.id, r.name, r.english});
      else
        Insert(con, table, columns, "?, ?", {r.id, r.name});
    }
  };
  rows("Spec_ﾊｾﾞ", "ﾊｾﾞID, ﾊｾﾞ種類, ﾊｾﾞ種類_英語", Seam_Rows);
  rows("Spec_工法", "工法ＩＤ, 工法名, 工法名_英語", Joint_Rows);
  rows("Spec_天平地平", "天地ＩＤ, 天地名称, 天地名称_英語", Tenchi_Rows);
  rows("Spec_分割数", "分割数ID, 分割数, 分割数_英語", Division_Rows);
  rows("Spec_定尺板寸法", "定尺板寸法ID, 寸法名, 寸法名_英語", Plate_Size_Rows);
  rows("Spec_向き", "向きID, 向き", Direction_Rows);
  rows("Spec_内貼", "内貼ID, 内貼名称", Lining_Rows);
  rows("Spec_二又ｴﾙﾎﾞ向き", "二又ｴﾙﾎﾞ向きID, 二又ｴﾙﾎﾞ向き", Branch_Elbow_Rows);
  rows("Spec_開口形状", "開口形状ID, 形状", Opening_Rows);
  for (int16_t id = 1; id <= static_cast<int16_t>(std::size(MF_Shape_Names)); ++id)
    Insert(con, "Spec_形状名（丸副）", "形状名ID, 形状名, 単品図ＩＤ, ﾘｽﾄＩＤ", "?, ?, 0, 0", {id, MF_Shape_Names[id - 1]});
  rows("Spec_丸工法", "丸工法ID, 工法名", MF_Method_Rows);
  rows("Spec_ｷｬﾝﾊﾞｽ材質", "ｷｬﾝﾊﾞｽ材質ID, 材質名", MF_Canvas_Material_Rows);
  rows("Spec_ｷｬﾝﾊﾞｽ仕様", "ｷｬﾝﾊﾞｽ仕様ID, 仕様名", MF_Canvas_Spec_Rows);
  rows("Spec_ﾌｰﾄﾞ仕上", "ﾌｰﾄﾞ仕上ID, 仕上名", MF_Hood_Finish_Rows);
  rows("Spec_金網材質", "金網材質ID, 金網材質名", MF_Net_Material_Rows);
  rows("Spec_金網補強形状", "補強形状ID, 種類", MF_Net_Frame_Rows);
  rows("Spec_穴ｻｲｽﾞ設定", "穴ｻｲｽﾞID, ｻｲｽﾞ", MF_Hole_Rows);
  rows("Spec_ﾌﾚｷ種類名", "ﾌﾚｷ種類ID, ﾌﾚｷ種類名", MF_Flexible_Rows);
  Flexible_Kinds_Start(con);
  rows("Spec_形状名（ﾌﾞﾛｯｸ）", "ﾌﾞﾛｯｸ名ID, ﾌﾞﾛｯｸ名称", Block_Name_Rows);

  // Row 0 of the masters whose names are the shop's own data: what an item points to when nothing was
  // chosen. The first reinforcement kind is also the take-off's "なし". (Ribs are numbered from 0 by
  // the job header's list positions, so their row 0 is the shop's first rib, not made here.)
  // The systems the job form offers, at the ids the take-off knows them by.
  int16_t system = 1;
  for (const char* name : {"SA", "RA", "SOA", "OA", "EA", "SEA"})
    Insert(con, "Spec_系統名", "系統ID, 系統名", "?, ?", {system++, name});
  // Consumables per side length, every 50 mm from 100 to 2500: bolts and nuts at a 150 mm pitch, clips at
  // 200, rivets at 100 and at 65, spiral screws at 150; an item cannot be registered without its row.
  const auto per = [](int side, int pitch) {
    const int count = (side + pitch - 1) / pitch;  // whole pieces, the last one short
    return static_cast<double>(count);
  };
  for (int side = 100; side <= 2500; side += 50) {
    Insert(con, "Spec_ｻｲｽﾞ（BN）", "ｻｲｽﾞ, 個数", "?, ?", {side, per(side, 150)});
    Insert(con, "Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）", "ｻｲｽﾞ, 個数", "?, ?", {side, per(side, 200)});
    Insert(con, "Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）", "ｻｲｽﾞ, [個数(100)], [個数(65)]", "?, ?, ?", {side, per(side, 100), per(side, 65)});
    Insert(con, "Spec_ｻｲｽﾞ（ｽﾊﾟｲﾗﾙﾋﾞｽ）", "ｻｲｽﾞ, 個数", "?, ?", {side, per(side, 150)});
  }
  // The plate materials the development settings know by name, so that a new shop's items develop.
  for (const Starting_Material& m : Starting_Materials)
    Insert(con, "Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ, 材質名, 材質名_英語", "?, ?, ?", {m.id, m.name, m.english});
  for (auto [table, columns] : {std::pair{"Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ, 材質名"}, {"Spec_ｼｰﾙ", "ｼｰﾙＩＤ, ｼｰﾙ名称"}, {"Spec_補強_材質", "補強材質ＩＤ, 材質名"},
                                {"Spec_補強_ｻｲｽﾞ", "補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ"}, {"Spec_二又ﾌﾚ設定", "二又ﾌﾚ設定ID, 二又ﾌﾚ設定名称"},
                                {"Spec_ﾌﾟﾗｽﾞﾏ_直板寸法", "直管ｻｲｽﾞ・板寸法ID, 板寸法名称"}, {"Spec_ﾌﾟﾗｽﾞﾏ_短管最小寸法", "短管最小寸法ID, ｻｲｽﾞ"},
                                {"Spec_ﾌﾟﾗｽﾞﾏ_ﾀﾞｸﾄ伸び設定", "ﾀﾞｸﾄ伸び設定ID, 長さ"}})
    Insert(con, table, columns, "0, ?", {"なし"});
  // The steel pieces an item stores by kind: the flange angles of its FG-type ends and its reinforcements.
  // An item is stored with one row per piece, its kind looked up here by name, so a new installation that
  // lacked these names could register no item with an FG end or a reinforcement. The ids are those the
  // weights and the take-off count on: the FG kinds 1 to 4 (4 相FG), the three-sided and L-shaped
  // reinforcements 6 to 8, the vertical one 10; the others weigh as a full frame. The transfer names
  // follow the rows' order as the current data version has them.
  for (const Master_Row& r : Hokyo_Kind_Rows) Insert(con, "Spec_補強名称", "補強ID, 補強名", "?, ?", {r.id, r.name});
  Takeoff_Hokyo_Names(con, true);
  // A job without a gasket looks up its empty gasket names.
  Insert(con, "Spec_ﾊﾟｯｷﾝ種類", "ﾊﾟｯｷﾝ種類ＩＤ, 材質名", "0, ''", {});
  Insert(con, "Spec_ﾊﾟｯｷﾝｻｲｽﾞ", "ﾊﾟｯｷﾝｻｲｽﾞＩＤ, ｻｲｽﾞ", "0, ''", {});
  Name_Lists_Start(con);
  Size_Lists_Start(con);
}

template <typename Indexes>
void Indexes_Create(db::Connection& con, const Indexes& indexes) {
  for (const formats::Index_Def& index : indexes)
    con.Execute("CREATE INDEX IF NOT EXISTS " + db::QuoteIdent(index.name) + " ON " + db::QuoteIdent(index.table) + " (" +
                db::QuoteIdent(index.column) + ")");
}

// The file being built and what SQLite keeps beside it, removed.
void Remove_Temporary(const std::filesystem::path& temp) {
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(temp.string() + suffix, ec);
}

// Builds the database under a temporary name and moves it into place when complete, in one transaction
// whose journal stays in memory: a file that is not yet under its name has nothing to roll back to, and
// the commit still writes it through to the disk before it takes the name (flushed with its folder).
template <typename Fill>
void Create(const std::filesystem::path& file, const std::vector<TableDef>& tables, Fill fill) {
  namespace fs = std::filesystem;
  if (fs::exists(file)) throw vb::FileError("The database already exists", file);
  const fs::path temp = file.parent_path() / (file.filename().string() + ".new");
  Remove_Temporary(temp);
  try {
    db::Connection con;
    con.Open(temp, db::OpenMode::Create);
    con.Execute("PRAGMA journal_mode = MEMORY");
    db::Transaction tr(con);
    for (const TableDef& t : tables) db::CreateTable(con, t);
    fill(con);
    tr.Commit();
    con.Close();
    vb::Swap_Into_Place(temp, file);
  } catch (...) {
    Remove_Temporary(temp);
    throw;
  }
}

}  // namespace

void DataMdb_Create(const std::filesystem::path& file) {
  Create(file, formats::Job_Db_Tables(formats::Job_Db_Version), [](db::Connection& con) {
    Indexes_Create(con, formats::Job_Db_Indexes);
    DataMdb_Rows(con);
    // The take-off's conversion rows and stored queries, in the state of the current data version.
    Takeoff_Objects_Complete(con);
  });
}

bool Table_In_Order(db::Connection& con, std::string_view table) {
  const db::TableDef& def = formats::Job_Db_Table(table);
  const std::vector<db::ColumnInfo> stored = db::Columns(con, table);
  if (stored.size() > def.columns.size()) return false;
  for (std::size_t i = 0; i < stored.size(); ++i)
    if (vb::FoldForCompare(stored[i].name) != vb::FoldForCompare(def.columns[i].name)) return false;
  return true;
}

std::vector<std::string> DataMdb_Complete(db::Connection& con) {
  // The tables a job database made before the reports came may lack; columns only ever go at the end.
  db::Transaction tr(con);
  std::vector<std::string> kept;
  // The round and block item tables of the first builds: the item rows with 単品No1 where 形状種類 (round)
  // or ﾌﾞﾛｯｸ名ID (block) belongs, whose rows are written by position, so appending would put every value one column off. An empty one is
  // made afresh; one that holds items is left as it is and named to the caller, since which column
  // holds what in its rows cannot be told.
  for (const db::TableDef& def : formats::Job_Db_Tables(formats::Job_Db_Version)) {
    const bool by_position = def.name.rfind("Data_丸副_", 0) == 0 || def.name.rfind("Data_ﾌﾞﾛｯｸ_", 0) == 0;
    if (!by_position || !db::TableExists(con, def.name) || Table_In_Order(con, def.name)) continue;
    if (con.Scalar("SELECT COUNT(*) FROM " + db::QuoteIdent(def.name)).AsInt32() > 0) {
      kept.push_back(def.name);
      continue;
    }
    con.Execute("DROP TABLE " + db::QuoteIdent(def.name));
    db::CreateTable(con, def);
  }
  for (const db::TableDef& def : formats::Job_Db_Tables(formats::Job_Db_Version)) {
    if (std::find(kept.begin(), kept.end(), def.name) != kept.end()) continue;
    if (std::find(std::begin(formats::Job_Db_Completed_Tables), std::end(formats::Job_Db_Completed_Tables), def.name) ==
        std::end(formats::Job_Db_Completed_Tables))
      continue;
    if (!db::TableExists(con, def.name)) {
      db::CreateTable(con, def);
      continue;
    }
    for (const db::ColumnDef& column : def.columns)
      if (!db::ColumnExists(con, def.name, column.name) && column.type != db::ColumnType::Counter)
        db::AddColumn(con, def.name, column);
  }
  Name_Rows_Zero(con);
  // A file made before the item tables were indexed gets its indexes here, with the completion.
  Indexes_Create(con, formats::Job_Db_Indexes);
  tr.Commit();
  return kept;
}

std::string_view Square_Shape_Name(int id) {
  return id >= 0 && id < static_cast<int>(std::size(Master_Shape_Names)) ? Master_Shape_Names[id] : "";
}

std::string_view Square_Shape_English(int id) {
  for (const auto& [shape, english] : Shape_English_Names)
    if (shape == id) return english;
  return "";
}

std::string_view Secondary_Shape_Name(int id) {
  return id >= 1 && id <= static_cast<int>(std::size(MF_Shape_Names)) ? MF_Shape_Names[id - 1] : "";
}

void Data3D_Create(const std::filesystem::path& file) {
  Create(file, formats::Data3D_Tables(), [](db::Connection& con) { Indexes_Create(con, formats::Data3D_Indexes()); });
}

namespace {

constexpr Tenkai_Schema_Group (*Tenkai_Groups[])() = {
    Tenkai_Schema_Core, Tenkai_Schema_Seams, Tenkai_Schema_Joints, Tenkai_Schema_Plates, Tenkai_Schema_Nesting,
};

}  // namespace

const std::vector<db::TableDef>& TenkaiMdb_Tables() {
  static const std::vector<db::TableDef> tables = [] {
    std::vector<db::TableDef> t;
    for (auto group : Tenkai_Groups) Add_Tables(t, group().tables);
    return t;
  }();
  return tables;
}

void TenkaiMdb_Create(const std::filesystem::path& file) {
  Create(file, TenkaiMdb_Tables(), [](db::Connection& con) {
    for (auto group : Tenkai_Groups) group().rows(con);
  });
}

}  // namespace mrx6
