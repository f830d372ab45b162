#pragma once
// The staff-history rows: one per surname and first name of a former staff member whose
// evaluation work of past years they keep. Made by a staff deletion, taken back (and deleted) by
// a later creation of the same names; deleting one leaves its evaluation work without evaluator.

#include "declarations/staff/ServicesPersonnels.h"
#include "services/people/ServicesPersonnes.h"

class TXiPersonnelHistorique;

class TServicePersonnelHistorique : public TServiceBrivel, public virtual IServicePersonnelHistorique {
    TLX_CLASS(TServicePersonnelHistorique, TServiceBrivel)
    TLX_INTERFACES(IServicePersonnelHistorique)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The table refuses a second row of the same names (EExceptionCreationImpossible).
    void Creer(const String& ANom, const String& APrenom, uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
               uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroPersonnelHistorique) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPersonnelsHistoriques,
                                       TypeOptionOperationTableau AOption) override;

private:
    TXiPersonnelHistorique* Table() const;
};
