#pragma once
// The occupation table: per resource, the summed duration of its courses and, for classes and
// class parts, the places of its placed courses week by week. A row is made on first access
// and recomputed lazily: whatever changes a course or a resource marks the resources concerned
// as awaiting update (constraints/Utilitaire_MAJRessource.h), and reading a marked resource
// recomputes its row and takes the mark off. For a teacher the recount also refreshes the
// service figures kept in the teacher's row (weighted occupation, absent half-days, activities
// outside teaching and discharge), the only writes to the base made here.
//
// One table per loaded base, in memory only: never stored, in no transaction. The operations
// work on the table of the current base (BaseXiMoteur); main thread only.
//
// A row recounted inside a transaction counts what the transaction has changed so far: a
// rollback brings back the state before, and the row with it must be recounted. The table's
// rollback record (TInfosRollbackOccupations, added to every transaction) notes the resources
// recounted meanwhile and marks them again if the transaction is rolled back; a committed one
// keeps its fresh row. Under a transaction lacking the record at any of its levels, a recounted
// resource is marked again at once.

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/xi/TransactionXi.h"

#include <array>
#include <cstdint>
#include <vector>

class TBaseXiBrv;

struct TypeOccupationRessource {
    TypeGenreRessource GenreRessource = Professeur;
    uint32_t NumeroRessource = 0;
    // The summed duration of the resource's courses over the weeks of the calculation.
    TypeDuree Occupation;
    // Element w - 1: the places of the placed courses in week w; classes and class parts only.
    std::array<uint32_t, 52> DureePlacee{};
};

// The rows of one base, articles numbered from 1 in the order made, one unique key
// (GenreRessource, NumeroRessource) and a current-article cursor that can be saved and put back.
class TXiOccupationRessource {
public:
    // Makes the row of the key current; False (the cursor unchanged) when there is none.
    bool Chercher(TypeGenreRessource AGenre, uint32_t ANumero);
    // Adds an empty row for the key, or finds it, and makes it current.
    void Creer(TypeGenreRessource AGenre, uint32_t ANumero);
    // 0 when no row is current.
    uint32_t NumeroArticleCourant() const { return FCourant; }
    // The current row; the caller has checked there is one.
    TypeOccupationRessource& Courant() { return FArticles[FCourant - 1]; }
    // The row of the key, nil when none; the cursor does not move. Valid until a row is made.
    const TypeOccupationRessource* Lire(TypeGenreRessource AGenre, uint32_t ANumero) const;
    void Sauver() { FSauves.push_back(FCourant); }
    void Restaurer();
    int32_t NombreArticles() const { return int32_t(FArticles.size()); }

private:
    struct TypeCle {
        TypeGenreRessource Genre;
        uint32_t Numero;
        uint32_t Article;
    };
    // The numbers of the resource tables are found directly (a placement reaches the rows of
    // its resources among those of every resource of the school); the others in FIndex.
    static constexpr uint32_t CNumeroDirectMax = 1u << 16;
    std::vector<TypeOccupationRessource> FArticles;
    std::array<std::vector<uint32_t>, NombreGenresRessource> FParNumero; // the row's article, 0: none
    std::vector<TypeCle> FIndex; // the other keys, sorted on (Genre, Numero)
    std::vector<uint32_t> FSauves;
    uint32_t FCourant = 0;

    static bool EstDirect(TypeGenreRessource AGenre, uint32_t ANumero) {
        return size_t(AGenre) < NombreGenresRessource && ANumero < CNumeroDirectMax;
    }
    // The row's article, 0 when there is none.
    uint32_t Article(TypeGenreRessource AGenre, uint32_t ANumero) const;
    std::vector<TypeCle>::const_iterator Trouver(TypeGenreRessource AGenre, uint32_t ANumero) const;
};

// Creates the current base's table, freeing the one it had; empties the awaiting-update marks.
void CreerTableOccupations();
void LibererTableOccupations();
// The current base's table, nil when it has none (or there is no current base).
TXiOccupationRessource* TableOccupations();

// Makes the resource's row current, making it (and marking the resource as awaiting update)
// when missing, the table too; then answers RessourceAJourSiExiste. False without a current base.
bool AccederOccupation(TypeGenreRessource AGenre, uint32_t ANumero);
// The same for the current article of the kind's resource table.
bool AccederOccupationCourante(TypeGenreRessource AGenre);
// The resource's Occupation, up to date; the table's cursor is put back.
TypeDuree OccupationDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);
// Recomputes the row of the current article of the kind's resource table.
void CalculerOccupationRessourceCourante(TypeGenreRessource AGenre);
// Number 0: nothing, False. Otherwise takes the resource's mark off (forced); when it was
// marked, recomputes it and, inside a transaction of the current base, notes it in the
// transaction's rollback records (or, without them, marks it again). Answers whether it was
// marked.
bool MettreAJourRessourceSiNecessaire(TypeGenreRessource AGenre, uint32_t ANumero);
// Recomputes the resource's row and, for a teacher, the service figures of his row. The
// cursors moved are put back, on failure too.
void MettreAJourRessource(TypeGenreRessource AGenre, uint32_t ANumero);
// MettreAJourRessourceSiNecessaire when the resource exists; True when it existed and was
// recomputed.
bool RessourceAJourSiExiste(TypeGenreRessource AGenre, uint32_t ANumero);

// A teacher's service figures, brought up to date first; the null duration (or 0) when the
// teacher does not exist.
TypeDuree OccupationPondereeProfesseur(uint32_t ANumero);
TypeDuree AHEProfesseur(uint32_t ANumero);
TypeDuree DechargeProfesseur(uint32_t ANumero);
uint32_t DemiJourneesAbsenceProfesseur(uint32_t ANumero);
// OccupationPonderee + QuotiteServiceRendu - QuotiteService + AHE + Decharge.
TypeDuree BilanServiceProfesseur(uint32_t ANumero);

// The occupation table's rollback record of one transaction level: the resources recounted
// while it was open, marked awaiting a recount again by its rollback. Its commit leaves them:
// a level above still holds them in its own record until it ends.
class TInfosRollbackOccupations : public TInfosTransactionSupplementaire {
    TLX_CLASS(TInfosRollbackOccupations, TInfosTransactionSupplementaire)
public:
    static constexpr const char16_t* cNom = u"INFOSTRANSOCCUPATIONS";

    TInfosRollbackOccupations();
    void Noter(TypeGenreRessource AGenre, uint32_t ANumero);
    void Rollback(bool AEtaitSimulation) override;

private:
    TypeTableauDeRessources FRecomptees;
};
