#pragma once
// What groups are made of: one row per component of a group, a whole class or a class part,
// named by its kind and number. The empty group has no component.

#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;

struct TypeRelationGroupeComposante {
    uint32_t Ident;
    uint32_t NumeroGroupe;
    uint32_t NumeroComposante; // in the table of its kind
    TypeGenreRessource GenreComposante;
};
TLX_RECORD(TypeRelationGroupeComposante, Ident, NumeroGroupe, NumeroComposante, GenreComposante)

class TXiRelationGroupeComposante_Base : public TXiClientServeur<TypeRelationGroupeComposante> {
    TLX_CLASS(TXiRelationGroupeComposante_Base, TXiClientServeur<TypeRelationGroupeComposante>)
public:
    TXiRelationGroupeComposante_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* AParties);

    void DeclarerReferencements() override;
    // The empty group takes no component.
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationGroupeComposante>* IndexGroupeComposante; // unique
    TIndexComparaison<TypeRelationGroupeComposante>* IndexComposanteGroupe;

    uint32_t ChercherRelation(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante);
    bool ExisteRelation(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) {
        return ChercherRelation(AGroupe, AGenre, AComposante) != 0;
    }
    bool EstSansComposante(uint32_t AGroupe) {
        TypeRelationGroupeComposante cle{};
        cle.NumeroGroupe = AGroupe;
        return IndexGroupeComposante->ChercherPremier(cle, 1) == 0;
    }
    // By kind, then component number.
    std::vector<uint32_t> NumerosRelationsDuGroupe(uint32_t AGroupe);
    std::vector<uint32_t> NumerosRelationsDeLaComposante(TypeGenreRessource AGenre, uint32_t AComposante);
    TypeListeGenreRessourceEtNumero ComposantesDuGroupe(uint32_t AGroupe);
    TypeEnsembleGenreRessourceEtNumero EnsembleComposantesDuGroupe(uint32_t AGroupe);
    TypeListesParGenreRessource ComposantesDuGroupeParGenre(uint32_t AGroupe);
    std::vector<uint32_t> NumerosComposantesDuGroupe(uint32_t AGroupe);
    uint32_t NombreComposantesDuGroupe(uint32_t AGroupe) { return uint32_t(NumerosComposantesDuGroupe(AGroupe).size()); }
    std::vector<uint32_t> NumerosComposantesDuGroupeDeGenre(TypeGenreRessource AGenre, uint32_t AGroupe);
    std::vector<uint32_t> NumerosPartiesDeClasseDuGroupe(uint32_t AGroupe) {
        return NumerosComposantesDuGroupeDeGenre(PartieDivision, AGroupe);
    }
    std::vector<uint32_t> NumerosClassesComposantesDuGroupe(uint32_t AGroupe) {
        return NumerosComposantesDuGroupeDeGenre(Classe, AGroupe);
    }
    // The whole classes and the classes of the class parts.
    TypeEnsembleCardinal NumerosClassesDuGroupe(uint32_t AGroupe);
    std::vector<uint32_t> NumerosPartiesDeClasseDuGroupeDansLaClasse(uint32_t AGroupe, uint32_t AClasse);
    bool GroupesOntComposanteCommune(uint32_t AGroupe, uint32_t AAutre);
    // Ascending group numbers.
    std::vector<uint32_t> NumerosGroupesContenant(TypeGenreRessource AGenre, uint32_t AComposante);
    TypeListeGenreRessourceEtNumero GroupesContenant(TypeGenreRessource AGenre, uint32_t AComposante);
    TypeEnsembleCardinal NumerosGroupesContenantUnDes(TypeGenreRessource AGenre, std::span<const uint32_t> AComposantes);

protected:
    TXiClasse* FClasses;
    TXiGroupe* FGroupes;
    TXiPartieDeClasse* FParties;
};

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base {
    TLX_CLASS(TXiRelationGroupeComposante, TXiRelationGroupeComposante_Base)
public:
    using TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationGroupeComposante(FClasses, FGroupes, FParties);
    }
};

// The per-kind arrays of the groups' components and of the course-resource links.
void ViderEnsemblesParGenre(TypeTableauDeRessources& ATableau);
void ViderListesParGenre(TypeListesParGenreRessource& AListes);
// For each kind, A becomes the union of A and B, or loses the numbers of B.
void AjouterEnsemblesParGenre(TypeTableauDeRessources& A, const TypeTableauDeRessources& B);
void RetirerEnsemblesParGenre(TypeTableauDeRessources& A, const TypeTableauDeRessources& B);
