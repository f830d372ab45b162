// The catalogue of course constraints and the builder of the two sets: which entries each set
// keeps by their diagnostics (with every entry stood for by a plain constraint of its
// diagnostics), and the sets the builder makes from the classes the engine has, in catalogue
// order.

#include "engine/constraints/WinDefContraintesCours.h"

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/tests/BaseMoteurEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Noms = std::vector<std::u16string>;

std::string Ascii(std::u16string_view ATexte) {
    return std::string(ATexte.begin(), ATexte.end());
}

std::u16string Nom(const TContrainte& AContrainte) {
    const String n = AContrainte.ClassName();
    return std::u16string(n.begin(), n.end());
}

// An entry of the catalogue stood for by a constraint of its diagnostics.
class TContrainteCatalogueEssai : public TContrainteCours {
public:
    explicit TContrainteCatalogueEssai(const TypeEntreeCatalogueContraintes& AEntree)
        : TContrainteCours(AEntree.Diagnostics, AEntree.DiagnosticPourViolation, nullptr), Nom(AEntree.NomClasse) {}
    std::u16string Nom;
};

class CatalogueContraintes : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        B->ParametresGrille()->GetInfoGrilleCalcul(Info);
    }
    void TearDown() override {
        G_JeuDeContraintesCours.reset();
        G_JeuDeContraintesSubstituts.reset();
        BaseMoteurEssai::TearDown();
    }
    // A set holding every entry of the catalogue as a stand-in.
    std::unique_ptr<TJeuDeContraintesCours> JeuDeRemplacants(bool APourSubstituts) {
        auto jeu = std::make_unique<TJeuDeContraintesCours>(std::make_unique<TContexteContraintesCours>(B, Info),
                                                            TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(APourSubstituts),
                                                            APourSubstituts);
        for (const TypeEntreeCatalogueContraintes& e : CatalogueContraintesCours())
            jeu->AjouterContraintes(e.Niveau, {new TContrainteCatalogueEssai(e)});
        return jeu;
    }

    TypeInfoGrilleCalcul Info;
};

TEST_F(CatalogueContraintes, TheCatalogueHasItsLevelsInOrder) {
    int32_t parNiveau[5] = {};
    int32_t precedent = 0;
    for (const TypeEntreeCatalogueContraintes& e : CatalogueContraintesCours()) {
        ASSERT_GE(e.Niveau, precedent) << Ascii(e.NomClasse);
        precedent = e.Niveau;
        ++parNiveau[e.Niveau];
        EXPECT_FALSE(e.Diagnostics.Empty()); // none would be kept and applied whatever the set
    }
    EXPECT_EQ(std::vector<int32_t>(parNiveau, parNiveau + 5), (std::vector<int32_t>{2, 3, 8, 14, 1}));
    EXPECT_EQ(DiagnosticsDemiJournees().Count(), 27);
}

TEST_F(CatalogueContraintes, EachSetKeepsTheEntriesNotAllOfWhoseDiagnosticsItEliminates) {
    struct Cas {
        bool PourSubstituts;
        std::vector<size_t> Comptes;
        Noms Absents;
    };
    const Cas cas[] = {
        {false,
         {2, 2, 4, 12, 1},
         {u"TContrainteJoursFeries", u"TContrainteAbsenceRessource", u"TContrainteChangementSemaineGAEV",
          u"TContrainteConseilDeClasse", u"TContraintePrioriteRemplacementProf", u"TContrainteRemplacementDansTrou",
          u"TContrainteRemplacementOuDejaPresent"}},
        {true,
         {2, 3, 6, 13, 1},
         {u"TContrainteRegroupementCoursDePartie", u"TContrainteRepartitionSemaine",
          u"TContrainteRepartitionQuinzaineMemeMatiere"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.PourSubstituts);
        const auto jeu = JeuDeRemplacants(c.PourSubstituts);
        Noms attendus;
        for (const TypeEntreeCatalogueContraintes& e : CatalogueContraintesCours())
            if (std::find(c.Absents.begin(), c.Absents.end(), e.NomClasse) == c.Absents.end())
                attendus.push_back(e.NomClasse);
        Noms obtenus;
        std::vector<size_t> comptes;
        for (int32_t n = 0; n < 5; ++n) {
            comptes.push_back(jeu->ContraintesDeNiveau(n).size());
            for (const auto& k : jeu->ContraintesDeNiveau(n)) {
                obtenus.push_back(static_cast<const TContrainteCatalogueEssai&>(*k).Nom);
                EXPECT_EQ(k->Jeu(), jeu.get());
            }
        }
        EXPECT_EQ(comptes, c.Comptes);
        EXPECT_EQ(obtenus, attendus);
    }
}

TEST_F(CatalogueContraintes, TheInactiveDiagnosticsOfAnEvaluationSkipOnlyTheEntriesTheyCoverWhole) {
    struct Cas {
        const char16_t* Classe;
        TypeDiagnostics Inactifs;
        bool Applicable;
    };
    const Cas cas[] = {
        {u"TContrainteRecreation", {DiagRecreation}, false},
        {u"TContrainteRecreation", {DiagOccupe}, true},
        {u"TContrainteNonSimultaneiteRessource", {DiagOccupe}, true},
        // Occupations are never switched off.
        {u"TContrainteNonSimultaneiteRessource", {DiagOccupe, DiagOccupeVerrouilleDure}, true},
        {u"TContraintesMatieres", TypeDiagnostics::Range(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours), true},
        // Driven by DiagAucun, which no evaluation switches off on its own.
        {u"TContrainteRepartitionSemaine", {DiagRecreation, DiagOccupe}, true},
        {u"TContrainteRepartitionSemaine", {DiagAucun}, false},
    };
    const auto jeu = JeuDeRemplacants(false);
    for (const Cas& c : cas) {
        SCOPED_TRACE(Ascii(c.Classe));
        jeu->Contexte()->SetDiagnosticsInactifs(c.Inactifs);
        const TContrainte* trouvee = nullptr;
        for (int32_t n = 0; n < 5 && !trouvee; ++n)
            for (const auto& k : jeu->ContraintesDeNiveau(n))
                if (static_cast<const TContrainteCatalogueEssai&>(*k).Nom == c.Classe) trouvee = k.get();
        ASSERT_NE(trouvee, nullptr);
        EXPECT_EQ(trouvee->Applicable(CDomainePlein), c.Applicable);
    }
}

TEST_F(CatalogueContraintes, TheBuilderMakesTheClassesTheEngineHasInCatalogueOrder) {
    for (bool substituts : {false, true}) {
        SCOPED_TRACE(substituts);
        std::unique_ptr<TJeuDeContraintesCours>& jeu = substituts ? G_JeuDeContraintesSubstituts : G_JeuDeContraintesCours;
        CreerJeuDeContraintesCours(jeu, Info, substituts);
        ASSERT_TRUE(jeu);
        EXPECT_EQ(jeu->PourSubstitut(), substituts);
        EXPECT_EQ(jeu->BaseXiBrv(), B);
        EXPECT_EQ(jeu->ContexteCours()->InfoBase.PlacesParSemaine, Info.PlacesParSemaine);
        EXPECT_EQ(jeu->DiagnosticsAEliminer(),
                  TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(substituts));

        // The classes the engine has so far, one row per catalogue entry made: its level and
        // whether the ordinary and the substitute set keep it. The counts follow from the rows;
        // once every entry has its class they are the full counts of the stand-in set above.
        struct Construite {
            const char16_t* Classe;
            int32_t Niveau;
            bool Ordinaire;
            bool Substituts;
        };
        const Construite construites[] = {
            {u"TContrainteInitialisationInfosDJ", 0, true, true},
            {u"TContrainteInitialisationInfosDP", 0, true, true},
            {u"TContraintePeriodesClotureesCours", 1, true, true},
            {u"TContrainteIndisponibilitesEtVoeuxCours", 1, true, true},
            {u"TContrainteJoursFeries", 1, false, true},
            {u"TContrainteIndisponibilitesEtVoeuxRessource", 2, true, true},
            {u"TContrainteAbsenceRessource", 2, false, true},
            {u"TContrainteChangementSemaineGAEV", 2, false, true},
            {u"TContrainteConseilDeClasse", 2, false, true},
            {u"TContrainteNonSimultaneiteRessource", 3, true, true},
            {u"TContrainteNonSimultaneiteGroupeDeSalles", 3, true, true},
            {u"TContrainteNonSimultaneiteGroupeDeSalles", 4, true, true},
            {u"TContraintesMatieres", 3, true, true},
            {u"TContrainteRecreation", 2, true, true},
            {u"TContrainteDeDemiPension", 3, true, true},
            {u"TContraintePlagesHorairesGaranties", 3, true, true},
            {u"TContrainteMaxDemiJourneesTravaillees", 3, true, true},
            {u"TContrainteRemplacementOuDejaPresent", 3, false, true},
            {u"TContrainteMaxHeureRessource", 3, true, true},
            {u"TContrainteMaxHeureRessource", 3, true, true},
            {u"TContraintePoidsPedagogiques", 3, true, true},
            {u"TContrainteRegroupementCoursDePartie", 2, true, false},
            {u"TContrainteRepartitionSemaine", 2, true, false},
            {u"TContraintePrioriteRemplacementProf", 2, false, true},
            {u"TContrainteRepartitionQuinzaineMemeMatiere", 3, true, false},
            {u"TContrainteJoursEcourtesGarantis", 3, true, true},
            {u"TContrainteSite", 3, true, true},
            {u"TContrainteRemplacementDansTrou", 3, false, true},
        };
        std::vector<size_t> attendus(5, 0), comptes;
        for (const Construite& c : construites)
            if (substituts ? c.Substituts : c.Ordinaire) ++attendus[size_t(c.Niveau)];
        for (int32_t n = 0; n < 5; ++n) comptes.push_back(jeu->ContraintesDeNiveau(n).size());
        EXPECT_EQ(comptes, attendus);
        size_t entreesFaites = 0;
        for (const TypeEntreeCatalogueContraintes& e : CatalogueContraintesCours()) entreesFaites += e.Creer != nullptr;
        EXPECT_EQ(entreesFaites, std::size(construites));
        if (entreesFaites == CatalogueContraintesCours().size()) {
            EXPECT_EQ(comptes, substituts ? (std::vector<size_t>{2, 3, 6, 13, 1}) : (std::vector<size_t>{2, 2, 4, 12, 1}));
        }

        // The stand-in set tells which entries the set keeps; the builder makes those whose
        // class exists.
        const auto modele = JeuDeRemplacants(substituts);
        for (int32_t n = 0; n < 5; ++n) {
            Noms attendus, obtenus;
            for (const auto& k : modele->ContraintesDeNiveau(n)) {
                const std::u16string& nom = static_cast<const TContrainteCatalogueEssai&>(*k).Nom;
                for (const TypeEntreeCatalogueContraintes& e : CatalogueContraintesCours())
                    if (e.Niveau == n && e.NomClasse == nom && e.Creer) {
                        attendus.push_back(nom);
                        break;
                    }
            }
            for (const auto& k : jeu->ContraintesDeNiveau(n)) {
                obtenus.push_back(Nom(*k));
                EXPECT_EQ(k->Jeu(), jeu.get());
                EXPECT_EQ(k->ContrainteMere(), nullptr);
            }
            EXPECT_EQ(obtenus, attendus) << "level " << n;
        }

        // A rebuild frees the set it replaces (the sanitizers see a leak otherwise).
        const size_t niveau3 = jeu->ContraintesDeNiveau(3).size();
        CreerJeuDeContraintesCours(jeu, Info, substituts);
        EXPECT_EQ(jeu->ContraintesDeNiveau(3).size(), niveau3);
    }
}

} // namespace
