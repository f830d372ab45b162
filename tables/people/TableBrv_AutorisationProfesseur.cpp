#include "tables/people/TableBrv_AutorisationProfesseur.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/text/ChainesRessources.h"
#include "tables/common/ConversionDroitsProf.h"

TLX_CLASS_IMPL(TXiAutorisationProfesseur_Base)
TLX_CLASS_IMPL(TXiAutorisationProfesseur)

namespace {
TLX_RESOURCESTRING(TableBrv_AutorisationProfesseur, RS_AutorisationProfesseurProfil1, u"Profil 1")
TLX_RESOURCESTRING(TableBrv_AutorisationProfesseur, RS_AutorisationProfesseurProfil2, u"Profil 2")

// The competence entries a teacher may enter by default, from SaisirCompetences to
// SaisirPilierPerso, and the evaluations.
void AutoriserCompetencesProfesseur(TypeAutorisationCompetence& ACompetence) {
    for (bool* droit : {&ACompetence.SaisirCompetences, &ACompetence.SaisirPilier1, &ACompetence.SaisirNiveauA2,
                        &ACompetence.SaisirPilier3, &ACompetence.SaisirPilier4, &ACompetence.SaisirPilier5,
                        &ACompetence.SaisirPilier6, &ACompetence.SaisirPilier7, &ACompetence.SaisirPilierPerso,
                        &ACompetence.SaisirEvaluations})
        *droit = true;
}

// The defaults shared by the teacher mode and the web space.
void AutoriserModeEnseignant(TypeAutorisationModeEnseignant& AMode) {
    AMode.SaisieNotes = true;
    AMode.AccesAssistantSaisie = true;
    AMode.AccesNotesEtDevoirs = true;
    AMode.ModifierFicheService = true;
    AMode.AutCahierDeTexte.SaisieCahierDeTexte = true;
    AMode.AutCahierDeTexte.JoindreDocument = true;
    AMode.AutCahierDeTexte.TailleMaxDocJoint = 5000;
    AutoriserCompetencesProfesseur(AMode.AutCompetence);
}

// The functional rights of a profile of that origin, from the rights converter; none when it is
// not registered.
TBytes DroitsTlxDeLOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine) {
    TBytes droits;
    if (ComPtr<IConversionDroitProfDeTlx> conversion = ExtensionDe<IConversionDroitProfDeTlx>())
        conversion->DroitsParDefautProf(int32_t(AOrigine), droits);
    return droits;
}
} // namespace

TXiAutorisationProfesseur_Base::TXiAutorisationProfesseur_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiAutorisationProfesseur::RemplirArticleDefaut(TypeAutorisationProfesseur& ARecord) {
    TXiAutorisationProfesseur_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCAPr_Utilisateur;

    TypeAutorisationKelvora& kelvora = ARecord.AutKelvora;
    kelvora.SaisieNotes = true;
    kelvora.CreationSousService = true;
    kelvora.AccesAssistantSaisie = true;
    kelvora.AccesCorrecteurOrthographique = true;

    TypeAutorisationModeEnseignant& mode = ARecord.AutModeEnseignant;
    AutoriserModeEnseignant(mode);
    mode.CreationSousService = true;
    mode.AccesPhotoEleve = true;
    mode.AccesCorrecteurOrthographique = true;
    mode.AutProfPrincipal.ModifPhotoEleve = true;

    AutoriserModeEnseignant(ARecord.AutInternet);

    ARecord.AutTlx = DroitsTlxDeLOrigine(ARecord.OrigineCreation);
    ARecord.DeconnexionAuto = true;
    ARecord.DelaiDeconnexion = 1800;
}

bool TXiAutorisationProfesseur::EstModifiable(uint32_t ANumero) {
    TArticle<TypeAutorisationProfesseur>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCAPr_Utilisateur;
}

uint32_t TXiAutorisationProfesseur::ChercherParOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine) {
    return AOrigine == OCAPr_Utilisateur ? 0 : ::ChercherParOrigine(IndexOrigine, AOrigine);
}

uint32_t TXiAutorisationProfesseur::ChercherParLibelle(const String& ALibelle) {
    TypeAutorisationProfesseur cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

String TXiAutorisationProfesseur::LibelleOrigineCreation(TypeOrigineCreationAutorisationProfesseur AOrigine) {
    switch (AOrigine) {
    case OCAPr_Pre_Profil1:
        return RS_AutorisationProfesseurProfil1;
    case OCAPr_Pre_Profil2:
        return RS_AutorisationProfesseurProfil2;
    default:
        return String();
    }
}

void TXiAutorisationProfesseur::TrouverOuCreerPredefinis(bool ARechercheSeule) {
    for (TypeOrigineCreationAutorisationProfesseur origine : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2}) {
        if (ChercherParOrigine(origine) != 0 || ARechercheSeule) continue;
        const String libelle = LibelleOrigineCreation(origine);
        TypeAutorisationProfesseur profil;
        if (const uint32_t numero = ChercherParLibelle(libelle)) {
            LireArticle(numero, profil);
            profil.OrigineCreation = origine;
            ModifierArticle(numero, profil);
        } else {
            RemplirArticleDefaut(profil);
            profil.OrigineCreation = origine;
            profil.Libelle = libelle;
            profil.AutTlx = DroitsTlxDeLOrigine(origine);
            CreerArticle(profil);
        }
    }
}
