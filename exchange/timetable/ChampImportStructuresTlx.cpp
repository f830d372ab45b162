#include "exchange/timetable/ChampImportStructuresTlx.h"

#include "exchange/framework/TexteDelimite.h"
#include "exchange/timetable/ChampImportClasseTlx.h"

TLX_CLASS_IMPL(TChampImportStructuresTlx)

void TChampImportStructuresTlx::InitialiserValeur() {
    TChampImportListe::InitialiserValeur();
    FTableau.clear();
}

typeStructure TChampImportStructuresTlx::Decomposer(const String& AValeur) {
    typeStructure r;
    // Blanks at the edges of each part, no-break spaces included, are no part of its name.
    String s(SansBlancsAuxBords(AValeur));
    if (!s.empty() && s.front() == u'[') {
        const size_t fin = s.find(u']');
        if (fin != String::npos) {
            r.FGroupe = String(SansBlancsAuxBords(StringView(s).substr(1, fin - 1)));
            s = String(SansBlancsAuxBords(SansBlancsAuxBords(StringView(s).substr(fin + 1)).substr(0, 255)));
        } else {
            r.FGroupe = String(SansBlancsAuxBords(StringView(s).substr(1)));
            s.clear();
        }
        if (s.empty()) r.FGenre = Groupe;
    }
    if (s.empty()) return r;
    if (!TChampImportClasseTlx::DecomposerDesignation(s, false, r.FClasse, r.FPartition, r.FPartie, r.FGenre)) {
        r.FClasse = s;
        r.FGenre = Classe;
    }
    return r;
}

void TChampImportStructuresTlx::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat,
                                        bool AAutoCorrection) {
    TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
    if (FVal.size() > size_t(NombreMaximalValeurs)) FVal.resize(NombreMaximalValeurs);
    FTableau.clear();
    for (int32_t i = 0; i < GetNbValeurs(); ++i) FTableau.push_back(Decomposer(GetValeur(i)));
}

const typeStructure* TChampImportStructuresTlx::A(int32_t APosition) const {
    return APosition >= 0 && size_t(APosition) < FTableau.size() ? &FTableau[size_t(APosition)] : nullptr;
}

TypeGenreRessource TChampImportStructuresTlx::GetGenre(int32_t APosition) const {
    const typeStructure* s = A(APosition);
    return s ? s->FGenre : Classe;
}
String TChampImportStructuresTlx::GetGroupe(int32_t APosition) const {
    const typeStructure* s = A(APosition);
    return s ? s->FGroupe : String();
}
String TChampImportStructuresTlx::GetClasse(int32_t APosition) const {
    const typeStructure* s = A(APosition);
    return s ? s->FClasse : String();
}
String TChampImportStructuresTlx::GetPartition(int32_t APosition) const {
    const typeStructure* s = A(APosition);
    return s ? s->FPartition : String();
}
String TChampImportStructuresTlx::GetPartie(int32_t APosition) const {
    const typeStructure* s = A(APosition);
    return s ? s->FPartie : String();
}
