#pragma once
// The timetabling wishes between two subjects of a class (or of every class, class 0): never in
// the same half-day, at most so many hours a day, one never right after another ... A new
// constraint removes those between the same two subjects that contradict it, and a symmetric
// kind is kept in both directions.

#include "declarations/courses/ServicesContraintesMatieres.h"
#include "services/ServiceBrivel.h"

class TServiceContrainteMatiereClasse : public TServiceBrivel, public virtual IServiceContrainteMatiereClasse {
    TLX_CLASS(TServiceContrainteMatiereClasse, TServiceBrivel)
    TLX_INTERFACES(IServiceContrainteMatiereClasse)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeContrainteMatiereClasse& AContrainteMatiereClasse, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
               TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
               TypeGenreSuccessionImposee AGenreSuccessionImposee, bool ASupprimerIncoherence,
               bool AUniquementSiPossible, uint32_t& ANumeroCree) override;
    void ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse, uint32_t AMaxHeures) override;
    void ModifierGenreSuccessionImposee(uint32_t ANumeroContrainteMatiereClasse,
                                        TypeGenreSuccessionImposee AGenreSuccessionImposee) override;
    void Initialiser(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                     TypeIncompatibiliteMatiereClasse AIncompatibilite) override;
    void Reinitialiser() override;
    void InitialiserDeLaClasse(uint32_t ANumeroClasse) override;
    void Supprimer(uint32_t ANumeroContrainteMatiereClasse, bool ASupprimerSymetrique) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauContraintes, bool ASupprimerSymetrique,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

    // Creating a constraint of kind ANouveau removes the existing ones of kind AExistant.
    static bool IncompatibiliteIncoherente(TypeIncompatibiliteMatiereClasse ANouveau,
                                           TypeIncompatibiliteMatiereClasse AExistant);

private:
    // Creer's work within the caller's transaction: a caller whose whole work rolls back on an
    // exception (the class's initialisation) needs no level per constraint.
    void CreerDansTransaction(uint32_t C, uint32_t A, uint32_t B, TypeIncompatibiliteMatiereClasse K, uint32_t H,
                              TypeGenreSuccessionImposee G, bool ASupprimerIncoherence, bool AUniquementSiPossible,
                              uint32_t& ANumeroCree);
    void ModifierAvecSymetrique(uint32_t ANumero, const std::function<void(TypeContrainteMatiereClasse&)>& AChangement);
};
