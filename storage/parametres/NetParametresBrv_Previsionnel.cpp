// "PRV": string tag | Boolean CalculParClassePrev | Cardinal the hidden columns (set, bit n for
// ordinal n) | TDateTime DateDerniereRecup (the three: the preferences, at once) |
// Boolean AffecterServicesSansDiscipline | Boolean TenirCompteIndisposRepartition |
// Real TotalDGH | Real TotalHS | Cardinal pupils per class | Cardinal pupils per group.

#include "data/settings/ParametresBrv_Previsionnel.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresPrevisionnel, TParametresPrevisionnel)

void TNetParametresPrevisionnel::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresPrevisionnel::TValeurs& v = FParametresBloc->Valeurs();
    AFormateur->WriteBool(v.Preferences.CalculParClassePrev);
    AFormateur->WriteCardinal(TMethodesOptionsColService::EnsembleEnCardinal(v.Preferences.ColsMasquees));
    AFormateur->WriteDateTime(v.Preferences.DateDerniereRecup);
    AFormateur->WriteBool(v.AffecterServicesSansDiscipline);
    AFormateur->WriteBool(v.TenirCompteIndisposRepartition);
    AFormateur->WriteReal(v.TotalDGH.FValeur);
    AFormateur->WriteReal(v.TotalHS.FValeur);
    AFormateur->WriteCardinal(v.NombreElevesParClasseParDefaut);
    AFormateur->WriteCardinal(v.NombreElevesParGroupeParDefaut);
}

void TNetParametresPrevisionnel::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresPrevisionnel& p = *FParametresBloc;
    TypePreferencesPrev preferences;
    preferences.CalculParClassePrev = LireBooleen(AFormateur);
    preferences.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(LireCardinal(AFormateur));
    preferences.DateDerniereRecup = LireDateTime(AFormateur);
    p.SetPreferences(preferences);
    p.SetAffecterServicesSansDiscipline(LireBooleen(AFormateur));
    p.SetTenirCompteIndisposRepartition(LireBooleen(AFormateur));
    p.SetTotalDGH(TypeDuree(LireReal(AFormateur)));
    p.SetTotalHS(TypeDuree(LireReal(AFormateur)));
    p.SetNombreElevesParClasseParDefaut(LireCardinal(AFormateur));
    p.SetNombreElevesParGroupeParDefaut(LireCardinal(AFormateur));
}
