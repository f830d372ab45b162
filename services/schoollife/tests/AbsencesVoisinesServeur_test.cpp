// An absence and its neighbours through the data server. An entry over part of an absence begun
// on a free afternoon leaves no part of it under the entry; an entry where nobody is absent adds,
// with or without a reason; a reason given at once to absences it merges is done for each. A merge
// keeps the summonses, incident files and excuses of the absence it takes, takes in an absence of
// the same reason begun within another, and never shortens the absence that takes it.

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "services/schoollife/tests/DossiersObservationsEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class AbsencesVoisinesServeur : public essai_services::TServeurBaseEssai<TBaseDossiersObservationsEssai> {
protected:
    using TAbsences = std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>;
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }
    ComPtr<IServiceAbsenceEleve> Absences() {
        TClientServeurEssai& auteur = NouveauClient();
        EXPECT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        return Distant<IServiceAbsenceEleve>(auteur);
    }
    int32_t Total(uint32_t AEleve) const {
        int32_t total = 0;
        for (uint32_t n : B.Base()->XiAbsenceEleve()->AbsencesDEleve(AEleve)) {
            EXPECT_EQ(B.LigneAbsence(n).DemiJourneesBulletin,
                      B.Base()->RequetesAbsenceEleve()->DecompteAbsence(n));
            total += B.LigneAbsence(n).DemiJourneesBulletin;
        }
        return total;
    }
};

// Wednesday afternoon is free: an absence typed from Wednesday noon starts on time not worked,
// and nothing of it is worked before Thursday.
TEST_F(AbsencesVoisinesServeur, AnAbsenceBegunOnAFreeAfternoonIsNotLeftUnderAnEntry) {
    B.Base()->ParametresGrille()->SetJoursLibres(ApresMidi, 2, true);
    const uint32_t malade = B.MotifAbsence(u"Malade"), famille = B.MotifAbsence(u"Famille");
    struct Cas {
        const char* Libelle;
        uint32_t FinAvant;
        TAbsences Apres;
        int32_t Total;
    };
    const Cas cas[] = {
        {"Thursday typed inside Wednesday noon to Friday: the rest is Friday",
         Pl(3, 4, 9),
         {{Pl(3, 3, 0), Pl(3, 3, 9), famille}, {Pl(3, 4, 0), Pl(3, 4, 9), malade}},
         400},
        {"Thursday typed over the end of Wednesday noon to Thursday: nothing is left of it",
         Pl(3, 3, 9),
         {{Pl(3, 3, 0), Pl(3, 3, 9), famille}},
         200},
    };
    ComPtr<IServiceAbsenceEleve> absences = Absences();
    int i = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t eleve = B.NouvelEleve(u"E" + IntToStr(++i));
        const uint32_t eleves[] = {eleve};
        absences->GererSaisiePourLesEleves(eleves, Pl(3, 2, 5), c.FinAvant, malade, false, false, 0);
        absences->GererSaisiePourLesEleves(eleves, Pl(3, 3, 0), Pl(3, 3, 9), famille, false, false, 0);
        EXPECT_EQ(B.Absences(eleve), c.Apres);
        EXPECT_EQ(Total(eleve), c.Total) << "each day missed counted once";
    }
}

// The office selects a pupil's absences of the week and gives them the reason of the parents'
// note: the first one given it takes the next one in.
TEST_F(AbsencesVoisinesServeur, AReasonGivenToAbsencesThatItMergesIsDoneForEach) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    ComPtr<IServiceAbsenceEleve> absences = Absences();
    const uint32_t eleve = B.NouvelEleve(u"Semaine");
    const uint32_t eleves[] = {eleve};
    absences->GererSaisiePourLesEleves(eleves, Pl(5, 0, 0), Pl(5, 0, 9), 0, false, false, 0);
    absences->GererSaisiePourLesEleves(eleves, Pl(5, 1, 0), Pl(5, 1, 9), malade, false, false, 0);
    const std::vector<uint32_t> semaine = B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve);
    ASSERT_EQ(semaine.size(), 2u);

    ComPtr<IResultat> r = absences->ModifierMotifTableau(semaine, malade, OOT_AnnulerSiErreur);
    EXPECT_EQ(B.Absences(eleve), (TAbsences{{Pl(5, 0, 0), Pl(5, 1, 9), malade}}));
    EXPECT_EQ(Total(eleve), 400);

    // An absence that never was is still refused, and the others keep their reason.
    const uint32_t autre = B.NouvelEleve(u"Autre");
    const uint32_t un = B.Absence(autre, Pl(6, 0, 0), Pl(6, 0, 9));
    const uint32_t inconnue = un + 100;
    const uint32_t tableau[] = {un, inconnue};
    EXPECT_ANY_THROW(absences->ModifierMotifTableau(tableau, malade, OOT_AnnulerSiErreur));
    EXPECT_EQ(B.Absences(autre), (TAbsences{{Pl(6, 0, 0), Pl(6, 0, 9), 0}}));
}

// The parents were summoned about Wednesday, which is in an incident file; Tuesday, forgotten,
// is typed afterwards and takes Wednesday in.
TEST_F(AbsencesVoisinesServeur, AMergeKeepsTheSummonsesAndFilesOfTheAbsenceItTakes) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    ComPtr<IServiceAbsenceEleve> absences = Absences();
    const uint32_t eleve = B.NouvelEleve(u"Convoque");
    const uint32_t eleves[] = {eleve};
    absences->GererSaisiePourLesEleves(eleves, Pl(5, 2, 0), Pl(5, 2, 3), malade, false, false, 0);
    absences->GererSaisiePourLesEleves(eleves, Pl(5, 0, 0), Pl(5, 0, 9), malade, false, false, 0);
    const std::vector<uint32_t> avant = B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve);
    ASSERT_EQ(avant.size(), 2u);
    const uint32_t lundi = avant[0], mercredi = avant[1];

    auto convocation = [&] {
        TypeConvocationVieScolaire c{};
        B.Base()->XiConvocationVieScolaire()->RemplirArticleDefaut(c);
        c.NumeroEleve = eleve;
        c.GenreIndividu = tGI_Personnel;
        c.DTConvocation = EncodeDate(2025, 10, 16) + EncodeTime(9, 0, 0, 0);
        return B.Base()->XiConvocationVieScolaire()->CreerArticle(c);
    };
    auto evenement = [&](uint32_t AConvocation, uint32_t AAbsence) {
        TypeConvocationVieScolaireEvenement e{};
        B.Base()->XiConvocationVieScolaireEvenement()->RemplirArticleDefaut(e);
        e.NumeroConvocationVS = AConvocation;
        e.GenreConvocationVS = CVS_Absence;
        e.NumeroGenreVS = AAbsence;
        return B.Base()->XiConvocationVieScolaireEvenement()->CreerArticle(e);
    };
    const uint32_t seule = convocation(), lesDeux = convocation();
    evenement(seule, mercredi);
    evenement(lesDeux, lundi);
    evenement(lesDeux, mercredi);
    const uint32_t dossier = B.Dossier(eleve, B.Objet(u"Absentéisme", false));
    B.Element(dossier, GE_Absence, mercredi);

    absences->GererSaisiePourLesEleves(eleves, Pl(5, 1, 0), Pl(5, 1, 9), malade, false, false, 0);
    ASSERT_EQ(B.Absences(eleve), (TAbsences{{Pl(5, 0, 0), Pl(5, 2, 3), malade}}));
    const uint32_t fusion = B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve).front();
    EXPECT_EQ(fusion, lundi);
    std::vector<uint32_t> convocations;
    for (uint32_t n :
         B.Base()->XiConvocationVieScolaireEvenement()->EvenementsDEnregistrement(fusion, CVS_Absence)) {
        TypeConvocationVieScolaireEvenement e{};
        B.Base()->XiConvocationVieScolaireEvenement()->LireArticle(n, e);
        convocations.push_back(e.NumeroConvocationVS);
    }
    std::sort(convocations.begin(), convocations.end());
    EXPECT_EQ(convocations, (std::vector<uint32_t>{seule, lesDeux})) << "each summons names it once";
    EXPECT_EQ(B.Base()->XiConvocationVieScolaireEvenement()->NombreArticles(), 2u);
    const std::vector<uint32_t> elements =
        B.Base()->XiElementDossier()->ElementsVersEnregistrement(GE_Absence, fusion);
    ASSERT_EQ(elements.size(), 1u) << "the file names the merged absence";
    TypeElementDossier e{};
    B.Base()->XiElementDossier()->LireArticle(elements.front(), e);
    EXPECT_EQ(e.NumeroDossier, dossier);
    EXPECT_TRUE(B.Base()->XiElementDossier()->ElementsVersEnregistrement(GE_Absence, mercredi).empty());
}

// Monday is typed, with or without a reason, before an absence of Tuesday and Wednesday with that
// reason: nobody was absent on Monday, so the entry adds Monday rather than take Tuesday away.
TEST_F(AbsencesVoisinesServeur, AnEntryWhereNobodyIsAbsentAddsEvenWithoutAReason) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    ComPtr<IServiceAbsenceEleve> absences = Absences();
    for (const uint32_t motif : {malade, 0u}) {
        SCOPED_TRACE(motif == 0 ? "without a reason" : "with a reason");
        const uint32_t eleve = B.NouvelEleve(motif == 0 ? u"Inconnu" : u"Malade");
        const uint32_t eleves[] = {eleve};
        absences->GererSaisiePourLesEleves(eleves, Pl(5, 1, 0), Pl(5, 2, 9), motif, false, false, 0);
        absences->GererSaisiePourLesEleves(eleves, Pl(5, 0, 0), Pl(5, 1, 9), motif, false, false, 0);
        EXPECT_EQ(B.Absences(eleve), (TAbsences{{Pl(5, 0, 0), Pl(5, 2, 9), motif}}));
        EXPECT_EQ(Total(eleve), 500) << "Wednesday afternoon is free";
        // Typed again where he is absent, the same span takes it away.
        absences->GererSaisiePourLesEleves(eleves, Pl(5, 0, 0), Pl(5, 1, 9), motif, false, false, 0);
        EXPECT_EQ(B.Absences(eleve), (TAbsences{{Pl(5, 2, 0), Pl(5, 2, 9), motif}}));
    }
}

// Monday and Wednesday were excused by notes; Tuesday, forgotten, joins the three days in one.
TEST_F(AbsencesVoisinesServeur, AMergeKeepsTheExcusesOfTheAbsencesItTakes) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    ComPtr<IServiceAbsenceEleve> absences = Absences();
    const uint32_t eleve = B.NouvelEleve(u"Excuse");
    const uint32_t eleves[] = {eleve};
    absences->GererSaisiePourLesEleves(eleves, Pl(5, 0, 0), Pl(5, 0, 9), malade, false, false, 0);
    absences->GererSaisiePourLesEleves(eleves, Pl(5, 2, 0), Pl(5, 2, 3), malade, false, false, 0);
    const std::vector<uint32_t> avant = B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve);
    ASSERT_EQ(avant.size(), 2u);
    absences->ModifierJustification(avant[0], u"Mot des parents : fièvre");
    absences->ModifierJustification(avant[1], u"Certificat médical");

    absences->GererSaisiePourLesEleves(eleves, Pl(5, 1, 0), Pl(5, 1, 9), malade, false, false, 0);
    ASSERT_EQ(B.Absences(eleve), (TAbsences{{Pl(5, 0, 0), Pl(5, 2, 3), malade}}));
    EXPECT_EQ(B.LigneAbsence(avant[0]).Justification,
              String(u"Mot des parents : fièvre\nCertificat médical"));
}

// From the absence sheet, Monday to Friday was made of an absence of Monday and Tuesday whose end
// was carried to Friday, over Wednesday's absence for the same reason: merged, the week stays
// whole.
TEST_F(AbsencesVoisinesServeur, AMergeNeverShortensTheAbsenceThatTakesANeighbourWithinIt) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    ComPtr<IServiceAbsenceEleve> absences = Absences();
    const uint32_t eleve = B.NouvelEleve(u"Semaine");
    const uint32_t eleves[] = {eleve};
    absences->GererSaisiePourLesEleves(eleves, Pl(5, 2, 0), Pl(5, 2, 9), malade, false, false, 0);
    absences->GererSaisiePourLesEleves(eleves, Pl(5, 0, 0), Pl(5, 0, 9), malade, false, false, 0);
    const std::vector<uint32_t> avant = B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve);
    ASSERT_EQ(avant.size(), 2u);
    absences->ModifierPlaceFin(avant[0], Pl(5, 4, 9));

    absences->RegrouperContinues(eleve);
    EXPECT_EQ(B.Absences(eleve), (TAbsences{{Pl(5, 0, 0), Pl(5, 4, 9), malade}}));
    EXPECT_EQ(Total(eleve), 900) << "Wednesday afternoon is free";
}

// An absence of the same reason begun within another (the sheet carried an end over it, or an
// open absence ran on over it) is taken in wherever in the day it starts: otherwise both count
// the places they share.
TEST_F(AbsencesVoisinesServeur, AnAbsenceWithinAnotherOfTheSameReasonIsTakenIn) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    ComPtr<IServiceAbsenceEleve> absences = Absences();
    struct Cas {
        const char* Libelle;
        uint32_t Fin;
        TAbsences Apres;
    };
    // The clock is on Wednesday of week 7 at 10:30.
    const Cas cas[] = {
        {"closed, Monday to Friday", Pl(7, 4, 9), {{Pl(7, 0, 0), Pl(7, 4, 9), malade}}},
        {"open since Monday", PlaceFinOuverte, {{Pl(7, 0, 0), PlaceFinOuverte, malade}}},
    };
    int i = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t eleve = B.NouvelEleve(u"D" + IntToStr(++i));
        const uint32_t longue = B.Absence(eleve, Pl(7, 0, 0), c.Fin, malade);
        B.Absence(eleve, Pl(7, 1, 2), Pl(7, 1, 5), malade);
        absences->RegrouperContinues(eleve);
        EXPECT_EQ(B.Absences(eleve), c.Apres);
        EXPECT_EQ(B.LigneAbsence(longue).DemiJourneesBulletin,
                  B.Base()->RequetesAbsenceEleve()->DecompteAbsence(longue));
    }
}

} // namespace
