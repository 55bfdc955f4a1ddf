// The numbered message catalogue: every error, warning, confirmation and question of MRX6 is shown by
// its number in the current UI language. A caller sets the inserted values first, calls Msg_Show and,
// for a question, reads Msg_Answer right after.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The numbers of the catalogue's messages, in ascending order.
std::vector<int16_t> Msg_Numbers();

// True while stored or imported items are re-evaluated, when no message box may appear.
bool Msg_Silent();

// The input checks' own boxes ("入力ｴﾗｰ" and the notices): shown as vb::MsgBox shows them, but quiet
// while Msg_Silent() holds, when the answer is the one that changes nothing (OK for an OK box, Cancel,
// No or Abort for the others).
int Check_MsgBox(std::string_view prompt, int buttons = vb::vbOKOnly, std::string_view title = "入力ｴﾗｰ");

// The answer and the inserted values back to their state before the first message.
void Reset_Msg_State();

}  // namespace mrx6
