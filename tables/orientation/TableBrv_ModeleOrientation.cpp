#include "tables/orientation/TableBrv_ModeleOrientation.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiModeleOrientation_Base)
TLX_CLASS_IMPL(TXiModeleOrientation)

namespace {
TLX_RESOURCESTRING(TableBrv_ModeleOrientation, RS_ModeleStandard, u"Standard")
TLX_RESOURCESTRING(TableBrv_ModeleOrientation, RS_ModeleCSP, u"CSP")
TLX_RESOURCESTRING(TableBrv_ModeleOrientation, RS_ModeleSecteur, u"Secteur")
TLX_RESOURCESTRING(TableBrv_ModeleOrientation, RS_ModeleEtablissementOrigine, u"Etablissement d'origine")
TLX_RESOURCESTRING(TableBrv_ModeleOrientation, RS_ModeleFillesGarcons, u"Filles/Garçons")

using TColonnesParRangModele = TypeColonneStatOrientationClasse[15];

// The columns of the predefined templates made with their own layout, from rank 1 to 15.
constexpr TColonnesParRangModele ColonnesModeleCSP = {ColStatOrientationClasseCSP,
                                                      ColStatOrientationClasseNature,
                                                      ColStatOrientationClasseOrientation,
                                                      ColStatOrientationClasseSpecialite,
                                                      ColStatOrientationClasseNiveau,
                                                      ColStatOrientationClasseClasse,
                                                      ColStatOrientationClasseEleve,
                                                      ColStatOrientationClasseSexe,
                                                      ColStatOrientationClasseEtablissementOrigine,
                                                      ColStatOrientationClasseZone,
                                                      ColStatOrientationClasseSecteurDActivite,
                                                      ColStatOrientationClasseOptions,
                                                      ColStatOrientationClasseCycle,
                                                      ColStatOrientationClasseEtablissement,
                                                      ColStatOrientationClasseOrigine};
constexpr TColonnesParRangModele ColonnesModeleSecteur = {ColStatOrientationClasseSecteurDActivite,
                                                          ColStatOrientationClasseOrientation,
                                                          ColStatOrientationClasseSpecialite,
                                                          ColStatOrientationClasseSexe,
                                                          ColStatOrientationClasseNature,
                                                          ColStatOrientationClasseNiveau,
                                                          ColStatOrientationClasseClasse,
                                                          ColStatOrientationClasseEleve,
                                                          ColStatOrientationClasseEtablissementOrigine,
                                                          ColStatOrientationClasseZone,
                                                          ColStatOrientationClasseCSP,
                                                          ColStatOrientationClasseOptions,
                                                          ColStatOrientationClasseCycle,
                                                          ColStatOrientationClasseEtablissement,
                                                          ColStatOrientationClasseOrigine};
constexpr TColonnesParRangModele ColonnesModeleEtablissementOrigine = {
    ColStatOrientationClasseEtablissementOrigine,
    ColStatOrientationClasseOrigine,
    ColStatOrientationClasseEleve,
    ColStatOrientationClasseClasse,
    ColStatOrientationClasseSpecialite,
    ColStatOrientationClasseOptions,
    ColStatOrientationClasseEtablissement,
    ColStatOrientationClasseNiveau,
    ColStatOrientationClasseNature,
    ColStatOrientationClasseOrientation,
    ColStatOrientationClasseSexe,
    ColStatOrientationClasseZone,
    ColStatOrientationClasseSecteurDActivite,
    ColStatOrientationClasseCSP,
    ColStatOrientationClasseCycle};
constexpr TColonnesParRangModele ColonnesModeleFillesGarcons = {
    ColStatOrientationClasseSexe,          ColStatOrientationClasseOrientation,
    ColStatOrientationClasseEleve,         ColStatOrientationClasseClasse,
    ColStatOrientationClasseSpecialite,    ColStatOrientationClasseOptions,
    ColStatOrientationClasseEtablissement, ColStatOrientationClasseNiveau,
    ColStatOrientationClasseNature,        ColStatOrientationClasseEtablissementOrigine,
    ColStatOrientationClasseZone,          ColStatOrientationClasseSecteurDActivite,
    ColStatOrientationClasseCSP,           ColStatOrientationClasseCycle,
    ColStatOrientationClasseOrigine};

void RendreColonnesVisiblesParDefaut(TypeModeleOrientation& AModele) {
    for (bool& visible : AModele.TabVisibleCol) visible = true;
    AModele.TabLargeurCol = LargeursParDefautColonnesStatOrientation;
}
} // namespace

const TTableauIndexe<TypeColonneStatOrientationClasse, const char16_t*> TitresColonnesStatOrientation = {
    {u"Niveau", u"Classe", u"Nature", u"Orientation", u"Spécialité", u"Elève", u"Sexe", u"Dernier étab fréq",
     u"Zone", u"Secteur Activité", u"CSP", u"Options", u"Cycle", u"Etab Accueil", u"Origine"}};

const TypeTableauLargeurColonnesOrientation LargeursParDefautColonnesStatOrientation = {{
    {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}}, // Niveau
    {{60, 60, 80, 112, 112, 112, 112, 112, 112, 112}}, // Classe
    {{80, 80, 80, 82, 82, 82, 82, 82, 82, 82}},        // Nature
    {{60, 60, 80, 112, 112, 112, 112, 112, 112, 112}}, // Orientation
    {{60, 60, 80, 112, 112, 112, 112, 112, 112, 112}}, // Specialite
    {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}}, // Eleve
    {{30, 30, 30, 40, 40, 40, 40, 40, 40, 40}},        // Sexe
    {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}}, // EtablissementOrigine
    {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}}, // Zone
    {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}}, // SecteurDActivite
    {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}}, // CSP
    {{80, 80, 80, 100, 100, 100, 100, 100, 100, 100}}, // Options
    {{85, 85, 85, 50, 50, 50, 50, 50, 50, 50}},        // Cycle
    {{50, 60, 80, 120, 120, 120, 120, 120, 120, 120}}, // Etablissement
    {{40, 40, 50, 60, 60, 60, 60, 60, 60, 60}},        // Origine
}};

TXiModeleOrientation_Base::TXiModeleOrientation_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiModeleOrientation::RemplirArticleDefaut(TypeModeleOrientation& ARecord) {
    TXiModeleOrientation_Base::RemplirArticleDefaut(ARecord);
    for (uint32_t c = 0; c < TypeTableauRangColonnesOrientation::Taille; ++c)
        ARecord.TabRangCol.Elements[c] = c + 1;
    RendreColonnesVisiblesParDefaut(ARecord);
}

bool TXiModeleOrientation::EstModeleUtilisateur(uint32_t ANumero) const {
    TArticle<TypeModeleOrientation>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCMO_Utilisateur;
}

uint32_t TXiModeleOrientation::ChercherParLibelle(const String& ALibelle) {
    TypeModeleOrientation cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

uint32_t TXiModeleOrientation::ModeleDOrigine(TypeOrigineCreationModeleOrientation AOrigine) {
    return AOrigine == OCMO_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

TypeModeleOrientation TXiModeleOrientation::ModelePredefini(TypeOrigineCreationModeleOrientation AOrigine) {
    TypeModeleOrientation modele;
    RemplirArticleDefaut(modele);
    modele.OrigineCreation = AOrigine;
    modele.Libelle = LibelleModelePredefini(AOrigine);
    const TColonnesParRangModele* colonnes = nullptr;
    switch (AOrigine) {
    case OCMO_Pre_CSP:
        colonnes = &ColonnesModeleCSP;
        break;
    case OCMO_Pre_Secteur:
        colonnes = &ColonnesModeleSecteur;
        break;
    case OCMO_Pre_EtablissementOrigine:
        colonnes = &ColonnesModeleEtablissementOrigine;
        break;
    case OCMO_Pre_FillesGarcons:
        colonnes = &ColonnesModeleFillesGarcons;
        break;
    case OCMO_Utilisateur:
    case OCMO_Pre_Standard:
        break;
    }
    if (colonnes)
        for (uint32_t rang = 0; rang < std::size(*colonnes); ++rang)
            modele.TabRangCol[(*colonnes)[rang]] = rang + 1;
    return modele;
}

std::vector<uint32_t> TXiModeleOrientation::TrouverOuCreerModelesPredefinis(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (uint8_t o = OCMO_Pre_Standard; o <= OCMO_Pre_FillesGarcons; ++o) {
        const auto origine = TypeOrigineCreationModeleOrientation(o);
        uint32_t numero = ModeleDOrigine(origine);
        if (numero == 0) {
            TypeModeleOrientation modele = ModelePredefini(origine);
            numero = ChercherParLibelle(modele.Libelle);
            // A user template under the label of one of the two last ones stays the user's.
            const bool reprendLibelle = origine <= OCMO_Pre_Secteur;
            if (numero != 0 && !reprendLibelle) {
                numero = 0;
            } else if (!ARechercheSeule) {
                if (numero == 0) {
                    numero = CreerArticle(modele);
                } else {
                    TypeModeleOrientation existant;
                    LireArticle(numero, existant);
                    existant.OrigineCreation = origine;
                    // The standard template shows every column at the default widths, in the
                    // ranks it had.
                    if (origine == OCMO_Pre_Standard) RendreColonnesVisiblesParDefaut(existant);
                    ModifierArticle(numero, existant);
                }
            }
        }
        numeros.push_back(numero);
    }
    return numeros;
}

String TXiModeleOrientation::LibelleModelePredefini(TypeOrigineCreationModeleOrientation AOrigine) {
    const TChaineRessource* libelles[] = {&RS_ModeleStandard, &RS_ModeleCSP, &RS_ModeleSecteur,
                                          &RS_ModeleEtablissementOrigine, &RS_ModeleFillesGarcons};
    return AOrigine == OCMO_Utilisateur || size_t(AOrigine) > std::size(libelles)
               ? String()
               : String(*libelles[AOrigine - 1]);
}

TypeOrigineCreationModeleOrientation
TXiModeleOrientation::OrigineDeLibelleModeleOrientation(const String& ALibelle) {
    static const struct {
        const char16_t* Libelle;
        TypeOrigineCreationModeleOrientation Origine;
    } Reconnus[] = {
        {u"Standard", OCMO_Pre_Standard},
        {u"CSP", OCMO_Pre_CSP},
        {u"Secteur", OCMO_Pre_Secteur},
    };
    const String libelle = Trim(ALibelle);
    for (const auto& r : Reconnus)
        if (AnsiSameText(libelle, r.Libelle)) return r.Origine;
    return OCMO_Utilisateur;
}
