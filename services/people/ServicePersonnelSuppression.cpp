// The deletion of staff members with everything that names them, and the staff-history rows
// that keep their evaluation work of past years.
//
// As for a teacher: each kind of dependant is found through the key of its table's reference to
// the staff member and goes through its owner's service in the deletion's order; an owner not
// declared on this server yet refuses the whole deletion when there is anything for it.

#include "declarations/assessment/ServicesQuestionnaires.h"
#include "declarations/assessment/ServicesRelationsItemNiveau.h"
#include "tables/competences/TableBrv_RelationItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"
#include "declarations/messaging/ServicesCourriers.h"
#include "services/people/ServicePersonnel.h"
#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "declarations/studentlife/ServicesSMSEnvoyes.h"
#include "services/people/ServicePersonnelHistorique.h"

#include "services/people/ReferencantsPersonne.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServiceIndisponibiliteParticipantConseil.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesStatsInternet.h"
#include "declarations/studentlife/ServicesConvocationsVieScolaire.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "declarations/studentlife/ServicesObservations.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"

#include <cmath>

void TServicePersonnel::Supprimer(uint32_t ANumeroPersonnel) {
    VerifierSuppressionAutorisee(Table(), ANumeroPersonnel);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        const uint32_t s = ANumeroPersonnel;
        const TypePersonnel avant = Lire(s);
        ComPtr<IServicePersonnel> moi;
        GetServicePersonnel(GetListeProxiesServices(), moi);
        moi->SupprimerPhoto(s);
        const TypePersonnel p = Lire(s);
        auto de = [&](TXiClientServeur_* ATable, const char16_t* AChamp = nullptr) {
            return ReferencantsDeLaPersonne(Table(), s, ATable, AChamp);
        };
        constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur, continuer = OOT_ContinuerSiErreur;
        auto supprimerTableau = [&]<class I>(std::type_identity<I>, const std::vector<uint32_t>& AListe,
                                             TypeOptionOperationTableau AOption) {
            AppelerSiReferencants<I>(*this, AListe, [&](I* service) { service->SupprimerTableau(AListe, AOption); });
        };

        // His convocations as president go even when the flag is off: they would name a row gone.
        TXiConvocationConseil* convocations = b->XiConvocationConseil();
        supprimerTableau(std::type_identity<IServiceConvocationConseil>{},
                         convocations->ConvocationsDeLaPersonne(s, GCC_President), annuler);
        supprimerTableau(std::type_identity<IServiceConvocationConseil>{},
                         convocations->ConvocationsDeLaPersonne(s, GCC_AutrePersonnel), annuler);
        {
            const auto observations = de(b->XiObservationProfesseurEleve());
            AppelerSiReferencants<IServiceObservationProfesseurEleve>(*this, observations, [&](auto* service) {
                for (uint32_t o : observations) service->Supprimer(o);
            });
        }
        supprimerTableau(std::type_identity<IServiceIndisponibiliteParticipantConseil>{},
                         b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDuParticipant(s, PC_Personnel), annuler);
        {
            const auto stats = b->XiStatsUtilisateurInternet()->NumerosParUtilisateur(Espace_Etablissement, s);
            AppelerSiReferencants<IServiceStatsUtilisateurInternet>(*this, stats, [&](auto* service) {
                for (uint32_t n : stats) service->Supprimer(n);
            });
        }
        supprimerTableau(std::type_identity<IServiceVisaCahierDeTexte>{}, de(b->XiVisaCahierDeTexte()), continuer);
        // His item and sub-item levels, his questionnaires (with their links and content), and his
        // links to others' questionnaires as user or respondent.
        supprimerTableau(std::type_identity<IServiceRelationItemNiveauPersonnel>{}, de(b->XiRelationItemNiveauPersonnel()),
                         annuler);
        supprimerTableau(std::type_identity<IServiceRelationSousItemNiveauPersonnel>{},
                         de(b->XiRelationSousItemNiveauPersonnel()), annuler);
        supprimerTableau(std::type_identity<IServiceQuestionnaire>{}, de(b->XiQuestionnaire()), annuler);
        supprimerTableau(std::type_identity<IServiceRelationQuestionnaireExploitant>{},
                         de(b->XiRelationQuestionnaireExploitant()), annuler);
        supprimerTableau(std::type_identity<IServiceRelationQuestionnaireRepondant>{},
                         de(b->XiRelationQuestionnaireRepondant()), annuler);
        {
            const auto communications = de(b->XiCommunication());
            AppelerSiReferencants<IServiceCommunication>(*this, communications, [&](auto* service) {
                for (uint32_t c : communications) service->ModifierPersonnel(c, 0);
            });
        }
        {
            const auto dossiers = de(b->XiDossier(), u"NumeroPersonnel");
            AppelerSiReferencants<IServiceDossier>(*this, dossiers, [&](auto* service) {
                for (uint32_t d : dossiers) service->ModifierPersonnel(d, 0);
            });
        }
        PunitionsSansLaPersonne(*this, b, Table(), s, false, annuler);
        {
            const auto sanctions = de(b->XiSanction(), u"NumeroPersonnel");
            AppelerSiReferencants<IServiceSanction>(*this, sanctions, [&](auto* service) {
                for (uint32_t n : sanctions) service->ModifierPersonnel(n, 0);
            });
        }
        SanctionsDemandeesParPersonneSansDemandeur(*this, Table(), s, b->XiSanction());
        {
            TXiSuiviAbsenceRetard* suivis = b->XiSuiviAbsenceRetard();
            const auto envois = suivis->SuivisDePersonnelEnvoi(s), reponses = suivis->SuivisDePersonnelReponse(s);
            AppelerSiReferencants<IServiceSuiviAbsenceRetard>(*this, envois, [&](auto* service) {
                for (uint32_t n : envois) service->ModifierPersonnel(n, 0);
            });
            AppelerSiReferencants<IServiceSuiviAbsenceRetard>(*this, reponses, [&](auto* service) {
                for (uint32_t n : reponses) service->ModifierPersonnelDeReponse(n, 0);
            });
        }
        supprimerTableau(std::type_identity<IServiceRelationPersonnelRessource>{},
                         de(b->XiRelationPersonnelRessource(), u"NumeroPersonnel"), annuler);
        supprimerTableau(std::type_identity<IServicePublication>{}, de(b->XiPublication()), annuler);
        supprimerTableau(std::type_identity<IServiceInternetRelationEvenementPublic>{},
                         de(b->XiInternetRelationEvenementPublic()), annuler);
        supprimerTableau(std::type_identity<IServiceInternetRelationActualitePublic>{},
                         de(b->XiInternetRelationActualitePublic()), annuler);
        supprimerTableau(std::type_identity<IServiceModificationRessource>{}, de(b->XiModificationRessource()), annuler);
        AppelerSiReferencants<IServiceLettreEnvoyee>(
            *this, de(b->XiLettreEnvoyee()),
            [&](IServiceLettreEnvoyee* l) { l->GererSuppressionCibleOuDestinataire(GIM_Personnel, s); });
        AppelerSiReferencants<IServiceSMSEnvoye>(*this, de(b->XiSMSEnvoye()), [&](IServiceSMSEnvoye* service) {
            service->GererSuppressionCibleOuDestinataire(GIM_Personnel, s);
        });
        ArchiverEvaluations(s, p);
        {
            // His events and news items stay, without author.
            const auto evenements = de(b->XiInternetEvenement());
            AppelerSiReferencants<IServiceInternetEvenement>(*this, evenements, [&](auto* service) {
                for (uint32_t n : evenements) service->ModifierIndividu(n, tGI_Administratif, 0);
            });
            const auto infos = de(b->XiInternetInfosDiverses());
            AppelerSiReferencants<IServiceInternetInfosDiverses>(*this, infos, [&](auto* service) {
                for (uint32_t n : infos) service->ModifierNumeroIndividu(n, tGI_Administratif, 0);
            });
        }
        {
            // The internship follow-ups and visits he made stay with their internships, made by
            // nobody.
            const auto suivis = de(b->XiSuiviStage());
            AppelerSiReferencants<IServiceSuiviStage>(*this, suivis, [&](auto* service) {
                for (uint32_t n : suivis) service->ModifierIndividu(n, tGI_Administratif, 0);
            });
        }
        const std::vector<uint32_t> convocationsVS =
            b->XiConvocationVieScolaire()->ConvocationsDePersonnel(s);
        AppelerSiReferencants<IServiceConvocationVieScolaire>(*this, convocationsVS, [&](auto* service) {
            service->SupprimerTableauVS(convocationsVS, annuler);
        });

        Table()->Supprimer(s);
        if (b->XiCoordonnees()->Existe(avant.NumeroCoordonnees)) b->XiCoordonnees()->Supprimer(avant.NumeroCoordonnees);
        for (uint32_t login : {avant.NumeroAuthentifiant, avant.NumeroAuthentifiantENT, avant.NumeroAuthentifiantCAS})
            if (b->XiAuthentifiant()->Existe(login)) b->XiAuthentifiant()->Supprimer(login);
    });
}

ComPtr<IResultat> TServicePersonnel::SupprimerTableau(std::span<const uint32_t> ATableauPersonnels,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauPersonnels, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

// The evaluation work of past years goes to a new history row of the staff member's names;
// this year's loses its evaluator and the evaluations go.
void TServicePersonnel::ArchiverEvaluations(uint32_t ANumeroPersonnel, const TypePersonnel& APersonnel) {
    TBaseXiBrv* b = Base();
    IListeServicesInvocables* liste = GetListeProxiesServices();
    const double premiere = double(b->ParametresAnnee()->PremiereDate()), derniere = double(b->ParametresAnnee()->DerniereDate());
    auto dansLAnnee = [&](const TDateTime& ADate) { return double(ADate) >= premiere && std::floor(double(ADate)) <= derniere; };
    std::vector<uint32_t> cy, co, sy, so;
    for (uint32_t n : b->XiRelationEleveCompetence()->NumerosResultatsDeLIndividu(ANumeroPersonnel, tGI_Personnel)) {
        TypeRelationEleveCompetence r;
        b->XiRelationEleveCompetence()->LireArticle(n, r);
        (dansLAnnee(r.DateEvaluation) ? cy : co).push_back(n);
    }
    for (uint32_t n : b->XiRelationEleveSousItem()->NumerosResultatsDeLIndividu(ANumeroPersonnel, tGI_Personnel)) {
        TypeRelationEleveSousItem r;
        b->XiRelationEleveSousItem()->LireArticle(n, r);
        (dansLAnnee(r.Date) ? sy : so).push_back(n);
    }
    const auto h = b->XiEvaluationHistorique()->NumerosEvaluationsDeLIndividu(ANumeroPersonnel, tGI_Personnel);
    uint32_t ancien = 0;
    if (!co.empty() || !h.empty() || !so.empty()) {
        ComPtr<IServicePersonnelHistorique> historiques;
        GetServicePersonnelHistorique(liste, historiques);
        historiques->Creer(APersonnel.Nom, APersonnel.Prenom, APersonnel.NumeroCivilite, APersonnel.NumeroFonction, ancien);
    }
    ComPtr<IServiceRelationEleveCompetence> sc;
    GetServiceRelationEleveCompetence(liste, sc);
    if (!co.empty()) sc->ModifierIndividuTableau(co, tGI_PersonnelHistorique, ancien, OOT_ContinuerSiErreur);
    sc->ModifierIndividuTableau(cy, tGI_Administratif, 0, OOT_ContinuerSiErreur);
    ComPtr<IServiceRelationEleveSousItem> ss;
    GetServiceRelationEleveSousItem(liste, ss);
    if (!so.empty()) ss->ModifierIndividuTableau(so, tGI_PersonnelHistorique, ancien, OOT_ContinuerSiErreur);
    ss->ModifierIndividuTableau(sy, tGI_Administratif, 0, OOT_ContinuerSiErreur);
    if (const std::vector<uint32_t> evaluations = b->XiEvaluation()->NumerosEvaluationsDeLIndividu(ANumeroPersonnel, tGI_Personnel);
        !evaluations.empty()) {
        ComPtr<IServiceEvaluation> se;
        GetServiceDeListe(liste, se);
        se->SupprimerTableau(evaluations, OOT_ContinuerSiErreur);
    }
    if (!h.empty()) {
        ComPtr<IServiceEvaluationHistorique> se;
        GetServiceEvaluationHistorique(liste, se);
        se->ModifierNumeroIndividuTableau(h, ancien, tGI_PersonnelHistorique, OOT_ContinuerSiErreur);
    }
}

// ---------------------------------------------------------------------------------------------
// Staff-history rows

TLX_CLASS_IMPL(TServicePersonnelHistorique)

TXiPersonnelHistorique* TServicePersonnelHistorique::Table() const { return Base()->XiPersonnelHistorique(); }

void TServicePersonnelHistorique::DeclarerProxies() {
    TXiPersonnelHistorique* t = Table();
    EnregistrerService(IServicePersonnelHistorique::Declaration(), TypesDeClientPersonnes,
                       {{u"Creer", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCivilite", Base()->XiCivilite()},
                        {u"Creer", u"ANumeroFonction", Base()->XiFonctionPersonnel()},
                        {u"Supprimer", u"ANumeroPersonnelHistorique", t},
                        {u"SupprimerTableau", u"ATableauPersonnelsHistoriques.Elements", t}});
}

void TServicePersonnelHistorique::Creer(const String& ANom, const String& APrenom, uint32_t ANumeroCivilite,
                                        uint32_t ANumeroFonction, uint32_t& ANumeroCree) {
    TypePersonnelHistorique h{};
    Table()->RemplirArticleDefaut(h);
    h.Nom = ANom;
    h.Prenom = APrenom;
    h.NumeroCivilite = ANumeroCivilite;
    h.NumeroFonction = ANumeroFonction;
    ANumeroCree = Table()->CreerArticle(h);
}

void TServicePersonnelHistorique::Supprimer(uint32_t ANumeroPersonnelHistorique) {
    VerifierSuppressionAutorisee(Table(), ANumeroPersonnelHistorique);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        const uint32_t p = ANumeroPersonnelHistorique;
        const auto evaluations = b->XiEvaluationHistorique()->NumerosEvaluationsDeLIndividu(p, tGI_PersonnelHistorique);
        AppelerSiReferencants<IServiceEvaluationHistorique>(*this, evaluations, [&](auto* s) {
            s->SupprimerTableau(evaluations, OOT_ContinuerSiErreur);
        });
        const auto competences = b->XiRelationEleveCompetence()->NumerosResultatsDeLIndividu(p, tGI_PersonnelHistorique);
        AppelerSiReferencants<IServiceRelationEleveCompetence>(*this, competences, [&](auto* s) {
            s->ModifierIndividuTableau(competences, tGI_Administratif, 0, OOT_ContinuerSiErreur);
        });
        const auto sousItems = b->XiRelationEleveSousItem()->NumerosResultatsDeLIndividu(p, tGI_PersonnelHistorique);
        AppelerSiReferencants<IServiceRelationEleveSousItem>(*this, sousItems, [&](auto* s) {
            s->ModifierIndividuTableau(sousItems, tGI_Administratif, 0, OOT_ContinuerSiErreur);
        });
        Table()->Supprimer(p);
    });
}

ComPtr<IResultat> TServicePersonnelHistorique::SupprimerTableau(std::span<const uint32_t> ATableauPersonnelsHistoriques,
                                                                TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauPersonnelsHistoriques, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}
