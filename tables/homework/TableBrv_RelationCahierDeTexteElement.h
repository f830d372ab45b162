#pragma once
// The elements of a homework-book entry: lesson contents and pieces of work to do, chosen by
// genre, each ranked among the entry's elements of its genre; an element copied from a
// progression folder remembers the folder element it came from. An entry holds an element at
// most once.

#include "tables/homework/Type_GenreElementCDT.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCahierDeTexte;
class TXiContenuDeCours;
class TXiRelationDossierProgressionElement;
class TXiTravailAFaire;

struct TypeRelationCahierDeTexteElement {
    uint32_t Ident;
    uint32_t NumeroCahierDeTexte;
    TypeGenreElementCDT GenreElementCDT;
    uint32_t NumeroElementCDT;                        // in the table of the genre
    int32_t Ordre;                                    // among the entry's elements of the genre
    uint32_t NumeroRelationDossierProgressionElement; // 0 for none
};
TLX_RECORD(TypeRelationCahierDeTexteElement, Ident, NumeroCahierDeTexte, GenreElementCDT, NumeroElementCDT,
           Ordre, NumeroRelationDossierProgressionElement)

class TXiRelationCahierDeTexteElement_Base : public TXiClientServeur<TypeRelationCahierDeTexteElement> {
    TLX_CLASS(TXiRelationCahierDeTexteElement_Base, TXiClientServeur<TypeRelationCahierDeTexteElement>)
public:
    // The elements are reached through the genre association.
    TXiRelationCahierDeTexteElement_Base(TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus,
                                         TXiRelationDossierProgressionElement* AElementsDossiers,
                                         TXiTravailAFaire* ATravaux);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationCahierDeTexteElement>* IndexCahierGenreElement; // unique
    // Contents then works, each by rank.
    TIndexComparaison<TypeRelationCahierDeTexteElement>* IndexCahierGenreOrdre;
    TIndexComparaison<TypeRelationCahierDeTexteElement>* IndexGenreElement;
    TIndexComparaison<TypeRelationCahierDeTexteElement>* IndexElementDossier;

protected:
    TXiCahierDeTexte* FCahiers;
    TXiContenuDeCours* FContenus;
    TXiRelationDossierProgressionElement* FElementsDossiers;
    TXiTravailAFaire* FTravaux;
};

class TXiRelationCahierDeTexteElement : public TXiRelationCahierDeTexteElement_Base {
    TLX_CLASS(TXiRelationCahierDeTexteElement, TXiRelationCahierDeTexteElement_Base)
public:
    using TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationCahierDeTexteElement(FCahiers, FContenus, FElementsDossiers, FTravaux);
    }

    // 0 when none.
    uint32_t NumeroDeRelation(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement);
    // Contents then works, each by rank.
    std::vector<uint32_t> ElementsDuCahierDeTexte(uint32_t ACahier) {
        return NumerosParChamp(IndexCahierGenreOrdre, &TypeRelationCahierDeTexteElement::NumeroCahierDeTexte,
                               ACahier);
    }
    // By rank.
    std::vector<uint32_t> RelationsDuCahierDeTexteDuGenre(uint32_t ACahier, TypeGenreElementCDT AGenre);
    // One per entry.
    std::vector<uint32_t> RelationsDeLElement(TypeGenreElementCDT AGenre, uint32_t AElement);
    std::vector<uint32_t> RelationsDeLElementDeProgression(uint32_t AElementDossier) {
        return NumerosParChamp(IndexElementDossier,
                               &TypeRelationCahierDeTexteElement::NumeroRelationDossierProgressionElement,
                               AElementDossier);
    }

    // A missing link gives 0.
    int32_t OrdreDeRelation(uint32_t ARelation) const { return GetArticle(ARelation, 2)->Contenu().Ordre; }
    uint32_t ElementDeRelation(uint32_t ARelation) const {
        return GetArticle(ARelation, 2)->Contenu().NumeroElementCDT;
    }
    uint32_t ElementDeProgressionDeRelation(uint32_t ARelation) const {
        return GetArticle(ARelation, 2)->Contenu().NumeroRelationDossierProgressionElement;
    }

    uint32_t NombreElements(uint32_t ACahier);
    // The greatest rank of the genre in the entry; -1 when it has no element of that genre, so
    // that the first element added gets 0.
    int32_t DernierOrdre(uint32_t ACahier, TypeGenreElementCDT AGenre);
    // The elements of the genre by rank, links without element skipped.
    std::vector<uint32_t> ElementsDuCahierDeTexteDuGenre(uint32_t ACahier, TypeGenreElementCDT AGenre);
    // 0 when the entry holds no lesson content.
    uint32_t PremierContenuDuCahierDeTexte(uint32_t ACahier);
    // The entry's first link (contents then works, by rank) taken from that folder element; 0
    // when none, and always for folder element 0.
    uint32_t RelationDuCahierDeTexteIssueDe(uint32_t ACahier, uint32_t AElementDossier);
};
