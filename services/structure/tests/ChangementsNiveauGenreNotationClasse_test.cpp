// A class's change of level and of grading kind carried to its groups and history, in process;
// the groups' and history's services stood in.

#include "services/structure/ChangementsNiveauGenreNotationClasse.h"
#include "services/structure/ServiceNiveau.h"
#include "services/structure/tests/InscriptionsEssai.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "tables/references/TableBrv_Niveau.h"

#include <gtest/gtest.h>

namespace {

struct ChangementsClasseEssai : ::testing::Test {
    void SetUp() override {
        Moteur = TServiceInvocable::Creer<TServiceNiveau>(B.Liste.get(), B.Base());
        Groupes = &B.Remplacer<IServiceGroupe>();
        Historiques = &B.Remplacer<IServiceHistorique>();
        Cinquieme = B.Base()->XiNiveau()->ChercherParLibelle(u"5EME");
        Quatrieme = B.Base()->XiNiveau()->ChercherParLibelle(u"4EME");
        A = B.NouvelleClasse(u"5A");
        TypeClasse c{};
        B.Base()->XiClasse()->LireArticle(A, c);
        c.NumeroNiveau = Cinquieme;
        B.Base()->XiClasse()->ModifierArticle(A, c);
        // A group of the class at its level, a group of one of its parts at another level.
        DuNiveau = Groupe(u"Chorale", Cinquieme, A, Classe);
        const uint32_t partie = B.NouvellePartie(A, B.NouvellePartition(A, u"Demi"), u"D1");
        Autre = Groupe(u"Sport", Quatrieme, partie, PartieDivision);
    }
    uint32_t Groupe(const String& ANom, uint32_t ANiveau, uint32_t AComposante, TypeGenreRessource AGenre) {
        const uint32_t g = B.NouveauGroupe(ANom);
        TypeGroupe groupe{};
        B.Base()->XiGroupe()->LireArticle(g, groupe);
        groupe.NumeroNiveau = ANiveau;
        B.Base()->XiGroupe()->ModifierArticle(g, groupe);
        B.Composer(g, AComposante, AGenre);
        return g;
    }
    uint32_t NiveauDeLaClasse() const {
        TypeClasse c{};
        B.Base()->XiClasse()->LireArticle(A, c);
        return c.NumeroNiveau;
    }
    TBaseInscriptionsEssai B;
    TServiceNiveau* Moteur = nullptr;
    TRemplacantEssai* Groupes = nullptr;
    TRemplacantEssai* Historiques = nullptr;
    uint32_t Cinquieme = 0, Quatrieme = 0, A = 0, DuNiveau = 0, Autre = 0;
};

TEST_F(ChangementsClasseEssai, ALevelChangeReachesOnlyTheGroupsOfTheOldLevelWhenAsked) {
    TChangementsNiveauGenreNotationClasse changements(*Moteur, B.Base());
    std::vector<uint32_t> modifies;
    Groupes->Actions[IServiceGroupe::kNumero_ModifierNiveau] = [&](TCadreAppel c) {
        modifies.push_back(*static_cast<uint32_t*>(c[1]));
    };
    struct Cas {
        const char* Libelle;
        uint32_t Niveau;
        bool Groupes;
        std::vector<uint32_t> Attendus;
    };
    const Cas cas[] = {
        {"the same level changes nothing", Cinquieme, true, {}},
        {"without the groups, they keep their level", Quatrieme, false, {}},
        // The class at 4EME now: of its two groups, the one of its part is at 4EME.
        {"back with the groups: only those of the old level", Cinquieme, true, {Autre}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        modifies.clear();
        changements.ModifierNiveau(A, c.Niveau, c.Groupes);
        EXPECT_EQ(NiveauDeLaClasse(), c.Niveau);
        EXPECT_EQ(modifies, c.Attendus);
    }
    EXPECT_THROW(changements.ModifierNiveau(A, 99999, true), Exception);
    EXPECT_EQ(NiveauDeLaClasse(), Cinquieme);
}

TEST_F(ChangementsClasseEssai, AGradingChangeBringsTheClasssGroupsUpToDate) {
    TChangementsNiveauGenreNotationClasse changements(*Moteur, B.Base());
    changements.ModifierGenreNotation(A, TypeGenreNotation::Semestrielle);
    TypeClasse c{};
    B.Base()->XiClasse()->LireArticle(A, c);
    EXPECT_EQ(c.GenreNotation, TypeGenreNotation::Semestrielle);
    EXPECT_EQ(Groupes->Nombre(IServiceGroupe::kNumero_ActualiserGenreNotation), 2u) << "both groups of the class";
}

} // namespace
