#!/usr/bin/env bash
# Fails when a source file does not follow .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(find app engine game scenes tests bench -name '*.h' -o -name '*.cpp' | sort)
clang-format --dry-run --Werror $files
