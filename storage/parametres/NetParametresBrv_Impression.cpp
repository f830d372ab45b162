// "IMP": string tag | Boolean print the general average | Boolean alarm on the number of
// pages | Cardinal its threshold | canary | Boolean, Cardinal, Cardinal printing of services
// on transcripts (annotation, options of a service, of a sub-service) | canary | canary |
// Boolean, Cardinal, Cardinal the same on report cards | canary

#include "data/settings/ParametresBrv_Impression.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresImpression, TParametresImpression)

void TNetParametresImpression::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresImpression::TValeurs& v = FParametresBloc->Valeurs();
    AFormateur->WriteBool(v.ImprimerMoyenneGenerale);
    AFormateur->WriteBool(v.ImpressionAlarmeSurNombrePages);
    AFormateur->WriteCardinal(v.ImpressionSeuilAlarmeSurNombrePages);
    EcrireCanary(AFormateur);
    AFormateur->WriteBool(v.ParamImpServicesReleve.ImprimerAnnotation);
    AFormateur->WriteCardinal(TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(v.ParamImpServicesReleve.OptionsService));
    AFormateur->WriteCardinal(
        TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(v.ParamImpServicesReleve.OptionsSousService));
    EcrireCanary(AFormateur);
    EcrireCanary(AFormateur);
    AFormateur->WriteBool(v.ParamImpBulletin.ImprimerAnnotation);
    AFormateur->WriteCardinal(TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(v.ParamImpBulletin.OptionsService));
    AFormateur->WriteCardinal(
        TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(v.ParamImpBulletin.OptionsSousService));
    EcrireCanary(AFormateur);
}

void TNetParametresImpression::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresImpression& p = *FParametresBloc;
    p.SetImprimerMoyenneGenerale(LireBooleen(AFormateur));
    p.SetImpressionAlarmeSurNombrePages(LireBooleen(AFormateur));
    p.SetImpressionSeuilAlarmeSurNombrePages(LireCardinal(AFormateur));
    LireCanary(AFormateur);
    const bool annotationReleve = LireBooleen(AFormateur);
    const auto serviceReleve = TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(LireCardinal(AFormateur));
    const auto sousServiceReleve = TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(LireCardinal(AFormateur));
    p.SetParamImpServicesReleve(annotationReleve, serviceReleve, sousServiceReleve);
    LireCanary(AFormateur);
    LireCanary(AFormateur);
    const bool annotationBulletin = LireBooleen(AFormateur);
    const auto serviceBulletin = TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(LireCardinal(AFormateur));
    const auto sousServiceBulletin =
        TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(LireCardinal(AFormateur));
    p.SetParamImpBulletin(annotationBulletin, serviceBulletin, sousServiceBulletin);
    LireCanary(AFormateur);
}
