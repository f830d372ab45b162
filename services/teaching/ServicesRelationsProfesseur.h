#pragma once
// What a teacher teaches: subjects (some marked main), levels in an order of preference, subject
// groups per level and discipline poles. The link tables refuse a second link of one key and the
// reserved teacher; the main subjects can be recomputed from next year's forecast, and a teacher
// can be given links to every predefined level at once (each of those in one commit).

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "services/ServiceBrivel.h"

class TServiceRelationProfMatiere : public TServiceBrivel, public virtual IServiceRelationProfMatiere {
    TLX_CLASS(TServiceRelationProfMatiere, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProfMatiere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationProfMatiere& ARelationProfMatiere, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle, uint32_t& ANumeroCree) override;
    void ModifierMatierePrincipale(uint32_t ANumeroRelationProfMatiere, bool AMatierePrincipale) override;
    ComPtr<IResultat> ModifierMatierePrincipaleTableau(std::span<const uint32_t> ATableauRelations,
                                                       bool AMatierePrincipale,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierCreationManuelle(uint32_t ANumeroRelationProfMatiere, bool ACreationManuelle) override;
    void InitialiserMatierePrincipale() override;
    void Supprimer(uint32_t ANumeroRelationProfMatiere) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The main subjects of one teacher from the wished forecast entries given.
    void InitialiserMatierePrincipaleDuProfesseur(uint32_t AProfesseur, std::span<const uint32_t> AEntrees);
};

class TServiceRelationProfNiveau : public TServiceBrivel, public virtual IServiceRelationProfNiveau {
    TLX_CLASS(TServiceRelationProfNiveau, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProfNiveau)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationProfNiveau& ARelationProfNiveau, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProf, uint32_t ANumeroNiveau, int32_t AOrdre, bool ACreationManuelle,
               uint32_t& ANumeroCree) override;
    void ModifierNombreMaxClasses(uint32_t ANumeroRelationProfNiveau, int32_t ANombreMaxClasses) override;
    void ModifierOrdre(uint32_t ANumeroRelationProfNiveau, int32_t AOrdre) override;
    void ModifierCreationManuelle(uint32_t ANumeroRelationProfNiveau, bool ACreationManuelle) override;
    ComPtr<IResultat> ModifierCreationManuelleTableau(std::span<const uint32_t> ATableauRelations,
                                                      bool ACreationManuelle,
                                                      TypeOptionOperationTableau AOption) override;
    void CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) override;
    void Supprimer(uint32_t ANumeroRelationProfNiveau) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationProfMetaMatiere : public TServiceBrivel, public virtual IServiceRelationProfMetaMatiere {
    TLX_CLASS(TServiceRelationProfMetaMatiere, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProfMetaMatiere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationProfMetaMatiere& ARelationProfMetaMatiere, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
               uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroRelationProfMetaMatiere,
                  TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) override;
    void Supprimer(uint32_t ANumeroRelationProfMetaMatiere) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsProfMetaMatiere,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationProfPoleDisciplinaire : public TServiceBrivel,
                                              public virtual IServiceRelationProfPoleDisciplinaire {
    TLX_CLASS(TServiceRelationProfPoleDisciplinaire, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProfPoleDisciplinaire)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroProf, uint32_t ANumeroPole, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationProfPoleDisciplinaire) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
