# Sourced by run-example.sh and run-interactive.sh: the example environment
# (examples/) for a run of the program on a sample position, the number of
# build jobs (build-jobs.sh) and the list's verdict for the terminal.
source "$(dirname "${BASH_SOURCE[0]}")/build-jobs.sh"

# The file id of an edition's sample position: B001_02.INP for fatigue
# (162), B001_03.INP for load introduction (163), B001_01.INP for the
# others.
Sample_File_Id() {
  case "$1" in
    162) echo 2 ;;
    163) echo 3 ;;
    *) echo 1 ;;
  esac
}

# Enter_Example_Environment ROOT EDITION NAME makes a copy of the component
# directory under $TMPDIR (the run writes its files there, not into the
# repository), with TEMP and DRAM in it, exports the environment's variables
# and leaves the copy's path in $run.
Enter_Example_Environment() {
  local root=$1 edition=$2 name=$3
  run=$(mktemp -d "${TMPDIR:-/tmp}/ec3details-$name.XXXXXX")
  cp -r "$root/examples/component/." "$run/"
  mkdir -p "$run/TEMP" "$run/DRAM"
  export EXEC="$root/examples/environment/EXEC"
  export DATA="$root/examples/environment/DATA"
  export DRAM="$run/DRAM"
  export TEMP="$run/TEMP"
  export WKE_APPLICATION_NUMBER="$edition"
  export WKE_PRIVATE_DATAPATH="$root/examples/environment/private"
  export WKE_TRACE="$run/environment-trace.txt"
  export FONT="$root/examples/environment/FONT"  # the pictures the list names as %FONT%\<name>.ocm
}

# To_Terminal converts code page 850 text (the program's lists and result
# files) on standard input into the terminal's encoding.
To_Terminal() {
  iconv -f CP850 -t "$(locale charmap)//TRANSLIT"
}

# Result_File_To_Terminal converts the plate-buckling result file
# (TEMP/beulres.dat) on standard input into the terminal's encoding.  The
# file is code page 850 but for the one byte 0xFC of its "erfüllt", the "ü"
# of code page 1252 as the environment's tools read it; that byte is taken
# as "ü" (0x81 in code page 850) first, the file itself keeps its bytes.
Result_File_To_Terminal() {
  LC_ALL=C sed -e 's/\xFC/\x81/g' | To_Terminal
}

# List_Verdict LIST prints the list's final verdict, its last line in the
# verdict emphasis (the escape 0xCE "B"), without the list's escapes and in
# the terminal's encoding; nothing when the list has none.
List_Verdict() {
  { LC_ALL=C grep -a $'\xCE''B' "$1" || true; } | tail -n 1 |
    LC_ALL=C sed -e 's/\xCE{[^}]*}//g' -e 's/\xCE.//g' -e 's/^ //' | To_Terminal
}

# Set_List_Viewers BUILD: with Chromium installed, the preview of a list
# opens its page in a browser window and the print writes the PDF beside
# the list and shows it (BUILD's tools/list_print/list-print); the browser
# keeps its profile in the run directory $run.  Without Chromium nothing is
# set: the program then writes the page and says in a box where it is.
Set_List_Viewers() {
  local build=$1 browser flags
  browser=$(command -v chromium || command -v chromium-browser || true)
  [ -n "$browser" ] || return 0
  flags="--new-window --user-data-dir=$run/browser"
  # Chromium refuses its sandbox to root.
  if [ "$(id -u)" -eq 0 ]; then flags="$flags --no-sandbox"; fi
  export WKE_OLI_VIEWER="$browser $flags"
  export WKE_OLI_PRINT="$build/tools/list_print/list-print"
}

# Install_Environment_Tools BUILD: the environment's tools of this machine
# in the program directory of the run, so that they work out of the box:
# $run/EXEC holds the example environment's EXEC (linked), the profile
# manager PROFILE (tools/profile_manager) and the component and
# internal-force selection Kandrel.exe and Vortakel.exe
# (tools/force_selection) built in BUILD, and EXEC names it.
Install_Environment_Tools() {
  local build=$1
  mkdir -p "$run/EXEC"
  ln -s "$EXEC"/* "$run/EXEC/"
  cp "$build/tools/profile_manager/PROFILE" "$run/EXEC/PROFILE"
  cp "$build/tools/force_selection/Kandrel.exe" "$build/tools/force_selection/Vortakel.exe" "$run/EXEC/"
  export EXEC="$run/EXEC"
}
