#pragma once
// The typed layer over the engine: one-line wrappers that give the row type back to the
// callers. Every table class of a base is instantiated over its row type, so nothing here
// holds machinery of its own.

#include "data/xi/IndexComparaison.h"
#include "data/xi/XiCourant.h"

#include <vector>

// The current-article manager with its window record.
template <class T>
class TGestionCourant : public TGestionCourant_ {
public:
    explicit TGestionCourant(TXi* ATable) : TGestionCourant_(ATable) { FPointeurFenetre = &Contenu; }

    T Contenu{};
};

// A comparison index with typed searches.
template <class T>
class TIndexComparaison : public TIndexComparaison_ {
public:
    using TIndexComparaison_::TIndexComparaison_;

    uint32_t Chercher(const T& ACle, int32_t N = 0) { return TIndexComparaison_::Chercher(&ACle, N); }
    int32_t ChercherRang(const T& ACle, int32_t N, bool& ATrouve) {
        return TIndexComparaison_::ChercherRang(&ACle, N, ATrouve);
    }
    int32_t CompterEgaux(const T& ACle, int32_t N, int32_t& APremierRang) {
        return TIndexComparaison_::CompterEgaux(&ACle, N, APremierRang);
    }
    void NumerosCorrespondants(const T& ACle, int32_t N, std::vector<uint32_t>& ANumeros) {
        TIndexComparaison_::NumerosCorrespondants(&ACle, N, ANumeros);
    }
    int32_t NombreCorrespondants(const T& ACle, int32_t N = 0) {
        return TIndexComparaison_::NombreCorrespondants(&ACle, N);
    }
    using TIndexComparaison_::Chercher;
    using TIndexComparaison_::ChercherRang;
    using TIndexComparaison_::CompterEgaux;
    using TIndexComparaison_::NombreCorrespondants;
    using TIndexComparaison_::NumerosCorrespondants;
};

// A typed walk over an index. At the end of the walk, Article() is the default article.
template <class T>
class TParcoursIndex {
public:
    void Debut(TIndexXi* AIndex) { ParcoursIndexDebut(FParcours, AIndex); }
    bool DepuisCle(TIndexComparaison_* AIndex, const T& ACle, int32_t N = 0) {
        return ParcoursIndexDepuisCle(FParcours, AIndex, &ACle, N);
    }
    bool Suivant() {
        const bool encore = ParcoursIndexSuivant(FParcours);
        FArticle = static_cast<TArticle<T>*>(FParcours.FTable->GetArticle(FParcours.FNumero, 2));
        return encore;
    }
    bool SuivantEtLire(T& ARecord) {
        const bool encore = Suivant();
        if (encore) ARecord = FArticle->Contenu();
        return encore;
    }
    const T& Article() const { return FArticle->Contenu(); }
    uint32_t Numero() const { return FParcours.FNumero; }
    int32_t Rang() const { return FParcours.FRang; }

private:
    TypeParcoursIndex FParcours;
    TArticle<T>* FArticle = nullptr;
};
