#pragma once
// A list of groups, classes and class parts: "[G1]" is the group G1, "[G1] 6A" the group G1 made
// of class 6A, "[G1] <6A> <Langues> All" the group G1 made of that part, "6A" a class alone.

#include "data/valuetypes/GenreRessource.h"
#include "exchange/framework/ChampsListes.h"

struct typeStructure {
    TypeGenreRessource FGenre = Classe;
    String FGroupe;
    String FClasse;
    String FPartition;
    String FPartie;
};

class TChampImportStructuresTlx : public TChampImportListe {
    TLX_CLASS(TChampImportStructuresTlx, TChampImportListe)
public:
    static constexpr int32_t NombreMaximalValeurs = 255;

    TChampImportStructuresTlx(const String& ANom, bool AObligatoire) : TChampImportListe(ANom, AObligatoire) {}
    void InitialiserValeur() override;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    static typeStructure Decomposer(const String& AValeur);

    // Empty (Classe for the genre) out of range.
    TypeGenreRessource GetGenre(int32_t APosition) const;
    String GetGroupe(int32_t APosition) const;
    String GetClasse(int32_t APosition) const;
    String GetPartition(int32_t APosition) const;
    String GetPartie(int32_t APosition) const;

    std::vector<typeStructure> FTableau;

private:
    const typeStructure* A(int32_t APosition) const;
};
