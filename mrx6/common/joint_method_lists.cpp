#include "mrx6/common/joint_method_lists.h"

#include "mrx6/common/ui_language.h"

namespace mrx6 {

namespace {

// The lists hold the words' addresses, which stay while the language changes the words.
using Word = const std::string*;

constexpr Word General[] = {&Word_TFD,     &Word_FG,      &Word_TFD_FG, &Word_In_TFD, &Word_In_FG,   &Word_Free_Seam,
                            &Word_Com_FG,  &Word_Don_TFD, &Word_Don_FG, &Word_KD_TFD, &Word_KD_FG,   &Word_In_Bend,
                            &Word_Out_Bend, &Word_Metz,   &Word_Op_TFD, &Word_No_Seam, &Word_In_S,   &Word_In_W};

// ｸﾞﾙ巻き after 外曲げ.
constexpr Word With_Close[] = {&Word_TFD,     &Word_FG,      &Word_TFD_FG, &Word_In_TFD,  &Word_In_FG,
                               &Word_Free_Seam, &Word_Com_FG, &Word_Don_TFD, &Word_Don_FG, &Word_KD_TFD,
                               &Word_KD_FG,   &Word_In_Bend, &Word_Out_Bend, &Word_Close, &Word_Metz,
                               &Word_Op_TFD,  &Word_No_Seam, &Word_In_S,   &Word_In_W};

// Without KD共板 and KDFG.
constexpr Word No_KD[] = {&Word_TFD,     &Word_FG,      &Word_TFD_FG,  &Word_In_TFD, &Word_In_FG,  &Word_Free_Seam,
                          &Word_Com_FG,  &Word_Don_TFD, &Word_Don_FG,  &Word_In_Bend, &Word_Out_Bend, &Word_Metz,
                          &Word_Op_TFD,  &Word_No_Seam, &Word_In_S,    &Word_In_W};

constexpr Word Up_To_Out_Bend[] = {&Word_TFD,    &Word_FG,      &Word_TFD_FG,  &Word_In_TFD, &Word_In_FG,
                                   &Word_Free_Seam, &Word_Com_FG, &Word_Don_TFD, &Word_Don_FG, &Word_KD_TFD,
                                   &Word_KD_FG,  &Word_In_Bend, &Word_Out_Bend};

constexpr Word Up_To_Out_Bend_Close[] = {&Word_TFD,    &Word_FG,      &Word_TFD_FG,  &Word_In_TFD, &Word_In_FG,
                                         &Word_Free_Seam, &Word_Com_FG, &Word_Don_TFD, &Word_Don_FG, &Word_KD_TFD,
                                         &Word_KD_FG,  &Word_In_Bend, &Word_Out_Bend, &Word_Close};

constexpr Word TFD_FG[] = {&Word_TFD, &Word_FG};
constexpr Word Close[] = {&Word_Close};
constexpr Word In_Bend2[] = {&Word_In_Bend2};

}  // namespace

const Joint_Method_List Joint_List_General{General};
const Joint_Method_List Joint_List_With_Close{With_Close};
const Joint_Method_List Joint_List_No_KD{No_KD};
const Joint_Method_List Joint_List_TFD_FG{TFD_FG};
const Joint_Method_List Joint_List_Up_To_Out_Bend{Up_To_Out_Bend};
const Joint_Method_List Joint_List_Up_To_Out_Bend_Close{Up_To_Out_Bend_Close};
const Joint_Method_List Joint_List_Close{Close};
const Joint_Method_List Joint_List_In_Bend2{In_Bend2};
const Joint_Method_List Joint_List_None{};

}  // namespace mrx6
