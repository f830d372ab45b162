// Assignments and pupils' marks behind the data server, called by logged-in clients over real
// loopback connections: each modifying call is one commit the other client receives and the
// base file's journal replays; refusals come back with the base unchanged.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/results/ResultatsStandards.h"
#include "services/marks/tests/NotesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

using ServiceDevoirServeur = essai_services::TServeurBaseEssai<TBaseNotesEssai>;

} // namespace

TEST_F(ServiceDevoirServeur, AnAssignmentInTwoServicesFollowsItsMarksInOneCommitEachAndIsReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t physique = B.Physique;
    const uint32_t t1 = B.Trimestre(0), t2 = B.Trimestre(1);
    ASSERT_NE(t1, 0u);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    ComPtr<IServiceNoteDEleve> notes = Distant<IServiceNoteDEleve>(auteur);
    // Pupils made through the server, so that the copy's marks find them.
    uint32_t e[3] = {};
    for (uint32_t i = 0; i < 3; ++i) {
        uint32_t ident = 0;
        Distant<IServiceEleve>(auteur)->Creer(u"Eleve", String(1, char16_t(u'A' + i)), TDateTime(40000), ident);
        e[i] = b->XiEleve()->NumeroDeIdent(ident);
    }
    const uint32_t e1 = e[0], e2 = e[1], e3 = e[2];
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    const std::vector<uint32_t> services{B.Maths, physique}, principales{t1, t1}, secondaires{0, t2};
    uint32_t devoir = 0;
    devoirs->Creer(B.Maths, TDateTime(45000.0), NoteEssai(2), false, false, false, u"Contrôle", NoteEssai(20), false,
                   TDateTime(45002.0), 2, services, principales, secondaires, devoir);
    ASSERT_TRUE(unCommit());
    ASSERT_NE(devoir, 0u);
    EXPECT_EQ(b->XiRelationDevoirService()->ServicesDuDevoir(devoir).size(), 2u);
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteNonCalculable);
    const uint32_t lienPhysique = b->XiRelationDevoirService()->NumeroDeRelation(devoir, physique);
    EXPECT_EQ(b->XiRelationDevoirService()->GetArticleExistant(lienPhysique)->Contenu().NumeroPeriodeNotationSecondaire,
              t2);

    uint32_t n1 = 0, n2 = 0, n3 = 0;
    notes->Creer(NoteEssai(10), e1, devoir, true, n1);
    ASSERT_TRUE(unCommit());
    notes->Creer(NoteEssai(15, 50), e2, devoir, true, n2);
    ASSERT_TRUE(unCommit());
    notes->Creer(NoteEssai(12, 25), e3, devoir, true, n3);
    ASSERT_TRUE(unCommit());
    TypeDevoir d = B.LeDevoir(devoir);
    EXPECT_EQ(d.Moyenne, 0x0C3A) << "12.58";
    EXPECT_EQ(d.EcartSup, NoteEssai(2, 92));
    EXPECT_EQ(d.EcartInf, NoteEssai(1, 46));
    // The teacher's sums follow the average, times the coefficient 2.00.
    const uint32_t lien = b->XiRelationProfMetaMatiere()->NumeroDeRelation(B.Groupe, B.Niveau, B.Professeur);
    ASSERT_NE(lien, 0u);
    const TypeRelationProfMetaMatiere sommes = b->XiRelationProfMetaMatiere()->GetArticleExistant(lien)->Contenu();
    EXPECT_EQ(sommes.Moyennes, ValeurDepuisEntierEtCentiemes(25, 16));
    EXPECT_EQ(sommes.EcartsSup, ValeurDepuisEntierEtCentiemes(5, 84));
    EXPECT_EQ(sommes.EcartsInf, ValeurDepuisEntierEtCentiemes(2, 92));
    EXPECT_EQ(sommes.Coefficients, NoteEssai(2));

    // The scale lowered to 10.00 brings the marks above it down; the average waits.
    devoirs->ModifierBareme(devoir, NoteEssai(10));
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.NoteDe(n1), NoteEssai(10));
    EXPECT_EQ(B.NoteDe(n2), NoteEssai(10));
    EXPECT_EQ(B.NoteDe(n3), NoteEssai(10));
    EXPECT_EQ(B.LeDevoir(devoir).Bareme, NoteEssai(10));
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, 0x0C3A);
    devoirs->CalculerMoyenneEtEcartType(devoir);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(10));
    notes->Supprimer(n3, true);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    ASSERT_EQ(r->XiDevoir()->NombreArticles(), 1u);
    const TypeDevoir relu = r->XiDevoir()->GetArticleExistant(r->XiDevoir()->TousLesNumeros().front())->Contenu();
    EXPECT_EQ(relu.Bareme, NoteEssai(10));
    EXPECT_EQ(relu.Moyenne, NoteEssai(10));
    EXPECT_EQ(relu.Commentaire, u"Contrôle");
    EXPECT_EQ(r->XiNoteDEleve()->NombreArticles(), 2u);
    EXPECT_EQ(r->XiRelationDevoirService()->NombreArticles(), 2u);

    // The deletion takes the links and marks with the assignment.
    devoirs->Supprimer(devoir);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiDevoir()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiNoteDEleve()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationDevoirService()->NombreArticles(), 0u);
}

// An assignment given in two services of a class and in a service of another class: the link
// taken from one service of the class leaves the marks its pupils still have through the other;
// the other class's link takes that class's marks; one commit each.
TEST_F(ServiceDevoirServeur, ALinkTakenAwayLeavesTheMarksAnotherLinkOfTheClassStillGives) {
    TBaseXiBrv* b = B.Base();
    const uint32_t autreClasse = B.ClasseDuNiveau(u"3B");
    const uint32_t servicePhysiqueB = B.ServiceDe(u"PHYSIQUE B", autreClasse);
    const uint32_t externe = B.EleveDe(u"EXTERNE", autreClasse);
    const uint32_t t1 = B.Trimestre(0);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    ComPtr<IServiceNoteDEleve> notes = Distant<IServiceNoteDEleve>(auteur);
    ComPtr<IServiceRelationDevoirService> liens = Distant<IServiceRelationDevoirService>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    const std::vector<uint32_t> services{B.Maths, B.Physique, servicePhysiqueB}, principales{t1, t1, t1},
        secondaires{0, 0, 0};
    uint32_t devoir = 0;
    devoirs->Creer(B.Maths, TDateTime(45000.0), 256, false, false, false, u"", NoteEssai(20), false,
                   TDateTime(45000.0), 3, services, principales, secondaires, devoir);
    ASSERT_TRUE(unCommit());
    uint32_t n1 = 0, n2 = 0, n3 = 0;
    notes->Creer(NoteEssai(10), B.Eleves[0], devoir, false, n1);
    notes->Creer(NoteEssai(14), B.Eleves[1], devoir, false, n2);
    notes->Creer(NoteEssai(18), externe, devoir, true, n3);
    attendues += 2;
    ASSERT_TRUE(unCommit());
    ASSERT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(14));

    liens->Supprimer(b->XiRelationDevoirService()->NumeroDeRelation(devoir, B.Physique));
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationDevoirService()->RelationsDuDevoir(devoir).size(), 2u);
    EXPECT_TRUE(b->XiNoteDEleve()->Existe(n1)) << "still given to the class in maths";
    EXPECT_TRUE(b->XiNoteDEleve()->Existe(n2));
    EXPECT_TRUE(b->XiNoteDEleve()->Existe(n3));
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(14));

    liens->Supprimer(b->XiRelationDevoirService()->NumeroDeRelation(devoir, servicePhysiqueB));
    ASSERT_TRUE(unCommit());
    EXPECT_TRUE(b->XiNoteDEleve()->Existe(n1));
    EXPECT_TRUE(b->XiNoteDEleve()->Existe(n2));
    EXPECT_FALSE(b->XiNoteDEleve()->Existe(n3)) << "the other class's pupil is no longer given it";
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(12));
    EXPECT_FALSE(b->EnTransaction());
}

// Editing an assignment's settings leaves its bonus marks (above the scale) as they are while the
// scale stays; a lowered scale still brings them down. One commit each.
TEST_F(ServiceDevoirServeur, ASettingsEditKeepsTheMarksAboveTheScaleUnlessTheScaleChanges) {
    const uint32_t devoir = B.Devoir(B.Maths);
    const uint32_t bonus = B.Noter(devoir, B.Eleves[0], NoteEssai(22));
    const uint32_t simple = B.Noter(devoir, B.Eleves[1], NoteEssai(14));
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    const std::vector<uint32_t> aucun{};

    devoirs->ModifierParametrage(devoir, TDateTime(45000.0), 256, false, false, false, u"Rattrapage", NoteEssai(20),
                                 false, TDateTime(45000.0), aucun, aucun, aucun);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.LeDevoir(devoir).Commentaire, u"Rattrapage");
    EXPECT_EQ(B.NoteDe(bonus), NoteEssai(22)) << "the scale did not change";
    EXPECT_EQ(B.NoteDe(simple), NoteEssai(14));
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(18));

    devoirs->ModifierParametrage(devoir, TDateTime(45000.0), 256, false, false, false, u"Rattrapage", NoteEssai(10),
                                 false, TDateTime(45000.0), aucun, aucun, aucun);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.LeDevoir(devoir).Bareme, NoteEssai(10));
    EXPECT_EQ(B.NoteDe(bonus), NoteEssai(10));
    EXPECT_EQ(B.NoteDe(simple), NoteEssai(10));
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(10));
}

// A pupil's entry moved after an assignment, or his exit before one, takes his mark off it and
// the assignment's average is recomputed from the marks left: an assignment whose only mark was
// his absence has no average any more. One commit each.
TEST_F(ServiceDevoirServeur, MarksTakenByAPupilsNewEntryOrExitDateLeaveTheAssignmentsRecomputed) {
    TBaseXiBrv* b = B.Base();
    // The pupil's classes follow his dates elsewhere; only the marks are looked at here.
    B.Remplacer<IServiceGestionRessourcesDeleve>();
    const double p = b->ParametresAnnee()->PremiereDate(), d = b->ParametresAnnee()->DerniereDate();
    const uint32_t arrive = B.Eleves[0], parti = B.Eleves[1], reste = B.Eleves[2];
    const uint32_t debut = B.Devoir(B.Maths, p + 5), fin = B.Devoir(B.Maths, d - 5);
    B.Noter(debut, arrive, NoteAbsent);
    B.Noter(fin, parti, NoteAbsent);
    B.Noter(fin, reste, NoteEssai(12));
    const uint32_t seul = B.Devoir(B.Physique, d - 5);
    B.Noter(seul, parti, NoteAbsent);
    ASSERT_EQ(B.LeDevoir(debut).Moyenne, NoteAbsent);
    ASSERT_EQ(B.LeDevoir(seul).Moyenne, NoteAbsent);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    eleves->ModifierDateEntreeEtablissement(arrive, TDateTime(p + 10), false);
    ASSERT_TRUE(unCommit());
    EXPECT_TRUE(b->XiNoteDEleve()->NotesDuDevoir(debut).empty());
    EXPECT_EQ(B.LeDevoir(debut).Moyenne, NoteNonCalculable);

    eleves->ModifierDateSortieEtablissement(parti, TDateTime(d - 10), false);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiNoteDEleve()->NotesDuDevoir(fin).size(), 1u);
    EXPECT_EQ(B.LeDevoir(fin).Moyenne, NoteEssai(12));
    EXPECT_TRUE(b->XiNoteDEleve()->NotesDuDevoir(seul).empty());
    EXPECT_EQ(B.LeDevoir(seul).Moyenne, NoteNonCalculable);
}

// Marks below zero kept by an older base (the sign bit set on a value): a lowered scale leaves
// them, the averages and deviations count them below zero, and the teacher's sums, which hold
// no sign, take an average below zero as 0.00. One commit each.
TEST_F(ServiceDevoirServeur, MarksBelowZeroKeptByAnOlderBaseAreNeitherRaisedNorCountedAbove128) {
    TBaseXiBrv* b = B.Base();
    auto ancienne = [&](uint32_t ADevoir, uint32_t AEleve, uint16_t ANote) {
        TypeNoteDEleve n{};
        b->XiNoteDEleve()->RemplirArticleDefaut(n);
        n.Note = ANote;
        n.NumeroEleve = AEleve;
        n.NumeroDevoir = ADevoir;
        return b->XiNoteDEleve()->CreerArticle(n);
    };
    const uint32_t devoir = B.Devoir(B.Maths);
    const uint32_t moins2 = ancienne(devoir, B.Eleves[0], 0x8200);
    const uint32_t douze = ancienne(devoir, B.Eleves[1], NoteEssai(12));
    const uint32_t negatif = B.Devoir(B.Maths, 45001.0);
    ancienne(negatif, B.Eleves[0], 0x8300);
    ancienne(negatif, B.Eleves[1], NoteEssai(1));
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    devoirs->ModifierBareme(devoir, NoteEssai(10));
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.NoteDe(moins2), 0x8200) << "-2.00 is below the scale";
    EXPECT_EQ(B.NoteDe(douze), NoteEssai(10));
    devoirs->CalculerMoyenneEtEcartType(devoir);
    ASSERT_TRUE(unCommit());
    TypeDevoir d = B.LeDevoir(devoir);
    EXPECT_EQ(d.Moyenne, NoteEssai(4)) << "(10.00 - 2.00) / 2";
    EXPECT_EQ(d.EcartSup, NoteEssai(6));
    EXPECT_EQ(d.EcartInf, NoteEssai(6));

    devoirs->CalculerMoyenneEtEcartType(negatif);
    ASSERT_TRUE(unCommit());
    d = B.LeDevoir(negatif);
    EXPECT_EQ(d.Moyenne, 0x8100) << "(1.00 - 3.00) / 2 = -1.00";
    EXPECT_EQ(d.EcartSup, NoteEssai(2));
    EXPECT_EQ(d.EcartInf, NoteEssai(2));

    const uint32_t lien = b->XiRelationProfMetaMatiere()->NumeroDeRelation(B.Groupe, B.Niveau, B.Professeur);
    ASSERT_NE(lien, 0u);
    const TypeRelationProfMetaMatiere sommes =
        b->XiRelationProfMetaMatiere()->GetArticleExistant(lien)->Contenu();
    EXPECT_EQ(sommes.Moyennes, ValeurDepuisEntierEtCentiemes(4, 0)) << "4.00, and 0.00 for -1.00";
    EXPECT_EQ(sommes.EcartsSup, ValeurDepuisEntierEtCentiemes(8, 0));
    EXPECT_EQ(sommes.Coefficients, NoteEssai(2));

    // The average below zero leaves the sums as it came in.
    devoirs->Supprimer(negatif);
    ASSERT_TRUE(unCommit());
    const TypeRelationProfMetaMatiere apres =
        b->XiRelationProfMetaMatiere()->GetArticleExistant(lien)->Contenu();
    EXPECT_EQ(apres.Moyennes, ValeurDepuisEntierEtCentiemes(4, 0));
    EXPECT_EQ(apres.Coefficients, NoteEssai(1));
}

TEST_F(ServiceDevoirServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.Eleves[0];
    const uint32_t devoir = B.Devoir(B.Maths);
    const uint32_t note = B.Noter(devoir, eleve, NoteEssai(12));
    const uint32_t identDevoir = b->XiDevoir()->IdentDeNumero(devoir);
    // A class whose ident no pupil bears.
    uint32_t identClasse = b->XiClasse()->IdentDeNumero(B.Classe);
    for (int32_t k = 0; k < 8 && b->XiEleve()->NumeroDeIdent(identClasse) != 0; ++k)
        identClasse = b->XiClasse()->IdentDeNumero(B.NouvelleClasse(String(u"AUTRE ") + String(1, char16_t(u'A' + k))));
    ASSERT_EQ(b->XiEleve()->NumeroDeIdent(identClasse), 0u);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    ComPtr<IServiceNoteDEleve> brut = Distant<IServiceNoteDEleve>(auteur, true);
    ComPtr<IServiceDevoir> devoirsBruts = Distant<IServiceDevoir>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    const std::vector<uint32_t> un{B.Maths}, aucun{};
    const std::vector<uint32_t> lesDevoirs{devoir};
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a consulting user's mark",
         [&] { uint32_t n; Distant<IServiceNoteDEleve>(lecteur)->Creer(NoteEssai(5), eleve, devoir, true, n); }},
        {"a consulting user's deletion", [&] { Distant<IServiceDevoir>(lecteur)->Supprimer(devoir); }},
        {"an unknown assignment", [&] { devoirsBruts->ModifierBareme(999999, NoteEssai(10)); }},
        {"a mark of an unknown assignment",
         [&] { uint32_t n; brut->Creer(NoteEssai(5), b->XiEleve()->IdentDeNumero(eleve), 999999, true, n); }},
        {"a class's ident for a pupil", [&] { uint32_t n; brut->Creer(NoteEssai(5), identClasse, identDevoir, true, n); }},
        {"an assignment of no service",
         [&] {
             uint32_t n;
             devoirs->CreerSimple(0, TDateTime(45000.0), 256, false, false, false, u"", 5120, false,
                                  TDateTime(45000.0), n);
         }},
        {"more links than the arrays hold",
         [&] {
             uint32_t n;
             devoirs->Creer(B.Maths, TDateTime(45000.0), 256, false, false, false, u"", 5120, false,
                            TDateTime(45000.0), 2, un, un, aucun, n);
         }},
        {"an option beyond its enumeration",
         [&] { devoirs->SupprimerTableau(lesDevoirs, TypeOptionOperationTableau(7)); }},
        {"a deletion of no mark", [&] { Distant<IServiceNoteDEleve>(auteur)->Supprimer(0, true); }},
        // A scale of nothing would bring every mark down to 0.00, for good.
        {"a scale of 0.00", [&] { devoirs->ModifierBareme(devoir, 0); }},
        {"a code for a scale", [&] { devoirs->ModifierBareme(devoir, CodeEssai(-3)); }},
        // A mark below zero would be summed as one above 128 and raised to the scale when it is
        // lowered; the special marks (-7 to -1) stay open.
        {"a negative mark", [&] { uint32_t n; Distant<IServiceNoteDEleve>(auteur)->Creer(0x8200, B.Eleves[1], devoir, true, n); }},
        {"a mark changed to a negative one", [&] { Distant<IServiceNoteDEleve>(auteur)->ModifierValeur(note, 0x8019, true); }},
        {"a negative zero", [&] { Distant<IServiceNoteDEleve>(auteur)->ModifierValeur(note, 0x8000, true); }},
        {"a scale of 0.00 among the settings",
         [&] {
             devoirs->ModifierParametrage(devoir, TDateTime(45000.0), 256, false, false, false, u"", 0, false,
                                          TDateTime(45000.0), aucun, aucun, aucun);
         }},
        // A scale below zero (-20.00) would leave every mark above it; a low byte above 99 is no
        // count of hundredths, in a scale or in a mark.
        {"a negative scale", [&] { devoirs->ModifierBareme(devoir, 0x8014); }},
        {"a scale of 10.100", [&] { devoirs->ModifierBareme(devoir, 0x0A64); }},
        {"a new assignment on a negative scale",
         [&] {
             uint32_t n;
             devoirs->CreerSimple(B.Maths, TDateTime(45000.0), 256, false, false, false, u"", 0x8014, false,
                                  TDateTime(45000.0), n);
         }},
        {"a new assignment with its links on a negative scale",
         [&] {
             uint32_t n;
             devoirs->Creer(B.Maths, TDateTime(45000.0), 256, false, false, false, u"", 0x8014, false,
                            TDateTime(45000.0), 0, aucun, aucun, aucun, n);
         }},
        // The whole record, made on a model or rewritten, carries its scale too.
        {"a model on a negative scale",
         [&] {
             TypeDevoir d = B.LeDevoir(devoir), neuf{};
             B.Base()->XiDevoir()->RemplirArticleDefaut(neuf);
             d.IdentifiantGUID = neuf.IdentifiantGUID;
             d.Bareme = 0x8014;
             uint32_t n;
             devoirs->CreerSurModele(d, n);
         }},
        {"a record rewritten on a scale of 10.100",
         [&] {
             TypeDevoir d = B.LeDevoir(devoir);
             d.Bareme = 0x0A64;
             devoirs->Modifier(devoir, d);
         }},
        {"a negative scale among the settings",
         [&] {
             devoirs->ModifierParametrage(devoir, TDateTime(45000.0), 256, false, false, false, u"", 0x8014,
                                          false, TDateTime(45000.0), aucun, aucun, aucun);
         }},
        {"a mark of 12.100",
         [&] {
             uint32_t n;
             Distant<IServiceNoteDEleve>(auteur)->Creer(0x0C64, B.Eleves[1], devoir, true, n);
         }},
        {"a mark changed to 12.255",
         [&] { Distant<IServiceNoteDEleve>(auteur)->ModifierValeur(note, 0x0CFF, true); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiDevoir()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiNoteDEleve()->NombreArticles(), 1u);
    EXPECT_EQ(B.NoteDe(note), NoteEssai(12));
    EXPECT_EQ(B.LeDevoir(devoir).Bareme, NoteEssai(20));
    EXPECT_FALSE(b->EnTransaction());
}

// A teacher logged in with his own login marks the assignments of his own service, one commit
// each; the assignments, marks and links of a colleague's services are refused as the rights
// refusal, nothing written.
TEST_F(ServiceDevoirServeur, ATeachersConnectionMarksOnlyTheAssignmentsOfItsServices) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    IdentifierLesPersonnes();
    const uint32_t eleve = B.Eleves[0], autreEleve = B.Eleves[1];
    const uint32_t t1 = B.Trimestre(0);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(auteur);
    uint32_t moi = 0;
    profs->Creer(u"Dupont", u"Jean", moi);
    profs->ModifierLoginInternet(moi, B.LoginHexa(u"jdupont"));
    profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-jean"), true);
    uint32_t monService = 0;
    TypeService modele = B.Modele(B.MatiereDuGroupe(u"SVT", B.Groupe), B.Classe, 0, moi);
    Distant<IServiceService>(auteur)->Creer(modele, {}, monService);
    // The colleague's assignment, marked, and its link with his service.
    uint32_t sien = 0, saNote = 0;
    Distant<IServiceDevoir>(auteur)->CreerSimple(B.Maths, TDateTime(45000.0), 256, false, false, false, u"", 5120,
                                                 false, TDateTime(45000.0), sien);
    Distant<IServiceNoteDEleve>(auteur)->Creer(NoteEssai(12), eleve, sien, true, saNote);
    uint32_t sonLien = 0;
    Distant<IServiceRelationDevoirService>(auteur)->AffecterDevoirAuService(sien, B.Maths, t1, 0, sonLien);
    essaitcp::Traiter(50);
    ASSERT_NE(saNote, 0u);
    ASSERT_NE(sonLien, 0u);

    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jdupont", u"mdp-jean"), AutoriseModif);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(prof);
    ComPtr<IServiceNoteDEleve> notes = Distant<IServiceNoteDEleve>(prof);
    ComPtr<IServiceRelationDevoirService> liens = Distant<IServiceRelationDevoirService>(prof);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    uint32_t mien = 0, maNote = 0;
    const std::vector<uint32_t> miens{monService}, periodes{t1}, aucune{0};
    devoirs->Creer(monService, TDateTime(45001.0), 256, false, false, false, u"", 5120, false, TDateTime(45001.0), 1,
                   miens, periodes, aucune, mien);
    notes->Creer(NoteEssai(15), eleve, mien, true, maNote);
    notes->ModifierValeur(maNote, NoteEssai(16), true);
    devoirs->ModifierCoefficient(mien, 512);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; }));
    EXPECT_EQ(B.LeDevoir(mien).Moyenne, NoteEssai(16));
    vues = Notifications(autre);

    const uintmax_t taille = TailleBase();
    const std::vector<uint32_t> lesSiens{B.Maths}, sesDevoirs{sien};
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } refus[] = {
        {"a mark on his assignment", [&] { uint32_t n; notes->Creer(NoteEssai(5), autreEleve, sien, true, n); }},
        {"his mark changed", [&] { notes->ModifierValeur(saNote, NoteEssai(2), true); }},
        {"his mark deleted", [&] { notes->Supprimer(saNote, true); }},
        {"an assignment in his service",
         [&] {
             uint32_t n;
             devoirs->CreerSimple(B.Maths, TDateTime(45000.0), 256, false, false, false, u"", 5120, false,
                                  TDateTime(45000.0), n);
         }},
        {"mine given in his service",
         [&] {
             uint32_t n;
             devoirs->Creer(monService, TDateTime(45000.0), 256, false, false, false, u"", 5120, false,
                            TDateTime(45000.0), 1, lesSiens, periodes, aucune, n);
         }},
        {"his scale", [&] { devoirs->ModifierBareme(sien, NoteEssai(10)); }},
        {"his coefficient", [&] { devoirs->ModifierCoefficient(sien, 768); }},
        {"his assignment deleted", [&] { devoirs->Supprimer(sien); }},
        {"mine moved to his service", [&] { devoirs->ModifierService(mien, B.Maths); }},
        {"his link deleted", [&] { liens->Supprimer(sonLien); }},
        {"his assignment given in my service",
         [&] { uint32_t n; liens->AffecterDevoirAuService(sien, monService, t1, 0, n); }},
        {"my link handed to his assignment",
         [&] {
             const uint32_t monLien = b->XiRelationDevoirService()->NumeroDeRelation(mien, monService);
             TypeRelationDevoirService r = b->XiRelationDevoirService()->GetArticleExistant(monLien)->Contenu();
             r.NumeroDevoir = sien;
             liens->Modifier(monLien, r);
         }},
    };
    for (const auto& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(c.Appel));
    }
    // The array form names the refused element and deletes nothing.
    const ComPtr<IResultat> tableau = devoirs->SupprimerTableau(sesDevoirs, OOT_ContinuerSiErreur);
    ASSERT_TRUE(tableau);
    EXPECT_TRUE(tableau->EstErreur());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.NoteDe(saNote), NoteEssai(12));
    EXPECT_EQ(B.LeDevoir(sien).Bareme, 5120);
    EXPECT_EQ(B.LeDevoir(sien).Coefficient, 256);
    EXPECT_EQ(B.LeDevoir(mien).NumeroService, monService);
    EXPECT_EQ(b->XiRelationDevoirService()->RelationsDuDevoir(sien).size(), 1u);
    EXPECT_EQ(b->XiNoteDEleve()->NotesDuDevoir(sien).size(), 1u);

    // Recomputing his average writes only what his marks give: anyone's.
    devoirs->CalculerMoyenneEtEcartType(sien);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    EXPECT_EQ(B.LeDevoir(sien).Moyenne, NoteEssai(12));
}
