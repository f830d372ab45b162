#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"

#include "tables/schoollife/TableBrv_Sanction.h"

TLX_CLASS_IMPL(TXiRelationSanctionSanctionsPrecedentes_Base)
TLX_CLASS_IMPL(TXiRelationSanctionSanctionsPrecedentes)

TXiRelationSanctionSanctionsPrecedentes_Base::TXiRelationSanctionSanctionsPrecedentes_Base(
    TXiSanction* ASanctions)
    : FSanctions(ASanctions) {
    IndexSanctionPrecedente = DeclarerIndex(true, {u"NumeroSanction", u"NumeroSanctionPrecedente"});
    IndexPrecedente = DeclarerIndex(false, {u"NumeroSanctionPrecedente"});
}

void TXiRelationSanctionSanctionsPrecedentes_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FSanctions) {
        DeclarerReferencement(u"NumeroSanction", FSanctions, false);
        DeclarerReferencement(u"NumeroSanctionPrecedente", FSanctions, false);
    }
}

std::vector<uint32_t>
TXiRelationSanctionSanctionsPrecedentes::SanctionsPrecedentes(uint32_t ANumeroSanction) {
    std::vector<uint32_t> resultat;
    for (uint32_t n : RelationsDeSanction(ANumeroSanction))
        resultat.push_back(GetArticleExistant(n)->Contenu().NumeroSanctionPrecedente);
    return resultat;
}
