// The next lesson of a teaching after a teacher's lesson.

#include "queries/eleves/RequetesEmploiDuTemps.h"
#include "queries/eleves/tests/VieScolaireEssai.h"

namespace {

class EmploiDuTempsEssai : public VieScolaireEssai {
protected:
    static constexpr uint32_t Prof = 5, Matiere = 7;

    void SetUp() override {
        VieScolaireEssai::SetUp();
        X = UneClasse();
        Y = UneClasse();
    }
    // A course of the teacher with a class, every week.
    uint32_t Seance(uint32_t AJour, uint32_t ASlot, uint32_t AClasse, uint32_t AMatiere = Matiere) {
        const uint32_t c = UnCours(PlaceCours(AJour, ASlot), 1, CDomainePlein, AMatiere);
        LienRessource(c, Professeur, Prof);
        LienRessource(c, Classe, AClasse);
        return c;
    }
    TRequetesEmploiDuTemps* R() const { return B->RequetesEmploiDuTemps(); }

    uint32_t X = 0, Y = 0;
};

TEST_F(EmploiDuTempsEssai, ProchaineSeance) {
    const uint32_t lundi = Seance(0, 2, X);
    const uint32_t autreClasse = Seance(1, 0, Y);        // Tuesday: not the same teaching
    Seance(1, 3, X, Matiere + 1);                        // Tuesday: another subject
    const uint32_t mercredi = Seance(2, 1, X);
    const uint32_t lundiSoir = Seance(0, 5, X);          // later the same Monday
    const uint32_t enAttente = UnCours(PlaceCours(0, 3), 1, CDomainePlein, Matiere, EnseignementNormal, APoser);
    LienRessource(enAttente, Professeur, Prof);
    LienRessource(enAttente, Classe, X);
    Annulation(mercredi, cacManuelle, 0, Semaines({1}));
    // The year runs to week 44, past the 36 weeks its counts take: May and June have lessons.
    const uint32_t derniere = B->ParametresAnnee()->DomaineAnnee().DerniereSemaine();
    const uint32_t comptees = uint32_t(B->ParametresAnnee()->NombreSemaines());
    ASSERT_LT(comptees + 1, derniere);

    const struct {
        const char* Nom;
        uint32_t Semaine, Cours;
        bool MemeJour, Touches;
        uint32_t CoursAttendu, SemaineAttendue;
        TDateTime Date;
    } cas[] = {
        {"the next day with the same teaching", 1, lundi, false, true, mercredi, 1, Jour(1, 2)},
        {"the same day when asked", 1, lundi, true, true, lundiSoir, 1, Jour(1, 0)},
        {"a cancelled lesson is passed over", 1, lundi, false, false, lundi, 2, Jour(2, 0)},
        {"the same course the next week", 1, autreClasse, false, true, autreClasse, 2, Jour(2, 1)},
        {"after the weeks the year counts, the next lesson all the same", comptees + 1, lundi, false, true, mercredi,
         comptees + 1, Jour(comptees + 1, 2)},
        {"the year's last lesson has none after it", derniere, mercredi, false, true, 0, 0, 0},
        {"a week past the year", derniere + 1, lundi, false, true, 0, 0, 0},
        {"a missing course", 1, 999, false, true, 0, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t cours = 99, semaine = 99;
        EXPECT_EQ(double(R()->ProchaineSeance(Prof, c.Semaine, c.Cours, c.MemeJour, c.Touches, cours, semaine)),
                  double(c.Date));
        EXPECT_EQ(cours, c.CoursAttendu);
        EXPECT_EQ(semaine, c.SemaineAttendue);
        EXPECT_EQ(double(R()->ProchaineSeance(Prof, c.Semaine, c.Cours, c.MemeJour, c.Touches)), double(c.Date));
    }
}

} // namespace
