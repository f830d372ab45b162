#include "tables/common/ArrayOfTypeValeur.h"

#include <algorithm>
#include <bit>

namespace {

// The weeks 1..52 of a domain, in increasing order.
template <class F>
void PourChaqueSemaineValeur(const TypeDomaine& ADomaine, F AFonction) {
    uint64_t bits = ADomaine.Semaines();
    while (bits) {
        const uint32_t semaine = uint32_t(std::countr_zero(bits));
        bits &= bits - 1;
        AFonction(semaine);
    }
}

// The integer rule of removal on one value.
template <class T>
bool EnleverEntierValeur(T& ACellule, T AValeur) {
    if (ACellule <= 0) return true;
    if (AValeur >= ACellule) {
        ACellule = 0;
        return false;
    }
    ACellule = T(ACellule - AValeur);
    return true;
}

} // namespace

void TFixedArrayOfTypeValeur::SetValeurMot1Hebdomadaire(uint32_t ASemaine, int16_t AValeur) {
    TypeValeur2Mots m = GetValeur2MotsHebdomadaire(ASemaine);
    m.Un = AValeur;
    SetValeur2MotsHebdomadaire(ASemaine, m);
}

void TFixedArrayOfTypeValeur::SetValeurMot2Hebdomadaire(uint32_t ASemaine, int16_t AValeur) {
    TypeValeur2Mots m = GetValeur2MotsHebdomadaire(ASemaine);
    m.Deux = AValeur;
    SetValeur2MotsHebdomadaire(ASemaine, m);
}

TypeValeur TFixedArrayOfTypeValeur::GetValeur(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const {
    int32_t r = AMinOuMax == MM_ValMin ? kPlusInfini : kMoinsInfini;
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) {
        const int32_t v = FValeurs[s - 1].Val;
        r = AMinOuMax == MM_ValMin ? std::min(r, v) : std::max(r, v);
    });
    return TypeValeur{r};
}

int16_t TFixedArrayOfTypeValeur::GetValeurMot1(const TypeDomaine& ADomaine) const {
    int16_t r = kPlusInfiniMot;
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) { r = std::min(r, FValeurs[s - 1].Mots().Un); });
    return r;
}

int16_t TFixedArrayOfTypeValeur::GetValeurMot2(const TypeDomaine& ADomaine) const {
    int16_t r = kPlusInfiniMot;
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) { r = std::min(r, FValeurs[s - 1].Mots().Deux); });
    return r;
}

void TFixedArrayOfTypeValeur::SetValeur(const TypeDomaine& ADomaine, TypeMinOuMax, TypeValeur AValeur) {
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) { FValeurs[s - 1] = AValeur; });
}

void TFixedArrayOfTypeValeur::SetValeurBits(const TypeDomaine& ADomaine, const BitSet& AValeur) {
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) { FValeurs[s - 1].SetEns(AValeur); });
}

void TFixedArrayOfTypeValeur::SetValeur2Mots(const TypeDomaine& ADomaine, TypeValeur2Mots AValeur) {
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) { FValeurs[s - 1].SetMots(AValeur); });
}

void TFixedArrayOfTypeValeur::SetValeurMot1(const TypeDomaine& ADomaine, int16_t AValeur) {
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) { SetValeurMot1Hebdomadaire(s, AValeur); });
}

void TFixedArrayOfTypeValeur::SetValeurMot2(const TypeDomaine& ADomaine, int16_t AValeur) {
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) { SetValeurMot2Hebdomadaire(s, AValeur); });
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine,
                                     int32_t AValeurEntiere) {
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) {
        if (AValeurEntiere == kPlusInfini || ASource.FValeurs[s - 1].Val == AValeurEntiere)
            FValeurs[s - 1] = ASource.FValeurs[s - 1];
    });
}

void TFixedArrayOfTypeValeur::RemplacerValeurEntiere(int32_t AAncienneValeur, int32_t ANouvelleValeur,
                                                     const TypeDomaine& ADomaineFiltre) {
    PourChaqueSemaineValeur(ADomaineFiltre, [&](uint32_t s) {
        if (FValeurs[s - 1].Val == AAncienneValeur) FValeurs[s - 1].Val = ANouvelleValeur;
    });
}

void TFixedArrayOfTypeValeur::Initialiser(int32_t AValeurInitiale, const TypeDomaine& ADomaineFiltre) {
    for (uint32_t s = 1; s <= 52; ++s) FValeurs[s - 1].Val = ADomaineFiltre.Contient(s) ? AValeurInitiale : 0;
}

void TFixedArrayOfTypeValeur::Initialiser(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaineFiltre) {
    for (uint32_t s = 1; s <= 52; ++s) {
        FValeurs[s - 1].Val = 0;
        if (ADomaineFiltre.Contient(s)) FValeurs[s - 1].SetMots({AValeurMot1, AValeurMot2});
    }
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, uint32_t ASemaine) {
    TMethodesMathematique::IncrementerSansDebordement(FValeurs.at(ASemaine - 1).Val, AValeur);
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, const TypeDomaine& ADomaine) {
    // Adding 0 leaves every value as it is, infinities included.
    if (AValeur == 0) return;
    // Weeks 1 to 52 only (the usual case): no bound to check per week.
    if ((ADomaine.Semaines() & ~MasqueBitsDomaine) == 0) {
        // Two values below 2^29 in magnitude add up far from the bounds and the infinities:
        // a plain sum, the saturating one otherwise.
        constexpr int32_t petit = int32_t(1) << 29;
        const bool petitAjout = AValeur > -petit && AValeur < petit;
        for (uint64_t bits = ADomaine.Semaines(); bits; bits &= bits - 1) {
            int32_t& v = FValeurs[size_t(std::countr_zero(bits)) - 1].Val;
            if (petitAjout && v > -petit && v < petit)
                v += AValeur;
            else
                TMethodesMathematique::AjouterSansDebordement(v, AValeur);
        }
        return;
    }
    PourChaqueSemaineValeur(ADomaine,
                            [&](uint32_t s) { TMethodesMathematique::AjouterSansDebordement(FValeurs.at(s - 1).Val, AValeur); });
}

void TFixedArrayOfTypeValeur::Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine) {
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) {
        TMethodesMathematique::AjouterSansDebordement(FValeurs.at(s - 1).Val, AValeurs.FValeurs[s - 1].Val);
    });
}

void TFixedArrayOfTypeValeur::PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs,
                                                      const TypeDomaine& ADomaine) {
    PourChaqueSemaineValeur(ADomaine,
                            [&](uint32_t s) { FValeurs[s - 1].Val = std::max(FValeurs[s - 1].Val, AValeurs.FValeurs[s - 1].Val); });
}

void TFixedArrayOfTypeValeur::Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, uint32_t ASemaine) {
    TypeValeur2Mots m = GetValeur2MotsHebdomadaire(ASemaine);
    TMethodesMathematique::IncrementerSansDebordement(m.Un, AValeurMot1);
    TMethodesMathematique::IncrementerSansDebordement(m.Deux, AValeurMot2);
    SetValeur2MotsHebdomadaire(ASemaine, m);
}

void TFixedArrayOfTypeValeur::Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine) {
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) { Ajouter(AValeurMot1, AValeurMot2, s); });
}

bool TFixedArrayOfTypeValeur::Enlever(int32_t AValeur, uint32_t ASemaine) {
    return EnleverEntierValeur(FValeurs.at(ASemaine - 1).Val, AValeur);
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(int32_t AValeur, const TypeDomaine& ADomaine) {
    TypeDomaine zero;
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) {
        if (!Enlever(AValeur, s)) zero.AjouterSemaine(s);
    });
    return zero;
}

bool TFixedArrayOfTypeValeur::Enlever(const BitSet& AValeur, uint32_t ASemaine) {
    TypeValeur& cellule = FValeurs.at(ASemaine - 1);
    if (cellule.Val == 0) return true;
    uint32_t retire;
    std::memcpy(&retire, AValeur.Data(), 4);
    cellule.Val = int32_t(uint32_t(cellule.Val) & ~retire);
    return cellule.Val != 0;
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(const BitSet& AValeur, const TypeDomaine& ADomaine) {
    TypeDomaine vides;
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) {
        if (!Enlever(AValeur, s)) vides.AjouterSemaine(s);
    });
    return vides;
}

bool TFixedArrayOfTypeValeur::Enlever(int16_t AValeurMot1, int16_t AValeurMot2, uint32_t ASemaine) {
    TypeValeur2Mots m = GetValeur2MotsHebdomadaire(ASemaine);
    bool reste = EnleverEntierValeur(m.Un, AValeurMot1);
    if (reste) reste = EnleverEntierValeur(m.Deux, AValeurMot2);
    SetValeur2MotsHebdomadaire(ASemaine, m);
    return reste;
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine) {
    TypeDomaine faux;
    PourChaqueSemaineValeur(ADomaine, [&](uint32_t s) {
        if (!Enlever(AValeurMot1, AValeurMot2, s)) faux.AjouterSemaine(s);
    });
    return faux;
}
