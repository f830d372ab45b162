#include "data/settings/Type_Diagnostic.h"

namespace {
constexpr TypeDiagnostic Voyageurs[] = {DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                                        DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours,
                                        DiagRecreation};
} // namespace

int64_t TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(const TypeDiagnostics& AEnsemble) {
    int64_t valeur = 0;
    for (size_t bit = 0; bit < std::size(Voyageurs); ++bit)
        if (AEnsemble.Contains(Voyageurs[bit])) valeur |= int64_t(1) << bit;
    return valeur;
}

TypeDiagnostics TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(int64_t AValeur) {
    TypeDiagnostics ensemble;
    for (size_t bit = 0; bit < std::size(Voyageurs); ++bit)
        if (AValeur >> bit & 1) ensemble.Include(Voyageurs[bit]);
    return ensemble;
}
