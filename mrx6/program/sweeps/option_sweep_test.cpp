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
// A second walk draws beside them every control the form shows (向き, R向き, the slope-direction buttons, the
// T pipe's branch sides, the inner common plate's faces, the lining, the plate size, the blanking and sealant
// ticks, the rib, the steel and its thicknesses, the BL box's division and joint), top/bottom amounts over the
// whole box, sizes at and between the bounds a check's refusals state, sizes typed along the Enter chain, a
// size typed again after the check has set the others, and confirms each size a check puts back in place of
// one it refused, which the check must then take; each of these from a stream of its own, so that the
// choices of the first walk are drawn as they were. The language walk draws them too (but the bounds, read
// from the check's words).
// The block form's and the secondary-material form's kinds are entered with the lists of their frames
// drawn the same way and sizes drawn about the ones they hold, on three seeds, in both languages.
// The draws are fixed by a seed per shape, and each shape is walked through 30 rounds of them: the seed of
// its name alone, then mixed with 1 to 7 and with the numbers whose draws once reached a fault; the second
// walk through the first 8. All the rounds of a walk are entered on one job of one installation, each on
// the entry form opened anew, and the job is handed over once. HELMCAM_SWEEP_SEED=<n> walks the one round
// mixed with n; HELMCAM_SWEEP_AXES=<bits> draws those axes of the second walk alone, on every shape.
#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "mrx6/program/sweeps/option_draws_fixture.h"

namespace mrx6 {
namespace option_sweep_test {
namespace {

using namespace option_draws;  // NOLINT(google-build-using-namespace): the sweeps' shared draws

// The axes each shape is drawn on beyond the lists: every one but those whose draws still reach a fault of
// the program, named here with what the draws found (HELMCAM_SWEEP_AXES=<bits> draws those axes alone, on
// every shape, for looking into one).
struct Left_Out {
  const char* shape;
  unsigned axes;
  const char* found;
};
// No shape is left out of an axis now; a row names the shape, the axes and what its draws found.
constexpr std::array<Left_Out, 0> Left_Out_Axes{};

unsigned Axes_Of(const std::string& shape, unsigned every) {
  if (const char* only = std::getenv("HELMCAM_SWEEP_AXES"); only != nullptr && *only != '\0')
    return static_cast<unsigned>(std::strtoul(only, nullptr, 10));
  unsigned axes = every;
  for (const Left_Out& l : Left_Out_Axes)
    if (shape == l.shape) axes &= ~l.axes;
  return axes;
}

class OptionSweepTest : public Option_Draws, public ::testing::WithParamInterface<Sweep_Case> {};

TEST_P(OptionSweepTest, OptionsDrawnFromTheFormsListsDevelopAndAreHandedOver) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  // Every round on the one job of one installation, each on the entry form opened anew, and the job
  // handed over once: a round is its draws alone.
  Outcome out;
  vb::ScopedDialogHost guard(host);
  Job_Ready();
  int number = 1;
  for (const uint32_t round : Sweep_Rounds()) {
    Round_Drawn(shape, kDraws, round, number, out);
    number += kDraws;
  }
  Handed_Over(out, false);
  EXPECT_TRUE(out.faults.empty()) << shape << ":" << Listed(out.faults);
  RecordProperty("registered", out.registered);
  RecordProperty("developed", out.developed);
}

// The same draws with every control the form shows and the sizes about a check's bounds drawn as well.
class OptionAxesSweepTest : public OptionSweepTest {};

TEST_P(OptionAxesSweepTest, EveryControlAndBoundDrawnDevelopsAndIsHandedOverOrIsRefused) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Outcome out;
  vb::ScopedDialogHost guard(host);
  Job_Ready();
  axes = Axes_Of(shape, kEveryAxis);
  int number = 1;
  for (const uint32_t round : Axes_Rounds()) {
    Round_Drawn(shape, kDraws, round, number, out);
    number += kDraws;
  }
  Handed_Over(out, false);
  EXPECT_TRUE(out.faults.empty()) << shape << " (axes " << axes << "):" << Listed(out.faults);
  RecordProperty("registered", out.registered);
  RecordProperty("developed", out.developed);
}

// Draws of one shape in each language: fewer, as each is made twice.
constexpr int kLanguageDraws = 10;

class OptionLanguageSweepTest : public OptionSweepTest {};

TEST_P(OptionLanguageSweepTest, TheSameOptionsStoreAndHandOverTheSameInEnglishAsInJapanese) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Outcome ja, en;
  // Every axis but the bounds, which are read from the check's own words: the words differ between the
  // languages, and the sizes typed after them would too.
  axes = Axes_Of(shape, kEveryAxis & ~kBounds);
  try {
    ja = Walked(shape, kLanguageDraws);
    ASSERT_FALSE(HasFatalFailure());
    Fresh_Start("en");
    ASSERT_EQ(UI_Language, "英語");
    en = Walked(shape, kLanguageDraws);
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
    int registered = 0;
    for (vb::CommandButton* kind : kinds) {
      for (int pass = 0; pass < 2; ++pass) {
        const std::string what = kind->FullName() + (pass == 0 ? " (options after)" : " (options before)");
        try {
          host.undeveloped.clear();
          f.TB_TanpinNbr1.Text = "K";
          f.TB_TanpinNbr2.Text = std::to_string(++form_number);
          if (!Form_Kind_Drawn(f, *kind, fill, complete, lists, pass == 1)) continue;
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
    First_Job();
    form_number = 0;
    for (const uint32_t round : Forms_Rounds()) Forms_Round(round, out);
    out.rows = All_Rows();
    return out;
  }
  // The rounds of the two forms: the seed of "forms", then mixed with 1 and 2.
  static std::vector<uint32_t> Forms_Rounds() { return {0, 1, 2}; }
  int form_number = 0;
  void Forms_Round(uint32_t round, Outcome& out) {
    rng.seed(Seed_Of("forms", round));
    more_rng.seed(Seed_Of("forms", round) ^ 0x27d4eb2fu);
    more_replay.clear();
    more_replay_at = 0;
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

INSTANTIATE_TEST_SUITE_P(Axes, OptionAxesSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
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
