#!/usr/bin/env bash
# The page as it is served: every byte of its first visit, raw and with gzip -9; a calculation in the browser against
# the same calculation native; the time from a click on Calculate to the result drawn; the time from a letter typed
# into a creature list to the creatures offered; and Lighthouse's scores. A
# benchmark: it prints its figures and fails only when it cannot measure.
#   bench/page-benchmark.sh SITE RULES_BENCHMARK
set -euo pipefail
site=$(realpath "$1")
rules_benchmark=$(realpath "$2")
cd "$(dirname "$0")"
port=8139
log=$(mktemp)
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" 2>"$log" >/dev/null &
server=$!
trap 'kill $server; rm -f "$log"' EXIT
until (: >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do sleep 0.1; done
url=http://127.0.0.1:$port/

echo "--- The page's first visit (file, bytes raw, bytes with gzip -9)"
node page-weight.mjs "$url" "$log" "$site"
echo "--- A calculation in the browser and native; a click to its result drawn"
node page-timing.mjs "$url" "$rules_benchmark"
echo "--- A creature list: a letter typed to the creatures offered; every creature offered"
node creature-timing.mjs "$url"
echo "--- Lighthouse"
node lighthouse.mjs "$url"
