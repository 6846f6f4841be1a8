// Export and import of a position through the exchange file in the user's
// temporary directory, so that a position can be carried into another
// position of the same edition (the buttons "Daten exportieren" and "Daten
// importieren" of tab 1).  The file has the format of the position file,
// with the national-annex key.
#pragma once

#include <string>

// The exchange file: TEMP followed by "/Z9-PLAKO#export.dat" for plate
// buckling and fatigue (which share it) and by "/Z9-TRAVO#export.dat" for
// load introduction (and every other application number).  Empty when
// TEMP is not set.
std::string Exchange_File_Path();

// Writes the position, with the load tables stored first so that unstored
// table edits go along, whole under a temporary name renamed over the
// exchange file, and says what came of it: "Die Daten wurden erfolgreich
// exportiert." only when every write and the close succeeded; otherwise
// "Die Daten können nicht exportiert werden!" (no TEMP), preceded by
// "Fehler bei der Dateiöffnung" (the file cannot be created) or "Fehler
// beim Schreiben der Datei" (a write or the close failed; an earlier
// exchange file is then unchanged).
void Export_Position_Data();

// Reads the exchange file into the position (the import flag of the run is
// set first, so that a refused version names the import file): on success
// the derived input is refreshed and "Die Daten wurden erfolgreich
// importiert." said; a file that cannot be read gives the box "Lesefehler"
// ("Die Daten können nicht gelesen werden!") and the position's defaults.
// The annex stored in the file is activated either way.  Without TEMP or
// the file: "Die Daten können nicht importiert werden!" (the latter after
// "Fehler bei der Dateiöffnung"), the position unchanged.  The edition
// flags stay the running edition's.
void Import_Position_Data();
