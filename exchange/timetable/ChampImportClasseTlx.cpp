#include "exchange/timetable/ChampImportClasseTlx.h"

#include "exchange/framework/TexteDelimite.h"

TLX_CLASS_IMPL(TChampImportClasseTlx)

namespace champ_import_classe_tlx {

constexpr size_t LongueurMaximalePartie = 255;

// The text between a leading "<" and the first ">", and the rest after it, both without the
// blanks at their edges (a no-break space after "<A>" is no part of the name).
bool EntreChevrons(const String& ATexte, String& ADedans, String& AApres) {
    if (ATexte.empty() || ATexte.front() != u'<') return false;
    const size_t fin = ATexte.find(u'>');
    if (fin == String::npos) return false;
    ADedans = String(SansBlancsAuxBords(StringView(ATexte).substr(1, fin - 1)));
    AApres = String(SansBlancsAuxBords(StringView(ATexte).substr(fin + 1)));
    return true;
}

} // namespace champ_import_classe_tlx

bool TChampImportClasseTlx::DecomposerDesignation(const String& ATexte, bool APartieLibre, String& AClasse,
                                                  String& APartition, String& APartie, TypeGenreRessource& AGenre) {
    namespace c = champ_import_classe_tlx;
    String reste;
    if (!c::EntreChevrons(ATexte, AClasse, reste)) return false;
    reste = String(SansBlancsAuxBords(StringView(reste).substr(0, c::LongueurMaximalePartie)));
    if (APartieLibre && !reste.empty()) APartie = reste;
    String partition, partie;
    if (c::EntreChevrons(reste, partition, partie)) {
        APartition = partition;
        APartie = String(SansBlancsAuxBords(StringView(partie).substr(0, c::LongueurMaximalePartie)));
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
    const String s(SansBlancsAuxBords(FVal));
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
