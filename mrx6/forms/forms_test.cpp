// The form classes alone, as every library above them sees them: their control arrays with the designed
// indexes, one default instance per form, and the design with no handler attached. This program links
// the platform, mrx6/common and mrx6/forms only.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6 {
namespace {

class FormsLayout : public vb::FormsTest {};

std::vector<int16_t> Range(int16_t first, int16_t last, std::vector<int16_t> more = {}) {
  std::vector<int16_t> indexes;
  for (int16_t i = first; i <= last; ++i) indexes.push_back(i);
  indexes.insert(indexes.end(), more.begin(), more.end());
  return indexes;
}

TEST_F(FormsLayout, ControlArraysHaveTheirDesignedIndexesHolesIncluded) {
  const struct {
    const char* form;
    const char* array;
    std::vector<int16_t> indexes;
  } cases[] = {
      // 26 is the quantity box, 99 the spare box taking a symbol the shape lacks; 27 to 98 do not exist.
      {"Input_F", "Size", Range(0, 26, {99})},
      {"Input_F", "LabelN", Range(0, 26, {99})},
      {"Input_F", "CB_Kuti", Range(0, 11)},  // three combos for each of four ends
      {"Input_F", "Frame1", {1, 3}},         // ハゼ and リブ
      {"Input_F", "CB_Maru_FG", {1}},
      {"Input_F", "CB_Maru_Nipple", {0}},
      {"Input_F", "CB_Maru_Erubo_Kei", Range(0, 8)},
      {"InputMF_F", "Size", Range(0, 13, {99})},
      {"InputMF_F", "LabelN", Range(0, 12, {22, 99})},
      {"Input_Blk_K_F", "Size", Range(0, 13, {99})},
      {"Input_Blk_K_F", "LabelN", Range(0, 12, {22, 99})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.form) + "." + c.array);
    vb::ControlArrayBase* array = vb::Forms::Get(c.form).Array(c.array);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->Indexes(), c.indexes);
  }
  EXPECT_FALSE(Input_F->Size.Exists(27));
  EXPECT_FALSE(Input_F->Size.Exists(98));
  EXPECT_FALSE(InputMF_F->LabelN.Exists(13));
}

TEST_F(FormsLayout, EachFormIsOneDefaultInstanceUnderItsName) {
  for (const char* name : {"Input_F", "InputMF_F", "Input_Blk_K_F", "Print_F", "PrintBK_F"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(vb::Forms::Exists(name));
    EXPECT_FALSE(vb::Forms::IsLoaded(name));  // built on first reference only
    vb::Form& form = vb::Forms::Get(name);
    EXPECT_EQ(form.Name, name);
    EXPECT_TRUE(vb::Forms::IsLoaded(name));
    EXPECT_EQ(&vb::Forms::Get(name), &form);
    EXPECT_TRUE(form.HasControl("Pic1"));  // every one of them carries the sketch picture
  }
  EXPECT_EQ(&vb::Forms::Get("Input_F"), &*Input_F);
  EXPECT_EQ(&vb::Forms::Get("Print_F"), &*Print_F);
}

TEST_F(FormsLayout, TheEntryFormHasItsDesignAndNoHandler) {
  Input_F_Form& f = *Input_F;
  EXPECT_EQ(f.Caption.get(), "形状入力");
  // The figure layer measures its reference sizes from these when the form opens.
  EXPECT_EQ(f.Size[0].Width.get(), 615);
  EXPECT_EQ(f.Size[0].Height.get(), 300);
  EXPECT_EQ(f.LabelN[26].Caption.get(), "数量");
  EXPECT_FALSE(f.Size[99].Visible);  // the spare box is never the user's
  EXPECT_EQ(f.L_SetuNum[3].Caption.get(), "接合 ４");
  EXPECT_EQ(f.CB_Tyoku.Caption.get(), "直管");
  EXPECT_EQ(f.CB_Tyoku.Container, &f.F_Kaku);
  EXPECT_FALSE(f.CB_Sleeb.Visible);
  EXPECT_EQ(f.CBox_Tenchi[2].Container, &f.F_Tenchi[2]);
  // The "なし" options stand chosen as designed.
  EXPECT_TRUE(f.OB_Ho_Yoko_Nasi.Value);
  EXPECT_TRUE(f.OB_Ho_Thilot_Nasi.Value);
  // The handlers belong to the entry, which attaches them.
  EXPECT_FALSE(f.Load);
  EXPECT_FALSE(f.CB_Out.Click);
  EXPECT_FALSE(f.Size.KeyPress);
  EXPECT_FALSE(f.CB_Kuti.Click);
  EXPECT_FALSE(f.CB_Bunkatu.Click);
}

}  // namespace
}  // namespace mrx6
