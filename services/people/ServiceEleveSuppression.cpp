// The deletion of pupils with everything that hangs on them, their guardians and their class
// delegate duties.
//
// Each kind of dependant is listed through its table's key on the pupil and goes through the
// service that owns it, in one array call where that service offers one. A kind with nothing
// for the pupil calls nobody. A kind whose owner this server does not serve yet refuses the
// deletion whole ("Service non recensé"), as the typed getter refuses a provider missing from
// the list: the transaction rolls back and nothing is lost.

#include "declarations/messaging/ServicesCourriers.h"
#include "services/people/ServiceEleve.h"

#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "declarations/studentlife/ServicesSMSEnvoyes.h"
#include "services/people/ReferencantsPersonne.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesCoefficients.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "declarations/assessment/ServiceIndisponibiliteParticipantConseil.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/studentlife/ServicesStatsInternet.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/studentlife/ServiceRencontre.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesConvocationsVieScolaire.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "declarations/studentlife/ServicesObservations.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "declarations/studentlife/ServiceDispense.h"
#include "declarations/studentlife/ServicesSante.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieresEleves.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "queries/conseils/RequetesConseils.h"
#include "declarations/assessment/ServiceECTSEleve.h"
#include "declarations/assessment/ServiceNoteExamen.h"
#include "declarations/assessment/ServicesAppreciations.h"
#include "declarations/assessment/ServicesQuestionnaires.h"
#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/remaining/TableBrv_AbsenceFormatGEP.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"

namespace {

// The pupil's medical file deleted through its owner (its links go with it).
void SupprimerDossierMedicalDeLEleve(const TServicesBase& AService, uint32_t ADossier) {
    ComPtr<IServiceDossierMedical> s;
    GetServiceDossierMedical(AService.GetListeProxiesServices(), s);
    s->Supprimer(ADossier);
}

} // namespace

std::vector<uint32_t> TServiceEleve::Dependants(uint32_t ANumeroEleve, TXiClientServeur_* ATable) {
    std::vector<uint32_t> numeros;
    Eleves()->NumerosReferencants(ANumeroEleve, ATable, numeros);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

void TServiceEleve::AucunDependantNonServi(uint32_t ANumeroEleve, TXiClientServeur_* ATable, const TGUID& AService) {
    if (!Dependants(ANumeroEleve, ATable).empty()) LeverServiceNonRecense(AService);
}

// The dependants of Supprimer's step 3 (a to ad), photo, delegate duties and teachers'
// observations left to the caller; APurge replaces the removal from the classes by the removal
// from every class part.
void TServiceEleve::SupprimerDependants(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles, bool APurge) {
    TBaseXiBrv* b = Base();
    IListeServicesInvocables* liste = GetListeProxiesServices();
    const TDateTime debut(0), fin(DateFinOuverte);
    // a, b
    SupprimerParTableau<IServiceRelationMatiereEleve>(ANumeroEleve, b->XiRelationMatiereEleve());
    SupprimerParTableau<IServiceRelationFamille>(ANumeroEleve, b->XiRelationFamille());
    // c belongs to the caller; d
    TXiRelationRessourceEleve* ressources = b->XiRelationRessourceEleve();
    if (!APurge) {
        if (!ressources->NumerosRelationsDeLEleveSurPeriode(ANumeroEleve, Classe, debut, fin).empty()) {
            ComPtr<IServiceGestionRessourcesDeleve> s;
            GetServiceGestionRessourcesDeleve(liste, s);
            s->EnleverLEleveDeSesClassesEntreLesDates(ANumeroEleve, debut, fin, false, true);
        }
    } else {
        const TypeEnsembleCardinal parties = ressources->NumerosRessourcesDeLEleve(PartieDivision, ANumeroEleve, debut, fin);
        if (parties.FCount > 0) {
            ComPtr<IServiceGestionRessourcesDeleve> s;
            GetServiceGestionRessourcesDeleve(liste, s);
            for (uint32_t partie : parties) s->EnleverLEleveDeLaPartieEntreLesDates(ANumeroEleve, partie, debut, fin, false, true);
        }
    }
    // e, f
    SupprimerParTableau<IServiceRencontre>(ANumeroEleve, b->XiRencontre());
    ComPtr<IServiceEleve> moi;
    GetServiceEleve(liste, moi);
    moi->DetacherDeSesResponsables(ANumeroEleve, ASupprimerResponsablesIsoles);
    // g to o
    SupprimerParTableau<IServiceModificationRessource>(ANumeroEleve, b->XiModificationRessource());
    SupprimerParTableau<IServicePublication>(ANumeroEleve, b->XiPublication());
    {
        std::vector<uint32_t> stats = b->XiStatsUtilisateurInternet()->NumerosParUtilisateur(Espace_Eleve, ANumeroEleve);
        for (uint32_t n : b->XiStatsUtilisateurInternet()->NumerosParUtilisateur(Mobile_Eleve, ANumeroEleve)) stats.push_back(n);
        AppelerSiReferencants<IServiceStatsUtilisateurInternet>(*this, stats, [&](IServiceStatsUtilisateurInternet* s) {
            for (uint32_t n : stats) s->Supprimer(n);
        });
    }
    SupprimerParTableau<IServiceInternetReponseQuest>(ANumeroEleve, b->XiInternetReponseQuest());
    SupprimerUnParUn<IServiceRelationEleveService>(ANumeroEleve, b->XiRelationEleveService());
    SupprimerParTableau<IServiceAppreciation>(ANumeroEleve, b->XiAppreciation());
    SupprimerUnParUn<IServiceAppreciationAnnuelle>(ANumeroEleve, b->XiAppreciationAnnuelle());
    SupprimerParTableau<IServiceRelationPeriodeNotationEleve>(ANumeroEleve, b->XiRelationPeriodeNotationEleve());
    SupprimerUnParUn<IServiceRelationEleveJeuCoefficient>(ANumeroEleve, b->XiRelationEleveJeuCoefficient());
    // p (its owner deletes one row at a time), q
    if (const std::vector<uint32_t> brevets = Dependants(ANumeroEleve, b->XiInfosBrevetEleve()); !brevets.empty()) {
        ComPtr<IServiceInfosBrevetEleve> s;
        GetServiceInfosBrevetEleve(liste, s);
        for (uint32_t i : brevets) s->Supprimer(i);
    }
    SupprimerParTableau<IServiceAbsenceEleve>(ANumeroEleve, b->XiAbsenceEleve());
    // r to v
    if (const std::vector<uint32_t> gep = Dependants(ANumeroEleve, b->XiAbsenceFormatGEP()); !gep.empty()) {
        ComPtr<IServiceAbsenceFormatGEP> s;
        GetServiceAbsenceFormatGEP(liste, s);
        for (uint32_t n : gep) s->Supprimer(n);
    }
    SupprimerParTableau<IServiceAbsenceInternat>(ANumeroEleve, b->XiAbsenceInternat());
    SupprimerParTableau<IServiceAbsenceRepas>(ANumeroEleve, b->XiAbsenceRepas());
    SupprimerParTableau<IServiceCommunication>(ANumeroEleve, b->XiCommunication());
    SupprimerParTableau<IServiceDispense>(ANumeroEleve, b->XiDispense());
    // w to z
    SupprimerParTableau<IServiceDossier>(ANumeroEleve, b->XiDossier());
    // x: each mark updates its exam as it goes.
    if (const std::vector<uint32_t> notes = Dependants(ANumeroEleve, b->XiNoteDEleve()); !notes.empty()) {
        ComPtr<IServiceNoteDEleve> s;
        GetServiceDeListe(liste, s);
        for (uint32_t n : notes) s->Supprimer(n, true);
    }
    if (!APurge) {
        const std::vector<uint32_t> observations = Dependants(ANumeroEleve, b->XiObservationProfesseurEleve());
        if (!observations.empty()) {
            ComPtr<IServiceObservationProfesseurEleve> service;
            GetServiceObservationProfesseurEleve(GetListeProxiesServices(), service);
            for (uint32_t o : observations) service->Supprimer(o);
        }
    }
    SupprimerUnParUn<IServiceOrientationEleve>(ANumeroEleve, b->XiOrientationEleve());
    // aa: the pupil's visits go; those it accompanied stay, without a companion
    TXiPassageInfirmerie* visites = b->XiPassageInfirmerie();
    const std::vector<uint32_t> siennes = visites->PassagesDEleve(ANumeroEleve);
    const std::vector<uint32_t> accompagnees = visites->PassagesDAccompagnateur(ANumeroEleve);
    if (!siennes.empty() || !accompagnees.empty()) {
        ComPtr<IServicePassageInfirmerie> s;
        GetServicePassageInfirmerie(liste, s);
        if (!siennes.empty()) s->SupprimerTableau(siennes, OOT_AnnulerSiErreur);
        for (uint32_t v : accompagnees) s->ModifierAccompagnateur(v, 0);
    }
    // ab
    SupprimerParTableau<IServicePunition>(ANumeroEleve, b->XiPunition());
    SupprimerParTableau<IServiceRetard>(ANumeroEleve, b->XiRetard());
    SupprimerParTableau<IServiceSanction>(ANumeroEleve, b->XiSanction());
    SupprimerParTableau<IServiceStage>(ANumeroEleve, b->XiStage());
    // ac, ad
    SupprimerParTableau<IServiceInternetRelationActualitePublic>(ANumeroEleve, b->XiInternetRelationActualitePublic());
    SupprimerParTableau<IServiceRelationEvaluationEleve>(ANumeroEleve, b->XiRelationEvaluationEleve());
    SupprimerParTableau<IServiceRelationElevePilierDeCompetence>(ANumeroEleve, b->XiRelationElevePilierDeCompetence());
    SupprimerParTableau<IServiceRelationEleveSousItem>(ANumeroEleve, b->XiRelationEleveSousItem());
    SupprimerParTableau<IServiceRelationMetaMatiereEleve>(ANumeroEleve, b->XiRelationMetaMatiereEleve());
    SupprimerParTableau<IServiceRelationTravailAFaireEleve>(ANumeroEleve, b->XiRelationTravailAFaireEleve());
    // The pupil's exam marks, credits and questionnaire answers name it too.
    SupprimerParTableau<IServiceNoteExamen>(ANumeroEleve, b->XiNoteExamen());
    SupprimerParTableau<IServiceECTSEleve>(ANumeroEleve, b->XiECTSEleve());
    SupprimerParTableau<IServiceRelationQuestionnaireRepondant>(ANumeroEleve, b->XiRelationQuestionnaireRepondant());
}

void TServiceEleve::Supprimer(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles) {
    TBaseXiBrv* b = Base();
    IListeServicesInvocables* liste = GetListeProxiesServices();
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        ComPtr<IServiceEleve> moi;
        GetServiceEleve(liste, moi);
        moi->SupprimerPhoto(ANumeroEleve);
        // c before the others, as the dependants' order has it.
        if (!Dependants(ANumeroEleve, b->XiConvocationConseil()).empty() ||
            !Dependants(ANumeroEleve, b->XiIndisponibiliteParticipantConseil()).empty())
            moi->EnleverContraintesDelegue(ANumeroEleve, false, TDateTime(1.0));
        SupprimerDependants(ANumeroEleve, ASupprimerResponsablesIsoles, false);
        // The history goes to a historical pupil of the same identity, made for it.
        TXiHistorique* historiques = b->XiHistorique();
        const std::vector<uint32_t> entrees =
            historiques->NumerosHistoriquesDeLEleve(EH_Eleve, ANumeroEleve, TXiHistorique::ToutesLesAnnees, true);
        if (!entrees.empty()) {
            ComPtr<IServiceEleveHistorique> anciens;
            GetServiceEleveHistorique(liste, anciens);
            uint32_t ancien = 0;
            anciens->Creer(e.Nom, e.Prenom, e.InfoNaissance.Date, e.NumeroNational, ancien);
            ComPtr<IServiceHistorique> service;
            GetServiceHistorique(liste, service);
            for (uint32_t n : entrees) service->ModifierNumeroEleve(n, EH_EleveHistorique, ancien);
        }
        if (e.NumeroDossierMedical != 0) SupprimerDossierMedicalDeLEleve(*this, e.NumeroDossierMedical);
        // His letters and messages stay in the archives, without his number.
        AppelerSiReferencants<IServiceLettreEnvoyee>(
            *this, Dependants(ANumeroEleve, b->XiLettreEnvoyee()),
            [&](IServiceLettreEnvoyee* s) {
                s->GererSuppressionCibleOuDestinataire(GIM_Eleve, ANumeroEleve);
            });
        const std::vector<uint32_t> sms = Dependants(ANumeroEleve, b->XiSMSEnvoye());
        AppelerSiReferencants<IServiceSMSEnvoye>(*this, sms, [&](IServiceSMSEnvoye* s) {
            s->GererSuppressionCibleOuDestinataire(GIM_Eleve, ANumeroEleve);
        });
        if (const std::vector<uint32_t> convocations =
                Dependants(ANumeroEleve, b->XiConvocationVieScolaire());
            !convocations.empty()) {
            ComPtr<IServiceConvocationVieScolaire> s;
            GetServiceConvocationVieScolaire(liste, s);
            s->SupprimerTableauVS(convocations, OOT_AnnulerSiErreur);
        }
        Eleves()->Supprimer(ANumeroEleve);
        if (e.NumeroEleveGEP != 0) {
            ComPtr<IServiceEleveGEP> importes;
            GetServiceEleveGEP(liste, importes);
            importes->Supprimer(e.NumeroEleveGEP);
        }
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(liste, logins);
        for (uint32_t login : {e.NumeroAuthentifiant, e.NumeroAuthentifiantENT, e.NumeroAuthentifiantCAS})
            if (login != 0) logins->Supprimer(login);
        if (b->XiCoordonnees()->Existe(e.NumeroCoordonnees)) {
            ComPtr<IServiceCoordonnees> adresses;
            GetServiceCoordonnees(liste, adresses);
            adresses->Supprimer(e.NumeroCoordonnees);
        }
    });
}

ComPtr<IResultat> TServiceEleve::SupprimerTableau(std::span<const uint32_t> ATableauEleves,
                                                  bool ASupprimerResponsablesIsoles,
                                                  TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Eleves(), true, ATableauEleves, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n, ASupprimerResponsablesIsoles); });
}

// Keeps the pupil's row, logins, address, history, letters, convocations and imported row; its
// dependants go as for a deletion, except its photo, delegate duties and teachers'
// observations; it leaves its class parts but stays in its classes.
void TServiceEleve::PurgerDonneesEleve(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles) {
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        SupprimerDependants(ANumeroEleve, ASupprimerResponsablesIsoles, true);
        if (e.NumeroDossierMedical != 0) SupprimerDossierMedicalDeLEleve(*this, e.NumeroDossierMedical);
    });
}

ComPtr<IResultat> TServiceEleve::SupprimerTous(bool ASupprimerResponsablesIsoles, bool ALaisserDelegues,
                                               TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> aSupprimer, delegues;
    for (auto it = Eleves()->GetEnumerator(); it.Suivant();)
        (ALaisserDelegues && it.Article().EstDelegue ? delegues : aSupprimer).push_back(it.Numero());
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = SupprimerTableau(aSupprimer, ASupprimerResponsablesIsoles, AOption);
        ComPtr<IResultat> purges = ExecuterTableau(Eleves(), true, delegues, AOption, CT_ToutesExceptions,
                                                   [&](uint32_t n) { PurgerDonneesEleve(n, ASupprimerResponsablesIsoles); });
        if (!resultat)
            resultat = purges;
        else if (purges)
            resultat->AjouterResultat(purges.get());
    });
    return resultat;
}

// ---------------------------------------------------------------------------------------------
// Guardians

bool TServiceEleve::SupprimerResponsableIsole(uint32_t AResponsable, bool ASupprimerResponsableSiSansEleve) {
    if (!ASupprimerResponsableSiSansEleve ||
        Base()->XiRelationEleveResponsable()->NombreElevesDuResponsable(AResponsable) != 1)
        return false;
    ComPtr<IServiceResponsable> s;
    GetServiceResponsable(GetListeProxiesServices(), s);
    s->Supprimer(AResponsable);
    return true;
}

void TServiceEleve::DetacherRencontresDuResponsable(uint32_t ANumeroEleve, uint32_t AResponsable) {
    TBaseXiBrv* b = Base();
    TXiRelationRencontreResponsable* liens = b->XiRelationRencontreResponsable();
    for (uint32_t lien : liens->NumerosRelationsDuResponsable(AResponsable)) {
        TypeRelationRencontreResponsable l;
        if (!liens->TryLireArticle(lien, l)) continue;
        TypeRencontre r;
        if (!b->XiRencontre()->TryLireArticle(l.NumeroRencontre, r) || r.NumeroEleve != ANumeroEleve) continue;
        if (liens->NumerosRelationsDeLaRencontre(l.NumeroRencontre).size() == 1) {
            ComPtr<IServiceRencontre> s;
            GetServiceRencontre(GetListeProxiesServices(), s);
            s->Supprimer(l.NumeroRencontre);
        } else {
            ComPtr<IServiceRelationRencontreResponsable> s;
            GetServiceRelationRencontreResponsable(GetListeProxiesServices(), s);
            s->Supprimer(lien);
        }
    }
}

void TServiceEleve::DetacherDeSonResponsableLegal(uint32_t ANumeroEleve, uint32_t AIndiceResponsable,
                                                  bool ASupprimerResponsableSiSansEleve) {
    TypeEleve e;
    Eleves()->LireArticle(ANumeroEleve, e);
    if (AIndiceResponsable != 1 && AIndiceResponsable != 2) return;
    TBaseXiBrv* b = Base();
    const uint32_t responsable = b->XiRelationEleveResponsable()->ResponsableLegal(ANumeroEleve, AIndiceResponsable);
    if (responsable == 0) return;
    b->XiResponsable()->VerifierArticle(responsable, false);
    // The isolated guardian's deletion too: the detachment is one commit whatever it takes.
    EnTransaction([&] {
        if (SupprimerResponsableIsole(responsable, ASupprimerResponsableSiSansEleve)) return;
        DetacherRencontresDuResponsable(ANumeroEleve, responsable);
        ComPtr<IServiceRelationEleveResponsable> s;
        GetServiceRelationEleveResponsable(GetListeProxiesServices(), s);
        s->Supprimer(b->XiRelationEleveResponsable()->ChercherRelation(ANumeroEleve, responsable));
    });
}

ComPtr<IResultat> TServiceEleve::DetacherDeSonResponsableLegalTableau(std::span<const uint32_t> ATableauEleves,
                                                                      uint32_t AIndiceResponsable,
                                                                      bool ASupprimerResponsableSiSansEleve,
                                                                      TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
        DetacherDeSonResponsableLegal(n, AIndiceResponsable, ASupprimerResponsableSiSansEleve);
    });
}

void TServiceEleve::DetacherDuResponsable(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                                          bool ASupprimerResponsableSiSansEleve) {
    TXiRelationEleveResponsable* relations = Base()->XiRelationEleveResponsable();
    const uint32_t relation = relations->ChercherRelation(ANumeroEleve, ANumeroResponsable);
    if (relation == 0) return;
    EnTransaction([&] {
        if (SupprimerResponsableIsole(ANumeroResponsable, ASupprimerResponsableSiSansEleve)) return;
        TypeRelationEleveResponsable r;
        relations->LireArticle(relation, r);
        if (r.ResponsableLegal == 1 || r.ResponsableLegal == 2) {
            DetacherDeSonResponsableLegal(ANumeroEleve, r.ResponsableLegal, ASupprimerResponsableSiSansEleve);
            return;
        }
        ComPtr<IServiceRelationEleveResponsable> s;
        GetServiceRelationEleveResponsable(GetListeProxiesServices(), s);
        s->Supprimer(relation);
    });
}

void TServiceEleve::DetacherDeSesResponsables(uint32_t ANumeroEleve, bool ASupprimerResponsableSiSansEleve) {
    EnTransaction([&] {
        DetacherDeSonResponsableLegal(ANumeroEleve, 1, ASupprimerResponsableSiSansEleve);
        DetacherDeSonResponsableLegal(ANumeroEleve, 2, ASupprimerResponsableSiSansEleve);
        TXiRelationEleveResponsable* relations = Base()->XiRelationEleveResponsable();
        IListeServicesInvocables* liste = GetListeProxiesServices();
        // Every other link goes too: a rank beyond the two legal ones, which the links' service
        // stores as given, is no legal guardian's, and a link left would keep the pupil.
        for (uint32_t relation : relations->NumerosRelationsDeLEleve(ANumeroEleve)) {
            TypeRelationEleveResponsable r;
            if (!relations->TryLireArticle(relation, r) || r.ResponsableLegal == 1 || r.ResponsableLegal == 2 ||
                SupprimerResponsableIsole(r.NumeroResponsable, ASupprimerResponsableSiSansEleve))
                continue;
            ComPtr<IServiceRelationEleveResponsable> s;
            GetServiceRelationEleveResponsable(liste, s);
            s->Supprimer(relation);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Class delegates

void TServiceEleve::ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue,
                                         bool ALaisserDelegueDansAnciensConseils, const TDateTime& ADateReference) {
    TypeEleve e;
    Eleves()->LireArticle(ANumeroEleve, e);
    if (e.EstDelegue == AEstDelegue) return;
    IListeServicesInvocables* liste = GetListeProxiesServices();
    EnTransaction([&] {
        ComPtr<IServiceEleve> moi;
        GetServiceEleve(liste, moi);
        if (AEstDelegue) {
            moi->ModifierEstDelegue(ANumeroEleve, true);
            return;
        }
        bool tousDelegues = true; // the search stops at the first pupil who is not one
        for (auto it = Eleves()->GetEnumerator(); tousDelegues && it.Suivant();) tousDelegues = it.Article().EstDelegue;
        if (Base()->ParametresConfiguration()->Valeurs().GestionParEleves || !tousDelegues) {
            moi->ModifierEstDelegue(ANumeroEleve, false);
            moi->EnleverContraintesDelegue(ANumeroEleve, ALaisserDelegueDansAnciensConseils, ADateReference);
        } else {
            moi->Supprimer(ANumeroEleve, true);
        }
    });
}

ComPtr<IResultat> TServiceEleve::ChangerStatutDelegueTableau(std::span<const uint32_t> ATableauEleves, bool AEstDelegue,
                                                             bool ALaisserDelegueDansAnciensConseils,
                                                             const TDateTime& ADateReference,
                                                             TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
        ChangerStatutDelegue(n, AEstDelegue, ALaisserDelegueDansAnciensConseils, ADateReference);
    });
}

void TServiceEleve::EnleverContraintesDelegue(uint32_t ANumeroEleve, bool ALaisserDelegueDansAnciensConseils,
                                              const TDateTime& ADateReference) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        TXiConvocationConseil* convocations = b->XiConvocationConseil();
        std::vector<uint32_t> aSupprimer;
        if (ALaisserDelegueDansAnciensConseils) {
            const TDateTime reference = double(ADateReference) == 1.0 ? Now() : ADateReference;
            // By each council's own day: in a session still running, the councils already held
            // are former ones and their convocations stay.
            TypeEnsembleCardinal aVenir;
            b->RequetesConseils()->ConvocationsAVenirDuConvoque(GCC_Eleve, ANumeroEleve, aVenir, reference);
            aSupprimer = aVenir.Items();
        } else {
            aSupprimer = convocations->ConvocationsDeLaPersonne(ANumeroEleve, GCC_Eleve);
        }
        SupprimerParLeurService<IServiceConvocationConseil>(*this, aSupprimer);
        SupprimerParLeurService<IServiceIndisponibiliteParticipantConseil>(
            *this, b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDuParticipant(ANumeroEleve, PC_Eleve));
    });
}
