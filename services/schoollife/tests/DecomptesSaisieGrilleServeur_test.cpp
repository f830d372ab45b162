// The report-card half-days of absences through the data server: every absence a grid entry
// leaves, moved, cut or new, counts the half-days of its own span, an exempting reason counts
// none while its absence is open, and a pupil's exempted places are left out on his last day in
// a class as on any other.

#include "queries/absences/RequetesAbsenceEleve.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace essai_serveur;

class DecomptesSaisieGrilleServeur : public essai_services::TServeurBaseEssai<TBaseVieScolaireEssai> {
protected:
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }
};

// Mornings are four places, afternoons six, Wednesday afternoon is free, weekends are not
// worked: a whole day counts 200, a Wednesday 100.
TEST_F(DecomptesSaisieGrilleServeur, EveryAbsenceAnEntryLeavesCountsItsOwnSpan) {
    const uint32_t malade = B.MotifAbsence(u"Malade"), famille = B.MotifAbsence(u"Famille");
    struct Cas {
        const char* Libelle;
        uint32_t DebutAvant, FinAvant;
        uint32_t Debut, Fin;
        // (first place, last place, reason, count) by first place.
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, int32_t>> Apres;
    };
    const Cas cas[] = {
        {"Monday typed over the start of Monday to Wednesday: the rest starts on Tuesday",
         Pl(3, 0, 0),
         Pl(3, 2, 3),
         Pl(3, 0, 0),
         Pl(3, 0, 9),
         {{Pl(3, 0, 0), Pl(3, 0, 9), famille, 200}, {Pl(3, 1, 0), Pl(3, 2, 3), malade, 300}}},
        {"Friday typed over Friday to Tuesday: the rest starts on Monday",
         Pl(3, 4, 0),
         Pl(4, 1, 9),
         Pl(3, 4, 0),
         Pl(3, 4, 9),
         {{Pl(3, 4, 0), Pl(3, 4, 9), famille, 200}, {Pl(4, 0, 0), Pl(4, 1, 9), malade, 400}}},
        {"a morning typed over the start of a day",
         Pl(3, 1, 0),
         Pl(3, 1, 9),
         Pl(3, 1, 0),
         Pl(3, 1, 1),
         {{Pl(3, 1, 0), Pl(3, 1, 1), famille, 50}, {Pl(3, 1, 2), Pl(3, 1, 9), malade, 150}}},
        {"Tuesday typed inside Monday to Thursday: cut in two",
         Pl(3, 0, 0),
         Pl(3, 3, 9),
         Pl(3, 1, 0),
         Pl(3, 1, 9),
         {{Pl(3, 0, 0), Pl(3, 0, 9), malade, 200},
          {Pl(3, 1, 0), Pl(3, 1, 9), famille, 200},
          {Pl(3, 2, 0), Pl(3, 3, 9), malade, 300}}},
    };
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceAbsenceEleve> absences = Distant<IServiceAbsenceEleve>(auteur);
    int i = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t eleve = B.NouvelEleve(u"E" + IntToStr(++i));
        const uint32_t eleves[] = {eleve};
        absences->GererSaisiePourLesEleves(eleves, c.DebutAvant, c.FinAvant, malade, false, false, 0);
        absences->GererSaisiePourLesEleves(eleves, c.Debut, c.Fin, famille, false, false, 0);
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, int32_t>> apres;
        for (uint32_t n : B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve)) {
            const TypeAbsenceEleve a = B.LigneAbsence(n);
            apres.emplace_back(a.PlaceDebut, a.PlaceFin, a.NumeroMotif, a.DemiJourneesBulletin);
            EXPECT_EQ(a.DemiJourneesBulletin, B.Base()->RequetesAbsenceEleve()->DecompteAbsence(n));
        }
        EXPECT_EQ(apres, c.Apres);
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// An exemption counts no half-day on the report card, while the absence is open as well as
// once it is closed (the clock is on Wednesday of week 7 at 10:30).
TEST_F(DecomptesSaisieGrilleServeur, AnExemptedAbsenceCountsNothingWhileOpen) {
    const uint32_t sport = B.MotifAbsence(u"Sport", true), malade = B.MotifAbsence(u"Malade");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceAbsenceEleve> absences = Distant<IServiceAbsenceEleve>(auteur);
    for (const auto& [motif, ouverte] : {std::pair{sport, 0}, std::pair{malade, 200 + 200 + 75}}) {
        SCOPED_TRACE(motif == sport ? "exempted" : "not exempted");
        const uint32_t eleve = B.NouvelEleve(motif == sport ? u"Exempte" : u"Malade");
        const uint32_t eleves[] = {eleve};
        absences->GererSaisiePourLesEleves(eleves, Pl(7, 0, 0), Pl(7, 0, 9), motif, false, false, 0);
        const uint32_t n = B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve).front();
        absences->Ouvrir(n);
        EXPECT_EQ(B.LigneAbsence(n).PlaceFin, PlaceFinOuverte);
        EXPECT_EQ(B.LigneAbsence(n).DemiJourneesBulletin, ouverte) << "opened up to now";
        absences->Fermer(n, Pl(7, 1, 9));
        EXPECT_EQ(B.LigneAbsence(n).DemiJourneesBulletin, motif == sport ? 0 : 400) << "closed";
    }
}

// A pupil exempted from his class's Monday 8:00-10:00 sport is absent all Monday of week 2: the
// two exempted places of the four-place morning are not counted, 150 on the report card. For one
// pupil that Monday is his last day in the class (he changes class on Tuesday), for the other
// a day amid his stay: both count 150.
TEST_F(DecomptesSaisieGrilleServeur, ExemptedPlacesOfAPupilsLastDayInHisClassAreNotCounted) {
    TBaseXiBrv* b = B.Base();
    const auto classe = [&](const char16_t* ANom) {
        TypeClasse c;
        b->XiClasse()->InitialiserArticle(&c);
        c.Nom = ANom;
        c.Ident = b->XiClasse()->ProchainIdent();
        return b->XiClasse()->CreerArticleSansControle(c);
    };
    const uint32_t troisiemeA = classe(u"3e A"), troisiemeB = classe(u"3e B"), sport = 7;
    TypeCours c;
    b->XiCours()->InitialiserArticle(&c);
    c.StatutCours = EnseignementNormal;
    c.Etat = Pose;
    c.Place = 0;
    c.Duree = 2;
    c.Periode = SemaineAB;
    c.NumeroMatiere = sport;
    c.DomaineCours = c.DomainePotentiel = CDomainePlein;
    c.Ident = b->XiCours()->ProchainIdent();
    const uint32_t cours = b->XiCours()->CreerArticleSansControle(c);
    b->XiCours()->LireArticle(cours, c);
    c.NumeroCoursPere = cours;
    b->XiCours()->ModifierArticleSansControle(cours, c);
    TypeRelationCoursRessource lien;
    b->XiRelationCoursRessource()->InitialiserArticle(&lien);
    lien.NumeroCours = cours;
    lien.GenreRessource = Classe;
    lien.NumeroRessource = troisiemeA;
    lien.DomaineRelation = CDomainePlein;
    lien.Ident = b->XiRelationCoursRessource()->ProchainIdent();
    b->XiRelationCoursRessource()->CreerArticleSansControle(lien);
    const auto membre = [&](uint32_t AClasse, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve l{};
        l.GenreRessource = Classe;
        l.NumeroRessource = AClasse;
        l.NumeroEleve = AEleve;
        l.DateDebut = ADebut;
        l.DateFin = AFin;
        l.Ident = b->XiRelationRessourceEleve()->ProchainIdent();
        b->XiRelationRessourceEleve()->CreerArticleSansControle(l);
    };
    const TDateTime lundi = EncodeDate(2025, 9, 8), fin = EncodeDate(2026, 7, 3);
    const uint32_t change = B.NouvelEleve(u"N'Diaye"), reste = B.NouvelEleve(u"Lefèvre");
    membre(troisiemeA, change, EncodeDate(2025, 9, 1), lundi);
    membre(troisiemeB, change, lundi + 1, fin);
    membre(troisiemeA, reste, EncodeDate(2025, 9, 1), fin);
    for (uint32_t eleve : {change, reste}) {
        TypeDispense x{};
        x.NumeroEleve = eleve;
        x.NumeroMatiere = sport;
        x.DateDebut = EncodeDate(2025, 9, 1);
        x.DateFin = fin;
        x.Ident = b->XiDispense()->ProchainIdent();
        b->XiDispense()->CreerArticleSansControle(x);
    }
    const uint32_t malade = B.MotifAbsence(u"Malade");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceAbsenceEleve> absences = Distant<IServiceAbsenceEleve>(auteur);
    for (uint32_t eleve : {change, reste}) {
        SCOPED_TRACE(eleve == change ? "his last day in the class" : "a day amid his stay");
        const uint32_t eleves[] = {eleve};
        absences->GererSaisiePourLesEleves(eleves, Pl(2, 0, 0), Pl(2, 0, 9), malade, false, false, 0);
        const std::vector<uint32_t> siennes = b->XiAbsenceEleve()->AbsencesDEleve(eleve);
        ASSERT_EQ(siennes.size(), 1u);
        EXPECT_EQ(B.LigneAbsence(siennes[0]).DemiJourneesBulletin, 150);
    }
}

} // namespace
