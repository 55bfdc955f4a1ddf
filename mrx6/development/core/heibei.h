// The sheet area (㎡) of a developed item: the flat sheet each plate of a part takes. A part's plates get
// a base area from their shape's area procedure at the start of the part; the seam and connection
// strips that the edge primitives append are collected entry by entry, one entry per plate (an
// inner-shape line ends a plate's entry); the close of the part adds the strips as the ㎡ settings ask and
// rounds every plate to 0.01 m². The item's plasma area, stored with the item when it is registered, is
// the sum of the rounded plate areas over all parts.
//
// Every length here is millimetres divided by 1000 before it is multiplied; areas are m². Plate k of a
// part is element 8 + k of Kind_Now (plates 1-8). The base areas are handed the part's sizes in metres,
// the metre copy its set-up makes (Size_Copies::M, core/size_view.h): the remapped sizes before their
// correction.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/common/item.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// The seam-strip (ハゼ) and connection-strip (接続口) areas collected per plate entry of the current part,
// entries 1-8 (0 is never added to a plate).
extern std::array<double, 9> Heibei_Haze;
extern std::array<double, 9> Heibei_Setu;
// The current entry: 0 before the first strip of the part.
extern int16_t Heibei_Index;
// -1 while the current entry takes further strips; an inner-shape line (Kei_Move, Kei_Line, Arc_Edge)
// sets it to 0, so the next strip opens the next plate's entry.
extern int16_t Heibei_Open;

// Books a strip of Length × Width (mm); an Angle above 0 books the ring sector between the radii Length
// and Width instead, an Angle below 0 nothing. Kind "ハゼ" goes to the seam areas, "接続口" to the
// connection areas, any other kind nowhere; every call opens a new entry when none is open. A ninth
// entry of one part has no plate to go to and ends the run with Tenkai_Error.
void Heibei_Add(double Length, double Width, double Angle, const std::string& Kind);
// At the close of a part: adds the collected strips of entries 1-8 to plates 1-8 as the settings ハゼ㎡
// and 接続口㎡ ask, then rounds every plate area half up to 0.01 m².
void Heibei_PartTotal();
// The part set-up's clearing of the strip entries (the plate areas are cleared with the kind record).
void Heibei_Entries_Clear();

// ---- Base areas, each called once at the start of its shape's part, after the part set-up, with the
// part's sizes in metres m.

// Straight ducts by the plate-taking pattern Teisyaku_Itadori; the length includes both flange margins.
void Heibei_Tyokkan(const Size_View& m);
// Straight ducts with a ｸﾞﾙ巻き end: Mode 3 or 4 plates, each end plate Length (mm) long.
void Heibei_Tyokkan_Guru(const Size_View& m, int16_t Mode, double Length);
// Closing plates; the flange or the standing and return margins count only for the closing-plate items.
void Heibei_Heishiban(const Size_View& m);
// Cut plates by the area formula of the named shape's descriptor row.
void Heibei_KiriIta(const Size_View& m, const std::string& Name);
// Boxes by plate-taking pattern.
void Heibei_5Box(const Size_View& m, int16_t Pattern);
void Heibei_6Box(const Size_View& m, int16_t Pattern);
void Heibei_BL5Box(const Size_View& m, int16_t Pattern);
// 変形ﾎﾞｯｸｽ_T by plate-taking mode.
void Heibei_HBoxT(const Size_View& m, int16_t Mode);
// The sloped short pipe: its sloped top plate, bottom plate and two sides.
void Heibei_KoubaiTankan(const Size_View& m);

// The item's plasma area, where the registration's hook Heibei_Calc (entry_seams.h) points, with the
// item the registration set (Development_Item): develops the item (as the development button does: the
// first box division, the blanked ends and their joints) through the hook Tenkai_Call and sums the plate areas of every part into Plasma_Heibei,
// unrounded. A run that ends in a development error leaves 0 with Plasma_Heibei_NG -1 (the item is stored
// without a plasma area) and tells the user the reason (message 101).
void Heibei_Calc_Item(const Item& item);

// The development's limits: the errors that stop a run because the item's sizes run past what the run can
// hold (a list, the length a top or bottom plate is divided over, a rib count, a count of points or edges,
// the plates a marking reaches), not because the sizes make no shape. An item stopped by one is too big to
// lay, and is refused at the entry rather than registered without its plates.
bool Tenkai_Limit(Tenkai_Msg id);
// What Tenkai_Not_Laid (development_seams.h) points at: the item developed as Heibei_Calc_Item develops
// it; the development's message when the run stops at one of its limits, else empty.
std::string Tenkai_Not_Laid_Item(const Item& item);

void Reset_Tenkai_Heibei_State();

}  // namespace mrx6
