"""Reads dBase files back with the dbfread package, to check what the server writes against a
reader it does not share any code with.

Usage: lire_dbfread.py FILE... Prints, for each file, a line "== NAME COUNT" (NAME the file's
name, COUNT its live records), then one line per record: its fields as NAME=value joined by "|",
numbers without a useless ".0", dates as yyyymmdd, empty values empty. Exits with 2 and a reason
when a file cannot be read.
"""
import datetime
import os
import sys

from dbfread import DBF


def texte(valeur):
    if valeur is None:
        return ""
    if isinstance(valeur, bool):
        return "T" if valeur else "F"
    if isinstance(valeur, float) and valeur.is_integer():
        return str(int(valeur))
    if isinstance(valeur, (datetime.date, datetime.datetime)):
        return valeur.strftime("%Y%m%d")
    return str(valeur).strip()


def main(chemins):
    for chemin in chemins:
        table = DBF(chemin, encoding="cp850", char_decode_errors="strict", load=True)
        print("== %s %d" % (os.path.basename(chemin), len(table.records)))
        for r in table.records:
            print("|".join("%s=%s" % (nom, texte(v)) for nom, v in r.items()))


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except Exception as e:  # any failure of the reader is the test's failure
        print("%s: %s" % (type(e).__name__, e))
        sys.exit(2)
