// The planning and link services behind the data server, called by logged-in clients over real
// loopback connections: each creation and modification commits once, reaches the other client
// and is read back from the journal; refusals change nothing; the edge cases of the services
// run as tables on the same server.

#include "services/planning/tests/PlanificationEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/schoollife/TableBrv_SequenceAbsence.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_RelationClasseSimulation.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace essai_serveur;

class ServicesPlanificationServeur : public essai_services::TServeurBaseEssai<TBasePlanificationEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        Prof1 = B.NouveauProfesseur(u"Martin");
        Prof2 = B.NouveauProfesseur(u"Durand");
        Classe = B.NouvelleClasse(u"6A", Prof1);
        Classe2 = B.NouvelleClasse(u"6B");
        Matiere = B.NouvelleMatiere(u"MATHS");
        Personnel = B.NouveauPersonnel(u"Petit");
        Eleve = B.NouvelEleve(u"Leroy");
        Partie1 = B.NouvellePartie(Classe, u"G1");
        Partie2 = B.NouvellePartie(Classe, u"G2");
        Cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 10));
        LienCours = B.Lier(Cours, Prof1, Professeur, TBaseCoursEssai::Semaines(1, 10));
        Absence = B.Ligne<TypeAbsenceRessource>(B.Base()->XiAbsenceRessource(), [&](TypeAbsenceRessource& a) {
            a.GenreRessource = Professeur;
            a.NumeroRessource = Prof1;
        });
        Calendrier = B.NouveauCalendrier(u"Trimestres");
        Periode = B.NouvellePeriode(u"T1", TBaseCoursEssai::Semaines(1, 12));
        // The rows above are in the file the restart reads.
        B.Couple.Enregistrer();
    }
    // Both clients logged in, the other's commits counted from here.
    void Connecter() {
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
        Vues = Notifications(*Autre);
    }

    uint32_t Prof1 = 0, Prof2 = 0, Classe = 0, Classe2 = 0, Matiere = 0, Personnel = 0, Eleve = 0, Partie1 = 0,
             Partie2 = 0, Cours = 0, LienCours = 0, Absence = 0, Calendrier = 0, Periode = 0;
    TClientServeurEssai* Auteur = nullptr;
    TClientServeurEssai* Autre = nullptr;
    size_t Vues = 0;
};

struct TAppelPlanification {
    const char* Libelle;
    std::function<void()> Appel;
};

} // namespace

TEST_F(ServicesPlanificationServeur, EachCreationAndModificationIsOneCommitTheOtherClientReceivesAndReplays) {
    Connecter();
    TClientServeurEssai& a = *Auteur;
    uint32_t violation = 0, relation = 0, simulation = 0, classeSimulation = 0, sequence = 0, absenceSeq = 0,
             grille = 0, precision = 0, lienAPCC = 0, absenceProf = 0, assouplissement = 0, parties = 0,
             personnel = 0, incompatibles = 0, eleve = 0;
    TypeViolation v{};
    B.Base()->XiViolation()->RemplirArticleDefaut(v);
    v.FIdentite.FDiagnostic = DiagVoeuCours;
    v.FIdentite.FGenreRessource = Professeur;
    v.FIdentite.FNumeroRessource = Prof1;
    const TAppelPlanification appels[] = {
        {"violation", [&] { Distant<IServiceViolation>(a)->CreerSurModele(v, violation); }},
        {"violation link",
         [&] {
             TypeRelationViolationCours r{};
             B.Base()->XiRelationViolationCours()->RemplirArticleDefaut(r);
             r.FNumeroCours = Cours;
             r.FNumeroViolation = violation;
             Distant<IServiceViolation>(a)->CreerRelationCoursSurModele(r, relation);
         }},
        {"violation rewritten",
         [&] {
             v.FDureeDP = 3;
             Distant<IServiceViolation>(a)->ModifierSurModele(violation, v);
         }},
        {"simulation", [&] { Distant<IServiceSimulation>(a)->Creer(Prof1, u"Essai", simulation); }},
        {"simulation renamed", [&] { Distant<IServiceSimulation>(a)->ModifierLibelle(simulation, u"Essai 2"); }},
        {"class of a simulation",
         [&] { Distant<IServiceRelationClasseSimulation>(a)->Creer(Classe, simulation, classeSimulation); }},
        {"class of a simulation removed", [&] { Distant<IServiceRelationClasseSimulation>(a)->Supprimer(classeSimulation); }},
        {"sequence", [&] { Distant<IServiceSequence>(a)->Creer(u"M1", 0, 2, sequence); }},
        {"sequence rewritten",
         [&] {
             TypeSequencePlaces s{0, u"M2", 4, 3};
             Distant<IServiceSequence>(a)->Modifier(sequence, s);
         }},
        {"absence sequence", [&] { Distant<IServiceSequenceAbsence>(a)->Creer(u"R1", u"8h30", u"9h25", SeqMatin, absenceSeq); }},
        {"absence sequence removed", [&] { Distant<IServiceSequenceAbsence>(a)->Supprimer(absenceSeq); }},
        {"sequence display", [&] { Distant<IServiceSequenceGrille>(a)->Creer(u"Matin", true, false, grille); }},
        {"sequence display removed", [&] { Distant<IServiceSequenceGrille>(a)->Supprimer(grille); }},
        {"entry precision",
         [&] {
             TypeSaisiePrecision p{};
             B.Base()->XiSaisiePrecision()->RemplirArticleDefaut(p);
             p.NumeroRelationCoursRessource = LienCours;
             Distant<IServiceSaisiePrecision>(a)->CreerSurModele(p, precision);
         }},
        {"entry precision's subject", [&] { Distant<IServiceSaisiePrecision>(a)->ModifierMatiere(precision, Matiere); }},
        {"annual links of a calendar",
         [&] { Distant<IServiceRelationAlternancePeriodeCalendrierCalendrier>(a)->CreerAnnuellesCalendrier(Calendrier); }},
        {"alternation link",
         [&] {
             Distant<IServiceRelationAlternancePeriodeCalendrierCalendrier>(a)->Creer(
                 OCRAPCC_Utilisateur, B.Alternance(OCA_Pre_Q1), Periode, Calendrier, lienAPCC);
         }},
        {"alternation link removed",
         [&] { Distant<IServiceRelationAlternancePeriodeCalendrierCalendrier>(a)->Supprimer(lienAPCC); }},
        {"teacher of an absence",
         [&] { Distant<IServiceRelationAbsenceRessourceProf>(a)->Creer(Absence, Prof2, absenceProf); }},
        {"teacher of an absence removed", [&] { Distant<IServiceRelationAbsenceRessourceProf>(a)->Supprimer(absenceProf); }},
        {"relaxation",
         [&] {
             Distant<IServiceRelationAssouplissementMatiereRessource>(a)->Creer(DiagVoeuRessource, Prof1, Professeur,
                                                                                 Matiere, assouplissement);
         }},
        {"relaxation removed",
         [&] { Distant<IServiceRelationAssouplissementMatiereRessource>(a)->Supprimer(assouplissement); }},
        {"class-part link", [&] { Distant<IServiceRelationPartiesDeClasse>(a)->Creer(Partie1, Partie2, true, parties); }},
        {"class-part link made optional",
         [&] { Distant<IServiceRelationPartiesDeClasse>(a)->ModifierObligatoire(parties, false); }},
        {"staff resource", [&] { Distant<IServiceRelationPersonnelRessource>(a)->Creer(Personnel, TypeGenreRessource::Classe, Classe, personnel); }},
        {"staff resources assigned",
         [&] {
             const uint32_t voulues[] = {Classe2};
             EXPECT_FALSE(Distant<IServiceRelationPersonnelRessource>(a)->AffecterLesResourcesAuPersonnel(
                 voulues, TypeGenreRessource::Classe, Personnel, OOT_AnnulerSiErreur));
         }},
        {"incompatible teachers", [&] { Distant<IServiceRelationProfsIncompatibles>(a)->Creer(Prof1, Prof2, incompatibles); }},
        {"incompatible teachers removed", [&] { Distant<IServiceRelationProfsIncompatibles>(a)->Supprimer(incompatibles); }},
        {"pupil of a class",
         [&] {
             Distant<IServiceRelationRessourceEleveBrv>(a)->CreerAvecDates(Classe, TypeGenreRessource::Classe, Eleve, EncodeDate(2025, 9, 1),
                                                                          EncodeDate(2026, 7, 3), eleve);
         }},
        {"pupil of a class until spring",
         [&] {
             TypeRelationRessourceEleve r{};
             B.Base()->XiRelationRessourceEleve()->LireArticle(eleve, r);
             r.DateFin = EncodeDate(2026, 4, 3);
             Distant<IServiceRelationRessourceEleveBrv>(a)->Modifier(eleve, r);
         }},
    };
    size_t commits = 0;
    for (const TAppelPlanification& c : appels) {
        SCOPED_TRACE(c.Libelle);
        ASSERT_NO_THROW(c.Appel());
        ++commits;
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + commits; })) << "one commit";
        EXPECT_FALSE(B.Base()->EnTransaction());
    }

    TBaseXiBrv* b = B.Base();
    TypeRelationViolationCours lue{};
    b->XiRelationViolationCours()->LireArticle(relation, lue);
    EXPECT_EQ(lue.FNumeroCoursPere, B.Cours(Cours).NumeroCoursPere);
    TypeSequencePlaces s{};
    b->XiSequence()->LireArticle(sequence, s);
    EXPECT_EQ(s.CodeSequence, u"M2");
    EXPECT_NE(b->XiRelationPersonnelRessource()->ChercherRelation(Personnel, TypeGenreRessource::Classe, Classe2), 0u);
    EXPECT_EQ(b->XiRelationPersonnelRessource()->ChercherRelation(Personnel, TypeGenreRessource::Classe, Classe), 0u) << "set difference";

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const std::pair<TXiClientServeur_*, TXiClientServeur_*> tables[] = {
        {b->XiViolation(), r->XiViolation()},
        {b->XiRelationViolationCours(), r->XiRelationViolationCours()},
        {b->XiSimulation(), r->XiSimulation()},
        {b->XiRelationClasseSimulation(), r->XiRelationClasseSimulation()},
        {b->XiSequence(), r->XiSequence()},
        {b->XiSequenceAbsence(), r->XiSequenceAbsence()},
        {b->XiSequenceGrille(), r->XiSequenceGrille()},
        {b->XiSaisiePrecision(), r->XiSaisiePrecision()},
        {b->XiRelationAlternancePeriodeCalendrierCalendrier(), r->XiRelationAlternancePeriodeCalendrierCalendrier()},
        {b->XiRelationAbsenceRessourceProf(), r->XiRelationAbsenceRessourceProf()},
        {b->XiRelationAssouplissementMatiereRessource(), r->XiRelationAssouplissementMatiereRessource()},
        {b->XiRelationPartiesDeClasse(), r->XiRelationPartiesDeClasse()},
        {b->XiRelationPersonnelRessource(), r->XiRelationPersonnelRessource()},
        {b->XiRelationProfsIncompatibles(), r->XiRelationProfsIncompatibles()},
        {b->XiRelationRessourceEleve(), r->XiRelationRessourceEleve()},
    };
    for (const auto& [ici, relu] : tables) EXPECT_EQ(relu->NombreArticles(), ici->NombreArticles()) << ToUtf8(ici->ClassName());
    TypeViolation violationRelue{};
    r->XiViolation()->LireArticle(r->XiViolation()->NumeroDeIdent(b->XiViolation()->IdentDeNumero(violation)), violationRelue);
    EXPECT_EQ(violationRelue.FDureeDP, 3u) << "the rewritten violation";
    TypeRelationViolationCours lienRelu{};
    r->XiRelationViolationCours()->LireArticle(
        r->XiRelationViolationCours()->NumeroDeIdent(b->XiRelationViolationCours()->IdentDeNumero(relation)), lienRelu);
    EXPECT_EQ(r->XiCours()->IdentDeNumero(lienRelu.FNumeroCoursPere), b->XiCours()->IdentDeNumero(lue.FNumeroCoursPere));
    TypeSimulation sim{};
    r->XiSimulation()->LireArticle(r->XiSimulation()->NumeroDeIdent(b->XiSimulation()->IdentDeNumero(simulation)), sim);
    EXPECT_EQ(sim.Libelle, u"Essai 2");
}

// A copy keeps one coefficient per subject, the last read giving the value, on no class and the
// first period; deleting a simulation takes its coefficients, each call one commit.
TEST_F(ServicesPlanificationServeur, ASimulationIsCopiedAndDeletedWithItsCoefficients) {
    TBaseXiBrv* b = B.Base();
    const uint32_t source =
        B.Ligne<TypeSimulation>(b->XiSimulation(), [](TypeSimulation& s) { s.Libelle = u"Coefficients"; });
    for (const auto& [classe, valeur] : {std::pair{Classe, uint16_t(200)}, std::pair{Classe2, uint16_t(300)}}) {
        const uint32_t c = classe;
        const uint16_t v = valeur;
        B.Ligne<TypeCoefficientGeneral>(b->XiCoefficientGeneral(), [&](TypeCoefficientGeneral& k) {
            k.NumeroMatiere = Matiere;
            k.NumeroSimulation = source;
            k.NumeroClasse = c;
            k.Coefficient = v;
        });
    }
    B.Couple.Enregistrer();
    Connecter();
    uint32_t copie = 0;
    Distant<IServiceSimulation>(*Auteur)->Dupliquer(source, 0, u"Copie", copie);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + 1; }));
    const std::vector<uint32_t> copies = b->XiCoefficientGeneral()->CoefficientsDeLaSimulation(copie);
    ASSERT_EQ(copies.size(), 1u);
    const TypeCoefficientGeneral k = b->XiCoefficientGeneral()->GetArticleExistant(copies[0])->Contenu();
    EXPECT_EQ(k.NumeroMatiere, Matiere);
    EXPECT_EQ(k.NumeroClasse, 0u);
    EXPECT_EQ(k.Coefficient, b->XiCoefficientGeneral()
                                 ->GetArticleExistant(b->XiCoefficientGeneral()->CoefficientsDeLaSimulation(source).back())
                                 ->Contenu()
                                 .Coefficient);

    Distant<IServiceSimulation>(*Auteur)->Supprimer(source);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + 2; }));
    EXPECT_FALSE(b->XiSimulation()->Existe(source));
    EXPECT_TRUE(b->XiCoefficientGeneral()->CoefficientsDeLaSimulation(source).empty());
    EXPECT_EQ(b->XiCoefficientGeneral()->CoefficientsDeLaSimulation(copie).size(), 1u);
    EXPECT_TRUE(b->XiMatiere()->Existe(Matiere));
}

TEST_F(ServicesPlanificationServeur, RefusalsComeBackAndChangeNothing) {
    TypeProfesseur autreTable{};
    B.Base()->XiProfesseur()->RemplirArticleDefaut(autreTable);
    autreTable.Nom = u"Ident d'un professeur";
    autreTable.Ident = 4242;
    B.Base()->XiProfesseur()->CreerArticleSansControle(autreTable);
    const uint32_t simulation = B.Ligne<TypeSimulation>(B.Base()->XiSimulation(), [](TypeSimulation& s) { s.Libelle = u"S"; });
    B.Couple.Enregistrer();
    Connecter();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    essaitcp::Traiter(50);
    const uintmax_t taille = TailleBase();
    TClientServeurEssai& a = *Auteur;
    const uint32_t identSimulation = B.Base()->XiSimulation()->IdentDeNumero(simulation);
    uint32_t n = 0;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu; // within the message
    };
    const String inexistant = u"Article inexistant", droits = u"droits suffisants";
    const Cas cas[] = {
        {"a consulting user's simulation", [&] { Distant<IServiceSimulation>(lecteur)->Creer(0, u"X", n); }, droits},
        {"a consulting user's sequence", [&] { Distant<IServiceSequence>(lecteur)->Creer(u"X", 0, 1, n); }, droits},
        {"a consulting user's simulation renamed",
         [&] { Distant<IServiceSimulation>(lecteur)->ModifierLibelle(simulation, u"X"); }, droits},
        {"a consulting user's incompatible teachers",
         [&] { Distant<IServiceRelationProfsIncompatibles>(lecteur)->Creer(Prof1, Prof2, n); }, droits},
        {"a consulting user's annual links",
         [&] { Distant<IServiceRelationAlternancePeriodeCalendrierCalendrier>(lecteur)->CreerAnnuellesCalendrier(Calendrier); },
         droits},
        {"an unknown simulation", [&] { Distant<IServiceSimulation>(a, true)->ModifierLibelle(999999, u"X"); }, inexistant},
        {"an unknown sequence rewritten",
         [&] {
             TypeSequencePlaces s{0, u"X", 0, 1};
             Distant<IServiceSequence>(a, true)->Modifier(999999, s);
         },
         inexistant},
        {"a teacher's ident as a class",
         [&] { Distant<IServiceRelationClasseSimulation>(a, true)->Creer(4242, identSimulation, n); }, inexistant},
        {"a genre beyond its enumeration",
         [&] { Distant<IServiceRelationPersonnelRessource>(a)->Creer(Personnel, TypeGenreRessource(9), Classe, n); }, u""},
        {"an hour of three characters",
         [&] { Distant<IServiceSequenceAbsence>(a)->Creer(u"R", u"830", u"9h25", SeqMatin, n); },
         u"''83::00'' n'est pas une date et heure valide"},
        {"an hour of two characters",
         [&] { Distant<IServiceSequenceAbsence>(a)->Creer(u"R", u"8h30", u"9h", SeqMatin, n); },
         u"n'est pas une date et heure valide"},
        {"a link naming a missing course",
         [&] {
             TypeRelationViolationCours r{};
             B.Base()->XiRelationViolationCours()->RemplirArticleDefaut(r);
             r.FNumeroCours = 999999;
             Distant<IServiceViolation>(a, true)->CreerRelationCoursSurModele(r, n);
         },
         u""},
    };
    const uint32_t simulations = B.Base()->XiSimulation()->NombreArticles();
    const uint32_t sequences = B.Base()->XiSequenceAbsence()->NombreArticles();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find(c.Attendu), String::npos) << ToUtf8(message);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiSimulation()->NombreArticles(), simulations);
    EXPECT_EQ(B.Base()->XiSequenceAbsence()->NombreArticles(), sequences);
    EXPECT_EQ(B.Base()->XiRelationPersonnelRessource()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiRelationViolationCours()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
