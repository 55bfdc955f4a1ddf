// Marking texts of the plates of a part: which plates of the part carry a text, what its two lines say
// and where on its plate the block is anchored. Every builder first works its texts out as rows
// (Marking_Text) and hands them to one store routine, so the rows can be read and checked on their own.
//
// Line 1 is named by its size key (a shape name, or an order word such as "マーキングH×W" that picks the
// size pair of the plate) and turned into the size text when the row is stored. Line 2 is the part label
// (Marking_ItemText), then, for a lettered plate, the plate separator (ItaNo_Hyphen) and the plate's
// letters, with an optional piece suffix.
//
// This file holds the shared rows; the straight ducts', boxes', chambers' and plates' tables by plate
// taking and part stand in their families' folders and are walked by marking/box_texts.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

struct Size_View;

// One plate's text block: entry N of the part's marking record (the plate number), line 1's size key,
// line 2, the reference point (X, Y) in the plate's own coordinates (mm) and the angle in degrees. A row
// whose builder writes line 1 itself (a size in its own form, or an empty line) marks it Text1_As_Is:
// Size_Key is then line 1 as it stands, whatever the size-text settings say.
struct Marking_Text {
  int16_t N = 0;
  std::string Size_Key;
  std::string Text2;
  double X = 0, Y = 0, Angle = 0;
  bool Text1_As_Is = false;
  bool operator==(const Marking_Text&) const = default;
};
using Marking_Texts = std::vector<Marking_Text>;

// The letter texts of the plates, in the order of the settings' letter columns (Marking_PlateText).
enum class Plate_Letter : int8_t { 天板 = 0, 地板, 左板, 右板, 前板, 後板, ツマ, Label_Only = -1 };

// Line 2 of a lettered plate: label, separator, letters, suffix. Label_Only gives the label alone.
std::string Plate_Label(Plate_Letter letter, const std::string& suffix = "");
// Line 2 of a plate marked with a fixed label instead of letters: the part label and the label as given
// (" W1", "-2", or "" for the part label alone).
std::string Item_Label(const std::string& label);

// Appends rows to a builder's rows.
void Marking_Texts_Append(Marking_Texts& to, const Marking_Texts& rows);

// The plates' texts of the shape developed (Tenkai_Shape), by the function its descriptor's marking row
// names; a shape that names none gives no rows.
Marking_Texts Tyokkan_Box_Texts(const Size_View& s);

// Stores the rows in the part's marking record through Marking_Add: line 1 is the size text of the row's
// key, worked out again only where the key changes, from the centimetre copy of the part's sizes (the
// sizes the builder was handed), or the row's own line 1; the print angle is the angle.
void Marking_Texts_Store(const Marking_Texts& texts, const Size_View& sizes);

// Points the straight-duct and box developments' marking seam (Making_TyokkanBox) at these rows.
void Marking_Texts_Install();

}  // namespace mrx6
