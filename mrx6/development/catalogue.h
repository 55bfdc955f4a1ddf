// The catalogue of shape families: one row per family, the family's descriptor (mrx6/common/shape_family.h):
// its stem (the one English name its folders carry in mrx6/checks, mrx6/figures and mrx6/development), its
// installer and its shapes with their rows of the shape-keyed tables. Each family defines its descriptor
// in its folder (mrx6/development/<stem>/descriptor.cpp) and its installer beside it (install.cpp). An
// installer registers everything of its family and nothing else registers it: the input checks by the
// check names of its descriptor's rows, the sketch figures by shape name with the number of sizes each reads, the
// development procedures by the development table's names. The program's start-up runs the catalogue once
// (Install_MRX6), which registers the descriptors for the shared code to read; the descriptors say what
// each shape has once it has run, and the catalogue's test holds the two together.
//
// The S pipe's 3D mesh hook is not a registration of this kind: the 3D view stands above the development
// and installs it itself (SKan_Mesh_Install).
#pragma once
#include <span>

#include "mrx6/common/shape_family.h"

namespace mrx6 {

using Family = Shape_Family;

// The descriptors, one per family, each in its family's folder (mrx6/development/<stem>/descriptor.cpp).
extern const Shape_Family Straight_Family;
extern const Shape_Family Sloped_Pipe_Family;
extern const Shape_Family Plates_Family;
extern const Shape_Family Box_Family;
extern const Shape_Family BL_Box_Family;
extern const Shape_Family Elbow_Family;
extern const Shape_Family Silencer_Elbow_Family;
extern const Shape_Family S_Pipe_Family;
extern const Shape_Family Beam_Wrap_Family;
extern const Shape_Family U_Pipe_Family;
extern const Shape_Family Hopper_Family;
extern const Shape_Family Tee_Cross_Family;
extern const Shape_Family Fixture_Pipe_Family;
extern const Shape_Family Branch_Family;
extern const Shape_Family Square_To_Round_Family;
extern const Shape_Family Sleeve_Family;
extern const Shape_Family Hood_Family;
extern const Shape_Family Drain_Slope_Family;
extern const Shape_Family Variant_Box_Family;
extern const Shape_Family S90_Family;
extern const Shape_Family Set5_Family;
extern const Shape_Family Angle_Elbow_Family;
extern const Shape_Family Round_Family;
extern const Shape_Family Round_Fittings_Family;

// The installers, one per family, each in its family's folder (mrx6/development/<stem>/install.cpp).
void Install_Straight();         // 定尺, 短管, ﾁｬﾝﾊﾞｰ and the sloped straight pieces
void Install_Sloped_Pipe();      // the development of the sloped short piece 勾配_短管
void Install_Plates();           // the closing and cut plates
void Install_Box();              // the five- and six-face boxes, their openings, the deformed boxes
void Install_BL_Box();           // the BL boxes and their openings
void Install_Elbow();            // ｴﾙﾎﾞ, the taper, silencer and variable elbows
void Install_Silencer_Elbow();   // the development of the silencer elbows
void Install_S_Pipe();           // the S pipes
void Install_Beam_Wrap();        // the beam wraps
void Install_U_Pipe();           // U字管
void Install_Hopper();           // the hoppers, ﾊｺﾞｲﾀ and ｶﾞﾗﾘﾁｬﾝﾊﾞｰ
void Install_Tee_Cross();        // T管 and ｸﾛｽ管
void Install_Fixture_Pipe();     // 器具短管 and 器具短管ﾌﾚ
void Install_Branch();           // the two- and three-way branches (no development yet)
void Install_Square_To_Round();  // 角丸
void Install_S90();              // S90 and the 90°S管 names (S90 developed)
void Install_Sleeve();           // the sleeves (no development yet)
void Install_Hood();             // ﾌｰﾄﾞ箱形, ﾌｰﾄﾞ山形 (no development yet)
void Install_Drain_Slope();      // the drains (developed), sloped elbows, 勾配_S管_R and 角度ﾎｯﾊﾟｰ
void Install_Variant_Box();      // 変形ﾎﾞｯｸｽ_U/L, 内共板面指定, BL6面ﾎﾞｯｸｽ分離, ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型 and the four-plate BL5面ﾎﾞｯｸｽ
void Install_Set5();             // the later special shapes: the odd fittings (広角ｴﾙﾎﾞ, ﾊｺﾞｲﾀ, 額縁, Y管 ...) and the fittings made to site sizes (勾配ﾎﾞｯｸｽ, 陣笠, 消音短管 ...)
void Install_Angle_Elbow();      // the bent pieces of the variable elbows, divided elbows, S pipes, wraps and branch legs
void Install_Round();            // the round (丸) ducts: checks, size stores and the round elbow developed
void Install_Round_Fittings();   // the sketches of the round fittings and flexible ducts of the secondary-material form

// Every family of the program, in the order the start-up installs them.
std::span<const Family> MRX6_Catalogue();

// Runs the installers of `families`, then tells the dispatcher and the development run that the families
// are in place (neither installs anything on first use afterwards).
void Install_Catalogue(std::span<const Family> families = MRX6_Catalogue());

// Installs every family of the catalogue (their checks and figures with their development procedures);
// the development run does it on its first call after a reset unless the catalogue has run, tests may
// call it.
void Install_Tenkai();

// The development run of the current item, where the hook Tenkai_Call (entry_seams.h) points: the
// catalogue's families are installed first when the catalogue has not run since the last reset.
void Tenkai_Call_Item();

}  // namespace mrx6
