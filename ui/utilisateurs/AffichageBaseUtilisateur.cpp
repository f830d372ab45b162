#include "ui/utilisateurs/AffichageBaseUtilisateur.h"

#include <limits>

namespace {

using T = TypeEnumTableDeBaseUtilisateur;
constexpr int32_t NiveauHorsArbre = std::numeric_limits<int32_t>::max();
constexpr TColor Noir = 0x000000, Blanc = 0xFFFFFF, Gris = 0x808080;

// The skin's set, the library's default set without one.
const TJeuxCouleurs& JeuDeListe(const TCouleursListeBaseUtilisateur& AListe) {
    return AListe.AvecListeSkinnee && AListe.JeuDuSkin ? *AListe.JeuDuSkin : JeuCouleurs(JeuCouleursGris);
}

} // namespace

void TypeAffichageBaseUtilisateur::Initialiser() { *this = TypeAffichageBaseUtilisateur(); }

int32_t TypeAffichageBaseUtilisateur::Niveau(bool AbReel) const {
    if (Article.NumeroArticle == 0 && !AbReel) return NiveauHorsArbre;
    switch (Article.TableBaseUtilisateur) {
    case T::tbuGroupeUtilisateurs: return 1;
    case T::tbuUtilisateur: return 2;
    default: return NiveauHorsArbre;
    }
}

TFontStyles TypeAffichageBaseUtilisateur::Style(bool) const {
    switch (Article.TableBaseUtilisateur) {
    case T::tbuGroupeUtilisateurs: return {fsBold};
    case T::tbuUtilisateur: return {fsItalic};
    default: return {};
    }
}

TColor TypeAffichageBaseUtilisateur::CouleurdeFond(const TCouleursListeBaseUtilisateur& AListe,
                                                   TListTlxDrawState AState, bool AbRappelAutreNiveau) const {
    if (AState.Contains(gdSelected)) return AListe.PinceauCanevas;
    if (AbRappelAutreNiveau) {
        if (!AListe.AvecListeSkinnee) return Blanc;
        return AListe.JeuDuSkin ? AListe.JeuDuSkin->CouleurLegere : Gris;
    }
    const TJeuxCouleurs& jeu = JeuDeListe(AListe);
    switch (Article.TableBaseUtilisateur) {
    case T::tbuGroupeUtilisateurs: return jeu.CouleurFoncee;
    case T::tbuUtilisateur: return jeu.CouleurLight;
    default: return jeu.CouleurLegere;
    }
}

TColor TypeAffichageBaseUtilisateur::CouleurDePolice(const TCouleursListeBaseUtilisateur& AListe,
                                                     TListTlxDrawState AState, bool AbRappelAutreNiveau) const {
    if (AState.Contains(gdSelected)) return AListe.PoliceCanevas;
    if (AbRappelAutreNiveau) return JeuDeListe(AListe).CouleurMoyen1;
    switch (Article.TableBaseUtilisateur) {
    case T::tbuGroupeUtilisateurs:
    case T::tbuUtilisateur: return Noir;
    default: return Blanc;
    }
}

String TypeAffichageBaseUtilisateur::GetNom() const {
    if (NumeroAffichage == 0) return String();
    switch (Article.TableBaseUtilisateur) {
    case T::tbuGroupeUtilisateurs: return Article.NomGroupeUtilisateurs;
    case T::tbuUtilisateur: return Article.NomUtilisateur;
    case T::tbuProfilServeur: return Article.NomProfilServeur;
    default: return String();
    }
}

bool TypeAffichageBaseUtilisateur::EstGroupe() const {
    return NumeroAffichage != 0 && Article.TableBaseUtilisateur == T::tbuGroupeUtilisateurs && NumeroGroupe != 0;
}
