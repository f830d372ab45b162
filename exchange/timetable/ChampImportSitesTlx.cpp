#include "exchange/timetable/ChampImportSitesTlx.h"

TLX_CLASS_IMPL(TChampImportSitesTlx)

void TChampImportSitesTlx::InitialiserValeur() {
    TChampImportListe::InitialiserValeur();
    FTableau.clear();
}

typeSiteDeSalle TChampImportSitesTlx::Decomposer(const String& AValeur) {
    typeSiteDeSalle r;
    const String s = Trim(AValeur);
    r.FSite = s;
    // A name that begins with "(" is a site, not a room.
    const size_t ouvrante = s.find(u'(');
    if (ouvrante == String::npos || ouvrante == 0) return r;
    r.FSite = Trim(StringView(s).substr(0, ouvrante));
    const size_t fermante = s.find(u')', ouvrante + 1);
    if (fermante != String::npos) r.FSalle = Trim(StringView(s).substr(ouvrante + 1, fermante - ouvrante - 1));
    return r;
}

void TChampImportSitesTlx::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
    if (FVal.size() > size_t(NombreMaximalValeurs)) FVal.resize(NombreMaximalValeurs);
    FTableau.clear();
    for (int32_t i = 0; i < GetNbValeurs(); ++i) FTableau.push_back(Decomposer(GetValeur(i)));
}

String TChampImportSitesTlx::GetSite(int32_t APosition) const {
    return APosition >= 0 && size_t(APosition) < FTableau.size() ? FTableau[size_t(APosition)].FSite : String();
}

String TChampImportSitesTlx::GetSalle(int32_t APosition) const {
    return APosition >= 0 && size_t(APosition) < FTableau.size() ? FTableau[size_t(APosition)].FSalle : String();
}
