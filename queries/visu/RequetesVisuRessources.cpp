#include "queries/visu/RequetesVisuRessources.h"

#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/timetable/TableBrv_Groupe.h"

TLX_CLASS_IMPL(TRequetesVisuCoursPrevisionnel)
TLX_CLASS_IMPL(TRequetesVisuDossier)
TLX_CLASS_IMPL(TRequetesVisuGroupe)
TLX_CLASS_IMPL(TRequetesVisuGroupeGEP)
TLX_CLASS_IMPL(TRequetesVisuJour)
TLX_CLASS_IMPL(TRequetesVisuNiveau)
TLX_CLASS_IMPL(TRequetesVisuOption)
TLX_CLASS_IMPL(TRequetesVisuPublicationSurInternet)
TLX_CLASS_IMPL(TRequetesVisuQuestionnaire)
TLX_CLASS_IMPL(TRequetesVisuRencontre)

String TRequetesVisuGroupe::NomGroupe(uint32_t ANumero) const {
    TypeGroupe groupe{};
    return ANumero != 0 && FGroupes->TryLireArticle(ANumero, groupe) ? groupe.NomVarenta : String();
}

String TRequetesVisuGroupeGEP::NomGroupeGEP(uint32_t ANumero) const {
    TypeGroupeGEP groupe{};
    return ANumero != 0 && FGroupes->TryLireArticle(ANumero, groupe) ? groupe.Nom : String();
}
