#pragma once
// The elements of a progression folder: lesson contents and pieces of work to do, chosen by
// genre, each with its rank in the folder (contents and works mixed) and a public flag. A
// folder holds an element at most once.

#include "tables/homework/Type_GenreElementCDT.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiContenuDeCours;
class TXiDossierProgression;
class TXiTravailAFaire;

struct TypeRelationDossierProgressionElement {
    uint32_t Ident;
    uint32_t NumeroDossierProgression;
    TypeGenreElementCDT GenreElementCDT;
    uint32_t NumeroElementCDT; // in the table of the genre
    int32_t Ordre;
    bool EstPublic;
};
TLX_RECORD(TypeRelationDossierProgressionElement, Ident, NumeroDossierProgression, GenreElementCDT,
           NumeroElementCDT, Ordre, EstPublic)

class TXiRelationDossierProgressionElement_Base
    : public TXiClientServeur<TypeRelationDossierProgressionElement> {
    TLX_CLASS(TXiRelationDossierProgressionElement_Base,
              TXiClientServeur<TypeRelationDossierProgressionElement>)
public:
    // The elements are reached through the genre association.
    TXiRelationDossierProgressionElement_Base(TXiContenuDeCours* AContenus, TXiDossierProgression* ADossiers,
                                              TXiTravailAFaire* ATravaux);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationDossierProgressionElement>* IndexDossierGenreElement; // unique
    TIndexComparaison<TypeRelationDossierProgressionElement>* IndexDossierOrdre;
    TIndexComparaison<TypeRelationDossierProgressionElement>* IndexGenreElement;

protected:
    TXiContenuDeCours* FContenus;
    TXiDossierProgression* FDossiers;
    TXiTravailAFaire* FTravaux;
};

class TXiRelationDossierProgressionElement : public TXiRelationDossierProgressionElement_Base {
    TLX_CLASS(TXiRelationDossierProgressionElement, TXiRelationDossierProgressionElement_Base)
public:
    using TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationDossierProgressionElement(FContenus, FDossiers, FTravaux);
    }

    // By rank.
    std::vector<uint32_t> RelationsDuDossier(uint32_t ADossier) {
        return NumerosParChamp(IndexDossierOrdre,
                               &TypeRelationDossierProgressionElement::NumeroDossierProgression, ADossier);
    }
    std::vector<uint32_t> RelationsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
    // 0 when none.
    uint32_t PremiereRelationDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);

    // A missing link gives 0, or the genre of lesson contents.
    int32_t OrdreDeRelation(uint32_t ARelation) const { return Ligne(ARelation).Ordre; }
    uint32_t ElementDeRelation(uint32_t ARelation) const { return Ligne(ARelation).NumeroElementCDT; }
    TypeGenreElementCDT GenreDeRelation(uint32_t ARelation) const { return Ligne(ARelation).GenreElementCDT; }
    uint32_t DossierDeRelation(uint32_t ARelation) const { return Ligne(ARelation).NumeroDossierProgression; }
    bool EstRelationContenu(uint32_t ARelation) const {
        return Existe(ARelation) && GenreDeRelation(ARelation) == tGECDT_ContenuDeCours;
    }
    bool EstRelationTravail(uint32_t ARelation) const {
        return Existe(ARelation) && GenreDeRelation(ARelation) == tGECDT_TravailAFaire;
    }

    // The greatest rank of the folder's elements; 0 when it has none.
    int32_t DernierOrdreDuDossier(uint32_t ADossier);
    // The elements of that genre, by rank.
    std::vector<uint32_t> ContenusDuDossier(uint32_t ADossier) {
        return ElementsDuDossier(ADossier, tGECDT_ContenuDeCours);
    }
    std::vector<uint32_t> TravauxDuDossier(uint32_t ADossier) {
        return ElementsDuDossier(ADossier, tGECDT_TravailAFaire);
    }
    // The folder's links whose rank is not lower than AOrdre.
    std::vector<uint32_t> RelationsDuDossierDepuisOrdre(uint32_t ADossier, int32_t AOrdre);
    // The folder of the element's first link; 0 when it is in no folder.
    uint32_t DossierDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre) {
        return DossierDeRelation(PremiereRelationDeLElement(AElement, AGenre));
    }

private:
    const TypeRelationDossierProgressionElement& Ligne(uint32_t ARelation) const {
        return GetArticle(ARelation, 2)->Contenu();
    }
    std::vector<uint32_t> ElementsDuDossier(uint32_t ADossier, TypeGenreElementCDT AGenre);
};
