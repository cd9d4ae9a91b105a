#!/usr/bin/env bash
# The system's language is a new player's first choice only: a player who has played in English keeps
# English when the desktop's language changes, and one who chose a language keeps it.
# Usage: system_language_first_start_only.sh PETNOOK
set -uo pipefail
petnook=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # LOCALE STORE SCRIPT
  printf "$3" | env -u LC_MESSAGES -u LANG LC_ALL="$1" "$petnook" --headless --store "$work/$2" --script - 2>&1
}
failed=0
run C.UTF-8 english.db 'wait 8\nexpect settings.language en\n' || failed=1
run de_DE.UTF-8 english.db 'wait 8\nexpect settings.language en\n' || failed=1
# A French desktop's new player; later the desktop speaks Italian, the game stays French.
run fr_FR.UTF-8 french.db 'wait 8\nexpect settings.language fr\n' || failed=1
run it_IT.UTF-8 french.db 'wait 8\nexpect settings.language fr\n' || failed=1
[ $failed -eq 0 ] && echo "system language: first start only"
exit $failed
