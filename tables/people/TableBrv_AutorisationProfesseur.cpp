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

TypeAutorisationProfesseur TXiAutorisationProfesseur::ProfilPredefini(TypeOrigineCreationAutorisationProfesseur AOrigine) {
    TypeAutorisationProfesseur profil;
    RemplirArticleDefaut(profil);
    profil.OrigineCreation = AOrigine;
    profil.Libelle = LibelleOrigineCreation(AOrigine);
    profil.AutTlx = DroitsTlxDeLOrigine(AOrigine);
    const bool profil2 = AOrigine == OCAPr_Pre_Profil2;

    // Every right the profile does not give is off.
    TypeAutorisationKelvora& kelvora = profil.AutKelvora;
    kelvora = {};
    kelvora.SaisieNotes = true;
    kelvora.CreationSousService = true;
    kelvora.AccesHistorique = true;
    kelvora.AccesAssistantSaisie = true;
    kelvora.AccesCorrecteurOrthographique = true;
    if (profil2) {
        kelvora.AutProfPrincipal.SaisieAppGenerale = true;
        kelvora.AutProfPrincipal.ImpressionBulletin = true;
        kelvora.AutProfPrincipal.SaisieOrientation = true;
    }

    TypeAutorisationModeEnseignant& mode = profil.AutModeEnseignant;
    mode = {};
    for (bool* droit : {&mode.SaisieNotes, &mode.CreationSousService, &mode.AccesOrientation, &mode.AccesHistorique,
                        &mode.AccesAgenda, &mode.AccesMenu, &mode.AccesAssistantSaisie,
                        &mode.AccesCorrecteurOrthographique, &mode.AutAbsence.AccederAbsencesSemaineEnCours,
                        &mode.AutAbsence.AutoriserSaisie, &mode.AutAbsence.SaisirAbsenceHorsDeSesCours,
                        &mode.AutAbsence.SaisieExclusion, &mode.AutCahierDeTexte.SaisieCahierDeTexte,
                        &mode.AutProfPrincipal.AccesModeConseilDeClasse, &mode.AutNet.AccesActualites,
                        &mode.AccesNotesEtDevoirs, &mode.ModifierFicheService, &mode.ModifierFicheProf})
        *droit = true;
    AutoriserCompetencesProfesseur(mode.AutCompetence);
    if (profil2) {
        for (bool* droit : {&mode.AccesServiceAutreProfs, &mode.AccesPhotoEleve, &mode.AutAbsence.AccederToutesAbsences,
                            &mode.AutAbsence.AccederStatistiqueParClasse, &mode.AutAbsence.SaisieObservation,
                            &mode.AutAbsence.SaisiePassageInfirmerie, &mode.AutAbsence.SaisieDefautCDC,
                            &mode.AutAbsence.SaisieObservationAuxParents, &mode.AutAbsence.AfficherSaisieCreneau,
                            &mode.AutAbsence.AfficherSaisieJournee, &mode.AutProfPrincipal.SaisieAppGenerale,
                            &mode.AutProfPrincipal.ModifPhotoEleve, &mode.AutProfPrincipal.ImpressionBulletin,
                            &mode.AutProfPrincipal.SaisieOrientation})
            *droit = true;
    } else {
        mode.MasquerAppreciation = true;
        mode.AutCahierDeTexte.TailleMaxDocJoint = 5000;
    }

    TypeAutorisationModeEnseignant& internet = profil.AutInternet;
    internet = {};
    for (bool* droit :
         {&internet.SaisieNotes, &internet.AccesHistorique, &internet.AccesAgenda, &internet.AccesMenu,
          &internet.AccesAssistantSaisie, &internet.AutAbsence.AutoriserSaisie,
          &internet.AutAbsence.SaisirAbsenceHorsDeSesCours, &internet.AutAbsence.SaisieExclusion,
          &internet.AutCahierDeTexte.SaisieCahierDeTexte, &internet.AutoriserTelechargementClient,
          &internet.AutNet.AccesActualites, &internet.AccesNotesEtDevoirs, &internet.ModifierFicheService,
          &internet.AccesExportICAL, &internet.ModifierFicheProf, &internet.AccesVacances})
        *droit = true;
    internet.AutCahierDeTexte.TailleMaxDocJoint = 5000;
    AutoriserCompetencesProfesseur(internet.AutCompetence);
    if (profil2) internet.AutProfPrincipal.SaisieAppGenerale = true;
    return profil;
}

void TXiAutorisationProfesseur::TrouverOuCreerPredefinis(bool ARechercheSeule) {
    // Each profile on its own: one that cannot be made or marked leaves the other settled.
    for (TypeOrigineCreationAutorisationProfesseur origine : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2}) {
        if (ChercherParOrigine(origine) != 0) continue;
        try {
            // A profile of that label becomes the predefined one, also when only looking.
            if (const uint32_t numero = ChercherParLibelle(LibelleOrigineCreation(origine))) {
                TypeAutorisationProfesseur profil;
                LireArticle(numero, profil);
                profil.OrigineCreation = origine;
                ModifierArticle(numero, profil);
            } else if (!ARechercheSeule) {
                TypeAutorisationProfesseur profil = ProfilPredefini(origine);
                CreerArticle(profil);
            }
        } catch (const Exception&) {
        }
    }
}
