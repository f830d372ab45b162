#include "verification/VerificateurBaseBrv.h"

#include "data/verification/OptionsVerification.h"
#include "data/verification/VerificationUnitaire.h"
#include "data/xi/BaseXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Assert.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"

TLX_CLASS_IMPL(TVerificateurBaseCP)
TLX_CLASS_IMPL(TVerificateurBaseBrv)

namespace verificateur_base_brv {

constexpr const char16_t* OrdreCP[] = {
    u"TVerificateurEnteteCP",     u"TVerificateurLettreEnvoyeeCP", u"TVerificateurLettreTypeCP",
    u"TVerificateurRapportDImport", u"TVerificateurSignatureCP",   u"TVerificateurSMSEnvoyeCP",
};

constexpr const char16_t* OrdreBrv[] = {
    u"TVerificateurAbsenceEleve",
    u"TVerificateurAbsenceFormatGEP",
    u"TVerificateurAbsenceInternat",
    u"TVerificateurAbsenceRepas",
    u"TVerificateurAbsenceRessource",
    u"TVerificateurAlignementMatierePrevisionnel",
    u"TVerificateurAlignementPrevisionnel",
    u"TVerificateurAlternance",
    u"TVerificateurAnnulationCours",
    u"TVerificateurAppreciation",
    u"TVerificateurAppreciationAnnuelle",
    u"TVerificateurAppreciationGenerique",
    u"TVerificateurAuthentifiant",
    u"TVerificateurBasesProfesseurs",
    u"TVerificateurBulletin",
    u"TVerificateurCahierDeTexte",
    u"TVerificateurCalendrier",
    u"TVerificateurCivilite",
    u"TVerificateurClasse",
    u"TVerificateurClasseHistorique",
    u"TVerificateurClassePrev",
    u"TVerificateurCoefficientGeneral",
    u"TVerificateurCommunication",
    u"TVerificateurCompetence",
    u"TVerificateurConseilDeClasse",
    u"TVerificateurContenuDeCours",
    u"TVerificateurContrainteMatiereClasse",
    u"TVerificateurContraintesClasse",
    u"TVerificateurContraintesProfesseur",
    u"TVerificateurConvocationConseil",
    u"TVerificateurConvocationVieScolaire",
    u"TVerificateurConvocationVieScolaireEvenement",
    u"TVerificateurCoordonnees",
    u"TVerificateurCoordonneesMemoire",
    u"TVerificateurCopieGroupeUtilisateur",
    u"TVerificateurCopieUtilisateur",
    u"TVerificateurCorrespondance",
    u"TVerificateurCours",
    u"TVerificateurCoursGenantSession",
    u"TVerificateurCoursPrevisionnel",
    u"TVerificateurDatesSession",
    u"TVerificateurDatesStage",
    u"TVerificateurDevoir",
    u"TVerificateurDiscipline",
    u"TVerificateurDispense",
    u"TVerificateurDisponibilite",
    u"TVerificateurDisponibiliteRencontre",
    u"TVerificateurDivisionGEP",
    u"TVerificateurDocJointEtablissement",
    u"TVerificateurDocumentJoint",
    u"TVerificateurDossier",
    u"TVerificateurDossierProgression",
    u"TVerificateurECTSEleve",
    u"TVerificateurElementDossier",
    u"TVerificateurElementPilierDeCompetence",
    u"TVerificateurEleve",
    u"TVerificateurEleveGEP",
    u"TVerificateurEntreprise",
    u"TVerificateurEtablissement",
    u"TVerificateurEtablissementBase",
    u"TVerificateurEvaluation",
    u"TVerificateurEvaluationHistorique",
    u"TVerificateurExamenScolaire",
    u"TVerificateurFamille",
    u"TVerificateurFamilleGenerique",
    u"TVerificateurGroupe",
    u"TVerificateurGroupeGEP",
    u"TVerificateurHistorique",
    u"TVerificateurHoraireSession",
    u"TVerificateurHorsEquipePedagogiqueRestreinte",
    u"TVerificateurIndisponibiliteConseil",
    u"TVerificateurIndisponibiliteParticipantConseil",
    u"TVerificateurInfosBrevetEleve",
    u"TVerificateurInfosDemandeRemplacement",
    u"TVerificateurInspecteurPedagogique",
    u"TVerificateurInternetCategorie",
    u"TVerificateurInternetEvenement",
    u"TVerificateurInternetInfosDiverses",
    u"TVerificateurInternetListeReponse",
    u"TVerificateurInternetRelationActualiteDocJointEtablissement",
    u"TVerificateurInternetRelationActualitePublic",
    u"TVerificateurInternetRelationEvenementDocJointEtablissement",
    u"TVerificateurInternetRelationEvenementPublic",
    u"TVerificateurInternetRelationRepasAliment",
    u"TVerificateurInternetReponseQuest",
    u"TVerificateurJeuCoefficient",
    u"TVerificateurJourFerie",
    u"TVerificateurMaitreDeStage",
    u"TVerificateurMaquetteReleve",
    u"TVerificateurMasqueNote",
    u"TVerificateurMatiere",
    u"TVerificateurMatiereGEP",
    u"TVerificateurMEF",
    u"TVerificateurMEFGEP",
    u"TVerificateurMemoCours",
    u"TVerificateurMetaMatiere",
    u"TVerificateurModalite",
    u"TVerificateurModeleTravailAFaire",
    u"TVerificateurModificationRessource",
    u"TVerificateurMotifAbsenceEleve",
    u"TVerificateurMotifAbsenceRessource",
    u"TVerificateurMotifRetard",
    u"TVerificateurNaturePunition",
    u"TVerificateurNatureSanction",
    u"TVerificateurNiveauDAcquisition",
    u"TVerificateurNoteDEleve",
    u"TVerificateurNoteExamen",
    u"TVerificateurObservationProfesseurEleve",
    u"TVerificateurOffreDeStage",
    u"TVerificateurOrientationEleve",
    u"TVerificateurPartieDeClasse",
    u"TVerificateurPartition",
    u"TVerificateurPassageInfirmerie",
    u"TVerificateurPeriodeCalendrier",
    u"TVerificateurPersonnel",
    u"TVerificateurPersonnelHistorique",
    u"TVerificateurPoleDisciplinaire",
    u"TVerificateurPrecisionDroit",
    u"TVerificateurPrefsOptim",
    u"TVerificateurPrioriteRessourceGroupeDeSalles",
    u"TVerificateurProfesseur",
    u"TVerificateurProfesseurGEP",
    u"TVerificateurProfesseurHistorique",
    u"TVerificateurProfesseurPrevisionnel",
    u"TVerificateurProgrammationPunition",
    u"TVerificateurProgression",
    u"TVerificateurPublication",
    u"TVerificateurPublicationSurInternet",
    u"TVerificateurPunition",
    u"TVerificateurQuestionnaire",
    u"TVerificateurRelationAbsenceRessourceProf",
    u"TVerificateurRelationActeMedicalPassageInfirmerie",
    u"TVerificateurRelationAlternancePeriodeCalendrierCalendrier",
    u"TVerificateurRelationAssouplissementMatiereRessource",
    u"TVerificateurRelationCahierDeTexteElement",
    u"TVerificateurRelationClasseMatiere",
    u"TVerificateurRelationClasseMEF",
    u"TVerificateurRelationClassePilierDeCompetence",
    u"TVerificateurRelationClassePrevMEF",
    u"TVerificateurRelationClasseSessionRencontre",
    u"TVerificateurRelationClasseSimulation",
    u"TVerificateurRelationCoursEtiquette",
    u"TVerificateurRelationCoursRessource",
    u"TVerificateurRelationCoursServiceGEP",
    u"TVerificateurRelationCoursSubstitut",
    u"TVerificateurRelationDevoirService",
    u"TVerificateurRelationDisciplineStructurePRV",
    u"TVerificateurRelationDivisionMEFGEP",
    u"TVerificateurRelationDocumentJointTAF",
    u"TVerificateurRelationDossierInfoMedical",
    u"TVerificateurRelationDossierProgression",
    u"TVerificateurRelationDossierProgressionElement",
    u"TVerificateurRelationEleveCompetence",
    u"TVerificateurRelationEleveElementPilier",
    u"TVerificateurRelationEleveGEPResponsableGEP",
    u"TVerificateurRelationEleveJeuCoefficient",
    u"TVerificateurRelationElevePilierDeCompetence",
    u"TVerificateurRelationEleveResponsable",
    u"TVerificateurRelationEleveService",
    u"TVerificateurRelationEleveSousItem",
    u"TVerificateurRelationEntrepriseMetier",
    u"TVerificateurRelationEtablissementLV1",
    u"TVerificateurRelationEvaluationEleve",
    u"TVerificateurRelationEvaluationSousItem",
    u"TVerificateurRelationExamenScolaireMetaMatiere",
    u"TVerificateurRelationFamille",
    u"TVerificateurRelationGroupeComposante",
    u"TVerificateurRelationGroupeDivisionGEP",
    u"TVerificateurRelationGroupeEleveGEP",
    u"TVerificateurRelationInspecteurDiscipline",
    u"TVerificateurRelationItemNiveau",
    u"TVerificateurRelationItemNiveauPersonnel",
    u"TVerificateurRelationItemNiveauProfesseur",
    u"TVerificateurRelationMatiereEleve",
    u"TVerificateurRelationMatiereEleveGEP",
    u"TVerificateurRelationMatiereMatiereGEP",
    u"TVerificateurRelationMatiereMEF",
    u"TVerificateurRelationMatiereMEFGEP",
    u"TVerificateurRelationMetaMatiereEleve",
    u"TVerificateurRelationNiveauMetaMatiere",
    u"TVerificateurRelationNiveauPeriodeNotation",
    u"TVerificateurRelationObservationProfesseur",
    u"TVerificateurRelationOptionEtablissement",
    u"TVerificateurRelationOrientationEtablissement",
    u"TVerificateurRelationOrientationNiveau",
    u"TVerificateurRelationPalierPilierDeCompetence",
    u"TVerificateurRelationPartiesDeClasse",
    u"TVerificateurRelationPeriodeNotationClasse",
    u"TVerificateurRelationPeriodeNotationEleve",
    u"TVerificateurRelationPeriodeNotationService",
    u"TVerificateurRelationPersonnelRessource",
    u"TVerificateurRelationProfAHE",
    u"TVerificateurRelationProfesseurEtablissementVS",
    u"TVerificateurRelationProfesseurPrevisionnel",
    u"TVerificateurRelationProfesseurProfesseurGEP",
    u"TVerificateurRelationProfessionSituation",
    u"TVerificateurRelationProfMatiere",
    u"TVerificateurRelationProfMetaMatiere",
    u"TVerificateurRelationProfNiveau",
    u"TVerificateurRelationProfPoleDisciplinaire",
    u"TVerificateurRelationProfsIncompatibles",
    u"TVerificateurRelationProgressionProfesseur",
    u"TVerificateurRelationQuestionnaireExploitant",
    u"TVerificateurRelationQuestionnaireRepondant",
    u"TVerificateurRelationRelationsMatiereMEF",
    u"TVerificateurRelationRemplacantMatiere",
    u"TVerificateurRelationRencontreMatiere",
    u"TVerificateurRelationRencontreResponsable",
    u"TVerificateurRelationRessourceEleve",
    u"TVerificateurRelationSalles",
    u"TVerificateurRelationSanctionSanctionsPrecedentes",
    u"TVerificateurRelationServicePrevisionnelMatiereMEF",
    u"TVerificateurRelationServicesPrevisionnels",
    u"TVerificateurRelationSessionDeStageRessource",
    u"TVerificateurRelationSessionRencontreProfSalle",
    u"TVerificateurRelationSousItemNiveau",
    u"TVerificateurRelationSousItemNiveauPersonnel",
    u"TVerificateurRelationSousItemNiveauProfesseur",
    u"TVerificateurRelationSpecialiteEtablissement",
    u"TVerificateurRelationSpecialiteOption",
    u"TVerificateurRelationStageMaitreDeStage",
    u"TVerificateurRelationStagePeriodeNotation",
    u"TVerificateurRelationStageProfesseur",
    u"TVerificateurRelationStructureMatiereMEF",
    u"TVerificateurRelationStructureServiceClassePrev",
    u"TVerificateurRelationSymptomeMedicalPassageInfirmerie",
    u"TVerificateurRelationTravailAFaireEleve",
    u"TVerificateurRelationViolationCours",
    u"TVerificateurRencontre",
    u"TVerificateurReportPunition",
    u"TVerificateurResponsable",
    u"TVerificateurResponsableGEP",
    u"TVerificateurRetard",
    u"TVerificateurSaisiePrecision",
    u"TVerificateurSalle",
    u"TVerificateurSanction",
    u"TVerificateurService",
    u"TVerificateurServiceGEP",
    u"TVerificateurServicePrevisionnel",
    u"TVerificateurSessionConseil",
    u"TVerificateurSessionDeStage",
    u"TVerificateurSessionDeStageHistorique",
    u"TVerificateurSessionRencontre",
    u"TVerificateurSiegeSocial",
    u"TVerificateurSimulation",
    u"TVerificateurSousFamille",
    u"TVerificateurSousItem",
    u"TVerificateurSousMatiere",
    u"TVerificateurSpecialite",
    u"TVerificateurStage",
    u"TVerificateurStatsUtilisateurInternet",
    u"TVerificateurStructureAccueil",
    u"TVerificateurStructureClassePrev",
    u"TVerificateurStructurePRV",
    u"TVerificateurSuiviAbsenceRetard",
    u"TVerificateurSuiviStage",
    u"TVerificateurTrajetSite",
    u"TVerificateurVille",
    u"TVerificateurViolation",
    u"TVerificateurVisaCahierDeTexte",
};

// The findings a check-only report's text holds: a table gives one text for all its articles,
// one line per finding (a broken reference, a rule's message), under the references' banner.
// An article skipped by the rules for its broken references is counted with those; the line
// that says so follows a finding without a line break of its own, so what precedes the
// verifier's name on that line is a finding still.
int32_t NombreConstats(IResultat* ATexte) {
    String texte;
    ATexte->GetLibelle(texte);
    const std::u16string_view ignore = u" non vérifié à cause d'erreurs de référencements";
    int32_t nombre = 0;
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find(u"\r\n", debut);
        if (fin == String::npos) fin = texte.size();
        const std::u16string_view ligne = std::u16string_view(texte).substr(debut, fin - debut);
        debut = fin + 2;
        // The banners of the references' texts and the headings ("**") over the findings of the
        // course overlap analysis are no findings.
        if (ligne.empty() || ligne.starts_with(u"-----") || ligne.starts_with(u"TABLE ") || ligne.starts_with(u"**"))
            continue;
        if (ligne.ends_with(ignore)) {
            const size_t article = ligne.rfind(u" - Article n°");
            const size_t verificateur = ligne.rfind(u"TVerificateur", article);
            if (article != std::u16string_view::npos && verificateur != std::u16string_view::npos && verificateur > 0)
                ++nombre;
            continue;
        }
        ++nombre;
    }
    return nombre;
}

// The server's instantiator gives every school base it reads this verifier.
const bool g_createurVerificateurServeur = [] {
    TInstanciateurBaseServeur::SetCreateurVerificateur([](TBaseXi* ABaseXi) -> TVerificateurBase* {
        if (!dynamic_cast<TBaseXiBrv*>(ABaseXi)) return nullptr;
        return TVerificateurBaseBrv::CreerPourServeur(ABaseXi).release();
    });
    return true;
}();

} // namespace verificateur_base_brv

std::span<const char16_t* const> TVerificateurBaseCP::OrdreVerificateurs() { return verificateur_base_brv::OrdreCP; }

std::span<const char16_t* const> TVerificateurBaseBrv::OrdreVerificateurs() {
    return verificateur_base_brv::OrdreBrv;
}

void TVerificateurBaseCP::AjouterVerificateursNommes(std::span<const char16_t* const> ANoms) {
    for (const char16_t* nom : ANoms) {
        const TEnregistrementVerificateurTable* enregistrement = TRegistreVerificateursTables::Trouver(nom);
        if (!enregistrement) continue;
        TXiClientServeur_* table = BaseXi()->GetTableDeClasse(enregistrement->Table);
        if (!table) continue;
        AjouterVerificateurTable(
            TVerificateurTable::Creer(enregistrement->Verificateur, BaseXi(), true, table).release());
    }
}

void TVerificateurBaseCP::AjouterVerificateursTables() { AjouterVerificateursNommes(OrdreVerificateurs()); }

void TVerificateurBaseBrv::AjouterVerificateursTables() {
    TVerificateurBaseCP::AjouterVerificateursTables();
    AjouterVerificateursNommes(OrdreVerificateurs());
}

ComPtr<IErreur> TVerificateurBaseBrv::VerifierArticlesReserves(bool ACorriger) {
    auto* base = dynamic_cast<TBaseXiBrv*>(BaseXi());
    TXiMatiere* matieres = base ? base->XiMatiere() : nullptr;
    if (!matieres || matieres->ChercherParLibelleEtCode(String(), String()) != 0) return nullptr;
    ComPtr<IErreur> resultat(new TErreur(u"ARTICLES RESERVES"));
    resultat->AjouterResultat(ComPtr<IErreur>(new TErreur(u"TXiMatiere : la matière vide n'existe pas")).get());
    if (ACorriger) {
        const uint32_t n = matieres->TrouverOuCreerMatiereVide(false);
        resultat->AjouterResultat(
            ComPtr<IErreur>(new TErreur(Format(u"TXiMatiere : matière vide recréée (article numéro %u)", n))).get());
    }
    return resultat;
}

void TVerificateurBaseBrv::Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeOptionsVerification ov = AOptions ? AOptions->GetOptions() : OptionsParDefaut();
    if (ov.Empty() || (!GetVerificationActive() && !ov.Contains(OV_InvocationManuelle))) return;
    const bool corriger = ov.Contains(OV_AvecCorrection);
    ComPtr<IErreur> reserves = VerifierArticlesReserves(corriger);
    ComPtr<IErreur> tables;
    const ComPtr<IOptionsVerification> options = AOptions ? ComPtr<IOptionsVerification>(AOptions) : CreerOptionsVerification(ov);
    TVerificateurBaseCP::Verifier(options.get(), tables);
    if (reserves && tables) reserves->AjouterResultat(tables.get());
    AResultat = reserves ? reserves : tables;
    // A reserved row missing is a finding as the tables' are: the automatic checks stop, or
    // they would report it at every idle time (the tables' run signals its own findings).
    if (reserves && !tables) SignalerErreurs(options.get(), AResultat.get());
    if (!corriger || !AResultat) return;
    // What the corrections left: the base checked again, checking only.
    TypeOptionsVerification controle = ov;
    controle.Exclude(OV_AvecCorrection);
    controle.Include(OV_InvocationManuelle);
    ComPtr<IErreur> restants = VerifierArticlesReserves(false);
    ComPtr<IErreur> autres;
    TVerificateurBaseCP::Verifier(CreerOptionsVerification(controle).get(), autres);
    int32_t nombre = 0;
    for (IErreur* r : {restants.get(), autres.get()}) {
        if (!r) continue;
        IResultats tous;
        r->GetTousResultats(tous);
        for (const ComPtr<IResultat>& x : tous)
            if (x->NombreResultats() == 0) nombre += verificateur_base_brv::NombreConstats(x.get());
    }
    AResultat->AjouterResultat(ComPtr<IErreur>(new TErreur(
        nombre == 0 ? String(u"Vérification après correction : aucun problème restant")
                    : Format(u"Vérification après correction : %d problème(s) restant(s)", nombre))).get());
}

void TVerificateurBaseBrv::CompleterVerificateurs() {
    TVerificateurBaseCP::CompleterVerificateurs();
    AjouterReglesArticle(ClassOf<TXiLettreEnvoyee>(),
                         {u"TVerificateurDestinataireDeLettreEnvoyee", u"TVerificateurCibleDeLettreEnvoyee"});
    AjouterReglesArticle(ClassOf<TXiSMSEnvoye>(), {u"TVerificateurDestinataireDeSMSEnvoye", u"TVerificateurCibleDeSMSEnvoye"});
    AjouterRegleTable(ClassOf<TXiEntete>(), u"TVerificateurExistenceEntetePrincipal");
}

TVerificateurTable* TVerificateurBaseBrv::VerificateurDeClasse(TClass ATable) const {
    const TXiClientServeur_* table = BaseXi()->GetTableDeClasse(ATable);
    return table ? GetVerificateurTable(table) : nullptr;
}

void TVerificateurBaseBrv::AjouterReglesArticle(TClass ATable, std::initializer_list<const char16_t*> ANoms) {
    TVerificateurTable* verificateur = VerificateurDeClasse(ATable);
    if (!verificateur) return;
    for (const char16_t* nom : ANoms) {
        std::unique_ptr<TVerificationUnitaire> regle = CreerRegle(nom);
        if (!regle) continue;
        auto* article = dynamic_cast<TVerificationArticle*>(regle.get());
        TLX_ASSERT(article != nullptr, u"Règle d'article attendue");
        if (article) verificateur->AjouterVerificationArticle(static_cast<TVerificationArticle*>(regle.release()));
    }
}

void TVerificateurBaseBrv::AjouterRegleTable(TClass ATable, const char16_t* ANom) {
    TVerificateurTable* verificateur = VerificateurDeClasse(ATable);
    if (!verificateur) return;
    std::unique_ptr<TVerificationUnitaire> regle = CreerRegle(ANom);
    if (!regle) return;
    auto* table = dynamic_cast<TVerificationTable*>(regle.get());
    TLX_ASSERT(table != nullptr, u"Règle de table attendue");
    if (table) verificateur->AjouterVerificationTable(static_cast<TVerificationTable*>(regle.release()));
}

std::unique_ptr<TVerificationUnitaire> TVerificateurBaseBrv::CreerRegle(const String& ANom) {
    return TRegistreVerificateursTables::CreerRegle(ANom);
}

bool TVerificateurBaseBrv::VerificationFinLectureDemandee() {
    return OptionsLibrairies.netbase.verificationpostlecture;
}

bool TVerificateurBaseBrv::VerificationActiveInitiale(const TBaseXi* ABaseXi) {
    return ABaseXi && ABaseXi->NumeroBase() == 0 && OptionsLibrairies.netbase.affichageTrace;
}
