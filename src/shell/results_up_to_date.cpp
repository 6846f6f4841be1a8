/*
 * Holds the flag's only definition; starting at 0 keeps utilisations hidden.
 */
#include "shell/results_up_to_date.h"

int Results_Up_To_Date = 0;
