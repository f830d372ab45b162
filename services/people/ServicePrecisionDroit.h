#pragma once
// The precisions of rights of a school base: a right of the timetable side (a weekly room
// booking, the deletion of a course) narrowed to given courses or rooms for given user groups,
// users, teacher rights profiles or teachers. Created, re-pointed to someone else, deleted.
//
// Both sides name their article by number in the table of their kind (the base's association of
// kinds with tables): on the wire the number travels as the ident of that table, so a number of
// another table is refused before the call reaches the service; in the process the table's own
// reference checks refuse it. The interface is at the administration level.

#include "declarations/staff/ServicesPersonnels.h"
#include "services/people/ServicesPersonnes.h"

class TXiPrecisionDroit;

class TServicePrecisionDroit : public TServiceBrivel, public virtual IServicePrecisionDroit {
    TLX_CLASS(TServicePrecisionDroit, TServiceBrivel)
    TLX_INTERFACES(IServicePrecisionDroit)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour, const TypePrecisionDroitSur& ASur,
               uint32_t& ANumeroCree) override;
    void ModifierPour(uint32_t ANumeroPrecisionDroit, const TypePrecisionDroitPour& APour) override;
    ComPtr<IResultat> ModifierTableauPour(std::span<const uint32_t> ATableauArticles, const TypePrecisionDroitPour& APour,
                                          TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> Supprimer(uint32_t ANumeroPrecisionDroit) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;

private:
    TXiPrecisionDroit* Table() const;
};
