#include "transport/LigneClientGardee.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Nested steps each get a row of their own, however deep; a step after them gets a kept row
// again, its room kept, with nothing of the last session's keys, challenge or mask.
TEST(LigneClientGardee, NestedStepsGetTheirOwnRowsAndSecretsAreWipedAtTheEnd) {
    std::set<const TypeClientIP*> premiers;
    {
        std::vector<std::unique_ptr<TLigneClientGardee>> pile;
        std::set<const TypeClientIP*> vues;
        for (int i = 0; i < 6; ++i) {
            pile.push_back(std::make_unique<TLigneClientGardee>());
            TypeClientIP& ligne = pile.back()->Ligne();
            EXPECT_TRUE(vues.insert(&ligne).second) << "depth " << i;
            ligne.IdentConnexion = i + 1;
            ligne.Challenge[0] = 0x5A;
            ligne.Masque[3] = 0x33;
            ligne.InfosFluxDonnees[SensReception].Cle = u"cle de session";
            ligne.Host = u"un nom de machine assez long pour le tas";
        }
        for (int i = 0; i < 6; ++i) EXPECT_EQ(pile[size_t(i)]->Ligne().IdentConnexion, i + 1);
        premiers.insert(&pile[0]->Ligne());
        while (!pile.empty()) pile.pop_back();
    }
    TLigneClientGardee apres;
    TypeClientIP& ligne = apres.Ligne();
    EXPECT_EQ(premiers.count(&ligne), 1u); // the outermost step's kept row serves again
    EXPECT_EQ(ligne.Challenge[0], 0);
    EXPECT_EQ(ligne.Masque[3], 0);
    EXPECT_TRUE(ligne.InfosFluxDonnees[SensReception].Cle.EnChaine().empty());
}

} // namespace
