// The sets, lists and typed arrays of the school domain's values.

#include "data/valuetypes/ArrayOfCardinal.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/ListeNumerosEtDomaines.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TypeGenreRessourceEtNumero R(TypeGenreRessource AGenre, uint32_t ANumero) {
    return InitGenreRessourceEtNumero(AGenre, ANumero);
}

TEST(Conteneurs, SetsOfStringsAndOfResources) {
    TypeEnsembleString s;
    EXPECT_TRUE(s.Add(u"b"));
    EXPECT_TRUE(s.Add(u"a"));
    EXPECT_FALSE(s.Add(u"a"));
    EXPECT_TRUE(s.IsEqual({u"a", u"b"}));
    EXPECT_TRUE(s.Add(u"B")); // case counts
    EXPECT_EQ(s.GetVal(0), u"B");

    TypeEnsembleGenreRessourceEtNumero r;
    r.AddNotSorted({R(Salle, 1), R(Professeur, 9), R(Classe, 2), R(Professeur, 3), R(Salle, 1)});
    EXPECT_TRUE(r.IsEqual({R(Professeur, 3), R(Professeur, 9), R(Classe, 2), R(Salle, 1)}));
    TypeEnsembleGenreRessourceEtNumero autre;
    autre.Add(R(Classe, 2));
    autre.Add(R(Groupe, 2));
    EXPECT_TRUE((r * autre).IsEqual({R(Classe, 2)}));
    try {
        r.GetValVerifiee(4);
        FAIL();
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");
    }
}

TEST(Conteneurs, ListsOfResources) {
    TypeListeGenreRessourceEtNumero l;
    l.Append({R(Salle, 1), R(Groupe, 4), R(Salle, 1), R(Classe, 5)});
    EXPECT_EQ(l.IndexOf(R(Salle, 1), 1), 2);
    EXPECT_EQ(l.IndexOf(R(Professeur, 1)), -5);
    EXPECT_EQ(l.Delete(-1), R(Classe, 5));
    EXPECT_EQ(l.IndexOf(R(Professeur, 1)), -4); // absent in a list of 3
    l.Delete(2, 0);
    EXPECT_TRUE(l.IsEqual({R(Salle, 1), R(Groupe, 4)}));
    l.MovePos(0, 1);
    EXPECT_TRUE(l.IsEqual({R(Groupe, 4), R(Salle, 1)}));
}

TEST(Conteneurs, ArraysOfNumbers) {
    TArrayOfNumero tries(false, true);
    EXPECT_EQ(tries.Ajouter(30), 0);
    EXPECT_EQ(tries.Ajouter(10), 0);
    EXPECT_EQ(tries.Ajouter(20), 1);
    EXPECT_EQ(tries.Ajouter(10), 0); // present: its position, not inserted
    EXPECT_EQ(tries.GetNombreElements(), 3);
    EXPECT_EQ(tries.GetElement(2), 30u);
    EXPECT_EQ(tries.GetElement(3), 0u);
    tries.SetElement(0, 99); // kept sorted: refused
    EXPECT_EQ(tries.GetElement(0), 10u);
    EXPECT_EQ(tries.IncrementTaille, 100);

    TArrayOfNumero libres(false, false);
    EXPECT_TRUE(libres.DoublonsAutorises());
    libres.Ajouter(5);
    libres.Ajouter(5);
    EXPECT_EQ(libres.GetNombreElements(), 2);
    TArrayOfCardinal copie(0, 10);
    copie.Assign(&libres);
    EXPECT_EQ(copie.GetNombreElements(), 2);
}

TEST(Conteneurs, NumbersWithWeeks) {
    TypeListeNumerosEtDomaines l;
    TypeDomaine d;
    d.AjouterIntervalle(1, 3);
    std::vector<size_t> capacites;
    for (uint32_t i = 1; i <= 31; ++i) {
        l.Ajouter(i, d, int32_t(i % 2));
        if (capacites.empty() || capacites.back() != l.FItems.size()) capacites.push_back(l.FItems.size());
    }
    EXPECT_EQ(capacites, (std::vector<size_t>{10, 20, 30, 130}));
    const auto& items = l.Items();
    ASSERT_EQ(items.size(), 31u);
    EXPECT_EQ(items[30].Numero, 31u);
    EXPECT_EQ(items[30].NbOccurrences, 1);
    l.Clear();
    EXPECT_EQ(l.FNbItems, 0);
}

} // namespace
