// Absences of resources behind the data server, over the real substitute services: what an
// absence does to the courses and substitutes it hits, and what cutting or deleting it leaves.

#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServicesCours.h"
#include "services/courses/tests/SubstitutsServeurEssai.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "queries/calendrier/RequetesPlaces.h"

#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

class AbsencesServeur : public SubstitutsDirectsServeur {
protected:
    void SetUp() override {
        SubstitutsDirectsServeur::SetUp();
        TypeMotifAbsenceRessource m{};
        B.Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
        m.Libelle = u"Congé de formation";
        m.Ident = B.Base()->XiMotifAbsenceRessource()->ProchainIdent();
        Motif = B.Base()->XiMotifAbsenceRessource()->CreerArticle(m);
    }
    ComPtr<IServiceAbsenceRessource> Absences() { return Distant<IServiceAbsenceRessource>(*Auteur); }
    std::vector<uint32_t> AbsencesDe(uint32_t ARessource, TypeGenreRessource AGenre) const {
        return B.Base()->XiAbsenceRessource()->NumerosAbsencesDeLaRessourceParDebut(ARessource, AGenre);
    }
    TypeAbsenceRessource Absence(uint32_t A) const { return B.Base()->XiAbsenceRessource()->GetArticleExistant(A)->Contenu(); }
    // The absolute places of a week, its seven calendar days.
    int32_t DebutSemaine(uint32_t ASemaine) const { return int32_t((ASemaine - 1) * 7 * ParJour); }
    uint32_t Motif = 0;
};

} // namespace

// A class absent over the hour of a substitute that gathers both its halves with another class:
// the substitute left on that week holds neither half (each removal makes a new substitute, and
// the second half is taken out of that one), keeps the other class and its teacher, in one commit.
TEST_F(AbsencesServeur, AClassAbsentLeavesASubstituteWithNoneOfItsParts) {
    TBaseXiBrv* b = B.Base();
    const uint32_t classe = NouvelleClasse(u"4A");
    const uint32_t autre = NouvelleClasse(u"4B");
    const uint32_t moitie1 = NouvellePartie(classe, u"4A1");
    const uint32_t moitie2 = NouvellePartie(classe, u"4A2");
    const uint32_t substitut = CoursDuProf(Martin, 2, 1, EnseignementRemplacement, Semaine(5) + Semaine(6));
    for (const auto& [ressource, genre] : {std::pair{moitie1, PartieDivision}, {moitie2, PartieDivision}, {autre, Classe}})
        B.Lier(substitut, ressource, genre, Semaine(5) + Semaine(6));
    Connecter();

    Absences()->TraiterSaisieDeRessourceNumeroDuGenre(classe, Classe, Motif, 2, 2, Semaine(5), false, false, false);
    AttendreCommits(1);
    ASSERT_EQ(AbsencesDe(classe, Classe).size(), 1u);
    std::vector<uint32_t> semaine5;
    for (auto p = b->XiCours()->GetEnumerator(); p.Suivant();)
        if (p.Article().DomaineCours.Contient(5)) semaine5.push_back(p.Numero());
    ASSERT_EQ(semaine5.size(), 1u) << "one course holds the hour on week 5";
    EXPECT_NE(semaine5[0], substitut);
    const TypeTableauDeRessources r = b->XiRelationCoursRessource()->RessourcesDuCoursParGenre(semaine5[0], Semaine(5));
    EXPECT_TRUE(r[PartieDivision].Items().empty()) << "neither half of the absent class";
    EXPECT_EQ(r[Classe].Items(), std::vector<uint32_t>{autre});
    EXPECT_EQ(r[Professeur].Items(), std::vector<uint32_t>{Martin});
    ASSERT_TRUE(b->XiCours()->Existe(substitut));
    EXPECT_EQ(B.Cours(substitut).DomaineCours, Semaine(6)) << "the week without the absence is untouched";
    EXPECT_EQ(b->XiRelationCoursRessource()->RessourcesDuCoursParGenre(substitut, Semaine(6))[PartieDivision].Count(), 2u);
}
