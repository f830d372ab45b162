#pragma once
// The time slots by which absences are entered: a unique code, a start and an end hour (as
// times and as texts) and the part of the day. Ten slots are predefined (M1 to M5 in the
// morning, S0 to S4 in the afternoon): the base's initial articles make each one whose code
// the table lacks. Each predefined origin is held by at most one slot; user slots are free.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationSequenceAbsence : uint8_t {
    OCSA_Utilisateur,
    OCSA_Expl_M1,
    OCSA_Expl_M2,
    OCSA_Expl_M3,
    OCSA_Expl_M4,
    OCSA_Expl_M5,
    OCSA_Expl_S0,
    OCSA_Expl_S1,
    OCSA_Expl_S2,
    OCSA_Expl_S3,
    OCSA_Expl_S4
};
TLX_ENUM(TypeOrigineCreationSequenceAbsence, OCSA_Utilisateur, OCSA_Expl_M1, OCSA_Expl_M2, OCSA_Expl_M3,
         OCSA_Expl_M4, OCSA_Expl_M5, OCSA_Expl_S0, OCSA_Expl_S1, OCSA_Expl_S2, OCSA_Expl_S3, OCSA_Expl_S4)

enum TypeGenreSequence : uint8_t { SeqMatin, SeqRepas, SeqSoir, SeqNuit };
TLX_ENUM(TypeGenreSequence, SeqMatin, SeqRepas, SeqSoir, SeqNuit)

struct TypeSequenceAbsence {
    uint32_t Ident;
    TypeOrigineCreationSequenceAbsence OrigineCreation;
    String CodeSequence; // unique
    TDateTime HeureDebutSequence;
    TDateTime HeureFinSequence;
    String ChaineHeureDebut;
    String ChaineHeureFin;
    TypeGenreSequence GenreSequence;
};
TLX_RECORD(TypeSequenceAbsence, Ident, OrigineCreation, CodeSequence, HeureDebutSequence, HeureFinSequence,
           ChaineHeureDebut, ChaineHeureFin, GenreSequence)

class TXiSequenceAbsence_Base : public TXiClientServeur<TypeSequenceAbsence> {
    TLX_CLASS(TXiSequenceAbsence_Base, TXiClientServeur<TypeSequenceAbsence>)
public:
    TXiSequenceAbsence_Base();

    TIndexComparaison<TypeSequenceAbsence>* IndexCode; // unique
    TIndexComparaison<TypeSequenceAbsence>* IndexGenreDebut;
    TIndexComparaison<TypeSequenceAbsence>* IndexChaineDebut;
    TIndexComparaison<TypeSequenceAbsence>* IndexChaineFin;
    TIndexComparaison<TypeSequenceAbsence>* IndexOrigine; // the predefined slots, unique
};

class TXiSequenceAbsence : public TXiSequenceAbsence_Base {
    TLX_CLASS(TXiSequenceAbsence, TXiSequenceAbsence_Base)
public:
    using TXiSequenceAbsence_Base::TXiSequenceAbsence_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSequenceAbsence; }
    TypeModeIndexation FiltreIndex(const TypeSequenceAbsence& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }

    // The slot of that code; 0 when none.
    uint32_t SequenceDeCode(const String& ACode);
    // Each predefined slot whose code the table lacks, and whose origin no slot holds, is
    // created with its origin (one the table refuses stays missing); the others are left as they are. Only looking (ARechercheSeule), nothing is created. The numbers of
    // the ten slots in their order, 0 where one is missing.
    std::vector<uint32_t> TrouverOuCreerSequencesPredefinies(bool ARechercheSeule);

    // The predefined origin of a code, trimmed of spaces and control characters and compared
    // ignoring case with "M1" to "S4"; OCSA_Utilisateur when none. For slots read from
    // layouts that had no origin.
    static TypeOrigineCreationSequenceAbsence OrigineCreationDeCode(const String& ACode);
};
