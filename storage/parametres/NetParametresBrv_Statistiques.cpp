// "STAT": string tag | Boolean gaps around the lunch break count for teachers | Boolean for
// classes.

#include "data/settings/ParametresBrv_Statistiques.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresStatistiques, TParametresStatistiques)

void TNetParametresStatistiques::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    AFormateur->WriteBool(FParametresBloc->CompterTrousAutourDPProf());
    AFormateur->WriteBool(FParametresBloc->CompterTrousAutourDPClasse());
}

void TNetParametresStatistiques::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    FParametresBloc->SetCompterTrousAutourDPProf(LireBooleen(AFormateur));
    FParametresBloc->SetCompterTrousAutourDPClasse(LireBooleen(AFormateur));
}
