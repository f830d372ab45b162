// "CTCT": string tag | string the telephone prefix.

#include "data/settings/ParametresBrv_Contact.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresContact, TParametresContact)

void TNetParametresContact::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    AFormateur->WriteString(FParametresBloc->IndicatifTelephonique());
}

void TNetParametresContact::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    FParametresBloc->SetIndicatifTelephonique(LireChaine(AFormateur));
}
