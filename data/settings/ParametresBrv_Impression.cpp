#include "data/settings/ParametresBrv_Impression.h"

#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresImpression)

namespace {

// The keys of one group: annotation, service options, sub-service options.
struct TClesGroupe {
    const char16_t* Annotation;
    const char16_t* Service;
    const char16_t* SousService;
};
constexpr TClesGroupe ClesReleve{u"RIA", u"ROIS", u"ROISS"};
constexpr TClesGroupe ClesBulletin{u"BIA", u"BOIS", u"BOISS"};

// The changed values of a group, with its option sets packed.
template <class TConfiguration>
std::vector<ComPtr<ICustomParametre>> Changements(const TConfiguration& AActuel, const TConfiguration& ANouveau,
                                                 const TClesGroupe& ACles) {
    using TMethodes = TMethodesSetOf<decltype(ANouveau.OptionsService)>;
    std::vector<ComPtr<ICustomParametre>> changes;
    if (ANouveau.ImprimerAnnotation != AActuel.ImprimerAnnotation)
        changes.push_back(TParametresBase::ParametreBooleen(ANouveau.ImprimerAnnotation, ACles.Annotation));
    if (!(ANouveau.OptionsService == AActuel.OptionsService))
        changes.push_back(
            TParametresBase::ParametreCardinal(TMethodes::EnsembleEnCardinal(ANouveau.OptionsService), ACles.Service));
    if (!(ANouveau.OptionsSousService == AActuel.OptionsSousService))
        changes.push_back(TParametresBase::ParametreCardinal(TMethodes::EnsembleEnCardinal(ANouveau.OptionsSousService),
                                                             ACles.SousService));
    return changes;
}

// The held group with the members whose keys are present.
template <class TConfiguration>
TConfiguration Lire(TConfiguration AGroupe, TDictionnaireParametres& P, const TClesGroupe& ACles) {
    using TMethodes = TMethodesSetOf<decltype(AGroupe.OptionsService)>;
    P.TryGetBoolean(ACles.Annotation, AGroupe.ImprimerAnnotation);
    uint32_t options;
    if (P.TryGetCardinal(ACles.Service, options)) AGroupe.OptionsService = TMethodes::CardinalEnEnsemble(options);
    if (P.TryGetCardinal(ACles.SousService, options))
        AGroupe.OptionsSousService = TMethodes::CardinalEnEnsemble(options);
    return AGroupe;
}

template <class E>
TSet<E> Toutes() {
    return TSet<E>::Range(TEnumInfo<E>::Min, TEnumInfo<E>::Max);
}

} // namespace

bool TParametresImpression::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresImpression*>(&AAutre);
    return autre && autre->F == F;
}

void TParametresImpression::InitialiserValeurs() {
    F = TValeurs();
    F.ImprimerMoyenneGenerale = true;
    F.ImpressionSeuilAlarmeSurNombrePages = 100;
    InitialiserParamImpServicesReleve();
    const auto toutes = Toutes<TypeOptionImpressionServiceBulletin>();
    F.ParamImpBulletin = {toutes, toutes, true};
}

void TParametresImpression::InitialiserParamImpServicesReleve() {
    const auto toutes = Toutes<TypeOptionImpressionServiceReleve>();
    F.ParamImpServicesReleve = {toutes, toutes, true};
}

void TParametresImpression::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opImprimerMoyenneGenerale:
        SetImprimerMoyenneGenerale(P.GetBoolean(u""));
        break;
    case opImpressionAlarmeSurNombrePages:
        SetImpressionAlarmeSurNombrePages(P.GetBoolean(u""));
        break;
    case opImpressionSeuilAlarmeSurNombrePages:
        SetImpressionSeuilAlarmeSurNombrePages(P.GetCardinal(u""));
        break;
    case opParamImpServicesReleve: {
        const auto g = Lire(F.ParamImpServicesReleve, P, ClesReleve);
        SetParamImpServicesReleve(g.ImprimerAnnotation, g.OptionsService, g.OptionsSousService);
        break;
    }
    case opParamImpBulletin: {
        const auto g = Lire(F.ParamImpBulletin, P, ClesBulletin);
        SetParamImpBulletin(g.ImprimerAnnotation, g.OptionsService, g.OptionsSousService);
        break;
    }
    default:
        break;
    }
}

void TParametresImpression::SetParamImpServicesReleve(bool AImprimerAnnotation,
                                                      const TypeOptionsImpressionServiceReleve& AOptionsService,
                                                      const TypeOptionsImpressionServiceReleve& AOptionsSousService) {
    const TypeConfigurationImpressionServiceReleve nouveau{AOptionsService, AOptionsSousService, AImprimerAnnotation};
    const auto changes = Changements(F.ParamImpServicesReleve, nouveau, ClesReleve);
    if (changes.empty()) return;
    AvantModification();
    F.ParamImpServicesReleve = nouveau;
    Publier(opParamImpServicesReleve, changes);
}

void TParametresImpression::SetParamImpBulletin(bool AImprimerAnnotation,
                                                const TypeOptionsImpressionServiceBulletin& AOptionsService,
                                                const TypeOptionsImpressionServiceBulletin& AOptionsSousService) {
    const TypeConfigurationImpressionServiceBulletin nouveau{AOptionsService, AOptionsSousService, AImprimerAnnotation};
    const auto changes = Changements(F.ParamImpBulletin, nouveau, ClesBulletin);
    if (changes.empty()) return;
    AvantModification();
    F.ParamImpBulletin = nouveau;
    Publier(opParamImpBulletin, changes);
}
