// The database password setting shared by the suite's databases (the job, development-settings, 3D and
// mapping databases): every program opens them with the same value. $HELMCAM_DB_PASSWORD when set, else
// the first line of db_password in the home folder, else empty. SQLite files carry no password, so it is
// handed to the data layer where a program opens a database, as Access files needed it, and never shown or
// logged.
#pragma once
#include <string>

namespace db {

std::string PasswordSetting();

}  // namespace db
