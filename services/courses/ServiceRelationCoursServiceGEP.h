#pragma once
// Which imported teaching services a course teaches. Removing such links also undoes what the
// import derived from them: the imported service's "handled" mark, the group name given to the
// course's teacher, and the correspondences of groups, classes and class parts with the
// imported groups and divisions.

#include "declarations/mirrors/ServicesServicesGEP.h"
#include "services/ServiceBrivel.h"

class TServiceRelationCoursServiceGEP : public TServiceBrivel,
                                        public virtual IServiceRelationCoursServiceGEP {
    TLX_CLASS(TServiceRelationCoursServiceGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationCoursServiceGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationCoursServiceGEP& ARelationCoursServiceGEP,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroCoursTlx, uint32_t ANumeroServiceGEP, uint32_t& ANumeroCree) override;
    void SupprimerCorrespondancesRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                           uint32_t ANumeroGroupeReference) override;
    void SupprimerCorrespondancesRessourcesLieesA(TypeGenreRessource AGenreRessource,
                                                  uint32_t ANumeroRessource, uint32_t ANumeroGroupeReference,
                                                  bool AAussiLesPartiesLiees,
                                                  bool ATraiterClassesDeGroupe) override;
    void EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) override;
    void Supprimer(uint32_t ANumeroRelationCoursServiceGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsCoursServiceGEP,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The course's only teacher link over the year, 0 when it has none or several.
    uint32_t LienProfesseurUnique(uint32_t ACours) const;
    // That link loses its group name.
    void EffacerNomGroupe(uint32_t ALienProfesseur);
    // Before a link goes: the group name its imported group gave the course's teacher.
    void EffacerNomGroupeDuLien(uint32_t ARelation);
};
