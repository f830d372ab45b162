#pragma once
// The spans of places of a council session during which a participant (teacher, pupil,
// guardian or staff member, named by genre and article number) cannot attend.

#include "tables/pattern/TablePattern.h"

class TXiEleve;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSessionConseil;

enum TypeParticipantConseil : uint8_t { PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel };
TLX_ENUM(TypeParticipantConseil, PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel)

struct TypeIndisponibiliteParticipantConseil {
    uint32_t Ident;
    uint32_t NumeroSession;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    TypeParticipantConseil GenreParticipant;
    uint32_t NumeroParticipant; // in the table of the genre
};
TLX_RECORD(TypeIndisponibiliteParticipantConseil, Ident, NumeroSession, PlaceDebut, PlaceFin,
           GenreParticipant, NumeroParticipant)

class TXiIndisponibiliteParticipantConseil_Base
    : public TXiClientServeur<TypeIndisponibiliteParticipantConseil> {
    TLX_CLASS(TXiIndisponibiliteParticipantConseil_Base,
              TXiClientServeur<TypeIndisponibiliteParticipantConseil>)
public:
    // The participants are reached through the genre association.
    TXiIndisponibiliteParticipantConseil_Base(TXiEleve* AEleves, TXiPersonnel* APersonnels,
                                              TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables,
                                              TXiSessionConseil* ASessions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeIndisponibiliteParticipantConseil>* IndexSessionParticipantFin;
    TIndexComparaison<TypeIndisponibiliteParticipantConseil>* IndexParticipant;

protected:
    TXiEleve* FEleves;
    TXiPersonnel* FPersonnels;
    TXiProfesseur* FProfesseurs;
    TXiResponsable* FResponsables;
    TXiSessionConseil* FSessions;
};

class TXiIndisponibiliteParticipantConseil : public TXiIndisponibiliteParticipantConseil_Base {
    TLX_CLASS(TXiIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil_Base)
public:
    using TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiIndisponibiliteParticipantConseil(FEleves, FPersonnels, FProfesseurs, FResponsables,
                                                        FSessions);
    }

    std::vector<uint32_t> IndisponibilitesDuParticipant(uint32_t AParticipant, TypeParticipantConseil AGenre);
    // By genre, participant and last place.
    std::vector<uint32_t> IndisponibilitesDeLaSession(uint32_t ASession) {
        return NumerosParChamp(IndexSessionParticipantFin,
                               &TypeIndisponibiliteParticipantConseil::NumeroSession, ASession);
    }
    // Those of the session, or of every session when ASession is 0.
    std::vector<uint32_t> IndisponibilitesDuParticipantDansLaSession(uint32_t AParticipant,
                                                                     TypeParticipantConseil AGenre,
                                                                     uint32_t ASession);
};
