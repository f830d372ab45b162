#pragma once
// What the report cards and the marks statements print ("IMP").

#include "data/settings/ParametresBrv.h"
#include "data/settings/Type_ConfigurationImpressionServiceBulletin.h"
#include "data/settings/Type_ConfigurationImpressionServiceReleve.h"

class TParametresImpression : public TParametresBrv {
    TLX_CLASS(TParametresImpression, TParametresBrv)
public:
    enum : uint32_t {
        opImprimerMoyenneGenerale = 0,
        opImpressionAlarmeSurNombrePages = 1,
        opImpressionSeuilAlarmeSurNombrePages = 2,
        opParamImpServicesReleve = 3,
        opParamImpBulletin = 4
    };
    static constexpr const char16_t* cEtiquette = u"IMP";

    struct TValeurs {
        bool ImprimerMoyenneGenerale = false;
        bool ImpressionAlarmeSurNombrePages = false;
        uint32_t ImpressionSeuilAlarmeSurNombrePages = 0; // pages
        TypeConfigurationImpressionServiceReleve ParamImpServicesReleve;
        TypeConfigurationImpressionServiceBulletin ParamImpBulletin;
        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }

    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;
    // Every option and the annotation, not published.
    void InitialiserParamImpServicesReleve();

    void SetImprimerMoyenneGenerale(bool AValeur) {
        ModifierBooleen(opImprimerMoyenneGenerale, F.ImprimerMoyenneGenerale, AValeur);
    }
    void SetImpressionAlarmeSurNombrePages(bool AValeur) {
        ModifierBooleen(opImpressionAlarmeSurNombrePages, F.ImpressionAlarmeSurNombrePages, AValeur);
    }
    void SetImpressionSeuilAlarmeSurNombrePages(uint32_t AValeur) {
        ModifierCardinal(opImpressionSeuilAlarmeSurNombrePages, F.ImpressionSeuilAlarmeSurNombrePages, AValeur);
    }
    // Publish the changed ones of the annotation and the two packed option sets.
    void SetParamImpServicesReleve(bool AImprimerAnnotation, const TypeOptionsImpressionServiceReleve& AOptionsService,
                                   const TypeOptionsImpressionServiceReleve& AOptionsSousService);
    void SetParamImpBulletin(bool AImprimerAnnotation, const TypeOptionsImpressionServiceBulletin& AOptionsService,
                             const TypeOptionsImpressionServiceBulletin& AOptionsSousService);

private:
    TValeurs F;
};
