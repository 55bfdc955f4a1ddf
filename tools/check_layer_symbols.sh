#!/usr/bin/env bash
# The static libraries, given in the order of the line of libraries (platform first), link only
# libraries before them: fails when a library leaves a symbol undefined that only a later library
# defines (a call, a variable or a vtable reaching upward).
# Usage: tools/check_layer_symbols.sh lib1.a lib2.a ...
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "no libraries given" >&2
  exit 2
fi
libs=("$@")
report=$(
  for i in "${!libs[@]}"; do
    nm -g --defined-only "${libs[$i]}" | awk -v L="$i" 'NF >= 3 && $2 !~ /^[Uw]$/ { print "D", L, $3 }'
    nm -g --undefined-only "${libs[$i]}" | awk -v L="$i" 'NF >= 2 { print "U", L, $NF }'
  done | awk -v names="$(printf '%s\n' "${libs[@]##*/}" | paste -sd' ')" '
    BEGIN { n = split(names, lib, " ") }
    $1 == "D" { if (!($3 in first) || $2 < first[$3]) first[$3] = $2; next }
    { undefined[$2 " " $3] = 1 }
    END {
      for (key in undefined) {
        split(key, part, " ")
        if ((part[2] in first) && first[part[2]] > part[1])
          print lib[part[1] + 1] " needs " part[2] " of the later " lib[first[part[2]] + 1]
      }
    }' | sort -u
)
if [ -n "$report" ]; then
  echo "Libraries that reach a later library of the line:"
  echo "$report" | c++filt
  exit 1
fi
echo "${#libs[@]} libraries: none needs a symbol that only a later one defines"
