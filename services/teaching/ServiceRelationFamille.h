#pragma once
// The memberships of the base's elements (classes, pupils, subjects, teachers, groups, rooms,
// courses) in the sub-families of the users' families. A membership is refused ("Modification
// impossible") when the sub-family's family does not accept the element's kind; the table's key
// refuses a second membership of one element in one sub-family.

#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "services/ServiceBrivel.h"

class TServiceRelationFamille : public TServiceBrivel, public virtual IServiceRelationFamille {
    TLX_CLASS(TServiceRelationFamille, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationFamille)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamilleElement, uint32_t ANumeroElement,
               uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroRelationFamille, TypeRelationFamille& ARelationFamille) override;
    void Supprimer(uint32_t ANumeroRelationFamille) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsFamille,
                                       TypeOptionOperationTableau AOption) override;
    // Per element: its memberships of that kind outside the sub-families to keep go, then it joins
    // the new sub-families. The call is one commit; a failed element writes nothing.
    ComPtr<IResultat> MettreAJourSousFamillesElements(TypeGenreFamille AGenreElements,
                                                      std::span<const uint32_t> ANumerosElements,
                                                      std::span<const uint32_t> ANouveauxNumerosSousFamilles,
                                                      std::span<const uint32_t> ANumerosSousFamillesALaisser,
                                                      TypeOptionOperationTableau AOption) override;

private:
    // The tables of the element kinds, in the kinds' order (none for FAM_Aucun).
    std::vector<TXiClientServeur_*> TablesDesGenres() const;
};
