// The calculation settings behind the data server, called by logged-in clients over real loopback
// connections: a relaxation switched on is one commit the other client receives; a kind beyond
// its enumeration comes back refused, the settings and the base file as they were.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "services/settings/ServicesParametres.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace essai_serveur;

struct TBaseParametresServeurEssai : TBasePersonnesEssai {
    TBaseParametresServeurEssai() { CreerServicesParametres(Liste.get(), Base()); }
};

class ServicesParametresServeur : public essai_services::TServeurBaseEssai<TBaseParametresServeurEssai> {};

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

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu;
    } cas[] = {
        {"an option", [&] { calcul->ModifierOptionCalcul(TypeGenreOption(11), 3); }, u"Valeur hors limites : 11"},
        {"a relaxation switched on",
         [&] { calcul->ModifierAssouplissement_SetActif(TypeGenreAssouplissement(11), true); },
         u"Valeur hors limites : 11"},
        {"a relaxation's thresholds",
         [&] { calcul->ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement(200), 1, 2); },
         u"Valeur hors limites : 200"},
        {"an optimisation's kind",
         [&] { calcul->ModifierPrioritesOptimisation(TypeTypeOptim(2), {tcoTrous, tcoIsoles, tcoAucun}); },
         u"Valeur hors limites : 2"},
        {"an optimisation's priority",
         [&] { calcul->ModifierPrioritesOptimisation(ttoProfs, {tcoTrous, TypeChoixOptim(4), tcoAucun}); },
         u"Valeur hors limites : 4"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_EQ(MessageDuRefus(c.Appel), c.Attendu);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_TRUE(v == avant) << "the settings as they were";

    // The last kind is in range: switched on with one violation, one commit.
    calcul->ModifierAssouplissement_SetActif(aspJoursEcourtesGarantisClasse, true);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(v.Assouplissements[aspJoursEcourtesGarantisClasse], (TypeAssouplissement{true, 1, 0, 0}));
    EXPECT_GT(TailleBase(), taille) << "journaled";
}
