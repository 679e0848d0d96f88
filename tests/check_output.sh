#!/usr/bin/env bash
# check_output.sh FILE COMMAND...: the command succeeds and prints what the file holds.
set -euo pipefail
"${@:2}" | diff --unified --strip-trailing-cr "$1" -
