#include "mrx6/development/plates/plate_texts.h"

#include "mrx6/development/marking/box_texts.h"
#include "mrx6/development/settings/plate_settings.h"

namespace mrx6 {

namespace {

using L = Plate_Letter;
constexpr auto K = Kind_Source::Any;
constexpr auto PA = Part_Pick::Any;

constexpr double Half_S16(const Box_Sizes& s) { return s.S[16] / 2; }

// A round plate's text stands at its centre.
constexpr Box_Row Round_Plate_Rows[] = {{K, No_Kinds, PA, {{{1, L::Label_Only, "", Half_S16, Half_S16}}}}};
// A closing plate's text stands above its rim: the 共板 rise and return, or the flange margin.
constexpr Box_Row Closing_TFD_Rows[] = {
    {K, No_Kinds, PA,
     {{{1, L::Label_Only, "", Half_W,
        [](const Box_Sizes&) { return Heishiban_Set.共板立上シロ + Heishiban_Set.共板返しシロ; }}}}},
};
constexpr Box_Row Closing_FG_Rows[] = {
    {K, No_Kinds, PA,
     {{{1, L::Label_Only, "", Half_W, [](const Box_Sizes&) { return Heishiban_Set.フランジふかしシロ; }}}}},
};
constexpr Box_Row Cut_Plate_Rows[] = {{K, No_Kinds, PA, {{{1, L::Label_Only, "", Half_W}}}}};

}  // namespace

Marking_Texts Round_Plate_Texts(const Size_View& sizes) { return Box_Texts(Round_Plate_Rows, sizes); }
Marking_Texts Closing_TFD_Plate_Texts(const Size_View& sizes) { return Box_Texts(Closing_TFD_Rows, sizes); }
Marking_Texts Closing_FG_Plate_Texts(const Size_View& sizes) { return Box_Texts(Closing_FG_Rows, sizes); }
Marking_Texts Cut_Plate_Texts(const Size_View& sizes) { return Box_Texts(Cut_Plate_Rows, sizes); }

}  // namespace mrx6
