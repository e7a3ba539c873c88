#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source and test is laid out as .clang-format says.
#   formato.sh CLANG_FORMAT
set -euo pipefail
clang_format="$1"
cd "$(dirname "$0")/.."
find . \( -path './build*' -o -path './.git' -o -path './debian' -o -path './obj-*' \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 "$clang_format" --dry-run --Werror
echo "every source laid out as .clang-format says"
