#pragma once
// The subjects a class is taught (each with a weight) and the study codes (MEF) it follows.
// Creations write the row as given, the tables' keys refusing a second link of one pair; the
// class-subject links can also be built from a list of subjects or from the timetable's courses,
// creating only the missing links and skipping silently those that cannot be made.

#include "declarations/classes/ServiceRelationClasseMEF.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "services/ServiceBrivel.h"

class TServiceRelationClasseMatiere : public TServiceBrivel, public virtual IServiceRelationClasseMatiere {
    TLX_CLASS(TServiceRelationClasseMatiere, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationClasseMatiere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationClasseMatiere& ARelationClasseMatiere, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere, uint32_t APoids,
               uint32_t& ANumeroCree) override;
    void ModifierPoids(uint32_t ANumeroRelationClasseMatiere, uint32_t APoids) override;
    void Construire(uint32_t ANumeroClasse, std::span<const uint32_t> ATableauMatieres) override;
    void CreerParDefautSelonCours() override;
    void Supprimer(uint32_t ANumeroRelationClasseMatiere) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;

private:
    // Construire's links in the caller's level.
    void ConstruireDansNiveau(uint32_t ANumeroClasse, std::span<const uint32_t> ATableauMatieres);
};

class TServiceRelationClasseMEF : public TServiceBrivel, public virtual IServiceRelationClasseMEF {
    TLX_CLASS(TServiceRelationClasseMEF, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationClasseMEF)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationClasseMEF& ARelationClasseMEF, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationClasseMEF) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
