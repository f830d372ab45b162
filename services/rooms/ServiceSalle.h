#pragma once
// The rooms: creation, name, information and e-mail of the person in charge, and the rules that
// keep room groups consistent: the number of occurrences checked against the members and the
// courses sharing a place (CodeModificationNombreDOccurences), a capacity never above a member's
// nor below a containing group's, a group's site taken by every room inside it, and the
// deletion that hangs a group's members under the group above it and removes, through their
// owners, every row that names the room.

#include "declarations/calendar/ServicesCalendrier.h"
#include "services/ServiceBrivel.h"

#include <vector>

// The rooms inside a group at every depth (rooms and groups), each once, the group left out.
std::vector<uint32_t> SallesDuGroupeATouteProfondeur(TBaseXiBrv* ABase, uint32_t AGroupe);
// The largest number of courses using the room or a room inside it at one place in one week,
// the placed courses counted once as placed, once with their touched weeks freed and their
// substitutes and permanences added.
uint32_t NombreMaxOccupationsSimultanees(TBaseXiBrv* ABase, uint32_t ASalle);
// The verdict of a change of the number of occurrences: 0 to 4 accepted, 5 to 13 refused.
int32_t CodeModificationNombreDOccurences(TBaseXiBrv* ABase, uint32_t ASalle, int32_t ANombre);

class TServiceSalle : public TServiceBrivel, public virtual IServiceSalle {
    TLX_CLASS(TServiceSalle, TServiceBrivel)
    TLX_INTERFACES(IServiceSalle)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSalle& ASalle, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroSalle, const String& ANom) override;
    void ModifierNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombreDOccurences) override;
    ComPtr<IResultat> ModifierNombreDOccurencesTableau(std::span<const uint32_t> ATableauSalles, int32_t ANombreDOccurences,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierCapacite(uint32_t ANumeroSalle, uint32_t ACapacite) override;
    ComPtr<IResultat> ModifierCapaciteTableau(std::span<const uint32_t> ATableauSalles, uint32_t ACapacite,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierSite(uint32_t ANumeroSalle, uint32_t ANumeroSite) override;
    ComPtr<IResultat> ModifierSiteTableau(std::span<const uint32_t> ATableauSalles, uint32_t ANumeroSite,
                                          TypeOptionOperationTableau AOption) override;
    void ModifierInfos(uint32_t ANumeroSalle, const String& AInfos) override;
    ComPtr<IResultat> ModifierInfosTableau(std::span<const uint32_t> ATableauSalles, const String& AInfos,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierEmailResponsable(uint32_t ANumeroSalle, const String& AEmailResponsable) override;
    void Supprimer(uint32_t ANumeroSalle) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSalles, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

private:
    TypeSalle Lire(uint32_t ANumeroSalle) const;
    // Checks that the room may change, then writes it changed in a transaction.
    void Ecrire(uint32_t ANumeroSalle, const std::function<void(TypeSalle&)>& AModification);
    // Capacity 0 always; else no group above with a larger one, no room inside with a smaller one.
    bool CapaciteAdmissible(uint32_t ANumeroSalle, uint32_t ACapacite) const;
    // Everything outside the room's own row that names it, through its owners.
    void SupprimerReferencants(uint32_t ANumeroSalle);
};
