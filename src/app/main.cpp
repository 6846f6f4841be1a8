// ec3details: steel girder special problems to Eurocode 3 -- plate buckling
// (EN 1993-1-5), crane-runway fatigue (EN 1993-1-9, EN 1993-6) and local
// introduction of wheel and concentrated loads.
#include "app/program_entry.h"

int main(int argc, char** argv) { return Program_Main(argc, argv); }
