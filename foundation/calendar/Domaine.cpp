#include "foundation/calendar/Domaine.h"

#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/calendar/TexteIntervalles.h"

namespace {

// A week number of the text form: decimal digits only, 1 to 52.
bool LireSemaine(StringView ATexte, uint32_t& ASemaine) {
    if (ATexte.empty() || ATexte.size() > 2) return false;
    uint32_t valeur = 0;
    for (char16_t c : ATexte) {
        if (c < u'0' || c > u'9') return false;
        valeur = valeur * 10 + uint32_t(c - u'0');
    }
    if (valeur < 1 || valeur > 52) return false;
    ASemaine = valeur;
    return true;
}

// One item of the text form, "a" or "a..b", added to the domain.
bool LireElement(StringView AElement, TypeDomaine& ADomaine) {
    const size_t points = AElement.find(u"..");
    uint32_t debut, fin;
    if (points == StringView::npos) {
        if (!LireSemaine(AElement, debut)) return false;
        ADomaine.AjouterSemaine(debut);
        return true;
    }
    if (!LireSemaine(AElement.substr(0, points), debut) || !LireSemaine(AElement.substr(points + 2), fin))
        return false;
    ADomaine.AjouterIntervalle(debut, fin);
    return true;
}

// Bits of the run that starts at the lowest bit of ASemaines (ASemaines not 0).
uint64_t PremierIntervalle(uint64_t ASemaines) {
    const int debut = std::countr_zero(ASemaines);
    const int longueur = std::countr_one(ASemaines >> debut);
    return TypeDomaine::BitsIntervalle(uint32_t(debut), uint32_t(debut + longueur - 1));
}

} // namespace

std::vector<int32_t> TypeDomaine::ToDynArray() const {
    std::vector<int32_t> semaines;
    semaines.reserve(size_t(NombreSemaines()));
    for (uint64_t s = Semaines(); s; s &= s - 1) semaines.push_back(std::countr_zero(s));
    return semaines;
}

String TypeDomaine::ToString() const {
    return TexteIntervalles(
        52, [this](int32_t ASemaine) { return Contient(uint32_t(ASemaine)); }, IntToStr);
}

bool TypeDomaine::FromString(StringView AChaine) {
    Vider();
    if (AChaine.size() < 2 || AChaine.front() != u'[' || AChaine.back() != u']') return false;
    const StringView interieur = AChaine.substr(1, AChaine.size() - 2);
    if (interieur.empty()) return true;
    size_t debut = 0;
    for (;;) {
        const size_t virgule = interieur.find(u',', debut);
        if (!LireElement(interieur.substr(debut, virgule - debut), *this)) return false;
        if (virgule == StringView::npos) return true;
        debut = virgule + 1;
    }
}

int32_t ComparerDomaines(const void* A, const void* B) {
    const int64_t ecart =
        TypeDomaine::Comparer(*static_cast<const TypeDomaine*>(A), *static_cast<const TypeDomaine*>(B));
    return ecart < 0 ? -1 : ecart > 0 ? 1 : 0;
}

int32_t ComparerDomainesCompat(const void* A, const void* B) {
    const uint64_t a = static_cast<const TypeDomaine*>(A)->Semaines();
    const uint64_t b = static_cast<const TypeDomaine*>(B)->Semaines();
    const uint64_t differences = a ^ b;
    if (differences == 0) return 0;
    return a & differences & (~differences + 1) ? -1 : 1;
}

int32_t CompterSemainesDomaine(const TypeDomaine& ADomaine) {
    return ADomaine.NombreSemaines();
}

uint32_t PremiereSemaineDomaine(const TypeDomaine& ADomaine) {
    return ADomaine.PremiereSemaine();
}

uint32_t DerniereSemaineDomaine(const TypeDomaine& ADomaine) {
    return ADomaine.DerniereSemaine();
}

void BornesDomaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin) {
    bool entier;
    BornesDomaine(ADomaine, ADebut, AFin, entier);
}

void BornesDomaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin, bool& AEstDomaineEntier) {
    const uint64_t semaines = ADomaine.Semaines();
    if (semaines == 0) {
        ADebut = AFin = 0;
        AEstDomaineEntier = false;
        return;
    }
    const uint64_t intervalle = PremierIntervalle(semaines);
    ADebut = uint32_t(std::countr_zero(intervalle));
    AFin = uint32_t(63 - std::countl_zero(intervalle));
    AEstDomaineEntier = intervalle == semaines;
}

TDomaineDynArray IntervallesDomaine(const TypeDomaine& ADomaine) {
    TDomaineDynArray intervalles;
    for (uint64_t reste = ADomaine.Semaines(); reste;) {
        const uint64_t intervalle = PremierIntervalle(reste);
        intervalles.push_back(TypeDomaine::DepuisBits(intervalle));
        reste &= ~intervalle;
    }
    return intervalles;
}

TypeDomaineMensuel MoisDuDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate) {
    TypeDomaineMensuel mois;
    for (int32_t rang = 1; rang <= 13; ++rang) {
        const TypeDomaine semaines = TMethodesDomaine::SemainesDuMois(rang, APremiereDate);
        if (semaines.Semaines() != 0 && semaines <= ADomaine) mois.Include(uint8_t(rang));
    }
    return mois;
}

TypeDomaine SemainesDesMois(const TypeDomaineMensuel& AMois, TDateTime APremiereDate) {
    TypeDomaine semaines;
    for (uint8_t rang : AMois) semaines.AjouterDomaine(TMethodesDomaine::SemainesDuMois(rang, APremiereDate));
    return semaines;
}

uint32_t PremierMois(const TypeDomaineMensuel& AMois) {
    for (uint32_t rang = 1; rang <= 13; ++rang)
        if (AMois.Contains(uint8_t(rang))) return rang;
    return 0;
}

uint32_t DernierMois(const TypeDomaineMensuel& AMois) {
    for (uint32_t rang = 13; rang >= 1; --rang)
        if (AMois.Contains(uint8_t(rang))) return rang;
    return 0;
}
