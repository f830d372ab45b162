// The solver block: defaults from the country and the grid, address keys first, narrowed
// values, and the five diagnostics that travel.

#include "data/settings/tests/ParametresEssai.h"
#include "foundation/serialisation/DictionnaireParametres.h"

#include <gtest/gtest.h>

using namespace essai_parametres;

namespace {

class Calculateur : public ::testing::Test {
protected:
    void SetUp() override {
        FCopie.Reinitialiser();
        FCopie.Lier(FJournal);
    }
    TParametresCalculateur& C() { return FCopie.Calculateur; }
    static TDictionnaireParametres Dictionnaire(const TEnregistrement& AEnregistrement) {
        TDictionnaireParametres d;
        for (const auto& p : AEnregistrement.Parametres) d.Add(p->GetNom(), p);
        return d;
    }
    std::vector<String> Cles(size_t AIndice) const {
        std::vector<String> cles;
        for (const auto& p : FJournal[AIndice].Parametres) cles.push_back(p->GetNom());
        return cles;
    }
    THorlogeFixe FHorloge;
    TCopieParametres FCopie;
    std::vector<TEnregistrement> FJournal;
};

TEST_F(Calculateur, Defaults) {
    const auto& v = C().Valeurs();
    EXPECT_EQ(v.OptionsCalcul[Esthetique], 10);
    EXPECT_EQ(v.OptionsCalcul[DemiHeureStupide], 0);
    EXPECT_EQ(v.OptionsCalcul[TrouQuinzaine], -30);
    EXPECT_EQ(v.InfosPoids.LimiteMax, 100u); // 10 sequences a day
    EXPECT_TRUE(v.RepartitionServicesDP);
    EXPECT_EQ(v.RegroupementRencontres, (TypeRegroupementRencontre{rrResponsables}));
    EXPECT_EQ(v.PrioritesOptimisation[ttoClasses], (TypeListePrioOptim{tcoDJLibres, tcoTrous, tcoIsoles}));

    // A grid of 8 sequences a day; the bounds, diagnostics and threshold permission are kept.
    TypeParametresGrilleNouvelleBase grille;
    grille.InitSelonPays();
    grille.SequencesParJour = 8;
    C().SetOptionMultiCalcul(2, 1, 1, 5);
    C().SetIndispANePasAppliquer({DiagRecreation});
    C().SetAutoriserDepassementSeuils(true);
    FCopie.Grille.InitialiserDepuisGrilleNouvelleBase(grille);
    C().InitialiserValeurs();
    EXPECT_EQ(C().Valeurs().InfosPoids.LimiteMax, 80u);
    EXPECT_EQ(C().Valeurs().OptionsMultiCalcul[1].Fin, 5);
    EXPECT_TRUE(C().Valeurs().IndispANePasAppliquer.Contains(DiagRecreation));
    EXPECT_TRUE(C().Valeurs().AutoriserDepassementSeuils);
}

TEST_F(Calculateur, AddressedElementsPublishTheAddressThenTheChangedValues) {
    C().SetOptionMultiCalcul(4, 0, 0, 0); // the held bounds
    EXPECT_TRUE(FJournal.empty());
    C().SetOptionMultiCalcul(4, 0, 5, 0);
    ASSERT_EQ(FJournal.size(), 1u);
    EXPECT_EQ(Cles(0), (std::vector<String>{u"CR", u"PS"}));
    C().SetOptionMultiCalcul(10, 1, 1, 1); // no such criterion
    EXPECT_EQ(FJournal.size(), 1u);

    TypeAssouplissement a{};
    a.Seuil1 = -5;
    C().SetAssouplissement(aspMaxHoraireClasse, a);
    ASSERT_EQ(FJournal.size(), 2u);
    EXPECT_EQ(Cles(1), (std::vector<String>{u"GR", u"S1"}));
    TDictionnaireParametres d = Dictionnaire(FJournal[1]);
    EXPECT_EQ(d.GetInteger(u"S1"), -5);
    TCopieParametres autre;
    autre.Reinitialiser();
    autre.Calculateur.AppliquerModification(TParametresCalculateur::opAssouplissement, d);
    EXPECT_EQ(autre.Calculateur.Valeurs().Assouplissements[aspMaxHoraireClasse].Seuil1, -5);

    // Values are narrowed to a byte; a priority outside the choices is ignored.
    TDictionnaireParametres n;
    n.Add(u"GR", TParametresBase::ParametreCardinal(uint32_t(aspMaxHoraireProf), u"GR"));
    n.Add(u"NB", TParametresBase::ParametreInteger(258, u"NB"));
    autre.Calculateur.AppliquerModification(TParametresCalculateur::opAssouplissement, n);
    EXPECT_EQ(autre.Calculateur.Valeurs().Assouplissements[aspMaxHoraireProf].NbViolations, 2);
    TDictionnaireParametres p;
    p.Add(u"GO", TParametresBase::ParametreInteger(1, u"GO"));
    p.Add(u"P1", TParametresBase::ParametreInteger(3, u"P1"));
    p.Add(u"P2", TParametresBase::ParametreInteger(9, u"P2"));
    autre.Calculateur.AppliquerModification(TParametresCalculateur::opPrioritesOptimisation, p);
    EXPECT_EQ(autre.Calculateur.Valeurs().PrioritesOptimisation[ttoClasses],
              (TypeListePrioOptim{tcoAucun, tcoTrous, tcoIsoles}));
}

TEST_F(Calculateur, SetsTravelPackedAndMasked) {
    C().SetIndispANePasAppliquer({DiagOccupe});
    ASSERT_EQ(FJournal.size(), 1u);
    TDictionnaireParametres d = Dictionnaire(FJournal[0]);
    EXPECT_EQ(d.GetInt64(u""), 0);
    TCopieParametres autre;
    autre.Reinitialiser();
    autre.Calculateur.AppliquerModification(TParametresCalculateur::opIndispANePasAppliquer, d);
    EXPECT_TRUE(autre.Calculateur.Valeurs().IndispANePasAppliquer.Empty());
    EXPECT_TRUE(C().Valeurs().IndispANePasAppliquer.Contains(DiagOccupe)); // kept where it was set

    EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(
                  {DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleCours, DiagRecreation}),
              0b11001);
    EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(0xFF),
              (TypeDiagnostics{DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                               DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours, DiagRecreation}));
    EXPECT_FALSE(TMethodesDiagnosticsANePasAppliquer::CheckValue(0x20));
    EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(TMethodesJoursSemaine::CardinalEnEnsemble(0xFFFF)), 0x7Fu);
    EXPECT_EQ(TMethodesRegroupementRencontre::EnsembleEnCardinal(TMethodesRegroupementRencontre::CardinalEnEnsemble(7)),
              3u);
}

TEST_F(Calculateur, CourseSpreadingWeights) {
    // The country's ticked state is True: its secondary weights.
    C().AppliquerEtalementCoursSurSemaine(true);
    EXPECT_EQ(C().Valeurs().OptionsCalcul[Regroupement], -10);
    EXPECT_EQ(C().Valeurs().OptionsCalcul[JourneeLibre], -50);
    ASSERT_EQ(FJournal.size(), 2u);
    C().AppliquerEtalementCoursSurSemaine(false);
    EXPECT_EQ(C().Valeurs().OptionsCalcul[Regroupement], 30);
    EXPECT_EQ(C().Valeurs().OptionsCalcul[JourneeLibre], 50);
    // The whole weights: one publication per changed option.
    TypeOptions options = C().Valeurs().OptionsCalcul;
    options[VoeuCours] = 1;
    options[CoursImpair] = 2;
    FJournal.clear();
    C().SetOptionsCalcul(options);
    EXPECT_EQ(FJournal.size(), 2u);
}

} // namespace
