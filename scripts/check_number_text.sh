#!/bin/bash
# Every number of core, app and plot is written through core/decimal_text.h,
# whose text is the same on every platform and in every locale: no source
# there formats with the printf family (printf, fprintf, sprintf, snprintf,
# their v forms, dprintf, asprintf; std::, fmt:: or bare). A comment may name
# the formats that decimal_text.h matches.
# Usage: check_number_text.sh TOP [KNOWN...]: TOP is the top of the tree,
# each KNOWN a source (its path from TOP) that still formats so and is passed
# over. Prints one line per call found and fails when there is one.
set -u
top=$1
shift
cd "$top" || exit 2
call='(^|[^A-Za-z0-9_])(v?f?s?n?printf|dprintf|v?asprintf)[[:space:]]*\('
found=0
while IFS= read -r -d '' source; do
  source=${source#./}
  for known in "$@"; do [[ $source == "$known" ]] && continue 2; done
  while IFS= read -r hit; do
    echo "$source:$hit"
    found=$((found + 1))
  done < <(sed 's|//.*||' "$source" | grep -nE "$call")
done < <(find core app plot -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null | sort -z)
if ((found > 0)); then
  echo "numbers formatted beside core/decimal_text.h: $found"
  exit 1
fi
