// Shared ground of the fastener tests: a known annex in force (the German
// annex or the recommended values), the list writer ready, and records
// built the way the input pages and the position file leave them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "annex_tree.h"
#include "list_lines.h"
#include "materials/fastener_admissibility.h"
#include "materials/fastener_record.h"
#include "materials/nad_set.h"
#include "output/list_capture.h"
#include "output/list_text_writer.h"
#include "shell/environment_services.h"
#include "shell/program_entry.h"

namespace fastener_test {

// Every test runs under "EC-Standardparameter" (NA_DE off) unless it
// switches to "Deutschland" (NA_DE on).
class Fastener_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Register_Stdio_Table();
    tree_.Write_Built_In_Annexes();
    Use_German_Annex(false);
    Program.batch_mode = false;
  }
  void TearDown() override { Program.batch_mode = false; }

  void Use_German_Annex(bool german) {
    Activate_Linked_NAD(german ? NAD_NAME_GERMANY : NAD_NAME_STANDARD);
    ASSERT_EQ(Get_NAD_DE_Switch(), german ? 1 : 0);
  }

  // A fastener of the type with a catalogue size and class, nothing else set.
  static Fastener_Record Fastener(int type, int size, int strength_class) {
    Fastener_Record f;
    Init_Fastener(&f);
    f.type = type;
    f.size = size;
    f.strength_class = strength_class;
    return f;
  }

  // The fastener after the silent admissibility check, as the connections
  // receive it.
  static Fastener_Record Checked(Fastener_Record f) {
    Check_Fastener_Admissibility(&f, nullptr, 0);
    return f;
  }

  annex_test::Annex_Tree tree_;
};

// The running text a writer produces, in code page 850.
template <typename Write>
std::string List_Text_Of(Write write) {
  output_test::List_Capture list;
  write(list.get());
  Close_Text_Block(list.get());
  return materials_test::Text_Lines(list.text());
}

}  // namespace fastener_test
