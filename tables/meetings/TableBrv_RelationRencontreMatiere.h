#pragma once
// The subjects a parents' meeting is about. A link names a subject, or a subject the user chose
// instead, or neither; a user subject that is the subject table's empty subject keeps the link
// out of the meeting's subjects. A meeting has at most one link per subject but any number of
// links without subject: the index on (meeting, subject) holds every link, with a unique key
// when the subject is not 0.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiMatiere;
class TXiRencontre;

struct TypeRelationRencontreMatiere {
    uint32_t Ident;
    uint32_t NumeroRencontre;
    uint32_t NumeroMatiere;            // 0 when none
    uint32_t NumeroMatiereUtilisateur; // 0 when none
};
TLX_RECORD(TypeRelationRencontreMatiere, Ident, NumeroRencontre, NumeroMatiere, NumeroMatiereUtilisateur)

class TXiRelationRencontreMatiere_Base : public TXiClientServeur<TypeRelationRencontreMatiere> {
    TLX_CLASS(TXiRelationRencontreMatiere_Base, TXiClientServeur<TypeRelationRencontreMatiere>)
public:
    TXiRelationRencontreMatiere_Base(TXiMatiere* AMatieres, TXiRencontre* ARencontres);

    void DeclarerReferencements() override;

    TXiMatiere* Matieres() const { return FMatieres; }
    TXiRencontre* Rencontres() const { return FRencontres; }

    TIndexComparaison<TypeRelationRencontreMatiere>* IndexRencontreMatiere; // by the membership rule
    TIndexComparaison<TypeRelationRencontreMatiere>* IndexMatiere;
    TIndexComparaison<TypeRelationRencontreMatiere>* IndexMatiereUtilisateur;

protected:
    TXiMatiere* FMatieres;
    TXiRencontre* FRencontres;
};

class TXiRelationRencontreMatiere : public TXiRelationRencontreMatiere_Base {
    TLX_CLASS(TXiRelationRencontreMatiere, TXiRelationRencontreMatiere_Base)
public:
    using TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationRencontreMatiere(FMatieres, FRencontres);
    }
    // Unique with a subject, non-unique without.
    TypeModeIndexation FiltreIndex(const TypeRelationRencontreMatiere& ARecord) override {
        return ARecord.NumeroMatiere != 0 ? modeUnique : modeNonUnique;
    }

    // Links, in the order of the index used.
    std::vector<uint32_t> NumerosRelationsDeRencontre(uint32_t ARencontre);
    std::vector<uint32_t> NumerosRelationsDeRencontreEtMatiere(uint32_t ARencontre, uint32_t AMatiere);
    std::vector<uint32_t> NumerosRelationsDeMatiere(uint32_t AMatiere);
    std::vector<uint32_t> NumerosRelationsDeMatiereUtilisateur(uint32_t AMatiere);

    // The subjects of the meeting, each once: per link the user subject when not 0, else the
    // subject when not 0; links whose user subject is the empty subject are left out. In
    // ascending number, or with ATrie in the order of the subjects' labels and codes.
    std::vector<uint32_t> MatieresDeRencontre(uint32_t ARencontre, bool ATrie);
    // The non-zero subjects of the meeting's links, each once, ascending.
    std::vector<uint32_t> NumerosMatieresDeRencontre(uint32_t ARencontre);
    // The meeting's links without subject whose user subject is 0 or the empty subject,
    // ascending.
    std::vector<uint32_t> RelationsSansMatiereDeRencontre(uint32_t ARencontre);

private:
    bool EstMatiereVide(uint32_t AMatiere) const;
};
