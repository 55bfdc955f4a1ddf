// The input checks of each shape family, registered under the check names of the routing table. Each
// family's installer (mrx6/development/<family>/install.cpp) calls its family's registrar; Install_Checks
// calls them all for the libraries below the development, which cannot run the catalogue. The branches'
// registrar is Register_Branch_Checks (branch/check_frame.h).
#pragma once

namespace mrx6 {

void Register_Elbow_Checks();           // ｴﾙﾎﾞ, the taper, silencer and variable elbows
void Register_Beam_Wrap_Checks();       // ﾊﾘﾏｷ_R, ﾊﾘﾏｷ_内角, ﾊﾘﾏｷ_両角, ﾊﾘﾏｷ_分割
void Register_U_Pipe_Checks();          // U字管
void Register_S_Pipe_Checks();          // the S pipes, the split ones too
void Register_Straight_Checks();        // 定尺, 短管, ﾁｬﾝﾊﾞｰ and the sloped straight pieces
void Register_Box_Checks();             // the five- and six-face boxes, their openings, the deformed T box
void Register_BL_Box_Checks();          // the BL boxes and their openings
void Register_Plates_Checks();          // the closing and cut plates
void Register_Tee_Cross_Checks();       // T管 and ｸﾛｽ管
void Register_Hopper_Checks();          // the hoppers, ﾊｺﾞｲﾀ and ｶﾞﾗﾘﾁｬﾝﾊﾞｰ
void Register_Fixture_Pipe_Checks();    // 器具短管 and 器具短管ﾌﾚ
void Register_Square_To_Round_Checks(); // 角丸
void Register_Sleeve_Checks();          // the sleeves
void Register_Hood_Checks();            // ﾌｰﾄﾞ箱形, ﾌｰﾄﾞ山形

}  // namespace mrx6
