#include "tables/web/TableBrv_InternetReponseQuest.h"

#include "tables/web/TableBrv_InternetInfosDiverses.h"

TLX_CLASS_IMPL(TXiInternetReponseQuest_Base)
TLX_CLASS_IMPL(TXiInternetReponseQuest)

TXiInternetReponseQuest_Base::TXiInternetReponseQuest_Base(TXiClientServeur_* AEleves,
                                                           TXiInternetInfosDiverses* AInfos)
    : FEleves(AEleves), FInfos(AInfos) {
    IndexInfoEleve = DeclarerIndex(true, {u"NumeroInternetInfosDiverses", u"NumeroEleve"});
    IndexEleveInfo = DeclarerIndex(false, {u"NumeroEleve", u"NumeroInternetInfosDiverses"});
}

void TXiInternetReponseQuest_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FInfos) DeclarerReferencement(u"NumeroInternetInfosDiverses", FInfos, false);
}

uint32_t TXiInternetReponseQuest::ReponseDe(uint32_t AInfo, uint32_t AEleve) {
    TypeInternetReponseQuest cle{};
    cle.NumeroInternetInfosDiverses = AInfo;
    cle.NumeroEleve = AEleve;
    return IndexInfoEleve->Chercher(cle);
}
