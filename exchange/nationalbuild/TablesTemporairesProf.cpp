#include "exchange/nationalbuild/TablesTemporairesProf.h"

#include <memory>

TLX_CLASS_IMPL(TXiInfosProfTemp)
TLX_CLASS_IMPL(TXiRelProfAHETemp)
TLX_CLASS_IMPL(TXiGradeProfTemp)

TXiInfosProfTemp::TXiInfosProfTemp() {
    IndexProf = DeclarerIndex(true, {u"NumeroProfGEP"});
}

TXiRelProfAHETemp::TXiRelProfAHETemp() {
    IndexProfAHE = DeclarerIndex(false, {u"NumeroProfGEP", u"NumeroAHE"});
}

TXiGradeProfTemp::TXiGradeProfTemp() {
    IndexCode = DeclarerIndex(false, {u"Code"});
}

namespace tables_temporaires_prof {

// Process-wide: one import at a time, on the main thread.
struct TTables {
    std::unique_ptr<TXiInfosProfTemp> Infos;
    std::unique_ptr<TXiRelProfAHETemp> RelationsAHE;
    std::unique_ptr<TXiGradeProfTemp> Grades;
};

TTables& Tables() {
    static TTables tables;
    return tables;
}

} // namespace tables_temporaires_prof

TXiInfosProfTemp* XiInfosProfTemp() {
    return tables_temporaires_prof::Tables().Infos.get();
}
TXiRelProfAHETemp* XiRelProfAHETemp() {
    return tables_temporaires_prof::Tables().RelationsAHE.get();
}
TXiGradeProfTemp* XiGradeProfTemp() {
    return tables_temporaires_prof::Tables().Grades.get();
}

void CreerTablesTemporairesProf() {
    LibererTablesTemporairesProf();
    tables_temporaires_prof::TTables& t = tables_temporaires_prof::Tables();
    t.Infos = std::make_unique<TXiInfosProfTemp>();
    t.RelationsAHE = std::make_unique<TXiRelProfAHETemp>();
    t.Grades = std::make_unique<TXiGradeProfTemp>();
}

void LibererTablesTemporairesProf() {
    tables_temporaires_prof::TTables& t = tables_temporaires_prof::Tables();
    t.Infos.reset();
    t.RelationsAHE.reset();
    t.Grades.reset();
}

uint32_t ChercherInfosProf(TypeInfosProfTemp& ACle) {
    TXiInfosProfTemp* table = XiInfosProfTemp();
    const uint32_t numero = table ? table->IndexProf->Chercher(ACle, 1) : 0;
    if (numero != 0) table->LireArticle(numero, ACle);
    return numero;
}

uint32_t ChercherGradeProf(TypeGradeProfTemp& ACle) {
    TXiGradeProfTemp* table = XiGradeProfTemp();
    const uint32_t numero = table ? table->IndexCode->Chercher(ACle, 1) : 0;
    if (numero != 0) table->LireArticle(numero, ACle);
    return numero;
}

std::vector<uint32_t> ArticlesRelProfAHE(TypeRelProfAHETemp& ACle) {
    std::vector<uint32_t> numeros;
    TXiRelProfAHETemp* table = XiRelProfAHETemp();
    if (!table) return numeros;
    table->IndexProfAHE->NumerosCorrespondants(ACle, 1, numeros);
    if (!numeros.empty()) table->LireArticle(numeros.front(), ACle);
    return numeros;
}
