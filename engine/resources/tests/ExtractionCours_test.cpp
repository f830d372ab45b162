// Extraction flags of courses and groups.

#include "engine/resources/ExtractionCours.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

namespace {

class IndicateursExtraction : public BaseMoteurEssai {
protected:
    bool Extrait(uint32_t ACours) { return B->XiCours()->GetArticleExistant(ACours)->Contenu().EstExtrait; }
    bool GroupeExtrait(uint32_t AGroupe) { return B->XiGroupe()->GetArticleExistant(AGroupe)->Contenu().EstExtrait; }
    void Statut(uint32_t ACours, TypeStatutCours AStatut) {
        ModifierCours(ACours, [&](TypeCours& c) { c.StatutCours = AStatut; });
    }
    void Marquer(uint32_t ACours, bool AExtrait) {
        ModifierCours(ACours, [&](TypeCours& c) { c.EstExtrait = AExtrait; });
    }
};

TEST_F(IndicateursExtraction, CoursesChildrenAndCouncils) {
    const uint32_t pere = UnCours(CoursPere), fils = UnCours(CoursFils, pere), seul = UnCours(), conseil = UnCours();
    Statut(conseil, ConseilDeClasse);
    for (uint32_t c : {pere, fils, seul, conseil}) Marquer(c, false);

    // Extracting: a child named alone is left alone; its father carries the flag to it.
    const uint32_t liste1[] = {fils, conseil};
    ExtraireCours(liste1, true);
    EXPECT_FALSE(Extrait(fils));
    EXPECT_FALSE(Extrait(conseil));
    const uint32_t liste2[] = {pere, 9999};
    ExtraireCours(liste2, true);
    EXPECT_TRUE(Extrait(pere));
    EXPECT_TRUE(Extrait(fils));
    // Clearing also clears a child named alone.
    const uint32_t liste3[] = {fils};
    ExtraireCours(liste3, false);
    EXPECT_FALSE(Extrait(fils));
    EXPECT_TRUE(Extrait(pere));

    ExtraireTousLesCours(true);
    EXPECT_TRUE(Extrait(seul));
    EXPECT_FALSE(Extrait(fils)); // a child is not walked, and its father had the flag already
    EXPECT_FALSE(Extrait(conseil));
    ExtraireTousLesCours(false);
    for (uint32_t c : {pere, fils, seul, conseil}) EXPECT_FALSE(Extrait(c));
}

TEST_F(IndicateursExtraction, GroupsExactlyAsListed) {
    const uint32_t a = UnGroupe(), b = UnGroupe();
    TypeEnsembleCardinal liste;
    liste.Add(a);
    ExtraireGroupes(liste);
    EXPECT_TRUE(GroupeExtrait(a));
    EXPECT_FALSE(GroupeExtrait(b));
    ExtraireGroupes({});
    EXPECT_FALSE(GroupeExtrait(a));
    EXPECT_FALSE(GroupeExtrait(b));
}

TEST_F(IndicateursExtraction, DisciplinesByName) {
    TypeDiscipline d{};
    d.Nom = u"Histoire";
    const uint32_t n = Inserer(B->XiDiscipline(), d);
    const int32_t avant = NombreDisciplines();
    EXPECT_TRUE(ChercherDisciplineParNom(u"Histoire"));
    EXPECT_EQ(B->XiDiscipline()->Courant().NumeroArticleCourant(), n);
    EXPECT_FALSE(ChercherDisciplineParNom(u"Histoires"));
    EXPECT_GE(avant, 1);
}

} // namespace
