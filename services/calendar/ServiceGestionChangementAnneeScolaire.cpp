#include "declarations/messaging/ServicesCourriers.h"
#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "services/calendar/ServiceGestionChangementAnneeScolaire.h"
#include "declarations/studentlife/ServicesSMSEnvoyes.h"
#include "declarations/subjects/ServicesMatieres.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/IntervalDateTime.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServiceBasesProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "declarations/studentlife/ServiceDispense.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "declarations/studentlife/ServicesSante.h"
#include "declarations/studentlife/ServicesStatsInternet.h"
#include "declarations/internships/ServicesEntreprises.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "declarations/assessment/ServiceSessionConseil.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "queries/eleves/RequetesRessource.h"
#include "declarations/assessment/ServicesAppreciations.h"
#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/calendar/MiseAJourCoursAnnee.h"
#include "services/calendar/NettoyageCoursChangementAnnee.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/pattern/TablePattern.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/messaging/TableBrv_StatsPageInternet.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/remaining/TableBrv_BasesProfesseurs.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"
#include "tables/web/TableBrv_InternetRelationRepasAliment.h"
#include "tables/web/TableBrv_InternetRepas.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"

#include <cmath>
#include <map>
#include <vector>

TLX_CLASS_IMPL(TServiceGestionChangementAnneeScolaire)

namespace {

bool VideChangementAnnee(const TXi* ATable) { return TXi::NombreArticles(ATable) == 0; }


// Each row of the table deleted by its owner's Supprimer, for the steps that go one by one;
// nobody called when the table is empty.
template <class I, class Table>
void SupprimerUnParUnChangementAnnee(const TServicesBase& AService, Table* ATable) {
    const std::vector<uint32_t> lignes = ATable->TousLesNumeros();
    if (lignes.empty()) return;
    ComPtr<I> service;
    GetServiceDeListe(AService.GetListeProxiesServices(), service);
    for (uint32_t n : lignes) service->Supprimer(n);
}

} // namespace

void TServiceGestionChangementAnneeScolaire::DeclarerProxies() {
    EnregistrerService(IServiceGestionChangementAnneeScolaire::Declaration(), 10);
}

void TServiceGestionChangementAnneeScolaire::MettreAJourLaBaseSurChangementAnneeScolaire(
    const TypeChangementAnneeScolaire& AParametres) {
    const TypeInfoBaseOperation operation =
        AParametres.PourNouvelleBase ? IBO_CreationDepuisAncienneBase : IBO_ChangementAnneeScolaire;
    ComPtr<IServiceInformationBase> journal;
    GetServiceInformationBase(GetListeProxiesServices(), journal);
    try {
        EnTransaction([&] {
            ChangerAnnee(AParametres);
        });
    } catch (...) {
        // The failed attempt is logged after the rollback, in a transaction of its own.
        EnTransaction([&] {
            uint32_t cree = 0;
            journal->CreerEnErreur(operation, cree);
        });
        throw;
    }
}

void TServiceGestionChangementAnneeScolaire::ChangerAnnee(const TypeChangementAnneeScolaire& AParametres) {
    TParametresAnnee* annee = Base()->ParametresAnnee();
    if (!annee) throw Exception(u"Paramètres \"TParametresAnnee\" absents de la base");
    IListeServicesInvocables* liste = GetListeProxiesServices();
    const TDateTime p0 = annee->PremiereDate(), d0 = annee->DerniereDate(), l0 = annee->DateDebutPremiereSemaine();
    const TypeDomainesFrequences f0 = annee->DomainesFrequences();
    const int32_t a0 = TMethodesCalendrier::NumeroSemaine(d0, l0, false);
    TDateTime derniere = AParametres.DateFin;
    if (AParametres.ForcerDateFin) {
        const TParametresGrille* grille = Base()->ParametresGrille();
        derniere = (grille ? grille->DebutDeSemaine(AParametres.DateDebut) : AParametres.DateDebut) + 363;
    }
    // A year that ends before it starts would have no week: refused before the base changes, as
    // a move of the year's dates is.
    if (std::floor(double(AParametres.DateDebut)) > std::floor(double(derniere)))
        throw EOperationNonApplicable(u"Date de début d'année postérieure à la date de fin d'année");

    GetServiceParametresConfiguration(liste)->ModifierDomaineVerrouillageSemaines(CDomaineVide);
    ComPtr<IServiceParametresAnnee> parametres;
    GetServiceParametresAnnee(liste, parametres);
    parametres->ModifierPremiereEtDerniereDate(AParametres.DateDebut, derniere, false);
    const int32_t n =
        TMethodesCalendrier::NumeroSemaine(annee->DerniereDate(), annee->DateDebutPremiereSemaine(), false);

    if (!VideChangementAnnee(Base()->XiJourFerie())) {
        ComPtr<IServiceJourFerie> feries;
        GetServiceJourFerie(liste, feries);
        const TypeIntervalDateTime tout{TDateTime(0.0), TDateTime(DateFinOuverte)};
        bool partielle = false, modifiees = false;
        feries->ModifierLesDatesFerieesSansRepercutionBase(std::span(&tout, 1), {}, true, partielle, modifiees);
    }
    GetNotifieurCSCache(Base())->ApresChamboulementBase();

    // The new fortnights: every week of the year, dealt out alternately, the first to QZ1.
    TypeDomainesFrequences f1{};
    for (int32_t s = 1; s <= std::min(n, 52); ++s) {
        f1[H].AjouterSemaine(uint32_t(s));
        f1[s % 2 ? QZ1 : QZ2].AjouterSemaine(uint32_t(s));
    }
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) parametres->ModifierDomainesFrequences(f, f1[f], false);
    if (!VideChangementAnnee(Base()->XiDisponibilite())) {
        ComPtr<IServiceDisponibilite> dispos;
        GetServiceDisponibilite(liste, dispos);
        dispos->MettreAJourIndisponibilitesSurChangementDomainesFrequences(f0, annee->DomainesFrequences());
    }

    if (AParametres.SuppressionProfsPrincipaux) {
        TXiClasse* classes = Base()->XiClasse();
        const uint32_t reservee = Base()->RequetesRessource()->RessourceReservee(Classe);
        for (uint32_t c : classes->TousLesNumeros()) {
            TypeClasse classe;
            if (c == reservee || !classes->TryLireArticle(c, classe)) continue;
            if (classe.NumeroProfPrincipal == 0 && classe.NumeroProfPrincipal2 == 0) continue;
            classe.NumeroProfPrincipal = classe.NumeroProfPrincipal2 = 0;
            classes->ModifierArticle(c, classe);
        }
    }

    SupprimerVieScolaire();
    // The letters' rows that go, the old ones and those about the pupils and guardians whose
    // change takes them, leave their files on disk, where the former year's base still names
    // them; the mode comes back even on failure.
    ComPtr<IServiceLettreEnvoyee> lettres;
    bool modePrecedent = true;
    if (!VideChangementAnnee(Base()->XiLettreEnvoyee())) {
        if (!AParametres.ConserverLettresEnvoyes || ListeProxies()->ProxyRecense(IServiceLettreEnvoyee::IID))
            GetServiceLettreEnvoyee(liste, lettres);
        if (lettres) lettres->ChangeModeSuppressionFichierExterne(false, modePrecedent);
    }
    try {
        if (!AParametres.ConserverLettresEnvoyes && lettres)
            lettres->SupprimerToutesAvant(AParametres.DateLimiteSuppressionLettresEnvoyes, OOT_AnnulerSiErreur);
        if (!AParametres.ConserverSMSEnvoyes && !VideChangementAnnee(Base()->XiSMSEnvoye())) {
            ComPtr<IServiceSMSEnvoye> sms;
            GetServiceSMSEnvoye(GetListeProxiesServices(), sms);
            sms->SupprimerTous(OOT_AnnulerSiErreur);
        }
        SupprimerStagesEtEvaluations();
        TraiterElevesEtResponsables(AParametres, p0, d0);
    } catch (...) {
        bool ignore = false;
        if (lettres) lettres->ChangeModeSuppressionFichierExterne(modePrecedent, ignore);
        throw;
    }
    if (lettres) {
        bool ignore = false;
        lettres->ChangeModeSuppressionFichierExterne(modePrecedent, ignore);
    }
    SupprimerAppreciationsEtLiens();
    if (const std::vector<uint32_t> sessions = Base()->XiSessionConseil()->TousLesNumeros(); !sessions.empty())
        Fournisseur<IServiceSessionConseil>()->TraiterTableauSurChangementAnneeScolaire(
            sessions, AParametres.ConserverLesConseils, AParametres.DepositionnerLesConseils, p0, OOT_AnnulerSiErreur);
    SupprimerParLeurService<IServiceSessionRencontre>(
        *this, SessionsRencontreHorsAnnee(Base(), annee->PremiereDate(), annee->DerniereDate()));
    NettoyerSubstitutionsEtAnnulations(Base());
    // Nothing compacts the courses while they are carried; they are compacted once at the end.
    AvecCompactageDiffere(Base(), [&] { TraiterCoursEtPeriodes(AParametres, n, a0, f0); });
    TraiterDisponibilites(AParametres, n, a0);
    TraiterServicesDEnseignement(AParametres);
    SupprimerPublicationInternet();

    ComPtr<IServiceInformationBase> journal;
    GetServiceInformationBase(liste, journal);
    if (AParametres.AForcerSuppressionInformationsBase)
        for (uint32_t i : Base()->XiInformationBase()->TousLesNumeros()) journal->Supprimer(i);
    uint32_t cree = 0;
    journal->Creer(AParametres.PourNouvelleBase ? IBO_CreationDepuisAncienneBase : IBO_ChangementAnneeScolaire, cree);

    // The grading periods a user or an exam model made lose their dates.
    std::vector<uint32_t> periodesNotation;
    TXiPeriodeNotation* pn = Base()->XiPeriodeNotation();
    for (uint32_t p : pn->TousLesNumeros()) {
        TypePeriodeNotation periode;
        if (!pn->TryLireArticle(p, periode)) continue;
        const auto o = periode.OrigineCreation;
        if (o == OCPN_Utilisateur || o == OCPN_Expl_BacBlanc || o == OCPN_Expl_BrevetBlanc || o == OCPN_Expl_HorsPeriode)
            periodesNotation.push_back(p);
    }
    if (!periodesNotation.empty()) {
        ComPtr<IServicePeriodeNotation> service;
        GetServicePeriodeNotation(liste, service);
        service->ModifierDateDebutTableau(periodesNotation, TDateTime(0.0), OOT_ContinuerSiErreur);
        service->ModifierDateFinTableau(periodesNotation, TDateTime(0.0), OOT_ContinuerSiErreur);
    }
}

void TServiceGestionChangementAnneeScolaire::SupprimerVieScolaire() {
    IListeServicesInvocables* liste = GetListeProxiesServices();
    if (!VideChangementAnnee(Base()->XiDevoir())) {
        ComPtr<IServiceDevoir> s;
        GetServiceDevoir(liste, s);
        s->SupprimerTableau(Base()->XiDevoir()->TousLesNumeros(), OOT_AnnulerSiErreur);
    }
    if (!VideChangementAnnee(Base()->XiAbsenceRessource())) {
        ComPtr<IServiceAbsenceRessource> s;
        GetServiceAbsenceRessource(liste, s);
        s->SupprimerToutes(OOT_AnnulerSiErreur);
    }
    if (!VideChangementAnnee(Base()->XiAbsenceEleve())) {
        ComPtr<IServiceAbsenceEleve> s;
        GetServiceAbsenceEleve(liste, s);
        s->SupprimerTableau(Base()->XiAbsenceEleve()->TousLesNumeros(), OOT_AnnulerSiErreur);
    }
    if (!VideChangementAnnee(Base()->XiAbsenceInternat())) {
        ComPtr<IServiceAbsenceInternat> s;
        GetServiceAbsenceInternat(liste, s);
        s->SupprimerTableau(Base()->XiAbsenceInternat()->TousLesNumeros(), OOT_AnnulerSiErreur);
    }
    SupprimerUnParUnChangementAnnee<IServiceAbsenceRepas>(*this, Base()->XiAbsenceRepas());
    if (!VideChangementAnnee(Base()->XiRetard())) {
        ComPtr<IServiceRetard> s;
        GetServiceRetard(liste, s);
        s->SupprimerTableau(Base()->XiRetard()->TousLesNumeros(), OOT_AnnulerSiErreur);
    }
    if (!VideChangementAnnee(Base()->XiDispense())) {
        ComPtr<IServiceDispense> s;
        GetServiceDispense(liste, s);
        s->SupprimerTableau(Base()->XiDispense()->TousLesNumeros(), OOT_AnnulerSiErreur);
    }
    if (!VideChangementAnnee(Base()->XiPassageInfirmerie())) {
        ComPtr<IServicePassageInfirmerie> s;
        GetServicePassageInfirmerie(liste, s);
        s->SupprimerTableau(Base()->XiPassageInfirmerie()->TousLesNumeros(), OOT_AnnulerSiErreur);
    }
    if (!VideChangementAnnee(Base()->XiPunition())) {
        ComPtr<IServicePunition> s;
        GetServicePunition(liste, s);
        s->SupprimerToutes(OOT_AnnulerSiErreur);
    }
    if (!VideChangementAnnee(Base()->XiSanction())) {
        ComPtr<IServiceSanction> s;
        GetServiceSanction(liste, s);
        s->SupprimerToutes(OOT_AnnulerSiErreur);
    }
    if (!VideChangementAnnee(Base()->XiDossier())) {
        ComPtr<IServiceDossier> s;
        GetServiceDossier(liste, s);
        s->SupprimerTableau(Base()->XiDossier()->TousLesNumeros(), OOT_AnnulerSiErreur);
    }
    if (!VideChangementAnnee(Base()->XiCommunication())) {
        ComPtr<IServiceCommunication> s;
        GetServiceDeListe(liste, s);
        s->SupprimerToutes(OOT_AnnulerSiErreur);
    }
    if (!VideChangementAnnee(Base()->XiCahierDeTexte())) {
        ComPtr<IServiceCahierDeTexte> s;
        GetServiceCahierDeTexte(liste, s);
        s->SupprimerTableau(Base()->XiCahierDeTexte()->TousLesNumeros(), false, OOT_AnnulerSiErreur);
    }
}

void TServiceGestionChangementAnneeScolaire::SupprimerStagesEtEvaluations() {
    SupprimerParLeurService<IServiceStage>(*this, Base()->XiStage()->TousLesNumeros());
    SupprimerParLeurService<IServiceOffreDeStage>(*this, Base()->XiOffreDeStage()->TousLesNumeros());
    SupprimerParLeurService<IServiceSessionDeStage>(*this, Base()->XiSessionDeStage()->TousLesNumeros());
    if (!VideChangementAnnee(Base()->XiRelationElevePilierDeCompetence())) {
        ComPtr<IServiceRelationElevePilierDeCompetence> s;
        GetServiceRelationElevePilierDeCompetence(GetListeProxiesServices(), s);
        s->SupprimerTableau(Base()->XiRelationElevePilierDeCompetence()->TousLesNumeros(), OOT_AnnulerSiErreur);
    }
    SupprimerParLeurService<IServiceEvaluation>(*this, Base()->XiEvaluation()->TousLesNumeros());
    SupprimerUnParUnChangementAnnee<IServiceOrientationEleve>(*this, Base()->XiOrientationEleve());
}

void TServiceGestionChangementAnneeScolaire::TraiterElevesEtResponsables(const TypeChangementAnneeScolaire& AParametres,
                                                                        TDateTime AAnciennePremiereDate,
                                                                        TDateTime AAncienneDerniereDate) {
    IListeServicesInvocables* liste = GetListeProxiesServices();
    const TParametresConfiguration* configuration = Base()->ParametresConfiguration();
    const bool parEleve = configuration && configuration->Valeurs().GestionParEleves;
    const std::vector<uint32_t> eleves = Base()->XiEleve()->TousLesNumeros();
    if (!eleves.empty()) {
        ComPtr<IServiceEleve> s;
        GetServiceEleve(liste, s);
        if (parEleve)
            s->TtTableauSurChangementAnneeScolaire(eleves, AParametres.ConserverLesEleves,
                                                   AParametres.TransfererInfosScolariteEleves,
                                                   AParametres.SupprimerOptionsEleves,
                                                   AParametres.IgnorerElevesSortisDEtablissement,
                                                   AParametres.SupprimerResponsablesIsoles, AAnciennePremiereDate,
                                                   AAncienneDerniereDate, OOT_ContinuerSiErreur);
        else {
            // The pupils of such a base go with their delegate status when they all are
            // delegates, and stay otherwise (a deletion refused keeps its pupil too). The photos
            // are taken off for the time of the change: a pupil that goes leaves its photo's row
            // and keeps its file, which the former year's base still names; one that stays gets
            // its photo back.
            TXiEleve* table = Base()->XiEleve();
            std::vector<std::pair<uint32_t, uint32_t>> photos;
            if (ListeProxies()->ProxyRecense(IServiceFichierExterne::IID))
                for (uint32_t n : eleves) {
                    TypeEleve eleve;
                    if (!table->TryLireArticle(n, eleve) || eleve.NumeroFichierExternePhoto == 0) continue;
                    photos.emplace_back(n, eleve.NumeroFichierExternePhoto);
                    eleve.NumeroFichierExternePhoto = 0;
                    table->ModifierArticle(n, eleve);
                }
            s->ChangerStatutDelegueTableau(eleves, false, false, TDateTime(1.0), OOT_ContinuerSiErreur);
            if (!photos.empty()) {
                ComPtr<IServiceFichierExterne> fichiers;
                GetServiceFichierExterne(liste, fichiers);
                for (const auto& [n, photo] : photos) {
                    TypeEleve eleve;
                    if (!table->TryLireArticle(n, eleve)) {
                        fichiers->SupprimerArticle(photo);
                        continue;
                    }
                    eleve.NumeroFichierExternePhoto = photo;
                    table->ModifierArticle(n, eleve);
                }
            }
        }
    }
    const std::vector<uint32_t> responsables = Base()->XiResponsable()->TousLesNumeros();
    if (!responsables.empty()) {
        ComPtr<IServiceResponsable> s;
        GetServiceResponsable(liste, s);
        s->ChangerStatutDelegueTableau(responsables, false, parEleve, false, OOT_ContinuerSiErreur);
    }
}

void TServiceGestionChangementAnneeScolaire::SupprimerAppreciationsEtLiens() {
    if (!VideChangementAnnee(Base()->XiAppreciation())) {
        ComPtr<IServiceAppreciation> s;
        GetServiceAppreciation(GetListeProxiesServices(), s);
        s->SupprimerTableau(Base()->XiAppreciation()->TousLesNumeros(), OOT_AnnulerSiErreur);
    }
    SupprimerUnParUnChangementAnnee<IServiceRelationPeriodeNotationEleve>(*this, Base()->XiRelationPeriodeNotationEleve());
    SupprimerUnParUnChangementAnnee<IServiceAppreciationAnnuelle>(*this, Base()->XiAppreciationAnnuelle());
    if (!VideChangementAnnee(Base()->XiBasesProfesseurs())) {
        ComPtr<IServiceBasesProfesseurs> s;
        GetServiceBasesProfesseurs(GetListeProxiesServices(), s);
        s->SupprimerTableauInfosBaseProf(Base()->XiBasesProfesseurs()->TousLesNumeros(), OOT_AnnulerSiErreur);
    }
    SupprimerParLeurService<IServiceRelationEleveService>(*this, Base()->XiRelationEleveService()->TousLesNumeros());
    if (!VideChangementAnnee(Base()->XiCorrespondance())) {
        ComPtr<IServiceCorrespondance> s;
        GetServiceCorrespondance(GetListeProxiesServices(), s);
        s->SupprimerTableau(Base()->XiCorrespondance()->TousLesNumeros(), OOT_ContinuerSiErreur);
    }
}

void TServiceGestionChangementAnneeScolaire::TraiterCoursEtPeriodes(const TypeChangementAnneeScolaire& AParametres,
                                                                   int32_t ANombreSemaines,
                                                                   int32_t AAncienNombreSemaines,
                                                                   const TypeDomainesFrequences& AAnciennesFrequences) {
    TParametresAnnee* annee = Base()->ParametresAnnee();
    const TypeDomainesFrequences f = annee->DomainesFrequences();
    const std::vector<size_t> periodesParCalendrier = PeriodesParCalendrier(Base());
    ComPtr<IServicePeriodeCalendrier> periodes;
    GetServicePeriodeCalendrier(GetListeProxiesServices(), periodes);
    const TDomaineDynArray domaines{f[H], f[QZ1], f[QZ2]};
    periodes->MettreAJourSurChangementAnneeScolaire(AParametres.ConserverLesPeriodes, uint32_t(ANombreSemaines),
                                                    uint32_t(AAncienNombreSemaines), annee->PremiereDate(),
                                                    annee->DerniereDate(), domaines);
    MettreAJourCoursSurChangementAnnee(Base(), AParametres.ConserverLesCours, AParametres.ConserverUniquementCoursSimples,
                                       AParametres.DepositionnerLesCours, AParametres.EnleverLesSalles,
                                       AParametres.DepersonnaliserCoursComplexes, AParametres.ConserverLesPeriodes,
                                       AParametres.DomaineReferenceCalendrier1, AParametres.DomaineReferenceCalendrier2,
                                       ANombreSemaines, AAncienNombreSemaines, f,
                                       AParametres.SupprimerCoursDeDomaineVide);
    if (!AParametres.ConserverLesCours && !VideChangementAnnee(Base()->XiService())) {
        ComPtr<IServiceService> services;
        GetServiceDeListe(GetListeProxiesServices(), services);
        for (uint32_t s : Base()->XiService()->TousLesNumeros()) services->ModifierVolumeHoraire(s, 0);
    }
    VerifierCoursSurChangementFrequences(*this, AAnciennesFrequences, f, AParametres.SupprimerCoursDeDomaineVide);
    if (AParametres.ConserverLesPeriodes) {
        ActualiserAlternancesDesCalendriersChanges(Base(), periodesParCalendrier);
    } else if (Base()->XiCours()->NombreArticles() != 0) {
        // Every calendar went: the courses, now of none, take their alternations again.
        ComPtr<IServiceCours> api;
        GetServiceCours(GetListeProxiesServices(), api);
        api->MajAlternancesCoursDuCalendrier(CDomainePlein, 0, false);
    }
}

void TServiceGestionChangementAnneeScolaire::TraiterDisponibilites(const TypeChangementAnneeScolaire& AParametres,
                                                                  int32_t ANombreSemaines,
                                                                  int32_t AAncienNombreSemaines) {
    IListeServicesInvocables* liste = GetListeProxiesServices();
    ComPtr<IServiceDisponibilite> dispos;
    if (!VideChangementAnnee(Base()->XiDisponibilite())) {
        GetServiceDisponibilite(liste, dispos);
        dispos->MAJDisposRessourcesSurChangementAnneeScolaire(
            AParametres.ConserverLesPeriodes, AParametres.DomaineReferenceCalendrier1,
            AParametres.DomaineReferenceCalendrier2, ANombreSemaines, AAncienNombreSemaines,
            Base()->ParametresAnnee()->DomainesFrequences());
    }
    if (!AParametres.ConserverContraintesMatieres && !VideChangementAnnee(Base()->XiContrainteMatiereClasse())) {
        ComPtr<IServiceContrainteMatiereClasse> s;
        GetServiceContrainteMatiereClasse(liste, s);
        s->Reinitialiser();
    }
    const auto traiter = [&](TypeEnumereDisponibilites AChoix, TypeGenreArticleDispo AGenre) {
        if (AChoix == dis_Reinitialiser) {
            if (!dispos) GetServiceDisponibilite(liste, dispos);
            dispos->AffecterStandardsATousLesArticles(AGenre);
        } else if (AChoix == dis_Supprimer) {
            SupprimerDisponibilitesDuGenre(AGenre);
        }
    };
    traiter(AParametres.IndisponibilitesProfesseurs, GA_Professeur);
    traiter(AParametres.IndisponibilitesClasses, GA_Classe);
    if (!AParametres.ConserverLesSalles) SupprimerDisponibilitesDuGenre(GA_Salle);
    // The table's reserved rows (which may not change) keep their constraints.
    const auto modifiables = [](TXiClientServeur_* ATable) {
        std::vector<uint32_t> numeros;
        for (uint32_t n : ATable->TousLesNumeros())
            if (ATable->EstModifiable(n)) numeros.push_back(n);
        return numeros;
    };
    if (!AParametres.ConserverLesContraintesDesProfesseurs) {
        const std::vector<uint32_t> profs = modifiables(Base()->XiProfesseur());
        if (!profs.empty()) {
            ComPtr<IServiceProfesseur> s;
            GetServiceProfesseur(liste, s);
            s->ReInitialiserContraintesTableau(profs, OOT_AnnulerSiErreur);
        }
    }
    if (!AParametres.ConserverLesContraintesDesClasses) {
        const std::vector<uint32_t> classes = modifiables(Base()->XiClasse());
        if (!classes.empty()) {
            ComPtr<IServiceClasse> s;
            GetServiceClasse(liste, s);
            s->ReInitialiserContraintesTableau(classes, OOT_AnnulerSiErreur);
        }
    }
}

void TServiceGestionChangementAnneeScolaire::SupprimerDisponibilitesDuGenre(TypeGenreArticleDispo AGenre) {
    TXiDisponibilite* table = Base()->XiDisponibilite();
    if (VideChangementAnnee(table)) return;
    uint32_t reserve = 0;
    switch (AGenre) {
    case GA_Professeur:
        reserve = Base()->XiProfesseur()->NumeroProfesseurReserve();
        break;
    case GA_Classe:
        reserve = Base()->RequetesRessource()->RessourceReservee(Classe);
        break;
    case GA_Salle:
        reserve = Base()->RequetesRessource()->RessourceReservee(Salle);
        break;
    default:
        throw EArgumentInvalide(u"Type de ressource qui ne peut pas avoir d'indispos");
    }
    std::vector<uint32_t> aSupprimer;
    for (uint32_t d : table->NumerosDisponibilitesDuGenreArticle(AGenre)) {
        TypeDisponibilite dispo;
        if (table->TryLireArticle(d, dispo) && dispo.NumeroArticle != reserve) aSupprimer.push_back(d);
    }
    if (aSupprimer.empty()) return;
    ComPtr<IServiceDisponibilite> dispos;
    GetServiceDisponibilite(GetListeProxiesServices(), dispos);
    dispos->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
}

void TServiceGestionChangementAnneeScolaire::TraiterServicesDEnseignement(const TypeChangementAnneeScolaire& AParametres) {
    if (!AParametres.SupprimerService && !AParametres.SupprimerSousService) return;
    TXiService* services = Base()->XiService();
    std::map<uint32_t, TypeService> parIdent;
    for (uint32_t s : services->TousLesNumeros()) {
        TypeService service;
        if (services->TryLireArticle(s, service)) parIdent[service.Ident] = service;
    }
    std::vector<uint32_t> aSupprimer;
    for (const auto& [ident, service] : parIdent) {
        bool supprime = false;
        if (AParametres.SupprimerService) {
            supprime = service.IdentServicePere == ident;
        } else if (service.GenreService == GS_SousMatiere) {
            const auto pere = parIdent.find(service.IdentServicePere);
            supprime = pere == parIdent.end() || !pere->second.EstEnCoEnseignement;
        }
        if (supprime) aSupprimer.push_back(ident);
    }
    if (aSupprimer.empty()) return;
    ComPtr<IServiceService> enseignement;
    GetServiceDeListe(GetListeProxiesServices(), enseignement);
    // By ident: a deletion takes its sub-services and class parts with it.
    for (uint32_t ident : aSupprimer)
        if (const uint32_t n = services->NumeroDeIdent(ident); n != 0) enseignement->Supprimer(n);
}

void TServiceGestionChangementAnneeScolaire::SupprimerPublicationInternet() {
    TBaseXiBrv* b = Base();
    // Each through its owner: a news item takes its audience, documents and answers with it, a
    // meal its food links, an event its audience and documents.
    SupprimerUnParUnChangementAnnee<IServiceInternetInfosDiverses>(*this, b->XiInternetInfosDiverses());
    SupprimerParLeurService<IServiceInternetReponseQuest>(*this, b->XiInternetReponseQuest()->TousLesNumeros());
    SupprimerParLeurService<IServiceInternetRelationActualitePublic>(
        *this, b->XiInternetRelationActualitePublic()->TousLesNumeros());
    SupprimerUnParUnChangementAnnee<IServiceStatsUtilisateurInternet>(*this, b->XiStatsUtilisateurInternet());
    SupprimerUnParUnChangementAnnee<IServiceStatsPageInternet>(*this, b->XiStatsPageInternet());
    SupprimerUnParUnChangementAnnee<IServiceInternetRepas>(*this, b->XiInternetRepas());
    SupprimerUnParUnChangementAnnee<IServiceInternetRelationRepasAliment>(*this, b->XiInternetRelationRepasAliment());
    SupprimerParLeurService<IServiceInternetEvenement>(*this, b->XiInternetEvenement()->TousLesNumeros());
    SupprimerParLeurService<IServiceInternetRelationEvenementPublic>(
        *this, b->XiInternetRelationEvenementPublic()->TousLesNumeros());
}
