#include "data/xi/IndexXi.h"

TLX_CLASS_IMPL(TIndexXi)
TLX_CLASS_IMPL(TIndexCreation_)

TIndexXi::TIndexXi(TXi* ATable, TFonctionComparaisonXi AFonction, void* ADonnee, TObject* AObjetPossede)
    : THookXi(ATable), FObjetPossede(AObjetPossede), FFonction(AFonction), FDonnee(ADonnee) {}

TIndexXi::~TIndexXi() = default;

String TIndexXi::ToString() const {
    const String objet = TexteObjetPossede();
    return objet.empty() ? ClassName() : ClassName() + u" " + objet;
}

// TIndexCreation_ ---------------------------------------------------------------------------

uint32_t TIndexCreation_::NumeroDeRang(int32_t ARang) {
    if (ARang <= 0 || uint32_t(ARang) > FTable->NombreArticles()) return 0;
    return FTable->NumerosLibres().NonLibreDeRang(uint32_t(ARang));
}

int32_t TIndexCreation_::RangDeNumero(uint32_t ANumero) {
    if (!FTable->Existe(ANumero)) return 0;
    return int32_t(ANumero - FTable->NumerosLibres().NombreAvant(ANumero));
}

void TIndexCreation_::SuivantDansIndex(int32_t& ARang, uint32_t& ANumero) {
    ++ARang;
    ANumero = NumeroDeRang(ARang);
}

void TIndexCreation_::NumerosDansOrdre(std::vector<uint32_t>& ANumeros) {
    FTable->TousLesNumeros(ANumeros);
}

int32_t TIndexCreation_::NombreDansIndex() {
    return int32_t(FTable->NombreArticles());
}
