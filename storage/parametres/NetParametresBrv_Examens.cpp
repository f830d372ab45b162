// The blocks of the national exam and of the administration's data:
//   "BRE":  string tag | Cardinal general rounding | canary | Cardinal, Cardinal thresholds of
//           automatic assignment (mastery, opinion) | canary | Boolean hide the history of arts
//   "EXP":  string tag | Cardinal export of uncalculated marks | Boolean optional marks
//   "PGEP": string tag | Boolean MEF conformity | Cardinal next service number |
//           Boolean base created from PROECO (bases before 22: one more Cardinal, dropped)
// Enumerations stored as Cardinals are read back from their low byte.

#include "data/settings/ParametresBrv_Brevet.h"
#include "data/settings/ParametresBrv_ExportNotanet.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresBrevet, TParametresBrevet)
TLX_NET_PARAMETRES_IMPL(TNetParametresExportNotanet, TParametresExportNotanet)
TLX_NET_PARAMETRES_IMPL(TNetParametresGEP, TParametresGEP)

void TNetParametresBrevet::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresBrevet::TValeurs& v = FParametresBloc->Valeurs();
    AFormateur->WriteCardinal(uint32_t(v.ArrondiGeneral));
    EcrireCanary(AFormateur);
    AFormateur->WriteCardinal(v.SeuilsAffectationMaitrise[Aff_Auto_MaitriseA2]);
    AFormateur->WriteCardinal(v.SeuilsAffectationMaitrise[Aff_Auto_Avis]);
    EcrireCanary(AFormateur);
    AFormateur->WriteBool(v.MasquerMatiereHistoireDesArts);
}

void TNetParametresBrevet::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresBrevet& p = *FParametresBloc;
    p.SetArrondiGeneral(Type_Arrondi::TypeArrondi(uint8_t(LireCardinal(AFormateur))));
    LireCanary(AFormateur);
    p.SetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, LireCardinal(AFormateur));
    p.SetSeuilAffectationMaitrise(Aff_Auto_Avis, LireCardinal(AFormateur));
    LireCanary(AFormateur);
    p.SetMasquerMatiereHistoireDesArts(LireBooleen(AFormateur));
}

void TNetParametresExportNotanet::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    AFormateur->WriteCardinal(uint32_t(FParametresBloc->OptionExportMMNonCalculees()));
    AFormateur->WriteBool(FParametresBloc->OptionExportMMFacultative());
}

void TNetParametresExportNotanet::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    FParametresBloc->SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees(uint8_t(LireCardinal(AFormateur))));
    FParametresBloc->SetOptionExportMMFacultative(LireBooleen(AFormateur));
}

void TNetParametresGEP::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    AFormateur->WriteBool(FParametresBloc->ConformiteMEFSDepuisGEP());
    AFormateur->WriteCardinal(FParametresBloc->NumeroServiceGEPAGenerer());
    AFormateur->WriteBool(FParametresBloc->BaseCreeeAPartirDePROECO());
}

void TNetParametresGEP::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    FParametresBloc->SetConformiteMEFSDepuisGEP(LireBooleen(AFormateur));
    FParametresBloc->SetNumeroServiceGEPAGenerer(LireCardinal(AFormateur));
    FParametresBloc->SetBaseCreeeAPartirDePROECO(LireBooleen(AFormateur));
    if (VersionInferieureA({22})) LireCardinal(AFormateur);
}
