// The steps of the development run that every row's entry is built from, and the entries most families'
// rows use. An entry (Tenkai_Row::entry) develops the item's parts: it calls the row's procedures by their
// registered names, opens and closes the parts and sets each part's view scale. An entry that one family
// alone uses stands in that family's folder and is built from these steps; the run itself only sets up,
// calls the row's entry and ends.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/common/tenkai_row.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {

namespace tenkai_step {

// Calls the registered procedure of that name, with the arguments given or with the run's arguments
// with nothing fixed; a name not registered ends the run as "not developed yet".
void Call(const char* name, Tenkai_Args& args);
void Call(Tenkai_Run& run, const char* name);

// Sets the view scale of the part by the rule.
void Scale_Set(const Scale_Rule& rule);
// Ears 1: Mimi_Set 1 and 2 on, the joint-cut frame hidden.
void Ears_1();

// The first part of a divided entry (n parts in all), and the change to every further part.
void First_Part(int16_t parts);
void Next_Part();

// Parts 1 to n of the run, each by its own step (called with the part's number), with the scale of the
// row after each and each part closed.
template <typename Step>
void Divided(Tenkai_Run& run, int16_t n, const Scale_Rule& scale, Step step) {
  for (int16_t k = 1; k <= n; ++k) {
    if (k == 1) {
      First_Part(n);
    } else {
      Next_Part();
    }
    step(k);
    Scale_Set(scale);
    Part_Close(run.Sizes);
  }
}

// "右" for "左" and back; any other text stays.
std::string Other_Side(const std::string& side);

// The elbow of a leg by its R slot: "内ﾃｰﾊﾟｰｴﾙﾎﾞ" when the slot is exactly 1, else "ｴﾙﾎﾞ".
void Elbow_By_Slot(std::size_t r_slot, Tenkai_Args& a);

}  // namespace tenkai_step

// The entries of the rows of several families.
namespace tenkai_entry {

// The procedure, the scale, the close.
void Plain(Tenkai_Run& run, const Tenkai_Row& row);
// Ears 1, then as Plain.
void Ears(Tenkai_Run& run, const Tenkai_Row& row);
// The procedure with the row's fixed shape text.
void Text(Tenkai_Run& run, const Tenkai_Row& row);
// The slot remap, one part, Tenkai_Shape the row's text when it has one.
void Remap(Tenkai_Run& run, const Tenkai_Row& row);
// By Bunkatu_Su: one or two parts of the procedure; any other count nothing.
void One_Or_Two_Parts(Tenkai_Run& run, const Tenkai_Row& row);

}  // namespace tenkai_entry

}  // namespace mrx6
