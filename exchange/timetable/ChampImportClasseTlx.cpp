#include "exchange/timetable/ChampImportClasseTlx.h"

TLX_CLASS_IMPL(TChampImportClasseTlx)

namespace champ_import_classe_tlx {

constexpr size_t LongueurMaximalePartie = 255;

// The trimmed text between a leading "<" and the first ">", and the trimmed rest after it.
bool EntreChevrons(const String& ATexte, String& ADedans, String& AApres) {
    if (ATexte.empty() || ATexte.front() != u'<') return false;
    const size_t fin = ATexte.find(u'>');
    if (fin == String::npos) return false;
    ADedans = Trim(StringView(ATexte).substr(1, fin - 1));
    AApres = Trim(StringView(ATexte).substr(fin + 1));
    return true;
}

} // namespace champ_import_classe_tlx

bool TChampImportClasseTlx::DecomposerDesignation(const String& ATexte, bool APartieLibre, String& AClasse,
                                                  String& APartition, String& APartie, TypeGenreRessource& AGenre) {
    namespace c = champ_import_classe_tlx;
    String reste;
    if (!c::EntreChevrons(ATexte, AClasse, reste)) return false;
    reste = Trim(reste.substr(0, c::LongueurMaximalePartie));
    if (APartieLibre && !reste.empty()) APartie = reste;
    String partition, partie;
    if (c::EntreChevrons(reste, partition, partie)) {
        APartition = partition;
        APartie = Trim(partie.substr(0, c::LongueurMaximalePartie));
        AGenre = PartieDivision;
    }
    return true;
}

void TChampImportClasseTlx::InitialiserValeur() {
    TChampImportString::InitialiserValeur();
    FClasse.clear();
    FPartition.clear();
    FPartie.clear();
    FGenre = Classe;
}

void TChampImportClasseTlx::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    const String s = Trim(FVal);
    FClasse = s;
    FPartition.clear();
    FPartie.clear();
    FGenre = Classe;
    DecomposerDesignation(s, true, FClasse, FPartition, FPartie, FGenre);
}

bool TChampImportClasseTlx::ValeurEstRenseignee() {
    String sansChevrons;
    for (char16_t c : FVal)
        if (c != u'<' && c != u'>') sansChevrons += c;
    return Trim(sansChevrons) != FValDefaut;
}
