#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
# A test that starts LibreOffice can lose a race with the machine's load when
# every core runs an office at once; such a test gets one more try, and its
# first failure stays in the output.
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" --repeat until-pass:2
