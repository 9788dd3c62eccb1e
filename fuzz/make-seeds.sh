#!/usr/bin/env bash
# Writes the fuzz targets' seed folders from the game's real content and a real run:
#   make-seeds.sh [OUT] [PROGRAM]      (OUT defaults to build-fuzz/seeds, PROGRAM to build/app/hoverfire)
#   OUT/content   every template, scene, record and string-table file of content/
#   OUT/prefs     the text values a short headless run of PROGRAM leaves in the player's
#                 preferences (dates, the owned-items list, ...), owned-items lists made of the
#                 shop's real item ids, the settings' built-in comma lists and version text, and
#                 interrupted purchase grants of the shape the game writes
#   OUT/services  the consent replies, test-user lists and campaign lists of fuzz/corpus_services
# Without PROGRAM (not built) the run's values are left out, with a note.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="${1:-build-fuzz/seeds}"
PROGRAM="${2:-build/app/hoverfire}"
rm -rf "$OUT"
mkdir -p "$OUT/content" "$OUT/prefs" "$OUT/services"

# Content: each file once, named by its path.
find content -name '*.json' -type f | while read -r f; do
  cp "$f" "$OUT/content/$(echo "${f#content/}" | tr '/' '_')"
done

# Preferences: values from a real run, read from its database.
if [ -x "$PROGRAM" ]; then
  RUN="$(mktemp -d)"
  "$PROGRAM" --headless --frames 7000 --data-dir "$RUN" --sim-consent-reply=unreadable >/dev/null 2>&1 || true
  python3 - "$RUN/preferences.db" "$OUT/prefs" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for i, (key, value) in enumerate(db.execute("SELECT key, value FROM prefs WHERE type = 2")):
    open(f"{sys.argv[2]}/run_{i}_{key}", "w").write(str(value))
PY
  rm -rf "$RUN"
else
  echo "make-seeds: $PROGRAM is not built; the preferences seeds leave out a real run's values" >&2
fi
# Owned-items lists of real shop items.
python3 - content/records "$OUT/prefs" <<'PY'
import json, os, sys
ids = []
for root, _, files in os.walk(sys.argv[1]):
    for f in files:
        try:
            fields = json.load(open(os.path.join(root, f))).get("fields", {})
        except ValueError:
            continue
        if isinstance(fields, dict) and isinstance(fields.get("id"), str):
            ids.append(fields["id"])
ids = sorted(set(ids))
for n in (1, 3, len(ids)):
    owned = {"list": [{"itemId": i, "quantity": 1 + k % 3} for k, i in enumerate(ids[:n])]}
    open(f"{sys.argv[2]}/inventory_{n}", "w").write(json.dumps(owned, separators=(",", ":")))
PY
# The settings' built-in texts (notification texts are comma lists) and the pacing list.
grep -o 'inline static std::string [A-Za-z0-9]* = "[^"]*"' core/startup/AppSettings.h |
  sed 's/.*= "\(.*\)"/\1/' | nl -ba -w1 -s' ' | while read -r n text; do printf '%s' "$text" > "$OUT/prefs/setting_$n"; done
printf '30,180' > "$OUT/prefs/pacing"
printf '1.4.2' > "$OUT/prefs/version"
printf 'GPA.1234-5678\nI\tDiamond\t40\t140\nT\tInventory\t{"list":[]}\t{"list":[{"itemId":"100","quantity":1}]}' > "$OUT/prefs/grant_intent"

# Services: the stored examples.
cp fuzz/corpus_services/* "$OUT/services/"
echo "make-seeds: $(ls "$OUT/content" | wc -l) content, $(ls "$OUT/prefs" | wc -l) preferences, $(ls "$OUT/services" | wc -l) services seeds in $OUT"
