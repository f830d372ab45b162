#include "tables/schoollife/TableBrv_LettreType.h"

#include "tables/establishment/TableCP_FichierExterne.h"

TLX_CLASS_IMPL(TXiLettreType)

String TXiLettreType::RepertoireLettresTypes() {
    return FichiersExternes() ? FichiersExternes()->GetRepertoireRacine(GenreFichierLettresTypes) : String();
}

String TXiLettreType::RepertoireOriginaux() {
    return FichiersExternes() ? FichiersExternes()->GetRepertoireRacine(GenreFichierOriginaux) : String();
}
