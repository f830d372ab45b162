#pragma once
// The forecast teachers: the hours of a subject alignment to be given by one teacher, grouped
// under fathers that carry the summed hours of their children; the wished teacher's level and
// subject links kept in step.

#include "declarations/forecast/ServicesPrevisions.h"
#include "services/ServiceBrivel.h"

#include <set>

class TServiceProfesseurPrevisionnel : public TServiceBrivel, public virtual IServiceProfesseurPrevisionnel {
    TLX_CLASS(TServiceProfesseurPrevisionnel, TServiceBrivel)
    TLX_INTERFACES(IServiceProfesseurPrevisionnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroAlignementMatiere, uint32_t ANumeroCoursPrevisionnel,
               uint32_t ANumeroProfSouhaite, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroProfesseurPrevisionnel,
                           TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) override;
    void ModifierEtatServiceEtProfs(uint32_t ANumeroProfesseurPrevisionnel,
                                    TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
                                    uint32_t ANumeroProfSouhaite, uint32_t ANumeroProfPropose) override;
    void ModifierChangementEtatProfPrevisionnel(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache,
                                                TypeEtatServiceRepart AEtatService,
                                                TypeCauseEchecRepart ACauseEchec,
                                                uint32_t ANumeroProfPropose) override;
    void ModifierChangementEtatProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache,
                                            TypeEtatServiceRepart AEtatService,
                                            TypeCauseEchecRepart ACauseEchec,
                                            uint32_t ANumeroProfSouhaite) override;
    void ModifierProfDeLaDiscipline(uint32_t ANumeroProfesseurPrevisionnel,
                                    bool AProfDeLaDiscipline) override;
    void ModifierDiscipline(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroDiscipline) override;
    void ModifierProfPropose(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroProfPropose) override;
    void ModifierProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel, uint32_t ANumeroProfSouhaite) override;
    void ModifierDuree(uint32_t ANumeroProfesseurPrevisionnel, const TypeDuree& ADuree) override;
    void InitialiserDuree(uint32_t ANumeroProfesseurPrevisionnel, const TypeDuree& ADuree) override;
    void ModifierEstRattache(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache) override;
    void Regroupement(uint32_t ANumeroProfesseurPrevisionnel,
                      uint32_t ANumeroProfesseurPrevARegrouper) override;
    ComPtr<IResultat> RegroupementTableau(std::span<const uint32_t> ATableauArticles,
                                          uint32_t ANumeroProfesseurPrevARegrouper,
                                          TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierEtatServiceEtProfsTableau(std::span<const uint32_t> ATableauArticles,
                                                        TypeEtatServiceRepart AEtatService,
                                                        TypeCauseEchecRepart ACauseEchec,
                                                        uint32_t ANumeroProfSouhaite,
                                                        uint32_t ANumeroProfPropose,
                                                        TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierChangementEtatTableauProfPrevisionnel(
        std::span<const uint32_t> ATableauArticles, bool AEstRattache, TypeEtatServiceRepart AEtatService,
        TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfPropose,
        TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierChangementEtatTableauProfSouhaite(std::span<const uint32_t> ATableauArticles,
                                                                bool AEstRattache,
                                                                TypeEtatServiceRepart AEtatService,
                                                                TypeCauseEchecRepart ACauseEchec,
                                                                uint32_t ANumeroProfSouhaite,
                                                                TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t> ATableauArticles,
                                                uint32_t ANumeroDiscipline,
                                                TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierProfProposeTableau(std::span<const uint32_t> ATableauArticles,
                                                 uint32_t ANumeroProfPropose,
                                                 TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierProfSouhaiteTableau(std::span<const uint32_t> ATableauArticles,
                                                  uint32_t ANumeroProfSouhaite,
                                                  TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> InitialiserDureeTableau(std::span<const uint32_t> ATableauArticles,
                                              const TypeDuree& ADuree,
                                              TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierEstRattacheTableau(std::span<const uint32_t> ATableauArticles,
                                                 bool AEstRattache,
                                                 TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroProfesseurPrevisionnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;

private:
    TypeProfesseurPrevisionnel Lire(uint32_t AProfesseur) const;
    void Ecrire(uint32_t AProfesseur, const TypeProfesseurPrevisionnel& AValeur);
    // Its father through its father link; 0 when none.
    uint32_t Pere(uint32_t AProfesseur);
    std::vector<uint32_t> Fils(uint32_t AProfesseur);
    void VerifierEnumerations(TypeEtatServiceRepart AEtat, TypeCauseEchecRepart ACause) const;
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              bool ASuppression, const std::function<void(uint32_t)>& AOperation);

    // The rows the upward walk of ModifierDuree is inside.
    std::set<uint32_t> FParcoursDuree, FParcoursPropose;
};

class TServiceRelationProfesseurPrevisionnel : public TServiceBrivel,
                                               public virtual IServiceRelationProfesseurPrevisionnel {
    TLX_CLASS(TServiceRelationProfesseurPrevisionnel, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProfesseurPrevisionnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationProfesseurPrevisionnel, bool ASupprimerProfPereSiBesoin) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       bool ASupprimerProfPereSiBesoin,
                                       TypeOptionOperationTableau AOption) override;
};
