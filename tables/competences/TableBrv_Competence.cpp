#include "tables/competences/TableBrv_Competence.h"

#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"

TLX_CLASS_IMPL(TXiCompetence_Base)
TLX_CLASS_IMPL(TXiCompetence)

TXiCompetence_Base::TXiCompetence_Base(TXiElementPilierDeCompetence* AElements) : FElements(AElements) {
    IndexElementOrdre = DeclarerIndex(true, {u"NumeroElementPilierDeCompetence", u"Ordre"});
    IndexElementCode = DeclarerIndex(false, {u"NumeroElementPilierDeCompetence", u"CodeReference"});
    IndexIdCompetence = DeclarerIndex(true, {u"IdCompetence"});
    IndexIdLPC = DeclarerIndexFiltre({u"IdLPC"});
}

void TXiCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FElements) DeclarerReferencement(u"NumeroElementPilierDeCompetence", FElements, false);
}

bool TXiCompetence::EstModifiable(uint32_t ANumero) {
    return !FElements ||
           FElements->EstModifiable(GetArticle(ANumero, 2)->Contenu().NumeroElementPilierDeCompetence);
}

bool TXiCompetence::EstSupprimable(uint32_t ANumero) {
    return !FElements ||
           FElements->EstSupprimable(GetArticle(ANumero, 2)->Contenu().NumeroElementPilierDeCompetence);
}

uint32_t TXiCompetence::ChercherCompetence(uint32_t AElement, int32_t AOrdre) {
    TypeCompetence cle{};
    cle.NumeroElementPilierDeCompetence = AElement;
    cle.Ordre = AOrdre;
    return IndexElementOrdre->Chercher(cle);
}

uint32_t TXiCompetence::ChercherParIdCompetence(const String& AIdCompetence) {
    TypeCompetence cle{};
    cle.IdCompetence = AIdCompetence;
    return IndexIdCompetence->Chercher(cle);
}

std::vector<uint32_t> TXiCompetence::NumerosCompetencesDeLElement(uint32_t AElement) {
    return NumerosParChamp(IndexElementOrdre, &TypeCompetence::NumeroElementPilierDeCompetence, AElement);
}

std::vector<uint32_t> TXiCompetence::NumerosCompetencesParCode(uint32_t AElement) {
    return NumerosParChamp(IndexElementCode, &TypeCompetence::NumeroElementPilierDeCompetence, AElement);
}

std::vector<uint32_t> TXiCompetence::NumerosCompetencesDePilierEtPalier(uint32_t APilier, uint32_t APalier) {
    std::vector<uint32_t> numeros;
    if (!FElements) return numeros;
    for (uint32_t element : FElements->NumerosElementsDePilierEtPalier(APilier, APalier)) {
        const std::vector<uint32_t> competences = NumerosCompetencesDeLElement(element);
        numeros.insert(numeros.end(), competences.begin(), competences.end());
    }
    return numeros;
}
