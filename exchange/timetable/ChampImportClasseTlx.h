#pragma once
// A class designation: "6A" is the class 6A; "<6A> <Langues> Allemand" the part Allemand of the
// partition Langues of class 6A; "<6A> Allemand" stays the class 6A with the part text Allemand.

#include "data/valuetypes/GenreRessource.h"
#include "exchange/framework/ChampsStandards.h"

class TChampImportClasseTlx : public TChampImportString {
    TLX_CLASS(TChampImportClasseTlx, TChampImportString)
public:
    using TChampImportString::TChampImportString;
    void InitialiserValeur() override;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    // The value without its brackets differs from the default.
    bool ValeurEstRenseignee() override;

    // "<class> <partition> part" read from an already trimmed text that begins with "<": false
    // when it holds no ">". With APartieLibre a text after the class that is not a partition is
    // kept as the part; without, it is dropped.
    static bool DecomposerDesignation(const String& ATexte, bool APartieLibre, String& AClasse, String& APartition,
                                      String& APartie, TypeGenreRessource& AGenre);

    String FClasse;
    String FPartition;
    String FPartie;
    TypeGenreRessource FGenre = Classe;
};
