// The numbered message catalogue: every error, warning, confirmation and question of MRX6 is shown by
// its number in the current UI language. A caller sets the inserted values first, calls Msg_Show and,
// for a question, reads Msg_Answer right after.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {

// Answer of the last box that offered a choice: 1 OK or Yes, 2 Cancel or No; 6 Yes and 7 No for
// message 13. Boxes with OK alone leave it as it was.
extern int16_t Msg_Answer;

// Values the caller sets just before Msg_Show for the messages that insert them.
extern int16_t Msg_Count;    // 12: the transfer's prescribed number of pieces
extern double Msg_Value1;    // a limit, or the lower bound of a range
extern double Msg_Value2;    // the upper bound of a range
extern std::string Msg_Text1;  // a dimension or item name, or a list of faulty items
extern std::string Msg_Text2;  // a second dimension name

// The job list warns with message 3 when it holds more than this many jobs; the message names the
// same count.
inline constexpr int32_t Job_Count_Warn = 2000;

// Shows message `number` in UI_Language and stores the answer of a question in Msg_Answer. An unknown
// number or language shows nothing and changes nothing. While checks run silently (Msg_Silent) no box
// appears: a question then answers Cancel or No (the answer that changes nothing).
void Msg_Show(int16_t number);

// The text of the last box kept off the screen while checks ran silently or the CAD-link import ran (a
// catalogue message or an input check's box), so that a run that registers items nobody watches can say
// why one was refused. The caller empties it before the step it wants the reason of.
extern std::string Msg_Held;

// The text of message `number` in UI_Language, its values inserted, as Msg_Show would show it (for a
// text another layer shows); empty for an unknown number or language.
std::string Msg_Text(int16_t number);

// The numbers of the catalogue's messages, in ascending order.
std::vector<int16_t> Msg_Numbers();

// True while stored or imported items are re-evaluated, when no message box may appear.
bool Msg_Silent();

// The input checks' own boxes ("入力ｴﾗｰ" and the notices): shown as vb::MsgBox shows them, but quiet
// while Msg_Silent() holds or the CAD-link import runs, when the answer is the one that changes nothing
// (OK for an OK box, Cancel, No or Abort for the others).
int Check_MsgBox(std::string_view prompt, int buttons = vb::vbOKOnly, std::string_view title = "入力ｴﾗｰ");

// The development errors. A development that cannot give a flat pattern a shop may cut stops with one of
// these; its text, in Japanese and English, is one row of the table in msg_tenkai.cpp, row for row in
// the order below. A text inserts the error's values as {1}, {2}, ... in the order the error gives them.
enum class Tenkai_Msg : int16_t {
  Internal,
  List_Full,
  Not_Developed_Yet,
  Shape_No_Row,
  Sizes_Not_Developable,
  Beam_Bends,
  Notch_Pitch,
  BL5_Pattern6,
  Collar_Outside_Face,
  Opening_Across_Joint,
  BL6_Split_Pieces,
  BL6_Split_Return,
  T_Outline_Open,
  Plate_Taking_None,
  Corner_Angle,
  Erubo_Plate_Kind,
  Plate_Open,
  Two_Piece_Shape,
  Two_Piece_Heights,
  Drop_Arc_Division,
  Drop_Sizes,
  Drop_No_Inner_Edge,
  Drop_Round_Sizes,
  Drop_Round_Arc,
  Drop_Legs_Short,
  Drop_Taper_No_Drop,
  Flat_Erubo_End_B,
  Ribs_Max,
  Arc_Band_Divisions,
  Arc_Band_None,
  Arc_No_Sweep,
  Too_Many_Parts,
  Panels_Triangulate,
  Hopper2_Plate1_Open,
  Hopper2_Plate2_Open,
  HopperR_Corner,
  HopperR_Offsets,
  HopperR_Collar,
  Collar_Span,
  Kigutan_Bottom_Band,
  Kigutan_Open,
  Erubo_Pieces_Max,
  Sirent_Square_Inner,
  Area_No_Value,
  SKan_Drop_Inner_Corner,
  SKan_Curve,
  SKan_Rib_Half,
  Guru_End_Split,
  Guru_End_Join,
  Marking_Plate_Beyond,
  TKan_Top_Open,
  Side_Pieces,
  Side_No_End,
  Split_Side_No_Seam,
  End_Plate_Straights,
  Opening_Centre_Cut,
  Side_Edges_Max,
  Side_Straights_Long,
  Rib_Line_No_End,
  Side_Piece_No_Edge,
  Side_Negative,
  Side_Widths_Open,
  Side_No_Bottom,
  Hari_Collar_Long,
  Hari_Straights_Long,
  Hari_Collar_No_Drop,
  Hari_Skew_No_Collar,
  Hari_Bottom_No_Drop,
  Negative_Straight_Or_Drop,
  Negative_Drop_Radius_Straight,
  Negative_End_Straight,
  Negative_Inner_Radius,
  Negative_Outer_Radius,
  Hari_Side2_Sharp_90,
  Hari_Side2_Sharp_Not90,
  UKan_Inner_Radii,
  UKan_Middle_Negative,
  Sirent_Div_Along_Diagonal,
  SKan_Run_Too_Long,
  SKan_No_Offset,
  SKan_No_Tangent,
  Slope_Cut_Zero,
  Kigutan_Fure_Collar,
  Kakumaru_Layout,
  Kakumaru_Negative,
  Kakumaru_Mark_Side,
  S90_Rise_Straights,
  S90_Rise_Radius,
  S90_Rise_Arc,
  Size_Sum_Mismatch,
  Size_Below_Zero,
  Kahen_Plate_Kind,
  Kahen_Inner_No_Straight,
  Kahen_Two_Pieces,
  Kahen_Division_Inner,
  Kahen_Division_Outer,
  Box_Radius_Negative,
  Hopper_Straights_Long,
  Hopper_Widths_Open,
  Kakudo_Drop_Too_Long,
  Koubai_Slope_Code,
  Koubai_Inner_Radius,
  Kakudo_Drop_Points_Full,
  Koubai_Chamfer_Short,
  Maru_Pieces_Range,
  Maru_No_Layout,
  Naikyou_Body_None,
  Tankan_Itadori_None,
  Jingasa_Seams_Fit,
  Koubai_Erubo_Slope_Code,
  Koubai_Erubo_Outer_Straight,
  Koubai_Erubo_Inner_Straight,
  Koubai_Erubo_Radius_Zero,
  Tuma_Pieces,
  Tuma_Pieces_Three,
  Maru_Ikei_Pieces_Angle,
  Maru_Branch_Outside,
  Box_Body_Pattern,
  Notches_None,
  Koubai_Plate_Not_Laid,
  Maru_HKan_Sizes,
  Maru_TY_Bend_Long,
  Maru_Flange_Margin,
};

// The last development error, for a walk over all of them.
inline constexpr Tenkai_Msg Tenkai_Msg_Last = Tenkai_Msg::Maru_Flange_Margin;

// The text of development error `id` in UI_Language (Japanese until a language is chosen), with `values`
// inserted; a placeholder without a value stays empty.
std::string Tenkai_Msg_Text(Tenkai_Msg id, const std::vector<std::string>& values);

// The sketch errors: a figure the program cannot draw, shown with message 102 in place of an empty sketch.
// Each is a fault of the program (a family left out of the start-up, a check handing its figure fewer
// sizes than it reads), so the texts ask for the item to be reported. Texts in msg_tenkai.cpp beside the
// development errors, inserting {1}, {2}, ... alike.
enum class Figure_Msg : int16_t {
  Not_Installed,  // {1} the shape
  Too_Few_Sizes,  // {1} the shape, {2} the sizes the figure reads, {3} the sizes it was handed
};
std::string Figure_Msg_Text(Figure_Msg id, const std::vector<std::string>& values);

// A database error as the user is told it: the message of its cause (113 to 119, naming the file, or the
// folder when the folder is gone) in UI_Language; the error's own text, with any statement in it, goes to
// MRX6's log only. `file` names the database when the error itself names none. Sets Msg_Text1.
void Msg_Db_Error(const db::Error& e, const std::filesystem::path& file = {});
// The text a box shows for an error caught where the user is told: for a database error or a file error
// the system refused (vb::FileError with its reason: a full disk, a read-only folder, a folder gone, ...)
// the text of its cause's message, naming the file, in UI_Language (logged the same way), for any other
// error its own text.
std::string Msg_Error_Text(const helmcam::Error& e, const std::filesystem::path& file = {});
// A reading of the job database the user asked for (a list, a job, an item) that cannot be made: a box
// with Msg_Error_Text(e, Data_Con.path()), the database's own text going to the log.
void Msg_Database_Box(const helmcam::Error& e);
// A step the user asked for has failed: message `number` (its own first line, then the cause) with
// Msg_Text1 set to Msg_Error_Text(e, file), so that the whole box follows the user's language.
void Msg_Show_Failure(int16_t number, const helmcam::Error& e, const std::filesystem::path& file = {});

// The answer and the inserted values back to their state before the first message.
void Reset_Msg_State();

}  // namespace mrx6
