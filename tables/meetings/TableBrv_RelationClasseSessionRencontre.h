#pragma once
// The classes that take part in a parents' meeting session, each once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiSessionRencontre;

struct TypeRelationClasseSessionRencontre {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroSession;
};
TLX_RECORD(TypeRelationClasseSessionRencontre, Ident, NumeroClasse, NumeroSession)

class TXiRelationClasseSessionRencontre_Base : public TXiClientServeur<TypeRelationClasseSessionRencontre> {
    TLX_CLASS(TXiRelationClasseSessionRencontre_Base, TXiClientServeur<TypeRelationClasseSessionRencontre>)
public:
    TXiRelationClasseSessionRencontre_Base(TXiClasse* AClasses, TXiSessionRencontre* ASessions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationClasseSessionRencontre>* IndexSessionClasse; // unique
    TIndexComparaison<TypeRelationClasseSessionRencontre>* IndexClasseSession;

protected:
    TXiClasse* FClasses;
    TXiSessionRencontre* FSessions;
};

class TXiRelationClasseSessionRencontre : public TXiRelationClasseSessionRencontre_Base {
    TLX_CLASS(TXiRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre_Base)
public:
    using TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationClasseSessionRencontre(FClasses, FSessions);
    }

    // By session.
    std::vector<uint32_t> NumerosRelationsDeLaClasse(uint32_t AClasse) {
        return NumerosParChamp(IndexClasseSession, &TypeRelationClasseSessionRencontre::NumeroClasse,
                               AClasse);
    }
    // By class.
    std::vector<uint32_t> NumerosRelationsDeLaSession(uint32_t ASession) {
        return NumerosParChamp(IndexSessionClasse, &TypeRelationClasseSessionRencontre::NumeroSession,
                               ASession);
    }
    // The classes of the session's links, by class number.
    std::vector<uint32_t> ClassesDeLaSession(uint32_t ASession);
    bool ExisteRelation(uint32_t AClasse, uint32_t ASession);
};
