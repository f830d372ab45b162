#include "tables/common/TableauIndices.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/Formatter.h"

#include <algorithm>

TLX_CLASS_IMPL(TTableauIndices)
TLX_CLASS_IMPL(TInstanciateurTableauIndices)

TTableauIndices::TTableauIndices(int32_t APas) : TObjetSerialisable(false), FPas(APas > 0 ? APas : kPasParDefaut) {}

void TTableauIndices::Vider() {
    FElements.clear();
    FElements.shrink_to_fit();
    FNombre = 0;
}

uint32_t TTableauIndices::GetElement0(int32_t APosition) const {
    if (APosition < 0 || APosition >= FNombre) throw ERangeError(u"Indice hors limites");
    return FElements[size_t(APosition)];
}

void TTableauIndices::Reserver(int32_t ANombre) {
    int32_t capacite = Capacite();
    if (ANombre <= capacite) return;
    while (capacite < ANombre) capacite += FPas;
    FElements.resize(size_t(capacite));
}

int32_t TTableauIndices::PositionDe(uint32_t AValeur) const {
    int32_t bas = 0, haut = FNombre + 1;
    while (bas + 1 < haut) {
        const int32_t milieu = (bas + haut) / 2;
        const uint32_t e = FElements[size_t(milieu - 1)];
        if (e >= AValeur) haut = milieu;
        if (AValeur >= e) bas = milieu;
    }
    return haut;
}

bool TTableauIndices::Chercher(uint32_t AValeur, int32_t& APosition) const {
    APosition = PositionDe(AValeur);
    return APosition <= FNombre && FElements[size_t(APosition - 1)] == AValeur;
}

bool TTableauIndices::Contient(uint32_t AValeur) const {
    int32_t position;
    return Chercher(AValeur, position);
}

bool TTableauIndices::ChercherSansTri(uint32_t AValeur, int32_t& APosition) const {
    for (int32_t i = 0; i < FNombre; ++i)
        if (FElements[size_t(i)] == AValeur) {
            APosition = i + 1;
            return true;
        }
    return false;
}

void TTableauIndices::Inserer(int32_t APosition, uint32_t AValeur) {
    Reserver(FNombre + 1);
    std::copy_backward(FElements.begin() + (APosition - 1), FElements.begin() + FNombre,
                       FElements.begin() + FNombre + 1);
    FElements[size_t(APosition - 1)] = AValeur;
    ++FNombre;
}

bool TTableauIndices::Ajouter(uint32_t AValeur) {
    int32_t position;
    if (Chercher(AValeur, position)) return false;
    Inserer(position, AValeur);
    return true;
}

void TTableauIndices::Ajouter(std::span<const uint32_t> AValeurs) {
    for (uint32_t v : AValeurs) Ajouter(v);
}

bool TTableauIndices::AjouterEnFin(uint32_t AValeur) {
    Reserver(FNombre + 1);
    FElements[size_t(FNombre++)] = AValeur;
    return true;
}

void TTableauIndices::SupprimerPosition(int32_t APosition) {
    if (APosition < 1 || APosition > FNombre) throw ERangeError(u"Indice hors limites");
    std::copy(FElements.begin() + APosition, FElements.begin() + FNombre, FElements.begin() + (APosition - 1));
    FElements[size_t(--FNombre)] = 0;
    if (FNombre == Capacite() - FPas) {
        FElements.resize(size_t(FNombre));
        if (FNombre == 0) FElements.shrink_to_fit();
    }
}

bool TTableauIndices::Enlever(uint32_t AValeur) {
    int32_t position;
    if (!Chercher(AValeur, position)) return false;
    SupprimerPosition(position);
    return true;
}

void TTableauIndices::Dedoublonner() {
    TTableauIndices uniques(kPasParDefaut);
    int32_t position;
    for (uint32_t v : *this)
        if (!uniques.ChercherSansTri(v, position)) uniques.AjouterEnFin(v);
    Vider();
    Concatener(uniques);
}

void TTableauIndices::Copier(const TTableauIndices& ATableau) {
    if (&ATableau == this) return;
    Vider();
    FElements = ATableau.FElements;
    FNombre = ATableau.FNombre;
}

void TTableauIndices::Concatener(const TTableauIndices& ATableau) {
    if (Capacite() == 0) {
        Copier(ATableau);
        return;
    }
    const int32_t n = ATableau.FNombre;
    Reserver(FNombre + n);
    std::copy(ATableau.FElements.begin(), ATableau.FElements.begin() + n, FElements.begin() + FNombre);
    FNombre += n;
}

void TTableauIndices::Fusionner(const TTableauIndices& ATableau) {
    if (Capacite() == 0) {
        Copier(ATableau);
        return;
    }
    if (&ATableau == this) return;
    std::vector<uint32_t> union_;
    union_.reserve(size_t(FNombre + ATableau.FNombre));
    std::set_union(begin(), end(), ATableau.begin(), ATableau.end(), std::back_inserter(union_));
    Reserver(int32_t(union_.size()));
    std::copy(union_.begin(), union_.end(), FElements.begin());
    FNombre = int32_t(union_.size());
}

void TTableauIndices::EnleverTableau(const TTableauIndices& ATableau) {
    if (FNombre == 0) return;
    for (uint32_t v : std::vector<uint32_t>(ATableau.begin(), ATableau.end())) Enlever(v);
}

bool TTableauIndices::EstInclusDans(const TTableauIndices& ATableau) const {
    return std::includes(ATableau.begin(), ATableau.end(), begin(), end());
}

bool TTableauIndices::AUneIntersectionAvec(const TTableauIndices& ATableau) const {
    const uint32_t *a = begin(), *b = ATableau.begin();
    while (a != end() && b != ATableau.end()) {
        if (*a == *b) return true;
        if (*a < *b)
            ++a;
        else
            ++b;
    }
    return false;
}

std::vector<uint32_t> TTableauIndices::VersTableauCardinal() const {
    return {begin(), end()};
}

void TTableauIndices::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteInteger(FNombre);
    for (uint32_t v : *this) AFormateur->WriteCardinal(v);
}

void TTableauIndices::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    Vider();
    if (FPas == 0) FPas = kPasParDefaut;
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    if (nombre < 0) throw EReadError(u"Nombre d'éléments négatif");
    // Read before allocating: a count larger than what the stream holds fails on reading.
    std::vector<uint32_t> elements;
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t v = 0;
        AFormateur->ReadCardinal(v);
        elements.push_back(v);
    }
    const int32_t capacite = (nombre + FPas - 1) / FPas * FPas;
    elements.resize(size_t(capacite));
    FElements = std::move(elements);
    FNombre = nombre;
}

void TTableauIndices::DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo) {
    AMetaInfo->AjouterInterface(IInstanciateur::IID, new TInstanciateurTableauIndices(Self));
}

TObject* TInstanciateurTableauIndices::Instancier() {
    return new TTableauIndices(TTableauIndices::kPasParDefaut);
}
