// The lists of joint methods an end of an item offers on the entry form and on the CAD link's change
// form: the words of the joint methods (mrx6/common/ui_language.h) in the list's order. Every list is cut
// from the general list or adds to it, so that the order stays one order: the presets select an end's
// method by its position in its list and the CAD-link import looks the imported text up in it.
#pragma once
#include <span>
#include <string>

namespace mrx6 {

struct Joint_Method_List {
  std::span<const std::string* const> words;
};

// The general list (共板 to 差込W); that list with ｸﾞﾙ巻き after 外曲げ; that list without KD共板 and KDFG;
// 共板 and FG; the general list up to 外曲げ, and that with ｸﾞﾙ巻き; ｸﾞﾙ巻き alone; 内曲げ2 alone; none.
extern const Joint_Method_List Joint_List_General, Joint_List_With_Close, Joint_List_No_KD, Joint_List_TFD_FG,
    Joint_List_Up_To_Out_Bend, Joint_List_Up_To_Out_Bend_Close, Joint_List_Close, Joint_List_In_Bend2,
    Joint_List_None;

}  // namespace mrx6
