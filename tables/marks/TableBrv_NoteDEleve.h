#pragma once
// The pupils' marks: at most one per pupil and assignment, in the mark encoding (special
// codes included).

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

class TXiDevoir;
class TXiEleve;

// The special codes of an absence (-3 and -5), which give no date of a mark.
inline constexpr uint16_t NoteAbsent = 65533;
inline constexpr uint16_t NoteAbsentZero = 65531;
// The earliest date searched from when none counts.
inline constexpr double DatePremiereNoteAucune = 9.223372036854776e18;

struct TypeNoteDEleve {
    uint32_t Ident;
    uint16_t Note;
    uint32_t NumeroEleve;
    uint32_t NumeroDevoir;
};
TLX_RECORD(TypeNoteDEleve, Ident, Note, NumeroEleve, NumeroDevoir)

class TXiNoteDEleve_Base : public TXiClientServeur<TypeNoteDEleve> {
    TLX_CLASS(TXiNoteDEleve_Base, TXiClientServeur<TypeNoteDEleve>)
public:
    TXiNoteDEleve_Base(TXiDevoir* ADevoirs, TXiEleve* AEleves);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeNoteDEleve>* IndexDevoirEleve; // unique
    TIndexComparaison<TypeNoteDEleve>* IndexEleveDevoir;

protected:
    TXiDevoir* FDevoirs;
    TXiEleve* FEleves;
};

class TXiNoteDEleve : public TXiNoteDEleve_Base {
    TLX_CLASS(TXiNoteDEleve, TXiNoteDEleve_Base)
public:
    using TXiNoteDEleve_Base::TXiNoteDEleve_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiNoteDEleve(FDevoirs, FEleves); }

    uint32_t NumeroDeNote(uint32_t ADevoir, uint32_t AEleve);
    // In pupil order.
    std::vector<uint32_t> NotesDuDevoir(uint32_t ADevoir) {
        return NumerosParChamp(IndexDevoirEleve, &TypeNoteDEleve::NumeroDevoir, ADevoir);
    }
    // In assignment order.
    std::vector<uint32_t> NotesDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveDevoir, &TypeNoteDEleve::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> ElevesNotesDuDevoir(uint32_t ADevoir);
    std::vector<uint32_t> DevoirsNotesDeLEleve(uint32_t AEleve);
    TypeEnsembleCardinal NotesDeLEleveDuService(uint32_t AService, uint32_t AEleve);
    // The marks whose assignment is dated within the bounds; nothing when the end is 0 or less.
    std::vector<uint32_t> NotesDeLEleveEntreLesDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
    // The latest assignment date not after ADate among the pupil's marks; 0 when none.
    TDateTime DateDernierDevoirAvant(uint32_t AEleve, TDateTime ADate);
    // Over the pupil's marks that are no absence and whose assignment lies within the bounds:
    // the latest date (0 when none) and the earliest (DatePremiereNoteAucune when none).
    TDateTime DateDerniereNoteDeNotesSansAbsenceEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                              TDateTime AFin);
    TDateTime DatePremiereNoteDeNotesSansAbsenceEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                              TDateTime AFin);

private:
    // The date of each counted mark of the pupil within the bounds.
    std::vector<TDateTime> DatesSansAbsence(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
};
