#include "tables/orientation/TableBrv_RelationSpeOption.h"

#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Spe.h"

TLX_CLASS_IMPL(TXiRelationSpecialiteOption_Base)
TLX_CLASS_IMPL(TXiRelationSpecialiteOption)

TXiRelationSpecialiteOption_Base::TXiRelationSpecialiteOption_Base(TXiOption* AOptions,
                                                                   TXiSpecialite* ASpecialites)
    : FOptions(AOptions), FSpecialites(ASpecialites) {
    IndexSpecialiteOption = DeclarerIndex(true, {u"NumeroSpecialite", u"NumeroOption"});
    IndexOptionSpecialite = DeclarerIndex(false, {u"NumeroOption", u"NumeroSpecialite"});
}

void TXiRelationSpecialiteOption_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FOptions) DeclarerReferencement(u"NumeroOption", FOptions, false);
    if (FSpecialites) DeclarerReferencement(u"NumeroSpecialite", FSpecialites, false);
}

uint32_t TXiRelationSpecialiteOption::RelationPourSpecialiteEtOption(uint32_t ASpecialite, uint32_t AOption) {
    TypeRelationSpecialiteOption cle{};
    cle.NumeroSpecialite = ASpecialite;
    cle.NumeroOption = AOption;
    return IndexSpecialiteOption->Chercher(cle);
}
