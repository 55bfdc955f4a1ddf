// The catalogue against its rows: every routed shape has, once the catalogue has run, what its descriptor
// rows promise (no more, no less), each figure reads as many sizes as its check hands it, and the catalogue
// is the one place the checks are registered from.
#include "mrx6/development/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/shape_routes.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/development/branch/run_entry.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/elbow/drop_inner.h"
#include "mrx6/development/hopper/sides.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/s90/state.h"
#include "mrx6/development/set5/sloped_box.h"
#include "mrx6/development/variant_box/variant_box.h"

namespace mrx6 {
namespace {

void Reset_Registries() {
  Reset_Shape_Dispatch_State();
  Reset_Tenkai_Run_State();
}

// The family of the program's catalogue that gives a shape a part, each family installed on its own; a
// part that needs two families (the pieces of a divided shape) is the first family's without which the
// rest of the catalogue lacks it.
testing::Part_Owners Owners() {
  testing::Part_Owners owners;
  // The development rows are the descriptors': the families installed one by one read them.
  Register_Shape_Families(MRX6_Catalogue());
  const auto each_part = [](const auto& fn) {
    for (const Routed_Name& routed : Routed_Names)
      for (const auto& [part, word] : testing::Built_Parts) fn(std::string(routed.shape), part);
  };
  for (const Family& family : MRX6_Catalogue()) {
    Reset_Registries();
    family.install();
    Mark_Families_Installed();
    each_part([&](const std::string& name, Built part) {
      if (Has(testing::Has_Now(name), part)) owners[{name, part}] = family.stem;
    });
  }
  std::map<std::pair<std::string, Built>, bool> whole;
  Reset_Registries();
  Install_Catalogue();
  each_part([&](const std::string& name, Built part) { whole[{name, part}] = Has(testing::Has_Now(name), part); });
  for (const Family& family : MRX6_Catalogue()) {
    std::vector<Family> rest;
    for (const Family& f : MRX6_Catalogue())
      if (std::string_view(f.stem) != family.stem) rest.push_back(f);
    Reset_Registries();
    for (const Family& f : rest) f.install();
    Mark_Families_Installed();
    each_part([&](const std::string& name, Built part) {
      if (whole[{name, part}] && !Has(testing::Has_Now(name), part)) owners.emplace(std::pair{name, part}, family.stem);
    });
  }
  return owners;
}

// The faults of a catalogue against the rows of the program's catalogue (Route_Faults), each missing part named with the
// family that gives it in the program's catalogue.
std::vector<std::string> Catalogue_Faults(std::span<const Family> catalogue) {
  const testing::Part_Owners owners = Owners();
  Reset_Registries();
  Install_Catalogue(catalogue);
  std::vector<std::string> faults = testing::Route_Faults(owners);
  Reset_Registries();
  return faults;
}

TEST(Catalogue, EveryShapeHasWhatItsRowSays) {
  EXPECT_EQ(Catalogue_Faults(MRX6_Catalogue()), std::vector<std::string>{});
  // Every figure the catalogue registers says how many sizes it reads.
  Install_Catalogue();
  for (const Routed_Name& routed : Routed_Names) {
    if (Figure_Registered(routed.shape)) {
      EXPECT_NE(Figure_Arg_Count(routed.shape), Figure_Reads_Any) << routed.shape;
    }
  }
  Reset_Registries();
  // The stems are the families' folder names, each once.
  std::map<std::string, int> stems;
  for (const Family& family : MRX6_Catalogue()) ++stems[family.stem];
  for (const auto& [stem, count] : stems) EXPECT_EQ(count, 1) << stem;
}

// The 3D view of a mesh shape shows what its development writes, so every shape whose row says so is
// developed once the catalogue has run.
TEST(Catalogue, EveryMeshShapeIsDeveloped) {
  Install_Catalogue();
  int meshes = 0;
  for (const Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.mesh_model) {
        EXPECT_TRUE(testing::Developed(shape.name)) << shape.name;
        ++meshes;
      }
  EXPECT_GT(meshes, 0);
  Reset_Registries();
}

// Every routed shape stands in the descriptor of one family, which the catalogue registers, and that
// family installed on its own gives the shape what its rows promise. The parts another family brings
// are named: the sloped short piece and the silencer elbows develop in folders of their own (sloped_pipe,
// silencer_elbow), the variable elbows and the divided shapes develop through the angle elbow's bent pieces
// (with the U pipe's and the hopper's for the divided wrap and S pipe), and the sloped hopper, checked
// with the hoppers, develops with the drains.
TEST(Catalogue, EachShapeIsInTheDescriptorOfTheFamilyThatBuildsIt) {
  Reset_Registries();
  Install_Catalogue();
  ASSERT_EQ(Shape_Families().size(), MRX6_Catalogue().size());
  for (const Routed_Name& routed : Routed_Names) {
    const char* name = routed.shape;
    SCOPED_TRACE(name);
    int holders = 0;
    for (const Shape_Family& family : Shape_Families())
      for (const Family_Shape& shape : family.shapes) holders += std::string_view(shape.name) == name ? 1 : 0;
    EXPECT_EQ(holders, 1);
    ASSERT_NE(Family_Shape_Of(name), nullptr);
    EXPECT_EQ(Family_Shape_Of(name)->name, std::string_view(name));
    // The registered row routes the shape to the check the build read for it.
    EXPECT_EQ(Route_Check_Name(name), std::string_view(routed.check));
  }
  // No name stands in two descriptors, a name the development alone uses (可変ｴﾙﾎﾞ, the pieces of the
  // divided shapes) included.
  std::map<std::string, int> names;
  for (const Shape_Family& family : Shape_Families())
    for (const Family_Shape& shape : family.shapes) ++names[shape.name];
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name;
  EXPECT_EQ(names.count("可変ｴﾙﾎﾞ"), 1u);
  // A shape of no family, and the registry after a reset, find none.
  EXPECT_EQ(Family_Of("S管"), nullptr);
  Reset_Shape_Family_State();
  EXPECT_EQ(Family_Of("U字管"), nullptr);
  Register_Shape_Families(MRX6_Catalogue());
  // Each family's development rows name only shapes of its own descriptor, so that a misspelt name in a
  // row stands out here rather than leaving a shape undeveloped.
  for (const Family& family : MRX6_Catalogue()) {
    for (const Tenkai_Row& row : family.tenkai) {
      for (const char* name : row.names) {
        if (name == nullptr) continue;
        bool own = false;
        for (const Family_Shape& shape : family.shapes) own = own || std::string_view(shape.name) == name;
        EXPECT_TRUE(own) << family.stem << ": " << name;
      }
    }
  }

  std::vector<std::string> elsewhere;
  for (const Family& family : MRX6_Catalogue()) {
    Reset_Registries();
    family.install();
    Mark_Families_Installed();
    for (const Family_Shape& shape : family.shapes) {
      if (!Is_Routed_Shape(shape.name)) continue;  // a name the development alone uses
      const Built now = testing::Has_Now(shape.name);
      for (const auto& [part, word] : testing::Built_Parts)
        if (Has(testing::Promised(shape.name), part) && !Has(now, part))
          elsewhere.push_back(std::string(family.stem) + ": " + shape.name + "'s " + word);
    }
  }
  Reset_Registries();
  EXPECT_EQ(elsewhere, (std::vector<std::string>{
                           "straight: 勾配_短管's development",
                           "elbow: 消音ｴﾙﾎﾞ内Ｒ's development",
                           "elbow: 消音ｴﾙﾎﾞ内角's development",
                           "elbow: 消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ's development",
                           "elbow: 可変ｴﾙﾎﾞ_半径's development",
                           "elbow: 可変ｴﾙﾎﾞ_内's development",
                           "elbow: 可変ｴﾙﾎﾞ_芯's development",
                           "elbow: 可変ｴﾙﾎﾞ_高さ's development",
                           "elbow: 可変ｴﾙﾎﾞ_対角's development",
                           "s_pipe: S管_2分割's development",
                           "s_pipe: S管_3分割's development",
                           "beam_wrap: ﾊﾘﾏｷ_分割's development",
                           "hopper: 勾配_ﾎｯﾊﾟｰ's development",
                       }));
}

// A shape name finds the very row its family registered and that family, whatever the catalogue that ran:
// the names are indexed when the families register, so a catalogue registered again (here without its
// first family) finds only its own shapes, and a spelling the families do not hold finds none.
TEST(Catalogue, AShapeNameFindsTheRowAndFamilyThatRegisteredIt) {
  const auto finds_own_rows = [](std::span<const Family> catalogue) {
    Reset_Registries();
    Register_Shape_Families(catalogue);
    ASSERT_EQ(Shape_Families().size(), catalogue.size());
    for (const Shape_Family& family : Shape_Families()) {
      for (const Family_Shape& shape : family.shapes) {
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(Family_Shape_Of(shape.name), &shape);
        EXPECT_EQ(&Family_Rows_Of(shape.name), &shape);
        ASSERT_NE(Family_Of(shape.name), nullptr);
        EXPECT_EQ(std::string_view(Family_Of(shape.name)->stem), family.stem);
        // The name as a stored item holds it: its own text, not the pointer the descriptor holds.
        EXPECT_EQ(Family_Shape_Of(std::string(shape.name)), &shape);
      }
    }
  };
  finds_own_rows(MRX6_Catalogue());
  // The first family's names asked just before the catalogue without it registers.
  for (const Family_Shape& shape : MRX6_Catalogue().front().shapes) ASSERT_NE(Family_Shape_Of(shape.name), nullptr);
  const std::span<const Family> without_first = MRX6_Catalogue().subspan(1);
  Reset_Registries();
  Register_Shape_Families(without_first);
  for (const Family_Shape& shape : MRX6_Catalogue().front().shapes) {
    bool elsewhere = false;
    for (const Family& family : without_first)
      for (const Family_Shape& other : family.shapes) elsewhere = elsewhere || std::string_view(other.name) == shape.name;
    if (!elsewhere) EXPECT_EQ(Family_Shape_Of(shape.name), nullptr) << shape.name;
  }
  finds_own_rows(without_first);
  Reset_Registries();
  Install_Catalogue();
  // The shape master's spelling of a shape, a name cut short or with a blank after it, and no name.
  const Family_Shape& defaults = Family_Rows_Of("");
  for (const std::string_view name : {"勾配_ｴﾙﾎ", "定", "定尺 ", " 定尺", "", "S管"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Family_Shape_Of(name), nullptr);
    EXPECT_EQ(Family_Of(name), nullptr);
    EXPECT_EQ(&Family_Rows_Of(name), &defaults);
  }
  EXPECT_EQ(Shape_Of_Stored_Name("勾配_ｴﾙﾎ"), "勾配_ｴﾙﾎﾞ");
  // One text the form changes in place, as Shape_Name is, asked again after each change.
  std::string shape = "定尺";
  const Family_Shape* straight = Family_Shape_Of(shape);
  ASSERT_NE(straight, nullptr);
  shape = "短管";
  ASSERT_NE(Family_Shape_Of(shape), nullptr);
  EXPECT_EQ(std::string_view(Family_Shape_Of(shape)->name), "短管");
  shape = "短管 ";
  EXPECT_EQ(Family_Shape_Of(shape), nullptr);
  shape = "定尺";
  EXPECT_EQ(Family_Shape_Of(shape), straight);
  ASSERT_NE(Family_Shape_Of("定尺"), nullptr);
  Reset_Shape_Family_State();
  EXPECT_EQ(Family_Shape_Of("定尺"), nullptr);
  EXPECT_EQ(&Family_Rows_Of("定尺"), &defaults);
  Reset_Registries();
}

// The procedures a family's rows name that the family installed on its own does not register, unless they
// are declared shared (core/shared_procedures.h): each named with its family.
std::vector<std::string> Undeclared_Foreign_Procedures(std::span<const Family> catalogue) {
  std::vector<std::string> faults;
  for (const Family& family : catalogue) {
    Reset_Registries();
    Register_Shape_Families(catalogue);
    family.install();
    for (const Tenkai_Row& row : family.tenkai) {
      for (const char* proc : {row.proc, row.proc2}) {
        if (proc == nullptr || Tenkai_Registered(proc)) continue;
        bool shared = false;
        for (const char* declared : shared_tenkai::Procedures) shared = shared || std::string_view(declared) == proc;
        if (!shared) faults.push_back(std::string(family.stem) + ": " + proc);
      }
    }
  }
  Reset_Registries();
  return faults;
}

// A row that names the development procedure of another family names a declared shared one, which one
// family of the catalogue registers; a row naming another family's procedure undeclared is named.
TEST(Catalogue, ARowNamesAnotherFamilysProcedureOnlyWhenItIsDeclaredShared) {
  EXPECT_EQ(Undeclared_Foreign_Procedures(MRX6_Catalogue()), std::vector<std::string>{});
  for (const char* declared : shared_tenkai::Procedures) {
    int registrars = 0;
    for (const Family& family : MRX6_Catalogue()) {
      Reset_Registries();
      Register_Shape_Families(MRX6_Catalogue());
      family.install();
      registrars += Tenkai_Registered(declared) ? 1 : 0;
    }
    EXPECT_EQ(registrars, 1) << declared;
  }
  Reset_Registries();
  // The U pipe's row developing it by the taper elbow's two-piece procedure, which no declaration shares.
  static constexpr std::array<Tenkai_Row, 1> kBorrowed{{{{"U字管"}, &tenkai_entry::Plain, "Tenkai_Erubo_2Mai"}}};
  std::vector<Family> borrowing(MRX6_Catalogue().begin(), MRX6_Catalogue().end());
  for (Family& family : borrowing)
    if (std::string_view(family.stem) == "u_pipe") family.tenkai = kBorrowed;
  EXPECT_EQ(Undeclared_Foreign_Procedures(borrowing), std::vector<std::string>{"u_pipe: Tenkai_Erubo_2Mai"});
}

// Only a shape its family corrects has a step after the correction: the shared correction of the shapes
// without a function runs none, so a step named alone would be the only correction of a shape whose own
// was left out of its row.
TEST(Catalogue, AShapeWithAStepAfterItsSizeCorrectionNamesItsCorrection) {
  for (const Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.size_after_correction != nullptr) EXPECT_NE(shape.size_correction, nullptr) << shape.name;
}

// The run develops a forked duct's legs by the function its descriptor names: a branch row whose shape
// names none would develop no part at all, and a shape with legs and no such function would be set up and
// shown as a fork but developed as none.
TEST(Catalogue, EveryForkedDuctNamesTheDevelopmentOfItsLegs) {
  int forks = 0, legged = 0;
  for (const Family& family : MRX6_Catalogue()) {
    for (const Tenkai_Row& row : family.tenkai) {
      if (row.entry != &Branch_Entry) continue;
      for (const char* name : row.names) {
        if (name == nullptr) continue;
        const Family_Shape* shape = nullptr;
        for (const Family_Shape& s : family.shapes)
          if (std::string(s.name) == name) shape = &s;
        ASSERT_NE(shape, nullptr) << name;
        EXPECT_NE(shape->fork_parts, nullptr) << name;
        ++forks;
      }
    }
    for (const Family_Shape& shape : family.shapes) legged += shape.fork_parts != nullptr ? 1 : 0;
  }
  EXPECT_EQ(forks, 9);  // the eight two-way branches and the three-way branch
  // No shape outside the branch rows has legs: it would be set up as a fork and developed as none.
  EXPECT_EQ(legged, forks);
}

// What the shared code once kept in tables of its own by shape name now stands in the shapes' rows: each
// row gives, for every shape of the catalogue, what those tables gave, written here once as they stood.
TEST(Catalogue, TheRowsGiveWhatTheSharedTablesByShapeNameGave) {
  // The hand-over's coordinate rewrite divided an arc that passes 0 degrees half a turn back for these.
  const std::set<std::string> half_turn = {"広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ", "半円ﾊｺﾞｲﾀ"};
  // The closing plates took end 1's size at end 2 for the shapes of one size along their length, and at
  // end 4 for any shape named as a cross pipe.
  const std::set<std::string> one_size = {"短管", "定尺", "ﾁｬﾝﾊﾞｰ", "ｽﾘｰﾌﾞ_ﾂﾊﾞ付", "ｽﾘｰﾌﾞ_ﾂﾊﾞ無", "勾配_直管", "勾配_短管"};
  // The entry form offered guide vanes, once the sizes were complete, for these elbows.
  const std::set<std::string> guide_vanes = {"ｴﾙﾎﾞ",         "内ﾃｰﾊﾟｰｴﾙﾎﾞ",  "外ﾃｰﾊﾟｰｴﾙﾎﾞ",          "両ﾃｰﾊﾟｰｴﾙﾎﾞ",
                                             "消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"};
  // The printed sketch joined a two-box group into one text for these, by the dimension line, the
  // dimension pair and the fixed dimension pair.
  const std::map<std::string, std::array<bool, 3>> joined = {
      {"S管_R", {true, true, true}},       {"S管_ﾀｲｺ", {true, true, true}},     {"S管_内角", {true, true, true}},
      {"S管_両角", {true, true, true}},    {"S管_R_中直", {true, true, true}},  {"S管_2分割", {false, true, true}},
      {"S管_3分割", {false, true, true}},  {"２又_KR-S", {false, true, true}},  {"２又_R-C", {false, true, true}},
      {"２又_KR-KR", {false, true, true}}, {"３又", {false, true, true}},       {"２又_R-S", {false, true, true}},
      {"２又_S-S", {false, true, true}},   {"２又_C-C", {false, true, true}},   {"２又_S-C", {false, true, true}},
      {"ﾎｯﾊﾟｰR", {false, true, true}},     {"器具短管内ﾋｮｯﾄｺ", {false, true, true}}, {"器具短管", {false, true, true}},
      {"器具短管ﾌﾚ内ﾋｮｯﾄｺ", {false, true, true}}, {"器具短管ﾌﾚ", {false, true, true}}, {"S90", {false, false, true}},
      {"ﾎｯﾊﾟｰ", {false, false, true}},     {"ﾊｺﾞｲﾀ", {false, false, true}},     {"ﾎｯﾊﾟｰ2枚取り", {false, false, true}},
      {"ﾎｯﾊﾟｰ天地分割", {false, false, true}}, {"ﾎｯﾊﾟｰﾂﾏ分割", {false, false, true}}, {"ﾎｯﾊﾟｰ縦分割", {false, false, true}},
      {"勾配_ﾎｯﾊﾟｰ", {false, false, true}}, {"変形短管", {false, false, true}},
  };
  // Applying the specification left the ends of these without a joint kind, and offered these kinds at
  // the ends of these (the ends filled, 0 every end; the names sized first; the kind each end starts at).
  const std::set<std::string> bare = {"Y管", "ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝ直直", "ﾄﾞﾚﾝR直"};
  struct Own_List {
    int ends;
    bool resize;
    std::vector<const std::string*> words;
    const std::string* start;
  };
  const std::map<std::string, Own_List> own_lists = {
      {"内共板面指定",
       {2, false,
        {&Word_TFD, &Word_FG, &Word_TFD_FG, &Word_Free_Seam, &Word_Don_TFD, &Word_Don_FG, &Word_KD_TFD, &Word_KD_FG},
        &Word_TFD}},
      {"BL6面ﾎﾞｯｸｽ分離",
       {1, false,
        {&Word_TFD, &Word_FG, &Word_In_Bend, &Word_Out_Bend, &Word_TFD_FG, &Word_In_TFD, &Word_Don_TFD, &Word_Don_FG,
         &Word_KD_TFD, &Word_KD_FG},
        &Word_Out_Bend}},
      {"S90",
       {0, false,
        {&Word_TFD, &Word_FG, &Word_TFD_FG, &Word_In_TFD, &Word_Free_Seam, &Word_Com_FG, &Word_Don_TFD, &Word_Don_FG,
         &Word_KD_TFD, &Word_KD_FG},
        &Word_TFD}},
      {"変形短管",
       {0, true,
        {&Word_TFD, &Word_FG, &Word_TFD_FG, &Word_In_TFD, &Word_In_FG, &Word_Free_Seam, &Word_Com_FG, &Word_Don_TFD,
         &Word_Don_FG, &Word_KD_TFD, &Word_KD_FG, &Word_In_Bend, &Word_Out_Bend},
        &Word_TFD}},
  };
  int shapes = 0;
  for (const Family& family : MRX6_Catalogue()) {
    for (const Family_Shape& shape : family.shapes) {
      const std::string name = shape.name;
      SCOPED_TRACE(name);
      ++shapes;
      EXPECT_EQ(shape.wide_arcs, half_turn.count(name) == 1);
      const uint8_t ends = (one_size.count(name) == 1 ? 0b0010 : 0) |
                           (name.find("ｸﾛｽ管") != std::string::npos ? 0b1000 : 0);
      EXPECT_EQ(shape.ends_sized_as_end1, ends);
      EXPECT_EQ(shape.guide_vanes, guide_vanes.count(name) == 1);
      // The MRX4 parts writer took these as closing plates, 閉止板FG grown by its フカシ.
      EXPECT_EQ(shape.mrx4_item.closing != mrx4::Closing_Depth::None, name == "閉止板FG" || name == "閉止板共板");
      EXPECT_EQ(shape.mrx4_item.closing == mrx4::Closing_Depth::Flange, name == "閉止板FG");
      const auto pairs = joined.find(name);
      const std::array<bool, 3> want = pairs != joined.end() ? pairs->second : std::array<bool, 3>{};
      EXPECT_EQ((std::array<bool, 3>{shape.joined_pairs.dim_line, shape.joined_pairs.dim_pair,
                                     shape.joined_pairs.dim_pair_fix}),
                want);
      const Own_Joint_Kinds& own = shape.own_joint_kinds;
      EXPECT_EQ(own.bare, bare.count(name) == 1);
      const auto list = own_lists.find(name);
      if (list == own_lists.end()) {
        EXPECT_TRUE(own.words.empty());
        continue;
      }
      EXPECT_EQ(own.ends, list->second.ends);
      EXPECT_EQ(own.resize, list->second.resize);
      EXPECT_EQ(std::vector<const std::string*>(own.words.begin(), own.words.end()), list->second.words);
      EXPECT_EQ(own.start, list->second.start);
    }
  }
  EXPECT_GT(shapes, 100);
}

// A family left out of the catalogue is found and named: the U pipe's check, figure and development
// are missing, and the divided beam wrap, whose middle piece is a U pipe, has no development either.
TEST(Catalogue, ACatalogueWithoutAFamilyNamesIt) {
  const std::vector<Family> without = testing::Catalogue_Without({"u_pipe"});
  ASSERT_EQ(without.size() + 1, MRX6_Catalogue().size());
  EXPECT_EQ(Catalogue_Faults(without), (std::vector<std::string>{"u_pipe: U字管 has no check", "u_pipe: U字管 has no figure",
                                                                 "u_pipe: U字管 has no development",
                                                                 "u_pipe: ﾊﾘﾏｷ_分割 has no development"}));
}

// The dispatcher registers no check of its own: before the catalogue runs no shape has one, and after the
// catalogue alone every shape of a row that says it has a check reaches it.
TEST(Catalogue, TheCatalogueAloneRegistersEveryRoutedCheck) {
  Reset_Registries();
  std::vector<std::string> before, missing;
  for (const Routed_Name& routed : Routed_Names)
    if (Route_Check(routed.shape) != nullptr) before.push_back(routed.shape);
  EXPECT_EQ(before, std::vector<std::string>{});
  Install_Catalogue();
  for (const Routed_Name& routed : Routed_Names)
    if (Has(testing::Promised(routed.shape), Built::C) && Route_Check(routed.shape) == nullptr)
      missing.push_back(routed.shape);
  EXPECT_EQ(missing, std::vector<std::string>{});
  Reset_Registries();
}

// The library's reset clears the families' own modules through the reset each descriptor names, from the
// catalogue as built: the reset itself empties the registry, and a family's working values left by the
// last item are back at the program's start all the same (S90's end numbers 1 and 2).
TEST(Catalogue, TheLibrarysResetClearsEachFamilysOwnModules) {
  Reset_Development_And_Entry_State();
  ASSERT_TRUE(Shape_Families().empty());
  Hop_TaperLen = 120;
  Ochi_ArcCount = 4;
  Dev4.Tyoku_A = 30;
  Dev5_KBoxSlope = 15;
  Box_Unit.Box_W1 = 400;
  Maru_M.D = 250;
  S90_M.S90_End1 = 2, S90_M.S90_End2 = 1;
  Reset_Development_And_Entry_State();
  EXPECT_EQ(Hop_TaperLen, 0);
  EXPECT_EQ(Ochi_ArcCount, 0);
  EXPECT_EQ(Dev4.Tyoku_A, 0);
  EXPECT_EQ(Dev5_KBoxSlope, 0);
  EXPECT_EQ(Box_Unit.Box_W1, 0);
  EXPECT_EQ(Maru_M.D, 0);
  EXPECT_EQ(S90_M.S90_End1, 1);
  EXPECT_EQ(S90_M.S90_End2, 2);
}

// A shape whose row promises a figure and finds none, and a figure handed too few sizes, tell the user;
// a shape without a figure yet stays quiet.
class CatalogueFigureTest : public testing::CheckTest {
 protected:
  // The development back at the program's start before the checks' own set-up, which resets only the
  // libraries below it.
  void SetUp() override {
    Reset_Development_And_Entry_State();
    CheckTest::SetUp();
    Install_Catalogue();
  }
  void TearDown() override {
    Reset_Development_And_Entry_State();
    CheckTest::TearDown();
  }
};

TEST_F(CatalogueFigureTest, AFigureThatCannotBeDrawnIsTold) {
  Expect_Box("S管_Rの寸法図を描けません（寸法24個のところ3個しか渡されていません）。この単品のデータを添えてサポートへお知らせください。", "作図エラー");
  Call_Figure("S管_R", {1, 2, 3});
  Register_Figure("U字管", nullptr);
  Expect_Box("U字管の寸法図が組み込まれていないため描けません。サポートへお知らせください。", "作図エラー");
  Call_Figure("U字管", {});
  UI_Language = "英語";
  Expect_Box("The sketch of U字管 is not installed, so it cannot be drawn. Please tell support.", "Sketch error");
  Call_Figure("U字管", {});
  UI_Language = "日本語";
  // Nothing to draw: no figure is built for this shape yet.
  Call_Figure("ﾃｰﾊﾟｰｴﾙﾎﾞ", {});
  EXPECT_EQ(dialogs.Transcript().size(), 3u);
}

// Each routed shape's check, run on its first pass as its button does, hands its figure as many sizes as
// the figure reads. The figures are replaced by recorders of the count for the run.
TEST_F(CatalogueFigureTest, EveryCheckHandsItsFigureTheSizesItReads) {
  // The open box's figure reads four sizes at least: the printed sheet draws the side view from W1, H1,
  // L1 and C1 alone, the entry form's check hands the seven of the whole sketch. So do the BL boxes and
  // the separated BL box, whose printed sheets hand none (the schematic reads the copied size block), and
  // BL6面ﾎﾞｯｸｽ_開口, whose printed opening face takes nine of its eleven. The T pipes, the deformed boxes,
  // the corner plates and the divided BL box read from the item the sizes their checks hand by name; their
  // printed sheets hand none.
  const std::map<std::string, std::size_t> kReadsFewer = {
      {"5面ﾎﾞｯｸｽ", 7},         {"BL5面ﾎﾞｯｸｽ", 10},     {"BL6面ﾎﾞｯｸｽ", 10},  {"BL6面ﾎﾞｯｸｽ分離", 15},
      {"BL6面ﾎﾞｯｸｽ_開口", 11}, {"BL6面ﾎﾞｯｸｽ分割", 12}, {"T管", 19},         {"T管両R", 19},
      {"T管Rﾃｰﾊﾟｰ", 19},       {"T管ﾃｰﾊﾟｰR", 19},      {"T管両ﾃｰﾊﾟｰ", 19}, {"変形ﾎﾞｯｸｽ_T", 8},
      {"変形ﾎﾞｯｸｽ_山", 8},     {"切板_角角", 10},      {"切板_角直", 10},   {"切板_角R", 10}};
  std::map<std::string, std::size_t> registered, handed;
  for (const Routed_Name& routed : Routed_Names) {
    if (!Has(testing::Promised(routed.shape), Built::CF)) continue;
    const std::string shape = routed.shape;
    registered[shape] = Figure_Arg_Count(shape).value_or(0);
    Register_Figure(shape, [&handed, shape](Figure_Args a) { handed.emplace(shape, a.size()); });
  }
  Silent_Check = -1;  // no box of the checks on empty sizes
  std::vector<std::string> not_reached;
  for (const auto& [shape, count] : registered) {
    SCOPED_TRACE(shape);
    try {
      Choose(shape);
    } catch (const std::exception& e) {  // a shape that fails is told, and the walk goes on to the next
      ADD_FAILURE() << e.what();
    }
    const auto got = handed.find(shape);
    if (got == handed.end()) {
      not_reached.push_back(shape);
      continue;
    }
    const auto fewer = kReadsFewer.find(shape);
    EXPECT_EQ(got->second, fewer == kReadsFewer.end() ? count : fewer->second);
  }
  Silent_Check = 0;
  EXPECT_EQ(not_reached, std::vector<std::string>{});
}

}  // namespace
}  // namespace mrx6
