#include "tables/references/TableBrv_Civilite.h"

#include "data/settings/ParametresBrv.h"
#include "foundation/text/ChainesRessources.h"
#include "tables/pattern/RechercheTolerante.h"

TLX_CLASS_IMPL(TXiCivilite_Base)
TLX_CLASS_IMPL(TXiCivilite)

namespace {
TLX_RESOURCESTRING(TableBrv_Civilite, RS_CiviliteMonsieur, u"M.")
TLX_RESOURCESTRING(TableBrv_Civilite, RS_CiviliteMademoiselle, u"Mlle")
TLX_RESOURCESTRING(TableBrv_Civilite, RS_CiviliteMadame, u"Mme")
TLX_RESOURCESTRING(TableBrv_Civilite, RS_CiviliteMonsieurMadame, u"M. et Mme")

constexpr TypeOrigineCreationCivilite OriginesPredefiniesCivilite[] = {OCC_Pre_Monsieur, OCC_Pre_Mademoiselle,
                                                                       OCC_Pre_Madame, OCC_Pre_MonsieurMadame};

// The labels of older layouts by country: Monsieur, Mademoiselle, Madame, then the couple
// of this product's layout before 16.00.
struct TypeLibellesCivilitePays {
    const char16_t* Libelles[4];
};

TypeLibellesCivilitePays LibellesCiviliteDuPays(TypePaysDistribution APays) {
    switch (APays) {
    case ITALIE:
        return {{u"Prof.", u"Prof.ssa", u"Sig", u"Prof., Prof.ssa"}};
    case ANGLETERRE:
        return {{u"Mr", u"Ms", u"Ms", u"Mr, Mrs"}};
    default:
        return {{u"M.", u"Mlle", u"Mme", u"M,Mme"}};
    }
}
} // namespace

TXiCivilite_Base::TXiCivilite_Base() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiCivilite::RemplirArticleDefaut(TypeCivilite& ARecord) {
    TXiCivilite_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCC_Utilisateur;
}

void TXiCivilite::Vider() {
    TXiCivilite_Base::Vider();
    FNumerosPredefinis.Clear();
}

uint32_t TXiCivilite::ChercherParNom(const String& ANom, bool AToleranceAccents) {
    if (AToleranceAccents) return ChercherParNomTolerant<TypeCivilite, &TypeCivilite::Nom>(IndexNom, ANom);
    TypeCivilite cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}

bool TXiCivilite::ANomRenseigne(uint32_t ANumero) const {
    TArticle<TypeCivilite>* article;
    return TryGetArticle(ANumero, article) && !Trim(article->Contenu().Nom).empty();
}

String TXiCivilite::LibelleOrigineCreation(TypeOrigineCreationCivilite AOrigine) {
    switch (AOrigine) {
    case OCC_Pre_Monsieur:
        return RS_CiviliteMonsieur;
    case OCC_Pre_Mademoiselle:
        return RS_CiviliteMademoiselle;
    case OCC_Pre_Madame:
        return RS_CiviliteMadame;
    case OCC_Pre_MonsieurMadame:
        return RS_CiviliteMonsieurMadame;
    default:
        return String();
    }
}

TypeOrigineCreationCivilite TXiCivilite::OrigineCreationDepuisTexte(const String& ATexte) {
    const String texte = Trim(ATexte);
    for (TypeOrigineCreationCivilite origine : OriginesPredefiniesCivilite)
        if (AnsiSameText(texte, LibelleOrigineCreation(origine))) return origine;
    return OCC_Utilisateur;
}

TypeOrigineCreationCivilite TXiCivilite::OrigineCreationDepuisTexteParPays(const String& ATexte,
                                                                          uint32_t AGenreFormat) {
    return OrigineCreationDepuisTexteParPays(ATexte, AGenreFormat, GetPaysDistribution());
}

TypeOrigineCreationCivilite TXiCivilite::OrigineCreationDepuisTexteParPays(const String& ATexte,
                                                                          uint32_t AGenreFormat,
                                                                          TypePaysDistribution APays) {
    const String texte = Trim(ATexte);
    const TypeLibellesCivilitePays pays = LibellesCiviliteDuPays(APays);
    for (size_t i = 0; i < 3; ++i)
        if (AnsiSameText(texte, pays.Libelles[i])) return OriginesPredefiniesCivilite[i];
    if ((AGenreFormat == FormatNotesAvant12 && AnsiSameText(texte, u"M. et Mme")) ||
        (AGenreFormat == FormatTlxAvant16 && AnsiSameText(texte, pays.Libelles[3])))
        return OCC_Pre_MonsieurMadame;
    return OCC_Utilisateur;
}

void TXiCivilite::TrouverOuCreerPredefinies(bool ARechercheSeule, bool ARenommerMonsieurMadame) {
    // Each row on its own: one that cannot be made or renamed leaves the others settled.
    for (TypeOrigineCreationCivilite origine : OriginesPredefiniesCivilite) {
        const String libelle = LibelleOrigineCreation(origine);
        uint32_t numero = ChercherParOrigine(IndexOrigine, origine);
        if (numero != 0) {
            if (origine == OCC_Pre_MonsieurMadame && ARenommerMonsieurMadame && !ARechercheSeule) {
                try {
                    TypeCivilite civilite;
                    LireArticle(numero, civilite);
                    civilite.Nom = libelle;
                    ModifierArticle(numero, civilite);
                } catch (const Exception&) {
                }
            }
        } else {
            numero = ChercherParNom(libelle);
            if (!ARechercheSeule) {
                try {
                    TypeCivilite civilite;
                    if (numero != 0)
                        LireArticle(numero, civilite);
                    else {
                        RemplirArticleDefaut(civilite);
                        civilite.Nom = libelle;
                    }
                    civilite.OrigineCreation = origine;
                    if (numero != 0)
                        ModifierArticle(numero, civilite);
                    else
                        numero = CreerArticle(civilite);
                } catch (const Exception&) {
                }
            }
        }
        if (numero != 0) AjouterNumeroPredefini(numero);
    }
}
