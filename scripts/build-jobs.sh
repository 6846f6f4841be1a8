# Sourced by the scripts that build: the number of parallel build jobs.

# Build_Jobs prints EC3_BUILD_JOBS, or the number of processors when it is
# unset or empty; anything but a whole number from 1 up ends the script.
Build_Jobs() {
  local jobs=${EC3_BUILD_JOBS:-$(nproc)}
  if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "EC3_BUILD_JOBS must be the number of build jobs, a whole number from 1 up, not '$jobs'" >&2
    exit 2
  fi
  echo "$jobs"
}
