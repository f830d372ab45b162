#include "storage/ContexteSerialisationNetBase.h"

#include "data/persistence/NetBase.h"

TLX_CLASS_IMPL(TContexteSerialisationNetBase)

TContexteSerialisationNetBase::TContexteSerialisationNetBase(TNetBase* ANetBase) : FNetBase(ANetBase) {
    SetObjet(TNetBase::SNomContexte, ANetBase);
    SetObjet(SNomBaseXi, ANetBase ? ANetBase->BaseXi() : nullptr);
}

TObject* TContexteSerialisationNetBase::GetObjet(const String& ANom) {
    if (FNetBase)
        if (TCustomNetDonnee* donnee = FNetBase->GetNetDonneeParNom(ANom)) return donnee;
    return TContexteSerialisation::GetObjet(ANom);
}
