#!/bin/sh
# Runs one test in places of its own, so that no test reads or writes the files of the user
# who runs the suite: a fresh folder in the temporary folder holds the test's HOME, its XDG
# folders (config, data, cache, state, runtime) and its TMPDIR, and is removed when the test
# ends, whatever it left there. The test's exit status is this script's.
#
#   sh tests/support/own_places.sh COMMAND [ARG...]
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/quirbel-test-run-XXXXXX") || exit 1
remove() {
  # A test may leave read-only folders behind: writable again first, so that they go too.
  chmod -R u+w "$root" 2>/dev/null
  rm -rf "$root"
}
trap remove EXIT
trap 'exit 130' INT TERM HUP
# Others may pass through: a test run as nobody reaches its own folders below this one.
chmod 755 "$root"
mkdir "$root/home" "$root/config" "$root/data" "$root/cache" "$root/state" "$root/tmp" "$root/runtime"
chmod 700 "$root/runtime"
chmod 1777 "$root/tmp"
status=0
HOME=$root/home XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data XDG_CACHE_HOME=$root/cache \
  XDG_STATE_HOME=$root/state XDG_RUNTIME_DIR=$root/runtime TMPDIR=$root/tmp "$@" || status=$?
exit $status
