#pragma once
// Six small link services between timetable resources and other entities: the teachers of a
// resource absence, relaxed constraints per subject and resource, links between class parts,
// a staff member's resources (made equal to a given set in one call), incompatible teachers
// and a pupil's membership of a resource between two dates. Most array forms here record their
// failures but count no success; those of class-part links run in one base transaction.

#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "services/ServiceBrivel.h"

class TServiceRelationAbsenceRessourceProf : public TServiceBrivel, public virtual IServiceRelationAbsenceRessourceProf {
    TLX_CLASS(TServiceRelationAbsenceRessourceProf, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationAbsenceRessourceProf)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroAbsenceRessource, uint32_t ANumeroProf, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationAbsenceRessourceProf) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationAssouplissementMatiereRessource : public TServiceBrivel,
                                                        public virtual IServiceRelationAssouplissementMatiereRessource {
    TLX_CLASS(TServiceRelationAssouplissementMatiereRessource, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationAssouplissementMatiereRessource)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationAssouplissementMatiereRessource& ARelationAssouplissementMatiereRessource,
                        uint32_t& ANumeroCree) override;
    void Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
               uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationAssouplissementMatiereRessource) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsAssoupMatRessources,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationPartiesDeClasse : public TServiceBrivel, public virtual IServiceRelationPartiesDeClasse {
    TLX_CLASS(TServiceRelationPartiesDeClasse, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationPartiesDeClasse)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationPartiesDeClasse& ARelationPartiesDeClasse, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire, uint32_t& ANumeroCree) override;
    void ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse, bool AObligatoire) override;
    ComPtr<IResultat> ModifierObligatoireTableau(std::span<const uint32_t> ATableauRelationsPartiesDeClasse,
                                                 bool AObligatoire, TypeOptionOperationTableau AOption) override;
    void ModifierCreationManuelle(uint32_t ANumeroRelationPartiesDeClasse, bool ACreationManuelle) override;
    ComPtr<IResultat> ModifierCreationManuelleTableau(std::span<const uint32_t> ATableauRelationsPartiesDeClasse,
                                                      bool ACreationManuelle, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationPartiesDeClasse) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsPartiesDeClasse,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationPersonnelRessource : public TServiceBrivel, public virtual IServiceRelationPersonnelRessource {
    TLX_CLASS(TServiceRelationPersonnelRessource, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationPersonnelRessource)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroPersonnel, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
               uint32_t& ANumeroCree) override;
    ComPtr<IResultat> AffecterLesResourcesAuPersonnel(std::span<const uint32_t> ATableauRessources,
                                                      TypeGenreRessource AGenreRessource, uint32_t ANumeroPersonnel,
                                                      TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationPersonnelRessource) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsPersonnelRessource,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationProfsIncompatibles : public TServiceBrivel, public virtual IServiceRelationProfsIncompatibles {
    TLX_CLASS(TServiceRelationProfsIncompatibles, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProfsIncompatibles)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroProf1, uint32_t ANumeroProf2, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationProfsIncompatibles) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsProfsIncompatibles,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationRessourceEleveBrv : public TServiceBrivel, public virtual IServiceRelationRessourceEleveBrv {
    TLX_CLASS(TServiceRelationRessourceEleveBrv, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationRessourceEleveBrv)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroEleve,
                        const TDateTime& ADateDebut, const TDateTime& ADateFin, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroRelationRessourceEleve, TypeRelationRessourceEleve& ARelationRessourceEleve) override;
    void Detruire(uint32_t ANumeroRelationRessourceEleve) override;
    ComPtr<IResultat> DetruireTableau(std::span<const uint32_t> ATableauRelationsRessourceEleve,
                                      TypeOptionOperationTableau AOption) override;
};
