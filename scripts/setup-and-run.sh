#!/usr/bin/env bash
# Installs what is missing, builds, makes a fresh demo bank and starts the exam
# client on it. The demo lives in demo/ of the checkout: the bank in
# demo/qbank/, the client runs from demo/run/ (the bank path is relative to it)
# and the examinees' work folders go to demo/work/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

demo="$root/demo"
mkdir -p "$demo/qbank" "$demo/run" "$demo/work"
bank="$demo/qbank/系统题库.mdb"
rm -f "$bank"
"$root/build/tools/exam-bank/exam-bank" demo "$bank"

cd "$demo/run"
exec "$root/build/src/app/exam-client" --WorkRoot "$demo/work" "$@"
