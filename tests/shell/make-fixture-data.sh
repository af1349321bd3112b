#!/usr/bin/env bash
# Makes a data folder from a preference-store fixture: make-fixture-data.sh FIXTURE.sql DIR
# writes DIR/prefs.db (DIR is created when missing). The fixture is the SQL text of the
# store's one table, so it stays readable and reviewable in git.
set -euo pipefail
fixture="$1"
dir="$2"
mkdir -p "$dir"
rm -f "$dir/prefs.db" "$dir/prefs.db-wal" "$dir/prefs.db-shm"
python3 - "$fixture" "$dir/prefs.db" <<'PY'
import sqlite3, sys
with open(sys.argv[1], encoding="utf-8") as f:
    script = f.read()
db = sqlite3.connect(sys.argv[2])
db.executescript(script)
db.commit()
db.close()
PY
