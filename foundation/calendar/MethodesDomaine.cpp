#include "foundation/calendar/MethodesDomaine.h"

#include "foundation/calendar/TexteIntervalles.h"

#include <algorithm>

namespace {

uint64_t Bit(uint32_t ASemaine) {
    return uint64_t(1) << ASemaine;
}

} // namespace

bool TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine) {
    uint32_t debut, fin;
    bool entier;
    BornesDomaine(ADomaine, debut, fin, entier);
    return entier;
}

void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine) {
    if (ADomaine.Semaines() == 0) return;
    ADomaine = TypeDomaine::DepuisBits(
        TypeDomaine::BitsIntervalle(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine()));
}

void TMethodesDomaine::SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine) {
    if (AFin < ADebut) return;
    ADomaine.EnleverDomaine(TypeDomaine::DepuisBits(TypeDomaine::BitsIntervalle(ADebut, AFin)));
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque) {
    ADomaine = TypeDomaine::DepuisBits((ADomaine.Bits() ^ AMasque.Bits()) & MasqueBitsDomaine);
}

uint32_t TMethodesDomaine::RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine) {
    const uint64_t jusquA = ADomaine.Semaines() & TypeDomaine::BitsIntervalle(1, ASemaine);
    const uint32_t dedans = uint32_t(std::popcount(jusquA));
    if (ASemaine <= 52 && ADomaine.Contient(ASemaine)) return dedans;
    return ASemaine - dedans;
}

bool TMethodesDomaine::PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
    return int64_t(ADomaine1.Bits()) > int64_t(ADomaine2.Bits());
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, uint32_t ANombreSemaines) {
    uint64_t reste = ADomaine.Semaines();
    uint64_t premieres = 0;
    for (; ANombreSemaines > 0 && reste; --ANombreSemaines) {
        const uint64_t plusBasse = reste & (~reste + 1);
        premieres |= plusBasse;
        reste ^= plusBasse;
    }
    return TypeDomaine::DepuisBits(premieres);
}

bool TMethodesDomaine::Etendre(uint32_t ANombreSemainesAvant, uint32_t ANombreSemainesApres,
                               const TypeDomaine& ADomaine, TypeDomaine& ADomaineEtendu) {
    TypeDomaine etendu;
    TypeDomaine reste = TypeDomaine::DepuisBits(ADomaine.Semaines());
    while (!reste.EstVide()) {
        uint32_t debut, fin;
        bool dernier;
        BornesDomaine(reste, debut, fin, dernier);
        const uint32_t nouveauDebut = ANombreSemainesAvant < debut ? debut - ANombreSemainesAvant : 1;
        const uint32_t nouvelleFin = uint32_t(std::min<uint64_t>(uint64_t(fin) + ANombreSemainesApres, 52));
        etendu.AjouterIntervalle(nouveauDebut, std::max(nouveauDebut, nouvelleFin));
        // Runs that the widening swallowed are not widened again.
        reste.EnleverDomaine(etendu);
        if (dernier) break;
    }
    ADomaineEtendu = etendu;
    return !(etendu == ADomaine);
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin,
                                      bool& AEstEnQuinzaine) {
    bool seul;
    BornesDomaine(ADomaine, ADebut, AFin, seul);
    AEstEnQuinzaine = false;
    if (ADebut == 0 || AFin > ADebut || seul) return;
    // The first week stands alone: follow the single weeks that come one fortnight apart.
    uint64_t reste = ADomaine.Semaines() & ~Bit(ADebut);
    while (reste) {
        uint32_t debut, fin;
        BornesDomaine(TypeDomaine::DepuisBits(reste), debut, fin);
        if (debut != AFin + 2 || fin != debut) break;
        AFin = debut;
        reste &= ~Bit(debut);
    }
    AEstEnQuinzaine = AFin > ADebut;
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine) {
    TypeDomaine reste = TypeDomaine::DepuisBits(ADomaine.Semaines());
    while (!reste.EstVide()) {
        uint32_t debut, fin;
        bool enQuinzaine;
        EstEnQuinzaine(reste, debut, fin, enQuinzaine);
        if (enQuinzaine)
            ADomaine.AjouterIntervalle(debut, fin);
        else
            BornesDomaine(reste, debut, fin);
        SupprimerLesSemaines(debut, fin, reste);
    }
}

TypeDomaine TMethodesDomaine::CreerDepuisString(StringView AValeur) {
    TypeDomaine domaine;
    if (AValeur.size() < 52) return domaine;
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        if (AValeur[semaine - 1] != u'0') domaine.AjouterSemaine(semaine);
    return domaine;
}

String TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& AValeur) {
    String texte(52, u'0');
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        if (AValeur.Contient(semaine)) texte[semaine - 1] = u'1';
    return texte;
}

int64_t TMethodesDomaine::DomaineEnInt64(const TypeDomaine& ADomaine) {
    return int64_t(ADomaine.Bits());
}

TypeDomaine TMethodesDomaine::Int64EnDomaine(int64_t AValeur) {
    return TypeDomaine::DepuisBits(uint64_t(AValeur));
}

uint32_t TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine) {
    uint32_t valeur = 0;
    for (uint8_t rang : ADomaine) valeur |= uint32_t(1) << (rang - 1);
    return valeur;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t AValeur) {
    TypeDomaineMensuel mois;
    for (uint8_t rang = 1; rang <= 13; ++rang)
        if (AValeur >> (rang - 1) & 1) mois.Include(rang);
    return mois;
}

String TMethodesDomaine::TraceDebug(const TSet<uint8_t>& AEnsemble, int32_t ANombre) {
    return TexteIntervalles(
        std::min(ANombre, 255), [&](int32_t AValeur) { return AEnsemble.Contains(uint8_t(AValeur)); },
        IntToStr);
}
