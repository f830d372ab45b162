#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"

#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TXiRelationEleveJeuCoefficient_Base)
TLX_CLASS_IMPL(TXiRelationEleveJeuCoefficient)

TXiRelationEleveJeuCoefficient_Base::TXiRelationEleveJeuCoefficient_Base(TXiEleve* AEleves,
                                                                         TXiJeuCoefficient* AJeux,
                                                                         TXiPeriodeNotation* APeriodes)
    : FEleves(AEleves), FJeux(AJeux), FPeriodes(APeriodes) {
    IndexElevePeriode = DeclarerIndex(true, {u"NumeroEleve", u"NumeroPeriodeNotation"});
    IndexPeriodeEleve = DeclarerIndex(false, {u"NumeroPeriodeNotation", u"NumeroEleve"});
    IndexJeuEleve = DeclarerIndex(false, {u"NumeroJeuCoefficient", u"NumeroEleve"});
}

void TXiRelationEleveJeuCoefficient_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FJeux) DeclarerReferencement(u"NumeroJeuCoefficient", FJeux, false);
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, false);
}

uint32_t TXiRelationEleveJeuCoefficient::NumeroDeRelation(uint32_t AEleve, uint32_t APeriode) {
    TypeRelationEleveJeuCoefficient cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroPeriodeNotation = APeriode;
    return IndexElevePeriode->Chercher(cle);
}
