#pragma once
// The rooms given to the teachers of a parents' meeting session. The first reserved teacher
// is refused, though a new link names it (with the empty room): the caller gives real ones.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfesseur;
class TXiSalle;
class TXiSessionRencontre;

struct TypeRelationSessionRencontreProfSalle {
    uint32_t Ident;
    uint32_t NumeroProfesseur;
    uint32_t NumeroSalle;
    uint32_t NumeroSessionRencontre;
};
TLX_RECORD(TypeRelationSessionRencontreProfSalle, Ident, NumeroProfesseur, NumeroSalle,
           NumeroSessionRencontre)

class TXiRelationSessionRencontreProfSalle_Base
    : public TXiClientServeur<TypeRelationSessionRencontreProfSalle> {
    TLX_CLASS(TXiRelationSessionRencontreProfSalle_Base,
              TXiClientServeur<TypeRelationSessionRencontreProfSalle>)
public:
    TXiRelationSessionRencontreProfSalle_Base(TXiProfesseur* AProfesseurs, TXiSalle* ASalles,
                                              TXiSessionRencontre* ASessions);

    void DeclarerReferencements() override;
    // The first reserved teacher, as the teacher table holds it now.
    void DeclarerValeursInterdites() override;

    TXiProfesseur* Professeurs() const { return FProfesseurs; }
    TXiSalle* Salles() const { return FSalles; }
    TXiSessionRencontre* Sessions() const { return FSessions; }

    TIndexComparaison<TypeRelationSessionRencontreProfSalle>* IndexProfesseurSessionSalle; // unique
    TIndexComparaison<TypeRelationSessionRencontreProfSalle>* IndexSalleSessionProfesseur;
    TIndexComparaison<TypeRelationSessionRencontreProfSalle>* IndexSessionProfesseurSalle;

protected:
    TXiProfesseur* FProfesseurs;
    TXiSalle* FSalles;
    TXiSessionRencontre* FSessions;
};

class TXiRelationSessionRencontreProfSalle : public TXiRelationSessionRencontreProfSalle_Base {
    TLX_CLASS(TXiRelationSessionRencontreProfSalle, TXiRelationSessionRencontreProfSalle_Base)
public:
    using TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationSessionRencontreProfSalle(FProfesseurs, FSalles, FSessions);
    }
    // The first reserved teacher and the empty room.
    void RemplirArticleDefaut(TypeRelationSessionRencontreProfSalle& ARecord) override;

    // Links, in the order of the index used.
    std::vector<uint32_t> NumerosSallesDeProfesseur(uint32_t AProfesseur);
    std::vector<uint32_t> NumerosSallesDeProfesseurEnSession(uint32_t AProfesseur, uint32_t ASession);
    std::vector<uint32_t> NumerosProfesseursDeSalle(uint32_t ASalle);
    std::vector<uint32_t> NumerosRelationsDeSession(uint32_t ASession);
};
