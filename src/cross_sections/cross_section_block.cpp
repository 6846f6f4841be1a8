/*
 * Writes a section's input fields as a sequence of words and reads them back in the same order,
 * with the version number deciding which words are expected. The reader fills a freshly
 * initialised local record and assigns it to the caller's only after the last word has been
 * accepted, so a refused block changes nothing there. Corrections for old kind numbers, old
 * library profiles and the state of the profile manager are made on the way. The notices about
 * that manager share two flags that last for the whole run.
 */
#include "cross_sections/cross_section_block.h"

#include <cstring>

#include "cross_sections/library_profiles.h"
#include "cross_sections/profile_library_link.h"
#include "materials/material_record.h"
#include "platform/wke_messages.h"
#include "platform/cp850_text.h"
#include "shell/block_switches.h"
#include "shell/page_notices.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"

namespace {

bool Missing_Manager_Shown = false;    // "nicht verfügbar" notice of this run
bool Manager_Available_Shown = false;  // "verfügbar" notice of this run

// The flag is set before the batch test, so a notice suppressed in batch mode also counts as
// shown.
void Show_Once(bool& shown, const char* text) {
  if (shown) return;
  shown = true;
  if (!Program.batch_mode) Show_Notice("Profilmanager", {text});
}

// The name word: at most 39 characters (a longer one is longer than the
// field: damaged), tildes turned into blanks, padded.
bool Read_Name(File_Words& file, char* name) {
  std::string token;
  if (!Read_Block_Text(file, &token, PROFILE_NAME_SIZE - 1)) return false;
  Decode_Tildes_To_Blanks(token.data());
  // std::string::copy writes no terminator; the zero fill supplies it, and the limit of 39
  // characters keeps the last byte zero.
  std::memset(name, 0, PROFILE_NAME_SIZE);
  token.copy(name, PROFILE_NAME_SIZE - 1);
  Pad_String_Blanks(name, PROFILE_NAME_SIZE);
  return true;
}

// Rebuilds a library profile of a version 0 or 1 block from the library,
// keeping the material read, also when the name is not found.
void Rebuild_Library_Profile(Cross_Section& s) {
  Material_Record material;
  Copy_Material(&s.material, &material);
  char name[PROFILE_NAME_SIZE];
  // The name is passed as a separate copy because s.name lies inside the record that the library
  // call sets.
  std::memcpy(name, s.name, sizeof name);
  if (Set_Library_Profile(&s, name) != 0) Copy_Material(&material, &s.material);
}

}  // namespace

// A failure part way leaves the lines already written in the stream.
int Write_Cross_Section(std::FILE* file, const Cross_Section* section) {
  if (!file || !section) return 1;
  const Cross_Section& s = *section;
  char name[PROFILE_NAME_SIZE];
  std::snprintf(name, sizeof name, "%s", s.name);
  Pad_String_Blanks(name, PROFILE_NAME_SIZE);  // an empty name must still be one token
  // Words are separated by blanks, so a name such as "HEA 200" would otherwise be read as several
  // words and shift everything after it.
  Encode_Blanks_As_Tildes(name);
  if (std::fprintf(file, " %d\n", CROSS_SECTION_BLOCK_VERSION) < 0) return 1;
  if (Write_Position_Items(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", s.source, s.kind, s.h, s.t_w,
                           s.b_fo, s.t_fo, s.b_fu, s.t_fu, s.rolled, s.r, s.a_o, s.a_u) < 0)
    return 1;
  if (std::fprintf(file, " %s\n", name) < 0) return 1;
  if (Write_Material(file, &s.material) != 0) return 1;
  if (Write_Position_Items(file, " %lf %d\n", s.r_2, s.new_manager) < 0) return 1;
  if (Write_Position_Items(file, " %lf %lf %d %d\n", s.b_uo, s.b_uu, s.through_welded_top, s.through_welded_bottom) < 0)
    return 1;
  if (std::fprintf(file, " %d\n", s.hot_finished) < 0) return 1;
  return 0;
}

int Read_Cross_Section(File_Words& file, Cross_Section* section) {
  if (!section) return 1;
  Cross_Section s;
  Init_Cross_Section(&s);
  int version = 0;
  if (!Read_Block_Version(file, &version, CROSS_SECTION_BLOCK_VERSION)) return 1;
  if (!Read_Block_Switch(file, &s.source, SECTION_SOURCE_PARAMETRIC, SECTION_SOURCE_DESCRIPTOR)) return 1;
  // Versions 0 and 1 knew one parametric kind fewer (see below).
  const int kinds = version <= 1 && s.source == SECTION_SOURCE_PARAMETRIC ? PROFILE_KIND_COUNT - 1 : PROFILE_KIND_COUNT;
  // The chain runs from left to right in the order of the file and stops at the first refused
  // word, so its terms must not be rearranged.
  if (!Read_Block_Switch(file, &s.kind, PROFILE_NONE, kinds - 1) || !Read_Block_Number(file, &s.h) ||
      !Read_Block_Number(file, &s.t_w) || !Read_Block_Number(file, &s.b_fo) || !Read_Block_Number(file, &s.t_fo) ||
      !Read_Block_Number(file, &s.b_fu) || !Read_Block_Number(file, &s.t_fu) || !Read_On_Off(file, &s.rolled) ||
      !Read_Block_Number(file, &s.r) || !Read_Block_Number(file, &s.a_o) || !Read_Block_Number(file, &s.a_u))
    return 1;
  // A version 0 block has no name word; the name then stays at the 39 blanks of the
  // initialisation.
  if (version > 0 && !Read_Name(file, s.name)) return 1;
  if (Read_Material(file, &s.material) != 0) return 1;
  if (version <= 1) {
    // Stored kind 2 becomes 3, the angle, and stored 16 becomes 17; 0 and 1 stay. The lower limit
    // applied when reading keeps the increment within the known kinds. Both corrections wait for
    // the material, which the library rebuild has to preserve.
    if (s.source == SECTION_SOURCE_PARAMETRIC && s.kind > PROFILE_FLAT_BAR) ++s.kind;
    else if (s.source == SECTION_SOURCE_LIBRARY) Rebuild_Library_Profile(s);
  }
  if (version >= 3 && !Read_Block_Number(file, &s.r_2)) return 1;
  const int installed = Check_Profile_Manager(nullptr);
  int stored_manager = 0;
  if (version >= 4) {
    if (!Read_On_Off(file, &stored_manager)) return 1;
    // Only the source changes: the dimensions were stored with the block, so the profile can still
    // be shown from them.
    if (!installed && stored_manager == 1 && s.source == SECTION_SOURCE_LIBRARY) {
      s.source = SECTION_SOURCE_PARAMETRIC;
      Show_Once(Missing_Manager_Shown,
                "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\n"
                "Die betroffenen Profile werden parametrisiert angezeigt."_cp);
    }
  } else if (installed && s.source == SECTION_SOURCE_LIBRARY) {
    Show_Once(Manager_Available_Shown,
              "!! Der neue Profilmanager ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile."_cp);
  }
  // The record carries the present state of the manager, not the stored flag, which served only
  // for the decision above.
  s.new_manager = installed;
  // From here on, values that an older version lacks keep their initial 0: a version 5 block has
  // overhangs but comes out without through-welding and as cold-formed.
  if (version >= 5 && (!Read_Block_Number(file, &s.b_uo) || !Read_Block_Number(file, &s.b_uu))) return 1;
  if (version >= 6 && (!Read_On_Off(file, &s.through_welded_top) || !Read_On_Off(file, &s.through_welded_bottom)))
    return 1;
  if (version >= 10 && !Read_On_Off(file, &s.hot_finished)) return 1;
  *section = s;
  return 0;
}
