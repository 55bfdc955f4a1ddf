#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"

namespace mrx6 {
namespace {

class FigureWorked : public ::testing::Test, protected testing::Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    Reset_Shape_Dispatch_State();
    // The figures run as a pass runs them, on the block it binds.
    pass_block.emplace(Entry_Sizes());
  }
  void TearDown() override {
    pass_block.reset();
    Reset_Shape_Dispatch_State();
  }
  std::optional<Figure_Block_Held> pass_block;
};

// Whoever calls a figure binds the block it runs on: a figure, or its sizes part, called with none is
// refused with the figure's name, and runs nothing.
TEST(FigureUnbound, AFigureCalledWithNoBlockBoundIsRefusedNamingIt) {
  Reset_Shape_Dispatch_State();
  int runs = 0;
  Register_Figure("ｴﾙﾎﾞ", {Sym::W1}, [&runs](Figure_Args) { ++runs; });
  Register_Figure_Sizes("ｴﾙﾎﾞ", [&runs](Figure_Args) { ++runs; });
  for (const bool sizes_part : {false, true}) {
    SCOPED_TRACE(sizes_part);
    try {
      if (sizes_part)
        Call_Figure_Sizes("ｴﾙﾎﾞ", Figure_Sizes{.W1 = 400});
      else
        Call_Figure("ｴﾙﾎﾞ", {.W1 = 400});
      ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find("ｴﾙﾎﾞ"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(runs, 0);
  EXPECT_THROW(Figure_Block(), vb::RuntimeError);
  Item_Size block{};
  {
    const Figure_Block_Held held(block);
    EXPECT_EQ(&Figure_Block(), &block);
  }
  Reset_Shape_Dispatch_State();
}

// A figure writes nothing of the item: it returns what it worked out, by slot, and the dispatcher that ran
// it stores that into the item, from the figure's run and from its sizes part alone (a stored item's load).
// Held figures run nothing and store nothing; a slot worked out twice keeps the later value.
TEST_F(FigureWorked, WhatAFigureWorksOutIsStoredByTheDispatcherThatRanIt) {
  Register_Figure("ｴﾙﾎﾞ", {Sym::W1, Sym::R1}, [this](Figure_Args a) {
    EXPECT_EQ(Entry_Sizes()[Sym::L1], 0);  // nothing is stored while the figure runs
    return Figure_Worked{}.Set(Sym::L1, a[0] + a[1]).Set(Sym::C1, 7).Set(Sym::C1, 8);
  });
  Register_Figure_Sizes("ｴﾙﾎﾞ", [](Figure_Args a) { return Figure_Worked{}.Set(Sym::L2, a[0] * 2); });
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .R1 = 150});
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 550);
  EXPECT_EQ(Entry_Sizes()[Sym::C1], 8);
  EXPECT_EQ(Entry_Sizes()[Sym::L2], 0);  // the sizes part is the load's, not the figure's run
  const std::array<double, 2> stored = {300, 100};
  EXPECT_TRUE(Call_Figure_Sizes("ｴﾙﾎﾞ", stored));
  EXPECT_EQ(Entry_Sizes()[Sym::L2], 600);
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 550);
  {
    Figures_Held held;
    Call_Figure("ｴﾙﾎﾞ", {.W1 = 1, .R1 = 1});
  }
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 550);
  // A figure that draws only stores nothing.
  Register_Figure("ｴﾙﾎﾞ", {Sym::W1, Sym::R1}, [](Figure_Args) {});
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 1, .R1 = 1});
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 550);
}

// A figure runs on the block its caller binds (a pass its form's, a printed sheet its own): it reads that
// block as its item, the figure layer draws that item while it runs, and what it works out is stored
// there; the entry form's block is neither read nor written. Unbound again, figures run on the entry
// form's block.
TEST_F(FigureWorked, AFigureRunsOnTheBlockItsCallerBinds) {
  Entry_Sizes()[Sym::H1] = 999;
  std::array<double, 2> seen{};
  const Figure_Item* drawn = nullptr;
  Register_Figure("ｴﾙﾎﾞ", {Sym::W1}, [&](Figure_Args a, const Figure_Item& item) {
    seen = {item[Sym::H1], Drawn_Item() != nullptr ? (*Drawn_Item())[Sym::H1] : -1};
    drawn = Drawn_Item();
    return Figure_Worked{}.Set(Sym::L1, a[0] + item[Sym::H1]);
  });
  Item_Size block{};
  block[Sym::H1] = 300;
  {
    const Figure_Block_Held held(block);
    Call_Figure("ｴﾙﾎﾞ", {.W1 = 400});
  }
  EXPECT_EQ(seen, (std::array<double, 2>{300, 300}));
  EXPECT_EQ(block[Sym::L1], 700);  // 400 + 300
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 0);
  EXPECT_EQ(Entry_Sizes()[Sym::H1], 999);
  EXPECT_NE(drawn, nullptr);
  EXPECT_EQ(Drawn_Item(), nullptr);  // only while the figure runs
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 1});
  EXPECT_EQ(seen, (std::array<double, 2>{999, 999}));
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 1000);
  EXPECT_EQ(block[Sym::L1], 700);
}

// A figure that asks for the item reads the sizes it is not handed from the item the dispatcher hands
// it, as the pass left them (a stored item's division angles), in its run and in its sizes part alike;
// what it returns is stored after it ran.
TEST_F(FigureWorked, AFigureAskingForTheItemReadsTheSizesThePassLeftInIt) {
  Entry_Sizes()[Sym::Sita1] = 30;
  Entry_Sizes()[Sym::Sita2] = 45;
  std::array<double, 3> seen{};
  Register_Figure("ｴﾙﾎﾞ", {Sym::W1}, [&seen](Figure_Args a, const Figure_Item& item) {
    seen = {a[0], item[Sym::Sita1], item[Sym::Sita2]};
    return Figure_Worked{}.Set(Sym::Sita2, 90 - item[Sym::Sita1]);
  });
  Register_Figure_Sizes("ｴﾙﾎﾞ", [&seen](Figure_Args, const Figure_Item& item) { seen[2] = item[Sym::Sita2]; });
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 400});
  EXPECT_EQ(seen, (std::array<double, 3>{400, 30, 45}));
  EXPECT_EQ(Entry_Sizes()[Sym::Sita2], 60);
  const std::array<double, 1> stored = {400};
  EXPECT_TRUE(Call_Figure_Sizes("ｴﾙﾎﾞ", stored));
  EXPECT_EQ(seen[2], 60);
}

// A kept figure's item keeps the sizes handed to it: the dispatcher stores them at the figure's slots
// before the figure (or its sizes part) runs, so the figure finds them there and what it works out comes
// after; a stored item's extras beyond the slots are not stored. A held figure, one handed too few sizes,
// and a recorder registered in its place store none.
TEST_F(FigureWorked, AKeptFiguresSizesAreStoredBeforeItRuns) {
  const std::array<int16_t, 3> slots = {Sym::W1, Sym::L1, Sym::R1};
  std::array<double, 3> seen{};
  Register_Kept_Figure("丸短管", slots, [this, &seen](Figure_Args) {
    seen = {Entry_Sizes()[Sym::W1], Entry_Sizes()[Sym::L1], Entry_Sizes()[Sym::R1]};
    return Figure_Worked{}.Set(Sym::L1, 900);
  });
  Register_Figure_Sizes("丸短管", [this, &seen](Figure_Args) { seen = {Entry_Sizes()[Sym::W1], -1, -1}; });
  Call_Figure("丸短管", {.W1 = 200, .L1 = 300, .R1 = 50});
  EXPECT_EQ(seen, (std::array<double, 3>{200, 300, 50}));
  EXPECT_EQ(Entry_Sizes()[Sym::W1], 200);
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 900);  // what it worked out is stored after its sizes
  const std::array<double, 4> stored = {250, 350, 60, 77};
  EXPECT_TRUE(Call_Figure_Sizes("丸短管", stored));
  EXPECT_EQ(seen[0], 250);
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 350);
  EXPECT_EQ(Entry_Sizes()[Sym::R1], 60);
  EXPECT_EQ(Entry_Sizes()[Sym::H1], 0);  // the slot after W1: the extra 77 goes nowhere
  EXPECT_EQ(Entry_Sizes()[Sym::R2], 0);
  {
    Figures_Held held;
    Call_Figure("丸短管", {.W1 = 1, .L1 = 1, .R1 = 1});
  }
  const std::array<double, 2> too_few = {5, 5};
  EXPECT_FALSE(Call_Figure_Sizes("丸短管", too_few));
  EXPECT_EQ(Entry_Sizes()[Sym::W1], 250);
  Register_Figure("丸短管", [](Figure_Args) {});
  Call_Figure("丸短管", {.W1 = 2, .L1 = 2, .R1 = 2});
  EXPECT_EQ(Entry_Sizes()[Sym::W1], 250);
}

TEST(FigureWorkedValues, OfGivesTheLaterValueOrTheFallback) {
  Figure_Worked w;
  w.Set(Sym::F3, 1).Set(Sym::F4, 2).Set(Sym::F3, 5).Set(Sym::S1, 6);
  EXPECT_EQ(w.sizes.size(), 3u);
  EXPECT_EQ(w.Of(Sym::F3), 5);
  EXPECT_EQ(w.Of(Sym::F4), 2);
  EXPECT_EQ(w.Of(Sym::S1), 6);
  EXPECT_EQ(w.Of(Sym::S2, -1), -1);
}

// A figure names beside its slots the values its check works out that the item keeps in none; a name it
// gives twice hands the one size to both parameters; its item keeps the handed sizes it keeps by their
// slots and no handed value; a printed sheet may hand it fewer by position.
TEST_F(FigureWorked, AFigureTakesHandedValuesBesideItsSlots) {
  std::vector<double> seen;
  const auto record = [&seen](Figure_Args a) { seen.assign(a.begin(), a.end()); };
  constexpr std::array<int16_t, 5> names = {Sym::Sita1, Handed::Error, Sym::L4, Sym::Sita1, Handed::Run_A};
  Register_Kept_Figure("ｴﾙﾎﾞ", names, record);
  Call_Figure("ｴﾙﾎﾞ", {.L4 = 1000, .Sita1 = 45, .Error = 1, .Run_A = 320});
  EXPECT_EQ(seen, (std::vector<double>{45, 1, 1000, 45, 320}));
  EXPECT_EQ(Entry_Sizes()[Sym::L4], 1000);
  EXPECT_EQ(Entry_Sizes()[Sym::Sita1], 45);
  // A handed value the check leaves out, or one the figure does not name, is a fault of the hand-over.
  EXPECT_THROW(Call_Figure("ｴﾙﾎﾞ", {.L4 = 1000, .Sita1 = 45, .Error = 1}), vb::RuntimeError);
  EXPECT_THROW(Call_Figure("ｴﾙﾎﾞ", {.L4 = 1000, .Sita1 = 45, .Error = 1, .Run_A = 320, .Run_B = 5}),
               vb::RuntimeError);
  try {
    Call_Figure("ｴﾙﾎﾞ", {.L4 = 1000, .Sita1 = 45, .Run_A = 320});
    ADD_FAILURE() << "no fault for the missing error state";
  } catch (const vb::RuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("no Error"), std::string::npos) << e.what();
  }
  constexpr std::array<int16_t, 1> between = {static_cast<int16_t>(Handed::Error - 1)};
  EXPECT_THROW(Register_Figure("ｴﾙﾎﾞ", between, record), vb::RuntimeError);

  // Named three, read two by position: the printed sheet's redraw hands two.
  constexpr std::array<int16_t, 3> three = {Sym::W1, Sym::L1, Sym::C1};
  Register_Figure("ｴﾙﾎﾞ", three, 2, record);
  EXPECT_EQ(Figure_Arg_Count("ｴﾙﾎﾞ"), 2u);
  const std::vector<double> printed = {400, 1500};
  Call_Figure("ｴﾙﾎﾞ", std::span<const double>(printed));
  EXPECT_EQ(seen, printed);
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .L1 = 1500, .C1 = 200});
  EXPECT_EQ(seen, (std::vector<double>{400, 1500, 200}));
  EXPECT_THROW(Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .L1 = 1500}), vb::RuntimeError);
  // The redraw hands the two by name: its first parameters, up to the first it is not handed, no fewer
  // than two, and none after a gap.
  seen.clear();
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .L1 = 1500}, Sizes_Handed::Leading);
  EXPECT_EQ(seen, printed);
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .L1 = 1500, .C1 = 200}, Sizes_Handed::Leading);
  EXPECT_EQ(seen, (std::vector<double>{400, 1500, 200}));
  seen.clear();
  EXPECT_THROW(Call_Figure("ｴﾙﾎﾞ", {.W1 = 400}, Sizes_Handed::Leading), vb::RuntimeError);
  EXPECT_THROW(Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .C1 = 200}, Sizes_Handed::Leading), vb::RuntimeError);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace mrx6
