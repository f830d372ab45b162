#pragma once
// The week alternations: created from a record or from their fields, their code, week count,
// frequency choice and weeks set, and deleted with what names them (courses, their resource
// links, the precisions of complex courses and the calendars' relation rows) moved to the empty
// alternation or removed first, in one transaction. The predefined ones are neither modified
// nor deleted.

#include "declarations/calendar/ServicesCalendrier.h"
#include "services/ServiceBrivel.h"

class TServiceAlternance : public TServiceBrivel, public virtual IServiceAlternance {
    TLX_CLASS(TServiceAlternance, TServiceBrivel)
    TLX_INTERFACES(IServiceAlternance)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) override;
    void Creer(TypeOrigineCreationAlternance AOrigineCreation, const String& ACode, uint32_t ANumerateur,
               const TypeChoixFrequencePlace& AChoixFrequence, const TypeDomaine& ADomaineAlternance,
               uint32_t& ANumeroCree) override;
    void ModifierCode(uint32_t ANumeroAlternance, const String& ACode) override;
    void ModifierNumerateur(uint32_t ANumeroAlternance, uint32_t ANumerateur) override;
    void ModifierChoixFrequence(uint32_t ANumeroAlternance, const TypeChoixFrequencePlace& AChoixFrequence) override;
    void ModifierDomaineAlternance(uint32_t ANumeroAlternance, const TypeDomaine& ADomaineAlternance) override;
    void SupprimerpourCalendrierhebdoInutilisees() override;
    void Supprimer(uint32_t ANumeroAlternance) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAlternances,
                                       TypeOptionOperationTableau AOption) override;

private:
    TypeAlternance Lire(uint32_t ANumeroAlternance) const;
    void Ecrire(uint32_t ANumeroAlternance, const std::function<void(TypeAlternance&)>& AModification);
    // Whether a course, a course-resource link, a precision or a relation row names it.
    bool EstUtilisee(uint32_t ANumeroAlternance) const;
    void RendreVideAlternanceDesCours(const std::vector<uint32_t>& ACours, uint32_t AVide);
};
