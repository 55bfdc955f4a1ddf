#include "mrx6/common/joint_method_lists.h"

#include "mrx6/common/ui_language.h"

namespace mrx6 {

namespace {

using Words = std::vector<const std::string*>;

Words General() {
  return {&Word_TFD,    &Word_FG,     &Word_TFD_FG, &Word_In_TFD,  &Word_In_FG,   &Word_Free_Seam,
          &Word_Com_FG, &Word_Don_TFD, &Word_Don_FG, &Word_KD_TFD, &Word_KD_FG,   &Word_In_Bend,
          &Word_Out_Bend, &Word_Metz, &Word_Op_TFD, &Word_No_Seam, &Word_In_S,    &Word_In_W};
}

Words With_Close() {  // ｸﾞﾙ巻き after 外曲げ
  Words a = General();
  a.insert(a.begin() + 13, &Word_Close);
  return a;
}

Words No_KD() {  // without KD共板 and KDFG
  Words a = General();
  a.erase(a.begin() + 9, a.begin() + 11);
  return a;
}

Words Up_To_Out_Bend() {
  Words a = General();
  a.resize(13);
  return a;
}

Words Up_To_Out_Bend_Close() {
  Words a = Up_To_Out_Bend();
  a.push_back(&Word_Close);
  return a;
}

}  // namespace

const Joint_Method_List Joint_List_General{&General};
const Joint_Method_List Joint_List_With_Close{&With_Close};
const Joint_Method_List Joint_List_No_KD{&No_KD};
const Joint_Method_List Joint_List_TFD_FG{[]() -> Words { return {&Word_TFD, &Word_FG}; }};
const Joint_Method_List Joint_List_Up_To_Out_Bend{&Up_To_Out_Bend};
const Joint_Method_List Joint_List_Up_To_Out_Bend_Close{&Up_To_Out_Bend_Close};
const Joint_Method_List Joint_List_Close{[]() -> Words { return {&Word_Close}; }};
const Joint_Method_List Joint_List_In_Bend2{[]() -> Words { return {&Word_In_Bend2}; }};
const Joint_Method_List Joint_List_None{[]() -> Words { return {}; }};

}  // namespace mrx6
