#!/bin/sh
# A test that cannot run in this build: says which and why, and ends as ctest's skip.
#
#   sh tests/support/skip.sh NAME REASON
echo "SKIPPED $1: $2"
exit 77
