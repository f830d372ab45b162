// The codes of the causes of refusal of a pupil in a group, and the helpers over a pupil's
// classes and class parts: the school of the class, the walk over its resources (kinds, order,
// stop, currents put back) and the largest number of resources per pupil.

#include "engine/complexcourses/ServiceTlx_CoursComplexes.h"

#include "engine/complexcourses/Type_CauseRefusGestionGroupe.h"
#include "engine/tests/BaseMoteurEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CauseRefusAjoutEleveGroupe, CodesOfTheIntegrityService) {
    const struct {
        TypeCauseRefusAjoutEleveGroupe Cause;
        int32_t Code;
    } cas[] = {
        {craeg_EleveSansClasse, 0},    {craeg_ClasseEntiereEleveDansGroupe, 5},
        {craeg_CoursSubstituts, 12},   {craeg_PresenceNotes, 7},
        {craeg_Autre, 9},              {TypeCauseRefusAjoutEleveGroupe(20), 12},
    };
    for (const auto& c : cas) EXPECT_EQ(ConvertirCauseRefusAjoutEleveGroupe(c.Cause), c.Code) << int(c.Cause);
}

class RessourcesDeLEleve : public BaseMoteurEssai {
protected:
    TDateTime Debut() const { return EncodeDate(2025, 9, 1); }
    TDateTime Fin() const { return EncodeDate(2026, 7, 3); }
    void Etablissement(uint32_t AClasse, uint32_t AEtablissement) {
        TypeClasse c{};
        B->XiClasse()->LireArticle(AClasse, c);
        c.NumeroEtablissementBase = AEtablissement;
        B->XiClasse()->ModifierArticleSansControle(AClasse, c);
    }
    struct TVus {
        std::vector<uint32_t> Ressources;
        TXiCourant* Table = nullptr;
        size_t Arret = 0; // stop after that many
    };
    static bool Noter(TBaseXiBrv*, void* AData) {
        auto* vus = static_cast<TVus*>(AData);
        vus->Ressources.push_back(vus->Table->GestionCourant()->NumeroArticleCourant());
        return vus->Ressources.size() == vus->Arret;
    }
};

TEST_F(RessourcesDeLEleve, SchoolOfThePupilsClass) {
    const uint32_t classe = UneClasse(), avec = UnEleve(), sans = UnEleve();
    Etablissement(classe, 4);
    Membre(Classe, classe, avec, Debut(), Fin());
    const struct {
        uint32_t Eleve, Etablissement;
        bool Defaut, Attendu;
    } cas[] = {
        {avec, 4, false, true},
        {avec, 5, true, false},
        {sans, 4, true, true}, // no class: the default
        {sans, 4, false, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ClasseDeLEleveDansEtablissement(c.Eleve, c.Etablissement, c.Defaut), c.Attendu) << c.Eleve;
}

TEST_F(RessourcesDeLEleve, WalkOverThePupilsResources) {
    const uint32_t eleve = UnEleve(), autreEleve = UnEleve();
    const uint32_t classe = UneClasse();
    const uint32_t p1 = Partie(classe), p2 = Partie(classe), p3 = Partie(classe);
    const uint32_t groupe = UnGroupe();
    Membre(PartieDivision, p3, eleve, Debut(), Fin());
    Membre(PartieDivision, p1, eleve, EncodeDate(2020, 1, 1), EncodeDate(2020, 6, 1)); // any date counts
    Membre(PartieDivision, p2, autreEleve, Debut(), Fin());
    Membre(Classe, classe, eleve, Debut(), Fin());
    Membre(Groupe, groupe, eleve, Debut(), Fin());
    B->XiPartieDeClasse()->GestionCourant()->Acceder(p2);

    TVus vus{{}, B->XiPartieDeClasse()};
    EXPECT_FALSE(ParcourirPartiesDeLEleve(eleve, &RessourcesDeLEleve::Noter, &vus));
    EXPECT_EQ(vus.Ressources, (std::vector<uint32_t>{p1, p3}));
    EXPECT_EQ(B->XiPartieDeClasse()->GestionCourant()->NumeroArticleCourant(), p2);

    TVus premier{{}, B->XiPartieDeClasse(), 1};
    B->XiEleve()->GestionCourant()->Acceder(eleve);
    EXPECT_TRUE(ParcourirPartiesDeLEleveCourant(&RessourcesDeLEleve::Noter, &premier));
    EXPECT_EQ(premier.Ressources, (std::vector<uint32_t>{p1}));

    TVus classes{{}, B->XiClasse()};
    EXPECT_FALSE(ParcourirRessourcesDeLEleve(Classe, eleve, &RessourcesDeLEleve::Noter, &classes));
    EXPECT_EQ(classes.Ressources, (std::vector<uint32_t>{classe}));

    TVus groupes{{}, B->XiGroupe()};
    EXPECT_FALSE(ParcourirRessourcesDeLEleve(Groupe, eleve, &RessourcesDeLEleve::Noter, &groupes));
    EXPECT_TRUE(groupes.Ressources.empty());
}

TEST_F(RessourcesDeLEleve, LargestNumberOfResourcesPerPupil) {
    EXPECT_EQ(NombreMaxRessourcesParEleve(PartieDivision), 0);
    const uint32_t a = UnEleve(), b = UnEleve();
    const uint32_t classe = UneClasse();
    const uint32_t p1 = Partie(classe), p2 = Partie(classe), p3 = Partie(classe);
    Membre(PartieDivision, p1, a, Debut(), Fin());
    Membre(PartieDivision, p1, b, Debut(), Fin());
    Membre(PartieDivision, p2, b, Debut(), Fin());
    Membre(PartieDivision, p3, b, EncodeDate(2020, 1, 1), EncodeDate(2020, 6, 1)); // outside the year
    EXPECT_EQ(NombreMaxRessourcesParEleve(PartieDivision), 2);
    EXPECT_EQ(NombreMaxRessourcesParEleve(Classe), 0);
}

} // namespace
