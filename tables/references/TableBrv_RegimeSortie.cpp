#include "tables/references/TableBrv_RegimeSortie.h"

#include "tables/pattern/NumerosReserves.h"

TLX_CLASS_IMPL(TXiRegimeSortie_Base)
TLX_CLASS_IMPL(TXiRegimeSortie)

TXiRegimeSortie::TXiRegimeSortie() {
    SuivreNumerosReserves(this, {&FNumeroRegimeSortieParDefaut});
}

void TXiRegimeSortie::Vider() {
    TXiRegimeSortie_Base::Vider();
    FNumeroRegimeSortieParDefaut = 0;
}

void TXiRegimeSortie::SetNumeroRegimeSortieParDefaut(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FNumeroRegimeSortieParDefaut = ANumero;
}

uint32_t TXiRegimeSortie::TrouverOuCreerRegimeSortieParDefaut(bool ARechercheSeule) {
    TypeRegimeSortie regime{};
    uint32_t numero = IndexCode->Chercher(regime);
    if (numero == 0 && !ARechercheSeule) numero = CreerArticle(regime);
    SetNumeroRegimeSortieParDefaut(numero);
    return numero;
}
