#pragma once
// The families of a timetable entity exported: "<family>sub-family" per tie of the article to a
// named sub-family; with one column per family, the columns are the genre's families by name.

#include "exchange/framework/ChampsListes.h"
#include "tables/references/Type_GenreFamille.h"

class TChampExportFamillesTlx : public TChampExportFamille {
    TLX_CLASS(TChampExportFamillesTlx, TChampExportFamille)
public:
    TChampExportFamillesTlx(const String& ANom, const String& AColonne, TypeGenreFamille AGenre)
        : TChampExportFamille(ANom, AColonne, true), FGenre(AGenre) {}
    std::vector<String> InitialiserSousChamps(TOptionsFormatImportExport* AFormat) override;
    int32_t InitialiserNombreFamille() override;
    // A rank outside 1..count (one column for all) gives the ties to every family of the genre.
    std::vector<String> GetValeurParRang(uint32_t ANumRessource, int32_t ARang) override;

    TypeGenreFamille FGenre;
};
