#pragma once
// What other establishments offer, for the orientation of pupils: the first languages they teach,
// the speciality-option pairs and the orientations they offer, the orientations open after a
// level (with an optional nature), and the zones that classify establishments and orientation
// wishes. The link tables refuse a second link of one pair; the predefined zones are neither
// modified nor deleted ("article par défaut").

#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/references/ServicesReferences.h"
#include "services/ServiceBrivel.h"

class TServiceRelationEtablissementLV1 : public TServiceBrivel, public virtual IServiceRelationEtablissementLV1 {
    TLX_CLASS(TServiceRelationEtablissementLV1, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEtablissementLV1)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationEtablissementLV1& ARelationEtablissementLV1, uint32_t& ANumeroCree) override;
    // Both numbers must name an article (0 refused) before anything is written.
    void Creer(uint32_t ANumeroEtablissementAccueil, uint32_t ANumeroLV1, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationEtablissementLV1) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationEtablissementLV1,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationOptionEtablissement : public TServiceBrivel,
                                            public virtual IServiceRelationOptionEtablissement {
    TLX_CLASS(TServiceRelationOptionEtablissement, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationOptionEtablissement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // Both numbers must name an article (0 refused) before anything is written.
    void Creer(uint32_t ANumeroRelationSpecialiteOption, uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationOptionEtablissement) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationOptionEtablissement,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationOrientationEtablissement : public TServiceBrivel,
                                                 public virtual IServiceRelationOrientationEtablissement {
    TLX_CLASS(TServiceRelationOrientationEtablissement, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationOrientationEtablissement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationOrientationEtablissement& ARelation, uint32_t& ANumeroCree) override;
    // Both numbers must name an article (0 refused) before anything is written.
    void Creer(uint32_t ANumeroOrientation, uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationOrientationEtablissement) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationOrientationEtablissement,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationOrientationNiveau : public TServiceBrivel, public virtual IServiceRelationOrientationNiveau {
    TLX_CLASS(TServiceRelationOrientationNiveau, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationOrientationNiveau)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The orientation and the level must name an article (0 refused), the nature may be 0.
    void Creer(uint32_t ANumeroOrientation, uint32_t ANumeroNiveau, uint32_t ANumeroNature,
               uint32_t& ANumeroCree) override;
    // The whole record replaced, keeping the link's ident whatever the given one holds.
    void Modifier(uint32_t ANumeroRelationOrientationNiveau, TypeRelationOrientationNiveau& ARelation) override;
    // 0 removes the nature.
    void ModifierNature(uint32_t ANumeroRelationOrientationNiveau, uint32_t ANumeroNature) override;
    void Supprimer(uint32_t ANumeroRelationOrientationNiveau) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationOrientationNiveau,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceZone : public TServiceBrivel, public virtual IServiceZone {
    TLX_CLASS(TServiceZone, TServiceBrivel)
    TLX_INTERFACES(IServiceZone)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeZone& AZone, uint32_t& ANumeroCree) override;
    // A user zone of that label, in the default order.
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    // The whole record replaced, keeping the zone's ident; a predefined zone is refused.
    void Modifier(uint32_t ANumeroZone, TypeZone& AZone) override;
    // The establishments and orientation wishes of the zone are left without zone through their
    // services, then the zone deleted, all or nothing. A predefined zone is refused whatever
    // AForcerSiParDefaut says.
    void Supprimer(uint32_t ANumeroZone, bool AForcerSiParDefaut) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauZones,
                                       TypeOptionOperationTableau AOption) override;
};
