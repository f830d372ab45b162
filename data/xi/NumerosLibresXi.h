#pragma once
// The free numbers of a Xi table: numbers below the highest in use whose slot is nil. The
// table takes the smallest for its next insertion, and its natural index turns numbers into
// ranks and back by counting the free ones below a number. Every change is undone by the
// rollback of the transaction level it was made in.
//
// Storage, allocated at the first free number and grown by doubling:
//
//     bits    one per number, set while it is free: n at bit (n-1) % 64 of word (n-1) / 64
//     blocs   the free count of each block of 8 words (512 numbers), as a Fenwick tree: the
//             count below a number, and the k-th free (or not free) number, in log time
//
// A change costs one bit and log(blocks) counts whatever the order of the changes; a sorted
// array would move a part of itself for each number freed in the middle, and its rollback
// would move it again.
//
// Journal, while a level is open: one record per run of numbers freed or taken in a row
// (consecutive numbers extend the last record), and the journal's length when each open
// level began. A commit keeps the level's records for the enclosing level (none when it was
// the outermost); a rollback undoes them, newest first, down to where the level began.

#include <cstdint>
#include <vector>

class TNumerosLibresXi {
public:
    int32_t Count() const { return int32_t(FNombre); }
    // 0 when there is none.
    uint32_t PlusPetit() const { return FPlusPetit; }
    uint32_t PlusGrand() const { return FPlusGrand; }
    bool Contains(uint32_t ANumero) const;
    // How many free numbers lie below ANumero.
    uint32_t NombreAvant(uint32_t ANumero) const;
    // The ARang-th number (from 1) that is not free.
    uint32_t NonLibreDeRang(uint32_t ARang) const;
    // Ascending.
    std::vector<uint32_t> Items() const;

    // ANumero (from 1) becomes free; it was not.
    void Ajouter(uint32_t ANumero);
    // The smallest free number is taken; there is one.
    void RetirerPlusPetit();
    // The free numbers just below ANumero are taken, those that end at ANumero - 1 without a
    // gap; how many.
    uint32_t RetirerSuiteSous(uint32_t ANumero);
    // Every number taken; outside any level the storage goes too.
    void Clear();

    // Opens a transaction level; then ends the innermost one.
    void InitTrans();
    void Commit();
    void Rollback();

private:
    // A run of numbers [Premier, Premier + Nombre) freed (Libere) or taken by one change.
    struct TypeChangement {
        uint32_t Premier;
        uint32_t Nombre : 31;
        uint32_t Libere : 1;
    };

    static constexpr uint32_t MotsParBloc = 8;
    static constexpr uint32_t NumerosParBloc = MotsParBloc * 64;

    uint32_t NbBlocs() const { return uint32_t(FArbre.size()) - 1; }
    // Room for the bit of ANumero.
    void Assurer(uint32_t ANumero);
    void ConstruireArbre();
    void AjouterAuBloc(uint32_t ABloc, int32_t ADelta);
    // Free numbers in the blocks before ABloc.
    uint32_t LibresAvantBloc(uint32_t ABloc) const;
    // The k-th free number (from 1), k <= FNombre.
    uint32_t LibreDeRang(uint32_t ARang) const;
    // The ARang-th free number (ALibres) or number not free, which lies within the words.
    template <bool ALibres>
    uint32_t DeRang(uint32_t ARang) const;
    // Sets (ALibre) or clears the bits of [APremier, APremier + ANombre) and keeps the counts;
    // the bits were all the other way.
    void Changer(uint32_t APremier, uint32_t ANombre, bool ALibre);
    void Journaliser(uint32_t APremier, uint32_t ANombre, bool ALibre);
    void RecalculerBornes();

    std::vector<uint64_t> FMots;
    std::vector<uint32_t> FArbre{0}; // 1-based: FArbre[b + 1] for block b
    uint32_t FNombre = 0;
    uint32_t FPlusPetit = 0;
    uint32_t FPlusGrand = 0;
    std::vector<TypeChangement> FJournal;
    std::vector<uint32_t> FDebutsNiveaux;
};
