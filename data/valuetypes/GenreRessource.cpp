#include "data/valuetypes/GenreRessource.h"

#include <algorithm>

template struct TypeCollectionDe<TypeGenreRessourceEtNumero>;
template struct TypeEnsembleDe<TypeGenreRessourceEtNumero>;
template struct TypeListeDe<TypeGenreRessourceEtNumero>;

TypeGenreRessourceEtNumero InitGenreRessourceEtNumero(TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeGenreRessourceEtNumero r;
    r.Init(AGenre, ANumero);
    return r;
}

TCardinalDynArray& TypeRecNumerosRessourcesParGenre::NumerosDuGenre(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur:
        return NumerosProfesseur;
    case Groupe:
        return NumerosGroupe;
    case Classe:
        return NumerosClasse;
    case PartieDivision:
        return NumerosPartieDivision;
    case Salle:
    default:
        return NumerosSalle;
    }
}

const TCardinalDynArray& TypeRecNumerosRessourcesParGenre::NumerosDuGenre(TypeGenreRessource AGenre) const {
    return const_cast<TypeRecNumerosRessourcesParGenre*>(this)->NumerosDuGenre(AGenre);
}

TypeRecNumerosRessourcesParGenre::TypeRecNumerosRessourcesParGenre(const TGenreRessourceEtNumeroDynArray& AListe) {
    Permutation.resize(AListe.size());
    for (size_t i = 0; i < AListe.size(); ++i) {
        TCardinalDynArray& numeros = NumerosDuGenre(AListe[i].Genre);
        Permutation[i] = {AListe[i].Genre, uint32_t(numeros.size())};
        numeros.push_back(AListe[i].Numero);
    }
}

TypeRecNumerosRessourcesParGenre::TypeRecNumerosRessourcesParGenre(
    const TypeTableauNumerosRessourcesParGenre& ATableau) {
    for (TypeGenreRessource g : TEnumInfo<TypeGenreRessource>::Valeurs) NumerosDuGenre(g) = ATableau[g];
}

TypeRecNumerosRessourcesParGenre::operator TGenreRessourceEtNumeroDynArray() const {
    TGenreRessourceEtNumeroDynArray liste;
    liste.reserve(Permutation.size());
    for (const TypeGenreRessourceEtIndice& p : Permutation) {
        if (size_t(p.Genre) >= NombreGenresRessource) continue;
        const TCardinalDynArray& numeros = NumerosDuGenre(p.Genre);
        if (p.Indice < numeros.size()) liste.push_back(InitGenreRessourceEtNumero(p.Genre, numeros[p.Indice]));
    }
    return liste;
}

TypeRecNumerosRessourcesParGenre::operator TypeTableauNumerosRessourcesParGenre() const {
    TypeTableauNumerosRessourcesParGenre tableau;
    for (TypeGenreRessource g : TEnumInfo<TypeGenreRessource>::Valeurs) tableau[g] = NumerosDuGenre(g);
    return tableau;
}

void InitEnsemblesParGenreRessource(TypeTableauDeRessources& ATableau) {
    for (TypeEnsembleCardinal& e : ATableau) e.Clear();
}

void ViderEnsemblesParGenreRessource(TypeTableauDeRessources& ATableau) {
    InitEnsemblesParGenreRessource(ATableau);
}

int32_t ComparerEnsemblesParGenreRessource(const TypeTableauDeRessources& A, const TypeTableauDeRessources& B) {
    for (TypeGenreRessource g : TEnumInfo<TypeGenreRessource>::Valeurs)
        if (const int32_t c = TypeEnsembleCardinal::CompareTotal(A[g], B[g])) return c;
    return 0;
}

bool ListesParGenreRessourceEgales(const TypeListesParGenreRessource& A, const TypeListesParGenreRessource& B) {
    for (TypeGenreRessource g : TEnumInfo<TypeGenreRessource>::Valeurs) {
        if (A[g].Count() != B[g].Count()) return false;
        TypeListeCardinal a = A[g], b = B[g];
        a.SortInPlace();
        b.SortInPlace();
        if (!(a == b)) return false;
    }
    return true;
}

TypeGenreArticleDispo GenreRessourceEnGenreArticleDispo(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Classe:
        return GA_Classe;
    case Salle:
        return GA_Salle;
    default:
        return GA_Professeur;
    }
}

void TDomaineParRessource::Ajouter(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine) {
    auto it = find(ARessource);
    if (it != end())
        it->second = it->second + ADomaine;
    else
        emplace(ARessource, ADomaine);
}

void TDomaineParRessource::Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    Ajouter(TypeGenreRessourceEtNumeroPacked{AGenre, ANumero}, ADomaine);
}

void TDomaineParRessource::Enlever(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine) {
    auto it = find(ARessource);
    if (it == end()) return;
    const TypeDomaine reste = it->second - ADomaine;
    if (reste.EstVide())
        erase(it);
    else
        it->second = reste;
}

void TDomaineParRessource::Enlever(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    Enlever(TypeGenreRessourceEtNumeroPacked{AGenre, ANumero}, ADomaine);
}
