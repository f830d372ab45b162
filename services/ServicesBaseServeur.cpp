// The services of a school base the server loads, declared once in the family's order (their
// places in the order of every service of a base): each is created on a base's list of service
// proxies once the base is opened. The services not written yet take their places when they are.

#include "queries/schema/BaseXiBrv.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "services/appraisals/ServiceAppreciation.h"
#include "services/appraisals/ServiceAppreciationAnnuelle.h"
#include "services/appraisals/ServiceAppreciationGenerique.h"
#include "services/appraisals/ServiceAvisChefDEtablissement.h"
#include "services/appraisals/ServiceAvisOrientation.h"
#include "services/appraisals/ServiceCommentaireOrientation.h"
#include "services/appraisals/ServiceEvaluationHistorique.h"
#include "services/appraisals/ServiceHistorique.h"
#include "services/appraisals/ServiceModeleOrientation.h"
#include "services/appraisals/ServiceOrientation.h"
#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/calendar/ServiceAlternance.h"
#include "services/calendar/ServiceCalendrier.h"
#include "services/calendar/ServiceGestionChangementAnneeScolaire.h"
#include "services/calendar/ServiceGestionFrequences.h"
#include "services/calendar/ServiceJourFerie.h"
#include "services/calendar/ServiceParametresAnnee.h"
#include "services/calendar/ServicePeriodeCalendrier.h"
#include "services/calendar/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/companies/ServiceCompagnieAssurance.h"
#include "services/companies/ServiceMaitreDeStage.h"
#include "services/companies/ServiceFonctionEntreprise.h"
#include "services/companies/ServiceDomaineProfessionnel.h"
#include "services/companies/ServiceEntreprise.h"
#include "services/companies/ServiceMetier.h"
#include "services/companies/ServiceOffreDeStage.h"
#include "services/competences/EcrituresReferentielServices.h"
#include "services/competences/ServiceCompetence.h"
#include "services/competences/ServiceElementPilierDeCompetence.h"
#include "services/competences/ServiceNiveauDAcquisition.h"
#include "services/competences/ServicePalier.h"
#include "services/competences/ServicePilierDeCompetence.h"
#include "services/competences/ServiceRelationClassePilierDeCompetence.h"
#include "services/competences/ServiceRelationPalierPilierDeCompetence.h"
#include "services/competences/ServiceSousItem.h"
#include "services/competences/ServicesRelationsItemNiveau.h"
#include "services/competences/ServiceEvaluation.h"
#include "services/competences/ServiceRelationEleveCompetence.h"
#include "services/competences/ServiceRelationEleveElementPilier.h"
#include "services/competences/ServiceRelationElevePilierDeCompetence.h"
#include "services/competences/ServiceRelationEleveSousItem.h"
#include "services/competences/ServiceRelationEvaluationEleve.h"
#include "services/competences/ServiceRelationEvaluationSousItem.h"
#include "services/councils/ServiceConseilDeClasse.h"
#include "services/councils/ServiceConvocationConseil.h"
#include "services/councils/ServiceIndisponibiliteConseil.h"
#include "services/councils/ServiceIndisponibiliteParticipantConseil.h"
#include "services/councils/ServiceSessionConseil.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/APISubstitut.h"
#include "services/courses/ServiceAbsenceRessource.h"
#include "services/courses/ServiceAlignementMatierePrevisionnel.h"
#include "services/courses/ServiceAlignementPrevisionnel.h"
#include "services/courses/ServiceAnnulationCoursDirect.h"
#include "services/courses/ServiceContrainteMatiereClasse.h"
#include "services/courses/ServiceCoursComplexe.h"
#include "services/courses/ServiceCoursConseilDeClasse.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/ServiceCoursGenantSession.h"
#include "services/courses/ServiceCoursLocal.h"
#include "services/courses/ServiceCoursPrevisionnel.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/ServiceEtiquetteCours.h"
#include "services/courses/ServiceHoraireSession.h"
#include "services/courses/ServiceLibelleCours.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/ServicePlacementCoursDirect.h"
#include "services/courses/ServicePrefsOptim.h"
#include "services/courses/ServicePreselectionSemaine.h"
#include "services/courses/ServicePrioriteRessourceGroupeDeSalles.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/ServiceRelationCoursServiceGEP.h"
#include "services/courses/ServiceRessourceCoursDirect.h"
#include "services/courses/ServiceSubstitutDirect.h"
#include "services/courses/ServicesRelationsSubstitution.h"
#include "services/courses/ServicesSuiviRessources.h"
#include "services/documents/ServiceDocJointEtablissement.h"
#include "services/documents/ServiceDocumentJoint.h"
#include "services/documents/ServiceFichierExterne.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/documents/ServiceRapportDImport.h"
#include "services/forecast/ServiceRelationMatiereMEF.h"
#include "services/forecast/ServiceRelationRelationsMatiereMEF.h"
#include "services/forecast/ServiceServicePrevisionnel.h"
#include "services/forecast/ServiceStructureClassePrev.h"
#include "services/forecast/ServicesLiensPrevisionnels.h"
#include "services/forecast/ServicesProfesseursPrevisionnels.h"
#include "services/forecast/ServicesStructuresPRV.h"
#include "services/letters/ServiceCommunication.h"
#include "services/letters/ServiceCorrespondance.h"
#include "services/letters/ServiceEntete.h"
#include "services/letters/ServiceLettreEnvoyee.h"
#include "services/letters/ServiceLettreType.h"
#include "services/letters/ServiceMailType.h"
#include "services/letters/ServiceMedia.h"
#include "services/lessonbook/ServiceCahierDeTexte.h"
#include "services/lessonbook/ServiceCategorieCahierDeTexte.h"
#include "services/lessonbook/ServiceContenuDeCours.h"
#include "services/lessonbook/ServiceModeleTravailAFaire.h"
#include "services/lessonbook/ServiceRelationCahierDeTexteElement.h"
#include "services/lessonbook/ServiceRelationDocumentJointTAF.h"
#include "services/lessonbook/ServiceRelationTravailAFaireEleve.h"
#include "services/lessonbook/ServiceTravailAFaire.h"
#include "services/lessonbook/ServiceVisaCahierDeTexte.h"
#include "services/internships/ServiceRelationEntrepriseMetier.h"
#include "services/internships/ServiceRelationSessionDeStageRessource.h"
#include "services/internships/ServiceRelationStageMaitreDeStage.h"
#include "services/internships/ServiceRelationStagePeriodeNotation.h"
#include "services/internships/ServiceRelationStageProfesseur.h"
#include "services/internships/ServiceSecteurDActivite.h"
#include "services/internships/ServiceSessionDeStage.h"
#include "services/internships/ServiceSessionDeStageHistorique.h"
#include "services/internships/ServiceSiegeSocial.h"
#include "services/internships/ServiceStage.h"
#include "services/internships/ServiceStructureAccueil.h"
#include "services/internships/ServiceSuiviStage.h"
#include "services/internships/ServiceSujetDeStage.h"
#include "services/internships/ServiceTypeDeStage.h"
#include "services/marks/ServiceDevoir.h"
#include "services/marks/ServiceECTSEleve.h"
#include "services/marks/ServiceExamenScolaire.h"
#include "services/marks/ServiceInfosBrevetEleve.h"
#include "services/marks/ServiceCoefficientGeneral.h"
#include "services/marks/ServiceJeuCoefficient.h"
#include "services/marks/ServiceNoteDEleve.h"
#include "services/marks/ServiceNoteExamen.h"
#include "services/marks/ServiceParametresBrevet.h"
#include "services/marks/ServiceParametresDEP.h"
#include "services/marks/ServiceParametresExportNotanet.h"
#include "services/marks/ServiceParametresNotation.h"
#include "services/marks/ServicePeriodeNotation.h"
#include "services/marks/ServiceRelationDevoirService.h"
#include "services/marks/ServiceRelationExamenScolaireMetaMatiere.h"
#include "services/marks/ServiceRelationEleveJeuCoefficient.h"
#include "services/meetings/ServiceRencontre.h"
#include "services/meetings/ServiceSessionRencontre.h"
#include "services/meetings/ServicesLiensRencontre.h"
#include "services/messaging/ServiceSMSEnvoye.h"
#include "services/messaging/ServiceSMSType.h"
#include "services/messaging/ServiceSignature.h"
#include "services/messaging/ServicesPublication.h"
#include "services/settings/ServiceParametresImportTexte.h"
#include "services/settings/ServicesParametres.h"
#include "services/people/ServiceAuthentifiant.h"
#include "services/people/ServiceBasesProfesseurs.h"
#include "services/people/ServiceEleve.h"
#include "services/people/ServiceEtablissement.h"
#include "services/people/ServiceEtablissementBase.h"
#include "services/people/ServiceGestionExportDonneesVersENT.h"
#include "services/people/ServiceIPR.h"
#include "services/people/ServicePersonnel.h"
#include "services/people/ServicePersonnelHistorique.h"
#include "services/people/ServicePrecisionDroit.h"
#include "services/people/ServiceProfesseur.h"
#include "services/people/ServiceRazeVerUtilisateur.h"
#include "services/people/ServiceRelationEleveResponsable.h"
#include "services/people/ServiceResponsable.h"
#include "services/people/ServicesAutorisations.h"
#include "services/people/ServicesCoordonnees.h"
#include "services/people/ServiceFichierParametreUtilisateur.h"
#include "services/people/ServicesCopiesUtilisateurs.h"
#include "services/people/ServicesElevesAnnexes.h"
#include "services/people/ServicesListesPersonnes.h"
#include "services/people/ServicesProfessionsSituations.h"
#include "services/people/ServicesResponsablesGEP.h"
#include "services/people/ServicesStatuts.h"
#include "services/planning/ServiceSaisiePrecision.h"
#include "services/progressions/ServiceDossierProgression.h"
#include "services/progressions/ServiceProgression.h"
#include "services/progressions/ServiceRelationDossierProgression.h"
#include "services/progressions/ServiceRelationDossierProgressionElement.h"
#include "services/progressions/ServiceRelationProgressionProfesseur.h"
#include "services/planning/ServiceViolation.h"
#include "services/planning/ServicesRelationsRessources.h"
#include "services/planning/ServicesSequences.h"
#include "services/planning/ServicesSimulation.h"
#include "services/questionnaires/ServiceQuestionnaire.h"
#include "services/questionnaires/ServiceRelationQuestionnaireExploitant.h"
#include "services/questionnaires/ServiceRelationQuestionnaireRepondant.h"
#include "services/references/ServiceModaliteGEP.h"
#include "services/references/ServicesReferencesStructure.h"
#include "services/references/ServicesRencontresAnnees.h"
#include "services/reports/ServiceBulletin.h"
#include "services/reports/ServiceMaquetteReleve.h"
#include "services/reports/ServiceMasqueNote.h"
#include "services/reports/ServiceMention.h"
#include "services/rooms/ServiceRelationSalles.h"
#include "services/rooms/ServiceSalle.h"
#include "services/rooms/ServicesSites.h"
#include "services/schoollife/ServiceAbsenceEleve.h"
#include "services/schoollife/ServiceAbsenceFormatGEP.h"
#include "services/schoollife/ServiceAbsenceInternat.h"
#include "services/schoollife/ServiceAbsenceRepas.h"
#include "services/schoollife/ServiceControleDemiPension.h"
#include "services/schoollife/ServiceDispense.h"
#include "services/schoollife/ServiceDossier.h"
#include "services/schoollife/ServiceParametresAbsenceEleve.h"
#include "services/schoollife/ServicePunition.h"
#include "services/schoollife/ServiceRetard.h"
#include "services/schoollife/ServiceSuiviAbsenceRetard.h"
#include "services/schoollife/ServicesConvocationVieScolaire.h"
#include "services/schoollife/ServicesDossierMedical.h"
#include "services/schoollife/ServicesListesVieScolaire.h"
#include "services/schoollife/ServicesMotifsAbsenceRetard.h"
#include "services/schoollife/ServicesNatures.h"
#include "services/schoollife/ServicesObservations.h"
#include "services/schoollife/ServicesPassageInfirmerie.h"
#include "services/schoollife/ServicesProgrammationReportPunition.h"
#include "services/schoollife/ServicesReferencesDossier.h"
#include "services/schoollife/ServicesSanctions.h"
#include "services/structure/ServiceAHE.h"
#include "services/structure/ServiceClasse.h"
#include "services/structure/ServiceClasseHistorique.h"
#include "services/structure/ServiceClassePrev.h"
#include "services/structure/ServiceDivisionGEP.h"
#include "services/structure/ServiceGestionGAEV.h"
#include "services/structure/ServiceGestionGroupe.h"
#include "services/structure/ServiceGestionParties.h"
#include "services/structure/ServiceGestionRessourcesDeleve.h"
#include "services/structure/ServiceGroupe.h"
#include "services/structure/ServiceGroupeGEP.h"
#include "services/structure/ServiceHorsEquipePedagogiqueRestreinte.h"
#include "services/structure/ServiceMEF.h"
#include "services/structure/ServiceMEFGEP.h"
#include "services/structure/ServiceMEFStat4GEP.h"
#include "services/structure/ServiceNiveau.h"
#include "services/structure/ServicePartieDeClasse.h"
#include "services/structure/ServicePartition.h"
#include "services/subjects/ServiceDiscipline.h"
#include "services/subjects/ServiceDisciplineGEP.h"
#include "services/subjects/ServiceFamille.h"
#include "services/subjects/ServiceMatiere.h"
#include "services/subjects/ServiceMatiereGEP.h"
#include "services/subjects/ServiceMetaMatiere.h"
#include "services/subjects/ServicesFilieresOptions.h"
#include "services/subjects/ServicesPonderationsPoles.h"
#include "services/teaching/ServiceRelationFamille.h"
#include "services/teaching/ServiceRelationGroupeComposante.h"
#include "services/teaching/ServiceRelationIPRDiscipline.h"
#include "services/teaching/ServiceRelationMatiereEleve.h"
#include "services/teaching/ServiceService.h"
#include "services/teaching/ServiceServiceGEP.h"
#include "services/teaching/ServicesActivitesEtablissementsProfesseur.h"
#include "services/teaching/ServicesEnseignementsOrientation.h"
#include "services/teaching/ServicesOffresEtablissements.h"
#include "services/teaching/ServicesPeriodesNotationClasses.h"
#include "services/teaching/ServicesPeriodesNotationServices.h"
#include "services/teaching/ServicesProfesseursImportes.h"
#include "services/teaching/ServicesRelationsClasse.h"
#include "services/teaching/ServicesRelationsGEP.h"
#include "services/teaching/ServicesRelationsMatieresGEP.h"
#include "services/teaching/ServicesRelationsMetaMatiere.h"
#include "services/teaching/ServicesRelationsProfesseur.h"
#include "services/teaching/ServicesSurSousMatieres.h"
#include "services/web/ServiceInternetAliment.h"
#include "services/web/ServiceInternetCategorie.h"
#include "services/web/ServiceInternetEnumere.h"
#include "services/web/ServiceInternetEvenement.h"
#include "services/web/ServiceInternetInfosDiverses.h"
#include "services/web/ServiceInternetListeReponse.h"
#include "services/web/ServiceInternetRelationActualiteDocJointEtablissement.h"
#include "services/web/ServiceInternetRelationActualitePublic.h"
#include "services/web/ServiceInternetRelationEvenementDocJointEtablissement.h"
#include "services/web/ServiceInternetRelationEvenementPublic.h"
#include "services/web/ServiceInternetRelationRepasAliment.h"
#include "services/web/ServiceInternetRepas.h"
#include "services/web/ServiceInternetReponseQuest.h"
#include "storedtables/conversion/ChargeurOrientations.h"
#include "users/TablesUtilisateurs.h"

namespace {

TBaseXiBrv* BaseServicesServeur(TBaseXi* ABase) {
    return dynamic_cast<TBaseXiBrv*>(ABase);
}

// The nomenclature's missing specialities and speciality-option pairs are made by their services
// when the base has them, so that the services' checks apply to them too.
TCreationsOrientations CreationsOrientationsServeur() {
    TCreationsOrientations c;
    c.Specialite = [](TBaseXi* ABase, const String& ALibelle, uint32_t AOrientation, uint32_t& ANumero) {
        const auto s = ABase->GetService<IServiceSpecialite>();
        if (!s) return false;
        s->Creer(ALibelle, AOrientation, ANumero);
        return true;
    };
    c.SpecialiteOption = [](TBaseXi* ABase, uint32_t ASpecialite, uint32_t AOption, uint32_t& ANumero) {
        const auto s = ABase->GetService<IServiceRelationSpecialiteOption>();
        if (!s) return false;
        s->Creer(AOption, ASpecialite, ANumero);
        return true;
    };
    return c;
}

// A service of the family made with its list and its school base.
template <class T>
void DeclarerServiceBrivel(int32_t ARang, const char16_t* ANom) {
    TRegistreServicesBase::Declarer(ARang, ANom, [](TListeProxiesServicesInvocables* AListe, TNetBase*, TBaseXi* ABase) {
        if (TBaseXiBrv* base = BaseServicesServeur(ABase)) TServiceInvocable::Creer<T>(AListe, base);
    });
}

struct TDeclarationServicesBaseServeur {
    using TListe = TListeProxiesServicesInvocables;
    TDeclarationServicesBaseServeur() {
        TNomenclatureOrientations::SetCreations(CreationsOrientationsServeur());
        TImportateurCompetences::SetEcritures(TEcrituresReferentielServices::Ecritures());
        // 1 to 22: the settings services, the import management and the low-level course path.
        DeclarerServiceBrivel<TServiceGestionImportation>(1, u"TServiceGestionImportation");
        DeclarerServiceBrivel<TServiceParametresGrille>(2, u"TServiceParametresGrille");
        DeclarerServiceBrivel<TServiceParametresAnnee>(3, u"TServiceParametresAnnee");
        DeclarerServiceBrivel<TServiceParametresPrevisionnel>(4, u"TServiceParametresPrevisionnel");
        DeclarerServiceBrivel<TServiceParametresContact>(5, u"TServiceParametresContact");
        DeclarerServiceBrivel<TServiceParametresRessources>(6, u"TServiceParametresRessources");
        DeclarerServiceBrivel<TServiceParametresLibelle>(7, u"TServiceParametresLibelle");
        DeclarerServiceBrivel<TServiceParametresDEP>(8, u"TServiceParametresDEP");
        DeclarerServiceBrivel<TServiceParametresNotation>(9, u"TServiceParametresNotation");
        DeclarerServiceBrivel<TServiceParametresConfiguration>(10, u"TServiceParametresConfiguration");
        DeclarerServiceBrivel<TServiceParametresTachesAuto>(11, u"TServiceParametresTachesAuto");
        DeclarerServiceBrivel<TServiceParametresBrevet>(12, u"TServiceParametresBrevet");
        DeclarerServiceBrivel<TServiceParametresExportNotanet>(13, u"TServiceParametresExportNotanet");
        DeclarerServiceBrivel<TServiceParametresPropriete>(14, u"TServiceParametresPropriete");
        DeclarerServiceBrivel<TServiceParametresAbsenceEleve>(15, u"TServiceParametresAbsenceEleve");
        DeclarerServiceBrivel<TServiceParametresCalculateur>(16, u"TServiceParametresCalculateur");
        DeclarerServiceBrivel<TServiceParametresGEP>(17, u"TServiceParametresGEP");
        DeclarerServiceBrivel<TServiceParametresStatistiques>(18, u"TServiceParametresStatistiques");
        DeclarerServiceBrivel<TServiceParametresIdentite>(19, u"TServiceParametresIdentite");
        DeclarerServiceBrivel<TServiceParametresImpression>(20, u"TServiceParametresImpression");
        DeclarerServiceBrivel<TServiceParametresImportTlx>(21, u"TServiceParametresImportTlx");
        // 22: the low-level course path, local-only.
        DeclarerServiceBrivel<TServiceCoursLocal>(22, u"TServiceCoursLocal");
        // 23: the first of the services with their own makers, the mail templates.
        TRegistreServicesBase::Declarer(23, u"TServiceMailType", [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                TServiceInvocable::Creer<TServiceMailType>(AListe, base);
        });
        // 24: the second, the letters sent.
        TRegistreServicesBase::Declarer(24, u"TServiceLettreEnvoyee", [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                TServiceInvocable::Creer<TServiceLettreEnvoyee>(AListe, base);
        });
        // 25: the third of the services with their own makers, the letter templates.
        TRegistreServicesBase::Declarer(25, u"TServiceLettreType", [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                TServiceInvocable::Creer<TServiceLettreType>(AListe, base);
        });
        // 26: the fourth of the services with their own makers.
        TRegistreServicesBase::Declarer(26, u"TServiceRapportDImport", [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                TServiceInvocable::Creer<TServiceRapportDImport>(AListe, base, base->XiRapportDImport());
        });
        // 27 to 30: the SMS log, the SMS templates, the letterheads and the signatures, over the
        // school base.
        TRegistreServicesBase::Declarer(27, u"TServiceSMSEnvoye", [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                TServiceInvocable::Creer<TServiceSMSEnvoye>(AListe, base);
        });
        TRegistreServicesBase::Declarer(28, u"TServiceSMSType", [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                TServiceInvocable::Creer<TServiceSMSType>(AListe, base);
        });
        TRegistreServicesBase::Declarer(29, u"TServiceEntete", [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                TServiceInvocable::Creer<TServiceEntete>(AListe, base);
        });
        TRegistreServicesBase::Declarer(30, u"TServiceSignature", [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                TServiceInvocable::Creer<TServiceSignature>(AListe, base);
        });
        // 31: the ninth, over the base's own online accounts.
        TRegistreServicesBase::Declarer(
            31, u"TServiceRazeVer", [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
                if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                    if (auto* comptes = base->GetTableDeClasse<TXiRazeVer>())
                        TServiceInvocable::Creer<TServiceRazeVer>(AListe, base, comptes);
            });
        // From 32, the family's services in their order, each at its place: 31 plus its rank.
        DeclarerServiceBrivel<TServiceAbsenceEleve>(32, u"TServiceAbsenceEleve");
        DeclarerServiceBrivel<TServiceAbsenceFormatGEP>(33, u"TServiceAbsenceFormatGEP");
        DeclarerServiceBrivel<TServiceAbsenceInternat>(34, u"TServiceAbsenceInternat");
        DeclarerServiceBrivel<TServiceAbsenceRepas>(35, u"TServiceAbsenceRepas");
        DeclarerServiceBrivel<TServiceAbsenceRessource>(36, u"TServiceAbsenceRessource");
        DeclarerServiceBrivel<TServiceActeMedical>(37, u"TServiceActeMedical");
        DeclarerServiceBrivel<TServiceActeurDossier>(38, u"TServiceActeurDossier");
        DeclarerServiceBrivel<TServiceAHE>(39, u"TServiceAHE");
        DeclarerServiceBrivel<TServiceAlignementMatierePrevisionnel>(40, u"TServiceAlignementMatierePrevisionnel");
        DeclarerServiceBrivel<TServiceAlignementPrevisionnel>(41, u"TServiceAlignementPrevisionnel");
        DeclarerServiceBrivel<TServiceAlternance>(42, u"TServiceAlternance");
        DeclarerServiceBrivel<TServiceAnneePrecedente>(43, u"TServiceAnneePrecedente");
        DeclarerServiceBrivel<TServiceAnnulationCours>(44, u"TServiceAnnulationCours");
        DeclarerServiceBrivel<TServiceAnnulationCoursDirect>(45, u"TServiceAnnulationCoursDirect");
        DeclarerServiceBrivel<TServiceAppreciation>(46, u"TServiceAppreciation");
        DeclarerServiceBrivel<TServiceAppreciationAnnuelle>(47, u"TServiceAppreciationAnnuelle");
        DeclarerServiceBrivel<TServiceAppreciationGenerique>(48, u"TServiceAppreciationGenerique");
        DeclarerServiceBrivel<TServiceAuthentifiant>(49, u"TServiceAuthentifiant");
        DeclarerServiceBrivel<TServiceAutorisationPersonnel>(50, u"TServiceAutorisationPersonnel");
        DeclarerServiceBrivel<TServiceAutorisationProfesseur>(51, u"TServiceAutorisationProfesseur");
        DeclarerServiceBrivel<TServiceAvisChefDEtablissement>(52, u"TServiceAvisChefDEtablissement");
        DeclarerServiceBrivel<TServiceAvisOrientation>(53, u"TServiceAvisOrientation");
        DeclarerServiceBrivel<TServiceBasesProfesseurs>(54, u"TServiceBasesProfesseurs");
        DeclarerServiceBrivel<TServiceBulletin>(55, u"TServiceBulletin");
        DeclarerServiceBrivel<TServiceCahierDeTexte>(56, u"TServiceCahierDeTexte");
        DeclarerServiceBrivel<TServiceCalendrier>(57, u"TServiceCalendrier");
        DeclarerServiceBrivel<TServiceCategorieCahierDeTexte>(58, u"TServiceCategorieCahierDeTexte");
        DeclarerServiceBrivel<TServiceCivilite>(59, u"TServiceCivilite");
        DeclarerServiceBrivel<TServiceClasse>(60, u"TServiceClasse");
        DeclarerServiceBrivel<TServiceClasseHistorique>(61, u"TServiceClasseHistorique");
        DeclarerServiceBrivel<TServiceClassePrev>(62, u"TServiceClassePrev");
        DeclarerServiceBrivel<TServiceCoefficientGeneral>(63, u"TServiceCoefficientGeneral");
        DeclarerServiceBrivel<TServiceCompetence>(67, u"TServiceCompetence");
        DeclarerServiceBrivel<TServiceCommentaireOrientation>(64, u"TServiceCommentaireOrientation");
        DeclarerServiceBrivel<TServiceCommunication>(65, u"TServiceCommunication");
        DeclarerServiceBrivel<TServiceCompagnieAssurance>(66, u"TServiceCompagnieAssurance");
        DeclarerServiceBrivel<TServiceConseilDeClasse>(68, u"TServiceConseilDeClasse");
        DeclarerServiceBrivel<TServiceContenuDeCours>(69, u"TServiceContenuDeCours");
        DeclarerServiceBrivel<TServiceContrainteMatiereClasse>(70, u"TServiceContrainteMatiereClasse");
        DeclarerServiceBrivel<TServiceContrat>(71, u"TServiceContrat");
        DeclarerServiceBrivel<TServiceControleDemiPension>(72, u"TServiceControleDemiPension");
        DeclarerServiceBrivel<TServiceConvocationConseil>(73, u"TServiceConvocationConseil");
        DeclarerServiceBrivel<TServiceConvocationVieScolaire>(74, u"TServiceConvocationVieScolaire");
        DeclarerServiceBrivel<TServiceConvocationVieScolaireEvenement>(75, u"TServiceConvocationVieScolaireEvenement");
        DeclarerServiceBrivel<TServiceCoordonnees>(76, u"TServiceCoordonnees");
        DeclarerServiceBrivel<TServiceCoordonneesMemoire>(77, u"TServiceCoordonneesMemoire");
        DeclarerServiceBrivel<TServiceCopieGroupeUtilisateur>(78, u"TServiceCopieGroupeUtilisateur");
        DeclarerServiceBrivel<TServiceCopieUtilisateur>(79, u"TServiceCopieUtilisateur");
        DeclarerServiceBrivel<TServiceCorrespondance>(80, u"TServiceCorrespondance");
        DeclarerServiceBrivel<TServiceCoursConseilDeClasse>(81, u"TServiceCoursConseilDeClasse");
        DeclarerServiceBrivel<TServiceCoursGenantSession>(82, u"TServiceCoursGenantSession");
        DeclarerServiceBrivel<TServiceCoursPrevisionnel>(83, u"TServiceCoursPrevisionnel");
        DeclarerServiceBrivel<TServiceDepartement>(84, u"TServiceDepartement");
        DeclarerServiceBrivel<TServiceDevoir>(85, u"TServiceDevoir");
        DeclarerServiceBrivel<TServiceDiscipline>(86, u"TServiceDiscipline");
        DeclarerServiceBrivel<TServiceDisciplineGEP>(87, u"TServiceDisciplineGEP");
        DeclarerServiceBrivel<TServiceDispense>(88, u"TServiceDispense");
        DeclarerServiceBrivel<TServiceDisponibilite>(89, u"TServiceDisponibilite");
        DeclarerServiceBrivel<TServiceDisponibiliteRencontre>(90, u"TServiceDisponibiliteRencontre");
        DeclarerServiceBrivel<TServiceDivisionGEP>(91, u"TServiceDivisionGEP");
        DeclarerServiceBrivel<TServiceDomaineProfessionnel>(94, u"TServiceDomaineProfessionnel");
        DeclarerServiceBrivel<TServiceDocJointEtablissement>(92, u"TServiceDocJointEtablissement");
        DeclarerServiceBrivel<TServiceDocumentJoint>(93, u"TServiceDocumentJoint");
        DeclarerServiceBrivel<TServiceDossier>(95, u"TServiceDossier");
        DeclarerServiceBrivel<TServiceDossierMedical>(96, u"TServiceDossierMedical");
        DeclarerServiceBrivel<TServiceECTSEleve>(98, u"TServiceECTSEleve");
        DeclarerServiceBrivel<TServiceDossierProgression>(97, u"TServiceDossierProgression");
        DeclarerServiceBrivel<TServiceElementDossier>(99, u"TServiceElementDossier");
        DeclarerServiceBrivel<TServiceElementPilierDeCompetence>(100, u"TServiceElementPilierDeCompetence");
        DeclarerServiceBrivel<TServiceEleve>(101, u"TServiceEleve");
        DeclarerServiceBrivel<TServiceEleveGEP>(102, u"TServiceEleveGEP");
        DeclarerServiceBrivel<TServiceEleveGEPDirect>(103, u"TServiceEleveGEPDirect");
        DeclarerServiceBrivel<TServiceEleveHistorique>(104, u"TServiceEleveHistorique");
        DeclarerServiceBrivel<TServiceEntreprise>(105, u"TServiceEntreprise");
        DeclarerServiceBrivel<TServiceEtablissement>(106, u"TServiceEtablissement");
        DeclarerServiceBrivel<TServiceEtablissementBase>(107, u"TServiceEtablissementBase");
        DeclarerServiceBrivel<TServiceEtiquetteCours>(108, u"TServiceEtiquetteCours");
        DeclarerServiceBrivel<TServiceExamenScolaire>(111, u"TServiceExamenScolaire");
        DeclarerServiceBrivel<TServiceEvaluation>(109, u"TServiceEvaluation");
        DeclarerServiceBrivel<TServiceEvaluationHistorique>(110, u"TServiceEvaluationHistorique");
        DeclarerServiceBrivel<TServiceFamille>(112, u"TServiceFamille");
        DeclarerServiceBrivel<TServiceFamilleGenerique>(113, u"TServiceFamilleGenerique");
        DeclarerServiceBrivel<TServiceFiliere>(114, u"TServiceFiliere");
        DeclarerServiceBrivel<TServiceFonctionEntreprise>(115, u"TServiceFonctionEntreprise");
        DeclarerServiceBrivel<TServiceFonctionPersonnel>(116, u"TServiceFonctionPersonnel");
        DeclarerServiceBrivel<TServiceFonctionProf>(117, u"TServiceFonctionProf");
        DeclarerServiceBrivel<TServiceGenreEtablissement>(118, u"TServiceGenreEtablissement");
        DeclarerServiceBrivel<TServiceGestionChangementAnneeScolaire>(119, u"TServiceGestionChangementAnneeScolaire");
        DeclarerServiceBrivel<TServiceGestionExportDonneesVersENT>(120, u"TServiceGestionExportDonneesVersENT");
        DeclarerServiceBrivel<TServiceGestionFrequences>(121, u"TServiceGestionFrequences");
        DeclarerServiceBrivel<TServiceGestionGAEV>(122, u"TServiceGestionGAEV");
        DeclarerServiceBrivel<TServiceGestionGroupe>(123, u"TServiceGestionGroupe");
        DeclarerServiceBrivel<TServiceGestionParties>(124, u"TServiceGestionParties");
        DeclarerServiceBrivel<TServiceGestionRessourcesDeleve>(125, u"TServiceGestionRessourcesDeleve");
        DeclarerServiceBrivel<TServiceGrade>(126, u"TServiceGrade");
        DeclarerServiceBrivel<TServiceGroupe>(127, u"TServiceGroupe");
        DeclarerServiceBrivel<TServiceGroupeGEP>(128, u"TServiceGroupeGEP");
        DeclarerServiceBrivel<TServiceHistorique>(129, u"TServiceHistorique");
        DeclarerServiceBrivel<TServiceHoraireSession>(130, u"TServiceHoraireSession");
        DeclarerServiceBrivel<TServiceHorsEquipePedagogiqueRestreinte>(131, u"TServiceHorsEquipePedagogiqueRestreinte");
        DeclarerServiceBrivel<TServiceIndisponibiliteConseil>(132, u"TServiceIndisponibiliteConseil");
        DeclarerServiceBrivel<TServiceIndisponibiliteParticipantConseil>(133, u"TServiceIndisponibiliteParticipantConseil");
        DeclarerServiceBrivel<TServiceInfoMedicale>(134, u"TServiceInfoMedicale");
        DeclarerServiceBrivel<TServiceInfosBrevetEleve>(136, u"TServiceInfosBrevetEleve");
        DeclarerServiceBrivel<TServiceInfosDemandeRemplacement>(137, u"TServiceInfosDemandeRemplacement");
        DeclarerServiceBrivel<TServiceInspecteurPedagogique>(138, u"TServiceInspecteurPedagogique");
        DeclarerServiceBrivel<TServiceJeuCoefficient>(152, u"TServiceJeuCoefficient");
        DeclarerServiceBrivel<TServiceInternetAliment>(139, u"TServiceInternetAliment");
        DeclarerServiceBrivel<TServiceInternetCategorie>(140, u"TServiceInternetCategorie");
        DeclarerServiceBrivel<TServiceInternetEnumere>(141, u"TServiceInternetEnumere");
        DeclarerServiceBrivel<TServiceInternetEvenement>(142, u"TServiceInternetEvenement");
        DeclarerServiceBrivel<TServiceInternetInfosDiverses>(143, u"TServiceInternetInfosDiverses");
        DeclarerServiceBrivel<TServiceInternetListeReponse>(144, u"TServiceInternetListeReponse");
        DeclarerServiceBrivel<TServiceInternetRelationActualiteDocJointEtablissement>(145, u"TServiceInternetRelationActualiteDocJointEtablissement");
        DeclarerServiceBrivel<TServiceInternetRelationActualitePublic>(146, u"TServiceInternetRelationActualitePublic");
        DeclarerServiceBrivel<TServiceInternetRelationEvenementDocJointEtablissement>(147, u"TServiceInternetRelationEvenementDocJointEtablissement");
        DeclarerServiceBrivel<TServiceInternetRelationEvenementPublic>(148, u"TServiceInternetRelationEvenementPublic");
        DeclarerServiceBrivel<TServiceInternetRelationRepasAliment>(149, u"TServiceInternetRelationRepasAliment");
        DeclarerServiceBrivel<TServiceInternetRepas>(150, u"TServiceInternetRepas");
        DeclarerServiceBrivel<TServiceInternetReponseQuest>(151, u"TServiceInternetReponseQuest");
        DeclarerServiceBrivel<TServiceJourFerie>(153, u"TServiceJourFerie");
        DeclarerServiceBrivel<TServiceLibelleCours>(154, u"TServiceLibelleCours");
        DeclarerServiceBrivel<TServiceLienParente>(155, u"TServiceLienParente");
        DeclarerServiceBrivel<TServiceLieuDossier>(156, u"TServiceLieuDossier");
        DeclarerServiceBrivel<TServiceRazeVerUtilisateur>(157, u"TServiceRazeVerUtilisateur");
        DeclarerServiceBrivel<TServiceLV1>(158, u"TServiceLV1");
        DeclarerServiceBrivel<TServiceMaitreDeStage>(159, u"TServiceMaitreDeStage");
        DeclarerServiceBrivel<TServiceMaquetteReleve>(160, u"TServiceMaquetteReleve");
        DeclarerServiceBrivel<TServiceMasqueNote>(161, u"TServiceMasqueNote");
        // The subjects, made with their own maker (the net base too).
        TRegistreServicesBase::Declarer(162, u"TServiceMatiere", [](TListe* AListe, TNetBase* ANetBase, TBaseXi* ABase) {
            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                TServiceInvocable::Creer<TServiceMatiere>(AListe, ANetBase, base);
        });
        DeclarerServiceBrivel<TServiceMatiereGEP>(163, u"TServiceMatiereGEP");
        DeclarerServiceBrivel<TServiceMedia>(164, u"TServiceMedia");
        DeclarerServiceBrivel<TServiceMEF>(165, u"TServiceMEF");
        DeclarerServiceBrivel<TServiceMEFGEP>(166, u"TServiceMEFGEP");
        DeclarerServiceBrivel<TServiceMEFStat4GEP>(167, u"TServiceMEFStat4GEP");
        DeclarerServiceBrivel<TServiceMemoCours>(168, u"TServiceMemoCours");
        DeclarerServiceBrivel<TServiceMention>(169, u"TServiceMention");
        DeclarerServiceBrivel<TServiceMetaMatiere>(170, u"TServiceMetaMatiere");
        DeclarerServiceBrivel<TServiceMetier>(171, u"TServiceMetier");
        DeclarerServiceBrivel<TServiceModalite>(172, u"TServiceModalite");
        DeclarerServiceBrivel<TServiceModaliteAffectation>(173, u"TServiceModaliteAffectation");
        DeclarerServiceBrivel<TServiceModaliteGEP>(174, u"TServiceModaliteGEP");
        DeclarerServiceBrivel<TServiceModaliteService>(175, u"TServiceModaliteService");
        DeclarerServiceBrivel<TServiceModeleTravailAFaire>(177, u"TServiceModeleTravailAFaire");
        DeclarerServiceBrivel<TServiceModeleOrientation>(176, u"TServiceModeleOrientation");
        DeclarerServiceBrivel<TServiceModificationRessource>(178, u"TServiceModificationRessource");
        DeclarerServiceBrivel<TServiceMotifAbsenceEleve>(179, u"TServiceMotifAbsenceEleve");
        DeclarerServiceBrivel<TServiceMotifAbsenceRessource>(180, u"TServiceMotifAbsenceRessource");
        DeclarerServiceBrivel<TServiceMotifDeSortie>(181, u"TServiceMotifDeSortie");
        DeclarerServiceBrivel<TServiceMotifRetard>(182, u"TServiceMotifRetard");
        DeclarerServiceBrivel<TServiceMutuelle>(183, u"TServiceMutuelle");
        DeclarerServiceBrivel<TServiceNature>(184, u"TServiceNature");
        DeclarerServiceBrivel<TServiceNaturePunition>(185, u"TServiceNaturePunition");
        DeclarerServiceBrivel<TServiceNatureSanction>(186, u"TServiceNatureSanction");
        DeclarerServiceBrivel<TServiceNatureSupport>(187, u"TServiceNatureSupport");
        DeclarerServiceBrivel<TServiceNiveau>(188, u"TServiceNiveau");
        DeclarerServiceBrivel<TServiceNiveauDAcquisition>(189, u"TServiceNiveauDAcquisition");
        DeclarerServiceBrivel<TServiceNoteDEleve>(190, u"TServiceNoteDEleve");
        DeclarerServiceBrivel<TServiceNoteExamen>(191, u"TServiceNoteExamen");
        DeclarerServiceBrivel<TServiceObjetDossier>(192, u"TServiceObjetDossier");
        DeclarerServiceBrivel<TServiceObservation>(193, u"TServiceObservation");
        DeclarerServiceBrivel<TServiceObservationProfesseurEleve>(194, u"TServiceObservationProfesseurEleve");
        DeclarerServiceBrivel<TServiceOffreDeStage>(195, u"TServiceOffreDeStage");
        DeclarerServiceBrivel<TServiceOption>(196, u"TServiceOption");
        DeclarerServiceBrivel<TServicePalier>(199, u"TServicePalier");
        DeclarerServiceBrivel<TServiceOrientation>(197, u"TServiceOrientation");
        DeclarerServiceBrivel<TServiceOrientationEleve>(198, u"TServiceOrientationEleve");
        DeclarerServiceBrivel<TServicePartieDeClasse>(200, u"TServicePartieDeClasse");
        DeclarerServiceBrivel<TServicePartition>(201, u"TServicePartition");
        DeclarerServiceBrivel<TServicePassageInfirmerie>(202, u"TServicePassageInfirmerie");
        DeclarerServiceBrivel<TServicePays>(203, u"TServicePays");
        DeclarerServiceBrivel<TServicePeriodeCalendrier>(204, u"TServicePeriodeCalendrier");
        DeclarerServiceBrivel<TServicePeriodeNotation>(205, u"TServicePeriodeNotation");
        DeclarerServiceBrivel<TServicePersonnel>(206, u"TServicePersonnel");
        DeclarerServiceBrivel<TServicePersonnelHistorique>(207, u"TServicePersonnelHistorique");
        DeclarerServiceBrivel<TServicePilierDeCompetence>(208, u"TServicePilierDeCompetence");
        DeclarerServiceBrivel<TServicePoleDisciplinaire>(209, u"TServicePoleDisciplinaire");
        DeclarerServiceBrivel<TServicePonderation>(210, u"TServicePonderation");
        DeclarerServiceBrivel<TServicePrecisionDroit>(211, u"TServicePrecisionDroit");
        DeclarerServiceBrivel<TServicePrefsOptim>(212, u"TServicePrefsOptim");
        DeclarerServiceBrivel<TServicePreselectionSemaine>(213, u"TServicePreselectionSemaine");
        DeclarerServiceBrivel<TServicePrioriteRessourceGroupeDeSalles>(214, u"TServicePrioriteRessourceGroupeDeSalles");
        DeclarerServiceBrivel<TServiceProfesseur>(215, u"TServiceProfesseur");
        DeclarerServiceBrivel<TServiceProfesseurGEP>(216, u"TServiceProfesseurGEP");
        DeclarerServiceBrivel<TServiceProfesseurHistorique>(217, u"TServiceProfesseurHistorique");
        DeclarerServiceBrivel<TServiceProfesseurPrevisionnel>(218, u"TServiceProfesseurPrevisionnel");
        DeclarerServiceBrivel<TServiceProfession>(219, u"TServiceProfession");
        DeclarerServiceBrivel<TServiceProgrammationPunition>(220, u"TServiceProgrammationPunition");
        DeclarerServiceBrivel<TServiceProgression>(221, u"TServiceProgression");
        DeclarerServiceBrivel<TServiceProvenance>(222, u"TServiceProvenance");
        DeclarerServiceBrivel<TServicePublication>(223, u"TServicePublication");
        DeclarerServiceBrivel<TServicePublicationSurInternet>(224, u"TServicePublicationSurInternet");
        DeclarerServiceBrivel<TServicePunition>(225, u"TServicePunition");
        DeclarerServiceBrivel<TServiceQuestionnaire>(226, u"TServiceQuestionnaire");
        DeclarerServiceBrivel<TServiceRaisonNonCotisationMutuelle>(227, u"TServiceRaisonNonCotisationMutuelle");
        DeclarerServiceBrivel<TServiceRegimeEleve>(228, u"TServiceRegimeEleve");
        DeclarerServiceBrivel<TServiceRegimeSortie>(229, u"TServiceRegimeSortie");
        DeclarerServiceBrivel<TServiceRelationAbsenceRessourceProf>(230, u"TServiceRelationAbsenceRessourceProf");
        DeclarerServiceBrivel<TServiceRelationActeMedicalPassageInfirmerie>(231, u"TServiceRelationActeMedicalPassageInfirmerie");
        DeclarerServiceBrivel<TServiceRelationAlternancePeriodeCalendrierCalendrier>(232, u"TServiceRelationAlternancePeriodeCalendrierCalendrier");
        DeclarerServiceBrivel<TServiceRelationAssouplissementMatiereRessource>(233, u"TServiceRelationAssouplissementMatiereRessource");
        DeclarerServiceBrivel<TServiceRelationCahierDeTexteElement>(234, u"TServiceRelationCahierDeTexteElement");
        DeclarerServiceBrivel<TServiceRelationClasseMatiere>(235, u"TServiceRelationClasseMatiere");
        DeclarerServiceBrivel<TServiceRelationClasseMEF>(236, u"TServiceRelationClasseMEF");
        DeclarerServiceBrivel<TServiceRelationClassePilierDeCompetence>(237, u"TServiceRelationClassePilierDeCompetence");
        DeclarerServiceBrivel<TServiceRelationClassePrevMEF>(238, u"TServiceRelationClassePrevMEF");
        DeclarerServiceBrivel<TServiceRelationClasseSessionRencontre>(239, u"TServiceRelationClasseSessionRencontre");
        DeclarerServiceBrivel<TServiceRelationClasseSimulation>(240, u"TServiceRelationClasseSimulation");
        DeclarerServiceBrivel<TServiceRelationCoursEtiquette>(241, u"TServiceRelationCoursEtiquette");
        DeclarerServiceBrivel<TServiceRelationCoursServiceGEP>(242, u"TServiceRelationCoursServiceGEP");
        DeclarerServiceBrivel<TServiceRelationCoursSubstitut>(243, u"TServiceRelationCoursSubstitut");
        DeclarerServiceBrivel<TServiceRelationDevoirService>(244, u"TServiceRelationDevoirService");
        DeclarerServiceBrivel<TServiceRelationDisciplineStructurePRV>(245, u"TServiceRelationDisciplineStructurePRV");
        DeclarerServiceBrivel<TServiceRelationDivisionMEFGEP>(246, u"TServiceRelationDivisionMEFGEP");
        DeclarerServiceBrivel<TServiceRelationDocumentJointTAF>(247, u"TServiceRelationDocumentJointTAF");
        DeclarerServiceBrivel<TServiceRelationDossierInfoMedical>(248, u"TServiceRelationDossierInfoMedical");
        DeclarerServiceBrivel<TServiceRelationEleveCompetence>(251, u"TServiceRelationEleveCompetence");
        DeclarerServiceBrivel<TServiceRelationEleveElementPilier>(252, u"TServiceRelationEleveElementPilier");
        DeclarerServiceBrivel<TServiceRelationDossierProgression>(249, u"TServiceRelationDossierProgression");
        DeclarerServiceBrivel<TServiceRelationDossierProgressionElement>(250, u"TServiceRelationDossierProgressionElement");
        DeclarerServiceBrivel<TServiceRelationEleveGEPResponsableGEP>(253, u"TServiceRelationEleveGEPResponsableGEP");
        DeclarerServiceBrivel<TServiceRelationEleveJeuCoefficient>(254, u"TServiceRelationEleveJeuCoefficient");
        DeclarerServiceBrivel<TServiceRelationEleveResponsable>(256, u"TServiceRelationEleveResponsable");
        DeclarerServiceBrivel<TServiceRelationEleveService>(257, u"TServiceRelationEleveService");
        DeclarerServiceBrivel<TServiceRelationEntrepriseMetier>(259, u"TServiceRelationEntrepriseMetier");
        DeclarerServiceBrivel<TServiceRelationEtablissementLV1>(260, u"TServiceRelationEtablissementLV1");
        DeclarerServiceBrivel<TServiceRelationExamenScolaireMetaMatiere>(263, u"TServiceRelationExamenScolaireMetaMatiere");
        DeclarerServiceBrivel<TServiceRelationElevePilierDeCompetence>(255, u"TServiceRelationElevePilierDeCompetence");
        DeclarerServiceBrivel<TServiceRelationEleveSousItem>(258, u"TServiceRelationEleveSousItem");
        DeclarerServiceBrivel<TServiceRelationEvaluationEleve>(261, u"TServiceRelationEvaluationEleve");
        DeclarerServiceBrivel<TServiceRelationEvaluationSousItem>(262, u"TServiceRelationEvaluationSousItem");
        DeclarerServiceBrivel<TServiceRelationFamille>(264, u"TServiceRelationFamille");
        DeclarerServiceBrivel<TServiceRelationGroupeComposante>(265, u"TServiceRelationGroupeComposante");
        DeclarerServiceBrivel<TServiceRelationGroupeDivisionGEP>(266, u"TServiceRelationGroupeDivisionGEP");
        DeclarerServiceBrivel<TServiceRelationGroupeEleveGEP>(267, u"TServiceRelationGroupeEleveGEP");
        DeclarerServiceBrivel<TServiceRelationInspecteurDiscipline>(268, u"TServiceRelationInspecteurDiscipline");
        DeclarerServiceBrivel<TServiceRelationItemNiveau>(269, u"TServiceRelationItemNiveau");
        DeclarerServiceBrivel<TServiceRelationItemNiveauPersonnel>(270, u"TServiceRelationItemNiveauPersonnel");
        DeclarerServiceBrivel<TServiceRelationItemNiveauProfesseur>(271, u"TServiceRelationItemNiveauProfesseur");
        DeclarerServiceBrivel<TServiceRelationMatiereEleve>(272, u"TServiceRelationMatiereEleve");
        DeclarerServiceBrivel<TServiceRelationMatiereEleveGEP>(273, u"TServiceRelationMatiereEleveGEP");
        DeclarerServiceBrivel<TServiceRelationMatiereMatiereGEP>(274, u"TServiceRelationMatiereMatiereGEP");
        DeclarerServiceBrivel<TServiceRelationMatiereMEF>(275, u"TServiceRelationMatiereMEF");
        DeclarerServiceBrivel<TServiceRelationMatiereMEFGEP>(276, u"TServiceRelationMatiereMEFGEP");
        DeclarerServiceBrivel<TServiceRelationMetaMatiereEleve>(277, u"TServiceRelationMetaMatiereEleve");
        DeclarerServiceBrivel<TServiceRelationNiveauMetaMatiere>(278, u"TServiceRelationNiveauMetaMatiere");
        DeclarerServiceBrivel<TServiceRelationNiveauPeriodeNotation>(279, u"TServiceRelationNiveauPeriodeNotation");
        DeclarerServiceBrivel<TServiceRelationObservationProfesseur>(280, u"TServiceRelationObservationProfesseur");
        DeclarerServiceBrivel<TServiceRelationOptionEtablissement>(281, u"TServiceRelationOptionEtablissement");
        DeclarerServiceBrivel<TServiceRelationOrientationEtablissement>(282, u"TServiceRelationOrientationEtablissement");
        DeclarerServiceBrivel<TServiceRelationOrientationNiveau>(283, u"TServiceRelationOrientationNiveau");
        DeclarerServiceBrivel<TServiceRelationPalierPilierDeCompetence>(284, u"TServiceRelationPalierPilierDeCompetence");
        DeclarerServiceBrivel<TServiceRelationPartiesDeClasse>(285, u"TServiceRelationPartiesDeClasse");
        DeclarerServiceBrivel<TServiceRelationPeriodeNotationClasse>(286, u"TServiceRelationPeriodeNotationClasse");
        DeclarerServiceBrivel<TServiceRelationPeriodeNotationEleve>(287, u"TServiceRelationPeriodeNotationEleve");
        DeclarerServiceBrivel<TServiceRelationPeriodeNotationService>(288, u"TServiceRelationPeriodeNotationService");
        DeclarerServiceBrivel<TServiceRelationPersonnelRessource>(289, u"TServiceRelationPersonnelRessource");
        DeclarerServiceBrivel<TServiceRelationProfAHE>(290, u"TServiceRelationProfAHE");
        DeclarerServiceBrivel<TServiceRelationProfesseurEtablissementVS>(291, u"TServiceRelationProfesseurEtablissementVS");
        DeclarerServiceBrivel<TServiceRelationProfesseurPrevisionnel>(292, u"TServiceRelationProfesseurPrevisionnel");
        DeclarerServiceBrivel<TServiceRelationProfesseurProfesseurGEP>(293, u"TServiceRelationProfesseurProfesseurGEP");
        DeclarerServiceBrivel<TServiceRelationProfessionSituation>(294, u"TServiceRelationProfessionSituation");
        DeclarerServiceBrivel<TServiceRelationProfMatiere>(295, u"TServiceRelationProfMatiere");
        DeclarerServiceBrivel<TServiceRelationProfMetaMatiere>(296, u"TServiceRelationProfMetaMatiere");
        DeclarerServiceBrivel<TServiceRelationProfNiveau>(297, u"TServiceRelationProfNiveau");
        DeclarerServiceBrivel<TServiceRelationProfPoleDisciplinaire>(298, u"TServiceRelationProfPoleDisciplinaire");
        DeclarerServiceBrivel<TServiceRelationProfsIncompatibles>(299, u"TServiceRelationProfsIncompatibles");
        DeclarerServiceBrivel<TServiceRelationProgressionProfesseur>(300, u"TServiceRelationProgressionProfesseur");
        DeclarerServiceBrivel<TServiceRelationQuestionnaireExploitant>(301, u"TServiceRelationQuestionnaireExploitant");
        DeclarerServiceBrivel<TServiceRelationQuestionnaireRepondant>(302, u"TServiceRelationQuestionnaireRepondant");
        DeclarerServiceBrivel<TServiceRelationRelationsMatiereMEF>(303, u"TServiceRelationRelationsMatiereMEF");
        DeclarerServiceBrivel<TServiceRelationRemplacantMatiere>(304, u"TServiceRelationRemplacantMatiere");
        DeclarerServiceBrivel<TServiceRelationRencontreMatiere>(305, u"TServiceRelationRencontreMatiere");
        DeclarerServiceBrivel<TServiceRelationRencontreResponsable>(306, u"TServiceRelationRencontreResponsable");
        DeclarerServiceBrivel<TServiceRelationRessourceEleveBrv>(307, u"TServiceRelationRessourceEleveBrv");
        DeclarerServiceBrivel<TServiceRelationSalles>(308, u"TServiceRelationSalles");
        DeclarerServiceBrivel<TServiceRelationSanctionSanctionsPrecedentes>(309, u"TServiceRelationSanctionSanctionsPrecedentes");
        DeclarerServiceBrivel<TServiceRelationServicePrevisionnelMatiereMEF>(310, u"TServiceRelationServicePrevisionnelMatiereMEF");
        DeclarerServiceBrivel<TServiceRelationServicesPrevisionnels>(311, u"TServiceRelationServicesPrevisionnels");
        DeclarerServiceBrivel<TServiceRelationSessionDeStageRessource>(312, u"TServiceRelationSessionDeStageRessource");
        DeclarerServiceBrivel<TServiceRelationSessionRencontreProfSalle>(313, u"TServiceRelationSessionRencontreProfSalle");
        DeclarerServiceBrivel<TServiceRelationSousItemNiveau>(314, u"TServiceRelationSousItemNiveau");
        DeclarerServiceBrivel<TServiceRelationSousItemNiveauPersonnel>(315, u"TServiceRelationSousItemNiveauPersonnel");
        DeclarerServiceBrivel<TServiceRelationSousItemNiveauProfesseur>(316, u"TServiceRelationSousItemNiveauProfesseur");
        DeclarerServiceBrivel<TServiceRelationSpecialiteEtablissement>(317, u"TServiceRelationSpecialiteEtablissement");
        DeclarerServiceBrivel<TServiceRelationSpecialiteOption>(318, u"TServiceRelationSpecialiteOption");
        DeclarerServiceBrivel<TServiceRelationStageMaitreDeStage>(319, u"TServiceRelationStageMaitreDeStage");
        DeclarerServiceBrivel<TServiceRelationStagePeriodeNotation>(320, u"TServiceRelationStagePeriodeNotation");
        DeclarerServiceBrivel<TServiceRelationStageProfesseur>(321, u"TServiceRelationStageProfesseur");
        DeclarerServiceBrivel<TServiceRelationStructureMatiereMEF>(322, u"TServiceRelationStructureMatiereMEF");
        DeclarerServiceBrivel<TServiceRelationStructureServiceClassePrev>(323, u"TServiceRelationStructureServiceClassePrev");
        DeclarerServiceBrivel<TServiceRelationSymptomeMedicalPassageInfirmerie>(324, u"TServiceRelationSymptomeMedicalPassageInfirmerie");
        DeclarerServiceBrivel<TServiceRelationTravailAFaireEleve>(325, u"TServiceRelationTravailAFaireEleve");
        DeclarerServiceBrivel<TServiceRencontre>(326, u"TServiceRencontre");
        DeclarerServiceBrivel<TServiceReportPunition>(327, u"TServiceReportPunition");
        DeclarerServiceBrivel<TServiceResponsable>(328, u"TServiceResponsable");
        DeclarerServiceBrivel<TServiceResponsableGEP>(329, u"TServiceResponsableGEP");
        DeclarerServiceBrivel<TServiceRetard>(330, u"TServiceRetard");
        DeclarerServiceBrivel<TServiceSaisiePrecision>(331, u"TServiceSaisiePrecision");
        DeclarerServiceBrivel<TServiceSalle>(332, u"TServiceSalle");
        DeclarerServiceBrivel<TServiceSanction>(333, u"TServiceSanction");
        DeclarerServiceBrivel<TServiceSecteurDActivite>(334, u"TServiceSecteurDActivite");
        DeclarerServiceBrivel<TServiceSequence>(335, u"TServiceSequence");
        DeclarerServiceBrivel<TServiceSequenceAbsence>(336, u"TServiceSequenceAbsence");
        DeclarerServiceBrivel<TServiceSequenceGrille>(337, u"TServiceSequenceGrille");
        DeclarerServiceBrivel<TServiceService>(338, u"TServiceService");
        DeclarerServiceBrivel<TServiceServiceGEP>(339, u"TServiceServiceGEP");
        DeclarerServiceBrivel<TServiceServicePrevisionnel>(340, u"TServiceServicePrevisionnel");
        DeclarerServiceBrivel<TServiceSessionConseil>(341, u"TServiceSessionConseil");
        DeclarerServiceBrivel<TServiceSessionDeStage>(342, u"TServiceSessionDeStage");
        DeclarerServiceBrivel<TServiceSessionDeStageHistorique>(343, u"TServiceSessionDeStageHistorique");
        DeclarerServiceBrivel<TServiceSessionRencontre>(344, u"TServiceSessionRencontre");
        DeclarerServiceBrivel<TServiceSiegeSocial>(345, u"TServiceSiegeSocial");
        DeclarerServiceBrivel<TServiceSimulation>(346, u"TServiceSimulation");
        DeclarerServiceBrivel<TServiceSite>(347, u"TServiceSite");
        DeclarerServiceBrivel<TServiceSituation>(348, u"TServiceSituation");
        DeclarerServiceBrivel<TServiceSousFamille>(349, u"TServiceSousFamille");
        DeclarerServiceBrivel<TServiceSousItem>(350, u"TServiceSousItem");
        DeclarerServiceBrivel<TServiceSousMatiere>(351, u"TServiceSousMatiere");
        DeclarerServiceBrivel<TServiceSpecialite>(352, u"TServiceSpecialite");
        DeclarerServiceBrivel<TServiceStage>(353, u"TServiceStage");
        DeclarerServiceBrivel<TServiceStatsPageInternet>(354, u"TServiceStatsPageInternet");
        DeclarerServiceBrivel<TServiceStatsUtilisateurInternet>(355, u"TServiceStatsUtilisateurInternet");
        DeclarerServiceBrivel<TServiceStatut>(356, u"TServiceStatut");
        DeclarerServiceBrivel<TServiceStatutEleve>(357, u"TServiceStatutEleve");
        DeclarerServiceBrivel<TServiceStructureAccueil>(358, u"TServiceStructureAccueil");
        DeclarerServiceBrivel<TServiceStructureClassePrev>(359, u"TServiceStructureClassePrev");
        DeclarerServiceBrivel<TServiceStructurePRV>(360, u"TServiceStructurePRV");
        DeclarerServiceBrivel<TServiceSuiviAbsenceRetard>(361, u"TServiceSuiviAbsenceRetard");
        DeclarerServiceBrivel<TServiceSuiviStage>(362, u"TServiceSuiviStage");
        DeclarerServiceBrivel<TServiceSujetDeStage>(363, u"TServiceSujetDeStage");
        DeclarerServiceBrivel<TServiceSurMatiere>(364, u"TServiceSurMatiere");
        DeclarerServiceBrivel<TServiceSymptomeMedical>(365, u"TServiceSymptomeMedical");
        DeclarerServiceBrivel<TServiceTrajetSite>(366, u"TServiceTrajetSite");
        DeclarerServiceBrivel<TServiceTravailAFaire>(367, u"TServiceTravailAFaire");
        DeclarerServiceBrivel<TServiceTypeDeStage>(368, u"TServiceTypeDeStage");
        DeclarerServiceBrivel<TServiceVille>(369, u"TServiceVille");
        DeclarerServiceBrivel<TServiceViolation>(370, u"TServiceViolation");
        DeclarerServiceBrivel<TServiceVisaCahierDeTexte>(371, u"TServiceVisaCahierDeTexte");
        TRegistreServicesBase::Declarer(135, u"TServiceInformationBase", [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                TServiceInvocable::Creer<TServiceInformationBase>(AListe, base, base->XiInformationBase());
        });
        // The timetable's direct services, after the family's, in their order: the course API
        // for the server's own code (local-only) first, the course placement, then the resources
        // of courses.
        DeclarerServiceBrivel<TServiceZone>(372, u"TServiceZone");
        DeclarerServiceBrivel<TAPICoursNormal>(5000, u"TAPICoursNormal");
        DeclarerServiceBrivel<TServicePlacementCoursDirect>(5001, u"TServicePlacementCoursDirect");
        DeclarerServiceBrivel<TServiceRessourceCoursDirect>(5002, u"TServiceRessourceCoursDirect");
        // The substitute API for the server's own code (local-only), then the direct substitutes.
        DeclarerServiceBrivel<TAPISubstitut>(5003, u"TAPISubstitut");
        DeclarerServiceBrivel<TServiceSubstitutDirect>(5004, u"TServiceSubstitutDirect");
        // The direct course service, then the text imports' settings, close the timetable's list
        // (5003 to 5006: the substitutes' services, the complex courses and the user parameter files).
        DeclarerServiceBrivel<TServiceCoursComplexe>(5005, u"TServiceCoursComplexe");
        TRegistreServicesBase::Declarer(5006, u"TServiceFichierParametreUtilisateur",
                                        [](TListe* AListe, TNetBase* ANetBase, TBaseXi* ABase) {
                                            if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                                                TServiceInvocable::Creer<TServiceFichierParametreUtilisateur>(
                                                    AListe, ANetBase, base);
                                        });
        DeclarerServiceBrivel<TServiceCoursDirect>(5007, u"TServiceCoursDirect");
        DeclarerServiceBrivel<TServiceParametresImportTexte>(5008, u"TServiceParametresImportTexte");
        // The published base's own, after the family's.
        TRegistreServicesBase::Declarer(
            10001, u"TServiceFichierExterne",
            [](TListe* AListe, TNetBase* ANetBase, TBaseXi* ABase) {
                if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                    TServiceInvocable::Creer<TServiceFichierExterne>(AListe, base, base->XiFichierExterne(),
                                                                     dynamic_cast<IControleBase*>(ANetBase));
            },
            true);
        TRegistreServicesBase::Declarer(
            10002, u"TServiceFichierExterneServeur",
            [](TListe* AListe, TNetBase*, TBaseXi* ABase) {
                if (TBaseXiBrv* base = BaseServicesServeur(ABase))
                    TServiceInvocable::Creer<TServiceFichierExterneServeur>(AListe, base, base->XiFichierExterne());
            },
            true);
    }
} g_declarationServicesBaseServeur;

} // namespace
