/*
 * Keeps the check in one file-local pointer that registration exchanges and a run calls through.
 */
#include "position/position_input_check.h"

namespace {

Position_Input_Check Registered_Check = nullptr;

}  // namespace

Position_Input_Check Set_Position_Input_Check(Position_Input_Check check) {
  const Position_Input_Check previous = Registered_Check;
  Registered_Check = check;
  return previous;
}

int Run_Position_Input_Check(Position_Record* position) {
  // A null position also gives 0, so 0 alone does not prove a check ran.
  if (!Registered_Check || !position) return 0;
  return Registered_Check(position, nullptr, 0, 0);
}
