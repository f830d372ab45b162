#pragma once
// The links inside the mirror of the administration's structure data: an imported class's study
// codes, an imported group's or class part's classes, an imported pupil's groups. Every link table
// refuses a second link of its key and lets any existing link go.

#include "declarations/mirrors/ServicesGEP.h"
#include "services/ServiceBrivel.h"

class TServiceRelationDivisionMEFGEP : public TServiceBrivel, public virtual IServiceRelationDivisionMEFGEP {
    TLX_CLASS(TServiceRelationDivisionMEFGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationDivisionMEFGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroDivision, uint32_t ANumeroMEF, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationDivisionMEFGEP) override;
    // Its summary counts no element done.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsDivisionMEFGEP,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationGroupeDivisionGEP : public TServiceBrivel, public virtual IServiceRelationGroupeDivisionGEP {
    TLX_CLASS(TServiceRelationGroupeDivisionGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationGroupeDivisionGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationGroupeDivisionGEP& ARelationGroupeDivisionGEP, uint32_t& ANumeroCree) override;
    // The group side is ANumeroGroupe for a group's link, ANumeroDivisionSiPasGroupe for a class
    // part's; the other one is ignored.
    void Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP, uint32_t ANumeroGroupe,
               uint32_t ANumeroDivisionSiPasGroupe, uint32_t ANumeroDivision, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) override;
    // Its summary counts no element done.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsGroupeDivisionGEP,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationGroupeEleveGEP : public TServiceBrivel, public virtual IServiceRelationGroupeEleveGEP {
    TLX_CLASS(TServiceRelationGroupeEleveGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationGroupeEleveGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationGroupeEleveGEP& ARelationGroupeEleveGEP, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationGroupeEleveGEP) override;
    // Its summary counts no element done.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
