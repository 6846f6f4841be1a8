// ec3details with the section memo switched off: every section analysed
// anew, as the program did before it kept the analyses.  The test of the
// lists (section_memo_lists_test.cpp) runs it beside ec3details on the same
// positions.
#include "app/program_entry.h"
#include "section_analysis/section_memo.h"

int main(int argc, char** argv) {
  Set_Section_Memo(0);
  return Program_Main(argc, argv);
}
