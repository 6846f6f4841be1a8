#include "position/block_tokens.h"

#include "shell/position_file_text.h"

Leading_Version Read_Leading_Version(File_Words& file, int* version) {
  int read = 0;
  if (!Read_Block_Number(file, &read)) return Leading_Version::DAMAGED;
  if (file.Last_Place().word == "-1") return Leading_Version::NEW_POSITION;
  // Another negative version was never written: the file is damaged.
  if (read < 0) {
    file.Refuse(Word_Fault::not_a_version);
    return Leading_Version::DAMAGED;
  }
  if (version) *version = read;
  return Leading_Version::NUMBER;
}
