// The planning view's resource table and bounds, hindering priorities, GAEV resources and the
// teachers' subject poles.

#include "engine/resources/WinPlanning.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"

#include <gtest/gtest.h>

namespace {

class Planning : public BaseMoteurEssai {};

TEST_F(Planning, ResourceTableAndDayBounds) {
    CreerTableRessourcePlanning();
    TypeRessourcePlanning r{Classe, 4, 1, PartieDivision, 9, 2};
    EXPECT_NE(XiRessourcePlanning()->CreerArticleSansControle(r), 0u);
    r.RangRessourceFille = 3; // the same mother and daughter
    EXPECT_EQ(XiRessourcePlanning()->CreerArticleSansControle(r), 0u);
    LibererTableRessourcePlanning();
    EXPECT_EQ(XiRessourcePlanning(), nullptr);

    InitialiserBornesPlanning();
    InitialiserBornesPlanning2();
    EXPECT_EQ(BornesPlanning().NombreJours, 5); // Monday to Friday
    EXPECT_EQ(BornesPlanning().DernierJour, 4);
    EXPECT_EQ(BornesPlanning().Valeur5, 7);
    EXPECT_EQ(BornesPlanning2().DernierJour, 4);
    Grille({false, false, false, false, false, false, false});
    InitialiserBornesPlanning2();
    EXPECT_EQ(BornesPlanning2().NombreJours, 6); // no working day: six
}

TEST_F(Planning, PrioritiesGaevAndPoles) {
    TypeSessionConseil s;
    B->XiSessionConseil()->InitialiserArticle(&s);
    s.Libelle = u"S";
    const uint32_t session = Inserer(B->XiSessionConseil(), s);
    const uint32_t cours = UnCours(), autre = UnCours();
    TypeCoursGenantSession g{};
    g.NumeroSession = session;
    g.NumeroCours = cours;
    g.Priorite = pcgNonObligatoire;
    Inserer(B->XiCoursGenantSession(), g);
    EXPECT_EQ(PrioriteCoursGenant(session, cours), pcgNonObligatoire);
    EXPECT_EQ(PrioriteCoursGenant(session, autre), pcgAnnule);

    const uint32_t classe = UneClasse();
    const uint32_t gaev = UnePartition(classe), fixe = UnePartition(classe);
    TypePartition p = B->XiPartition()->GetArticleExistant(gaev)->Contenu();
    p.Gaev = true;
    B->XiPartition()->ModifierArticleSansControle(gaev, p);
    struct TCas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Numero;
        bool Gaev, Inconnu;
    };
    for (const TCas& c : {TCas{"part of a GAEV partition", PartieDivision, Partie(classe, gaev), true, false},
                          TCas{"part of another partition", PartieDivision, Partie(classe, fixe), false, false},
                          TCas{"class", Classe, classe, false, false},
                          TCas{"plain group", Groupe, UnGroupe(), false, false},
                          TCas{"room", Salle, UneSalle(), false, true}}) {
        SCOPED_TRACE(c.Nom);
        bool inconnu = !c.Inconnu;
        EXPECT_EQ(EstRessourceGaev(c.Genre, c.Numero, inconnu), c.Gaev);
        EXPECT_EQ(inconnu, c.Inconnu);
    }

    const uint32_t prof = Prof(), autreProf = Prof();
    TypeRelationProfPoleDisciplinaire lien{};
    lien.NumeroProf = prof;
    lien.NumeroPole = 3;
    Inserer(B->XiRelationProfPoleDisciplinaire(), lien);
    lien.NumeroProf = autreProf;
    const uint32_t courant = Inserer(B->XiRelationProfPoleDisciplinaire(), lien);
    B->XiRelationProfPoleDisciplinaire()->Courant().Acceder(courant);
    EXPECT_TRUE(ExisteRelationProfPoleDisciplinaire(prof, 3));
    EXPECT_FALSE(ExisteRelationProfPoleDisciplinaire(prof, 4));
    EXPECT_EQ(B->XiRelationProfPoleDisciplinaire()->Courant().NumeroArticleCourant(), courant);
}

TEST_F(Planning, GaevCompatibilityOfANewResource) {
    const uint32_t classe = UneClasse();
    const uint32_t gaev = UnePartition(classe), autreGaev = UnePartition(classe);
    for (uint32_t partition : {gaev, autreGaev}) {
        TypePartition p = B->XiPartition()->GetArticleExistant(partition)->Contenu();
        p.Gaev = true;
        B->XiPartition()->ModifierArticleSansControle(partition, p);
    }
    const uint32_t p1 = Partie(classe, gaev), p2 = Partie(classe, gaev), p3 = Partie(classe, autreGaev);
    const uint32_t simple = UnGroupe(), avecP2 = UnGroupe();
    Composante(avecP2, PartieDivision, p2);
    const TypeGenreRessourceEtNumero rubriques[] = {{PartieDivision, p1}, {Professeur, Prof()}};
    const TypeGenreRessourceEtNumero aucun{};
    struct TCas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Numero;
        TypeGenreRessourceEtNumero Remplace;
        bool Accepte;
    };
    for (const TCas& c : {TCas{"a group without GAEV", Groupe, simple, aucun, false},
                          TCas{"another part of the same partition", PartieDivision, p2, aucun, false},
                          TCas{"a part of another GAEV partition", PartieDivision, p3, aucun, true},
                          TCas{"a group holding a part of the partition", Groupe, avecP2, aucun, false},
                          TCas{"a teacher", Professeur, Prof(), aucun, true},
                          TCas{"a group without GAEV replacing the part", Groupe, simple, {PartieDivision, p1}, true}}) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(VerifierCompatibiliteGaev(rubriques, c.Genre, c.Numero, c.Remplace), c.Accepte);
    }
    // No class-side resource yet: anything goes.
    EXPECT_TRUE(VerifierCompatibiliteGaev({}, Groupe, simple, aucun));
}

TEST_F(Planning, MeetingsOfTheCurrentCourseWithTheCurrentSession) {
    // Wednesday 3 to Tuesday 16 September, ten session places a day on the timetable's own.
    TypeSessionConseil s;
    B->XiSessionConseil()->InitialiserArticle(&s);
    s.Libelle = u"S";
    s.DateDebut = EncodeDate(2025, 9, 3);
    s.DateFin = EncodeDate(2025, 9, 16);
    s.PlaceRelativeATlx = 0;
    s.PlacesParSequence = 1;
    s.DureeParJour = 10;
    s.PlacesDansSession = 80;
    const uint32_t session = Inserer(B->XiSessionConseil(), s);
    B->XiSessionConseil()->Courant().Acceder(session);
    auto occurrences = [&](uint32_t ACours) {
        B->XiCours()->Courant().Acceder(ACours);
        std::vector<uint32_t> places;
        ParcourirOccurrencesDansSession(
            [](TBaseXiBrv*, const TypeOccurrenceSession& AOccurrence) {
                static_cast<std::vector<uint32_t>*>(AOccurrence.Data)->push_back(AOccurrence.Place);
                return false;
            },
            &places, 0);
        return places;
    };
    auto pose = [&](uint32_t ACours, TypeEtatCours AEtat = Pose) {
        ModifierCours(ACours, [&](TypeCours& c) { c.Etat = AEtat; });
        return ACours;
    };
    // Monday place 2: first met on the following Monday, the session's fourth day.
    EXPECT_EQ(occurrences(pose(UnCours(CoursSimple, 0, 2, 1))), (std::vector<uint32_t>{32, 82}));
    // Outside the session's weeks, or not placed: none.
    const uint32_t horsSemaines = pose(UnCours(CoursSimple, 0, 2, 1));
    ModifierCours(horsSemaines, [](TypeCours& c) { c.DomaineCours = Semaines(10, 20); });
    EXPECT_TRUE(occurrences(horsSemaines).empty());
    EXPECT_TRUE(occurrences(pose(UnCours(CoursSimple, 0, 2, 1), APoser)).empty());
    // A council of the session: its own place.
    const uint32_t conseil = pose(UnCours(CoursSimple, 0, 14, 2));
    ModifierCours(conseil, [](TypeCours& c) { c.StatutCours = ConseilDeClasse; });
    TypeConseilDeClasse c{};
    c.NumeroSession = session;
    c.NumeroCours = conseil;
    Inserer(B->XiConseilDeClasse(), c);
    EXPECT_EQ(occurrences(conseil), (std::vector<uint32_t>{14}));
}

} // namespace
