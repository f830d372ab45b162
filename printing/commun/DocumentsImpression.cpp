#include "printing/commun/DocumentsImpression.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/text/Encodages.h"

#include <algorithm>
#include <iterator>

bool TypeEnsemblePages::FindPos(const TPage& APage, int32_t& APos) const {
    const auto it = std::lower_bound(FItems.begin(), FItems.end(), APage);
    APos = int32_t(it - FItems.begin());
    return it != FItems.end() && *it == APage;
}

bool TypeEnsemblePages::Add(const TPage& APage) {
    if (FItems.empty() || FItems.back() < APage) {
        FItems.push_back(APage);
        return true;
    }
    int32_t pos;
    if (FindPos(APage, pos)) return false;
    FItems.insert(FItems.begin() + pos, APage);
    return true;
}

int32_t TypeEnsemblePages::Add(const TypeEnsemblePages& ASet) {
    const int32_t avant = Count();
    *this = *this + ASet;
    return Count() - avant;
}

bool TypeEnsemblePages::Remove(const TPage& APage) {
    int32_t pos;
    if (!FindPos(APage, pos)) return false;
    FItems.erase(FItems.begin() + pos);
    return true;
}

int32_t TypeEnsemblePages::Remove(const TypeEnsemblePages& ASet) {
    const int32_t avant = Count();
    *this = *this - ASet;
    return avant - Count();
}

void TypeEnsemblePages::Intersect(const TypeEnsemblePages& ASet) { *this = *this * ASet; }

bool TypeEnsemblePages::Intersects(const TypeEnsemblePages& ASet) const { return (*this * ASet).Count() > 0; }

bool TypeEnsemblePages::Contains(const TPage& APage) const {
    int32_t pos;
    return FindPos(APage, pos);
}

const TPage& TypeEnsemblePages::GetValVerifiee(int32_t APos) const {
    const int32_t p = Normaliser(APos);
    if (p < 0 || p >= Count()) throw ERangeError(u"Erreur de vérification d'étendue");
    return FItems[size_t(p)];
}

void TypeEnsemblePages::Delete(int32_t APos) { FItems.erase(FItems.begin() + Normaliser(APos)); }

void TypeEnsemblePages::Delete(int32_t ADebut, int32_t AFin) {
    const int32_t d = Normaliser(ADebut);
    const int32_t f = AFin == 0 ? Count() : Normaliser(AFin);
    if (d < f) FItems.erase(FItems.begin() + d, FItems.begin() + f);
}

int32_t TypeEnsemblePages::CompareTotal(const TypeEnsemblePages& A, const TypeEnsemblePages& B) {
    if (A.Count() != B.Count()) return A.Count() - B.Count();
    for (size_t i = 0; i < A.FItems.size(); ++i) {
        if (A.FItems[i] < B.FItems[i]) return -1;
        if (B.FItems[i] < A.FItems[i]) return 1;
    }
    return 0;
}

TypeEnsemblePages operator+(const TypeEnsemblePages& a, const TypeEnsemblePages& b) {
    TypeEnsemblePages r;
    std::set_union(a.FItems.begin(), a.FItems.end(), b.FItems.begin(), b.FItems.end(), std::back_inserter(r.FItems));
    return r;
}
TypeEnsemblePages operator-(const TypeEnsemblePages& a, const TypeEnsemblePages& b) {
    TypeEnsemblePages r;
    std::set_difference(a.FItems.begin(), a.FItems.end(), b.FItems.begin(), b.FItems.end(),
                        std::back_inserter(r.FItems));
    return r;
}
TypeEnsemblePages operator*(const TypeEnsemblePages& a, const TypeEnsemblePages& b) {
    TypeEnsemblePages r;
    std::set_intersection(a.FItems.begin(), a.FItems.end(), b.FItems.begin(), b.FItems.end(),
                          std::back_inserter(r.FItems));
    return r;
}
TypeEnsemblePages operator^(const TypeEnsemblePages& a, const TypeEnsemblePages& b) {
    TypeEnsemblePages r;
    std::set_symmetric_difference(a.FItems.begin(), a.FItems.end(), b.FItems.begin(), b.FItems.end(),
                                  std::back_inserter(r.FItems));
    return r;
}
bool operator<=(const TypeEnsemblePages& a, const TypeEnsemblePages& b) {
    return std::includes(b.FItems.begin(), b.FItems.end(), a.FItems.begin(), a.FItems.end());
}

TypeEnsemblePages TypeEnsemblePages::De(std::initializer_list<int32_t> ANumeros) {
    TypeEnsemblePages r;
    for (int32_t n : ANumeros) r.Add(TPage{n, poPortrait});
    return r;
}

bool TDocument::AjouterPage(int32_t ANumeroPage, TPrinterOrientation AOrientation) {
    return Pages.Add(TPage{ANumeroPage, AOrientation});
}

bool TDocument::Add(const TDocument* ADocument) {
    if (!ADocument) return false;
    if (FNom.empty()) FNom = ADocument->FNom;
    Pages.Add(ADocument->Pages);
    return true;
}

String TDocument::NomEnAscii() const { return NettoyerNomFichier(FNom); }

bool TListeDocuments::AjouterPage(const String& ANom, int32_t ANumeroPage, TPrinterOrientation AOrientation) {
    if (FNumeroPremierePage == 0) FNumeroPremierePage = 1;
    String nom = Trim(ANom);
    if (nom.empty()) nom = RS_DocumentSansNom;
    const TPage page{ANumeroPage, AOrientation};
    for (const auto& d : FListeDocuments)
        if (d->Pages.Contains(page)) return false;
    TDocument* document = nullptr;
    for (const auto& d : FListeDocuments)
        if (d->FNom == nom) document = d.get();
    if (!document) {
        FListeDocuments.push_back(std::make_unique<TDocument>());
        document = FListeDocuments.back().get();
        document->FNom = nom;
    }
    document->AjouterPage(ANumeroPage, AOrientation);
    FDocumentUnique.AjouterPage(ANumeroPage, AOrientation);
    if (ANumeroPage > FNumeroDernierePage) FNumeroDernierePage = ANumeroPage;
    return true;
}

void TListeDocuments::SetPremierePage(int32_t AValue) {
    FNumeroPremierePage = std::min(std::max(AValue, 1), std::max(NombrePagesTotal(), 1));
    if (FNumeroDernierePage < FNumeroPremierePage) FNumeroDernierePage = FNumeroPremierePage;
}

void TListeDocuments::SetDernierePage(int32_t AValue) {
    FNumeroDernierePage = std::min(std::max(AValue, 1), std::max(NombrePagesTotal(), 1));
    if (FNumeroPremierePage > FNumeroDernierePage) FNumeroPremierePage = FNumeroDernierePage;
}

int32_t TListeDocuments::NombrePagesTotal() const {
    int32_t n = 0;
    for (const auto& d : FListeDocuments) n += d->Pages.Count();
    return n;
}

int32_t TListeDocuments::NombrePagesDocumentCourant() const {
    return FListeDocuments.empty() ? 0 : FListeDocuments.back()->Pages.Count();
}

TDocument* TListeDocuments::GetValeur(int32_t APos) const {
    return APos >= 0 && APos < Count() ? FListeDocuments[size_t(APos)].get() : nullptr;
}

void TListeDocuments::Clear() {
    ViderDocuments();
    FDocumentUnique.Pages.Clear();
    FNumeroPremierePage = FNumeroDernierePage = 0;
}
