"""The saved data of an end-to-end run as the scripts' checks read it: the run's preference
store (prefs.db), the profile's own fields, the profile's other records and the pay ledger.
The scripts' Python reads it with PYTHONPATH set to this folder:
    from saved_prefs import SavedPrefs
"""
import json
import sqlite3


class SavedPrefs:
    def __init__(self, path):
        self._db = sqlite3.connect(path)

    def pref(self, key):
        """The value stored under key, or None when there is none."""
        row = self._db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
        return None if row is None else row[0]

    def other(self, name):
        """The profile's other record name, as JSON ({} when there is none)."""
        return json.loads(self.pref("otheruserprofile" + name) or "{}")

    def profile(self):
        """The game's own copy of the profile ({} when there is none)."""
        return json.loads(self.pref("Quillmoor_userSelfprofile") or "{}")

    def ledger(self):
        """The pay ledger: each order's state by its id."""
        return json.loads(self.pref("orsina_PayLedger") or "{}")

    @staticmethod
    def total(profile, field):
        """The sum of the counts in a profile list of "id,count,..." entries (spices, tokens,
        figurines...)."""
        return sum(int(entry.split(",")[1]) for entry in json.loads(profile.get(field, "[]")))
