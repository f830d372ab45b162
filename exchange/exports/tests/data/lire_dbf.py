"""A dBase III reader written from the file layout alone, to read back what the server writes.

Usage: lire_dbf.py FILE [ENCODING]. Checks the header against the file's size and prints one
line per live record, its fields as NAME=value joined by "|", values stripped of spaces.
Exits with 2 and a reason when the file is not well formed.
"""
import struct
import sys


def lire(chemin, encodage):
    with open(chemin, "rb") as f:
        octets = f.read()
    if len(octets) < 32 or octets[0] != 0x03:
        raise ValueError("not a dBase III file")
    nombre, entete, longueur = struct.unpack_from("<IHH", octets, 4)
    champs = []
    position, offset = 32, 1
    while octets[position] != 0x0D:
        d = octets[position:position + 32]
        nom = d[:11].split(b"\0")[0].decode("cp1252")
        champs.append((nom, chr(d[11]), offset, d[16], d[17]))
        offset += d[16]
        position += 32
    if offset != longueur:
        raise ValueError("record length %d, fields %d" % (longueur, offset))
    if entete != position + 2 or octets[position + 1] != 0:
        raise ValueError("header length %d, descriptors end at %d" % (entete, position))
    if len(octets) != entete + nombre * longueur + 1 or octets[-1] != 0x1A:
        raise ValueError("size %d for %d records" % (len(octets), nombre))
    lignes = []
    for i in range(nombre):
        r = octets[entete + i * longueur:entete + (i + 1) * longueur]
        if r[0] == 0x2A:
            continue
        valeurs = []
        for nom, genre, o, largeur, _ in champs:
            texte = r[o:o + largeur].decode(encodage if genre == "C" else "ascii").strip()
            valeurs.append("%s=%s" % (nom, texte))
        lignes.append("|".join(valeurs))
    return lignes


if __name__ == "__main__":
    try:
        for ligne in lire(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "cp850"):
            print(ligne)
    except (ValueError, IndexError, UnicodeDecodeError) as e:
        print(e)
        sys.exit(2)
