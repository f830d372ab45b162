#pragma once
// The unavailable places of one element of a parents' meeting session: the session itself, a
// teacher, a guardian or a meeting, named by genre and number; one article per element and
// session.

#include "tables/meetings/Type_IndisponibiliteRencontre.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfesseur;
class TXiRencontre;
class TXiResponsable;
class TXiSessionRencontre;

// GR_Aucun names no table.
enum TypeGenreRencontre : uint8_t { GR_Aucun, GR_Session, GR_Professeur, GR_Responsable, GR_Rencontre };
TLX_ENUM(TypeGenreRencontre, GR_Aucun, GR_Session, GR_Professeur, GR_Responsable, GR_Rencontre)

struct TypeDisponibiliteRencontre {
    uint32_t Ident;
    uint32_t NumeroSessionRencontre;
    uint32_t NumeroElement; // in the table of the genre
    TypeGenreRencontre GenreElement;
    TypeIndisponibiliteRencontre Indisponibilites;
};
TLX_RECORD(TypeDisponibiliteRencontre, Ident, NumeroSessionRencontre, NumeroElement, GenreElement,
           Indisponibilites)

class TXiDisponibiliteRencontre_Base : public TXiClientServeur<TypeDisponibiliteRencontre> {
    TLX_CLASS(TXiDisponibiliteRencontre_Base, TXiClientServeur<TypeDisponibiliteRencontre>)
public:
    // The elements are reached through the genre association.
    TXiDisponibiliteRencontre_Base(TXiProfesseur* AProfesseurs, TXiRencontre* ARencontres,
                                   TXiResponsable* AResponsables, TXiSessionRencontre* ASessions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDisponibiliteRencontre>* IndexSessionGenreElement; // unique
    TIndexComparaison<TypeDisponibiliteRencontre>* IndexGenreElementSession;

protected:
    TXiProfesseur* FProfesseurs;
    TXiRencontre* FRencontres;
    TXiResponsable* FResponsables;
    TXiSessionRencontre* FSessions;
};

class TXiDisponibiliteRencontre : public TXiDisponibiliteRencontre_Base {
    TLX_CLASS(TXiDisponibiliteRencontre, TXiDisponibiliteRencontre_Base)
public:
    using TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiDisponibiliteRencontre(FProfesseurs, FRencontres, FResponsables, FSessions);
    }

    // 0 when none.
    uint32_t DisponibiliteDe(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement);
    // By session.
    std::vector<uint32_t> DisponibilitesDeLElement(uint32_t AElement, TypeGenreRencontre AGenre);
    // By kind, then element.
    std::vector<uint32_t> DisponibilitesDeLaSession(uint32_t ASession) {
        return NumerosParChamp(IndexSessionGenreElement, &TypeDisponibiliteRencontre::NumeroSessionRencontre,
                               ASession);
    }
    // The guardian's articles, by number.
    std::vector<uint32_t> DisponibilitesDuResponsable(uint32_t AResponsable);
};
