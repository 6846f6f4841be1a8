// The run-wide switches that connect the cross-sections to the
// environment's profile library and its new profile manager.  The first
// initialisation of any Cross_Section sets them (through
// Check_Profile_Manager); nothing turns them off again.  They also put the
// section analysis into its outline mode: the outline switch (outlines with
// root fillets, parts analysis, plastic capacities whatever the model's own
// options say) and the exact-strip switch of Current_Section_Model.
//
// Main thread only; the installation of the new profile manager is asked
// once per run and kept.
#pragma once

struct Profile_Lookup;

// The profile managers in the environment's program directory EXEC: the new
// one, whose file is also the test of its installation, and the older one.
inline constexpr const char* NEW_PROFILE_MANAGER = "Lorvik.exe";
inline constexpr const char* OLD_PROFILE_MANAGER = "PROFILE";

// 1 when the environment's new profile manager is installed, else 0.  The
// first call of the run initialises the link, in this order:
// Enable_Profile_Manager_Link; Has_Profile_Manager, whose 1 becomes the kept
// answer; the outline switch and the exact-strip switch of the section
// analysis on; Enable_Special_Section_Link.  Every call then clears the
// given lookup (none: nothing to clear) and returns the kept answer.
int Check_Profile_Manager(Profile_Lookup* lookup);

// 0 while the profile-manager link is off.  Otherwise the answer kept from
// the first question of the run; the first question tests whether the file
// NEW_PROFILE_MANAGER exists in the environment's program directory EXEC (the
// environment writes the path with "\", which stands for the directory
// separator here).  Without EXEC the answer is 0, also kept.
int Has_Profile_Manager();

// Profile-manager link on, and the outline switch of the section analysis.
void Enable_Profile_Manager_Link();

// Special-section link on, and the outline switch of the section analysis.
void Enable_Special_Section_Link();

// The state of the link, for the library lookups and the descriptor route.
int Is_Profile_Manager_Link_On();
int Is_Special_Section_Link_On();
