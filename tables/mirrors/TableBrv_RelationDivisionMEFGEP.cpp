#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"

#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"

TLX_CLASS_IMPL(TXiRelationDivisionMEFGEP_Base)
TLX_CLASS_IMPL(TXiRelationDivisionMEFGEP)

TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base(TXiDivisionGEP* ADivisions, TXiMEFGEP* AMEF)
    : FDivisions(ADivisions), FMEF(AMEF) {
    IndexDivisionMEF = DeclarerIndex(true, {u"NumeroDivision", u"NumeroMEF"});
    IndexMEFDivision = DeclarerIndex(false, {u"NumeroMEF", u"NumeroDivision"});
}

void TXiRelationDivisionMEFGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDivisions) DeclarerReferencement(u"NumeroDivision", FDivisions, false);
    if (FMEF) DeclarerReferencement(u"NumeroMEF", FMEF, false);
}

uint32_t TXiRelationDivisionMEFGEP::LienDivisionMEF(uint32_t ADivision, uint32_t AMEF) {
    TypeRelationDivisionMEFGEP cle{};
    cle.NumeroDivision = ADivision;
    cle.NumeroMEF = AMEF;
    return IndexDivisionMEF->Chercher(cle);
}

std::vector<uint32_t> TXiRelationDivisionMEFGEP::MEFsDeDivision(uint32_t ADivision) {
    std::vector<uint32_t> mef;
    for (uint32_t lien : LiensDeDivision(ADivision))
        mef.push_back(GetArticleExistant(lien)->Contenu().NumeroMEF);
    return mef;
}
