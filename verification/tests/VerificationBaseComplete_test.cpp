// The verification of a whole school base: every table the registry verifies holds rows; a clean
// base gives nothing and a run of it writes nothing; a base damaged in many tables at once gives
// exactly those faults, and a correcting run repairs them in one commit that a logged-in client
// receives and the journal replays.

#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/VerificateurBaseBrv.h"
#include "verification/tests/BaseEcoleCompleteEssai.h"
#include "verification/tests/BaseServicesEssai.h"
#include "verification/tests/VerificationBaseCompleteEssai.h"
#include "verification/tests/VerificationServeurEssai.h"
#include "queries/visu/RequetesVisuNotes.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/remaining/TableBrv_AbsenceFormatGEP.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetListeReponse.h"
#include "tables/web/TableBrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"
#include "tables/web/TableBrv_InternetRelationRepasAliment.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_ECTSEleve.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveElementPilier.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_NoteExamen.h"
#include "tables/marks/TableBrv_AppreciationGenerique.h"
#include "tables/remaining/TableBrv_BasesProfesseurs.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"
#include "tables/references/TableBrv_RelationEtablissementLV1.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/competences/TableBrv_RelationItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationItemNiveauProfesseur.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/schoollife/TableBrv_RelationObservationProfesseur.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireExploitant.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireRepondant.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/timetable/TableBrv_RelationClasseSimulation.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_SessionDeStageHistorique.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/messaging/TableCP_SMSEnvoye.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/remaining/TableCP_RapportDImport.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "tables/schoollife/TableCP_LettreEnvoyee.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_TrajetSite.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace essai_verification_base_complete {

using namespace essai_serveur;

// The verified tables the whole base leaves empty: national-file guardians and their links and
// the addresses kept in memory only (no fill makes them), the links the forecast services make
// only for the older forecast (disciplines of a structure, relations between subject-MEF
// relations, forecast teachers' links), and the meta-subject links, which stand only for a
// service of a level that the base's services do not give.
const std::set<String> cTablesVidesAttendues = {
    u"TVerificateurCoordonneesMemoire",          u"TVerificateurRelationDisciplineStructurePRV",
    u"TVerificateurRelationEleveGEPResponsableGEP", u"TVerificateurRelationNiveauMetaMatiere",
    u"TVerificateurRelationProfMetaMatiere",     u"TVerificateurRelationProfesseurPrevisionnel",
    u"TVerificateurRelationRelationsMatiereMEF", u"TVerificateurResponsableGEP",
};

TEST(VerificationBaseComplete, AWholeSchoolBaseIsCleanAndNeitherRunWritesToItsFile) {
    TBaseEcoleCompleteEssai b;
    std::set<String> vides;
    for (const String& nom : TRegistreVerificateursTables::Noms()) {
        const TEnregistrementVerificateurTable* e = TRegistreVerificateursTables::Trouver(nom);
        if (b.Base()->GetTableDeClasse(e->Table)->NombreArticles() == 0) vides.insert(nom);
    }
    // A verifier switched on later whose table the fill leaves empty shows here.
    for (const String& nom : vides) EXPECT_TRUE(cTablesVidesAttendues.count(nom)) << ToUtf8(nom) << " has no rows";

    const std::string octets = OctetsFichierEssai(b.Couple.Net->NomFichier());
    ASSERT_FALSE(octets.empty());
    EXPECT_EQ(Texte(Rapport(b.Base(), false)), "");
    EXPECT_TRUE(OctetsFichierEssai(b.Couple.Net->NomFichier()) == octets) << "a check wrote to the base file";
    EXPECT_EQ(Texte(Rapport(b.Base(), true)), "");
    EXPECT_TRUE(OctetsFichierEssai(b.Couple.Net->NomFichier()) == octets) << "a correcting run committed";
}

class VerificationBaseCompleteServeur : public TVerificationBaseCompleteEssai {};

TEST_F(VerificationBaseCompleteServeur, DamageInManyTablesIsListedThenRepairedInOneCommit) {
    using F = TBaseEcoleCompleteEssai;
    auto ligne = [](const char16_t* AFormat, auto... AValeurs) { return ToUtf8(Format(AFormat, AValeurs...)); };
    // The violation whose only link is damaged: the link is deleted, and the violation left
    // without links is the engine's to compute again, which a base without the engine's
    // violations does not do (a second check still finds it).
    uint32_t violation = 0;
    const std::vector<TCasDegat> cas = {
        {"TXiAuthentifiant", Xi<TXiAuthentifiant>(),
         [&](F& b) {
             TypeAuthentifiant a = b.Base()->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, GAut_Brivel);
             a.Login.DeChaine(u"personne");
             const uint32_t n = b.Ecrire(b.Base()->XiAuthentifiant(), a);
             return TDegat{{ligne(u"Article n'est pas référencé !!! (Table TXiAuthentifiant ArticleNumero %d)", n)},
                           b.Base()->XiAuthentifiant()->IdentDeNumero(n), Supprime};
         }},
        {"TXiContraintesClasse", Xi<TXiContraintesClasse>(),
         [&](F& b) {
             TypeContraintesClasse c{};
             b.Base()->XiContraintesClasse()->RemplirArticleDefaut(c);
             const uint32_t n = b.Ecrire(b.Base()->XiContraintesClasse(), c);
             return TDegat{{ligne(u"Article n'est pas référencé !!! (Table TXiContraintesClasse ArticleNumero %d)", n)},
                           b.Base()->XiContraintesClasse()->IdentDeNumero(n), Supprime};
         }},
        {"TXiContraintesProfesseur", Xi<TXiContraintesProfesseur>(),
         [&](F& b) {
             TypeContraintesProfesseur c{};
             b.Base()->XiContraintesProfesseur()->InitialiserArticle(&c);
             const uint32_t n = b.Ecrire(b.Base()->XiContraintesProfesseur(), c);
             return TDegat{{ligne(u"Article n'est pas reference!!! (Table TXiContraintesProfesseur ArticleNumero %d)", n)},
                           b.Base()->XiContraintesProfesseur()->IdentDeNumero(n), Supprime};
         }},
        {"TXiJourFerie", Xi<TXiJourFerie>(),
         [&](F& b) {
             const double p = b.Base()->ParametresAnnee()->PremiereDate();
             const uint32_t n = b.Ecrire(b.Base()->XiJourFerie(), TypeJourFerie{0, p + 365, p + 365, u"Après"});
             return TDegat{{ligne(u"DateDebut incorrect pour le JourFerie numéro %d", n),
                            ligne(u"DateFin incorrect pour le JourFerie numéro %d", n)},
                           b.Base()->XiJourFerie()->IdentDeNumero(n), Supprime};
         }},
        {"TXiMasqueNote", Xi<TXiMasqueNote>(),
         [&](F& b) {
             const uint32_t n = Premier<TypeMasqueNote>(b.Base()->XiMasqueNote());
             TypeMasqueNote m = b.Base()->XiMasqueNote()->GetArticleExistant(n)->Contenu();
             m.Masque = 1;
             b.Base()->XiMasqueNote()->ModifierArticleSansControle(n, m);
             return TDegat{{ligne(u"Valuer du masque incorrect (Table TXiMasqueNote ArticleNumero %d)", n)},
                           b.Base()->XiMasqueNote()->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeMasqueNote m{};
                               return !B->XiMasqueNote()->TryLireArticle(n, m) || m.Masque != 1;
                           }};
         }},
        {"TXiPunition", Xi<TXiPunition>(),
         [&](F& b) {
             const uint32_t n = Premier<TypePunition>(b.Base()->XiPunition());
             TypePunition p = b.Base()->XiPunition()->GetArticleExistant(n)->Contenu();
             p.DateDemande = TDateTime(double(p.DateDemande) + 0.5);
             b.Base()->XiPunition()->ModifierArticleSansControle(n, p);
             return TDegat{
                 {ligne(u"Vérification Punition : la date ne doit pas contenir de partie fractionnaire pour la punition %d", n)},
                 b.Base()->XiPunition()->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                     TypePunition p{};
                     return !B->XiPunition()->TryLireArticle(n, p) || double(p.DateDemande) == std::floor(double(p.DateDemande));
                 }};
         }},
        {"TXiIndisponibiliteParticipantConseil", Xi<TXiIndisponibiliteParticipantConseil>(),
         [&](F& b) {
             TXiIndisponibiliteParticipantConseil* t = b.Base()->XiIndisponibiliteParticipantConseil();
             const uint32_t n = Premier<TypeIndisponibiliteParticipantConseil>(t);
             TypeIndisponibiliteParticipantConseil i = t->GetArticleExistant(n)->Contenu();
             i.PlaceFin = 1000;
             t->ModifierArticleSansControle(n, i);
             return TDegat{{ligne(u"Débordement de session dans IndisponibiliteParticipantConseil numéro %d", n)},
                           t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeIndisponibiliteParticipantConseil i{};
                               return !B->XiIndisponibiliteParticipantConseil()->TryLireArticle(n, i) || i.PlaceFin != 1000;
                           }};
         }},
        {"TXiPrioriteRessourceGroupeDeSalles", Xi<TXiPrioriteRessourceGroupeDeSalles>(),
         [&](F& b) {
             TypeSalle s{};
             b.Base()->XiSalle()->RemplirArticleDefaut(s);
             s.Nom = u"Seule";
             s.NombreDOccurences = 1;
             const uint32_t salle = b.Ecrire(b.Base()->XiSalle(), s);
             TXiPrioriteRessourceGroupeDeSalles* t = b.Base()->XiPrioriteRessourceGroupeDeSalles();
             const uint32_t n = Premier<TypePrioriteRessourceGroupeDeSalles>(t);
             TypePrioriteRessourceGroupeDeSalles p = t->GetArticleExistant(n)->Contenu();
             p.NumeroGroupeDeSalles = salle;
             t->ModifierArticleSansControle(n, p);
             return TDegat{{ligne(u"NumeroGroupeDeSalles incorrect pour le PrioriteRessourceGroupeDeSalles numéro %d", n)},
                           t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypePrioriteRessourceGroupeDeSalles p{};
                               return !B->XiPrioriteRessourceGroupeDeSalles()->TryLireArticle(n, p) ||
                                      B->XiSalle()->GetArticleExistant(p.NumeroGroupeDeSalles)->Contenu().NombreDOccurences > 1;
                           }};
         }},
        {"TXiRelationCoursEtiquette", Xi<TXiRelationCoursEtiquette>(),
         [&](F& b) {
             TXiRelationCoursEtiquette* t = b.Base()->XiRelationCoursEtiquette();
             const uint32_t n = Premier<TypeRelationCoursEtiquette>(t);
             TypeRelationCoursEtiquette e = t->GetArticleExistant(n)->Contenu();
             e.Semaine = base_ecole_complete_essai::PremiereSemaine(b.Base()->XiCours()->GetArticleExistant(e.NumeroCours)->Contenu().DomaineCours);
             t->ModifierArticleSansControle(n, e);
             const uint32_t semaine = e.Semaine;
             return TDegat{{ligne(u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro %d", n)},
                           t->IdentDeNumero(n), [semaine](TBaseXiBrv* B, uint32_t n) {
                               TypeRelationCoursEtiquette e{};
                               return !B->XiRelationCoursEtiquette()->TryLireArticle(n, e) || e.Semaine != semaine;
                           }};
         }},
        {"TXiInfosDemandeRemplacement", Xi<TXiInfosDemandeRemplacement>(),
         [&](F& b) {
             TXiInfosDemandeRemplacement* t = b.Base()->XiInfosDemandeRemplacement();
             const uint32_t n = Premier<TypeInfosDemandeRemplacement>(t);
             TypeInfosDemandeRemplacement d = t->GetArticleExistant(n)->Contenu();
             d.SemaineRemplacement = 60;
             t->ModifierArticleSansControle(n, d);
             return TDegat{{ligne(u"Semaine de demande de remplacement hors domaine d'annulation du cours ! (Table "
                                  u"TXiInfosDemandeRemplacement ArticleNumero %d)",
                                  n)},
                           t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeInfosDemandeRemplacement d{};
                               return !B->XiInfosDemandeRemplacement()->TryLireArticle(n, d) || d.SemaineRemplacement != 60;
                           }};
         }},
        {"TXiRelationViolationCours", Xi<TXiRelationViolationCours>(),
         [&](F& b) {
             TXiRelationViolationCours* t = b.Base()->XiRelationViolationCours();
             const uint32_t n = Premier<TypeRelationViolationCours>(t);
             TypeRelationViolationCours r = t->GetArticleExistant(n)->Contenu();
             const uint32_t juste = r.FNumeroCoursPere;
             violation = r.FNumeroViolation;
             for (uint32_t c : *b.Base()->XiCours())
                 if (r.FNumeroCoursPere == juste && c != juste) r.FNumeroCoursPere = c;
             t->ModifierArticleSansControle(n, r);
             return TDegat{{ligne(u"FNumeroCoursPere incorrect (Table TXiRelationViolationCours ArticleNumero %d)", n)},
                           t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeRelationViolationCours r{};
                               TypeCours c{};
                               return !B->XiRelationViolationCours()->TryLireArticle(n, r) ||
                                      (B->XiCours()->TryLireArticle(r.FNumeroCours, c) && c.NumeroCoursPere == r.FNumeroCoursPere);
                           }};
         }},
        {"TXiIndisponibiliteConseil", Xi<TXiIndisponibiliteConseil>(),
         [&](F& b) {
             TXiIndisponibiliteConseil* t = b.Base()->XiIndisponibiliteConseil();
             const uint32_t n = Premier<TypeIndisponibiliteConseil>(t);
             TypeIndisponibiliteConseil i = t->GetArticleExistant(n)->Contenu();
             i.PlaceFin = 1000;
             t->ModifierArticleSansControle(n, i);
             return TDegat{{ligne(u"Débordement de session dans indisponibiliteConseil numéro %d", n)},
                           t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeIndisponibiliteConseil i{};
                               return !B->XiIndisponibiliteConseil()->TryLireArticle(n, i) || i.PlaceFin != 1000;
                           }};
         }},
        {"TXiRelationCoursSubstitut", Xi<TXiRelationCoursSubstitut>(),
         [&](F& b) {
             TXiRelationCoursSubstitut* t = b.Base()->XiRelationCoursSubstitut();
             const uint32_t n = Premier<TypeRelationCoursSubstitut>(t);
             TypeRelationCoursSubstitut r = t->GetArticleExistant(n)->Contenu();
             const uint32_t normal = r.NumeroCoursNormal;
             r.NumeroCoursSubstitut = normal;
             t->ModifierArticleSansControle(n, r);
             return TDegat{{ligne(u"NumeroCoursSubstitut incorrect (Table TXiRelationCoursSubstitut ArticleNumero %d)", n)},
                           t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeRelationCoursSubstitut r{};
                               return !B->XiRelationCoursSubstitut()->TryLireArticle(n, r) ||
                                      r.NumeroCoursSubstitut != r.NumeroCoursNormal;
                           }};
         }},
        {"TXiAlternance", Xi<TXiAlternance>(),
         [&](F& b) {
             TXiAlternance* t = b.Base()->XiAlternance();
             uint32_t n = 0;
             for (uint32_t a : *t)
                 if (!n && !t->GetArticleExistant(a)->Contenu().Code.empty()) n = a;
             TypeAlternance a = t->GetArticleExistant(n)->Contenu();
             a.Numerateur = 99;
             t->ModifierArticleSansControle(n, a);
             return TDegat{{ligne(u"Numérateur incorrect pour l'alternance numéro %d", n)}, t->IdentDeNumero(n),
                           [](TBaseXiBrv* B, uint32_t n) {
                               TypeAlternance a{};
                               return !B->XiAlternance()->TryLireArticle(n, a) || a.Numerateur != 99;
                           }};
         }},
        {"TXiMemoCours", Xi<TXiMemoCours>(),
         [&](F& b) {
             TXiMemoCours* t = b.Base()->XiMemoCours();
             const uint32_t n = Premier<TypeMemoCours>(t);
             TypeMemoCours m = t->GetArticleExistant(n)->Contenu();
             m.Domaine.Vider();
             t->ModifierArticleSansControle(n, m);
             return TDegat{{ligne(u"Domaine du Mémo %d vide ", n)}, t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeMemoCours m{};
                               return !B->XiMemoCours()->TryLireArticle(n, m) || !m.Domaine.EstVide();
                           }};
         }},
        {"TXiRelationDevoirService", Xi<TXiDevoir>(),
         [&](F& b) {
             TXiRelationDevoirService* t = b.Base()->XiRelationDevoirService();
             const TypeRelationDevoirService r = t->GetArticleExistant(Premier<TypeRelationDevoirService>(t))->Contenu();
             t->Supprimer(Premier<TypeRelationDevoirService>(t));
             const uint32_t service = r.NumeroService;
             // The rule stands on both sides of the homework's inherited correctors: a check reports twice.
             const std::string manque = ligne(u"1 RelationsDevoirService manquantes (Table TXiDevoir ArticleNumero %d)", r.NumeroDevoir);
             return TDegat{{manque, manque},
                           b.Base()->XiDevoir()->IdentDeNumero(r.NumeroDevoir), [service](TBaseXiBrv* B, uint32_t n) {
                               return n == 0 || B->XiRelationDevoirService()->NumeroDeRelation(n, service) != 0;
                           }};
         }},
        {"TXiSaisiePrecision", Xi<TXiSaisiePrecision>(),
         [&](F& b) {
             TXiSaisiePrecision* t = b.Base()->XiSaisiePrecision();
             const uint32_t n = Premier<TypeSaisiePrecision>(t);
             TypeSaisiePrecision p = t->GetArticleExistant(n)->Contenu();
             p.FormePrecision = fpRessourceExclusive;
             t->ModifierArticleSansControle(n, p);
             return TDegat{{ligne(u"Précision d'indice %d pour lequel aucun prof primaire (Table TXiSaisiePrecision ArticleNumero %d)",
                                  p.IndiceGroupePrecision, n)},
                           t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeSaisiePrecision p{};
                               return !B->XiSaisiePrecision()->TryLireArticle(n, p) || p.FormePrecision == fpRessourcePrimaire;
                           }};
         }},
        {"TXiService", Xi<TXiService>(),
         [&](F& b) {
             TXiService* t = b.Base()->XiService();
             uint32_t n = 0;
             for (uint32_t s : *t) {
                 const TypeService c = t->GetArticleExistant(s)->Contenu();
                 if (!n && TXiService::ServiceEstDeGenreMatiere(c) && c.IdentServicePere == c.Ident &&
                     (c.NumeroClasse != 0) != (c.NumeroGroupe != 0))
                     n = s;
             }
             TypeService c = t->GetArticleExistant(n)->Contenu();
             c.IdentServicePere = 0;
             t->ModifierArticleSansControle(n, c);
             return TDegat{{ligne(u"Vérification : Erreur d'autoréférencement service père pour un service classe / groupe "
                                  u"entier(e) %s (Table TXiService ArticleNumero %d)",
                                  b.Base()->RequetesVisuServiceNotation()->LibelleService(n).c_str(), n)},
                           t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeService c{};
                               return !B->XiService()->TryLireArticle(n, c) || c.IdentServicePere == c.Ident;
                           }};
         }},
        {"TXiConvocationConseil", Xi<TXiConvocationConseil>(),
         [&](F& b) {
             TXiConvocationConseil* t = b.Base()->XiConvocationConseil();
             const uint32_t n = Premier<TypeConvocationConseil>(t);
             TypeConvocationConseil c = t->GetArticleExistant(n)->Contenu();
             c.GenreConvoque = TypeGenreConvocationConseil(9);
             t->ModifierArticleSansControle(n, c);
             // The report's reference faults come under one heading.
             std::vector<std::string> lignes = Referencement("TXiConvocationConseil", "TVerificateurConvocationConseil", n);
             lignes.push_back("DETECTION DE PROBLEMES DE REFERENCEMENTS");
             return TDegat{lignes, t->IdentDeNumero(n),
                           [](TBaseXiBrv* B, uint32_t n) {
                               TypeConvocationConseil c{};
                               return !B->XiConvocationConseil()->TryLireArticle(n, c) || uint32_t(c.GenreConvoque) != 9;
                           }};
         }},
        {"TXiDisponibiliteRencontre", Xi<TXiDisponibiliteRencontre>(),
         [&](F& b) {
             TXiDisponibiliteRencontre* t = b.Base()->XiDisponibiliteRencontre();
             const uint32_t n = Premier<TypeDisponibiliteRencontre>(t);
             TypeDisponibiliteRencontre d = t->GetArticleExistant(n)->Contenu();
             d.GenreElement = TypeGenreRencontre(99);
             t->ModifierArticleSansControle(n, d);
             return TDegat{Referencement("TXiDisponibiliteRencontre", "TVerificateurDisponibiliteRencontre", n), t->IdentDeNumero(n),
                           [](TBaseXiBrv* B, uint32_t n) {
                               TypeDisponibiliteRencontre d{};
                               return !B->XiDisponibiliteRencontre()->TryLireArticle(n, d) || uint32_t(d.GenreElement) != 99;
                           }};
         }},
        {"TXiPassageInfirmerie", Xi<TXiPassageInfirmerie>(),
         [&](F& b) {
             TXiPassageInfirmerie* t = b.Base()->XiPassageInfirmerie();
             const uint32_t n = Premier<TypePassageInfirmerie>(t);
             TypePassageInfirmerie p = t->GetArticleExistant(n)->Contenu();
             p.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, p);
             return TDegat{Referencement("TXiPassageInfirmerie", nullptr, n), t->IdentDeNumero(n),
                           Supprime};
         }},
        {"TXiRelationEleveResponsable", Xi<TXiRelationEleveResponsable>(),
         [&](F& b) {
             TXiRelationEleveResponsable* t = b.Base()->XiRelationEleveResponsable();
             const uint32_t n = Premier<TypeRelationEleveResponsable>(t);
             TypeRelationEleveResponsable r = t->GetArticleExistant(n)->Contenu();
             r.NumeroResponsable = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationEleveResponsable", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiCommunication", Xi<TXiCommunication>(),
         [&](F& b) {
             TXiCommunication* t = b.Base()->XiCommunication();
             const uint32_t n = Premier<TypeCommunication>(t);
             TypeCommunication r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiCommunication", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiSanction", Xi<TXiSanction>(),
         [&](F& b) {
             TXiSanction* t = b.Base()->XiSanction();
             const uint32_t n = Premier<TypeSanction>(t);
             TypeSanction r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiSanction", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiAppreciation", Xi<TXiAppreciation>(),
         [&](F& b) {
             TXiAppreciation* t = b.Base()->XiAppreciation();
             const uint32_t n = Premier<TypeAppreciation>(t);
             TypeAppreciation r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiAppreciation", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiECTSEleve", Xi<TXiECTSEleve>(),
         [&](F& b) {
             TXiECTSEleve* t = b.Base()->XiECTSEleve();
             const uint32_t n = Premier<TypeECTSEleve>(t);
             TypeECTSEleve r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiECTSEleve", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiInfosBrevetEleve", Xi<TXiInfosBrevetEleve>(),
         [&](F& b) {
             TXiInfosBrevetEleve* t = b.Base()->XiInfosBrevetEleve();
             const uint32_t n = Premier<TypeInfosBrevetEleve>(t);
             TypeInfosBrevetEleve r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiInfosBrevetEleve", "TVerificateurInfosBrevetEleve", n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiOrientationEleve", Xi<TXiOrientationEleve>(),
         [&](F& b) {
             TXiOrientationEleve* t = b.Base()->XiOrientationEleve();
             const uint32_t n = Premier<TypeOrientationEleve>(t);
             TypeOrientationEleve r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiOrientationEleve", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationEleveJeuCoefficient", Xi<TXiRelationEleveJeuCoefficient>(),
         [&](F& b) {
             TXiRelationEleveJeuCoefficient* t = b.Base()->XiRelationEleveJeuCoefficient();
             const uint32_t n = Premier<TypeRelationEleveJeuCoefficient>(t);
             TypeRelationEleveJeuCoefficient r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationEleveJeuCoefficient", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationEleveService", Xi<TXiRelationEleveService>(),
         [&](F& b) {
             TXiRelationEleveService* t = b.Base()->XiRelationEleveService();
             const uint32_t n = Premier<TypeRelationEleveService>(t);
             TypeRelationEleveService r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationEleveService", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiAppreciationAnnuelle", Xi<TXiAppreciationAnnuelle>(),
         [&](F& b) {
             TXiAppreciationAnnuelle* t = b.Base()->XiAppreciationAnnuelle();
             const uint32_t n = Premier<TypeAppreciationAnnuelle>(t);
             TypeAppreciationAnnuelle r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiAppreciationAnnuelle", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiNoteExamen", Xi<TXiNoteExamen>(),
         [&](F& b) {
             TXiNoteExamen* t = b.Base()->XiNoteExamen();
             const uint32_t n = Premier<TypeNoteExamen>(t);
             TypeNoteExamen r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiNoteExamen", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationEleveCompetence", Xi<TXiRelationEleveCompetence>(),
         [&](F& b) {
             TXiRelationEleveCompetence* t = b.Base()->XiRelationEleveCompetence();
             const uint32_t n = Premier<TypeRelationEleveCompetence>(t);
             TypeRelationEleveCompetence r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationEleveCompetence", "TVerificateurRelationEleveCompetence", n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationEleveElementPilier", Xi<TXiRelationEleveElementPilier>(),
         [&](F& b) {
             TXiRelationEleveElementPilier* t = b.Base()->XiRelationEleveElementPilier();
             const uint32_t n = Premier<TypeRelationEleveElementPilier>(t);
             TypeRelationEleveElementPilier r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationEleveElementPilier", "TVerificateurRelationEleveElementPilier", n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationEleveSousItem", Xi<TXiRelationEleveSousItem>(),
         [&](F& b) {
             TXiRelationEleveSousItem* t = b.Base()->XiRelationEleveSousItem();
             const uint32_t n = Premier<TypeRelationEleveSousItem>(t);
             TypeRelationEleveSousItem r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationEleveSousItem", "TVerificateurRelationEleveSousItem", n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiModeleTravailAFaire", Xi<TXiModeleTravailAFaire>(),
         [&](F& b) {
             TXiModeleTravailAFaire* t = b.Base()->XiModeleTravailAFaire();
             const uint32_t n = Premier<TypeModeleTravailAFaire>(t);
             TypeModeleTravailAFaire r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProfesseur = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiModeleTravailAFaire", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiAppreciationGenerique", Xi<TXiAppreciationGenerique>(),
         [&](F& b) {
             TXiAppreciationGenerique* t = b.Base()->XiAppreciationGenerique();
             const uint32_t n = Premier<TypeAppreciationGenerique>(t);
             TypeAppreciationGenerique r = t->GetArticleExistant(n)->Contenu();
             r.NumeroFamilleGenerique = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiAppreciationGenerique", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiBasesProfesseurs", Xi<TXiBasesProfesseurs>(),
         [&](F& b) {
             TXiBasesProfesseurs* t = b.Base()->XiBasesProfesseurs();
             const uint32_t n = Premier<TypeBasesProfesseurs>(t);
             TypeBasesProfesseurs r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProfesseur = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiBasesProfesseurs", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiDatesStage", Xi<TXiDatesStage>(),
         [&](F& b) {
             TXiDatesStage* t = b.Base()->XiDatesStage();
             const uint32_t n = Premier<TypeDatesStage>(t);
             TypeDatesStage r = t->GetArticleExistant(n)->Contenu();
             r.NumeroStage = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiDatesStage", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiHorsEquipePedagogiqueRestreinte", Xi<TXiHorsEquipePedagogiqueRestreinte>(),
         [&](F& b) {
             TXiHorsEquipePedagogiqueRestreinte* t = b.Base()->XiHorsEquipePedagogiqueRestreinte();
             const uint32_t n = Premier<TypeHorsEquipePedagogiqueRestreinte>(t);
             TypeHorsEquipePedagogiqueRestreinte r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProfesseur = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiHorsEquipePedagogiqueRestreinte", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationCahierDeTexteElement", Xi<TXiRelationCahierDeTexteElement>(),
         [&](F& b) {
             TXiRelationCahierDeTexteElement* t = b.Base()->XiRelationCahierDeTexteElement();
             const uint32_t n = Premier<TypeRelationCahierDeTexteElement>(t);
             TypeRelationCahierDeTexteElement r = t->GetArticleExistant(n)->Contenu();
             r.NumeroCahierDeTexte = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationCahierDeTexteElement", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationClasseMEF", Xi<TXiRelationClasseMEF>(),
         [&](F& b) {
             TXiRelationClasseMEF* t = b.Base()->XiRelationClasseMEF();
             const uint32_t n = Premier<TypeRelationClasseMEF>(t);
             TypeRelationClasseMEF r = t->GetArticleExistant(n)->Contenu();
             r.NumeroClasse = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationClasseMEF", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationClasseMatiere", Xi<TXiRelationClasseMatiere>(),
         [&](F& b) {
             TXiRelationClasseMatiere* t = b.Base()->XiRelationClasseMatiere();
             const uint32_t n = Premier<TypeRelationClasseMatiere>(t);
             TypeRelationClasseMatiere r = t->GetArticleExistant(n)->Contenu();
             r.NumeroClasse = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationClasseMatiere", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationClassePilierDeCompetence", Xi<TXiRelationClassePilierDeCompetence>(),
         [&](F& b) {
             TXiRelationClassePilierDeCompetence* t = b.Base()->XiRelationClassePilierDeCompetence();
             const uint32_t n = Premier<TypeRelationClassePilierDeCompetence>(t);
             TypeRelationClassePilierDeCompetence r = t->GetArticleExistant(n)->Contenu();
             r.NumeroClasse = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationClassePilierDeCompetence", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationClasseSessionRencontre", Xi<TXiRelationClasseSessionRencontre>(),
         [&](F& b) {
             TXiRelationClasseSessionRencontre* t = b.Base()->XiRelationClasseSessionRencontre();
             const uint32_t n = Premier<TypeRelationClasseSessionRencontre>(t);
             TypeRelationClasseSessionRencontre r = t->GetArticleExistant(n)->Contenu();
             r.NumeroClasse = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationClasseSessionRencontre", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationEntrepriseMetier", Xi<TXiRelationEntrepriseMetier>(),
         [&](F& b) {
             TXiRelationEntrepriseMetier* t = b.Base()->XiRelationEntrepriseMetier();
             const uint32_t n = Premier<TypeRelationEntrepriseMetier>(t);
             TypeRelationEntrepriseMetier r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEntreprise = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationEntrepriseMetier", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationEtablissementLV1", Xi<TXiRelationEtablissementLV1>(),
         [&](F& b) {
             TXiRelationEtablissementLV1* t = b.Base()->XiRelationEtablissementLV1();
             const uint32_t n = Premier<TypeRelationEtablissementLV1>(t);
             TypeRelationEtablissementLV1 r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEtablissement = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationEtablissementLV1", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationDocumentJointTAF", Xi<TXiRelationDocumentJointTAF>(),
         [&](F& b) {
             TXiRelationDocumentJointTAF* t = b.Base()->XiRelationDocumentJointTAF();
             const uint32_t n = Premier<TypeRelationDocumentJointTAF>(t);
             TypeRelationDocumentJointTAF r = t->GetArticleExistant(n)->Contenu();
             r.NumeroDocumentJoint = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationDocumentJointTAF", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationExamenScolaireMetaMatiere", Xi<TXiRelationExamenScolaireMetaMatiere>(),
         [&](F& b) {
             TXiRelationExamenScolaireMetaMatiere* t = b.Base()->XiRelationExamenScolaireMetaMatiere();
             const uint32_t n = Premier<TypeRelationExamenScolaireMetaMatiere>(t);
             TypeRelationExamenScolaireMetaMatiere r = t->GetArticleExistant(n)->Contenu();
             r.NumeroExamenScolaire = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationExamenScolaireMetaMatiere", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationGroupeEleveGEP", Xi<TXiRelationGroupeEleveGEP>(),
         [&](F& b) {
             TXiRelationGroupeEleveGEP* t = b.Base()->XiRelationGroupeEleveGEP();
             const uint32_t n = Premier<TypeRelationGroupeEleveGEP>(t);
             TypeRelationGroupeEleveGEP r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleveGEP = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationGroupeEleveGEP", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationItemNiveauPersonnel", Xi<TXiRelationItemNiveauPersonnel>(),
         [&](F& b) {
             TXiRelationItemNiveauPersonnel* t = b.Base()->XiRelationItemNiveauPersonnel();
             const uint32_t n = Premier<TypeRelationItemNiveauPersonnel>(t);
             TypeRelationItemNiveauPersonnel r = t->GetArticleExistant(n)->Contenu();
             r.NumeroPersonnel = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationItemNiveauPersonnel", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationItemNiveauProfesseur", Xi<TXiRelationItemNiveauProfesseur>(),
         [&](F& b) {
             TXiRelationItemNiveauProfesseur* t = b.Base()->XiRelationItemNiveauProfesseur();
             const uint32_t n = Premier<TypeRelationItemNiveauProfesseur>(t);
             TypeRelationItemNiveauProfesseur r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProfesseur = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationItemNiveauProfesseur", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationMatiereEleve", Xi<TXiRelationMatiereEleve>(),
         [&](F& b) {
             TXiRelationMatiereEleve* t = b.Base()->XiRelationMatiereEleve();
             const uint32_t n = Premier<TypeRelationMatiereEleve>(t);
             TypeRelationMatiereEleve r = t->GetArticleExistant(n)->Contenu();
             r.NumeroMatiere = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationMatiereEleve", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationMatiereEleveGEP", Xi<TXiRelationMatiereEleveGEP>(),
         [&](F& b) {
             TXiRelationMatiereEleveGEP* t = b.Base()->XiRelationMatiereEleveGEP();
             const uint32_t n = Premier<TypeRelationMatiereEleveGEP>(t);
             TypeRelationMatiereEleveGEP r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleveGEP = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationMatiereEleveGEP", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationObservationProfesseur", Xi<TXiRelationObservationProfesseur>(),
         [&](F& b) {
             TXiRelationObservationProfesseur* t = b.Base()->XiRelationObservationProfesseur();
             const uint32_t n = Premier<TypeRelationObservationProfesseur>(t);
             TypeRelationObservationProfesseur r = t->GetArticleExistant(n)->Contenu();
             r.NumeroObservation = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationObservationProfesseur", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationPeriodeNotationEleve", Xi<TXiRelationPeriodeNotationEleve>(),
         [&](F& b) {
             TXiRelationPeriodeNotationEleve* t = b.Base()->XiRelationPeriodeNotationEleve();
             const uint32_t n = Premier<TypeRelationPeriodeNotationEleve>(t);
             TypeRelationPeriodeNotationEleve r = t->GetArticleExistant(n)->Contenu();
             r.NumeroPeriodeNotation = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationPeriodeNotationEleve", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationPersonnelRessource", Xi<TXiRelationPersonnelRessource>(),
         [&](F& b) {
             TXiRelationPersonnelRessource* t = b.Base()->XiRelationPersonnelRessource();
             const uint32_t n = Premier<TypeRelationPersonnelRessource>(t);
             TypeRelationPersonnelRessource r = t->GetArticleExistant(n)->Contenu();
             r.NumeroPersonnel = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationPersonnelRessource", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationProfAHE", Xi<TXiRelationProfAHE>(),
         [&](F& b) {
             TXiRelationProfAHE* t = b.Base()->XiRelationProfAHE();
             const uint32_t n = Premier<TypeRelationProfAHE>(t);
             TypeRelationProfAHE r = t->GetArticleExistant(n)->Contenu();
             r.NumeroAHE = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationProfAHE", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationProfMatiere", Xi<TXiRelationProfMatiere>(),
         [&](F& b) {
             TXiRelationProfMatiere* t = b.Base()->XiRelationProfMatiere();
             const uint32_t n = Premier<TypeRelationProfMatiere>(t);
             TypeRelationProfMatiere r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProf = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationProfMatiere", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationProfNiveau", Xi<TXiRelationProfNiveau>(),
         [&](F& b) {
             TXiRelationProfNiveau* t = b.Base()->XiRelationProfNiveau();
             const uint32_t n = Premier<TypeRelationProfNiveau>(t);
             TypeRelationProfNiveau r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProf = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationProfNiveau", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationProfPoleDisciplinaire", Xi<TXiRelationProfPoleDisciplinaire>(),
         [&](F& b) {
             TXiRelationProfPoleDisciplinaire* t = b.Base()->XiRelationProfPoleDisciplinaire();
             const uint32_t n = Premier<TypeRelationProfPoleDisciplinaire>(t);
             TypeRelationProfPoleDisciplinaire r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProf = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationProfPoleDisciplinaire", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationProfesseurEtablissementVS", Xi<TXiRelationProfesseurEtablissementVS>(),
         [&](F& b) {
             TXiRelationProfesseurEtablissementVS* t = b.Base()->XiRelationProfesseurEtablissementVS();
             const uint32_t n = Premier<TypeRelationProfesseurEtablissementVS>(t);
             TypeRelationProfesseurEtablissementVS r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProfesseur = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationProfesseurEtablissementVS", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationProfessionSituation", Xi<TXiRelationProfessionSituation>(),
         [&](F& b) {
             TXiRelationProfessionSituation* t = b.Base()->XiRelationProfessionSituation();
             const uint32_t n = Premier<TypeRelationProfessionSituation>(t);
             TypeRelationProfessionSituation r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProfession = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationProfessionSituation", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationProgressionProfesseur", Xi<TXiRelationProgressionProfesseur>(),
         [&](F& b) {
             TXiRelationProgressionProfesseur* t = b.Base()->XiRelationProgressionProfesseur();
             const uint32_t n = Premier<TypeRelationProgressionProfesseur>(t);
             TypeRelationProgressionProfesseur r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProgression = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationProgressionProfesseur", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationQuestionnaireExploitant", Xi<TXiRelationQuestionnaireExploitant>(),
         [&](F& b) {
             TXiRelationQuestionnaireExploitant* t = b.Base()->XiRelationQuestionnaireExploitant();
             const uint32_t n = Premier<TypeRelationQuestionnaireExploitant>(t);
             TypeRelationQuestionnaireExploitant r = t->GetArticleExistant(n)->Contenu();
             r.NumeroQuestionnaire = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationQuestionnaireExploitant", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationQuestionnaireRepondant", Xi<TXiRelationQuestionnaireRepondant>(),
         [&](F& b) {
             TXiRelationQuestionnaireRepondant* t = b.Base()->XiRelationQuestionnaireRepondant();
             const uint32_t n = Premier<TypeRelationQuestionnaireRepondant>(t);
             TypeRelationQuestionnaireRepondant r = t->GetArticleExistant(n)->Contenu();
             r.NumeroQuestionnaire = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationQuestionnaireRepondant", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationRemplacantMatiere", Xi<TXiRelationRemplacantMatiere>(),
         [&](F& b) {
             TXiRelationRemplacantMatiere* t = b.Base()->XiRelationRemplacantMatiere();
             const uint32_t n = Premier<TypeRelationRemplacantMatiere>(t);
             TypeRelationRemplacantMatiere r = t->GetArticleExistant(n)->Contenu();
             r.NumeroRemplacant = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationRemplacantMatiere", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationRencontreMatiere", Xi<TXiRelationRencontreMatiere>(),
         [&](F& b) {
             TXiRelationRencontreMatiere* t = b.Base()->XiRelationRencontreMatiere();
             const uint32_t n = Premier<TypeRelationRencontreMatiere>(t);
             TypeRelationRencontreMatiere r = t->GetArticleExistant(n)->Contenu();
             r.NumeroRencontre = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationRencontreMatiere", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationRencontreResponsable", Xi<TXiRelationRencontreResponsable>(),
         [&](F& b) {
             TXiRelationRencontreResponsable* t = b.Base()->XiRelationRencontreResponsable();
             const uint32_t n = Premier<TypeRelationRencontreResponsable>(t);
             TypeRelationRencontreResponsable r = t->GetArticleExistant(n)->Contenu();
             r.NumeroRencontre = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationRencontreResponsable", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationSanctionSanctionsPrecedentes", Xi<TXiRelationSanctionSanctionsPrecedentes>(),
         [&](F& b) {
             TXiRelationSanctionSanctionsPrecedentes* t = b.Base()->XiRelationSanctionSanctionsPrecedentes();
             const uint32_t n = Premier<TypeRelationSanctionSanctionsPrecedentes>(t);
             TypeRelationSanctionSanctionsPrecedentes r = t->GetArticleExistant(n)->Contenu();
             r.NumeroSanction = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationSanctionSanctionsPrecedentes", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationSessionRencontreProfSalle", Xi<TXiRelationSessionRencontreProfSalle>(),
         [&](F& b) {
             TXiRelationSessionRencontreProfSalle* t = b.Base()->XiRelationSessionRencontreProfSalle();
             const uint32_t n = Premier<TypeRelationSessionRencontreProfSalle>(t);
             TypeRelationSessionRencontreProfSalle r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProfesseur = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationSessionRencontreProfSalle", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationSousItemNiveauPersonnel", Xi<TXiRelationSousItemNiveauPersonnel>(),
         [&](F& b) {
             TXiRelationSousItemNiveauPersonnel* t = b.Base()->XiRelationSousItemNiveauPersonnel();
             const uint32_t n = Premier<TypeRelationSousItemNiveauPersonnel>(t);
             TypeRelationSousItemNiveauPersonnel r = t->GetArticleExistant(n)->Contenu();
             r.NumeroPersonnel = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationSousItemNiveauPersonnel", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationSousItemNiveauProfesseur", Xi<TXiRelationSousItemNiveauProfesseur>(),
         [&](F& b) {
             TXiRelationSousItemNiveauProfesseur* t = b.Base()->XiRelationSousItemNiveauProfesseur();
             const uint32_t n = Premier<TypeRelationSousItemNiveauProfesseur>(t);
             TypeRelationSousItemNiveauProfesseur r = t->GetArticleExistant(n)->Contenu();
             r.NumeroProfesseur = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationSousItemNiveauProfesseur", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationStageMaitreDeStage", Xi<TXiRelationStageMaitreDeStage>(),
         [&](F& b) {
             TXiRelationStageMaitreDeStage* t = b.Base()->XiRelationStageMaitreDeStage();
             const uint32_t n = Premier<TypeRelationStageMaitreDeStage>(t);
             TypeRelationStageMaitreDeStage r = t->GetArticleExistant(n)->Contenu();
             r.NumeroStage = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationStageMaitreDeStage", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationStagePeriodeNotation", Xi<TXiRelationStagePeriodeNotation>(),
         [&](F& b) {
             TXiRelationStagePeriodeNotation* t = b.Base()->XiRelationStagePeriodeNotation();
             const uint32_t n = Premier<TypeRelationStagePeriodeNotation>(t);
             TypeRelationStagePeriodeNotation r = t->GetArticleExistant(n)->Contenu();
             r.NumeroStage = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationStagePeriodeNotation", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationStageProfesseur", Xi<TXiRelationStageProfesseur>(),
         [&](F& b) {
             TXiRelationStageProfesseur* t = b.Base()->XiRelationStageProfesseur();
             const uint32_t n = Premier<TypeRelationStageProfesseur>(t);
             TypeRelationStageProfesseur r = t->GetArticleExistant(n)->Contenu();
             r.NumeroStage = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationStageProfesseur", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationSymptomeMedicalPassageInfirmerie", Xi<TXiRelationSymptomeMedicalPassageInfirmerie>(),
         [&](F& b) {
             TXiRelationSymptomeMedicalPassageInfirmerie* t = b.Base()->XiRelationSymptomeMedicalPassageInfirmerie();
             const uint32_t n = Premier<TypeRelationSymptomeMedicalPassageInfirmerie>(t);
             TypeRelationSymptomeMedicalPassageInfirmerie r = t->GetArticleExistant(n)->Contenu();
             r.NumeroPassageInfirmerie = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationSymptomeMedicalPassageInfirmerie", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationTravailAFaireEleve", Xi<TXiRelationTravailAFaireEleve>(),
         [&](F& b) {
             TXiRelationTravailAFaireEleve* t = b.Base()->XiRelationTravailAFaireEleve();
             const uint32_t n = Premier<TypeRelationTravailAFaireEleve>(t);
             TypeRelationTravailAFaireEleve r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEleve = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationTravailAFaireEleve", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiVisaCahierDeTexte", Xi<TXiVisaCahierDeTexte>(),
         [&](F& b) {
             TXiVisaCahierDeTexte* t = b.Base()->XiVisaCahierDeTexte();
             const uint32_t n = Premier<TypeVisaCahierDeTexte>(t);
             TypeVisaCahierDeTexte r = t->GetArticleExistant(n)->Contenu();
             r.NumeroCahierDeTexte = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiVisaCahierDeTexte", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiStatsUtilisateurInternet", Xi<TXiStatsUtilisateurInternet>(),
         [&](F& b) {
             TXiStatsUtilisateurInternet* t = b.Base()->XiStatsUtilisateurInternet();
             const uint32_t n = Premier<TypeStatsUtilisateurInternet>(t);
             TypeStatsUtilisateurInternet r = t->GetArticleExistant(n)->Contenu();
             r.NumeroUtilisateur = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiStatsUtilisateurInternet", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiDatesSession", Xi<TXiDatesSession>(),
         [&](F& b) {
             TXiDatesSession* t = b.Base()->XiDatesSession();
             const uint32_t n = Premier<TypeDatesSession>(t);
             TypeDatesSession r = t->GetArticleExistant(n)->Contenu();
             r.NumeroSession = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiDatesSession", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiHoraireSession", Xi<TXiHoraireSession>(),
         [&](F& b) {
             TXiHoraireSession* t = b.Base()->XiHoraireSession();
             const uint32_t n = Premier<TypeHoraireSession>(t);
             TypeHoraireSession r = t->GetArticleExistant(n)->Contenu();
             r.NumeroSession = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiHoraireSession", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationAbsenceRessourceProf", Xi<TXiRelationAbsenceRessourceProf>(),
         [&](F& b) {
             TXiRelationAbsenceRessourceProf* t = b.Base()->XiRelationAbsenceRessourceProf();
             const uint32_t n = Premier<TypeRelationAbsenceRessourceProf>(t);
             TypeRelationAbsenceRessourceProf r = t->GetArticleExistant(n)->Contenu();
             r.NumeroAbsenceRessource = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationAbsenceRessourceProf", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationActeMedicalPassageInfirmerie", Xi<TXiRelationActeMedicalPassageInfirmerie>(),
         [&](F& b) {
             TXiRelationActeMedicalPassageInfirmerie* t = b.Base()->XiRelationActeMedicalPassageInfirmerie();
             const uint32_t n = Premier<TypeRelationActeMedicalPassageInfirmerie>(t);
             TypeRelationActeMedicalPassageInfirmerie r = t->GetArticleExistant(n)->Contenu();
             r.NumeroPassageInfirmerie = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationActeMedicalPassageInfirmerie", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationClasseSimulation", Xi<TXiRelationClasseSimulation>(),
         [&](F& b) {
             TXiRelationClasseSimulation* t = b.Base()->XiRelationClasseSimulation();
             const uint32_t n = Premier<TypeRelationClasseSimulation>(t);
             TypeRelationClasseSimulation r = t->GetArticleExistant(n)->Contenu();
             r.NumeroSimulation = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationClasseSimulation", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationCoursServiceGEP", Xi<TXiRelationCoursServiceGEP>(),
         [&](F& b) {
             TXiRelationCoursServiceGEP* t = b.Base()->XiRelationCoursServiceGEP();
             const uint32_t n = Premier<TypeRelationCoursServiceGEP>(t);
             TypeRelationCoursServiceGEP r = t->GetArticleExistant(n)->Contenu();
             r.NumeroCoursTlx = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationCoursServiceGEP", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationDivisionMEFGEP", Xi<TXiRelationDivisionMEFGEP>(),
         [&](F& b) {
             TXiRelationDivisionMEFGEP* t = b.Base()->XiRelationDivisionMEFGEP();
             const uint32_t n = Premier<TypeRelationDivisionMEFGEP>(t);
             TypeRelationDivisionMEFGEP r = t->GetArticleExistant(n)->Contenu();
             r.NumeroDivision = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationDivisionMEFGEP", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        {"TXiRelationDossierInfoMedical", Xi<TXiRelationDossierInfoMedical>(),
         [&](F& b) {
             TXiRelationDossierInfoMedical* t = b.Base()->XiRelationDossierInfoMedical();
             const uint32_t n = Premier<TypeRelationDossierInfoMedical>(t);
             TypeRelationDossierInfoMedical r = t->GetArticleExistant(n)->Contenu();
             r.NumeroDossierMedical = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiRelationDossierInfoMedical", nullptr, n), t->IdentDeNumero(n), Supprime};
         }},
        ReferenceCassee<TXiAbsenceEleve>("TXiAbsenceEleve", "TVerificateurAbsenceEleve",
                                         +[](TypeAbsenceEleve& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiAbsenceFormatGEP>("TXiAbsenceFormatGEP", nullptr,
                                             +[](TypeAbsenceFormatGEP& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiAbsenceRepas>("TXiAbsenceRepas", "TVerificateurAbsenceRepas",
                                         +[](TypeAbsenceRepas& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiAbsenceRessource>("TXiAbsenceRessource", "TVerificateurAbsenceRessource",
                                             +[](TypeAbsenceRessource& R) { R.NumeroMotif = 999; }),
        ReferenceCassee<TXiConvocationVieScolaire>("TXiConvocationVieScolaire", nullptr,
                                                   +[](TypeConvocationVieScolaire& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiConvocationVieScolaireEvenement>(
            "TXiConvocationVieScolaireEvenement", nullptr,
            +[](TypeConvocationVieScolaireEvenement& R) { R.NumeroConvocationVS = 999; }),
        ReferenceCassee<TXiDispense>("TXiDispense", nullptr, +[](TypeDispense& R) { R.NumeroMatiere = 999; }),
        ReferenceCassee<TXiDossier>("TXiDossier", nullptr, +[](TypeDossier& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiElementDossier>("TXiElementDossier", nullptr, +[](TypeElementDossier& R) { R.NumeroDossier = 999; }),
        // The info has answers, which keep it: its list of values is the reference broken, and
        // the correcting run forgets it.
        {"TXiInternetInfosDiverses", Xi<TXiInternetInfosDiverses>(),
         [&](F& b) {
             TXiInternetInfosDiverses* t = b.Base()->XiInternetInfosDiverses();
             const uint32_t n = Premier<TypeInternetInfosDiverses>(t);
             TypeInternetInfosDiverses r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEnumere = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiInternetInfosDiverses", nullptr, n), t->IdentDeNumero(n),
                           [](TBaseXiBrv* B, uint32_t n) {
                               TypeInternetInfosDiverses r{};
                               return B->XiInternetInfosDiverses()->TryLireArticle(n, r) && r.NumeroEnumere == 0;
                           }};
         }},
        ReferenceCassee<TXiInternetListeReponse>("TXiInternetListeReponse", nullptr,
                                                 +[](TypeInternetListeReponse& R) { R.NumeroEnumere = 999; }),
        ReferenceCassee<TXiInternetRelationActualiteDocJointEtablissement>(
            "TXiInternetRelationActualiteDocJointEtablissement", nullptr,
            +[](TypeInternetRelationActualiteDocJointEtablissement& R) { R.NumeroInternetActualite = 999; }),
        ReferenceCassee<TXiInternetRelationActualitePublic>(
            "TXiInternetRelationActualitePublic", nullptr,
            +[](TypeInternetRelationActualitePublic& R) { R.NumeroPublic = 999; }),
        ReferenceCassee<TXiInternetRelationEvenementDocJointEtablissement>(
            "TXiInternetRelationEvenementDocJointEtablissement", nullptr,
            +[](TypeInternetRelationEvenementDocJointEtablissement& R) { R.NumeroInternetEvenement = 999; }),
        ReferenceCassee<TXiInternetRelationEvenementPublic>(
            "TXiInternetRelationEvenementPublic", nullptr,
            +[](TypeInternetRelationEvenementPublic& R) { R.NumeroPublic = 999; }),
        ReferenceCassee<TXiInternetRelationRepasAliment>(
            "TXiInternetRelationRepasAliment", nullptr,
            +[](TypeInternetRelationRepasAliment& R) { R.NumeroInternetAliment = 999; }),
        ReferenceCassee<TXiInternetReponseQuest>("TXiInternetReponseQuest", nullptr,
                                                 +[](TypeInternetReponseQuest& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiSuiviAbsenceRetard>("TXiSuiviAbsenceRetard", nullptr,
                                               +[](TypeSuiviAbsenceRetard& R) { R.NumeroElement = 999; }),
        // The boarding absence whose follow-up is gone gets it again from the follow-up service.
        {"TXiAbsenceInternat", Xi<TXiAbsenceInternat>(),
         [&](F& b) {
             const uint32_t n = Premier<TypeAbsenceInternat>(b.Base()->XiAbsenceInternat());
             TXiSuiviAbsenceRetard* suivis = b.Base()->XiSuiviAbsenceRetard();
             for (uint32_t s : suivis->TousLesNumeros()) {
                 const TypeSuiviAbsenceRetard suivi = suivis->GetArticleExistant(s)->Contenu();
                 if (suivi.GenreAbsenceRetard == GAR_AbsenceInternat && suivi.NumeroElement == n) suivis->Supprimer(s);
             }
             return TDegat{{ligne(u"Suivi AbsenceInternat manquant (Table TXiAbsenceInternat ArticleNumero %d)", n)},
                           b.Base()->XiAbsenceInternat()->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               return n != 0 && B->XiSuiviAbsenceRetard()->ASuiviSansMediaEnvoi(n, GAR_AbsenceInternat);
                           }};
         }},
        // The lateness has its follow-up, which goes with it.
        ReferenceCassee<TXiRetard>("TXiRetard", "TVerificateurRetard", +[](TypeRetard& R) { R.NumeroEleve = 999; }),
        // The sub-family is named by its family relations, and the progression link by copies
        // in the lesson book: their services delete those with them.
        {"TXiSousFamille", Xi<TXiSousFamille>(),
         [&](F& b) {
             TXiSousFamille* t = b.Base()->XiSousFamille();
             const uint32_t n = Premier<TypeSousFamille>(t);
             TypeSousFamille r = t->GetArticleExistant(n)->Contenu();
             r.NumeroFamille = 999;
             t->ModifierArticleSansControle(n, r);
             // Its relations then name a family their sub-family is not of.
             std::vector<std::string> lignes = Referencement("TXiSousFamille", nullptr, n);
             for (uint32_t relation : b.Base()->XiRelationFamille()->RelationsDeLaSousFamille(n))
                 lignes.push_back(ligne(u"Incohérence numeroFamille pour la Relation Famille numéro %d", relation));
             return TDegat{lignes, t->IdentDeNumero(n), Supprime};
         }},
        ReferenceCassee<TXiRelationDossierProgressionElement>(
            "TXiRelationDossierProgressionElement", nullptr,
            +[](TypeRelationDossierProgressionElement& R) { R.NumeroElementCDT = 999; }),
        ReferenceCassee<TXiRelationAssouplissementMatiereRessource>("TXiRelationAssouplissementMatiereRessource", "TVerificateurRelationAssouplissementMatiereRessource", +[](TypeRelationAssouplissementMatiereRessource& R) { R.NumeroMatiere = 999; }),
        ReferenceCassee<TXiRelationDossierProgression>("TXiRelationDossierProgression", nullptr, +[](TypeRelationDossierProgression& R) { R.NumeroPere = 999; }),
        ReferenceCassee<TXiRelationEvaluationEleve>("TXiRelationEvaluationEleve", "TVerificateurRelationEvaluationEleve", +[](TypeRelationEvaluationEleve& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiRelationMatiereMEFGEP>("TXiRelationMatiereMEFGEP", nullptr, +[](TypeRelationMatiereMEFGEP& R) { R.NumeroMEFGEP = 999; }),
        ReferenceCassee<TXiRelationMatiereMatiereGEP>("TXiRelationMatiereMatiereGEP", nullptr, +[](TypeRelationMatiereMatiereGEP& R) { R.NumeroMatiereGEP = 999; }),
        ReferenceCassee<TXiRelationMetaMatiereEleve>("TXiRelationMetaMatiereEleve", "TVerificateurRelationMetaMatiereEleve", +[](TypeRelationMetaMatiereEleve& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiRelationNiveauPeriodeNotation>("TXiRelationNiveauPeriodeNotation", nullptr, +[](TypeRelationNiveauPeriodeNotation& R) { R.NumeroPeriodeNotation = 999; }),
        ReferenceCassee<TXiRelationOptionEtablissement>("TXiRelationOptionEtablissement", nullptr, +[](TypeRelationOptionEtablissement& R) { R.NumeroEtablissement = 999; }),
        ReferenceCassee<TXiRelationOrientationEtablissement>("TXiRelationOrientationEtablissement", nullptr, +[](TypeRelationOrientationEtablissement& R) { R.NumeroEtablissement = 999; }),
        ReferenceCassee<TXiRelationOrientationNiveau>("TXiRelationOrientationNiveau", nullptr, +[](TypeRelationOrientationNiveau& R) { R.NumeroNiveau = 999; }),
        ReferenceCassee<TXiRelationPalierPilierDeCompetence>("TXiRelationPalierPilierDeCompetence", nullptr, +[](TypeRelationPalierPilierDeCompetence& R) { R.NumeroPalier = 999; }),
        ReferenceCassee<TXiRelationPeriodeNotationClasse>("TXiRelationPeriodeNotationClasse", nullptr, +[](TypeRelationPeriodeNotationClasse& R) { R.NumeroClasse = 999; }),
        ReferenceCassee<TXiRelationProfesseurProfesseurGEP>("TXiRelationProfesseurProfesseurGEP", "TVerificateurRelationProfesseurProfesseurGEP", +[](TypeRelationProfesseurProfesseurGEP& R) { R.NumeroProfesseur = 999; }),
        ReferenceCassee<TXiRelationProfsIncompatibles>("TXiRelationProfsIncompatibles", nullptr, +[](TypeRelationProfsIncompatibles& R) { R.NumeroProf1 = 999; }),
        ReferenceCassee<TXiRelationRessourceEleve>("TXiRelationRessourceEleve", "TVerificateurRelationRessourceEleve", +[](TypeRelationRessourceEleve& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiRelationSalles>("TXiRelationSalles", "TVerificateurRelationSalles", +[](TypeRelationSalles& R) { R.NumeroSalle = 999; }),
        // Both are named by pupils' results (validations, bonuses, credits): their services delete
        // those with them.
        ReferenceCassee<TXiRelationElevePilierDeCompetence>(
            "TXiRelationElevePilierDeCompetence", "TVerificateurRelationElevePilierDeCompetence",
            +[](TypeRelationElevePilierDeCompetence& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiRelationPeriodeNotationService>(
            "TXiRelationPeriodeNotationService", nullptr, +[](TypeRelationPeriodeNotationService& R) { R.NumeroService = 999; }),
        ReferenceCassee<TXiCoursGenantSession>("TXiCoursGenantSession", "TVerificateurCoursGenantSession", +[](TypeCoursGenantSession& R) { R.NumeroSession = 999; }),
        ReferenceCassee<TXiObservationProfesseurEleve>("TXiObservationProfesseurEleve", nullptr, +[](TypeObservationProfesseurEleve& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiSuiviStage>("TXiSuiviStage", "TVerificateurSuiviStage", +[](TypeSuiviStage& R) { R.NumeroStage = 999; }),
        ReferenceCassee<TXiTrajetSite>("TXiTrajetSite", "TVerificateurTrajetSite", +[](TypeTrajetSite& R) { R.NumeroSiteA = 999; }),
        // The sent letters and text messages are the record of what the school sent: a broken
        // recipient is reported and the row kept (VerificateursLettresServeur).
        ReferenceCassee<TXiModificationRessource>("TXiModificationRessource", nullptr, +[](TypeModificationRessource& R) { R.NumeroRessource = 999; }),
        ReferenceCassee<TXiEvaluationHistorique>("TXiEvaluationHistorique", nullptr, +[](TypeEvaluationHistorique& R) { R.NumeroMatiere = 999; }),
        ReferenceCassee<TXiPrefsOptim>("TXiPrefsOptim", nullptr, +[](TypePrefsOptim& R) { R.NumeroRessource = 999; }),
        ReferenceCassee<TXiRencontre>("TXiRencontre", "TVerificateurRencontre", +[](TypeRencontre& R) { R.NumeroEleve = 999; }),
        ReferenceCassee<TXiRelationInspecteurDiscipline>("TXiRelationInspecteurDiscipline", nullptr, +[](TypeRelationInspecteurDiscipline& R) { R.NumeroDiscipline = 999; }),
        ReferenceCassee<TXiRelationGroupeComposante>("TXiRelationGroupeComposante", "TVerificateurRelationGroupeComposante", +[](TypeRelationGroupeComposante& R) { R.NumeroComposante = 999; }),
        ReferenceCassee<TXiDocumentJoint>("TXiDocumentJoint", nullptr, +[](TypeDocumentJoint& R) { R.NumeroProfesseur = 999; }),
        ReferenceEffacee<TXiReportPunition>("TXiReportPunition", "TVerificateurReportPunition", &TypeReportPunition::NumeroLieuDossier),
        ReferenceEffacee<TXiCopieUtilisateur>("TXiCopieUtilisateur", "TVerificateurCopieUtilisateur", &TypeCopieUtilisateur::NumeroCopieGroupe),
        ReferenceEffacee<TXiRapportDImport>("TXiRapportDImport", nullptr, &TypeRapportDImport::NumeroFichierExterne),
        ReferenceEffacee<TXiPersonnelHistorique>("TXiPersonnelHistorique", nullptr, &TypePersonnelHistorique::NumeroCivilite),
        ReferenceEffacee<TXiProfesseurHistorique>("TXiProfesseurHistorique", nullptr, &TypeProfesseurHistorique::NumeroCivilite),
        ReferenceEffacee<TXiProgrammationPunition>("TXiProgrammationPunition", nullptr, &TypeProgrammationPunition::NumeroLieuDossier),
        // Named by pupils' results or by internships: their services delete those results, or detach
        // the internships, with them.
        ReferenceCassee<TXiRelationEvaluationSousItem>("TXiRelationEvaluationSousItem", nullptr,
                                                       +[](TypeRelationEvaluationSousItem& R) { R.NumeroCompetence = 999; }),
        ReferenceCassee<TXiOffreDeStage>("TXiOffreDeStage", nullptr, +[](TypeOffreDeStage& R) { R.NumeroTypeDeStage = 999; }),
        ReferenceCassee<TXiSessionDeStageHistorique>("TXiSessionDeStageHistorique", nullptr,
                                                     +[](TypeSessionDeStageHistorique& R) { R.NumeroTypeDeStage = 999; }),
        ReferenceCassee<TXiHistorique>("TXiHistorique", "TVerificateurHistorique", +[](TypeHistorique& R) { R.NumeroEleve = 999; }),
        // The entry is named by its links to contents and homework, which its service deletes with it.
        ReferenceCassee<TXiCahierDeTexte>("TXiCahierDeTexte", nullptr, +[](TypeCahierDeTexte& R) { R.NumeroCours = 999; }),
        // A report card's lost header becomes the school's main one.
        {"TXiBulletin", Xi<TXiBulletin>(),
         [&](F& b) {
             TXiBulletin* t = b.Base()->XiBulletin();
             const uint32_t n = Premier<TypeBulletin>(t);
             TypeBulletin r = t->GetArticleExistant(n)->Contenu();
             r.NumeroEntete = 999;
             t->ModifierArticleSansControle(n, r);
             return TDegat{Referencement("TXiBulletin", nullptr, n), t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeBulletin r{};
                               return B->XiBulletin()->TryLireArticle(n, r) && r.NumeroEntete != 0 &&
                                      r.NumeroEntete == B->XiEntete()->NumeroEntetePrincipal();
                           }};
         }},
        {"TXiClasse", Xi<TXiClasse>(),
         [&](F& b) {
             uint32_t n = 0;
             for (uint32_t c : *b.Base()->XiClasse())
                 if (!n && b.Base()->XiClasse()->GetArticleExistant(c)->Contenu().OrigineCreation != OCCL_Vide) n = c;
             TypeClasse c = b.Base()->XiClasse()->GetArticleExistant(n)->Contenu();
             c.NumeroCalendrierPreferentiel = 0;
             b.Base()->XiClasse()->ModifierArticleSansControle(n, c);
             return TDegat{{ligne(u"NumeroCalendrier incorrect pour la classe %d (calendrier 0)", n)},
                           b.Base()->XiClasse()->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeClasse c{};
                               return B->XiClasse()->TryLireArticle(n, c) && B->XiCalendrier()->Existe(c.NumeroCalendrierPreferentiel);
                           }};
         }},
    };
    AbimerPuisReparer(cas, [&] { return ligne(u"Violation sans relations (Table TXiViolation ArticleNumero %d)\n", violation); });
}

} // namespace essai_verification_base_complete
