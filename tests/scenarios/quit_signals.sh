#!/usr/bin/env bash
# Ending the game by a signal loses nothing the player did minutes of game time before: SIGTERM, SIGHUP
# and SIGINT take the quit path (the store flushed, the process then dies of the signal), and even
# SIGKILL finds the change on disk, flushed during play. Usage: quit_signals.sh PETNOOK
set -uo pipefail
petnook=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/play.txt" <<'SCRIPT'
wait 8
click HostDeny
wait 3
click AddXp
wait 30
state
wait 2000000
SCRIPT
failed=0
for signal in TERM HUP INT KILL; do
  store="$work/$signal.db"
  "$petnook" --headless --dev --store "$store" --script "$work/play.txt" >"$work/$signal.out" 2>&1 &
  pid=$!
  # Until the experience is granted and the game plays on; then a little more, for the periodic save.
  for _ in $(seq 600); do grep -q '"xp"' "$work/$signal.out" && break; sleep 0.1; done
  sleep 0.5
  kill -"$signal" "$pid"
  # A game that ignores the signal would run for ever: a minute, then it is killed (and fails).
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid"
  status=$?
  expected=$((128 + $(kill -l "$signal")))
  xp=$(sqlite3 "$store" "SELECT value FROM settings WHERE key = 'xp'")
  if [ "$status" -ne "$expected" ] || [ "$xp" != 65 ]; then
    echo "SIG$signal: status $status (expected $expected), stored xp '$xp' (expected 65)"
    cat "$work/$signal.out"
    failed=1
  else
    echo "SIG$signal: status $status, stored xp $xp"
  fi
done
exit $failed
