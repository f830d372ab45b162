#pragma once
// Specialities of an orientation and their pairs with the options they include and with the host
// establishments offering them. Creations check the rows they name, the tables' keys refusing a
// second speciality of one label in an orientation and a second pair; a deletion first hands what
// names the row to its owner's service, in one transaction.

#include "declarations/classes/ServicesClasses.h"
#include "declarations/orientation/ServicesOrientation.h"
#include "services/ServiceBrivel.h"

class TServiceSpecialite : public TServiceBrivel, public virtual IServiceSpecialite {
    TLX_CLASS(TServiceSpecialite, TServiceBrivel)
    TLX_INTERFACES(IServiceSpecialite)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSpecialite& ASpecialite, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t ANumeroOrientation, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroSpecialite, TypeSpecialite& ASpecialite) override;
    // Its option and establishment pairs go through their services; the pupils' wishes naming it
    // are refused until the wishes' service is offered.
    void Supprimer(uint32_t ANumeroSpecialite) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSpecialite,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationSpecialiteOption : public TServiceBrivel,
                                         public virtual IServiceRelationSpecialiteOption {
    TLX_CLASS(TServiceRelationSpecialiteOption, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationSpecialiteOption)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroOption, uint32_t ANumeroSpecialite, uint32_t& ANumeroCree) override;
    // The establishments offering that option of the speciality go first, all or nothing.
    void Supprimer(uint32_t ANumeroRelationSpecialiteOption) override;
};

class TServiceRelationSpecialiteEtablissement : public TServiceBrivel,
                                                public virtual IServiceRelationSpecialiteEtablissement {
    TLX_CLASS(TServiceRelationSpecialiteEtablissement, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationSpecialiteEtablissement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroSpecialite, uint32_t ANumeroEtablissementAccueil,
               uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationSpecialiteEtablissement) override;
};
