// The options a shop chooses beside the sizes, drawn from the entry form's own lists on a new installation:
// every shape the entry form offers and the development knows is entered again and again, each time with
// one joint per shown end drawn from that end's list (any entry of it) and, beside an angle-flanged one,
// its angle's size and steel from theirs, the seam and the inner seam from theirs, each shown end's
// top/bottom setting with an amount, the division kinds and the options frames' choices, and a size drawn
// into each box about the one the check proposed. On some draws the options are chosen before the sizes
// (so that a joint that moves a check's bounds is drawn into them), on the others after. Every item either
// develops, is registered with its plasma area and handed over, or is refused by its check with its
// message: none is registered undeveloped ("展開エラー"), none ends the run, and none is left out of the
// hand-over. The draws are chosen by index in each list, the same in either language, so that the same
// draws in Japanese and in English store the same rows and hand over the same bytes.
// The block form's and the secondary-material form's kinds are entered with the lists of their frames
// drawn the same way, in both languages.
// The draws are fixed by a seed per shape, and each shape is walked through 23 rounds of them: the seed of
// its name alone, then mixed with 1 to 7 and with the numbers whose draws once reached a fault.
// HELMCAM_SWEEP_SEED=<n> walks the one round mixed with n.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "mrx6/program/sweeps/option_draws_fixture.h"

namespace mrx6 {
namespace option_sweep_test {
namespace {

using namespace option_draws;  // NOLINT(google-build-using-namespace): the sweep's own draws

class OptionSweepTest : public Option_Draws, public ::testing::WithParamInterface<Sweep_Case> {};

std::string Listed(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

TEST_P(OptionSweepTest, OptionsDrawnFromTheFormsListsDevelopAndAreHandedOver) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  int registered = 0, developed = 0;
  bool first = true;
  for (const uint32_t round : Sweep_Rounds()) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (!first) Fresh_Start("ja");
    first = false;
    const Outcome ja = Walked(shape, kDraws, false, round);
    registered += ja.registered;
    developed += ja.developed;
    EXPECT_TRUE(ja.faults.empty()) << shape << ", round " << round << ":" << Listed(ja.faults);
  }
  RecordProperty("registered", registered);
  RecordProperty("developed", developed);
}

// Draws of one shape in each language: fewer, as each is made twice.
constexpr int kLanguageDraws = 10;

class OptionLanguageSweepTest : public OptionSweepTest {};

TEST_P(OptionLanguageSweepTest, TheSameOptionsStoreAndHandOverTheSameInEnglishAsInJapanese) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Outcome ja, en;
  try {
    ja = Walked(shape, kLanguageDraws, true);
    ASSERT_FALSE(HasFatalFailure());
    Fresh_Start("en");
    ASSERT_EQ(UI_Language, "英語");
    en = Walked(shape, kLanguageDraws, true);
  } catch (const std::exception& e) {
    FAIL() << shape << ": " << e.what();
  }
  RecordProperty("registered", ja.registered);
  EXPECT_EQ(en.registered, ja.registered);
  EXPECT_EQ(en.developed, ja.developed);
  for (const auto& [table, rows] : ja.rows) {
    SCOPED_TRACE(table);
    ASSERT_EQ(en.rows.count(table), 1u);
    EXPECT_EQ(en.rows.at(table), rows);
  }
  EXPECT_EQ(en.rows.size(), ja.rows.size());
  EXPECT_EQ(en.files.size(), ja.files.size());
  for (const auto& [name, bytes] : ja.files) {
    SCOPED_TRACE(name);
    ASSERT_EQ(en.files.count(name), 1u);
    if (en.files.at(name) == bytes) continue;
    ADD_FAILURE() << name << " differs";
  }
}

// The block form's and the secondary-material form's kinds, each entered twice with the options of its
// frames drawn from their lists (after the sizes, then before them on the item completed once), registered
// in Japanese and in English on two new installations: none ends the run or is registered undeveloped,
// and both languages store the same rows.
class OptionFormsSweepTest : public Option_Draws {
 protected:
  // Each kind of the form entered twice; `sizes` the form's boxes, `complete` its completion text.
  template <typename Form>
  int Kinds_Entered(Form& f, const std::vector<vb::CommandButton*>& kinds, const std::string& fill,
                    const std::string& complete, const char* table, const std::vector<vb::ComboBox*>& lists,
                    std::vector<std::string>& faults) {
    int registered = 0, number = 0;
    for (vb::CommandButton* kind : kinds) {
      for (int pass = 0; pass < 2; ++pass) {
        const std::string what = kind->FullName() + (pass == 0 ? " (options after)" : " (options before)");
        try {
          host.undeveloped.clear();
          f.TB_TanpinNbr1.Text = "K";
          f.TB_TanpinNbr2.Text = std::to_string(++number);
          kind->UserClick();
          for (int16_t i = 0; i <= 12; ++i) {
            vb::TextBox& box = f.Size[i];
            if (!box.Visible) continue;
            box.UserClick();
            box.Type((box.Text.get().empty() ? std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : fill)
                                             : std::string()) + "\r");
          }
          const auto completed = [&] {
            f.Size[13].Text = "";
            f.Size[13].Type(complete);
            return Figure_Ready == -1;
          };
          if (!completed()) continue;
          Lists_Drawn(lists);
          if (pass == 1) {
            // The sizes typed again after the choices, and the item completed again.
            for (int16_t i = 0; i <= 12; ++i) {
              vb::TextBox& box = f.Size[i];
              if (!box.Visible || vb::Val(box.Text.get()) <= 0) continue;
              const std::string before = box.Text.get();
              box.UserClick();
              box.Text = "";
              box.Type(vb::CStr(std::round(vb::Val(before) * (1 + Pick(5) / 10.0))) + "\r");
            }
            if (!completed()) continue;
          }
          const int before = Data_Con.Scalar(std::string("SELECT COUNT(*) FROM ") + table).AsInt32();
          f.CB_Out.UserClick();
          registered += Data_Con.Scalar(std::string("SELECT COUNT(*) FROM ") + table).AsInt32() - before;
          for (const std::string& said : host.undeveloped) faults.push_back(what + ": registered undeveloped: " + said);
        } catch (const std::exception& e) {
          faults.push_back(what + " ended by " + e.what());
        }
      }
    }
    return registered;
  }
  Outcome Forms_Walked() {
    Outcome out;
    host = Shop_Answers();
    vb::ScopedDialogHost guard(host);
    Time_Now = [] { return std::string("10:11:12"); };
    First_Specification();
    Job_Made();
    rng.seed(Seed_Of("forms"));
    Start_F->CB_Blk_K_Input.UserClick();
    Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
    std::vector<vb::CommandButton*> kinds;
    for (const int16_t index : b.CB_Blk_K.Indexes()) kinds.push_back(&b.CB_Blk_K[index]);
    out.registered += Kinds_Entered(b, kinds, "500", "1+", "Data_ﾌﾞﾛｯｸ_単体設定", Lists_Of_Block(), out.faults);
    b.CB_Cancel.UserClick();
    Start_F->CB_MFINput.UserClick();
    InputMF_F_Entry& mf = InputMF_F_E();
    kinds.clear();
    for (vb::ControlArray<vb::CommandButton>* group : {&mf.CB_Maru, &mf.CB_Maru_Kisei, &mf.CB_Fureki, &mf.CB_FG})
      for (const int16_t index : group->Indexes()) kinds.push_back(&(*group)[index]);
    out.registered += Kinds_Entered(mf, kinds, "100", "3+", "Data_丸副_単体設定", Lists_Of_Secondary(), out.faults);
    mf.CB_Cancel.UserClick();
    out.rows = All_Rows();
    return out;
  }
};

TEST_F(OptionFormsSweepTest, BlockAndSecondaryKindsWithTheirOptionsStoreTheSameInEitherLanguage) {
  Outcome ja, en;
  try {
    ja = Forms_Walked();
    ASSERT_FALSE(HasFatalFailure());
    Fresh_Start("en");
    ASSERT_EQ(UI_Language, "英語");
    en = Forms_Walked();
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  EXPECT_GT(ja.registered, 0);
  RecordProperty("registered", ja.registered);
  EXPECT_TRUE(ja.faults.empty()) << Listed(ja.faults);
  EXPECT_TRUE(en.faults.empty()) << Listed(en.faults);
  EXPECT_EQ(en.registered, ja.registered);
  for (const auto& [table, rows] : ja.rows) {
    SCOPED_TRACE(table);
    ASSERT_EQ(en.rows.count(table), 1u);
    EXPECT_EQ(en.rows.at(table), rows);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionLanguageSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return info.param.family + "_" + std::to_string(info.index);
                         });

INSTANTIATE_TEST_SUITE_P(Catalogue, OptionSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return info.param.family + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace option_sweep_test
}  // namespace mrx6
