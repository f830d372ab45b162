#pragma once
// The article numbers a table remembers beside its rows (its reserved or predefined rows,
// registered by the base's initial articles), made to follow the base's transactions: a hook
// of the table keeps their values when a transaction level opens and puts them back when the
// level is rolled back. The table owns the hook, as it owns every hook.
//
//     FReserves = SuivreNumerosReserves(this, {&FNumeroProfesseurReserve, &FNumeroProfesseurNonDesigne});
//
// A table changes a remembered number after opening a pending level (OuvrirNiveauSiDemande),
// so that the level keeps the former value even when no row changed before.

#include "data/xi/Xi.h"

#include <initializer_list>
#include <span>
#include <vector>

class THookNumerosReserves : public THookXi {
    TLX_CLASS(THookNumerosReserves, THookXi)
public:
    // AChamps: fields of the table, which lives as long as the hook.
    THookNumerosReserves(TXi* ATable, std::vector<uint32_t*> AChamps);

    THookXi* DebutNiveau() override;
    void AnnulerNiveau(THookXi* ASauvegarde) override;
    void ValiderNiveau(THookXi*) override {}

private:
    std::vector<uint32_t*> FChamps;
    std::vector<uint32_t> FValeurs; // of a level's saved counterpart
};

// Registers the hook on the table.
void SuivreNumerosReserves(TXi* ATable, std::initializer_list<uint32_t*> AChamps);
// The same for an array of numbers (one per origin of a list's predefined rows).
void SuivreNumerosReserves(TXi* ATable, std::span<uint32_t> AChamps);
