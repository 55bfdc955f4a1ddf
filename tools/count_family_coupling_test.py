#!/usr/bin/env python3
"""The family coupling count on a small tree made here: each rule counts its cases and passes over the
look-alikes beside them, and the ceilings check fails on a figure above its ceiling, naming the figure and
the files that added to it since the measured commit."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

COUNT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "count-family-coupling.py")

TREE = {
    "README.md": "one two three\n",
    "mrx6/common/shape_family.h": """
struct Nest_Listing {
  bool round = false;
  bool standard_length = false;
};
struct Takeoff_Rule {
  bool round_short = false;
};
using Remap_Fn = void (*)();
using Shift_Fn = void (*)(double& x);
struct Family_Shape {
  const char* name = nullptr;
  void (*faces)() = nullptr;
  void (*print_dims)(double x, double y) = nullptr;
  Remap_Fn size_remap = nullptr;
  Shift_Fn opening_shift = nullptr;
  bool elbow_legs = false;
  bool end_plates = false;
  Nest_Listing nest_listing{};
  Takeoff_Rule takeoff_rule{};
};
struct Shape_Family {
  void (*install)() = nullptr;
  void (*reset)() = nullptr;
};
""",
    "mrx6/development/elbow/descriptor.cpp": """
constexpr Family_Shape kShapes[] = {
    {.name = "ｴﾙﾎﾞ", .recalc = {.arguments = "0 1 12"}, .sheet_sketch = {.arguments = "12-28 #40"}},
};
""",
    "mrx6/development/round/descriptor.cpp": """
constexpr Family_Shape kShapes[] = {{.name = "丸T管", .sheet_sketch = {.arguments = "#40 #1.5 0i 0d"}},
    {.name = "丸Y管", .sheet_sketch = {.arguments = "W1 R10 L1-S1 SitaR1 "
                                                  "#40 12"}},
    {.name = "丸ｸﾛｽ管", .sheet_sketch = {.arguments = "W1 R10 L1-S1 SitaR1 R2_Max "
                                                    "C C7 0i"}}};
""",
    # A family's shape rows: its names are shape names, its texts the descriptors', its lists the family's.
    "mrx6/shapes/round/rows.h": """
inline constexpr Family_Shape Rows[] = {{.name = "丸S管", .recalc = {.arguments = "3 W1"}}};
const char* kPair[] = {"丸S管", "丸T管"};
""",
    "mrx6/entry/s_pipes.cpp": 'const char* kRoundPair[] = {"丸S管", "丸Y管"};\n',
    # Family code: none of this is shared.
    "mrx6/development/elbow/elbow.cpp": """
#include "mrx6/entry/tenkai_setting_row.h"
void Tenkai_Erubo() { if (Shape_Name == "ｴﾙﾎﾞ") Hari_S31 = 0; }
""",
    "mrx6/development/bench/job_bench.cpp": '#include "mrx6/forms/input_f.h"\n',
    "mrx6/development/core/sizes.cpp": """
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/forms/input_f.h"
// #include "mrx6/forms/hoon_f.h"
#include "mrx6/development/core/sizes.h"
""",
    "mrx6/development/core/detour_state.h": """
struct Hari_Module {
  double Hari_S0 = 0, Hari_S8 = 0, Hari_S31 = 0;
  double Hari_S23u = 0;
  double SKan_S1 = 0, SKan_S2 = 0;
};
extern Hari_Module Hari_M;
""",
    "mrx6/development/core/curved_sides.cpp": "void Ribs(const Family_Shape& r) { if (r.elbow_legs) m.Hari_S8 = m.Hari_S23u; }\n",
    "mrx6/checks/shape_dispatch.h": """
void Call_Figure(std::string_view shape_name, std::initializer_list<double> sizes);
bool Call_Figure_Sizes(std::string_view shape_name, std::span<const double> sizes);
extern int Input_Size_Count, Figure_Runs;
extern void (*Siyo_Set_Hook)();
extern std::function<void(int, double)> Figure_Hook;
extern void Not_A_Global(int a, int b);
extern "C" int c_function(void);
extern template class std::vector<int>;
""",
    "mrx6/checks/elbow_checks.cpp": """
void NumSet_Erubo() {
  Call_Figure(Shape_Name, {s.W1, s.H1});
  Call_Figure(Shape_Name,
              {s.W1});
  Call_Figure(Shape_Name, {});
  Call_Figure(kSketch, Figure_Sizes{});
  Call_Figure(kSketch, Figure_Sizes{s.W1});
  const std::optional<Figure_Sizes> sizes = Sizes_By_Name();
  Call_Figure(Shape_Name, *sizes);
  Figure_Sizes named;
  Call_Figure_Sizes(Shape_Name, named);
  Call_Figure(Shape_Name, named, Sizes_Handed::Leading);
  Call_Figure(Shape_Name, values);
  Call_Figure(Shape_Name, values, Sizes_Handed::Leading);
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1});
  Call_Figure("丸T管",
              { .W1 = s.W1 });
  // Call_Figure(Shape_Name, {s.W1});
  if (Shape_Name != "ｴﾙﾎﾞ" && "丸T管" == Shape_Name) return;
  if (Shape_Name == kName) return;
}
""",
    "mrx6/figures/elbow_figure.cpp": """
void Byouga_Erubo() {
  Input_Size[Sym::W1] = 10;
  Input_Size[static_cast<std::size_t>(slots[i])] = values[i];
  Input_Size[3] += 1; Input_Size[4] -= 1;
  mrx6::Input_Size[7] = 1;
  other.Input_Size[8] = 1;
  if (Input_Size[5] == 0) return;
  const double w = Input_Size[6];
}
""",
    "mrx6/sketch/scale.cpp": """
extern Item_Size Input_Size;
Item_Size Input_Size{};
void Scale() {
  const auto& s = Input_Size;
  Input_Size = sizes;
  Input_Size.fill(0);
  Keep(mrx6::Input_Size);
  Input_Size[Sym::W1] = Input_Size[Sym::H1];
  if (Input_Size[2] != 0 && item.Input_Size[3] > 0) Input_Size_Count = 0;
  // Input_Size[4]
}
""",
    # The entry form fills the item: its reads of the block are not counted.
    "mrx6/entry/item_sizes.cpp": "double W1() { return Input_Size[0]; }\n",
    "mrx6/handover/listing.cpp": """
bool Round(const Family_Shape& r) { return r.nest_listing.round && r.end_plates; }
bool Half_Turn(const std::string& n) { return n == "ｴﾙﾎﾞ" || n == "丸T管"; }
""",
    "mrx6/entry/palette.cpp": """
Palette p = {.round = true};
bool Round(const Palette& p) { return p.round || p.round_short; }
const char* kShown[] = {"ｴﾙﾎﾞ", "丸T管"};
const Row kRows[] = {{"ｴﾙﾎﾞ", 1}, {"丸T管", 2}};
const char* kOne[] = {"ｴﾙﾎﾞ", "other"};
""",
    # A family's entry folder is the family's: its hooks by shape name are not a shared table.
    "mrx6/entry/elbow/entry_hooks.cpp": """
constexpr Entry_Shape_Hooks kElbow_Entry_Shapes[] = {{.name = "ｴﾙﾎﾞ"}, {.name = "丸T管"}};
bool Sloped(const std::string& n) { return n == "ｴﾙﾎﾞ" || n == "丸T管"; }
""",
    "mrx6/checks/elbow/program_elbow_check_test.cpp": '#include "mrx6/program/shape_rows_fixture.h"\n',
    "mrx6/checks/elbow/program_elbow_split_test.cpp": '#include "mrx6/checks/elbow/elbow_check.h"\n',
    "mrx6/checks/elbow/elbow_rows_test.cpp": '#include "mrx6/shapes/shape_rows_fixture.h"\n',
    "mrx6/checks/CMakeLists.txt": "# TEST_DEPS mrx6_program once\nhelmcam_library(mrx6_checks TEST_DEPS mrx6_shapes PROGRAM_TESTS)\n",
    "mrx6/figures/elbow/program_elbow_figure_test.cpp": '#include "mrx6/program/program_fixture.h"\n',
    "mrx6/figures/elbow/elbow_geometry_test.cpp": '#include "mrx6/figures/elbow/elbow_figure.h"\n',
    "mrx6/development/CMakeLists.txt": "helmcam_library(mrx6_development\n  TEST_DEPS mrx6_program)\n",
    "mrx6/development/elbow/elbow_test.cpp": '#include "mrx6/development/elbow/elbow.h"\n',
    "mrx6/program/program_wrap_check_test.cpp": "\n",
    # The development's and its window's uses of the entry form's size block, product and tests alike.
    "mrx6/development/hopper/run_entry.cpp": """
void Hopper_Entry() {
  if (Input_Size[Sym::F1] == 0 && Input_Size[Sym::F2] == 0) return;
  const Size_View s{Input_Size};
  Input_Size_Read();
  // Input_Size[Sym::W1] is the entry form's
  const double w = Development_Item().sizes[Sym::W1] + other.Input_Size[0] + p->Input_Size[1];
}
""",
    "mrx6/development/hopper/hopper_test.cpp": "TEST(Hopper, A) { Input_Size[Sym::W1] = 400; }\n",
    "mrx6/development/box_fixture.h": "inline void Box() { mrx6::Input_Size.fill(0); }\n",
    "mrx6/development_window/purazuma_setup.cpp": "bool Split() { return Input_Size[Sym::R2] > 1; }\n",
    "mrx6/development/bench/job_bench_sizes.cpp": "void Item(int i) { Input_Size[Sym::W1] = 200 + i; }\n",
    # The common layer's lines naming the entry forms' block, comments included, product code only.
    "mrx6/common/size_state.cpp": """
Item_Size Input_Size{};
void Reset() { Input_Size.fill(0); }
// Input_Size is the entry forms' block
void Clear(Item_Size& sizes) { sizes.fill(0); Input_Size_Read(); }
void Copy(Item& item) { item.Input_Size[0] = 0; p->Input_Size[1] = 0; }
""",
    "mrx6/common/size_state_test.cpp": "TEST(Sizes, A) { Input_Size[Sym::W1] = 400; }\n",
    "mrx6/common/size_state_fixture.h": "inline void Sizes() { Input_Size.fill(1); }\n",
    # The development's global size block, named or reached through its view, in product code only.
    "mrx6/development/core/part_sizes.cpp": """
void Part_Sizes_Set(const Item& item) {
  Tenkai_Size = item.sizes;
  const Size_View& s = Tenkai_Sizes();
  mrx6::Tenkai_Size.fill(0);
  // every part refills Tenkai_Size in place
  Tenkai_Size_CM[0] = 40;
  // the marking reads Tenkai_Size_M
  Tenkai_Size_Set(item);
  Tenkai_Size_Mark(run.Tenkai_Size_CM, p->Tenkai_Size_M);
  const double w = run.Tenkai_Size[0] + p->Tenkai_Sizes().W1 + Tenkai_Sizes_Of(item).W1;
}
""",
    # A family's literal reads of the sizes it is handed: through the view's block and a name bound to it.
    "mrx6/development/round/gores.cpp": """
void Gores(const Size_View& sizes) {
  const auto& t = sizes.slot;
  const double d = t[0] + t[Sym::R1] + sizes.slot[31] + sizes.W1 + sizes[Sym::C1];
}
""",
    # The entry form's shape named in the development's product code, comments included.
    "mrx6/development/core/run_shape.cpp": """
void Run_Start() {
  Tenkai_Shape = mrx6::Shape_Name;
  // the entry form's Shape_Name is not read
  const std::string& s = Development_Item().shape;
  if (item.Shape_Name == s || Shape_Name_Of(s).empty()) Go();
}
""",
    # The window's set-up by the entry form's shape, beside its test.
    "mrx6/development_window/purazuma_tumabun.cpp":
        "void Tuma() { const bool split = Family_Rows_Of(Shape_Name).window.split_lengths; }\n",
    "mrx6/development_window/purazuma_tumabun_test.cpp": 'TEST(Tuma, A) { Shape_Name = "ｴﾙﾎﾞ"; }\n',
    # The joints' copy named by the development (a comment too) and its window; not a member, a longer
    # name, a test, the bench.
    "mrx6/development/core/run_joints.cpp": """
void Ends() {
  // Tenkai_Setu_Names is the entry form's copy
  const bool closed = Tenkai_Setu_Names[2] == Word_Close || mrx6::Tenkai_Setu_Names[1] == Word_Close;
  const bool named = item.Tenkai_Setu_Names[1] == s || Tenkai_Setu_Names_Of(1).empty();
}
""",
    "mrx6/development_window/purazuma_joints.cpp":
        "void Names() { Caption = Tenkai_Setu_Names[1]; if (Haze_Name == s || UchiHaze_Name == s) Go(); }\n",
    "mrx6/development/core/seam_kinds.cpp": "int Kind() { return f.Haze_Name == s ? 0 : Haze_Kind_No(Haze_Name); }\n",
    "mrx6/development/core/run_joints_test.cpp": 'TEST(Joints, A) { Tenkai_Setu_Names[1] = "FG"; }\n',
    "mrx6/development/bench/job_bench_joints.cpp": 'void Joints() { Tenkai_Setu_Names[1] = "FG"; }\n',
    # The figure layer reading the block of the form drawn on, comments left out; the entry's read, a
    # member, a longer name and a test pass.
    "mrx6/sketch/scale_key.cpp": """
double Key() {
  // the block of the form drawn on (Sizes_Of_Form) is not read
  Item_Size* sizes = Target_Form != nullptr ? Sizes_Of_Form(*Target_Form) : nullptr;
  const Item_Size* kept = forms.Sizes_Of_Form(f) ? Sizes_Of_Form_Kept(f) : nullptr;
  return (*mrx6::Sizes_Of_Form(Input_F.Instance()))[0];
}
""",
    "mrx6/figures/round/round_scale_test.cpp": "TEST(Scale, A) { EXPECT_NE(Sizes_Of_Form(*Target_Form), nullptr); }\n",
    "mrx6/entry/entry_block.cpp": "Item_Size& Block() { return *Sizes_Of_Form(Input_F.Instance()); }\n",
    "mrx6/development/core/run_shape_test.cpp": 'TEST(Run, A) { Shape_Name = "ｴﾙﾎﾞ"; }\n',
    "mrx6/development/run_shape_fixture.h": 'inline void Shape() { Shape_Name = "ｴﾙﾎﾞ"; }\n',
    "mrx6/development/bench/job_bench_shape.cpp": 'void Item() { Shape_Name = "定尺"; }\n',
    # The hand-over reaching the entry form, comments included.
    "mrx6/handover/nest_step.cpp": """
void Step(double id) {
  Target_Form = &mrx6::Input_F.Instance();
  if (!DataKaku_Load(Input_F->Sizes(), id)) return;
  // the shape read is not Shape_Name
  const Item item = Item_Of_Stored(id);
  Input_F_E->Go(), x.Input_F = 0, Shape_Name_Of(item.shape), ok.Target_Form = 0;
}
""",
    "mrx6/development/handover/part_shape.cpp": 'void Part() { Input_Form_Name = "Input_F"; Go(Item_Of_Entry_Form(f)); }\n',
    "mrx6/handover/nest_step_test.cpp": "TEST(Step, A) { Input_F->Show(); }\n",
    "mrx6/handover/nest_step_fixture.h": "inline void Shown() { Target_Form = nullptr; }\n",
    "mrx6/development/core/part_sizes_test.cpp": "TEST(Sizes, A) { Tenkai_Size[Sym::W1] = Tenkai_Size_M[0]; }\n",
    "mrx6/development/part_sizes_fixture.h": "inline void Sizes() { Tenkai_Sizes().W1 = 400; }\n",
    "nest/shell/test_forms.h": "extern int Ruza_Form_Count;\n",
    "nest/shell/shell_fixture.h": "extern int Fixture_Only;\n",
}

# The figures of TREE, worked out by hand from the rules.
EXPECTED = {
    "development_includes_of_entry_and_forms": 3,  # elbow.cpp 1, sizes.cpp 2 (not the comment, bench, own)
    "descriptor_slots_without_parameter": 2,       # faces, size_remap (not print_dims, opening_shift, install, reset)
    "positional_size_strings": 4,                  # "0 1 12", "12-28 #40", the 12 the next literal of a
                                                   # named text adds and the rows' "3 W1"; not "#40 #1.5 0i
                                                   # 0d" nor the named texts
    "call_figure_positional_calls": 6,             # the six calls (Figure_Sizes{s.W1} by position, a list
                                                   # `values` twice), not the named ones, the values of sizes
                                                   # by name (with a further argument too), none by name, the
                                                   # comment or the declarations
    "figure_input_size_writes": 4,                 # four lines assign; the comparison, the read, a member do not
    "development_input_size_uses": 5,              # the hopper's two lines, its test, the fixture, the window;
                                                   # not Input_Size_Read, a comment, members, the bench
    "literal_slot_reads": 2,                       # the family's t[0] and sizes.slot[31]; not the named
                                                   # slots, the view's names
    "development_size_block_uses": 6,              # the block assigned, its view, the block filled, the
                                                   # comment naming it, the centimetre copy written, the
                                                   # comment naming the metre copy; not Tenkai_Size_Set, a
                                                   # longer name, members (of the block or its copies), the
                                                   # test, the fixture
    "development_shape_name_lines": 4,             # the elbow's comparison, the run's copy, the comment,
                                                   # the window's rows; not a member, a longer name, the
                                                   # tests, the fixture, the bench
    "development_item_copy_lines": 4,              # the comment, the two ends' line, the window's line,
                                                   # the seam kind's; not a member, a longer name, the
                                                   # inner seam, the test, the bench
    "figure_layer_form_block_reads": 2,            # the scale's two lines; not the comment, the member,
                                                   # the longer name, the figure test, the entry's
    "handover_entry_form_lines": 4,                # the step's form made the active one, its load, the
                                                   # comment, the part line naming the form twice; not
                                                   # Item_Of_Stored, a longer name, members, the test, the
                                                   # fixture
    "input_size_reads_outside_entry": 10,          # the figure's compound, compared and read lines, the
                                                   # sketch's binding, hand-over, copied and compared lines,
                                                   # and the development's hopper and window product lines
                                                   # of the case above; not the writes, the declarations, a
                                                   # member, the entry's
    "common_input_size_lines": 3,                  # the definition, the reset, the comment; not the longer
                                                   # name, the members, the test, the fixture
    "shape_name_literal_comparisons": 2,           # checks' != and ==, not the family's nor kName
    "family_tests_reaching_program": 4,            # the two including the program, the checks' program_
                                                   # test of a folder with PROGRAM_TESTS, the development's
                                                   # test (its TEST_DEPS name the program); not the checks'
                                                   # other test nor the figures' (no TEST_DEPS of the program)
    "slot_named_module_fields": 7,                 # Hari_S0, S8, S31, S23u declared, S8 and S23u used, S31 in the family
    "global_names_in_product_headers": 6,          # Hari_M, two counts, the hook, the std::function, Ruza's form count
    "family_named_flags_read_in_shared_files": 2,  # elbow_legs, round where nest_listing is named; not round_short
    "shared_files_keyed_by_shape_names": 3,        # listing.cpp's chain, palette.cpp's list and rows,
                                                   # s_pipes.cpp's pair (丸S管 named by the rows); not the
                                                   # rows' own pair
    "readme_words": 3,
}


def Write(root, files):
    for name, text in files.items():
        path = pathlib.Path(root) / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def Run(*args):
    run = subprocess.run([sys.executable, COUNT, *map(str, args)], capture_output=True, text=True)
    return run.returncode, run.stdout, run.stderr


def Figures(root):
    code, out, err = Run(root, "--keys")
    assert code == 0, err
    return {k: int(v) for k, v in (line.split() for line in out.splitlines())}


def Git(root, *args):
    subprocess.run(["git", "-C", str(root), "-c", "user.name=t", "-c", "user.email=t@t", *args],
                   check=True, capture_output=True)


class CountFamilyCoupling(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        Write(self.root, TREE)

    def test_each_rule_counts_its_cases_and_not_the_look_alikes(self):
        figures = Figures(self.root)
        for key, expected in EXPECTED.items():
            with self.subTest(figure=key):
                self.assertEqual(figures[key], expected)

    def hold(self, ceilings):
        path = self.root / "ceilings.txt"
        path.write_text(ceilings, encoding="utf-8")
        return Run(self.root, "--ceilings", path)

    @unittest.skipUnless(shutil.which("git"), "git is needed to name the files added")
    def test_a_figure_above_its_ceiling_fails_naming_it_and_the_files_added(self):
        Git(self.root, "init", "-q")
        Git(self.root, "add", "-A")
        Git(self.root, "commit", "-qm", "measured")
        commit = subprocess.run(["git", "-C", str(self.root), "rev-parse", "HEAD"], capture_output=True,
                                text=True, check=True).stdout.strip()
        ceilings = f"measured {commit}\n" + "".join(f"{k} {v}  # today\n" for k, v in Figures(self.root).items())
        code, out, err = self.hold(ceilings)
        self.assertEqual(code, 0, err)

        Write(self.root, {
            "mrx6/shell/spec_apply.cpp": 'void Apply() { if (Shape_Name == "ｴﾙﾎﾞ") Go(); }\n',
            "mrx6/checks/elbow_checks.cpp": TREE["mrx6/checks/elbow_checks.cpp"] + 'bool A() { return Shape_Name == "ｴﾙﾎﾞ"; }\n',
        })
        code, out, err = self.hold(ceilings)
        self.assertEqual(code, 1)
        self.assertIn("shape_name_literal_comparisons (Shape_Name compared with a literal outside family folders): "
                      "4, above its ceiling 2", err)
        self.assertIn(f"added since {commit}:\n    mrx6/checks/elbow_checks.cpp: 2 -> 3\n"
                      "    mrx6/shell/spec_apply.cpp: 0 -> 1\n", err)
        self.assertNotIn("call_figure_positional_calls", err)

    def test_without_the_measured_commit_every_file_behind_the_figure_is_named(self):
        code, out, err = self.hold("call_figure_positional_calls 2\npositional_size_strings 4\n")
        self.assertEqual(code, 1)
        self.assertIn("call_figure_positional_calls (Call_Figure calls with positional lists): 6, above its ceiling 2\n"
                      "  the files behind it:\n    mrx6/checks/elbow_checks.cpp: 6\n", err)
        self.assertNotIn("positional_size_strings", err)

    def test_the_window_reading_the_entry_globals_counts_reads_not_the_choices_it_stores(self):
        Write(self.root, {
            "mrx6/common/entry_demo_state.h": (
                "extern std::array<int16_t, 2> Bunkatu_Su;  // extern int Commented_Out;\n"
                "extern std::string Input_Kind, Shown_Kind;\n"
                "extern void (*Entry_Hook)();\n"
                "extern int16_t Entry_Count(int a, int b);\n"),
            "mrx6/development_window/demo_setup.cpp": (
                "void Setup() {\n"
                "  Rule({Bunkatu_Su[0], n});\n"             # a read of an element
                "  if (Input_Kind != \"x\") return;\n"      # a read
                "  Bunkatu_Su[k + f(1)] = 2;\n"             # a write of an element
                "  Shown_Kind = \"y\";  // Input_Kind\n"    # a write; the comment is no read
                "  if (Shown_Kind == s) Entry_Hook();\n"    # one line, two reads
                "  Bunkatu_Su[0] += 1;\n"                   # a compound assignment reads it
                "  f.Input_Kind = k; Input_Kind_Of(s); Entry_Count(1, 2); Commented_Out = 1;\n"
                "}\n"),
            "mrx6/development_window/demo_setup_test.cpp": "TEST(Setup, A) { Go(Input_Kind); }\n",
            "mrx6/development/core/demo_run.cpp": "void Run() { Go(Input_Kind); }\n",
        })
        self.assertEqual(Figures(self.root)["window_entry_global_reads"], 4)

    def test_shown_words_count_below_the_forms_where_they_are_compared_not_shown(self):
        Write(self.root, {
            "mrx6/common/ui_language.h": (
                "extern std::string Word_TFD, Word_TFD_FG;  // Word_Close in a comment declares nothing\n"
                "extern std::string Word_Top_Even;\n"),
            "mrx6/common/ui_language.cpp": "bool Own() { return Word_TFD == Word_TFD_FG; }\n",
            "mrx6/common/joint_method_lists.cpp": "const std::string* kList[] = {&Word_TFD, &Word_TFD_FG};\n",
            "mrx6/common/mesh_head.cpp": "bool Flange(const std::string& j) { return j == Word_TFD_FG; }\n",
            "mrx6/development/core/margins.cpp": (
                "void Margins() {\n"
                "  if (joint == Word_TFD) Go();\n"                     # compared: counts
                "  const Row rows[] = {{&Word_TFD, 1}, {&Word_TFD_FG, 2}};\n"  # a table to compare with: one line
                "  // the 共板 (Word_TFD) margins\n"                   # a comment
                "  list.AddItem(Word_TFD); Add_Word(list, Word_TFD_FG);\n"  # shown in a list
                "  f.CB_Kuti[0].Text = Word_TFD; f.Label.Caption = Word_Top_Even;\n"  # shown in a box
                "  if (f.CB_Kuti[0].Text == Word_TFD) Go();\n"        # a box's text compared: counts
                "  Word_TFD_Count = 1; Stored_TFD == joint;\n"        # another name, a stored name
                "}\n"),
            "mrx6/sketch/tenchi.cpp": "bool Even(const std::string& s) { return s == Word_Top_Even; }\n",
            "mrx6/development/bench/bench.cpp": "void Play() { if (j == Word_TFD) Go(); }\n",
            "mrx6/development/core/margins_test.cpp": "TEST(M, A) { EXPECT_EQ(j, Word_TFD); }\n",
            "mrx6/entry/ends.cpp": "bool Fg(const std::string& t) { return t == Word_TFD_FG; }\n",
        })
        self.assertEqual(Figures(self.root)["shown_word_lines_below_forms"], 5)

    def test_a_ceiling_of_no_figure_fails(self):
        code, out, err = self.hold("shape_name_literal_comparison 93\n")
        self.assertEqual(code, 1)
        self.assertIn("no figure is named shape_name_literal_comparison", err)

    def test_each_remaining_comparison_is_listed_with_its_reason(self):
        Write(self.root, {"mrx6/sketch/list.cpp": (
            "void A() {\n"
            "  // The one shape whose second joint\n"
            "  // takes its own steel.\n"
            "  const bool three = Shape_Name == \"ｴﾙﾎﾞ\";\n"
            "  if (\"丸T管\" != Shape_Name) Go();  // the plain tee only\n"
            "  if (Shape_Name == \"ｴﾙﾎﾞ\") Go();\n"
            "}\n")})
        code, out, err = Run(self.root, "--verbose")
        self.assertEqual(code, 0, err)
        self.assertIn("mrx6/sketch/list.cpp:4: The one shape whose second joint takes its own steel.\n", out)
        self.assertIn("mrx6/sketch/list.cpp:5: the plain tee only\n", out)
        self.assertIn("mrx6/sketch/list.cpp:6: (no reason written beside it)\n", out)

    def test_a_list_of_shapes_kept_with_its_reason_leaves_the_figure_and_is_listed(self):
        base = Figures(self.root)["shared_files_keyed_by_shape_names"]
        Write(self.root, {
            # Every table kept: the file does not count.
            "mrx6/forms/captions.cpp": (
                "// Listed by shape name: the caption of each shape,\n"
                "// as the form shows it.\n"
                "constexpr Row kCaptions[] = {\n"
                "    {\"ｴﾙﾎﾞ\", \"Elbow {\"},\n"
                "    {\"丸T管\", \"Tee;\"},\n"
                "};\n"
                "namespace {\n"
                "  // Listed by shape name: the names old files hold.\n"
                "  const char* kStored[] = {\"ｴﾙﾎﾞ\", \"丸T管\"};\n"
                "}\n"),
            # The kept statement ends with the block it opens: the list after it counts.
            "mrx6/entry/pieces.cpp": (
                "void Piece(const std::string& k) {\n"
                "  // Listed by shape name: the block's pieces.\n"
                "  if (k == \"ｴﾙﾎﾞ\" || k == \"丸T管\") {\n"
                "    Go();\n"
                "  }\n"
                "  const char* kAfter[] = {\"ｴﾙﾎﾞ\", \"丸T管\"};\n"
                "}\n"),
            # A marker ends at the first `;`: of two rows only the first is kept, one row left is no table.
            "mrx6/entry/rows.cpp": (
                "// Listed by shape name: one row.\n"
                "const Row kOne = {\"ｴﾙﾎﾞ\", 1};\n"
                "const Row kTwo = {\"丸T管\", 2};\n"),
        })
        self.assertEqual(Figures(self.root)["shared_files_keyed_by_shape_names"], base + 1)
        code, out, err = Run(self.root, "--verbose")
        self.assertEqual(code, 0, err)
        listed = out.split("shared files with tables keyed by shape names:")[1].split("top-level README")[0]
        self.assertIn("(4 statements kept by shape name with their reasons)", listed)
        self.assertIn("   1 mrx6/entry/pieces.cpp\n", listed)
        self.assertNotIn("mrx6/forms/captions.cpp\n", listed)
        self.assertNotIn("mrx6/entry/rows.cpp\n", listed)
        self.assertIn("mrx6/forms/captions.cpp:1: the caption of each shape, as the form shows it.\n", listed)
        self.assertIn("mrx6/forms/captions.cpp:8: the names old files hold.\n", listed)
        self.assertIn("mrx6/entry/pieces.cpp:2: the block's pieces.\n", listed)
        self.assertIn("mrx6/entry/rows.cpp:1: one row.\n", listed)


if __name__ == "__main__":
    unittest.main()
