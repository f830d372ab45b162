#pragma once
// The attachments of documents to lesson contents and pieces of work to do, chosen by genre;
// a document is attached to an element at most once.

#include "tables/homework/Type_GenreElementCDT.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiContenuDeCours;
class TXiDocumentJoint;
class TXiTravailAFaire;

struct TypeRelationDocumentJointTAF {
    uint32_t Ident;
    uint32_t NumeroDocumentJoint;
    TypeGenreElementCDT GenreElementCDT;
    uint32_t NumeroElementCDT; // in the table of the genre
};
TLX_RECORD(TypeRelationDocumentJointTAF, Ident, NumeroDocumentJoint, GenreElementCDT, NumeroElementCDT)

class TXiRelationDocumentJointTAF_Base : public TXiClientServeur<TypeRelationDocumentJointTAF> {
    TLX_CLASS(TXiRelationDocumentJointTAF_Base, TXiClientServeur<TypeRelationDocumentJointTAF>)
public:
    // The elements are reached through the genre association.
    TXiRelationDocumentJointTAF_Base(TXiContenuDeCours* AContenus, TXiDocumentJoint* ADocuments,
                                     TXiTravailAFaire* ATravaux);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationDocumentJointTAF>* IndexDocumentGenreElement; // unique
    TIndexComparaison<TypeRelationDocumentJointTAF>* IndexGenreElement;

protected:
    TXiContenuDeCours* FContenus;
    TXiDocumentJoint* FDocuments;
    TXiTravailAFaire* FTravaux;
};

class TXiRelationDocumentJointTAF : public TXiRelationDocumentJointTAF_Base {
    TLX_CLASS(TXiRelationDocumentJointTAF, TXiRelationDocumentJointTAF_Base)
public:
    using TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationDocumentJointTAF(FContenus, FDocuments, FTravaux);
    }

    std::vector<uint32_t> RelationsDuDocument(uint32_t ADocument) {
        return NumerosParChamp(IndexDocumentGenreElement, &TypeRelationDocumentJointTAF::NumeroDocumentJoint,
                               ADocument);
    }
    // By document.
    std::vector<uint32_t> RelationsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
    std::vector<uint32_t> RelationsDuContenu(uint32_t AContenu) {
        return RelationsDeLElement(AContenu, tGECDT_ContenuDeCours);
    }
    std::vector<uint32_t> RelationsDuTravail(uint32_t ATravail) {
        return RelationsDeLElement(ATravail, tGECDT_TravailAFaire);
    }
    // The element's documents, each once, 0 skipped.
    std::vector<uint32_t> DocumentsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
};
