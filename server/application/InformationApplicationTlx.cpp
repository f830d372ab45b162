#include "server/application/InformationApplicationTlx.h"

TLX_CLASS_IMPL(TInformationApplicationTlx)

void TInformationApplicationTlx::GetVersionProduit(TypeVersion& AVersion, String& AAnnee,
                                                   String& ANomApplication) {
    AVersion = TypeVersion({22, 0, 1, 11}, u"TLX");
    AAnnee = TexteAnnee(PVQ_TLX, 22);
    ANomApplication = u"TLX";
}
