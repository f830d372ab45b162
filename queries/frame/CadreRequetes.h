#pragma once
// What every query object shares. A query object (TRequetesXi, data/xi/BaseXi.h) is the read
// side of one area of a base: its constructor keeps, as fields in constructor order, the
// tables, settings blocks and query objects it reads (not owned), and computes nothing. It
// never changes a table nor moves a current article, so it can run at any moment and sees
// the tables as they stand. The base owns it (no reference counting).
//
//     class TRequetesExemple : public TRequetesXi {
//     public:
//         TRequetesExemple(TXiCours* ACours, TParametresAnnee* AAnnee) : FCours(ACours), FAnnee(AAnnee) {}
//         TypeDomaine Semaines() { return FSemaines.Valeur([this] { return CalculerSemaines(); }); }
//         bool InvaliderSemaines() { return FSemaines.Invalider(); }
//     private:
//         TXiCours* FCours;  TParametresAnnee* FAnnee;
//         TCacheRequete<TypeDomaine> FSemaines;
//     };
//
// A cache is a derived value with a flag telling whether it is computed: filled on first use
// (or by an explicit computation) and dropped only by its invalidation, which the code that
// changes its inputs calls; no query object listens to table changes.
//
// The key walk visits, in index order, the articles whose leading key fields equal those of
// a key record; the equal-key look-up is the index's NumerosCorrespondants.

#include "data/xi/BaseXi.h"
#include "data/xi/XiTypes.h"

#include <utility>

// The base of the display-side query objects.
class TRequetesVisu : public TRequetesXi {
    TLX_CLASS(TRequetesVisu, TRequetesXi)
};

template <class T>
class TCacheRequete {
public:
    // The value, computed by ACalcul when it is not.
    template <class F>
    const T& Valeur(F&& ACalcul) {
        if (!FCalcule) Definir(std::forward<F>(ACalcul)());
        return FValeur;
    }
    void Definir(T AValeur) {
        FValeur = std::move(AValeur);
        FCalcule = true;
    }
    // Whether it was computed; it is not any more.
    bool Invalider() { return std::exchange(FCalcule, false); }
    bool EstCalcule() const { return FCalcule; }
    // The value held, whether computed or not (T's empty value before the first computation).
    const T& ValeurTenue() const { return FValeur; }

private:
    T FValeur{};
    bool FCalcule = false;
};

// The articles whose N leading key fields (0: all) equal those of the key.
//
//     TypeCours cle{};  cle.NumeroMatiere = m;
//     for (TParcoursCle<TypeCours> p(table->IndexMatiere, cle, 1); p.Suivant();) ... p.Article() ...
template <class T>
class TParcoursCle {
public:
    TParcoursCle(TIndexComparaison<T>* AIndex, const T& ACle, int32_t N = 0)
        : FIndex(AIndex), FCle(ACle), FN(N) {
        FParcours.DepuisCle(AIndex, FCle, N);
    }
    bool Suivant() {
        FEnCours =
            FEnCours && FParcours.Suivant() && FIndex->ComparerCles(&FParcours.Article(), &FCle, FN) == 0;
        return FEnCours;
    }
    bool SuivantEtLire(T& ARecord) {
        if (!Suivant()) return false;
        ARecord = FParcours.Article();
        return true;
    }
    const T& Article() const { return FParcours.Article(); }
    uint32_t Numero() const { return FEnCours ? FParcours.Numero() : 0; }

private:
    TIndexComparaison<T>* FIndex;
    T FCle;
    int32_t FN;
    TParcoursIndex<T> FParcours;
    bool FEnCours = true;
};
