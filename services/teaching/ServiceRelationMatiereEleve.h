#pragma once
// The subjects a pupil follows as options, per kind of year and at a rank of his list. The
// table's keys refuse a second link of one subject or of one rank; two insertions place a
// subject into the ranked list, shifting the following ones or replacing the next one. Ranks
// above 12 are not used by the insertions. Operations writing several rows hold one
// transaction, so that a call reaches the clients as one commit.

#include "declarations/subjects/ServicesMatieresEleves.h"
#include "server/results/ResultatsStandards.h"
#include "services/ServiceBrivel.h"

// The summary of a creation over pupils: only its text differs.
class TResultatBaseCreationTableauPartielleAPartirEleve : public TResultatOperationTableau {
    TLX_CLASS(TResultatBaseCreationTableauPartielleAPartirEleve, TResultatOperationTableau)
public:
    explicit TResultatBaseCreationTableauPartielleAPartirEleve(bool AvecComptageReferences = true)
        : TResultatOperationTableau(AvecComptageReferences) {}
    void GetLibelle(String& ALibelle) override;
};

class TServiceRelationMatiereEleve : public TServiceBrivel, public virtual IServiceRelationMatiereEleve {
    TLX_CLASS(TServiceRelationMatiereEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationMatiereEleve)
public:
    static constexpr uint32_t RangMaximal = 12;

    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationMatiereEleve& ARelationMatiereEleve, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
               TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) override;
    void ModifierMatiere(uint32_t ANumeroRelationMatiereEleve, uint32_t ANumeroMatiere,
                         TypeModaliteDElection AModaliteDElection) override;
    ComPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauRelationsMatiereEleve,
                                             uint32_t ANumeroMatiere, TypeModaliteDElection AModaliteDElection,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierOrdre(uint32_t ANumeroRelationMatiereEleve, uint32_t AOrdre) override;
    ComPtr<IResultat> ModifierOrdreTableau(std::span<const uint32_t> ATableauRelationsMatiereEleve, uint32_t AOrdre,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierGenreAnnee(uint32_t ANumeroRelationMatiereEleve, TypeGenreAnnee AGenreAnnee) override;
    ComPtr<IResultat> ModifierGenreAnneeTableau(std::span<const uint32_t> ATableauRelationsMatiereEleve,
                                                TypeGenreAnnee AGenreAnnee,
                                                TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> CreerDepuisTableauEleves(uint32_t ANumeroMatiere, std::span<const uint32_t> ATableauEleves,
                                               uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                                               TypeModaliteDElection AModaliteDElection,
                                               TCardinalDynArray& ARelationsCrees,
                                               TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationMatiereEleve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsMatiereEleve,
                                       TypeOptionOperationTableau AOption) override;
    void AjouterMatiereALEleveVA(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                                 TypeGenreAnnee AGenreAnnee, bool AReInitOptions,
                                 TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) override;
    void AjouterMatiereALEleveTLX(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                                  TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                  uint32_t& ANumeroCree) override;

private:
    // The array forms: no success is counted, the summary holds only the failed elements.
    ComPtr<IResultat> PourChaqueLien(std::span<const uint32_t> ALiens, bool ASuppression,
                                     TypeOptionOperationTableau AOption,
                                     const std::function<void(uint32_t)>& AOperation);
};
