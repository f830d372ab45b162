#pragma once
// The links that say at which school level an item or a sub-item is worked, and which staff
// members and teachers work it in which class. Each service creates and deletes its own links
// and checks nothing beyond its frame and its table's reference checks; deleting a link deletes
// nothing else.

#include "declarations/assessment/ServicesRelationsItemNiveau.h"
#include "services/ServiceBrivel.h"

#include <functional>

// What the six link services share: their array forms.
class TServiceLienNiveauCompetence : public TServiceBrivel {
    TLX_CLASS(TServiceLienNiveauCompetence, TServiceBrivel)
public:
    using TServiceBrivel::TServiceBrivel;

protected:
    // ACreer on each element, the array result of creations naming the service's link table.
    ComPtr<IResultat> CreerLiens(TXiClientServeur_* ATable, std::span<const uint32_t> ANumeros,
                                 TypeOptionOperationTableau AOption,
                                 const std::function<void(uint32_t)>& ACreer);
    void SupprimerLien(TXiClientServeur_* ATable, uint32_t ANumero);
    ComPtr<IResultat> SupprimerLiens(TXiClientServeur_* ATable, std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption);
};

class TServiceRelationItemNiveau : public TServiceLienNiveauCompetence,
                                   public virtual IServiceRelationItemNiveau {
    TLX_CLASS(TServiceRelationItemNiveau, TServiceLienNiveauCompetence)
    TLX_INTERFACES(IServiceRelationItemNiveau)
public:
    using TServiceLienNiveauCompetence::TServiceLienNiveauCompetence;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroItem, uint32_t ANumeroMatiereLVE,
               uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerTableau(uint32_t ANumeroNiveau, std::span<const uint32_t> ATableauItems,
                                   uint32_t ANumeroMatiereLVE, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationItemNiveau) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationItemNiveauPersonnel : public TServiceLienNiveauCompetence,
                                            public virtual IServiceRelationItemNiveauPersonnel {
    TLX_CLASS(TServiceRelationItemNiveauPersonnel, TServiceLienNiveauCompetence)
    TLX_INTERFACES(IServiceRelationItemNiveauPersonnel)
public:
    using TServiceLienNiveauCompetence::TServiceLienNiveauCompetence;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroPersonnel, uint32_t ANumeroRelationItemNiveau, uint32_t ANumeroClasse,
               uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerTableau(uint32_t ANumeroRelationItemNiveau, uint32_t ANumeroClasse,
                                   std::span<const uint32_t> ATableauPersonnels,
                                   TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationItemNiveauPersonnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationItemNiveauProfesseur : public TServiceLienNiveauCompetence,
                                             public virtual IServiceRelationItemNiveauProfesseur {
    TLX_CLASS(TServiceRelationItemNiveauProfesseur, TServiceLienNiveauCompetence)
    TLX_INTERFACES(IServiceRelationItemNiveauProfesseur)
public:
    using TServiceLienNiveauCompetence::TServiceLienNiveauCompetence;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroRelationItemNiveau, uint32_t ANumeroClasse,
               uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerTableau(uint32_t ANumeroRelationItemNiveau, uint32_t ANumeroClasse,
                                   std::span<const uint32_t> ATableauProfesseurs,
                                   TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationItemNiveauProfesseur) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationSousItemNiveau : public TServiceLienNiveauCompetence,
                                       public virtual IServiceRelationSousItemNiveau {
    TLX_CLASS(TServiceRelationSousItemNiveau, TServiceLienNiveauCompetence)
    TLX_INTERFACES(IServiceRelationSousItemNiveau)
public:
    using TServiceLienNiveauCompetence::TServiceLienNiveauCompetence;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroSousItem, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerTableau(uint32_t ANumeroNiveau, std::span<const uint32_t> ATableauSousItems,
                                   TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationSousItemNiveau) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationSousItemNiveauPersonnel : public TServiceLienNiveauCompetence,
                                                public virtual IServiceRelationSousItemNiveauPersonnel {
    TLX_CLASS(TServiceRelationSousItemNiveauPersonnel, TServiceLienNiveauCompetence)
    TLX_INTERFACES(IServiceRelationSousItemNiveauPersonnel)
public:
    using TServiceLienNiveauCompetence::TServiceLienNiveauCompetence;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroPersonnel, uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
               uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerTableau(uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
                                   std::span<const uint32_t> ATableauPersonnels,
                                   TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationSousItemNiveauPersonnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationSousItemNiveauProfesseur : public TServiceLienNiveauCompetence,
                                                 public virtual IServiceRelationSousItemNiveauProfesseur {
    TLX_CLASS(TServiceRelationSousItemNiveauProfesseur, TServiceLienNiveauCompetence)
    TLX_INTERFACES(IServiceRelationSousItemNiveauProfesseur)
public:
    using TServiceLienNiveauCompetence::TServiceLienNiveauCompetence;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
               uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerTableau(uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
                                   std::span<const uint32_t> ATableauProfesseurs,
                                   TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationSousItemNiveauProfesseur) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;
};
