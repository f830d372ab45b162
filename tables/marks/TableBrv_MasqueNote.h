#pragma once
// A 16-bit mask attached to a pupil's mark (at most one per mark).

#include "tables/pattern/TablePattern.h"

class TXiNoteDEleve;

// The mask read for a number that designates no mask.
inline constexpr uint16_t MasqueNoteAbsent = 0xFFFE;

struct TypeMasqueNote {
    uint32_t Ident;
    uint32_t NumeroNoteDEleve;
    uint16_t Masque;
};
TLX_RECORD(TypeMasqueNote, Ident, NumeroNoteDEleve, Masque)

class TXiMasqueNote_Base : public TXiClientServeur<TypeMasqueNote> {
    TLX_CLASS(TXiMasqueNote_Base, TXiClientServeur<TypeMasqueNote>)
public:
    explicit TXiMasqueNote_Base(TXiNoteDEleve* ANotes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeMasqueNote>* IndexNote; // unique

protected:
    TXiNoteDEleve* FNotes;
};

class TXiMasqueNote : public TXiMasqueNote_Base {
    TLX_CLASS(TXiMasqueNote, TXiMasqueNote_Base)
public:
    using TXiMasqueNote_Base::TXiMasqueNote_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiMasqueNote(FNotes); }

    std::vector<uint32_t> MasquesDeNote(uint32_t ANote) {
        return NumerosParChamp(IndexNote, &TypeMasqueNote::NumeroNoteDEleve, ANote);
    }
    // MasqueNoteAbsent for a number that designates no article.
    uint16_t MasqueDeArticle(uint32_t ANumero) const;
};
