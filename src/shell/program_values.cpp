/*
 * Defines the single Program object, whose members start at their in-class defaults.
 */
#include "shell/program_values.h"

Program_Values Program;
