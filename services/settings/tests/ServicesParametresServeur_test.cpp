// The calculation, configuration, grid, automatic-task and timetable-import settings behind the
// data server, called by logged-in clients over real loopback connections: a change in range is
// one commit the other client receives; a kind beyond its enumeration, or a slot, position or
// cell the setting does not hold, comes back refused, the settings and the base file as they
// were.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "services/settings/ServicesParametres.h"
#include "services/tests/ServeurServicesEssai.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace essai_serveur;

struct TBaseParametresServeurEssai : TBasePersonnesEssai {
    TBaseParametresServeurEssai() { CreerServicesParametres(Liste.get(), Base()); }
};

// A call and the refusal it comes back with.
struct TRefusAttendu {
    const char* Libelle;
    std::function<void()> Appel;
    String Attendu;
};

class ServicesParametresServeur : public essai_services::TServeurBaseEssai<TBaseParametresServeurEssai> {
protected:
    // Each call comes back with its refusal; none reaches AAutre (who had seen AVues commits) nor
    // the base file (ATaille bytes).
    void VerifierRefus(const std::vector<TRefusAttendu>& ACas, TClientServeurEssai& AAutre, size_t AVues,
                       uintmax_t ATaille) {
        for (const TRefusAttendu& c : ACas) {
            SCOPED_TRACE(c.Libelle);
            EXPECT_EQ(MessageDuRefus(c.Appel), c.Attendu);
        }
        essaitcp::Traiter(50);
        EXPECT_EQ(Notifications(AAutre), AVues) << "nothing committed";
        EXPECT_EQ(TailleBase(), ATaille) << "nothing journaled";
    }
};

} // namespace

TEST_F(ServicesParametresServeur, AKindBeyondItsEnumerationIsRefusedAndARelaxationInRangeIsOneCommit) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceParametresCalculateur> calcul = Distant<IServiceParametresCalculateur>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const TParametresCalculateur::TValeurs& v = B.Base()->ParametresCalculateur()->Valeurs();
    const TParametresCalculateur::TValeurs avant = v;

    VerifierRefus(
        {
            {"an option", [&] { calcul->ModifierOptionCalcul(TypeGenreOption(11), 3); },
             u"Valeur hors limites : 11"},
            {"a relaxation switched on",
             [&] { calcul->ModifierAssouplissement_SetActif(TypeGenreAssouplissement(11), true); },
             u"Valeur hors limites : 11"},
            {"a relaxation's thresholds",
             [&] { calcul->ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement(200), 1, 2); },
             u"Valeur hors limites : 200"},
            {"an optimisation's kind",
             [&] {
                 calcul->ModifierPrioritesOptimisation(TypeTypeOptim(2), {tcoTrous, tcoIsoles, tcoAucun});
             },
             u"Valeur hors limites : 2"},
            {"an optimisation's priority",
             [&] {
                 calcul->ModifierPrioritesOptimisation(ttoProfs, {tcoTrous, TypeChoixOptim(4), tcoAucun});
             },
             u"Valeur hors limites : 4"},
        },
        autre, vues, taille);
    EXPECT_TRUE(v == avant) << "the settings as they were";

    // The last kind is in range: switched on with one violation, one commit.
    calcul->ModifierAssouplissement_SetActif(aspJoursEcourtesGarantisClasse, true);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(v.Assouplissements[aspJoursEcourtesGarantisClasse], (TypeAssouplissement{true, 1, 0, 0}));
    EXPECT_GT(TailleBase(), taille) << "journaled";
}

// Each of these was kept by the live server while the base file's reading dropped it, or was
// answered as done while nothing changed.
TEST_F(ServicesParametresServeur, AValueASettingDoesNotHoldIsRefusedAndTheLastPositionIsOneCommit) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    // The automatic tasks are an administrator's.
    ASSERT_EQ(auteur.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceParametresConfiguration> configuration = Distant<IServiceParametresConfiguration>(auteur);
    ComPtr<IServiceParametresTachesAuto> taches = Distant<IServiceParametresTachesAuto>(auteur);
    ComPtr<IServiceParametresImportTlx> import = Distant<IServiceParametresImportTlx>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const TParametresConfiguration::TValeurs& vc = B.Base()->ParametresConfiguration()->Valeurs();
    const TParametresTachesAuto::TValeurs& vt = B.Base()->ParametresTachesAuto()->Valeurs();
    const TParametresConfiguration::TValeurs avantConfiguration = vc;
    const TParametresTachesAuto::TValeurs avantTaches = vt;
    const TypeParametresExportAutoICal ical{true, true, true, 480, TypeDuree(1.5)};

    VerifierRefus(
        {
            {"an import frequency",
             [&] { import->ModifierFrequenceDActivation(TypeFrequenceDActivation(4)); },
             u"Valeur hors limites : 4"},
            {"the program imported from",
             [&] { import->ModifierImportAutomatiqueDe(TypeImportAutomatique(2)); },
             u"Valeur hors limites : 2"},
            {"an alert message",
             [&] { import->AjouterMessageDAlerteImportAutoTlx(TypeMessageAlerteImportAutoTlx(14)); },
             u"Valeur hors limites : 14"},
            {"the recipient of the export by product identifier",
             [&] {
                 taches->ModifierInfoExportCasIdProduit({true, TypeDestExportCasIdProduit(2), u"R-0350001A",
                                                         u"https://ent.example/depot", true});
             },
             u"Valeur hors limites : 2"},
            {"a generation date past the eighth",
             [&] { import->ModifierDateGenerationTlx(TDateTime(45000), 8); }, u"Valeur hors limites : 8"},
            {"a workspace partner",
             [&] {
                 taches->ModifierExportationSocleEnt(false, true, {}, true, false, 600, true, 1.0,
                                                     TypeSocleEntPartenaire(10));
             },
             u"Valeur hors limites : 10"},
            {"a calendar kind not exported automatically",
             [&] { taches->ModifierParametresExportAutoICAL(teiCal_Conseil, ical); },
             u"Valeur hors limites : 5"},
            {"a calendar kind beyond its enumeration",
             [&] { taches->ModifierParametresExportAutoICAL(TypeExportAutoICal(200), ical); },
             u"Valeur hors limites : 200"},
            {"suspension slot 0",
             [&] {
                 configuration->ModifierCreneauxSuspensionImport(0, true, TDateTime(0.5), TDateTime(0.75));
             },
             u"Valeur hors limites : 0"},
            {"suspension slot 3",
             [&] {
                 configuration->ModifierCreneauxSuspensionImport(3, true, TDateTime(0.5), TDateTime(0.75));
             },
             u"Valeur hors limites : 3"},
            {"a meal kind",
             [&] { configuration->ModifierActivationParGenreRepas(true, TypeGenreRepasEleve(2)); },
             u"Valeur hors limites : 2"},
        },
        autre, vues, taille);
    EXPECT_TRUE(vc == avantConfiguration) << "the configuration as it was";
    EXPECT_TRUE(vt == avantTaches) << "the automatic tasks as they were";

    // The eighth date is the last one held: set, one commit.
    import->ModifierDateGenerationTlx(TDateTime(45000), 7);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(vt.LectureAutoTlx.DateGenerationTlx[7], TDateTime(45000));
    EXPECT_GT(TailleBase(), taille) << "journaled";
}

// A lunch service, a break between classes, a half-day or a working-day rank the grid does not
// hold was answered as done while nothing changed; a sequence's length that is no positive
// number is no grid either.
TEST_F(ServicesParametresServeur, ACellTheGridDoesNotHoldIsRefusedAndTheLastOneIsOneCommit) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceParametresGrille> grille = Distant<IServiceParametresGrille>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const TParametresGrille::TValeurs& v = B.Base()->ParametresGrille()->Valeurs();
    const TParametresGrille::TValeurs avant = v;
    TypeRemplissage remplissage{};
    remplissage[0][0] = 120;

    VerifierRefus(
        {
            {"a fifth lunch service's filling",
             [&] { grille->ModifierDemiPensionServiceRemplissage(4, remplissage); },
             u"Valeur hors limites : 4"},
            {"a fifth lunch service switched on", [&] { grille->ModifierDemiPensionServiceActif(4, true); },
             u"Valeur hors limites : 4"},
            {"a lunch service's head count",
             [&] { grille->ModifierDemiPensionServiceEffectif(4000000000u, 80); },
             u"Valeur hors limites : 4000000000"},
            {"a lunch service's places", [&] { grille->ModifierDemiPensionServiceDebutFin(7, 8, 9); },
             u"Valeur hors limites : 7"},
            {"break 0 switched on",
             [&] { grille->ModifierInterClasseActive(TypeInterClasseDemiJournee(0), true); },
             u"Valeur hors limites : 0"},
            {"break 3 switched on",
             [&] { grille->ModifierInterClasseActive(TypeInterClasseDemiJournee(3), true); },
             u"Valeur hors limites : 3"},
            {"break 0's place", [&] { grille->ModifierInterClassePlace(TypeInterClasseDemiJournee(0), 5); },
             u"Valeur hors limites : 0"},
            {"break 3's place", [&] { grille->ModifierInterClassePlace(TypeInterClasseDemiJournee(3), 5); },
             u"Valeur hors limites : 3"},
            {"an eighth day with a lunch break", [&] { grille->ModifierJoursConcernesDemiPension(7, false); },
             u"Valeur hors limites : 7"},
            {"a third half-day free", [&] { grille->ModifierJoursLibres(TypeDemiJournee(2), 0, true); },
             u"Valeur hors limites : 2"},
            {"an eighth day's afternoon free", [&] { grille->ModifierJoursLibres(ApresMidi, 7, true); },
             u"Valeur hors limites : 7"},
            // Not a number was kept by the live grid although the call came back refused.
            {"a sequence lasting no number", [&] { grille->ModifierDureeSequence(std::nan("")); },
             u"Valeur hors limites : NAN"},
            {"a sequence lasting nothing", [&] { grille->ModifierDureeSequence(0); },
             u"Valeur hors limites : 0"},
            {"a sequence lasting less than nothing", [&] { grille->ModifierDureeSequence(-1); },
             u"Valeur hors limites : -1"},
        },
        autre, vues, taille);
    EXPECT_TRUE(v == avant) << "the grid as it was";

    // The last service, the afternoon's break and the seventh rank are held: one commit each.
    grille->ModifierDemiPensionServiceActif(3, true);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_TRUE(v.DemiPension.FServices[3].FServiceActif);
    grille->ModifierInterClasseActive(TypeInterClasseDemiJournee(2), true);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";
    EXPECT_TRUE(v.InterClasse.FActive[1]);
    grille->ModifierJoursLibres(ApresMidi, 6, !avant.JoursLibres[ApresMidi][6]);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; })) << "one commit";
    EXPECT_NE(v.JoursLibres[ApresMidi][6], avant.JoursLibres[ApresMidi][6]);
    EXPECT_GT(TailleBase(), taille) << "journaled";
}
