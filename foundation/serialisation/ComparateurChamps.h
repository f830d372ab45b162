#pragma once
// The comparer of an index: two records compared field by field, on keys named after the
// record's fields ("Nom", "!DateFin" for a descending key, "InfosRecuperees[ImportBaseProfesseur].Date").
// The names are resolved once, when the comparer is built; a comparison then runs each key's
// comparer at its stored place, with no look-up and no allocation.
//
//     auto c = TComparateurChamps::CreerDepuisChamps({u"!DateFin", u"Nom"}, infos);
//     c.ComparerArticles(&a, &b, 0);    // DateFin descending, then Nom; 0: every key
//     c.ToString();                     // "[!DateFin, Nom]"

#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/InfosChamps.h"

#include <cstdint>
#include <vector>

// Raised when a comparer cannot be built; the comparer is then left with no keys.
TLX_DECLARE_EXCEPTION(EExceptionErreurCreationIndex, Exception)

// One key.
struct TypeComparateur {
    TInfoChamp* FField = nullptr;
    int32_t FOffset = 0;
    TComparateur_ FComparateur = nullptr;
    bool FInverse = false; // descending

    // The comparer on the two records' fields, negated for a descending key.
    int32_t AppliquerComparateur(const void* A, const void* B) const {
        const int32_t r =
            FComparateur(static_cast<const uint8_t*>(A) + FOffset, static_cast<const uint8_t*>(B) + FOffset);
        return FInverse ? -r : r;
    }
    // The field's name, after "!" for a descending key; "(nil)" without a field.
    String ToString() const;
};

class TComparateurChamps : public TObject {
    TLX_CLASS(TComparateurChamps, TObject)
public:
    TComparateurChamps() = default;

    // One key per name, in order; a leading "!" makes the key descending. Raises
    // EExceptionErreurCreationIndex for a name that no field bears or a field whose type has
    // no comparer.
    static TComparateurChamps CreerDepuisChamps(const TStringDynArray& AChamps,
                                                const TInfosChamps& AInfosChamps);
    // One ascending key per descriptor; a null descriptor gives a key without comparer.
    static TComparateurChamps CreerDepuisInfosChamps(const TInfoChampDynArray& AChamps);

    // The first non-zero result of the first ALevel keys (every key when ALevel <= 0), in
    // key order; 0 when they all agree. Keys without comparer count as equal.
    int32_t ComparerArticles(const void* ARecord1, const void* ARecord2, int32_t ALevel) const {
        const int32_t n = ALevel <= 0 || ALevel > FNbChamps ? FNbChamps : ALevel;
        for (int32_t i = 0; i < n; ++i) {
            const TypeComparateur& cle = FComparateurs[size_t(i)];
            if (!cle.FComparateur) continue;
            if (const int32_t r = cle.AppliquerComparateur(ARecord1, ARecord2)) return r;
        }
        return 0;
    }

    // The descriptors of the keys on which the two records differ. CompareContenus_ expects
    // every key to have a comparer; CompareContenusGaranti_ skips those that have none.
    TInfoChampDynArray CompareContenus_(const void* AContenu1, const void* AContenu2) const;
    TInfoChampDynArray CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const;
    // The keys' descriptors, in order.
    TInfoChampDynArray GetChamps() const;
    int32_t NbChamps() const { return FNbChamps; }
    const TypeComparateur& Comparateur(int32_t AIndex) const { return FComparateurs[size_t(AIndex)]; }
    // "[Nom, !DateFin]"
    String ToString() const;

private:
    void Ajouter(TInfoChamp* AChamp, bool AInverse);

    std::vector<TypeComparateur> FComparateurs;
    int32_t FNbChamps = 0;
};
