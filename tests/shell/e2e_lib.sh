# The end-to-end scripts' shared start and their reading of the saved data, sourced (POSIX sh):
#   . "$(dirname "$0")/../shell/e2e_lib.sh"
#   e2e_setup NAME [BINARY]
# e2e_setup sets root (the checkout), game (the binary's absolute path; by default the
# checkout's build/test/quillmoor), work (a scratch folder removed on exit) and the prefix of
# fail's message. Call it before any cd: a relative BINARY is taken from the caller's folder.

e2e_setup() {  # NAME [BINARY]
  e2e_name="$1"
  root="$(cd "$(dirname "$0")/../.." && pwd)"
  e2e_bin="${2:-$root/build/test/quillmoor}"
  game="$(cd "$(dirname "$e2e_bin")" && pwd)/$(basename "$e2e_bin")"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
}

fail() {
  echo "$e2e_name: $*" >&2
  exit 1
}

# Plays SCRIPT headless (seed 7, the options given) with the data folder DATA, from inside it,
# the game's output kept in $work/out; when the run does not reach its end, its last lines and
# a failure.
e2e_play() {  # DATA SCRIPT [GAME OPTIONS...]
  e2e_data="$1" e2e_script="$2"
  shift 2
  if ! (cd "$e2e_data" && "$game" --headless --seed 7 "$@" --script "$e2e_script" --data-dir "$e2e_data" \
      >"$work/out" 2>&1); then
    grep -v -e '^\[info\]' -e 'ASSET BUNDLE NOT LOADED' -e 'SoundManager.LoadFile' "$work/out" | tail -20 >&2
    fail "${e2e_script#"$root"/} did not play to its end"
  fi
}

# Prints the value stored under KEY in the preference store DB (nothing when there is none).
saved_pref() {  # DB KEY
  python3 - "$1" "$2" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM prefs WHERE key = ?", (sys.argv[2],)).fetchone()
sys.stdout.write("" if row is None else row[0])
PY
}

# Prints the saved profile's JSON: the game's own copy, or the copy under KEY.
saved_profile() {  # DB [KEY]
  saved_pref "$1" "${2:-Quillmoor_userSelfprofile}"
}
