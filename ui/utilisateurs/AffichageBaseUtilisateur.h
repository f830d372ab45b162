#pragma once
// One row of the lists that show the user base as a two-level tree, each group followed by
// its users: its level, name, font style and colours in a skinned list.
//
// The row reads what the list gives through TCouleursListeBaseUtilisateur: the canvas colours
// of a selected cell, and the colour set of the skin of the skinned list that owns the list
// control (none when the list belongs to no skinned list or that one has no skin data).

#include "foundation/graphics/VqConstantes.h"
#include "foundation/text/TypesAffichage.h"
#include "ui/controls/VclListe.h"

#include <cstdint>

// The user-base tables, in the order (and with the ordinals) of the user base's own.
enum class TypeEnumTableDeBaseUtilisateur : uint8_t {
    tbuProfilServeur,
    tbuUtilisateur,
    tbuGroupeUtilisateurs,
    tbuAffectationUtilisateur
};

// The article shown: its number (0: none), its table and the names the rows show.
struct TypeArticleAfficheBaseUtilisateur {
    uint32_t NumeroArticle = 0;
    TypeEnumTableDeBaseUtilisateur TableBaseUtilisateur = TypeEnumTableDeBaseUtilisateur::tbuProfilServeur;
    String NomProfilServeur;
    String NomUtilisateur;
    String NomGroupeUtilisateurs;
};

struct TCouleursListeBaseUtilisateur {
    TColor PinceauCanevas = 0; // the canvas's brush and font as they stand
    TColor PoliceCanevas = 0;
    bool AvecListeSkinnee = false;               // the list control belongs to a skinned list
    const TJeuxCouleurs* JeuDuSkin = nullptr;    // that list's skin set; nil without skin data
};

struct TypeAffichageBaseUtilisateur {
    int32_t FChampTri = 0;
    bool EstVisible = false;
    bool EstDeploye = false;
    bool EstEnCreation = false;
    uint32_t NumeroGroupe = 0;
    uint32_t NumeroAffichage = 0;
    TypeArticleAfficheBaseUtilisateur Article;

    // Every field back to zero, the strings released.
    void Initialiser();
    int32_t Niveau(bool AbReel) const;
    TFontStyles Style(bool AbRappelAutreNiveau) const;
    TColor CouleurdeFond(const TCouleursListeBaseUtilisateur& AListe, TListTlxDrawState AState,
                         bool AbRappelAutreNiveau) const;
    TColor CouleurDePolice(const TCouleursListeBaseUtilisateur& AListe, TListTlxDrawState AState,
                           bool AbRappelAutreNiveau) const;
    String GetNom() const;
    bool EstGroupe() const;
};
