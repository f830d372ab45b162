#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include "tables/pattern/RechercheTolerante.h"

TLX_CLASS_IMPL(TXiPilierDeCompetence_Base)
TLX_CLASS_IMPL(TXiPilierDeCompetence)

TXiPilierDeCompetence_Base::TXiPilierDeCompetence_Base() {
    IndexCode = DeclarerIndex(true, {u"Code"});
    IndexCodeLibelle = DeclarerIndex(false, {u"Code", u"Libelle"});
    IndexOrdre = DeclarerIndex(true, {u"Ordre"});
}

uint32_t TXiPilierDeCompetence::ChercherParCode(const String& ACode, bool AApproche) {
    if (AApproche)
        return ChercherParNomTolerant<TypePilierDeCompetence, &TypePilierDeCompetence::Code>(IndexCode, ACode);
    TypePilierDeCompetence cle{};
    cle.Code = ACode;
    return IndexCode->Chercher(cle);
}

uint32_t TXiPilierDeCompetence::ChercherParOrdre(int32_t AOrdre) {
    TypePilierDeCompetence cle{};
    cle.Ordre = AOrdre;
    return IndexOrdre->Chercher(cle);
}

std::vector<uint32_t> TXiPilierDeCompetence::NumerosParOrdre() {
    std::vector<uint32_t> numeros;
    numeros.reserve(NombreArticles());
    auto parcours = IndexOrdre->GetEnumerator();
    while (parcours.Suivant()) numeros.push_back(parcours.Numero());
    return numeros;
}
