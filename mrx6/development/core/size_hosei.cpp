#include "mrx6/development/core/size_hosei.h"

#include <cmath>
#include <string>
#include <string_view>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6 {

double Hosei_Applied = 0;
double LSun_Hosei_In = 0, LSun_Hosei_Out = 0;
double Hosei_W = 0, Hosei_H = 0, Hosei_L = 0, Hosei_PlateW = 0, Hosei_PlateH = 0;
std::array<double, 5> Hosei_Face{};

using remap::Is_Any;

namespace {

// The sections of the correction settings. Closing plates and cut plates have a section of their own
// that no setting fills: they read 0.
enum class Section { Straight, Box, Other, Hopper, Closing, Cut };

// The seam type: 1 BP, 2 三井, 0 any other seam (no correction).
int Seam_Type() {
  if (Haze_Name.empty()) return 0;  // no seam chosen: also before the vocabulary is loaded
  if (Haze_Name == Word_BP) return 1;
  if (Haze_Name == Word_Pittsburgh) return 2;
  return 0;
}

std::size_t Hosei_Column() {
  const int t = Tenkai_ItaAtsu_Code;
  return t >= 1 && t <= 8 ? static_cast<std::size_t>(t) : 0;
}

// The correction of section `sec`, group g (straight ducts 0-7, boxes 1-3; one group elsewhere), row r
// (1 or 2), for seam type s and the item's thickness column. Straight groups 0 and 7 are never filled.
double Hosei_Value(int s, Section sec, int g, int r) {
  if (s < 1 || s > 2 || r < 1 || r > 2) return 0;
  const auto S = static_cast<std::size_t>(s), R = static_cast<std::size_t>(r), t = Hosei_Column();
  switch (sec) {
    case Section::Straight:
      return g >= 1 && g <= 6 ? SizeHosei_Tyokkan[S][static_cast<std::size_t>(g)][R][t] : 0;
    case Section::Box:
      return g >= 1 && g <= 3 ? SizeHosei_Box[S][static_cast<std::size_t>(g)][R][t] : 0;
    case Section::Other:
      return SizeHosei_Etc[S][R][t];
    case Section::Hopper:
      return SizeHosei_Hopper[S][R][t];
    case Section::Closing:
    case Section::Cut:
      return 0;
  }
  return 0;
}

double& Slot(int k) { return Tenkai_Size[static_cast<std::size_t>(k)]; }
void Add_To(std::initializer_list<int> slots, double v) {
  for (int k : slots) Slot(k) += v;
}
// Changes only a slot that holds a positive size (a radius or leg of 0 stays 0).
void Add_If_Positive(std::initializer_list<int> slots, double v) {
  for (int k : slots) {
    if (Slot(k) > 0) Slot(k) += v;
  }
}

// The rows of the correction: which slots of which shapes grow by the values of which section.
enum class Row {
  Straight, Chamber, Box6, Box5, HBox_U, HBox_L, HBox_T, Closing, BL5, BL6, BL6_Split, Cut_Square,
  Cut_Round, Cut_R, Cut_Chamfer, Harimaki, U_Pipe, Nothing, Elbow, Variable_Elbow, Wide_Elbow, S_Pipe,
  S90, S_Split3, Drain, Silencer_Elbow, Silencer_Pipe, Silencer_Box, Slope_Box, T_Pipe, Cross_Pipe,
  Slope_Short, Hopper2, Hagoita, Deformed_Short, Inner_Face, Other
};

struct Row_Shape {
  std::string_view name;
  Row row;
};

// First row naming the shape wins; a shape not named takes Row::Other.
constexpr Row_Shape Row_Shapes[] = {
    {"定尺", Row::Straight}, {"短管", Row::Straight},
    {"ﾁｬﾝﾊﾞｰ", Row::Chamber},
    {"6面ﾎﾞｯｸｽ", Row::Box6},
    {"5面ﾎﾞｯｸｽ", Row::Box5},
    {"変形ﾎﾞｯｸｽ_U", Row::HBox_U},
    {"変形ﾎﾞｯｸｽ_L", Row::HBox_L},
    {"変形ﾎﾞｯｸｽ_T", Row::HBox_T},
    {"閉止板共板", Row::Closing}, {"閉止板FG", Row::Closing}, {"勾配閉止板_共板", Row::Closing},
    {"勾配閉止板_FG", Row::Closing},
    {"BL5面ﾎﾞｯｸｽ", Row::BL5},
    {"BL6面ﾎﾞｯｸｽ", Row::BL6},
    {"BL6面ﾎﾞｯｸｽ分離", Row::BL6_Split},
    {"切板_角", Row::Cut_Square}, {"切板_角角", Row::Cut_Square},
    {"切板_丸", Row::Cut_Round},
    {"切板_角R", Row::Cut_R},
    {"切板_角直", Row::Cut_Chamfer},
    {"ﾊﾘﾏｷ_R", Row::Harimaki}, {"ﾊﾘﾏｷ_両角", Row::Harimaki}, {"ﾊﾘﾏｷ_内角", Row::Harimaki},
    {"U字管", Row::U_Pipe},
    {"角丸", Row::Nothing}, {"半円ﾊｺﾞｲﾀ", Row::Nothing}, {"片Rﾊｺﾞｲﾀ", Row::Nothing}, {"額縁", Row::Nothing},
    {"丸FG", Row::Nothing}, {"陣笠_丸", Row::Nothing}, {"陣笠_角", Row::Nothing},
    {"丸ｴﾙﾎﾞ_内繋ぎ", Row::Nothing}, {"丸ｴﾙﾎﾞ_内外繋ぎ", Row::Nothing}, {"丸ｴﾙﾎﾞ_一筆書き", Row::Nothing},
    {"丸ｴﾙﾎﾞ_外繋ぎ", Row::Nothing}, {"丸ｴﾙﾎﾞ_分割", Row::Nothing}, {"丸異径ｴﾙﾎﾞ", Row::Nothing},
    {"丸R管", Row::Nothing}, {"丸T管", Row::Nothing}, {"丸RT管", Row::Nothing}, {"丸Y管", Row::Nothing},
    {"丸S管", Row::Nothing}, {"丸ｸﾛｽ管", Row::Nothing}, {"丸ﾈｯｸ", Row::Nothing}, {"丸ﾈｯｸ板付", Row::Nothing},
    {"丸短管", Row::Nothing}, {"丸S管_一筆書き", Row::Nothing}, {"丸異径S管", Row::Nothing},
    {"丸ﾋﾟﾝｷｰ", Row::Nothing}, {"丸WRE管", Row::Nothing}, {"丸WRE90°管", Row::Nothing},
    {"丸RTB管", Row::Nothing}, {"丸WRTYB管", Row::Nothing}, {"丸WOT", Row::Nothing},
    {"丸Oﾋﾟﾝｷｰ", Row::Nothing}, {"丸Oｶﾗｰ", Row::Nothing}, {"丸TY管", Row::Nothing},
    {"丸RTY管", Row::Nothing}, {"丸RB管", Row::Nothing}, {"丸両角度短管", Row::Nothing},
    {"丸H管", Row::Nothing}, {"ﾌｰﾄﾞR", Row::Nothing}, {"ﾌｰﾄﾞ角", Row::Nothing},
    {"丸ｴﾙﾎﾞ_横繋ぎ", Row::Nothing},
    {"ｴﾙﾎﾞ", Row::Elbow}, {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", Row::Elbow}, {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", Row::Elbow},
    {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", Row::Elbow}, {"勾配_ｴﾙﾎﾞ", Row::Elbow},
    {"可変ｴﾙﾎﾞ_半径", Row::Variable_Elbow}, {"可変ｴﾙﾎﾞ_内", Row::Variable_Elbow},
    {"可変ｴﾙﾎﾞ_芯", Row::Variable_Elbow}, {"可変ｴﾙﾎﾞ_高さ", Row::Variable_Elbow},
    {"可変ｴﾙﾎﾞ_対角", Row::Variable_Elbow},
    {"広角ｴﾙﾎﾞ", Row::Wide_Elbow}, {"広角内角ｴﾙﾎﾞ", Row::Wide_Elbow},
    {"S管_R", Row::S_Pipe}, {"S管_R_中直", Row::S_Pipe}, {"S管_内角", Row::S_Pipe}, {"S管_両角", Row::S_Pipe},
    {"S管_ﾀｲｺ", Row::S_Pipe}, {"勾配_S管_R", Row::S_Pipe},
    {"S90", Row::S90},
    {"S管_2分割", Row::Variable_Elbow},
    {"S管_3分割", Row::S_Split3},
    {"ﾄﾞﾚﾝRR", Row::Drain}, {"ﾄﾞﾚﾝ直直", Row::Drain}, {"ﾄﾞﾚﾝR直", Row::Drain},
    {"消音ｴﾙﾎﾞ内Ｒ", Row::Silencer_Elbow}, {"消音ｴﾙﾎﾞ内角", Row::Silencer_Elbow},
    {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", Row::Silencer_Elbow},
    {"消音短管", Row::Silencer_Pipe},
    {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", Row::Silencer_Box},
    {"勾配ﾎﾞｯｸｽ", Row::Slope_Box},
    {"T管両R", Row::T_Pipe}, {"T管Rﾃｰﾊﾟｰ", Row::T_Pipe}, {"T管ﾃｰﾊﾟｰR", Row::T_Pipe}, {"T管両ﾃｰﾊﾟｰ", Row::T_Pipe},
    {"ｸﾛｽ管両R", Row::Cross_Pipe}, {"ｸﾛｽ管Rﾃｰﾊﾟｰ", Row::Cross_Pipe}, {"ｸﾛｽ管ﾃｰﾊﾟｰR", Row::Cross_Pipe},
    {"ｸﾛｽ管両ﾃｰﾊﾟｰ", Row::Cross_Pipe},
    {"勾配_短管", Row::Slope_Short},
    {"器具短管", Row::Nothing}, {"器具短管内ﾋｮｯﾄｺ", Row::Nothing}, {"器具短管ﾌﾚ", Row::Nothing},
    {"器具短管ﾌﾚ内ﾋｮｯﾄｺ", Row::Nothing},
    {"ﾎｯﾊﾟｰ2枚取り", Row::Hopper2},
    {"ﾊｺﾞｲﾀ", Row::Hagoita},
    {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", Row::Nothing},
    {"変形短管", Row::Deformed_Short},
    {"内共板面指定", Row::Inner_Face},
};

Row Row_Of(const std::string& name) {
  for (const Row_Shape& r : Row_Shapes) {
    if (name == r.name) return r.row;
  }
  return Row::Other;
}

// Half the correction turned through half an angle: how far a corner point moves along a bent edge.
double Turned(double h, double angle) { return Mul_Tan(h, angle / 2); }

void Correct_Straight(int s) {
  const int p = Teisyaku_Itadori;
  const auto D = [s](int g, int r) { return Hosei_Value(s, Section::Straight, g, r); };
  if (p == 0 || p == 1 || p == 2 || p == 5 || p == 6) {
    // The four-plate group serves every taking without a group of its own (none chosen yet, and the
    // wrap-around takings), as the opening positions read it (SizeHosei_Get): groups 5 and 6 are the
    // one-piece taking's faces, and a W face's correction must not grow an H face.
    const int g = p == 2 ? 2 : 1;
    Slot(0) += D(g, 1);
    Slot(1) += D(g, 2);
  } else if (p == 3 || p == 4) {
    // The U-shaped and one-piece takings correct each face on its own.
    const int g = p == 3 ? 3 : 5;
    Slot(0) += D(g, 1);
    Slot(2) += D(g, 2);
    Slot(1) += D(g + 1, 1);
    Slot(3) += D(g + 1, 2);
  }
  Slot(12) += D(7, 1);
}

void Correct(int s, Row row) {
  const std::string& name = Tenkai_Shape;
  double a = 0, b = 0;
  const auto from = [&](Section sec, int g) {
    a = Hosei_Value(s, sec, g, 1);
    b = Hosei_Value(s, sec, g, 2);
  };
  const auto other = [&] { from(Section::Other, 0); };
  const auto applied = [&] { Hosei_Applied = a; };
  switch (row) {
    case Row::Straight:
      Correct_Straight(s);
      return;
    case Row::Chamber:
      from(Section::Straight, 1);
      Slot(0) += a;
      Slot(1) += b;
      Slot(12) += Hosei_Value(s, Section::Straight, 7, 1);
      return;
    case Row::Box6:
      from(Section::Box, 1);
      Add_To({0, 12}, a);
      Slot(1) += b;
      return;
    case Row::Box5:
      from(Section::Box, 2);
      if (Box_ItaTori == 5) {  // three plates wrapped round
        Add_To({1, 12}, a);
        Slot(0) += b;
      } else {
        Add_To({0, 12}, a);
        Slot(1) += b;
      }
      return;
    case Row::HBox_U: {
      from(Section::Box, 1);
      const double h = a / 2;
      Add_To({0, 31, 33, 10, 11}, a);
      Slot(32) -= a;
      Add_If_Positive({16, 17}, h);
      Slot(12) += a;
      Slot(1) += b;
      return;
    }
    case Row::HBox_L: {
      from(Section::Box, 1);
      const double h = a / 2;
      Add_To({0, 31, 9, 12}, a);
      Slot(1) += b;
      Add_If_Positive({16}, -h);
      Add_If_Positive({17}, h);
      return;
    }
    case Row::HBox_T:
      from(Section::Box, 1);
      // The uncorrected sizes are kept for the plates that are not corrected.
      for (auto [to, src] : {std::pair{2, 0}, {13, 12}, {54, 31}, {55, 32}, {56, 33}, {58, 8}, {59, 9}, {60, 10},
                             {61, 11}, {62, 28}, {63, 29}}) {
        Slot(to) = Slot(src);
      }
      Add_To({0, 32, 10, 11, 12, 28, 29}, a);
      Slot(1) += b;
      return;
    case Row::Closing:
      from(Section::Closing, 0);
      Slot(0) += a;
      Slot(1) += b;
      if (Slot(3) != 0) Slot(3) += b;
      return;
    case Row::BL5:
    case Row::BL6:
      from(Section::Box, 3);
      if (row == Row::BL5 && BLBox_Itadori == 1) a = b = 0;
      // The corrected sizes go beside the entered ones: row 1 in 64, 66, 68, row 2 in 65, 67, 69.
      Slot(64) = Slot(0) + a;
      Slot(66) = Slot(1) + a;
      Slot(68) = Slot(12) + a;
      Slot(65) = Slot(0) + b;
      Slot(67) = Slot(1) + b;
      Slot(69) = Slot(12) + b;
      return;
    case Row::BL6_Split:
      from(Section::Box, 3);
      Add_To({0, 12}, a);
      Slot(1) += b;
      return;
    case Row::Cut_Square:
      from(Section::Cut, 0);
      Slot(0) += a;
      Slot(1) += b;
      return;
    case Row::Cut_Round:
      from(Section::Cut, 0);
      Slot(16) += a;
      return;
    case Row::Cut_R:
      from(Section::Cut, 0);
      Slot(0) += a;
      Slot(1) += b;
      for (int k : {31, 32, 33, 34}) Hosei_AddMin(a, b, Slot(k));
      return;
    case Row::Cut_Chamfer:
      from(Section::Cut, 0);
      Slot(0) += a;
      Slot(1) += b;
      Koubai_Offset(Slot(32), Slot(31), a, b);
      Koubai_Offset(Slot(37), Slot(23), a, b);
      Koubai_Offset(Slot(36), Slot(35), a, b);
      Koubai_Offset(Slot(33), Slot(34), a, b);
      return;
    case Row::Harimaki:
      other();
      Add_To({1, 3, 5}, a);
      Add_To({0, 2, 4}, b);
      applied();
      return;
    case Row::U_Pipe: {
      other();
      const double h = a / 2;
      Add_To({1, 3, 5}, a);
      Slot(0) += b;
      applied();
      const double d = Turned(h, Slot(38));
      Add_To({31, 32}, -d);
      Add_To({35, 36}, d);
      const double e = Turned(h, Slot(39));
      Add_To({33, 34}, -e);
      Add_To({37, 23}, e);
      return;
    }
    case Row::Nothing:
      return;
    case Row::Elbow: {
      other();
      const double h = a / 2;
      Add_To({0, 2}, a);
      Add_To({1, 3}, b);
      applied();
      Add_If_Positive({16}, -h);
      Add_If_Positive({17}, h);
      Add_If_Positive({8, 9}, -h);
      return;
    }
    case Row::Variable_Elbow:
    case Row::S_Split3: {
      other();
      const double h = a / 2;
      Add_To({0, 2}, a);
      Add_To({1, 3}, b);
      applied();
      if (row == Row::S_Split3 && Part_Count[1] != 1 && Part_Count[1] != 3) return;
      const double d = Turned(h, Slot(38));
      Add_To({31, 32}, -d);
      Add_To({35, 36}, d);
      return;
    }
    case Row::Wide_Elbow: {
      other();
      const double h = a / 2;
      Add_To({0, 2}, a);
      Add_To({1, 3}, b);
      applied();
      Add_To({12, 13}, -h);
      const double d = Turned(h, Slot(38));
      Add_To({31, 32}, -d);
      Add_To({33, 34}, d);
      return;
    }
    case Row::S_Pipe: {
      other();
      const double h = a / 2;
      Add_To({0, 2}, a);
      Add_To({1, 3}, b);
      applied();
      Add_If_Positive({16, 18}, -h);
      Add_If_Positive({17, 19}, h);
      return;
    }
    case Row::S90: {
      other();
      const double h = a / 2;
      Add_To({0, 2, 4}, a);
      Slot(13) -= a;
      Add_To({1, 3}, b);
      applied();
      Add_To({8, 9}, -h);
      Add_If_Positive({16, 18}, -h);
      Add_If_Positive({17, 19}, h);
      return;
    }
    case Row::Drain: {
      other();
      const double h = a / 2;
      Add_To({0, 2}, a);
      Add_To({1, 3}, b);
      applied();
      Add_To({8, 9, 10}, -h);
      if (name == "ﾄﾞﾚﾝ直直") {
        if (Slot(31) != 0) Slot(31) += h;
      } else {
        Slot(17) += h;
      }
      return;
    }
    case Row::Silencer_Elbow: {
      other();
      const double h = a / 2;
      Add_To({0, 2}, a);
      Add_To({1, 3}, b);
      applied();
      Add_To({8, 9}, -h);
      Add_If_Positive({33, 34}, Mul_Tan(h, 22.5));
      if (name == "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ" && (Slot(31) > 0 || Slot(32) > 0)) {
        const double angle = Atn_Deg(Slot(9) - Slot(31), Slot(8) - Slot(32)) / 2;
        Add_If_Positive({31, 32}, -Mul_Tan(h, angle));
      }
      return;
    }
    case Row::Silencer_Pipe:
      other();
      Add_To({0, 2}, a);
      Add_To({1, 3}, b);
      applied();
      return;
    case Row::Silencer_Box:
      from(Section::Box, 1);
      Add_To({0, 2, 4, 6}, a);
      Slot(1) += b;
      applied();
      return;
    case Row::Slope_Box:
      from(Section::Box, 1);
      Add_To({0, 12, 13}, a);
      Slot(31) += a / 2;
      Slot(1) += b;
      applied();
      return;
    case Row::T_Pipe:
      other();
      Add_To({0, 2, 4}, a);
      Add_To({1, 3, 5}, b);
      Add_To({12, 13}, -a / 2);
      applied();
      return;
    case Row::Cross_Pipe:
      other();
      Add_To({0, 2, 4, 6}, a);
      Add_To({1, 3, 5, 7}, b);
      Add_To({12, 13, 14}, -a / 2);
      applied();
      return;
    case Row::Slope_Short:
      from(Section::Straight, 1);
      Slot(0) += a;
      Slot(2) = Slot(0);
      Slot(1) += b;
      Slot(3) = Slot(1);
      return;
    case Row::Hopper2:
      from(Section::Hopper, 0);
      if (Hopper2Mai_Pattern == 0) {  // コ型板 W
        Slot(1) += b;
        Slot(3) += a;
      } else if (Hopper2Mai_Pattern == 1) {  // コ型板 S
        Slot(1) += a;
        Slot(3) += b;
      }
      return;
    case Row::Hagoita: {
      from(Section::Box, 1);
      const double h = a / 2;
      Add_To({0, 2}, a);
      if (Slot(28) + Slot(29) == Slot(12)) {
        if (Slot(0) <= Slot(2)) {
          Slot(28) -= h;
          Slot(29) += a;
        } else {
          Slot(28) += h;
        }
        Slot(12) += h;
      } else if (Slot(29) == 0 && Slot(28) >= 0) {  // slot 29 empty: slot 12 alone takes the half
        Slot(12) += h;
      } else if (Slot(29) > 0 && Slot(28) == 0) {
        Slot(29) += h;
        Slot(12) += h;
      }
      Add_To({1, 3}, b);
      return;
    }
    case Row::Deformed_Short:
      other();
      Slot(0) += a;
      Slot(1) += b;
      applied();
      return;
    case Row::Inner_Face:
      from(Section::Straight, 1);
      Add_To({0, 2}, a);
      Add_To({1, 3}, b);
      return;
    case Row::Other: {
      other();
      const double h = a / 2;
      Add_To({0, 2, 4, 6}, a);
      Add_To({1, 3, 5, 7}, b);
      applied();
      Add_If_Positive({16, 18}, -h);
      Add_If_Positive({17, 19}, h);
      return;
    }
  }
}

}  // namespace

void Tenkai_Size_Hosei() {
  const int s = Seam_Type();
  Hosei_Applied = 0;
  const std::size_t t = Hosei_Column();
  LSun_Hosei_In = LSun_Hosei[1][t];
  LSun_Hosei_Out = LSun_Hosei[2][t];
  if (s != 0) Correct(s, Row_Of(Tenkai_Shape));
  // The sloped short pipe's top runs along the slope; a wrapped five-face box has equal ends.
  if (Tenkai_Shape == "勾配_短管") {
    Slot(0) = std::sqrt(Slot(0) * Slot(0) + Slot(40) * Slot(40));
    if (Koubai_Muki == 0) {
      Slot(1) += Slot(40);
    } else if (Koubai_Muki == 4) {
      Slot(3) += Slot(40);
    }
  } else if (Tenkai_Shape == "5面ﾎﾞｯｸｽ" && Box_ItaTori == 5) {
    Slot(3) = Slot(1);
    Slot(2) = Slot(0);
    Slot(13) = Slot(12);
  }
  SizeHosei_Get();
}

void SizeHosei_Get() {
  const int s = Seam_Type();
  Hosei_W = Hosei_H = Hosei_L = 0;
  if (s == 0) {
    // A seam that takes no correction: nothing of an earlier item may stay.
    Hosei_PlateW = Hosei_PlateH = 0;
    Hosei_Face = {};
    return;
  }
  const std::string& name = Tenkai_Shape;
  const auto pair = [&](Section sec, int g) {
    Hosei_W = Hosei_Value(s, sec, g, 1);
    Hosei_H = Hosei_Value(s, sec, g, 2);
  };
  const auto faces = [&](int g) {
    Hosei_Face[1] = Hosei_Value(s, Section::Straight, g, 1);
    Hosei_Face[2] = Hosei_Value(s, Section::Straight, g, 2);
    Hosei_Face[3] = Hosei_Value(s, Section::Straight, g + 1, 1);
    Hosei_Face[4] = Hosei_Value(s, Section::Straight, g + 1, 2);
  };
  if (name == "定尺" || name == "短管") {
    const int p = Teisyaku_Itadori;
    if (p == 0 || p == 1 || p == 5 || p == 6) {
      pair(Section::Straight, 1);
    } else if (p == 2) {
      pair(Section::Straight, 2);
    } else if (p == 3) {
      faces(3);
    } else if (p == 4) {
      faces(5);
    }
    Hosei_L = Hosei_Value(s, Section::Straight, 7, 1);
  } else if (name == "ﾁｬﾝﾊﾞｰ") {
    pair(Section::Straight, 1);
    Hosei_L = Hosei_Value(s, Section::Straight, 7, 1);
  } else if (Is_Any(name, {"6面ﾎﾞｯｸｽ", "変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_L", "変形ﾎﾞｯｸｽ_T", "勾配ﾎﾞｯｸｽ", "ﾊｺﾞｲﾀ"})) {
    pair(Section::Box, 1);
  } else if (name == "5面ﾎﾞｯｸｽ") {
    pair(Section::Box, 2);
  } else if (Is_Any(name, {"BL5面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ"})) {
    pair(Section::Box, 3);
  } else if (Is_Any(name, {"閉止板共板", "閉止板FG"})) {
    Hosei_PlateW = Hosei_Value(s, Section::Closing, 0, 1);
    Hosei_PlateH = Hosei_Value(s, Section::Closing, 0, 2);
  } else if (Is_Any(name, {"切板_角", "切板_丸", "切板_角角", "切板_角R", "切板_角直"})) {
    Hosei_PlateW = Hosei_Value(s, Section::Cut, 0, 1);
    Hosei_PlateH = Hosei_Value(s, Section::Cut, 0, 2);
  } else if (Is_Any(name, {"勾配閉止板_共板", "勾配閉止板_FG"})) {
    // no further correction
  } else {
    pair(Section::Other, 0);
  }
}

void Hosei_AddMin(double a, double b, double& target) {
  target = target + Min_Of(a, b);
  if (target < 0) target = 0;
}

void Koubai_Offset(double& x, double& y, double a, double b) {
  if (x == 0 || y == 0) return;
  const double m = Max_Of(a, b);
  const double theta = Atn_Deg(y, x);
  const double s = Mul_Sin(m, theta);
  const double c = Mul_Cos(m, theta);
  // The chamfer line moved outwards by the larger allowance, cut again by the edges moved by a and b.
  const double t = y / x;
  const double k = -y - c - s * t;
  const double nx = -(k + b) / t - a;
  const double ny = -(t * a + k) - b;
  x = nx;
  y = ny;
}

void Reset_Tenkai_Size_Hosei_State() {
  Hosei_Applied = 0;
  LSun_Hosei_In = LSun_Hosei_Out = 0;
  Hosei_W = Hosei_H = Hosei_L = Hosei_PlateW = Hosei_PlateH = 0;
  Hosei_Face = {};
}

}  // namespace mrx6
