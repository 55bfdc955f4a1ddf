#include "mrx6/sketch/figure_origin.h"

#include <limits>
#include <string_view>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/sketch/figure_controls.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

double Figure_Origin_X = 0;
double Figure_Origin_Y = 0;

namespace {

enum class When : uint8_t { Always, UtiTomo_Opening, UtiTomo_Sketch };

struct Origin_Row {
  double dx, dy;
  std::string_view names;  // shape names separated by '|'
  When when = When::Always;
};

// Offsets from the entry form's figure base (Figure_Base_X, Figure_Base_Y), in picture units.
constexpr Origin_Row Entry_Origins[] = {
  {0, 0, "定尺|短管|短管_管末勾配|勾配_直管|勾配_短管|ﾁｬﾝﾊﾞｰ|6面ﾎﾞｯｸｽ|5面ﾎﾞｯｸｽ|6面ﾎﾞｯｸｽ_開口|5面ﾎﾞｯｸｽ_開口|90°S管_R|90°S管_内角|90°S管_両角|ﾊﾘﾏｷ_R|ﾊﾘﾏｷ_内角|ﾊﾘﾏｷ_両角|ﾊﾘﾏｷ_分割|U字管|変形ﾎﾞｯｸｽ_T|変形ﾎﾞｯｸｽ_山|角丸|ｽﾘｰﾌﾞ_ﾂﾊﾞ付|ｽﾘｰﾌﾞ_ﾂﾊﾞ無|閉止板FG|閉止板共板|切板_角|切板_丸|丸T管|丸Y管|丸ﾋﾟﾝｷｰ|丸Oﾋﾟﾝｷｰ"},
  {0, 0, "内共板面指定", When::UtiTomo_Opening},
  {+2000, 0, "内共板面指定", When::UtiTomo_Sketch},
  {0, -500, "内ﾃｰﾊﾟｰｴﾙﾎﾞ|外ﾃｰﾊﾟｰｴﾙﾎﾞ|両ﾃｰﾊﾟｰｴﾙﾎﾞ|消音ｴﾙﾎﾞ内Ｒ|消音ｴﾙﾎﾞ内角|消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ|ﾎｯﾊﾟｰ|ﾊｺﾞｲﾀ|ﾎｯﾊﾟｰR|ﾎｯﾊﾟｰ2枚取り|ﾎｯﾊﾟｰ天地分割|ﾎｯﾊﾟｰﾂﾏ分割|ﾎｯﾊﾟｰ縦分割|角度ﾎｯﾊﾟｰ|勾配_ﾎｯﾊﾟｰ|S管_R|S管_内角|S管_両角|S管_ﾀｲｺ|S管_R_中直|勾配_S管_R|S管_2分割|S管_3分割|S90|２又_S-S|２又_S-C|２又_C-C|３又|T管|T管両R|T管Rﾃｰﾊﾟｰ|T管ﾃｰﾊﾟｰR|T管両ﾃｰﾊﾟｰ|ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"},
  {+300, -600, "ｴﾙﾎﾞ"},
  {0, -250, "可変ｴﾙﾎﾞ_半径|可変ｴﾙﾎﾞ_内|可変ｴﾙﾎﾞ_芯|可変ｴﾙﾎﾞ_高さ|可変ｴﾙﾎﾞ_対角|広角ｴﾙﾎﾞ|広角内角ｴﾙﾎﾞ"},
  {0, -400, "消音短管|丸H管"},
  {-200, -700, "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"},
  {+300, -1700, "ﾄﾞﾚﾝRR|ﾄﾞﾚﾝ直直|ﾄﾞﾚﾝR直"},
  {+400, -2200, "勾配_ｴﾙﾎﾞ|勾配ｴﾙﾎﾞ立|勾配角度ｴﾙﾎﾞ_内|勾配角度ｴﾙﾎﾞ_R"},
  {+300, -500, "半円ﾊｺﾞｲﾀ|片Rﾊｺﾞｲﾀ"},
  {-200, -500, "額縁"},
  {-200, 0, "BL5面ﾎﾞｯｸｽ|BL5面ﾎﾞｯｸｽ_開口|BL6面ﾎﾞｯｸｽ|BL6面ﾎﾞｯｸｽ_開口|BL6面ﾎﾞｯｸｽ分割"},
  {-200, -300, "BL6面ﾎﾞｯｸｽ分離"},
  {+200, -500, "２又_R-S|２又_R-R|２又_KR-KR|２又_KR-S|２又_R-C|器具短管|器具短管ﾌﾚ|器具短管内ﾋｮｯﾄｺ|器具短管ﾌﾚ内ﾋｮｯﾄｺ"},
  {+200, -100, "変形ﾎﾞｯｸｽ_U|変形ﾎﾞｯｸｽ_L"},
  {-100, -400, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"},
  {0, +1000, "ﾌｰﾄﾞ箱形|ﾌｰﾄﾞ山形"},
  {0, -1000, "ﾌｰﾄﾞ角|ﾌｰﾄﾞR"},
  {-100, -300, "陣笠_角|陣笠_丸"},
  {+600, -200, "切板_角角|切板_角R|切板_角直"},
  {+600, -500, "ｸﾛｽ管|ｸﾛｽ管両R|ｸﾛｽ管Rﾃｰﾊﾟｰ|ｸﾛｽ管ﾃｰﾊﾟｰR|ｸﾛｽ管両ﾃｰﾊﾟｰ"},
  {+1200, -250, "Y管"},
  {0, -200, "勾配ﾎﾞｯｸｽ|丸TY管|丸RTY管"},
  {+1200, -500, "勾配閉止板_共板|勾配閉止板_FG"},
  {-300, -500, "変形短管|丸RT管"},
  {+1500, -300, "丸ｴﾙﾎﾞ_内繋ぎ|丸ｴﾙﾎﾞ_内外繋ぎ|丸ｴﾙﾎﾞ_一筆書き|丸ｴﾙﾎﾞ_外繋ぎ|丸ｴﾙﾎﾞ_横繋ぎ|丸異径ｴﾙﾎﾞ"},
  {0, -600, "丸短管|丸Oｶﾗｰ"},
  {-300, -600, "丸R管"},
  {-300, -900, "丸ｸﾛｽ管|丸WOT"},
  {+400, -200, "丸S管|丸S管_一筆書き|丸異径S管"},
  {+1000, +300, "丸FG"},
  {-300, -1200, "丸WRTYB管"},
  {+900, +300, "丸WRE管"},
  {+500, -800, "丸両角度短管"},
};

// Offsets from the printed sheet's base (Print_Base_X, Print_Base_Y) that do not depend on the item.
constexpr Origin_Row Print_Origins[] = {
  {-100, 0, "定尺|短管|短管_管末勾配|勾配_直管|勾配_短管|ﾁｬﾝﾊﾞｰ|ｶﾞﾗﾘﾁｬﾝﾊﾞｰ|消音短管|消音ｴﾙﾎﾞ内Ｒ|消音ｴﾙﾎﾞ内角|消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ|消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型|6面ﾎﾞｯｸｽ|5面ﾎﾞｯｸｽ|6面ﾎﾞｯｸｽ_開口|5面ﾎﾞｯｸｽ_開口|90°S管_R|90°S管_内角|90°S管_両角|変形ﾎﾞｯｸｽ_U|変形ﾎﾞｯｸｽ_L|変形ﾎﾞｯｸｽ_T|変形ﾎﾞｯｸｽ_山|ｽﾘｰﾌﾞ_ﾂﾊﾞ付|ｽﾘｰﾌﾞ_ﾂﾊﾞ無|閉止板FG|閉止板共板|切板_角|切板_丸|内共板面指定"},
  {0, -150, "ｴﾙﾎﾞ|内ﾃｰﾊﾟｰｴﾙﾎﾞ|外ﾃｰﾊﾟｰｴﾙﾎﾞ|両ﾃｰﾊﾟｰｴﾙﾎﾞ|S管_R|S管_内角|S管_両角|S管_ﾀｲｺ|S管_R_中直|勾配_S管_R|S90"},
  {0, 0, "可変ｴﾙﾎﾞ_半径|可変ｴﾙﾎﾞ_内|可変ｴﾙﾎﾞ_芯|可変ｴﾙﾎﾞ_高さ|可変ｴﾙﾎﾞ_対角"},
  {-280, +15, "ﾎｯﾊﾟｰ|ﾊｺﾞｲﾀ|ﾎｯﾊﾟｰ天地分割|ﾎｯﾊﾟｰﾂﾏ分割|ﾎｯﾊﾟｰ縦分割|角度ﾎｯﾊﾟｰ|勾配_ﾎｯﾊﾟｰ"},
  {0, -100, "ﾄﾞﾚﾝRR|ﾄﾞﾚﾝ直直|ﾄﾞﾚﾝR直|勾配_ｴﾙﾎﾞ|勾配ｴﾙﾎﾞ立|勾配角度ｴﾙﾎﾞ_内|勾配角度ｴﾙﾎﾞ_R"},
  {-500, -400, "広角ｴﾙﾎﾞ"},
  {-300, +100, "広角内角ｴﾙﾎﾞ"},
  {-280, -280, "半円ﾊｺﾞｲﾀ|片Rﾊｺﾞｲﾀ|額縁|ﾌｰﾄﾞ角|ﾌｰﾄﾞR|陣笠_角|陣笠_丸|勾配ﾎﾞｯｸｽ"},
  {-100, -280, "勾配閉止板_共板|勾配閉止板_FG"},
  {-600, +500, "BL5面ﾎﾞｯｸｽ|BL5面ﾎﾞｯｸｽ_開口|BL6面ﾎﾞｯｸｽ|BL6面ﾎﾞｯｸｽ_開口|BL6面ﾎﾞｯｸｽ分割|BL6面ﾎﾞｯｸｽ分離"},
  {-100, -300, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"},
  {-200, +20, "２又_R-R|２又_S-S|２又_S-C"},
  {-270, +250, "２又_C-C"},
  {+100, -1000, "器具短管|器具短管ﾌﾚ|器具短管内ﾋｮｯﾄｺ|器具短管ﾌﾚ内ﾋｮｯﾄｺ"},
  {-300, +200, "S管_2分割|S管_3分割"},
  {-500, +550, "ﾊﾘﾏｷ_R|ﾊﾘﾏｷ_内角"},
  {-600, +550, "ﾊﾘﾏｷ_分割"},
  {+200, +550, "U字管"},
  {0, -300, "角丸"},
  {-500, +300, "ﾌｰﾄﾞ箱形|ﾌｰﾄﾞ山形"},
  {+300, 0, "切板_角角|切板_角R|切板_角直"},
  // The plain T and cross pipes take the offsets of their families on a printed sheet too.
  {-100, -100, "T管|T管両R|T管Rﾃｰﾊﾟｰ|T管ﾃｰﾊﾟｰR|T管両ﾃｰﾊﾟｰ"},
  {0, -200, "ｸﾛｽ管|ｸﾛｽ管両R|ｸﾛｽ管Rﾃｰﾊﾟｰ|ｸﾛｽ管ﾃｰﾊﾟｰR|ｸﾛｽ管両ﾃｰﾊﾟｰ"},
  {-300, -100, "Y管"},
  {-200, +100, "変形短管"},
  {-300, 0, "丸ｴﾙﾎﾞ_内繋ぎ|丸ｴﾙﾎﾞ_内外繋ぎ|丸ｴﾙﾎﾞ_一筆書き|丸ｴﾙﾎﾞ_外繋ぎ|丸ｴﾙﾎﾞ_横繋ぎ|丸異径ｴﾙﾎﾞ|丸R管|丸短管|丸Oｶﾗｰ|丸両角度短管|丸H管"},
  {-350, +300, "丸T管|丸S管|丸S管_一筆書き|丸異径S管|丸FG|丸Oﾋﾟﾝｷｰ"},
  {-350, -450, "丸RT管|丸ｸﾛｽ管"},
  {-350, -200, "丸Y管|丸ﾋﾟﾝｷｰ"},
  {-350, -300, "丸TY管|丸RTY管"},
  {-350, -400, "丸WRTYB管"},
  {-350, -530, "丸WOT"},
  {+200, +300, "丸WRE管"},
};

// Printed offsets that depend on the item: ladders over a stored size, "≤t: value", Else last.
constexpr double Else = std::numeric_limits<double>::infinity();
struct Step {
  double upto;
  double value;
};
constexpr Step RS_Left[] = {{300, +500}, {1000, 0}, {Else, -100}};
constexpr Step RS_Right[] = {{300, +100}, {650, -40}, {800, -150}, {Else, -250}};
constexpr Step KRS_Left_90[] = {{300, +450}, {1000, -100}, {Else, -200}};
constexpr Step KRS_Left_Other[] = {{300, +100}, {Else, -200}};
constexpr Step KRS_Right_Other[] = {{300, 0}, {800, -50}, {Else, -200}};
constexpr Step KRKR_90[] = {{300, +250}, {1000, -100}, {Else, -200}};
constexpr Step KRKR_Other[] = {{300, +100}, {Else, -200}};
constexpr Step Sanmata_Sloped[] = {{300, +120}, {1000, -30}, {Else, -300}};
constexpr Step Sanmata_90[] = {{300, +160}, {Else, -30}};

template <size_t N>
double Pick(const Step (&ladder)[N], double x) {
  for (const Step& step : ladder) {
    if (!(x > step.upto)) return step.value;
  }
  return ladder[N - 1].value;
}

template <size_t N>
const Origin_Row* Find(const Origin_Row (&table)[N], std::string_view name) {
  for (const Origin_Row& row : table) {
    if (!Name_In(row.names, name)) continue;
    if (row.when == When::UtiTomo_Opening && UtiTomoMen_Kaikou != 1) continue;
    if (row.when == When::UtiTomo_Sketch && UtiTomoMen_Kaikou == 1) continue;
    return &row;
  }
  return nullptr;
}

// The printed offsets that depend on the stored sizes. A side other than "右" is drawn as "左" (the side
// a branch is first set up with), and a "３又" whose angle is not exactly 90 as a sloped one, so that
// every printed branch gets an origin of its own.
bool Print_Item_Offset(std::string_view shape, double& dx, double& dy) {
  const double ps0 = Print_Size[0];
  const bool right = Muki_LR == "右";
  const bool angle_90 = Print_Size[38] == 90;
  if (shape == "ﾎｯﾊﾟｰR" || shape == "ﾎｯﾊﾟｰ2枚取り") {
    dx = -100;
    dy = Print_Size[2] > 300 ? -50 : -150;
  } else if (shape == "ﾊﾘﾏｷ_両角") {
    dx = Print_Size[15] >= 1000 ? -500 : -300;
    dy = +350;
  } else if (shape == "２又_R-S") {
    dx = right ? Pick(RS_Right, ps0) : Pick(RS_Left, ps0);
    dy = +20;
  } else if (shape == "２又_KR-S" || shape == "２又_R-C") {
    if (angle_90) {
      dx = right ? Pick(RS_Right, ps0) : Pick(KRS_Left_90, ps0);
    } else {
      dx = right ? Pick(KRS_Right_Other, ps0) : Pick(KRS_Left_Other, ps0);
    }
    dy = +20;
  } else if (shape == "２又_KR-KR") {
    dx = angle_90 ? Pick(KRKR_90, ps0) : Pick(KRKR_Other, ps0);
    dy = angle_90 ? -100 : +20;
  } else if (shape == "３又") {
    dx = angle_90 ? Pick(Sanmata_90, ps0) : Pick(Sanmata_Sloped, ps0);
    dy = angle_90 ? +50 : +70;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void Figure_Origin(int16_t) {
  if (Print_Mode == vb::Text_False) {
    if (const Origin_Row* row = Find(Entry_Origins, Shape_Name)) {
      Figure_Origin_X = Figure_Base_X + row->dx;
      Figure_Origin_Y = Figure_Base_Y + row->dy;
    }
  } else if (Print_Mode == vb::Text_True) {
    // Every printed item starts from the sheet's base, so no sketch inherits the origin of the item
    // printed before it; a shape without an offset stands at the base itself.
    double dx = 0, dy = 0;
    if (const Origin_Row* row = Find(Print_Origins, Shape_Name)) {
      dx = row->dx;
      dy = row->dy;
    } else {
      Print_Item_Offset(Shape_Name, dx, dy);
    }
    Figure_Origin_X = Print_Base_X + dx;
    Figure_Origin_Y = Print_Base_Y + dy;
  }
}

void Reset_Figure_Origin_State() {
  Figure_Origin_X = 0;
  Figure_Origin_Y = 0;
}

}  // namespace mrx6
