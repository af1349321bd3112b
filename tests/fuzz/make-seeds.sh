#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets into OUT/<target>/ (default build/fuzz/corpus):
# the shipped tables and JSON of resources/, the fixtures and scripts of tests/, and the
# hand-written seeds of tests/fuzz/seeds/. Existing corpus files are kept, so inputs the
# fuzzer found earlier stay in the corpus.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-build/fuzz/corpus}"
seeds=tests/fuzz/seeds

# A seed of the table target: LOADER KNOB TABLE [\0 REMOTE] (see fuzz_tables.cpp).
# The loader numbers follow the order of its Loader enumeration.
loader_number() {
  case "$1" in
    Reader) echo 0 ;; JsonResource) echo 1 ;; Heroes) echo 2 ;; Enemies) echo 3 ;;
    Levels) echo 4 ;; Arena) echo 5 ;; Stalls) echo 6 ;; Amulets) echo 7 ;; Spirit) echo 8 ;;
    Switches) echo 9 ;; Limits) echo 10 ;; Items) echo 11 ;; Chests) echo 12 ;;
    RemoteTuning) echo 13 ;;
    *) echo "unknown loader $1" >&2; exit 1 ;;
  esac
}
table_seed() {  # loader table-file [remote-file]
  local n name
  n="$(loader_number "$1")"
  name="$1-$(echo "$2" | tr '/' '_')"
  {
    printf "\\$(printf %03o "$n")\\000"
    cat "$2"
    if [ -n "${3:-}" ]; then
      printf '\000'
      cat "$3"
    fi
  } > "$out/tables/$name"
}
copy_seeds() {  # target files...
  local target="$1"; shift
  local f
  for f in "$@"; do
    [ -f "$f" ] && cp "$f" "$out/$target/$(echo "$f" | tr '/' '_')"
  done
  return 0
}

mkdir -p "$out"/{tables,json,script,colortags,base64,archive,profile}

shopt -s nullglob globstar
for f in resources/**/*.csv tests/**/fixtures/**/*.csv; do table_seed Reader "$f"; done
for f in resources/**/*.json tests/**/fixtures/**/*.json; do table_seed JsonResource "$f"; done
for f in resources/data/datacsv/HeroDB.csv tests/platform/fixtures/resources/Data/datacsv/HeroDB.csv; do
  table_seed Heroes "$f"
done
table_seed Enemies resources/data/datacsv/EnemyDB.csv
for f in resources/data*/datacsv/LevelDB*.csv; do table_seed Levels "$f"; done
table_seed Arena resources/data/datacsv/ArenaDB.csv
table_seed Stalls resources/data/datacsv/StoreDB.csv
table_seed Amulets resources/data/datacsv/AmuletDB.csv
table_seed Spirit resources/data/datacsv/Fairy.csv
for f in resources/data_*/datacsv/ContorllerLimit.csv tests/platform/fixtures/resources/data_B/datacsv/ContorllerLimit.csv; do
  table_seed Switches "$f"
done
table_seed Limits resources/data/datacsv/ActionLimit.csv
for f in resources/data/Store/ItemForGameDB.json tests/platform/fixtures/resources/data/Store/Items.json; do
  table_seed Items "$f"
done
for f in resources/data/datacsv/ChestProbability.csv tests/data/fixtures/d1_chest_probability.csv; do
  table_seed Chests "$f"
done
table_seed RemoteTuning resources/config/framework.json
# Hand-written table seeds: seeds/tables/<loader>/NAME, with NAME's remote settings in
# NAME-without-extension.remote.json when there is one.
for dir in "$seeds"/tables/*/; do
  loader="$(basename "$dir")"
  for f in "$dir"*; do
    case "$f" in *.remote.json) continue ;; esac
    remote="${f%.*}.remote.json"
    [ -f "$remote" ] || remote=""
    table_seed "$loader" "$f" "$remote"
  done
done

copy_seeds json resources/**/*.json tests/**/*.json "$seeds"/json/*
copy_seeds script tests/**/*.script "$seeds"/script/*
copy_seeds colortags resources/localization/*.json "$seeds"/colortags/*
copy_seeds base64 "$seeds"/base64/*
copy_seeds archive "$seeds"/archive/*

# The stored profiles of the data-folder fixtures (see fuzz_profile.cpp): each as both copies
# (mode 0), and cut in half as the publisher-storage copy beside the whole one (mode 1).
for f in tests/**/fixtures/**/*.sql; do
  python3 - "$f" "$out/profile/$(echo "$f" | tr '/' '_')" <<'PY'
import sqlite3, sys
db = sqlite3.connect(":memory:")
with open(sys.argv[1], encoding="utf-8") as f:
    db.executescript(f.read())
row = db.execute("SELECT value FROM prefs WHERE key = 'Quillmoor_userSelfprofile' AND type = 0").fetchone()
if row:
    text = row[0].encode("utf-8")
    open(sys.argv[2] + ".both", "wb").write(b"\x00" + text)
    open(sys.argv[2] + ".cut", "wb").write(b"\x01" + text[: len(text) // 2] + b"\x00" + text)
PY
done
