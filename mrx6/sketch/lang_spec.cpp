#include "mrx6/common/development_state.h"
#include "mrx6/sketch/lang_spec.h"

#include <cstddef>
#include <string>

#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Show_English(const Spec_Table& spec, vb::ComboBox& box) {
  // A box translated before (a second load into the same form) still stands for its first name.
  const std::string stored = Stored_Name(spec, box);
  std::string shown = stored;
  To_English(spec, shown);
  box.Tag = stored;
  box.Text = shown;
}

std::string Stored_Name(const Spec_Table& spec, const vb::ComboBox& box) {
  const std::string stored = box.Tag;
  if (stored.empty()) return Stored_Name(box);
  // The Tag of a box that was given another name since is stale: it no longer shows its translation.
  std::string shown = stored;
  To_English(spec, shown);
  return shown == box.Text.get() ? stored : Stored_Name(box);
}

std::string Stored_Name(const vb::ComboBox& box) {
  const int16_t chosen = box.ListIndex;
  // A typed text that only begins like an item is no choice of it.
  if (chosen >= 0 && box.List(chosen) == box.Text.get()) {
    std::string word = Stored_Word(box.ItemData(chosen));
    if (!word.empty()) return word;
  }
  return box.Text;
}

void Show_Stored(vb::ComboBox& box, const std::string& stored) {
  for (int16_t i = 0; i < box.ListCount(); ++i) {
    if (Stored_Word(box.ItemData(i)) == stored) {
      box.ListIndex = i;
      return;
    }
  }
  box.Text = stored;
}

void Show_Stored_Padded(vb::ComboBox& box, const std::string& stored) {
  const std::string name = vb::RTrim(stored);
  for (int16_t i = 0; i < box.ListCount(); ++i) {
    if (!name.empty() && (Stored_Word(box.ItemData(i)) == name || box.List(i) == name)) {
      box.ListIndex = i;
      return;
    }
  }
  box.Text = stored;
}

void Lang_Spec_All() {
  Input_F_Form& form = *Input_F;
  Show_English(kMaterials, form.CB_Tepp_Zai);
  if (form.Frame1[1].Visible) {
    Show_English(kSeams, form.CB_Haze);
    Haze_Name = Stored_Name(kSeams, form.CB_Haze);
  }
  if (form.F_Haze2.Visible) Show_English(kSeams, form.CB_Haze2);
  Show_English(kRibs, form.CB_Lib);
  Bukken_Rib = form.CB_Lib.Text;
  if (form.CB_Choku_Size.Visible) Show_English(kStandardLengths, form.CB_Choku_Size);
  // The first joint combo of each end; hidden ends keep their names.
  for (int16_t end = 0; end < 4; ++end) {
    vb::ComboBox& joint = form.CB_Kuti[3 * end];
    if (!joint.Visible) continue;
    Show_English(kJointMethods, joint);
    // The copies keep the joint's stored name, which the translation leaves as it is.
    if (static_cast<std::size_t>(end) < Setu_Names.size()) Setu_Names[end] = Stored_Name(kJointMethods, joint);
    Tenkai_Setu_Names[end + 1] = Stored_Name(kJointMethods, joint);
  }
  for (int16_t end = 0; end < 4; ++end) {
    vb::ComboBox& tenchi = form.CBox_Tenchi[end];
    if (tenchi.Visible) Show_English(kTopBottom, tenchi);
  }
  Shape_Recalc(form.Sizes());
}

}  // namespace mrx6
