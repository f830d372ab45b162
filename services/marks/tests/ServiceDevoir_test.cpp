// Assignments and marks on a base of their own: the average and deviations of sets of marks,
// the teacher's running sums, the dates, the lock, the scale, and the links' periods and
// deletions.

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "services/marks/tests/NotesEssai.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ServiceDevoirEssai : public ::testing::Test {
protected:
    ComPtr<IServiceDevoir> Devoirs() { return B.Service<IServiceDevoir>(); }
    ComPtr<IServiceNoteDEleve> Notes() { return B.Service<IServiceNoteDEleve>(); }
    ComPtr<IServiceRelationDevoirService> Liens() { return B.Service<IServiceRelationDevoirService>(); }
    TypeRelationProfMetaMatiere Sommes() {
        const uint32_t l = B.Base()->XiRelationProfMetaMatiere()->NumeroDeRelation(B.Groupe, B.Niveau, B.Professeur);
        return B.Base()->XiRelationProfMetaMatiere()->GetArticleExistant(l)->Contenu();
    }
    uint32_t Eleve(size_t I) {
        while (B.Eleves.size() <= I) B.Eleves.push_back(B.EleveDe(u"ELEVE", B.Classe));
        return B.Eleves[I];
    }
    TBaseNotesEssai B;
};

} // namespace

TEST_F(ServiceDevoirEssai, TheAverageAndDeviationsAreThoseOfTheRealMarks) {
    const uint16_t absent = CodeEssai(-1);
    const struct {
        const char* Cas;
        std::vector<uint16_t> Notes;
        uint16_t Moyenne, EcartSup, EcartInf;
    } cas[] = {
        {"no mark", {}, NoteNonCalculable, 0, 0},
        {"one mark", {NoteEssai(14, 50)}, NoteEssai(14, 50), 0, 0},
        {"three marks, hundredths half up", {NoteEssai(10), NoteEssai(15, 50), NoteEssai(12, 25)}, 0x0C3A,
         NoteEssai(2, 92), NoteEssai(1, 46)},
        {"a special mark counts nowhere", {NoteEssai(8), absent, NoteEssai(12)}, NoteEssai(10), NoteEssai(2),
         NoteEssai(2)},
        {"two -1", {absent, absent}, absent, 0, 0},
        {"-1 yields to another code", {absent, CodeEssai(-3)}, CodeEssai(-3), 0, 0},
        {"two other codes", {CodeEssai(-3), CodeEssai(-4)}, NoteNonCalculable, 0, 0},
        {"one special mark", {CodeEssai(-5)}, CodeEssai(-5), 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t devoir = B.Devoir(B.Maths);
        for (size_t i = 0; i < c.Notes.size(); ++i) B.Noter(devoir, Eleve(i), c.Notes[i], false);
        Devoirs()->CalculerMoyenneEtEcartType(devoir);
        const TypeDevoir d = B.LeDevoir(devoir);
        EXPECT_EQ(d.Moyenne, c.Moyenne);
        EXPECT_EQ(d.EcartSup, c.EcartSup);
        EXPECT_EQ(d.EcartInf, c.EcartInf);
    }
}

TEST_F(ServiceDevoirEssai, AMarkChangedWithoutUpdateWaitsForTheNextRecomputation) {
    const uint32_t devoir = B.Devoir(B.Maths);
    const uint32_t note = B.Noter(devoir, Eleve(0), NoteEssai(12));
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(12));
    Notes()->ModifierValeur(note, NoteEssai(16), false);
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(12));
    Notes()->ModifierValeur(note, NoteEssai(16), true);
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(16));
    Notes()->Supprimer(note, true);
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteNonCalculable);
}

TEST_F(ServiceDevoirEssai, TheTeachersSumsFollowTheAverageAndTheCoefficient) {
    const uint32_t devoir = B.Devoir(B.Maths, 45000.0, NoteEssai(2));
    const uint32_t note = B.Noter(devoir, Eleve(0), NoteEssai(12));
    TypeRelationProfMetaMatiere s = Sommes();
    EXPECT_EQ(s.Moyennes, ValeurDepuisEntierEtCentiemes(24, 0));
    EXPECT_EQ(s.Coefficients, NoteEssai(2));
    // The only contributor's coefficient changed replaces the terms.
    Devoirs()->ModifierCoefficient(devoir, NoteEssai(3));
    s = Sommes();
    EXPECT_EQ(s.Moyennes, ValeurDepuisEntierEtCentiemes(36, 0));
    EXPECT_EQ(s.Coefficients, NoteEssai(3));
    EXPECT_EQ(B.LeDevoir(devoir).Coefficient, NoteEssai(3));
    // A second assignment adds its terms; the first's change replaces only its own.
    const uint32_t autre = B.Devoir(B.Maths, 45001.0, NoteEssai(1));
    B.Noter(autre, Eleve(0), NoteEssai(10));
    EXPECT_EQ(Sommes().Moyennes, ValeurDepuisEntierEtCentiemes(46, 0));
    EXPECT_EQ(Sommes().Coefficients, NoteEssai(4));
    Notes()->ModifierValeur(note, NoteEssai(14), true);
    EXPECT_EQ(Sommes().Moyennes, ValeurDepuisEntierEtCentiemes(52, 0));
    // An average that becomes a code takes the assignment's terms out.
    Notes()->ModifierValeur(note, CodeEssai(-1), true);
    s = Sommes();
    EXPECT_EQ(s.Moyennes, ValeurDepuisEntierEtCentiemes(10, 0));
    EXPECT_EQ(s.Coefficients, NoteEssai(1));
    // The only contributor becoming a code zeroes the four sums.
    const uint32_t derniere = B.Base()->XiNoteDEleve()->NotesDuDevoir(autre).front();
    Notes()->ModifierValeur(derniere, CodeEssai(-1), true);
    s = Sommes();
    EXPECT_EQ(s.Moyennes + s.EcartsSup + s.EcartsInf + s.Coefficients, 0u);
}

TEST_F(ServiceDevoirEssai, ALockedAssignmentKeepsItsCoefficientAndPeriods) {
    uint32_t devoir = 0;
    const std::vector<uint32_t> services{B.Maths}, principales{B.Trimestre(0)}, secondaires{0};
    Devoirs()->Creer(B.Maths, TDateTime(45000.0), NoteEssai(1), true, false, false, u"", NoteEssai(20), false,
                     TDateTime(45000.0), 1, services, principales, secondaires, devoir);
    Devoirs()->ModifierCoefficient(devoir, NoteEssai(4));
    EXPECT_EQ(B.LeDevoir(devoir).Coefficient, NoteEssai(1));
    Devoirs()->ModifierPeriode(devoir, true, B.Trimestre(1));
    const uint32_t lien = B.Base()->XiRelationDevoirService()->RelationsDuDevoir(devoir).front();
    EXPECT_EQ(B.Base()->XiRelationDevoirService()->GetArticleExistant(lien)->Contenu().NumeroPeriodeNotationPrincipale,
              B.Trimestre(0));
    // Unlocked by the same call, the coefficient still obeys the lock held before it.
    const std::vector<uint32_t> aucun{};
    Devoirs()->ModifierParametrage(devoir, TDateTime(45000.0), NoteEssai(4), false, false, false, u"Repris",
                                   NoteEssai(20), false, TDateTime(45000.0), aucun, aucun, aucun);
    const TypeDevoir d = B.LeDevoir(devoir);
    EXPECT_FALSE(d.Verrouille);
    EXPECT_EQ(d.Coefficient, NoteEssai(1));
    EXPECT_EQ(d.Commentaire, u"Repris");
    Devoirs()->ModifierCoefficient(devoir, NoteEssai(4));
    EXPECT_EQ(B.LeDevoir(devoir).Coefficient, NoteEssai(4));
}

TEST_F(ServiceDevoirEssai, DatesScaleAndCreationStamps) {
    const uint32_t devoir = B.Devoir(B.Maths, 45000.0);
    Devoirs()->ModifierDatePublication(devoir, TDateTime(45010.0));
    const struct {
        const char* Cas;
        double Date, Publication;
    } cas[] = {
        {"an earlier date leaves the publication", 44990.0, 45010.0},
        {"a later date moves it along", 45020.0, 45020.0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Devoirs()->ModifierDate(devoir, TDateTime(c.Date));
        EXPECT_EQ(double(B.LeDevoir(devoir).DatePublication), c.Publication);
    }

    const uint32_t fort = B.Noter(devoir, Eleve(0), NoteEssai(14));
    const uint32_t faible = B.Noter(devoir, Eleve(1), NoteEssai(8));
    const uint32_t code = B.Noter(devoir, Eleve(2), CodeEssai(-3));
    Devoirs()->ModifierBareme(devoir, NoteEssai(10));
    EXPECT_EQ(B.NoteDe(fort), NoteEssai(10));
    EXPECT_EQ(B.NoteDe(faible), NoteEssai(8));
    EXPECT_EQ(B.NoteDe(code), CodeEssai(-3));

    // Created back to back, two assignments of one service never share their stamp.
    const uint32_t a = B.Devoir(B.Physique), b = B.Devoir(B.Physique);
    EXPECT_NE(double(B.LeDevoir(a).DateCreation), double(B.LeDevoir(b).DateCreation));
    EXPECT_NE(B.LeDevoir(a).IdentifiantGUID, B.LeDevoir(b).IdentifiantGUID);
}

TEST_F(ServiceDevoirEssai, LinksKeepTwoDistinctPeriodsAndTakeTheirClassMarks) {
    const uint32_t t1 = B.Trimestre(0), t2 = B.Trimestre(1);
    const uint32_t devoir = B.Devoir(B.Maths);
    uint32_t lien = 0;
    Liens()->AffecterDevoirAuService(devoir, B.Maths, t1, t2, lien);
    auto periodes = [&] {
        const TypeRelationDevoirService r = B.Base()->XiRelationDevoirService()->GetArticleExistant(lien)->Contenu();
        return std::pair{r.NumeroPeriodeNotationPrincipale, r.NumeroPeriodeNotationSecondaire};
    };
    Liens()->ModifierPeriodeSecondaire(lien, t1);
    EXPECT_EQ(periodes(), std::pair(t1, t2)) << "the main period as secondary changes nothing";
    Liens()->ModifierPeriodePrincipale(lien, t2);
    EXPECT_EQ(periodes(), std::pair(t2, 0u)) << "the secondary period made main leaves none";

    // A pupil of another class keeps his mark; the average follows what stays.
    const uint32_t autreClasse = B.ClasseDuNiveau(u"3B");
    const uint32_t dedans = B.Noter(devoir, Eleve(0), NoteEssai(10));
    const uint32_t dehors = B.Noter(devoir, B.EleveDe(u"EXTERNE", autreClasse), NoteEssai(16));
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(13));
    Liens()->Supprimer(lien);
    EXPECT_FALSE(B.Base()->XiRelationDevoirService()->Existe(lien));
    EXPECT_FALSE(B.Base()->XiNoteDEleve()->Existe(dedans));
    EXPECT_TRUE(B.Base()->XiNoteDEleve()->Existe(dehors));
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(16));
}

// A deleted teaching service takes its assignments' links, and the marks of its class, through
// the links' service; an assignment given in another class's service keeps that link.
TEST_F(ServiceDevoirEssai, ADeletedTeachingServiceTakesItsAssignmentLinks) {
    const uint32_t physiqueB = B.ServiceDe(u"PHYSIQUE B", B.ClasseDuNiveau(u"3B"));
    const uint32_t devoir = B.Devoir(physiqueB);
    uint32_t lienMaths = 0, lienPhysique = 0;
    Liens()->AffecterDevoirAuService(devoir, B.Maths, B.Trimestre(0), 0, lienMaths);
    Liens()->AffecterDevoirAuService(devoir, physiqueB, B.Trimestre(0), 0, lienPhysique);
    const uint32_t note = B.Noter(devoir, Eleve(0), NoteEssai(11));
    B.Service<IServiceService>()->Supprimer(B.Maths);
    EXPECT_FALSE(B.Base()->XiRelationDevoirService()->Existe(lienMaths));
    EXPECT_TRUE(B.Base()->XiRelationDevoirService()->Existe(lienPhysique));
    EXPECT_FALSE(B.Base()->XiNoteDEleve()->Existe(note));
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteNonCalculable);
}
