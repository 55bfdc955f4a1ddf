#include "mrx6/entry/hopper/entry_hooks.h"

#include "mrx6/entry/input_f_entry.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

void Hopper_Split_Top_Bottom(Input_F_Entry& f) { f.CB_Tenbun_Click(1); }
void Hopper_Split_Ends(Input_F_Entry& f) { f.CB_TumaBun_Click(1); }
void Hopper_Split_Both(Input_F_Entry& f) {
  Hopper_Split_Top_Bottom(f);
  Hopper_Split_Ends(f);
}

// The louvre chamber's top/bottom setting is entered at end 1 alone: end 2 takes it, and its offset is
// worked out again from the loaded heights H1 and H2 of the size boxes.
void End2_Offsets_From_End1(const Entry_Load_Item& item) {
  Input_F_Entry& f = item.form;
  Tenchi_Names[1] = Stored_Name(kTopBottom, f.CBox_Tenchi[0]);
  Tenchi_Values[1] = vb::Val(f.TB_Tenchi[0].Text.get());
  const double h1 = item.box_values.at(Size_Map[Sym::H1]), h2 = item.box_values.at(Size_Map[Sym::H2]);
  Tenchi_Offset(1, 2, h1, h2);
  f.TB_Tenchi[1].Text = f.TB_Tenchi[0].Text.get();
}

constexpr Entry_Shape_Hooks kHopper_Entry_Shapes[] = {
    {.name = "ﾎｯﾊﾟｰ天地分割", .hooks = {.split = &Hopper_Split_Top_Bottom}},
    {.name = "ﾎｯﾊﾟｰﾂﾏ分割", .hooks = {.split = &Hopper_Split_Ends}},
    {.name = "ﾎｯﾊﾟｰ縦分割", .hooks = {.split = &Hopper_Split_Both}},
    {.name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", .hooks = {.offsets = &End2_Offsets_From_End1}},
};

}  // namespace

Entry_Family_Hooks Hopper_Entry_Hooks() { return {.stem = "hopper", .shapes = kHopper_Entry_Shapes}; }

}  // namespace mrx6
