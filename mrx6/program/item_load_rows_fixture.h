// The item load's fixture with the shapes' rows registered as the program's start-up registers them, one
// class for every test file of the program that loads items on it. Header only, for the program's tests.
#pragma once
#include "mrx6/entry/item_load_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6::program_rows {

class ItemLoadTest : public testing::Entry_With_Shape_Rows<testing::ItemLoadTest> {};

}  // namespace mrx6::program_rows
