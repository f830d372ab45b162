// The deletion of teachers with everything that names them.
//
// Each kind of dependant is found through the key of the reference its table declares to the
// teacher (no table is walked) and goes through the service that owns it, in the order the
// deletion fixes, with the option it fixes. A kind with nothing for the teacher calls nobody. A
// kind whose owner is not declared on this server yet refuses the deletion whole ("Service non
// recensé"), as the typed getter refuses a provider missing from the list: the transaction
// rolls back and nothing is lost.

#include "services/letters/ServiceCorrespondance.h"
#include "services/people/ServiceProfesseur.h"
#include "declarations/assessment/ServicesRelationsItemNiveau.h"
#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "declarations/studentlife/ServicesSMSEnvoyes.h"
#include "declarations/studentlife/ServicesStatsInternet.h"
#include "declarations/subjects/ServicesMatieres.h"

#include "services/people/ReferencantsPersonne.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServiceIndisponibiliteParticipantConseil.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/assessment/ServicesQuestionnaires.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlanification.h"
#include "services/courses/ServiceRessourceCoursDirect.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/lessonbook/ServiceModeleTravailAFaire.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/lessonbook/ServicesDocumentsJoints.h"
#include "declarations/lessonbook/ServicesProgressions.h"
#include "declarations/mirrors/ServiceRelationProfesseurProfesseurGEP.h"
#include "declarations/staff/ServiceBasesProfesseurs.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/studentlife/ServiceRencontre.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesConvocationsVieScolaire.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "declarations/studentlife/ServicesObservations.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/assessment/ServicesAppreciations.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/competences/TableBrv_RelationItemNiveauProfesseur.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/marks/TableBrv_AppreciationGenerique.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/remaining/TableBrv_BasesProfesseurs.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_RelationObservationProfesseur.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "tables/timetable/TableBrv_Violation.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

void TServiceProfesseur::Supprimer(uint32_t ANumeroProfesseur) {
    VerifierSuppressionAutorisee(Table(), ANumeroProfesseur);
    EnTransaction([&] {
        const TypeProfesseur p = Lire(ANumeroProfesseur);
        ComPtr<IServiceProfesseur> moi;
        GetServiceProfesseur(GetListeProxiesServices(), moi);
        moi->SupprimerPhoto(ANumeroProfesseur);
        SupprimerDependants(ANumeroProfesseur, p);
        Table()->Supprimer(ANumeroProfesseur);
        // The records the row owned, those it designates only.
        TBaseXiBrv* b = Base();
        if (b->XiContraintesProfesseur()->Existe(p.NumeroContraintes)) b->XiContraintesProfesseur()->Supprimer(p.NumeroContraintes);
        if (b->XiCoordonnees()->Existe(p.NumeroCoordonnees)) b->XiCoordonnees()->Supprimer(p.NumeroCoordonnees);
        for (uint32_t login : {p.NumeroAuthentifiant, p.NumeroAuthentifiantCAS, p.NumeroAuthentifiantENT, p.NumeroAuthentifiantKelvora})
            if (b->XiAuthentifiant()->Existe(login)) b->XiAuthentifiant()->Supprimer(login);
    });
}

void TServiceProfesseur::SupprimerDependants(uint32_t ANumeroProfesseur, const TypeProfesseur& AProfesseur) {
    TBaseXiBrv* b = Base();
    const uint32_t t = ANumeroProfesseur;
    auto de = [&](TXiClientServeur_* ATable, const char16_t* AChamp = nullptr) {
        return ReferencantsDeLaPersonne(Table(), t, ATable, AChamp);
    };
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur, continuer = OOT_ContinuerSiErreur;

    {
        const auto liens = de(b->XiRelationObservationProfesseur());
        AppelerSiReferencants<IServiceRelationObservationProfesseur>(
            *this, liens, [&](auto* s) { s->SupprimerTableau(liens, annuler); });
        const auto observations = de(b->XiObservationProfesseurEleve());
        AppelerSiReferencants<IServiceObservationProfesseurEleve>(*this, observations, [&](auto* s) {
            for (uint32_t o : observations) s->Supprimer(o);
        });
    }
    AppelerSiReferencants<IServiceAbsenceRessource>(*this, de(b->XiAbsenceRessource()),
        [&](auto* s) { s->SupprimerTableau(de(b->XiAbsenceRessource()), annuler); });
    {
        const auto principal2 = de(b->XiClasse(), u"NumeroProfPrincipal2");
        AppelerSiReferencants<IServiceClasse>(*this, principal2,
            [&](auto* s) { s->ModifierProfPrincipal2Tableau(principal2, 0, annuler); });
        const auto principal = de(b->XiClasse(), u"NumeroProfPrincipal");
        AppelerSiReferencants<IServiceClasse>(*this, principal,
            [&](auto* s) { s->ModifierProfPrincipalTableau(principal, 0, annuler); });
    }
    auto supprimerTableau = [&]<class I>(std::type_identity<I>, TXiClientServeur_* ATable, TypeOptionOperationTableau AOption) {
        const auto liste = de(ATable);
        AppelerSiReferencants<I>(*this, liste, [&](I* s) { s->SupprimerTableau(liste, AOption); });
    };
    supprimerTableau(std::type_identity<IServiceDisponibilite>{}, b->XiDisponibilite(), annuler);
    {
        const auto indisponibilites = b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDuParticipant(t, PC_Professeur);
        AppelerSiReferencants<IServiceIndisponibiliteParticipantConseil>(
            *this, indisponibilites, [&](auto* s) { s->SupprimerTableau(indisponibilites, annuler); });
    }
    supprimerTableau(std::type_identity<IServiceRelationFamille>{}, b->XiRelationFamille(), annuler);
    {
        const auto souhaite = de(b->XiProfesseurPrevisionnel(), u"NumeroProfSouhaite");
        AppelerSiReferencants<IServiceProfesseurPrevisionnel>(*this, souhaite,
            [&](auto* s) { s->ModifierProfSouhaiteTableau(souhaite, 0, annuler); });
        const auto propose = de(b->XiProfesseurPrevisionnel(), u"NumeroProfPropose");
        AppelerSiReferencants<IServiceProfesseurPrevisionnel>(*this, propose,
            [&](auto* s) { s->ModifierProfProposeTableau(propose, 0, annuler); });
    }
    // The teacher takes part in no week of his courses (a father's link taking its children's with
    // it); a refusal of the course service ends the deletion.
    TServiceRessourceCoursDirect::RetirerRessourceDeSesCours(b, Professeur, t);
    supprimerTableau(std::type_identity<IServiceRelationProfAHE>{}, b->XiRelationProfAHE(), annuler);
    supprimerTableau(std::type_identity<IServiceRelationProfNiveau>{}, b->XiRelationProfNiveau(), annuler);
    supprimerTableau(std::type_identity<IServiceRelationProfMatiere>{}, b->XiRelationProfMatiere(), annuler);
    // His item and sub-item levels.
    supprimerTableau(std::type_identity<IServiceRelationItemNiveauProfesseur>{}, b->XiRelationItemNiveauProfesseur(), annuler);
    supprimerTableau(std::type_identity<IServiceRelationSousItemNiveauProfesseur>{}, b->XiRelationSousItemNiveauProfesseur(),
                     annuler);
    // His questionnaires, with their answers, their links and their content files, as a staff
    // member's go: the owner is required, and nobody else may write them.
    supprimerTableau(std::type_identity<IServiceQuestionnaire>{}, b->XiQuestionnaire(), annuler);
    {
        std::vector<uint32_t> incompatibles = de(b->XiRelationProfsIncompatibles(), u"NumeroProf1");
        for (uint32_t n : de(b->XiRelationProfsIncompatibles(), u"NumeroProf2"))
            if (std::find(incompatibles.begin(), incompatibles.end(), n) == incompatibles.end()) incompatibles.push_back(n);
        AppelerSiReferencants<IServiceRelationProfsIncompatibles>(
            *this, incompatibles, [&](auto* s) { s->SupprimerTableau(incompatibles, annuler); });
    }
    supprimerTableau(std::type_identity<IServiceRelationRemplacantMatiere>{}, b->XiRelationRemplacantMatiere(), annuler);
    supprimerTableau(std::type_identity<IServiceDisponibiliteRencontre>{}, b->XiDisponibiliteRencontre(), annuler);
    supprimerTableau(std::type_identity<IServiceRencontre>{}, b->XiRencontre(), annuler);
    supprimerTableau(std::type_identity<IServiceRelationSessionRencontreProfSalle>{}, b->XiRelationSessionRencontreProfSalle(),
                     annuler);
    {
        const auto violations = de(b->XiViolation());
        AppelerSiReferencants<IServiceViolation>(*this, violations, [&](auto* s) {
            for (uint32_t v : violations) s->Supprimer(v);
        });
    }
    supprimerTableau(std::type_identity<IServiceRelationProfesseurProfesseurGEP>{}, b->XiRelationProfesseurProfesseurGEP(), annuler);
    supprimerTableau(std::type_identity<IServiceRelationProfPoleDisciplinaire>{}, b->XiRelationProfPoleDisciplinaire(), annuler);
    {
        // A pole that loses its coordinator gets the blank teacher, never none.
        const auto poles = de(b->XiPoleDisciplinaire());
        AppelerSiReferencants<IServicePoleDisciplinaire>(*this, poles, [&](auto* s) {
            s->ModifierCoordinateurTableau(poles, Table()->NumeroProfesseurReserve(), annuler);
        });
    }
    supprimerTableau(std::type_identity<IServiceModificationRessource>{}, b->XiModificationRessource(), annuler);
    supprimerTableau(std::type_identity<IServicePublication>{}, b->XiPublication(), annuler);
    {
        const auto dossiers = de(b->XiDossier(), u"NumeroProfesseur");
        AppelerSiReferencants<IServiceDossier>(*this, dossiers, [&](auto* s) {
            for (uint32_t d : dossiers) s->ModifierProfesseur(d, 0);
        });
    }
    supprimerTableau(std::type_identity<IServicePrioriteRessourceGroupeDeSalles>{}, b->XiPrioriteRessourceGroupeDeSalles(), annuler);
    supprimerTableau(std::type_identity<IServicePrefsOptim>{}, b->XiPrefsOptim(), annuler);
    supprimerTableau(std::type_identity<IServiceRelationAbsenceRessourceProf>{}, b->XiRelationAbsenceRessourceProf(), annuler);
    supprimerTableau(std::type_identity<IServiceRelationPersonnelRessource>{}, b->XiRelationPersonnelRessource(), annuler);
    {
        std::vector<uint32_t> stats = b->XiStatsUtilisateurInternet()->NumerosParUtilisateur(Espace_Professeur, t);
        for (uint32_t n : b->XiStatsUtilisateurInternet()->NumerosParUtilisateur(Mobile_Professeur, t))
            stats.push_back(n);
        AppelerSiReferencants<IServiceStatsUtilisateurInternet>(*this, stats, [&](auto* s) {
            for (uint32_t n : stats) s->Supprimer(n);
        });
    }
    {
        // A service he holds with sub-services of other teachers goes on with them: the one of the
        // smallest number takes it (a co-taught service as when a responsible teacher's sub-service
        // goes; another, his predecessor's marks kept on a sub-service, as given back to him).
        // Deleted with his services, it took the others' sub-services and their marks along; now
        // only his own sub-services go below, their marks left on the service.
        TXiService* services = b->XiService();
        std::vector<uint32_t> repris, repreneurs;
        for (uint32_t s : de(services)) {
            if (!services->EstServiceDeMatiere(s) || services->EstServiceDeGroupeDeClasse(s)) continue;
            TypeEnsembleCardinal autres;
            for (uint32_t u : services->EnsembleSousServices(s))
                if (const uint32_t p = services->NumeroProfesseurDuService(u); p != t) autres.Add(p);
            // A group service whose class parts other teachers hold goes on with them the same way.
            for (uint32_t u : services->NumerosServicesFils(s))
                if (const uint32_t p = services->NumeroProfesseurDuService(u);
                    u != s && services->EstServiceDeGroupeDeClasse(u) && p != 0 && p != t)
                    autres.Add(p);
            if (autres.Count() == 0) continue;
            repris.push_back(s);
            repreneurs.push_back(*autres.begin());
        }
        // A class part of a group service another teacher holds goes back to that teacher, the
        // group service given its own teacher again (so without dividing it). Deleted with his
        // services, the part took its class's links to the group's assignments, and their
        // marks, along, and the class was left out of the group's service.
        std::vector<uint32_t> groupes, professeursDesGroupes;
        for (uint32_t s : de(services)) {
            if (!services->EstServiceDeMatiere(s) || !services->EstServiceDeGroupeDeClasse(s)) continue;
            const uint32_t groupe = services->NumeroServicePere(s);
            if (groupe == 0 || groupe == s) continue;
            const uint32_t p = services->NumeroProfesseurDuService(groupe);
            if (p == 0 || p == t || std::find(groupes.begin(), groupes.end(), groupe) != groupes.end()) continue;
            groupes.push_back(groupe);
            professeursDesGroupes.push_back(p);
        }
        AppelerSiReferencants<IServiceService>(*this, groupes, [&](IServiceService* s) {
            for (size_t i = 0; i < groupes.size(); ++i) {
                // A part that cannot be handed back goes with his services, as it always did.
                try {
                    EnTransaction([&] { s->ModifierProfesseur(groupes[i], professeursDesGroupes[i]); });
                } catch (const Exception&) {
                }
            }
        });
        AppelerSiReferencants<IServiceService>(*this, repris, [&](IServiceService* s) {
            for (size_t i = 0; i < repris.size(); ++i) {
                // A service that cannot be handed over goes with his services, as it always did.
                try {
                    EnTransaction([&] {
                        if (services->EstEnCoEnseignementEffectif(repris[i]))
                            s->ModifierProfesseurResponsable(repris[i], repreneurs[i]);
                        else
                            s->ModifierProfesseur(repris[i], repreneurs[i]);
                    });
                } catch (const Exception&) {
                }
            }
        });
    }
    supprimerTableau(std::type_identity<IServiceService>{}, b->XiService(), continuer);
    {
        const auto bases = de(b->XiBasesProfesseurs());
        AppelerSiReferencants<IServiceBasesProfesseurs>(*this, bases, [&](auto* s) {
            s->SupprimerTableauInfosBaseProf(bases, annuler);
        });
    }
    TServiceCorrespondance::SupprimerCorrespondancesDeLaRessource(*this, b->XiCorrespondance(), ProfTlx,
                                                                  Table()->IdentDeNumero(t), annuler);
    SanctionsDemandeesParPersonneSansDemandeur(*this, Table(), t, b->XiSanction());
    {
        // The school-life summonses he made stay with their pupils, made by nobody.
        TXiConvocationVieScolaire* table = b->XiConvocationVieScolaire();
        const auto convocations = de(table);
        AppelerSiReferencants<IServiceConvocationVieScolaire>(*this, convocations, [&](auto* s) {
            for (uint32_t n : convocations) {
                TypeConvocationVieScolaire c{};
                table->LireArticle(n, c);
                c.GenreIndividu = tGI_Administratif;
                c.NumeroIndividu = 0;
                s->ModifierVSSurModele(n, c);
            }
        });
    }
    PunitionsSansLaPersonne(*this, b, Table(), t, true, continuer);
    supprimerTableau(std::type_identity<IServiceInternetRelationActualitePublic>{}, b->XiInternetRelationActualitePublic(),
                     annuler);
    supprimerTableau(std::type_identity<IServiceInternetRelationEvenementPublic>{}, b->XiInternetRelationEvenementPublic(),
                     annuler);
    {
        const auto absences = de(b->XiAbsenceEleve(), u"NumeroProfesseur");
        AppelerSiReferencants<IServiceAbsenceEleve>(*this, absences, [&](auto* s) {
            for (uint32_t n : absences) {
                TypeAbsenceEleve a;
                b->XiAbsenceEleve()->LireArticle(n, a);
                a.NumeroProfesseur = 0;
                s->Modifier(n, a);
            }
        });
    }
    {
        // His documents go with their files and the homework-book elements they leave empty.
        const auto documents = de(b->XiDocumentJoint());
        AppelerSiReferencants<IServiceDocumentJoint>(
            *this, documents, [&](auto* s) { s->SupprimerTableau(documents, true, true, annuler); });
    }
    supprimerTableau(std::type_identity<IServiceModeleTravailAFaire>{}, b->XiModeleTravailAFaire(), annuler);
    {
        // A progression the teacher alone holds goes with its files; a shared one loses his link.
        std::vector<uint32_t> progressions, liens;
        TXiRelationProgressionProfesseur* relations = b->XiRelationProgressionProfesseur();
        for (uint32_t l : de(relations)) {
            const uint32_t progression = relations->ProgressionDeRelation(l);
            if (relations->RelationsDeLaProgression(progression).size() == 1)
                progressions.push_back(progression);
            else
                liens.push_back(l);
        }
        std::sort(progressions.begin(), progressions.end());
        std::sort(liens.begin(), liens.end());
        AppelerSiReferencants<IServiceProgression>(*this, progressions, [&](auto* s) {
            s->SupprimerTableau(progressions, true, annuler);
        });
        AppelerSiReferencants<IServiceRelationProgressionProfesseur>(
            *this, liens, [&](auto* s) { s->SupprimerTableau(liens, annuler); });
    }
    supprimerTableau(std::type_identity<IServiceRelationProfMetaMatiere>{}, b->XiRelationProfMetaMatiere(), continuer);
    supprimerTableau(std::type_identity<IServiceRelationStageProfesseur>{}, b->XiRelationStageProfesseur(), annuler);
    {
        // The internship follow-ups and visits he made stay with their internships, made by nobody.
        const auto suivis = de(b->XiSuiviStage());
        AppelerSiReferencants<IServiceSuiviStage>(*this, suivis, [&](auto* s) {
            for (uint32_t n : suivis) s->ModifierIndividu(n, tGI_Administratif, 0);
        });
    }
    {
        // His latenesses stay, naming no teacher.
        const auto retards = de(b->XiRetard());
        AppelerSiReferencants<IServiceRetard>(*this, retards, [&](auto* s) {
            for (uint32_t n : retards) {
                TypeRetard r;
                b->XiRetard()->LireArticle(n, r);
                r.NumeroProfesseur = 0;
                s->Modifier(n, r);
            }
        });
    }
    SupprimerParLeurService<IServiceAppreciationGenerique>(*this, de(b->XiAppreciationGenerique()));
    {
        const auto familles = de(b->XiFamilleGenerique());
        AppelerSiReferencants<IServiceFamilleGenerique>(*this, familles, [&](auto* s) {
            for (uint32_t n : familles) s->Supprimer(n);
        });
    }
    supprimerTableau(std::type_identity<IServiceSimulation>{}, b->XiSimulation(), annuler);
    ArchiverEvaluations(t, AProfesseur);
    AppelerSiReferencants<IServiceLettreEnvoyee>(
        *this, de(b->XiLettreEnvoyee()),
        [&](IServiceLettreEnvoyee* l) { l->GererSuppressionCibleOuDestinataire(GIM_Professeur, t); });
    AppelerSiReferencants<IServiceSMSEnvoye>(*this, de(b->XiSMSEnvoye()), [&](IServiceSMSEnvoye* service) {
        service->GererSuppressionCibleOuDestinataire(GIM_Professeur, t);
    });
    // The archive has deleted them already: the list is then empty.
    {
        const auto evaluations = b->XiEvaluation()->NumerosEvaluationsDeLIndividu(t, tGI_Professeur);
        AppelerSiReferencants<IServiceEvaluation>(
            *this, evaluations, [&](auto* s) { s->SupprimerTableau(evaluations, continuer); });
    }
    {
        // His events and news items stay, without author.
        const auto evenements = de(b->XiInternetEvenement());
        AppelerSiReferencants<IServiceInternetEvenement>(*this, evenements, [&](auto* s) {
            for (uint32_t n : evenements) s->ModifierIndividu(n, tGI_Administratif, 0);
        });
    }
    supprimerTableau(std::type_identity<IServicePrecisionDroit>{}, b->XiPrecisionDroit(), annuler);
    supprimerTableau(std::type_identity<IServiceInfosDemandeRemplacement>{}, b->XiInfosDemandeRemplacement(), continuer);
    {
        const auto infos = de(b->XiInternetInfosDiverses());
        AppelerSiReferencants<IServiceInternetInfosDiverses>(*this, infos, [&](auto* s) {
            for (uint32_t n : infos) s->ModifierNumeroIndividu(n, tGI_Administratif, 0);
        });
    }
    supprimerTableau(std::type_identity<IServiceRelationProfesseurEtablissementVS>{}, b->XiRelationProfesseurEtablissementVS(), annuler);
    supprimerTableau(std::type_identity<IServiceHorsEquipePedagogiqueRestreinte>{}, b->XiHorsEquipePedagogiqueRestreinte(),
                     annuler);
}

// The teacher's assessments of past years and his history go to a new history row of his
// names; this year's lose their assessor. An existing row of those names refuses the creation
// (the table's unique names), which rolls the whole deletion back.
void TServiceProfesseur::ArchiverEvaluations(uint32_t ANumeroProfesseur, const TypeProfesseur& AProfesseur) {
    TBaseXiBrv* b = Base();
    IListeServicesInvocables* liste = GetListeProxiesServices();
    const double premiere = double(b->ParametresAnnee()->PremiereDate()), derniere = double(b->ParametresAnnee()->DerniereDate());
    auto dansLAnnee = [&](const TDateTime& ADate) { return double(ADate) >= premiere && std::floor(double(ADate)) <= derniere; };

    std::vector<uint32_t> cy, co, sy, so;
    TXiRelationEleveCompetence* competences = b->XiRelationEleveCompetence();
    for (uint32_t n : competences->NumerosResultatsDeLIndividu(ANumeroProfesseur, tGI_Professeur)) {
        TypeRelationEleveCompetence r;
        competences->LireArticle(n, r);
        (dansLAnnee(r.DateEvaluation) ? cy : co).push_back(n);
    }
    TXiRelationEleveSousItem* sousItems = b->XiRelationEleveSousItem();
    for (uint32_t n : sousItems->NumerosResultatsDeLIndividu(ANumeroProfesseur, tGI_Professeur)) {
        TypeRelationEleveSousItem r;
        sousItems->LireArticle(n, r);
        (dansLAnnee(r.Date) ? sy : so).push_back(n);
    }
    const auto h = b->XiEvaluationHistorique()->NumerosEvaluationsDeLIndividu(ANumeroProfesseur, tGI_Professeur);
    const bool historise = Table()->EstReference(ANumeroProfesseur, b->XiHistorique());

    uint32_t ancien = 0;
    if (!co.empty() || !h.empty() || !so.empty() || historise) {
        ComPtr<IServiceProfesseurHistorique> historiques;
        GetServiceProfesseurHistorique(liste, historiques);
        historiques->Creer(AProfesseur.Nom, AProfesseur.Prenom, AProfesseur.NumeroCivilite, ancien);
    }
    ComPtr<IServiceRelationEleveCompetence> sc;
    GetServiceRelationEleveCompetence(liste, sc);
    if (!co.empty()) sc->ModifierIndividuTableau(co, tGI_ProfesseurHistorique, ancien, OOT_ContinuerSiErreur);
    sc->ModifierIndividuTableau(cy, tGI_Administratif, 0, OOT_ContinuerSiErreur);
    ComPtr<IServiceRelationEleveSousItem> ss;
    GetServiceRelationEleveSousItem(liste, ss);
    if (!so.empty()) ss->ModifierIndividuTableau(so, tGI_ProfesseurHistorique, ancien, OOT_ContinuerSiErreur);
    ss->ModifierIndividuTableau(sy, tGI_Administratif, 0, OOT_ContinuerSiErreur);
    if (const std::vector<uint32_t> evaluations =
            b->XiEvaluation()->NumerosEvaluationsDeLIndividu(ANumeroProfesseur, tGI_Professeur);
        !evaluations.empty()) {
        ComPtr<IServiceEvaluation> se;
        GetServiceDeListe(liste, se);
        se->SupprimerTableau(evaluations, OOT_ContinuerSiErreur);
    }
    if (!h.empty()) {
        ComPtr<IServiceEvaluationHistorique> se;
        GetServiceEvaluationHistorique(liste, se);
        se->ModifierNumeroIndividuTableau(h, ancien, tGI_ProfesseurHistorique, OOT_ContinuerSiErreur);
    }
    if (historise) {
        ComPtr<IServiceHistorique> service;
        GetServiceHistorique(liste, service);
        for (uint32_t n : b->XiHistorique()->NumerosHistoriquesDuProfesseur(ANumeroProfesseur, PH_Professeur))
            service->ModifierNumeroProfesseur(n, PH_ProfesseurHistorique, ancien);
    }
}

ComPtr<IResultat> TServiceProfesseur::SupprimerTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauProfesseurs, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

ComPtr<IResultat> TServiceProfesseur::SupprimerTous(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> tous;
    Table()->TousLesNumeros(tous);
    return SupprimerTableau(tous, AOption);
}
