#include "queries/etablissement/RequetesSconet.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"

#include <random>

TLX_CLASS_IMPL(TRequetesSconet)

namespace {

constexpr uint32_t DecalageIdPrv = 100000;
constexpr uint32_t EssaisIdPrv = 100000;

// Whether no other row of the table has the identifier X nor X shifted.
template <class T, class TTable>
bool IdPrvLibre(TTable* ATable, uint32_t ANumero, uint32_t X) {
    if (X >= DecalageIdPrv) return false;
    for (uint32_t valeur : {X, X + DecalageIdPrv}) {
        T cle{};
        cle.IdPrv = valeur;
        for (uint32_t n : ATable->IndexIdPrv->NumerosCorrespondants(cle, 1))
            if (n != ANumero) return false;
    }
    return true;
}

template <class T, class TTable>
uint32_t IdPrvDe(TTable* ATable, uint32_t ANumero, bool& AExistant) {
    AExistant = false;
    T ligne;
    if (!ATable->TryLireArticle(ANumero, ligne)) return TRequetesSconet::IdPrvAucun;
    if (ligne.IdPrv < DecalageIdPrv) {
        AExistant = true;
        return ligne.IdPrv;
    }
    const uint32_t candidat = ligne.IdPrv == TRequetesSconet::IdPrvAucun ? ligne.Ident : ligne.IdPrv % DecalageIdPrv;
    if (IdPrvLibre<T>(ATable, ANumero, candidat)) return candidat;
    // Not a secret: any spread of the candidates does.
    static std::minstd_rand alea(std::random_device{}());
    for (uint32_t essai = 0; essai < EssaisIdPrv; ++essai) {
        const uint32_t x = uint32_t(alea() % DecalageIdPrv);
        if (IdPrvLibre<T>(ATable, ANumero, x)) return x;
    }
    return TRequetesSconet::IdPrvAucun;
}

} // namespace

uint32_t TRequetesSconet::IdPrvResponsable(uint32_t AResponsable, bool& AExistant) {
    return IdPrvDe<TypeResponsable>(FResponsables, AResponsable, AExistant);
}

uint32_t TRequetesSconet::IdPrvEleve(uint32_t AEleve, bool& AExistant) {
    return IdPrvDe<TypeEleve>(FEleves, AEleve, AExistant);
}
