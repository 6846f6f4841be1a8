#!/usr/bin/env bash
# scripts/install-dependencies.sh with stand-ins for dpkg-query (every
# package missing), sudo and apt-get (the package lock held by another
# apt-get for its first calls): the script says that it waits for the lock,
# installs once the lock is free, and gives up with apt-get's message when
# the lock is held beyond its bound (EC3_APT_LOCK_WAIT).  The poll is 0
# seconds: the test waits on no time.
set -euo pipefail
script=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin"
printf '#!/bin/sh\nexit 1\n' > "$dir/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' > "$dir/bin/sudo"
cat > "$dir/bin/apt-get" <<STANDIN
#!/bin/sh
n=\$(cat "$dir/count" 2>/dev/null || echo 0)
echo \$((n + 1)) > "$dir/count"
echo "apt-get \$*" >> "$dir/calls"
if [ "\$n" -lt "\$LOCKED_CALLS" ]; then
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4711 (apt-get)" >&2
  exit 100
fi
exit 0
STANDIN
chmod +x "$dir/bin/"*
fail() { echo "FAILED: $*" >&2; exit 1; }

# The lock free after two calls: waited for, said, then installed.
status=0
PATH="$dir/bin:$PATH" LOCKED_CALLS=2 EC3_APT_LOCK_POLL=0 EC3_APT_LOCK_WAIT=600 \
  bash "$script" > "$dir/out" 2>&1 || status=$?
[ $status -eq 0 ] || fail "exit $status with the lock freed: $(cat "$dir/out")"
grep -q "holds the package lock: waiting for it" "$dir/out" || fail "no word of the wait: $(cat "$dir/out")"
[ "$(grep -c " update " "$dir/calls")" -eq 3 ] || fail "update not tried again: $(cat "$dir/calls")"
grep -q " install -y " "$dir/calls" || fail "nothing installed: $(cat "$dir/calls")"
grep -q "DPkg::Lock::Timeout=" "$dir/calls" || fail "apt-get not told to wait for the dpkg lock"

# The lock held throughout: given up within the bound, with apt-get's
# message and the script's, and nothing installed.
rm -f "$dir/count" "$dir/calls"
status=0
PATH="$dir/bin:$PATH" LOCKED_CALLS=1000000 EC3_APT_LOCK_POLL=0 EC3_APT_LOCK_WAIT=3 \
  bash "$script" > "$dir/out" 2>&1 || status=$?
[ $status -eq 100 ] || fail "exit $status with the lock held: $(cat "$dir/out")"
grep -q "Could not get lock" "$dir/out" || fail "apt-get's message missing: $(cat "$dir/out")"
grep -q "still held after 3 seconds" "$dir/out" || fail "the bound not said: $(cat "$dir/out")"
if grep -q " install " "$dir/calls"; then fail "installed with the lock held"; fi
echo "passed"
