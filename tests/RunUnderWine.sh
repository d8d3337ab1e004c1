#!/usr/bin/env bash
# A Windows test program under Wine, once the Wine server of the test before has ended. That server ends a few
# seconds after its last program, and a program that connects to it as it ends is cut off ("wine client error:0:
# recvmsg: Connection reset by peer"); a program started after it has ended starts a server of its own.
#   tests/RunUnderWine.sh WINE PROGRAM [ARGUMENTS...]
set -euo pipefail
wine=$1
"${wine%64}server64" -w
exec "$wine" "${@:2}"
