// The result of looking a profile name up in the profile library: the name
// found and the library's records of that profile.
#pragma once

#include "cross_sections/cross_section.h"

struct Profile_Dimension_Record;  // a profile's row of the profile file
struct Profile_Data_Record;       // a profile's row of the profile database

struct Profile_Lookup {
  char name[PROFILE_NAME_SIZE] = {};                    // the name found, blank-padded to 39 characters
  const Profile_Dimension_Record* dimensions = nullptr;  // the profile file's row, none when not found
  const Profile_Data_Record* data = nullptr;             // the database's row, none when not found
};

// Empty name and no references.  Nothing for none.
void Clear_Profile_Lookup(Profile_Lookup* lookup);
