// The reference lists of school life behind the data server, called by logged-in clients over
// real loopback connections: a deletion and what it detaches are one commit the other logged-in
// client receives and a copy of the base file replays; refusals come back decoded with the base
// unchanged.

#include "services/schoollife/tests/ListesVieScolaireEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ListesVieScolaireServeur : public essai_services::TServeurBaseEssai<TBaseListesVieScolaireEssai> {};

} // namespace

TEST_F(ListesVieScolaireServeur, ATownAndAnExitRegimeGoWithWhatNamedThemInOneCommitEachReceivedAndReplayed) {
    const uint32_t ville = B.NouvelleVille(u"Tulle");
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    B.Service<IServiceEleve>()->ModifierVilleNaissance(eleve, ville);
    uint32_t regime = 0;
    B.Service<IServiceRegimeSortie>()->Creer(u"EXT9", u"Externe libre", regime);
    B.Service<IServiceEleve>()->ModifierRegimeSortie(eleve, regime);
    const uint32_t adresse = B.AdresseDansLaVille(ville);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    Distant<IServiceVille>(auteur)->Supprimer(ville);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_FALSE(B.Base()->XiVille()->Existe(ville));
    EXPECT_EQ(B.Eleve(eleve).InfoNaissance.NumeroVilleNaissance, 0u);
    EXPECT_EQ(B.Coordonnees(adresse).NumeroVille, 0u);

    Distant<IServiceRegimeSortie>(auteur)->Supprimer(regime);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";
    EXPECT_EQ(B.Eleve(eleve).ScolariteActive.NumeroRegimeSortie, B.RegimeParDefaut)
        << "to the default, not 0";
    EXPECT_FALSE(B.Base()->EnTransaction());

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiVille()->NombreArticles(), B.Base()->XiVille()->NombreArticles());
    EXPECT_EQ(r->XiRegimeSortie()->NombreArticles(), B.Base()->XiRegimeSortie()->NombreArticles());
    const uint32_t e = r->XiEleve()->NumeroDeIdent(B.Eleves()->IdentDeNumero(eleve));
    ASSERT_NE(e, 0u);
    const TypeEleve lu = r->XiEleve()->GetArticleExistant(e)->Contenu();
    EXPECT_EQ(lu.InfoNaissance.NumeroVilleNaissance, 0u);
    EXPECT_EQ(r->XiRegimeSortie()->IdentDeNumero(lu.ScolariteActive.NumeroRegimeSortie),
              B.Base()->XiRegimeSortie()->IdentDeNumero(B.RegimeParDefaut));
}

TEST_F(ListesVieScolaireServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t ville = B.NouvelleVille(u"Brive");
    const uint32_t predefini = B.MotifPredefini();
    uint32_t mutuelle = 0;
    B.Service<IServiceMutuelle>()->Creer(u"Mutuelle des essais", mutuelle);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t villes = B.Base()->XiVille()->NombreArticles();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    };
    const String parDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
    uint32_t n = 0;
    const Cas cas[] = {
        {"a consulting user's deletion", [&] { Distant<IServiceVille>(lecteur)->Supprimer(ville); }},
        {"a peer's count of a town's references",
         [&] { AppelerEnProcessusADistance(auteur, IServiceIntegriteVille::IID); }},
        {"a predefined absence reason deleted",
         [&] { Distant<IServiceMotifAbsenceRessource>(auteur)->Supprimer(predefini); }, parDefaut},
        {"the default exit regime deleted",
         [&] { Distant<IServiceRegimeSortie>(auteur)->Supprimer(B.RegimeParDefaut); }, parDefaut},
        {"the default exit regime's code",
         [&] { Distant<IServiceRegimeSortie>(auteur)->ModifierCode(B.RegimeParDefaut, u"X"); }, parDefaut},
        {"a town without a name", [&] { Distant<IServiceVille>(auteur)->Creer(u"", 0, n); },
         u"Modification impossible"},
        {"a reason status beyond its range",
         [&] {
             Distant<IServiceMotifAbsenceRessource>(auteur, true)
                 ->ModifierStatutMotifDeGenre(predefini, Salle, TypeStatutMotif(9));
         },
         u"Valeur hors limites"},
        {"an unknown insurer in an array",
         [&] {
             const uint32_t lot[] = {mutuelle, 999999};
             Distant<IServiceMutuelle>(auteur, true)->SupprimerTableau(lot, OOT_AnnulerSiErreur);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiVille()->NombreArticles(), villes);
    EXPECT_TRUE(B.Base()->XiMutuelle()->Existe(mutuelle));
    EXPECT_TRUE(B.Base()->XiMotifAbsenceRessource()->Existe(predefini));
    EXPECT_FALSE(B.Base()->EnTransaction());
}
