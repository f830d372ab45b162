// Infirmary visits in process: the grid entry around a pupil's lesson (created over the rest of
// the lesson, stretched, joined, cut, removed, overlapping visits merged), a click that only
// changes existing visits, the symptom and act links of a visit, and the setters' refusals.

#include "services/schoollife/tests/SanteEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ServicesPassageInfirmerie : public ::testing::Test {
protected:
    static uint32_t Pl(uint32_t ASlot) { return TBaseVieScolaireEssai::Place(3, TBaseSanteEssai::JourCours, ASlot); }
    ComPtr<IServicePassageInfirmerie> Passages() const { return B.Service<IServicePassageInfirmerie>(); }
    void Cliquer(std::span<const uint32_t> AEleves, uint32_t ASlot, uint32_t AFinTheorique = 0) {
        Passages()->GererSaisiePourLesEleves(AEleves, Pl(ASlot), AFinTheorique);
    }
    void Cliquer(uint32_t AEleve, uint32_t ASlot) { Cliquer(std::span<const uint32_t>(&AEleve, 1), ASlot); }
    void Vider(uint32_t AEleve) {
        for (uint32_t n : B.Base()->XiPassageInfirmerie()->PassagesDEleve(AEleve))
            B.Base()->XiPassageInfirmerie()->Supprimer(n);
    }
    std::pair<int64_t, int64_t> Visite(TDateTime ADepart, TDateTime ARetour) const {
        return {TBaseSanteEssai::Ms(ADepart), TBaseSanteEssai::Ms(ARetour)};
    }

    TBaseSanteEssai B;
};

TEST_F(ServicesPassageInfirmerie, AClickCreatesStretchesJoinsCutsOrRemovesTheVisitsOfTheLesson) {
    const uint32_t eleve = B.EleveAvecCours(u"Malade");
    using V = TBaseSanteEssai::TPassagesEssai;
    struct Cas {
        const char* Libelle;
        std::function<void()> Avant;
        uint32_t Slot;
        std::function<V()> Attendu;
    };
    const Cas cas[] = {
        {"none near: one visit from the place over the rest of the lesson", [] {}, 2,
         [&] { return V{Visite(B.Debut(Pl(2)), B.Apres(Pl(2), 4))}; }},
        {"inside the lesson, none near: over the places left", [] {}, 4,
         [&] { return V{Visite(B.Debut(Pl(4)), B.Apres(Pl(4), 2))}; }},
        {"right after a visit of the lesson: stretched to the end of the place",
         [&] { B.Passage(eleve, B.Debut(Pl(2)), B.Fin(Pl(2))); }, 3,
         [&] { return V{Visite(B.Debut(Pl(2)), B.Fin(Pl(3)))}; }},
        {"right before a visit of the lesson: started at the place",
         [&] { B.Passage(eleve, B.Debut(Pl(4)), B.Fin(Pl(4))); }, 3,
         [&] { return V{Visite(B.Debut(Pl(3)), B.Fin(Pl(4)))}; }},
        {"between two visits of the lesson: joined into the first",
         [&] {
             B.Passage(eleve, B.Debut(Pl(2)), B.Fin(Pl(2)));
             B.Passage(eleve, B.Debut(Pl(4)), B.Fin(Pl(5)));
         },
         3, [&] { return V{Visite(B.Debut(Pl(2)), B.Fin(Pl(5)))}; }},
        {"on the first place of a visit: removed",
         [&] { B.Passage(eleve, B.Debut(Pl(2)), B.Apres(Pl(2), 4)); }, 2, [] { return V{}; }},
        {"on a later place of a visit: cut where the place starts",
         [&] { B.Passage(eleve, B.Debut(Pl(2)), B.Apres(Pl(2), 4)); }, 4,
         [&] { return V{Visite(B.Debut(Pl(2)), B.Debut(Pl(4)))}; }},
        {"overlapping visits in the span, none at the neighbours: merged into the earliest",
         [&] {
             B.Passage(eleve, B.Debut(Pl(5)), B.Fin(Pl(5)));
             B.Passage(eleve, TDateTime(double(B.Debut(Pl(5))) + 0.01), B.Fin(Pl(5)));
         },
         2, [&] { return V{Visite(B.Debut(Pl(2)), B.Apres(Pl(2), 4))}; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        Vider(eleve);
        c.Avant();
        Cliquer(eleve, c.Slot);
        EXPECT_EQ(B.Passages(eleve), c.Attendu());
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
}

TEST_F(ServicesPassageInfirmerie, WithoutALessonAPlaceIsOneVisitAndIsNotJoined) {
    const uint32_t eleve = B.NouvelEleve(u"Sans cours");
    B.Passage(eleve, B.Debut(Pl(7)), B.Fin(Pl(7)));
    Cliquer(eleve, 8);
    EXPECT_EQ(B.Passages(eleve), (TBaseSanteEssai::TPassagesEssai{Visite(B.Debut(Pl(7)), B.Fin(Pl(7))),
                                                                  Visite(B.Debut(Pl(8)), B.Apres(Pl(8), 1))}));
}

TEST_F(ServicesPassageInfirmerie, WhenOnePupilHasAVisitThereTheOthersGetNone) {
    const uint32_t malade = B.EleveAvecCours(u"Malade"), autre = B.EleveAvecCours(u"Autre");
    B.Passage(malade, B.Debut(Pl(2)), B.Apres(Pl(2), 4));
    const uint32_t eleves[] = {malade, autre};
    Cliquer(eleves, 2);
    EXPECT_TRUE(B.Passages(malade).empty());
    EXPECT_TRUE(B.Passages(autre).empty());
}

TEST_F(ServicesPassageInfirmerie, AnUnknownPupilRollsBackTheWholeClick) {
    const uint32_t eleve = B.EleveAvecCours(u"Malade");
    const uint32_t eleves[] = {eleve, 999999};
    EXPECT_ANY_THROW(Cliquer(eleves, 2));
    EXPECT_TRUE(B.Passages(eleve).empty());
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesPassageInfirmerie, SymptomsAndActsAreLinkedOnceAndGoWithTheVisit) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Malade");
    const uint32_t visite = B.Passage(eleve, B.Debut(Pl(2)), B.Fin(Pl(2)));
    const uint32_t fievre = B.Symptome(u"Fièvre d'essai"), toux = B.Symptome(u"Toux");
    const uint32_t pansement = B.Acte(u"Pansement"), repos = B.Acte(u"Repos");
    TXiRelationSymptomeMedicalPassageInfirmerie* symptomes = b->XiRelationSymptomeMedicalPassageInfirmerie();
    TXiRelationActeMedicalPassageInfirmerie* actes = b->XiRelationActeMedicalPassageInfirmerie();

    const uint32_t deux[] = {fievre, toux};
    Passages()->AjouterSymptomesMedicaux(visite, deux);
    const uint32_t lienFievre = symptomes->ChercherSymptomeDuPassage(visite, fievre);
    Passages()->AjouterSymptomesMedicaux(visite, std::span<const uint32_t>(&fievre, 1));
    EXPECT_EQ(symptomes->SymptomesDuPassage(visite).size(), 2u) << "already linked: still one link";
    EXPECT_EQ(symptomes->ChercherSymptomeDuPassage(visite, fievre), lienFievre);
    Passages()->SupprimerSymptomesMedicaux(visite, std::span<const uint32_t>(&toux, 1));
    EXPECT_EQ(symptomes->SymptomesDuPassage(visite), std::vector<uint32_t>{lienFievre});

    Passages()->AjouterActesMedicaux(visite, std::span<const uint32_t>(&pansement, 1));
    Passages()->SupprimerActesMedicaux(visite, std::span<const uint32_t>(&repos, 1));
    EXPECT_EQ(actes->ActesDuPassage(visite).size(), 1u) << "an act not linked: nothing for it";

    Passages()->Supprimer(visite);
    EXPECT_FALSE(b->XiPassageInfirmerie()->Existe(visite));
    EXPECT_TRUE(symptomes->SymptomesDuPassage(visite).empty());
    EXPECT_TRUE(actes->ActesDuPassage(visite).empty());
    EXPECT_TRUE(b->XiSymptomeMedical()->Existe(fievre));
}

TEST_F(ServicesPassageInfirmerie, SettersRefuseWhatTheyCannotStoreAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Malade");
    const uint32_t visite = B.Passage(eleve, B.Debut(Pl(2)), B.Fin(Pl(2)));
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"a missing visit", [&] { Passages()->ModifierCommentaire(999999, u"x"); }},
        {"a missing visit replaced", [&] {
             TypePassageInfirmerie p{};
             b->XiPassageInfirmerie()->LireArticle(visite, p);
             Passages()->ModifierSurModele(999999, p);
         }},
        {"an unknown companion", [&] { Passages()->ModifierAccompagnateur(visite, 999999); }},
        {"a kind of care beyond its enumeration",
         [&] { Passages()->ModifierTypeIntervention(visite, TypeTypeInterventionInfirmerie(TII_Temporaire + 1)); }},
        {"an outcome beyond its enumeration",
         [&] { Passages()->ModifierIssueIntervention(visite, TypeIssueInterventionInfirmerie(III_RetourDomicile + 1)); }},
        {"deleting a missing visit", [&] { Passages()->Supprimer(999999); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_ANY_THROW(c.Appel());
    }
    TypePassageInfirmerie p{};
    b->XiPassageInfirmerie()->LireArticle(visite, p);
    EXPECT_EQ(p.NumeroAccompagnateur, 0u);
    EXPECT_EQ(p.TypeIntervention, TII_Aucun);
    EXPECT_EQ(p.IssueIntervention, III_Aucun);

    Passages()->ModifierAccompagnateur(visite, 0);
    Passages()->ModifierIssueIntervention(visite, III_RetourClasse);
    b->XiPassageInfirmerie()->LireArticle(visite, p);
    EXPECT_EQ(p.IssueIntervention, III_RetourClasse);
}

} // namespace
