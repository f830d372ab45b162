#include "data/valuetypes/GenreRessource.h"

#include <gtest/gtest.h>

namespace {

TGenreRessourceEtNumeroDynArray Liste(std::initializer_list<TypeGenreRessourceEtNumero> AElements) {
    return AElements;
}

TEST(GenreRessource, ListAndTransportFormConvertBothWays) {
    const auto liste = Liste({{Salle, 7}, {Professeur, 3}, {Salle, 2}, {Classe, 9}, {Professeur, 3}});
    const TypeRecNumerosRessourcesParGenre transport(liste);
    EXPECT_EQ(transport.NumerosProfesseur, (TCardinalDynArray{3, 3}));
    EXPECT_EQ(transport.NumerosSalle, (TCardinalDynArray{7, 2}));
    EXPECT_EQ(transport.NumerosClasse, (TCardinalDynArray{9}));
    EXPECT_TRUE(transport.NumerosGroupe.empty() && transport.NumerosPartieDivision.empty());
    ASSERT_EQ(transport.Permutation.size(), 5u);
    EXPECT_EQ(transport.Permutation[2].Genre, Salle);
    EXPECT_EQ(transport.Permutation[2].Indice, 1u);
    EXPECT_EQ(TGenreRessourceEtNumeroDynArray(transport), liste);

    const TypeRecNumerosRessourcesParGenre vide{TGenreRessourceEtNumeroDynArray()};
    EXPECT_TRUE(vide.Permutation.empty() && vide.NumerosSalle.empty());
    EXPECT_TRUE(TGenreRessourceEtNumeroDynArray(vide).empty());
}

TEST(GenreRessource, PerKindTableHasNoListForm) {
    TypeTableauNumerosRessourcesParGenre tableau;
    tableau[Groupe] = {4, 5};
    const TypeRecNumerosRessourcesParGenre transport(tableau);
    EXPECT_EQ(transport.NumerosGroupe, (TCardinalDynArray{4, 5}));
    EXPECT_TRUE(transport.Permutation.empty());
    EXPECT_TRUE(TGenreRessourceEtNumeroDynArray(transport).empty());
    EXPECT_EQ(TypeTableauNumerosRessourcesParGenre(transport)[Groupe], (TCardinalDynArray{4, 5}));
    // A permutation that points past its kind's array reads nothing beyond it.
    TypeRecNumerosRessourcesParGenre abime = transport;
    abime.Permutation = {{Groupe, 1}, {Groupe, 9}, {TypeGenreRessource(7), 0}};
    EXPECT_EQ(TGenreRessourceEtNumeroDynArray(abime), Liste({{Groupe, 5}}));
}

TEST(GenreRessource, PairsOrderByKindThenNumber) {
    EXPECT_TRUE(InitGenreRessourceEtNumero(Professeur, 9) < InitGenreRessourceEtNumero(Groupe, 1));
    EXPECT_TRUE(InitGenreRessourceEtNumero(Salle, 1) < InitGenreRessourceEtNumero(Salle, 2));
    EXPECT_EQ(InitGenreRessourceEtNumero(Classe, 4), (TypeGenreRessourceEtNumero{Classe, 4}));
    EXPECT_EQ(GenreRessourceEnGenreArticleDispo(PartieDivision), GA_Professeur);
    EXPECT_EQ(GenreRessourceEnGenreArticleDispo(Groupe), GA_Professeur);
    EXPECT_EQ(GenreRessourceEnGenreArticleDispo(Classe), GA_Classe);
    EXPECT_EQ(GenreRessourceEnGenreArticleDispo(Salle), GA_Salle);
}

TEST(GenreRessource, WeeksPerResource) {
    TDomaineParRessource domaines;
    TypeDomaine a, b;
    a.AjouterIntervalle(1, 5);
    b.AjouterIntervalle(4, 10);
    domaines.Ajouter(Salle, 3, a);
    EXPECT_EQ(domaines.at({Salle, 3}), a);
    domaines.Ajouter(Salle, 3, b);
    TypeDomaine union_;
    union_.AjouterIntervalle(1, 10);
    EXPECT_EQ(domaines.at({Salle, 3}), union_);
    domaines.Enlever(Professeur, 3, a); // absent: nothing
    EXPECT_EQ(domaines.size(), 1u);
    domaines.Enlever(Salle, 3, a);
    TypeDomaine reste;
    reste.AjouterIntervalle(6, 10);
    EXPECT_EQ(domaines.at({Salle, 3}), reste);
    domaines.Enlever(Salle, 3, CDomainePlein);
    EXPECT_EQ(domaines.count({Salle, 3}), 0u);
}

TEST(GenreRessource, SetsAndListsPerKind) {
    TypeTableauDeRessources a, b;
    a[Classe].Add(4);
    b[Classe].Add(4);
    EXPECT_EQ(ComparerEnsemblesParGenreRessource(a, b), 0);
    b[Salle].Add(1);
    EXPECT_NE(ComparerEnsemblesParGenreRessource(a, b), 0);
    ViderEnsemblesParGenreRessource(b);
    EXPECT_EQ(b[Classe].Count(), 0);

    TypeListesParGenreRessource x, y;
    x[Groupe].Append({3, 1, 3});
    y[Groupe].Append({1, 3, 3});
    EXPECT_TRUE(ListesParGenreRessourceEgales(x, y));
    y[Groupe].Append(1);
    EXPECT_FALSE(ListesParGenreRessourceEgales(x, y));
    y[Groupe].Delete(-1);
    y[Salle].Append(2);
    EXPECT_FALSE(ListesParGenreRessourceEgales(x, y));
}

} // namespace
