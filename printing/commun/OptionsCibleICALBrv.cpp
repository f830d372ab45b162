#include "printing/commun/OptionsCibleICALBrv.h"

#include "foundation/properties/Proprietes.h"
#include "foundation/rtl/Exceptions.h"

namespace {

TProprietes& SousArbre(TProprietes& AProprietes, StringView APath) {
    if (!AProprietes.ProprieteExiste(APath)) AProprietes.Ajouter(APath, static_cast<TProprietes*>(nullptr));
    return *AProprietes.Get<TProprietes*>(APath, nullptr);
}

void LireRendu(const TProprietes& AProprietes, StringView APath, TRenduCoursBRV& ARendu) {
    if (!AProprietes.ProprieteExiste(APath)) return;
    if (const TProprietes* p = AProprietes.Get<TProprietes*>(APath, nullptr)) ARendu.LireProps(*p);
}

} // namespace

void TOptionsCibleICALBrv::LireProps(const TProprietes& AProprietes) {
    TOptionsCibleICAL::LireProps(AProprietes);
    LireRendu(AProprietes, u"RenduCours", RenduCours);
    FiltreCours = cFiltreParDefaut;
    if (AProprietes.ProprieteExiste(u"FiltreCours")) AProprietes.GetSet(u"FiltreCours", &FiltreCours, 2);
    LireRendu(AProprietes, u"RenduEvenement", RenduEvenement);
}

void TOptionsCibleICALBrv::EcrireProps(TProprietes& AProprietes) const {
    TOptionsCibleICAL::EcrireProps(AProprietes);
    RenduCours.EcrireProps(SousArbre(AProprietes, u"RenduCours"));
    AProprietes.AjouterSet(u"FiltreCours", &FiltreCours, 2);
    RenduEvenement.EcrireProps(SousArbre(AProprietes, u"RenduEvenement"));
}

void TOptionsCibleICALBrv::Assign(const TOptionsCible& ASource) {
    TOptionsCibleICAL::Assign(ASource);
    const auto* s = dynamic_cast<const TOptionsCibleICALBrv*>(&ASource);
    if (!s) throw EInvalidCast(u"Transtypage de classe incorrect");
    RenduCours.Assign(s->RenduCours);
    RenduEvenement.Assign(s->RenduEvenement);
    FiltreCours = s->FiltreCours;
}

void TOptionsCibleICALAutoBrv::LireProps(const TProprietes& AProprietes) {
    TOptionsCibleICALBrv::LireProps(AProprietes);
    if (AProprietes.ProprieteExiste(u"AvecGenerationComposantes"))
        AvecGenerationComposantes = AProprietes.Get<bool>(u"AvecGenerationComposantes", AvecGenerationComposantes);
}

void TOptionsCibleICALAutoBrv::EcrireProps(TProprietes& AProprietes) const {
    TOptionsCibleICALBrv::EcrireProps(AProprietes);
    AProprietes.Ajouter(u"AvecGenerationComposantes", AvecGenerationComposantes);
}

void TOptionsCibleICALAutoBrv::Assign(const TOptionsCible& ASource) {
    TOptionsCibleICALBrv::Assign(ASource);
    const auto* s = dynamic_cast<const TOptionsCibleICALAutoBrv*>(&ASource);
    if (!s) throw EInvalidCast(u"Transtypage de classe incorrect");
    AvecGenerationComposantes = s->AvecGenerationComposantes;
}
