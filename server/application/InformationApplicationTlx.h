#pragma once
// The application information of this product: version 22.0.1.11 of "TLX", year 2012.

#include "server/application/InformationApplication.h"

class TInformationApplicationTlx : public TInformationApplicationCustomBrv {
    TLX_CLASS(TInformationApplicationTlx, TInformationApplicationCustomBrv)
public:
    using TInformationApplicationCustomBrv::TInformationApplicationCustomBrv;

    void GetVersionProduit(TypeVersion& AVersion, String& AAnnee, String& ANomApplication) override;
};
