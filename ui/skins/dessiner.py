#!/usr/bin/env python3
"""Draws the pictures of the standard skin and the program's images as PNG files.

Every picture is drawn in the reference colour set ("Olive", set 3 of the library), from
which the skin recolours it to the set the user chooses: exact shades of the set map to
their namesakes, the others keep their place between them. Edges are antialiased through the
alpha channel only, so the colours stay the set's. Run it again after a change and commit
the pictures:  python3 ui/skins/dessiner.py
"""
import os
import struct
import zlib

ICI = os.path.dirname(os.path.abspath(__file__))

# The reference set, lightest to darkest.
LIGHT, LEGERE, CLAIRE, MOYEN1, MOYEN2, FONCEE, SOMBRE = (
    (254, 255, 229), (241, 242, 194), (214, 217, 141), (201, 204, 102),
    (175, 179, 62), (137, 140, 28), (99, 102, 10))
BLANC = (255, 255, 255)
GRIS_CLAIR, GRIS, GRIS_FONCE = (236, 236, 236), (196, 196, 196), (150, 150, 150)
ECHANTILLONS = 4  # per side, for the coverage of a pixel


class Image:
    def __init__(self, largeur, hauteur):
        self.l, self.h = largeur, hauteur
        self.px = [[(0, 0, 0, 0)] * largeur for _ in range(hauteur)]

    def poser(self, x, y, couleur, couverture):
        """Lays a colour over the pixel with the given coverage (0 to 1)."""
        if couverture <= 0 or not (0 <= x < self.l and 0 <= y < self.h):
            return
        r, g, b, a = self.px[y][x]
        a0 = a / 255.0
        a1 = couverture + a0 * (1 - couverture)
        if a1 <= 0:
            return
        mix = [round((c * couverture + c0 * a0 * (1 - couverture)) / a1)
               for c, c0 in zip(couleur, (r, g, b))]
        # A pixel fully covered takes the shade exactly, so that it stays a shade of the set.
        if couverture >= 0.999:
            mix = list(couleur)
        self.px[y][x] = (mix[0], mix[1], mix[2], round(a1 * 255))

    def png(self, chemin):
        brut = b"".join(b"\0" + bytes(c for p in ligne for c in p) for ligne in self.px)
        def bloc(genre, donnees):
            return (struct.pack(">I", len(donnees)) + genre + donnees +
                    struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF))
        with open(chemin, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(bloc(b"IHDR", struct.pack(">IIBBBBB", self.l, self.h, 8, 6, 0, 0, 0)))
            f.write(bloc(b"IDAT", zlib.compress(brut, 9)))
            f.write(bloc(b"IEND", b""))


def dans_arrondi(px, py, x, y, l, h, r):
    """The point lies in the rounded rectangle (x, y, l, h) of corner radius r."""
    if px < x or py < y or px > x + l or py > y + h:
        return False
    cx = min(max(px, x + r), x + l - r)
    cy = min(max(py, y + r), y + h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def remplir(img, dedans, couleur_de, boite):
    """Fills the shape `dedans(px, py)` inside boite; couleur_de(y) gives the colour of a row."""
    x0, y0, x1, y1 = boite
    n = ECHANTILLONS
    for y in range(max(0, y0), min(img.h, y1)):
        for x in range(max(0, x0), min(img.l, x1)):
            dedans_n = sum(dedans(x + (i + 0.5) / n, y + (j + 0.5) / n) for i in range(n) for j in range(n))
            img.poser(x, y, couleur_de(y), dedans_n / (n * n))


def degrade(c1, c2, y0, y1, marches=None):
    """A vertical gradient made of whole shades: the rows step from c1 to c2 (and the shades between)."""
    marches = marches or [c1, c2]
    def couleur(y):
        t = 0 if y1 <= y0 + 1 else (y - y0) / (y1 - y0 - 1)
        return marches[min(len(marches) - 1, int(t * len(marches)))]
    return couleur


def bouton_arrondi(img, x, y, l, h, r, bord, teintes):
    remplir(img, lambda px, py: dans_arrondi(px, py, x, y, l, h, r), lambda _: bord, (x, y, x + l, y + h))
    remplir(img, lambda px, py: dans_arrondi(px, py, x + 1, y + 1, l - 2, h - 2, r - 1),
            degrade(None, None, y + 1, y + h - 1, teintes), (x, y, x + l, y + h))


def polygone(img, points, couleur, dx=0, dy=0):
    pts = [(px + dx, py + dy) for px, py in points]
    def dedans(px, py):
        c = False
        for i in range(len(pts)):
            (xa, ya), (xb, yb) = pts[i], pts[i - 1]
            if (ya > py) != (yb > py) and px < (xb - xa) * (py - ya) / (yb - ya) + xa:
                c = not c
        return c
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    remplir(img, dedans, lambda _: couleur, (int(min(xs)), int(min(ys)), int(max(xs)) + 2, int(max(ys)) + 2))


def bouton():
    """Four states stacked: normal, hot, pressed, disabled (75 x 26 each)."""
    img = Image(75, 104)
    bouton_arrondi(img, 0, 0, 75, 26, 5, MOYEN2, [LIGHT, LIGHT, LEGERE, LEGERE, CLAIRE])
    bouton_arrondi(img, 0, 26, 75, 26, 5, FONCEE, [LEGERE, LEGERE, CLAIRE, CLAIRE, MOYEN1])
    bouton_arrondi(img, 0, 52, 75, 26, 5, SOMBRE, [MOYEN2, MOYEN2, FONCEE, FONCEE, FONCEE])
    bouton_arrondi(img, 0, 78, 75, 26, 5, GRIS, [GRIS_CLAIR])
    return img


def champ():
    """An edit field's frame: normal then disabled (20 x 20 each)."""
    img = Image(40, 20)
    bouton_arrondi(img, 0, 0, 20, 20, 3, MOYEN1, [BLANC])
    bouton_arrondi(img, 20, 0, 20, 20, 3, GRIS, [GRIS_CLAIR])
    return img


def fleche(img, x, y, taille, sens, couleur):
    """A solid arrow in the square (x, y, taille): "bas", "haut", "gauche", "droite"."""
    m, c = taille * 0.3, taille / 2
    formes = {
        "bas": [(m, c - m / 2), (taille - m, c - m / 2), (c, c + m / 2 + 1)],
        "haut": [(m, c + m / 2), (taille - m, c + m / 2), (c, c - m / 2 - 1)],
        "droite": [(c - m / 2, m), (c - m / 2, taille - m), (c + m / 2 + 1, c)],
        "gauche": [(c + m / 2, m), (c + m / 2, taille - m), (c - m / 2 - 1, c)],
    }
    polygone(img, formes[sens], couleur, x, y)


def liste_deroulante():
    """The combo box's button (17 x 17): normal, hot, pressed, disabled side by side."""
    img = Image(68, 17)
    for i, (bord, teintes, trait) in enumerate([
            (MOYEN2, [LEGERE, CLAIRE], FONCEE), (FONCEE, [CLAIRE, MOYEN1], SOMBRE),
            (SOMBRE, [MOYEN2, FONCEE], LIGHT), (GRIS, [GRIS_CLAIR], GRIS_FONCE)]):
        bouton_arrondi(img, i * 17, 0, 17, 17, 3, bord, teintes)
        fleche(img, i * 17, 0, 17, "bas", trait)
    return img


def barre_defilement():
    """The scroll bar's pieces, 16 pixels thick: groove, handle (normal, hot), then the arrow
    buttons up, down, left, right (normal, hot), each 16 x 16."""
    img = Image(16 * 8, 48)
    remplir(img, lambda px, py: True, lambda _: LEGERE, (0, 0, 16, 16))
    remplir(img, lambda px, py: px < 1 or px > 15, lambda _: CLAIRE, (0, 0, 16, 16))
    bouton_arrondi(img, 16, 0, 16, 16, 4, MOYEN2, [CLAIRE, MOYEN1])
    bouton_arrondi(img, 32, 0, 16, 16, 4, FONCEE, [MOYEN1, MOYEN2])
    for i, sens in enumerate(["haut", "bas", "gauche", "droite"]):
        bouton_arrondi(img, i * 16, 16, 16, 16, 4, MOYEN2, [LIGHT, LEGERE])
        fleche(img, i * 16, 16, 16, sens, FONCEE)
        bouton_arrondi(img, i * 16, 32, 16, 16, 4, FONCEE, [LEGERE, CLAIRE])
        fleche(img, i * 16, 32, 16, sens, SOMBRE)
    return img


def jauge():
    """The gauge: its groove (40 x 17), then its progress bar (40 x 17) in the set's greens."""
    img = Image(40, 34)
    bouton_arrondi(img, 0, 0, 40, 17, 4, MOYEN1, [LIGHT])
    bouton_arrondi(img, 0, 17, 40, 17, 4, FONCEE, [MOYEN1, MOYEN2, MOYEN2, FONCEE])
    return img


def curseur():
    """The slider: its groove (40 x 6), then its thumb (11 x 18), normal and hot."""
    img = Image(40, 24)
    bouton_arrondi(img, 0, 0, 40, 6, 3, MOYEN2, [LEGERE])
    bouton_arrondi(img, 0, 6, 11, 18, 4, FONCEE, [CLAIRE, MOYEN1])
    bouton_arrondi(img, 11, 6, 11, 18, 4, SOMBRE, [MOYEN1, MOYEN2])
    return img


def panneau():
    """A skinned panel (30 x 30)."""
    img = Image(30, 30)
    bouton_arrondi(img, 0, 0, 30, 30, 4, MOYEN1, [LIGHT, LIGHT, LIGHT, LEGERE])
    return img


def coche(img, x, couleur):
    polygone(img, [(2, 8), (5, 5), (7, 8), (12, 2), (15, 5), (7, 13)], couleur, x, 0)


def glyphe_valider():
    """A 4-frame glyph strip (16 x 16 each): normal, disabled, pressed, hot."""
    img = Image(64, 16)
    for i, c in enumerate([FONCEE, GRIS_FONCE, LIGHT, SOMBRE]):
        coche(img, i * 16, c)
    return img


def verrou(corps, anse):
    img = Image(16, 16)
    remplir(img, lambda px, py: (dans_arrondi(px, py, 3, 1, 10, 11, 5) and
                                 not dans_arrondi(px, py, 5, 3, 6, 9, 3)), lambda _: anse, (0, 0, 16, 16))
    bouton_arrondi(img, 1, 7, 14, 9, 2, corps, [corps])
    return img


def trait(img, xa, ya, xb, yb, epaisseur, couleur, dx=0):
    """A straight stroke of the given thickness from (xa, ya) to (xb, yb)."""
    lg = ((xb - xa) ** 2 + (yb - ya) ** 2) ** 0.5 or 1
    nx, ny = -(yb - ya) / lg * epaisseur / 2, (xb - xa) / lg * epaisseur / 2
    polygone(img, [(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)], couleur, dx)


def anneau(img, cx, cy, r_ext, r_int, couleur, dx=0, garder=lambda px, py: True):
    """A ring (a disc when r_int is 0) centred on (cx, cy); garder(px, py) keeps a part of it."""
    def dedans(px, py):
        d = (px - dx - cx) ** 2 + (py - cy) ** 2
        return r_int * r_int <= d <= r_ext * r_ext and garder(px - dx, py)
    remplir(img, dedans, lambda _: couleur, (int(dx + cx - r_ext) - 1, int(cy - r_ext) - 1,
                                             int(dx + cx + r_ext) + 2, int(cy + r_ext) + 2))


def rectangle(img, x, y, l, h, couleur, dx=0):
    remplir(img, lambda px, py: x + dx <= px <= x + dx + l and y <= py <= y + h, lambda _: couleur,
            (int(x + dx), int(y), int(x + dx + l) + 2, int(y + h) + 2))


# The title buttons' symbols, each drawn in an 18 x 18 frame starting at dx.
def symbole_croix(img, dx, c):
    trait(img, 5.5, 5.5, 12.5, 12.5, 2.2, c, dx)
    trait(img, 12.5, 5.5, 5.5, 12.5, 2.2, c, dx)


def symbole_plein_ecran(img, dx, c):
    for (x, y, sx, sy) in [(4.5, 4.5, 1, 1), (13.5, 4.5, -1, 1), (4.5, 13.5, 1, -1), (13.5, 13.5, -1, -1)]:
        trait(img, x, y, x + 3.5 * sx, y, 1.6, c, dx)
        trait(img, x, y, x, y + 3.5 * sy, 1.6, c, dx)


def cadre(img, x, y, l, h, c, dx, haut=2.2):
    rectangle(img, x, y, l, haut, c, dx)
    rectangle(img, x, y + h - 1.2, l, 1.2, c, dx)
    rectangle(img, x, y, 1.2, h, c, dx)
    rectangle(img, x + l - 1.2, y, 1.2, h, c, dx)


def symbole_maximiser(img, dx, c):
    cadre(img, 4.5, 4.5, 9, 9, c, dx)


def symbole_restaurer(img, dx, c):
    cadre(img, 7, 4, 7, 6.5, c, dx, 1.8)
    cadre(img, 4, 7.5, 7, 6.5, c, dx, 1.8)


def symbole_outils(img, dx, c):
    trait(img, 5, 13, 10.5, 7.5, 2.6, c, dx)
    anneau(img, 11.5, 6.5, 3.6, 1.6, c, dx, lambda px, py: not (px > 11 and py < 6))


def symbole_monsieur(img, dx, c):
    anneau(img, 9, 9, 6, 4.8, c, dx)
    anneau(img, 7, 7.5, 1.1, 0, c, dx)
    anneau(img, 11, 7.5, 1.1, 0, c, dx)
    anneau(img, 9, 9.5, 3.2, 2.2, c, dx, lambda px, py: py > 10.5)


def symbole_punaise(img, dx, c):
    polygone(img, [(6.5, 3.5), (11.5, 3.5), (10.5, 8), (7.5, 8)], c, dx)
    rectangle(img, 5, 8, 8, 1.6, c, dx)
    trait(img, 9, 9, 9, 14.5, 1.2, c, dx)


def symbole_contact(img, dx, c):
    anneau(img, 9, 6, 2.8, 0, c, dx)
    anneau(img, 9, 15.5, 5.5, 0, c, dx, lambda px, py: py < 14)


def symbole_photo(img, dx, c):
    rectangle(img, 6.5, 4.5, 4, 2, c, dx)
    cadre(img, 3.5, 6.5, 11, 7.5, c, dx, 1.2)
    anneau(img, 9, 10.2, 2.4, 1.1, c, dx)


def symbole_assistant(img, dx, c):
    trait(img, 7, 11, 12.5, 5.5, 3, c, dx)
    polygone(img, [(5.9, 9.9), (8.1, 12.1), (4.5, 13.5)], c, dx)


def bouton_titre(symbole):
    """A title button's strip: six frames of 18 x 18 side by side (normal, disabled, pressed, down,
    hot, down and hot), a small rounded square with the symbol, readable on dark and light bands."""
    img = Image(108, 18)
    etats = [(LIGHT, MOYEN2, FONCEE), (GRIS_CLAIR, GRIS, GRIS_FONCE), (MOYEN2, SOMBRE, LIGHT),
             (FONCEE, SOMBRE, LIGHT), (LEGERE, FONCEE, SOMBRE), (SOMBRE, SOMBRE, LIGHT)]
    for i, (fond, bord, couleur) in enumerate(etats):
        bouton_arrondi(img, i * 18 + 1, 1, 16, 16, 4, bord, [fond])
        symbole(img, i * 18, couleur)
    return img


def icone_message(bord, dessin):
    """The 18 x 18 picture of a message box's title: a white disc and its sign."""
    img = Image(18, 18)
    anneau(img, 9, 9, 8.5, 0, bord)
    anneau(img, 9, 9, 7.2, 0, BLANC)
    dessin(img, bord)
    return img


def signe_information(img, c):
    anneau(img, 9, 5, 1.4, 0, c)
    rectangle(img, 8, 7.5, 2, 6.5, c)


def signe_question(img, c):
    anneau(img, 9, 6.8, 3.6, 2, c, 0, lambda px, py: py < 7.5 or px > 9)
    rectangle(img, 8.1, 9.2, 1.8, 2.6, c)
    anneau(img, 9, 13.8, 1.2, 0, c)


BOUTONS_TITRE = [
    ("CroixPourFermetureFenetre", symbole_croix), ("PleinEcranPourBandeauTitre", symbole_plein_ecran),
    ("FenetreTailleMaximiser", symbole_maximiser), ("FenetreTaillePersonnalisee", symbole_restaurer),
    ("OutilsPourBandeauTitre", symbole_outils), ("MonsieurFiche", symbole_monsieur),
    ("PunaisePourBandeauTitre", symbole_punaise), ("ContactPourBandeauTitre", symbole_contact),
    ("PhotoPourBandeauTitre", symbole_photo), ("AssistantSaisieAppreciation", symbole_assistant)]


def images_fenetres(images):
    """The pictures of the forms and boxes: the title buttons and the message boxes' signs."""
    for nom, symbole in BOUTONS_TITRE:
        bouton_titre(symbole).png(os.path.join(images, nom + ".png"))
    icone_message((51, 122, 51), signe_information).png(os.path.join(images, "MessageInformationIcone.png"))
    icone_message((158, 51, 51), signe_question).png(os.path.join(images, "MessageConfirmationIcone.png"))


def attention():
    """The small warning sign (16 x 16): an amber triangle with a dark exclamation mark."""
    img = Image(16, 16)
    polygone(img, [(8, 0.5), (15.5, 15), (0.5, 15)], (122, 74, 0))
    polygone(img, [(8, 2.6), (13.9, 14), (2.1, 14)], (255, 196, 0))
    remplir(img, lambda px, py: 7 <= px < 9 and 5 <= py < 10, lambda _: (40, 30, 0), (0, 0, 16, 16))
    remplir(img, lambda px, py: 7 <= px < 9 and 11 <= py < 13, lambda _: (40, 30, 0), (0, 0, 16, 16))
    return img


def bande_boutons(taille, dessin):
    """A flat image button's strip: six frames of taille x taille side by side (normal,
    disabled, pressed, down, hot, down and hot)."""
    img = Image(taille * 6, taille)
    etats = [(None, FONCEE), (None, GRIS), (MOYEN2, LIGHT), (CLAIRE, SOMBRE), (LEGERE, SOMBRE), (MOYEN1, SOMBRE)]
    for i, (fond, trait) in enumerate(etats):
        if fond:
            bouton_arrondi(img, i * taille, 0, taille, taille, 3, FONCEE if i != 4 else MOYEN1, [fond])
        dessin(img, i * taille, taille, trait)
    return img


# The pictures the graphical server's skins hold by name: the lists' buttons (strips of six
# 15 x 15 frames, as bande_boutons), the sort cursor, and the page layouts of the printing.
def signe_plus(img, x, t, c):
    rectangle(img, 3.5, 6.6, 8, 1.8, c, x)
    rectangle(img, 6.6, 3.5, 1.8, 8, c, x)


def signe_plus_selection(img, x, t, c):
    rectangle(img, 2.5, 2.5, 10, 10, c, x)
    rectangle(img, 3.7, 3.7, 7.6, 7.6, BLANC, x)
    signe_plus(img, x, t, c)


def signe_moins(img, x, t, c):
    rectangle(img, 3.5, 6.6, 8, 1.8, c, x)


def points_suspension(img, x, t, c):
    for cx in (4, 7.5, 11):
        anneau(img, cx, 10, 1.1, 0, c, x)


def crayon(img, x, t, c):
    trait(img, 4, 11, 10.5, 4.5, 2.4, c, x)
    polygone(img, [(2.6, 12.4), (3.2, 10), (5, 11.8)], c, x)


def modif_multiple(img, x, t, c):
    for y in (3, 6, 9):
        rectangle(img, 2, y, 5, 1.2, c, x)
    trait(img, 7.5, 12, 12.5, 7, 2, c, x)


def fleche_liste(sens):
    return lambda img, x, t, c: fleche(img, x, 0, t, sens, c)


def deployer_detail(img, x, t, c):
    rectangle(img, 2.5, 3, 10, 1.2, c, x)
    fleche(img, x, 2, t - 2, "bas", c)


def deployer_liste(img, x, t, c):
    for y in (3, 6):
        rectangle(img, 3, y, 9, 1.2, c, x)
    fleche(img, x, 3, t - 3, "bas", c)


def systeme_liste(img, x, t, c):
    cadre(img, 2.5, 2.5, 10, 10, c, x, 2.2)
    for y in (6.5, 9):
        rectangle(img, 4.5, y, 6, 1, c, x)


def systeme_parametres(img, x, t, c):
    anneau(img, 7.5, 7.5, 5.2, 2, c, x, lambda px, py: (int(px) + int(py)) % 3 != 0 or
           (px - 7.5) ** 2 + (py - 7.5) ** 2 < 16)


def agrandissement(img, x, t, c):
    anneau(img, 6.5, 6.5, 4, 2.6, c, x)
    trait(img, 9.5, 9.5, 12.5, 12.5, 2.2, c, x)


def choix_famille(img, x, t, c):
    for cx, cy in ((4.5, 4.5), (10.5, 4.5), (4.5, 10.5), (10.5, 10.5)):
        anneau(img, cx, cy, 2.4, 0, c, x)


BOUTONS_LISTES = [
    ("+AjoutItem", signe_plus), ("+AjoutItemSelection", signe_plus_selection), ("+RetraitItem", signe_moins),
    ("BtnVide", lambda img, x, t, c: None), ("Btn3Points", points_suspension),
    ("ModifEnMultiSelection", modif_multiple), ("FlecheVersLeHautPourListe", fleche_liste("haut")),
    ("FlecheVersLeBasPourListe", fleche_liste("bas")), ("crayon", crayon),
    ("DeployerDetailLigne", deployer_detail), ("SystemeListe", systeme_liste),
    ("SystemeParametres", systeme_parametres), ("AgrandissementFicheCours", agrandissement),
    ("DeployerPourListe", deployer_liste), ("choixFamille", choix_famille)]


def tri_curseur():
    """The sort cursor (9 x 9): a small arrow pointing down to the column it sorts."""
    img = Image(9, 9)
    polygone(img, [(0.5, 2), (8.5, 2), (4.5, 7.5)], FONCEE)
    return img


def mise_en_page(paysage, pages, sens):
    """A sheet (28 x 36, or 36 x 28 across) cut into its pages: 1, 2, 3, 4 or 6, in rows
    ("Horizontal") or in columns ("Vertical"); each page shows lines of text."""
    l, h = (36, 28) if paysage else (28, 36)
    img = Image(l, h)
    rectangle(img, 0, 0, l - 1, h - 1, FONCEE)
    rectangle(img, 1, 1, l - 3, h - 3, BLANC)
    grilles = {1: (1, 1), 2: (1, 2), 3: (1, 3), 4: (2, 2), 6: (2, 3)}
    colonnes, lignes = grilles[pages]
    if sens == "Vertical":
        colonnes, lignes = lignes, colonnes
    pl, ph = (l - 4) / colonnes, (h - 4) / lignes
    for i in range(colonnes):
        for j in range(lignes):
            x, y = 2 + i * pl, 2 + j * ph
            rectangle(img, x + 0.5, y + 0.5, pl - 2, ph - 2, CLAIRE)
            rectangle(img, x + 1.5, y + 1.5, pl - 4, ph - 4, LIGHT)
            ty = y + 2.5
            while ty + 1 < y + ph - 2.5:
                rectangle(img, x + 2.5, ty, max(1, pl - 6), 0.6, MOYEN2)
                ty += 2.5
    return img


MISES_EN_PAGE = [(n, p, k, s) for p, n in ((False, "Impportrait"), (True, "ImpPaysage"))
                 for k, s in ((1, ""), (2, "Horizontal"), (2, "Vertical"), (3, "Horizontal"), (3, "Vertical"),
                              (4, ""), (6, "Horizontal"), (6, "Vertical"))]


def images_skins(images):
    for nom, dessin in BOUTONS_LISTES:
        bande_boutons(15, dessin).png(os.path.join(images, nom + ".png"))
    tri_curseur().png(os.path.join(images, "TriCurseur.png"))
    for nom, paysage, pages, sens in MISES_EN_PAGE:
        mise_en_page(paysage, pages, sens).png(os.path.join(images, "%s%dTLX%s.png" % (nom, pages, sens)))


def petit_verrou(corps):
    """The lock of a week's cell (7 x 9): a shackle over a body, one shade."""
    img = Image(7, 9)
    remplir(img, lambda px, py: (dans_arrondi(px, py, 1, 0, 5, 6, 2.5) and
                                 not dans_arrondi(px, py, 2.2, 1.2, 2.6, 5, 1.3)), lambda _: corps, (0, 0, 7, 9))
    rectangle(img, 0, 4, 6.9, 4.9, corps)
    return img


def memo(trait_, fond):
    """The note of a week's cell (8 x 9): a page with a folded corner and two lines."""
    img = Image(8, 9)
    polygone(img, [(0, 0), (5.5, 0), (8, 2.5), (8, 9), (0, 9)], trait_)
    polygone(img, [(1, 1), (5, 1), (7, 3), (7, 8), (1, 8)], fond)
    rectangle(img, 2, 4, 3.9, 0.9, trait_)
    rectangle(img, 2, 6, 3.9, 0.9, trait_)
    return img


def symbole_cadenas(img, x, t, c):
    remplir(img, lambda px, py: (dans_arrondi(px - x, py, 4.5, 2, 7, 8, 3.5) and
                                 not dans_arrondi(px - x, py, 6.3, 3.8, 3.4, 6, 1.7)), lambda _: c, (x, 0, x + t, t))
    rectangle(img, 3, 7, 10, 7, c, x)


def symbole_cadenas_ouvert(img, x, t, c):
    """The padlock open: its shackle raised, its right leg out of the body."""
    remplir(img, lambda px, py: (dans_arrondi(px - x, py, 4.5, 0, 7, 8, 3.5) and
                                 not dans_arrondi(px - x, py, 6.3, 1.8, 3.4, 6, 1.7) and
                                 not (px - x > 9.5 and py > 3.5)), lambda _: c, (x, 0, x + t, t))
    rectangle(img, 3, 7, 10, 7, c, x)


def symbole_periode(img, x, t, c):
    """A small calendar page over a down arrow."""
    rectangle(img, 2, 2, 9, 1.9, c, x)
    for i in range(3):
        for j in range(2):
            rectangle(img, 2 + i * 3.4, 5 + j * 3, 1.9, 1.9, c, x)
    fleche(img, x + 7, 6, 9, "bas", c)


def choix_famille_bouton():
    """The grouping menu's button: six frames of 25 x 17 (the states of a flat image button),
    three lines of a list and a down arrow."""
    l, h = 25, 17
    img = Image(l * 6, h)
    etats = [(None, FONCEE), (None, GRIS), (MOYEN2, LIGHT), (CLAIRE, SOMBRE), (LEGERE, SOMBRE), (MOYEN1, SOMBRE)]
    for i, (fond, c) in enumerate(etats):
        x = i * l
        if fond:
            bouton_arrondi(img, x, 0, l, h, 3, FONCEE if i != 4 else MOYEN1, [fond])
        for j in range(3):
            rectangle(img, 4, 4 + j * 3.5, 9, 1.5, c, x)
        fleche(img, x + 13, 2, 12, "bas", c)
    return img
# The print preview's tool buttons, each drawn in a 22 x 22 frame starting at x.
def loupe(img, x, c):
    anneau(img, 9.5, 9.5, 6, 4.4, c, x)
    trait(img, 14, 14, 19, 19, 3, c, x)


def symbole_zoom_plus(img, x, c):
    loupe(img, x, c)
    rectangle(img, 6.5, 8.8, 6, 1.4, c, x)
    rectangle(img, 8.8, 6.5, 1.4, 6, c, x)


def symbole_zoom_moins(img, x, c):
    loupe(img, x, c)
    rectangle(img, 6.5, 8.8, 6, 1.4, c, x)


def feuille(img, x, c, gauche, haut, l, h):
    """A sheet: its outline with the corner folded down."""
    cadre(img, gauche, haut, l, h, c, x, 1.2)
    polygone(img, [(gauche + l - 4, haut), (gauche + l, haut + 4), (gauche + l - 4, haut + 4)], c, x)


def symbole_ajuster(img, x, c):
    feuille(img, x, c, 7.5, 6, 7, 10)
    for (a, b, sx, sy) in [(3, 3, 1, 1), (19, 3, -1, 1), (3, 19, 1, -1), (19, 19, -1, -1)]:
        trait(img, a, b, a + 3.5 * sx, b, 1.5, c, x)
        trait(img, a, b, a, b + 3.5 * sy, 1.5, c, x)


def symbole_largeur(img, x, c):
    feuille(img, x, c, 6, 3, 10, 16)
    trait(img, 4.5, 11, 17.5, 11, 1.5, c, x)
    polygone(img, [(2, 11), (6, 8), (6, 14)], c, x)
    polygone(img, [(20, 11), (16, 8), (16, 14)], c, x)


def symbole_taille_reelle(img, x, c):
    """"1:1", the page at its own size."""
    for gauche in (5, 14):
        rectangle(img, gauche + 1, 5, 1.8, 12, c, x)
        trait(img, gauche + 1.6, 5.6, gauche - 1, 8, 1.5, c, x)
    anneau(img, 11, 9, 1.1, 0, c, x)
    anneau(img, 11, 14, 1.1, 0, c, x)


def symbole_page(sens, barre):
    def dessin(img, x, c):
        if sens == "gauche":
            polygone(img, [(15, 5.5), (15, 16.5), (7.5, 11)], c, x)
        else:
            polygone(img, [(7, 5.5), (7, 16.5), (14.5, 11)], c, x)
        if barre:
            rectangle(img, 4.5 if sens == "gauche" else 15.5, 5.5, 1.8, 11, c, x)
    return dessin


def symbole_imprimante(img, x, c):
    cadre(img, 6.5, 3, 9, 5, c, x, 1.2)
    cadre(img, 2.5, 8, 17, 8, c, x, 1.6)
    anneau(img, 16.5, 11, 0.9, 0, c, x)
    rectangle(img, 6.5, 13.5, 9, 5.5, c, x)


OUTILS_APERCU = [("ImpZoom+", symbole_zoom_plus), ("ImpZoom-", symbole_zoom_moins), ("ImpAjuster", symbole_ajuster),
                 ("ImpZoomLargeur", symbole_largeur), ("Imp100%", symbole_taille_reelle),
                 ("ImpPagePremiere", symbole_page("gauche", True)), ("ImpPagePrecedente", symbole_page("gauche", False)),
                 ("ImpPageSuivante", symbole_page("droite", False)), ("ImpPageDerniere", symbole_page("droite", True)),
                 ("ImpParametres", symbole_imprimante)]


# The program's check marks (13 x 13), in their own colours: the lists draw them in cells and
# copy them as "X" or "(X)"; the framed ones are the two states of a check box drawn in a cell.
VERT, VERT_FONCE, ROUGE = (46, 160, 67), (22, 110, 40), (204, 37, 37)


def marque_coche(couleur, avec_cadre=False, vide=False):
    img = Image(13, 13)
    if avec_cadre:
        rectangle(img, 0, 0, 12.9, 12.9, GRIS_FONCE)
        rectangle(img, 1, 1, 10.9, 10.9, BLANC)
    if not vide:
        polygone(img, [(1.5, 6.5), (3.5, 4.5), (5.3, 6.6), (9.5, 1.8), (11.5, 3.8), (5.3, 10.8)], couleur)
    return img


def marque_croix(couleur):
    img = Image(13, 13)
    trait(img, 2.5, 2.5, 10.5, 10.5, 2.4, couleur)
    trait(img, 10.5, 2.5, 2.5, 10.5, 2.4, couleur)
    return img


# The export statuses of a course beside its counts (13 x 13): a timetable block for the course,
# a sheet of marks for the marking service, both overlapping for the course with its service.
BLEU_COURS, ORANGE_NOTES = (32, 115, 211), (230, 126, 14)


def bloc_cours(img, x, y, l, h):
    rectangle(img, x, y, l, h, BLEU_COURS)
    rectangle(img, x + 1.5, y + 2, l - 3, 1.1, BLANC)
    rectangle(img, x + 1.5, y + 4.5, l - 5, 1.1, BLANC)


def feuille_notes(img, x, y, l, h, bord=False):
    if bord:
        rectangle(img, x - 1, y - 1, l + 2, h + 2, BLANC)
    rectangle(img, x, y, l, h, ORANGE_NOTES)
    for k in range(3):
        rectangle(img, x + 1.5, y + 2 + 2.6 * k, l - 3, 1, BLANC)


def statut_export(cours, service):
    img = Image(13, 13)
    if cours and service:
        bloc_cours(img, 0, 0.5, 8.5, 7.5)
        feuille_notes(img, 5.5, 4, 7, 8.5, True)
    elif cours:
        bloc_cours(img, 0.5, 2, 11.5, 9)
    else:
        feuille_notes(img, 2.5, 0.5, 8, 11.5)
    return img


def retaillage_fenetre():
    """The grip in a window's lower right corner (12 x 12): three diagonals of dots."""
    img = Image(12, 12)
    for rang in range(3):
        for k in range(rang + 1):
            x, y = 9 - 3 * k, 9 - 3 * (rang - k)
            rectangle(img, x + 1, y + 1, 1.9, 1.9, BLANC)
            rectangle(img, x, y, 1.9, 1.9, GRIS_FONCE)
    return img


def operation(automatique):
    """The kind of an operation of a base's history (16 x 16): a turning arrow for an automatic
    one, a person for one made by hand."""
    img = Image(16, 16)
    if automatique:
        anneau(img, 8, 8, 6.2, 4, BLEU_COURS, 0, lambda px, py: not (px > 8 and py < 7.5))
        polygone(img, [(9, 0.8), (14.6, 4.6), (9, 8.2)], BLEU_COURS)
    else:
        anneau(img, 8, 4.6, 3, 0, VERT_FONCE)
        anneau(img, 8, 15.6, 6.2, 0, VERT_FONCE, 0, lambda px, py: py < 15)
    return img


def images_coches(images):
    for nom, img in [("CocheVerte", marque_coche(VERT)), ("CocheGrise", marque_coche(GRIS_FONCE)),
                     ("CocheVerteAvecCadre", marque_coche(VERT_FONCE, True)),
                     ("CocheVideAvecCadre", marque_coche(VERT, True, True)),
                     ("CocheCroixRouge", marque_croix(ROUGE)), ("CocheCroixGrise", marque_croix(GRIS_FONCE)),
                     ("RetaillageFenetre", retaillage_fenetre()),
                     ("CoursExportVACours&Service", statut_export(True, True)),
                     ("CoursExportVACours", statut_export(True, False)),
                     ("CoursExportVAService", statut_export(False, True)),
                     ("OperationAutomatique", operation(True)), ("OperationManuelle", operation(False))]:
        img.png(os.path.join(images, nom + ".png"))


# The mouse cursors (32 x 32, the hot spot at the arrow's tip, top left): the arrow, then the
# mark that tells what a click or a drop does there. Drawn in fixed colours: a cursor is not
# recoloured with the colour set.
C_NOIR = (0, 0, 0)
C_ROUGE, C_VERT, C_BLEU, C_ORANGE = (204, 37, 37), (40, 160, 40), (32, 115, 211), (238, 132, 2)


def cur_fleche(img):
    polygone(img, [(0.5, 0.5), (0.5, 17), (4.5, 13), (7.5, 19.5), (10, 18.5), (7, 12), (12.5, 12)], BLANC)
    polygone(img, [(1.5, 2.8), (1.5, 14.5), (4.7, 11.3), (7.9, 18.1), (8.7, 17.7), (5.6, 11), (10, 11)], C_NOIR)


def cur_pinceau(couleur):
    def dessin(img):
        trait(img, 28, 14, 20, 22, 2.4, (120, 80, 40))
        polygone(img, [(15.5, 22.5), (20.5, 20), (22.5, 24), (17, 29), (13.5, 29.5)], C_NOIR)
        polygone(img, [(16.3, 23), (20.2, 21.2), (21.5, 24), (17, 28.2), (14.6, 28.6)], couleur)
    return dessin


def cur_fleches(sens):
    vecteurs = {"bas": [(0, 1)], "haut": [(0, -1)], "droite": [(1, 0)], "gauche": [(-1, 0)],
                "vertical": [(0, -1), (0, 1)], "horizontal": [(-1, 0), (1, 0)]}
    def dessin(img):
        cx, cy = 22, 22
        for vx, vy in vecteurs[sens]:
            trait(img, cx, cy, cx + 6 * vx, cy + 6 * vy, 2, C_NOIR)
            bx, by = cx + 9 * vx, cy + 9 * vy
            polygone(img, [(bx, by), (bx - 3.5 * vx - 3.5 * vy, by - 3.5 * vy - 3.5 * vx),
                           (bx - 3.5 * vx + 3.5 * vy, by - 3.5 * vy + 3.5 * vx)], C_NOIR)
        rectangle(img, cx - 2.5, cy - 2.5, 5, 5, C_BLEU)
    return dessin


def cur_document(symbole):
    def dessin(img):
        rectangle(img, 15, 15, 12, 15, C_NOIR)
        rectangle(img, 16, 16, 10, 13, BLANC)
        for y in (19, 22, 25):
            trait(img, 18, y, 24, y, 1, GRIS_FONCE)
        symbole(img)
    return dessin


def cur_anneau(couleur, plein=False, barre=False):
    def dessin(img):
        anneau(img, 22, 22, 7.5, 0 if plein else 5, couleur)
        if barre:
            trait(img, 17, 27, 27, 17, 2.6, couleur)
    return dessin


def cur_croix(img):
    rectangle(img, 19.5, 14, 5, 16, C_ROUGE)
    rectangle(img, 14, 19.5, 16, 5, C_ROUGE)


def cur_clics(nombre):
    def dessin(img):
        for i in range(nombre):
            anneau(img, 19 + 6 * i, 23, 4, 2.6, C_BLEU)
    return dessin


def cur_souris(img):
    rectangle(img, 16, 15, 12, 16, C_NOIR)
    rectangle(img, 17, 16, 10, 14, BLANC)
    rectangle(img, 22, 16, 5, 6, C_ROUGE)


def cur_main(img):
    peau, bord = (236, 190, 140), (150, 100, 60)
    rectangle(img, 14, 19, 15, 11, bord)
    rectangle(img, 15, 20, 13, 9, peau)
    for x in (15, 18.5, 22, 25.5):
        rectangle(img, x - 0.5, 13.5, 3.4, 7, bord)
        rectangle(img, x, 14, 2.4, 7, peau)


def cur_horloge(img):
    anneau(img, 22, 22, 8, 6.4, C_ORANGE)
    anneau(img, 22, 22, 6.4, 0, BLANC)
    trait(img, 22, 22, 22, 17.5, 1.6, C_NOIR)
    trait(img, 22, 22, 25.5, 22, 1.6, C_NOIR)


def cur_cadenas(img):
    anneau(img, 22, 19, 4.5, 2.8, GRIS_FONCE, garder=lambda px, py: py < 19.5)
    rectangle(img, 16.5, 19, 11, 9, C_ORANGE)


def cur_inclure(img):
    rectangle(img, 14, 20, 15, 10, C_NOIR)
    rectangle(img, 15, 21, 13, 8, LEGERE)
    trait(img, 21.5, 12, 21.5, 21, 2, C_BLEU)
    polygone(img, [(17.5, 20), (25.5, 20), (21.5, 25)], C_BLEU)


def cur_etoile(img):
    polygone(img, [(22, 13), (24.5, 19.5), (31, 20), (26, 24.5), (28, 31), (22, 27), (16, 31), (18, 24.5),
                   (13, 20), (19.5, 19.5)], C_ORANGE)


def cur_engrenage(img):
    for dx, dy in ((0, -8), (0, 8), (-8, 0), (8, 0)):
        rectangle(img, 20 + dx, 20 + dy, 4, 4, GRIS_FONCE)
    anneau(img, 22, 22, 7, 0, GRIS_FONCE)
    anneau(img, 22, 22, 3, 0, BLANC)


def cur_plus(img):
    rectangle(img, 20.5, 14, 3, 15, C_VERT)
    rectangle(img, 14.5, 20, 15, 3, C_VERT)


def cur_ctrl_clic(img):
    rectangle(img, 13, 14, 11, 8, C_NOIR)
    rectangle(img, 14, 15, 9, 6, BLANC)
    trait(img, 16, 18, 21, 18, 1.2, C_NOIR)
    anneau(img, 26, 26, 4, 2.6, C_BLEU)


def cur_deplacer(img):
    polygone(img, [(19, 21), (25, 23.5), (19, 26)], C_BLEU)


def cur_ranger(img):
    rectangle(img, 18, 24, 7, 4, C_VERT)


def cur_detruire(img):
    trait(img, 17, 17, 26, 28, 2.4, C_ROUGE)
    trait(img, 26, 17, 17, 28, 2.4, C_ROUGE)


# By the number the program registers each under.
CURSEURS = [
    (1, "CurseurDoubleClic", cur_clics(2)), (2, "CurseurClicDroit", cur_souris),
    (3, "CurseurFlecheAvecPoigneeVersLeBas", cur_fleches("bas")),
    (4, "CurseurFlecheAvecPoigneeVersLeHaut", cur_fleches("haut")),
    (5, "CurseurFlecheAvecPoigneeDoubleVerticale", cur_fleches("vertical")),
    (6, "CurseurFlecheAvecPoigneeVersLaDroite", cur_fleches("droite")),
    (7, "CurseurFlecheAvecPoigneeVersLaGauche", cur_fleches("gauche")),
    (8, "CurseurFlecheAvecPoigneeDoubleHorizontale", cur_fleches("horizontal")),
    (9, "CurDeplacerFichier", cur_document(cur_deplacer)), (10, "CurRangerFichier", cur_document(cur_ranger)),
    (11, "CurDetruireFichier", cur_document(cur_detruire)), (12, "CurseurAbsence", cur_anneau(C_ROUGE, True)),
    (13, "CurseurRetard", cur_horloge), (14, "CurseurEclusion", cur_anneau(C_ORANGE)),
    (15, "CurseurSensInterdit", cur_anneau(C_ROUGE, barre=True)), (16, "CurseurPinceau", cur_pinceau(GRIS_FONCE)),
    (17, "CurseurPinceauBleu", cur_pinceau(C_BLEU)), (18, "CurseurPinceauMagenta", cur_pinceau((214, 0, 160))),
    (19, "CurseurPinceauViolet", cur_pinceau((120, 40, 180))),
    (20, "CurseurPinceauBleuClair", cur_pinceau((110, 190, 240))), (21, "CurseurPinceauOrange", cur_pinceau(C_ORANGE)),
    (22, "CurseurPinceauRouge", cur_pinceau(C_ROUGE)), (23, "CurseurPinceauVert", cur_pinceau(C_VERT)),
    (24, "CurseurCliclong", cur_anneau(C_BLEU, True)), (25, "CurseurMainOuverte", cur_main),
    (26, "CurseurCreationCours", cur_plus), (27, "CurseurInfirmerie", cur_croix), (28, "CurseurClic", cur_clics(1)),
    (29, "CurseurPinceauGris", cur_pinceau(GRIS)), (30, "CurseurAssistantActive", cur_etoile),
    (31, "CurseurPeriodeCloturee", cur_cadenas), (32, "CurseurPinceauBlanc", cur_pinceau(BLANC)),
    (33, "CurseurCtrl+Clic", cur_ctrl_clic), (34, "CurseurInclureDans", cur_inclure),
    (35, "CurseurDeplacerIci", cur_fleches("bas")), (36, "CurseurCalcul2", cur_engrenage)]


def images_curseurs(dossier):
    os.makedirs(dossier, exist_ok=True)
    for _, nom, marque in CURSEURS:
        img = Image(32, 32)
        marque(img)
        cur_fleche(img)
        img.png(os.path.join(dossier, nom + ".png"))


def main():
    peau = os.path.join(ICI, "standard")
    images = os.path.join(ICI, "images")
    for nom, dessin in [("bouton", bouton), ("champ", champ), ("liste", liste_deroulante),
                        ("defilement", barre_defilement), ("jauge", jauge), ("curseur", curseur),
                        ("panneau", panneau)]:
        dessin().png(os.path.join(peau, nom + ".png"))
    glyphe_valider().png(os.path.join(images, "Valider.png"))
    # The padlock in red, and its variant for colour-blind eyes in blue and orange.
    verrou((204, 37, 37), (153, 8, 8)).png(os.path.join(images, "VerrouRouge.png"))
    verrou((32, 115, 211), (238, 102, 2)).png(os.path.join(images, "DaltonienVerrouRouge.png"))
    images_fenetres(images)
    attention().png(os.path.join(images, "AttentionPetit.png"))
    # The arrows of the page control's scroll buttons and the gallery's tool buttons.
    for nom, sens in [("FlecheGauche", "gauche"), ("FlecheDroite", "droite")]:
        bande_boutons(16, lambda img, x, t, c, s=sens: fleche(img, x, 0, t, s, c)).png(
            os.path.join(images, nom + ".png"))
    bande_boutons(20, lambda img, x, t, c: coche(img, x + 2, c)).png(os.path.join(images, "BoutonValider.png"))
    images_skins(images)
    images_coches(images)
    # The week-set editor: the lock and the note of a week's cell, for dark and light cells;
    # its lock button, its period button, and the selection list's grouping button.
    petit_verrou((90, 90, 90)).png(os.path.join(images, "VerrouPeriodeActiveGris.png"))
    petit_verrou(BLANC).png(os.path.join(images, "VerrouPeriodeActiveBlanc.png"))
    memo((60, 60, 60), BLANC).png(os.path.join(images, "MemoPourObjetDomaine.png"))
    memo(BLANC, (60, 60, 60)).png(os.path.join(images, "MemoBlancPourObjetDomaine.png"))
    bande_boutons(16, symbole_cadenas).png(os.path.join(images, "VerrouillerApplicationDeverrouiller.png"))
    bande_boutons(16, symbole_cadenas_ouvert).png(os.path.join(images, "VerrouillerApplication.png"))
    bande_boutons(16, symbole_periode).png(os.path.join(images, "BtnPeriodeSkine.png"))
    choix_famille_bouton().png(os.path.join(images, "ChoixFamille.png"))
    for nom, symbole in OUTILS_APERCU:
        bande_boutons(22, lambda img, x, t, c, s=symbole: s(img, x, c)).png(os.path.join(images, nom + ".png"))
    images_curseurs(os.path.join(ICI, "curseurs"))


if __name__ == "__main__":
    main()
