// Program state: the edition numbers and the values that start-up fills and
// that live for the whole run (Program).  Every folder reads them; the
// start-up itself (Program_Main) is the program's top, app/program_entry.h.
#pragma once

#include <string>

// Application numbers of the three editions.
inline constexpr int EDITION_PLATE_BUCKLING = 160;      // EN 1993-1-5
inline constexpr int EDITION_FATIGUE = 162;             // EN 1993-1-9, EN 1993-6
inline constexpr int EDITION_LOAD_INTRODUCTION = 163;   // EN 1993-6, EN 1993-1-5 section 6
// The application number that sets none of the three editions but the
// program-wide crane-runway switch.
inline constexpr int APPLICATION_CRANE_RUNWAY_SWITCH = 145;

// Values that start-up fills and that live for the whole run.
struct Program_Values {
  int application_number = 0;         // edition reported by the environment (160, 162, 163)
  std::string component_id;           // argv[1], unchanged
  int icon_id = 0;                    // argv[2]; not used further
  int file_number = 0;                // argv[3]
  int position_id = 0;                // argv[4]
  std::string position_file_suffix;   // "_%02d.INP" with the file number
  std::string list_file_suffix;       // "_%02d.OLI" with the file number
  std::string position_text_suffix;   // "_%02d.TXT" with the file number
  std::string sketch_file_name;       // "%s%04d.SPF" with the id and the position number
  std::string environment_directory;  // value of EXEC
  std::string private_data_directory; // help files
  bool batch_mode = false;            // fifth argument "-refresh"
  int import_flag = 0;                // set while position data are imported
};

extern Program_Values Program;
