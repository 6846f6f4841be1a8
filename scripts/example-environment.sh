# Sourced by run-example.sh and run-interactive.sh: the example environment
# (examples/) for a run of the program on a sample position.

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
