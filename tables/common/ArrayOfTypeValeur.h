#pragma once
// One 32-bit cell per school week 1..52, read as a signed integer, as a set of 32 bits, or as
// two signed 16-bit words (the first the low half); values combine over week domains with
// saturating addition, where 2147483647 and -2147483647 (32767 and -32767 for the words) stand
// for the infinities. An operation over a domain visits its weeks in increasing order.

#include "data/valuetypes/BitSet.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/math/MethodesMathematique.h"

#include <array>
#include <cstring>

struct TypeValeur2Mots {
    int16_t Un;   // the low half of the cell
    int16_t Deux; // the high half
};

// The three views of one cell.
struct TypeValeur {
    int32_t Val = 0;

    BitSet Ens() const {
        BitSet e;
        std::memcpy(e.Data(), &Val, 4);
        return e;
    }
    void SetEns(const BitSet& AEns) { std::memcpy(&Val, AEns.Data(), 4); }
    TypeValeur2Mots Mots() const {
        TypeValeur2Mots m;
        std::memcpy(&m, &Val, 4);
        return m;
    }
    void SetMots(const TypeValeur2Mots& AMots) { std::memcpy(&Val, &AMots, 4); }
};
static_assert(sizeof(BitSet) == 4 && sizeof(TypeValeur2Mots) == 4);

class TFixedArrayOfTypeValeur {
public:
    static constexpr int32_t kPlusInfini = 2147483647;
    static constexpr int32_t kMoinsInfini = -2147483647;
    static constexpr int16_t kPlusInfiniMot = 32767;

    TypeValeur GetValeurHebdomadaire(uint32_t ASemaine) const { return FValeurs.at(ASemaine - 1); }
    void SetValeurHebdomadaire(uint32_t ASemaine, TypeValeur AValeur) { FValeurs.at(ASemaine - 1) = AValeur; }
    int32_t GetValeurEntiereHebdomadaire(uint32_t ASemaine) const { return GetValeurHebdomadaire(ASemaine).Val; }
    void SetValeurEntiereHebdomadaire(uint32_t ASemaine, int32_t AValeur) { FValeurs.at(ASemaine - 1).Val = AValeur; }
    BitSet GetValeurBitsHebdomadaire(uint32_t ASemaine) const { return GetValeurHebdomadaire(ASemaine).Ens(); }
    void SetValeurBitsHebdomadaire(uint32_t ASemaine, const BitSet& AValeur) { FValeurs.at(ASemaine - 1).SetEns(AValeur); }
    TypeValeur2Mots GetValeur2MotsHebdomadaire(uint32_t ASemaine) const { return GetValeurHebdomadaire(ASemaine).Mots(); }
    void SetValeur2MotsHebdomadaire(uint32_t ASemaine, TypeValeur2Mots AValeur) {
        FValeurs.at(ASemaine - 1).SetMots(AValeur);
    }
    int16_t GetValeurMot1Hebdomadaire(uint32_t ASemaine) const { return GetValeur2MotsHebdomadaire(ASemaine).Un; }
    int16_t GetValeurMot2Hebdomadaire(uint32_t ASemaine) const { return GetValeur2MotsHebdomadaire(ASemaine).Deux; }
    void SetValeurMot1Hebdomadaire(uint32_t ASemaine, int16_t AValeur);
    void SetValeurMot2Hebdomadaire(uint32_t ASemaine, int16_t AValeur);

    // The smallest or largest cell of the domain (signed); the start value for an empty domain.
    TypeValeur GetValeur(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const;
    int32_t GetValeurEntiere(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const {
        return GetValeur(ADomaine, AMinOuMax).Val;
    }
    BitSet GetValeurBits(const TypeDomaine& ADomaine) const { return GetValeur(ADomaine, MM_ValMin).Ens(); }
    TypeValeur2Mots GetValeur2Mots(const TypeDomaine& ADomaine) const { return GetValeur(ADomaine, MM_ValMin).Mots(); }
    int16_t GetValeurMot1(const TypeDomaine& ADomaine) const;
    int16_t GetValeurMot2(const TypeDomaine& ADomaine) const;

    void SetValeur(const TypeDomaine& ADomaine, TypeMinOuMax, TypeValeur AValeur);
    void SetValeurEntiere(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax, int32_t AValeur) {
        SetValeur(ADomaine, AMinOuMax, TypeValeur{AValeur});
    }
    void SetValeurBits(const TypeDomaine& ADomaine, const BitSet& AValeur);
    void SetValeur2Mots(const TypeDomaine& ADomaine, TypeValeur2Mots AValeur);
    void SetValeurMot1(const TypeDomaine& ADomaine, int16_t AValeur);
    void SetValeurMot2(const TypeDomaine& ADomaine, int16_t AValeur);

    void Copier(const TFixedArrayOfTypeValeur& ASource) { FValeurs = ASource.FValeurs; }
    void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine) {
        Copier(ASource, ADomaine, kPlusInfini);
    }
    // The weeks of the domain whose source value is AValeurEntiere (every week for plus infinity).
    void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine, int32_t AValeurEntiere);
    void RemplacerValeurEntiere(int32_t AAncienneValeur, int32_t ANouvelleValeur, const TypeDomaine& ADomaineFiltre);
    // The value in the weeks of the filter, 0 elsewhere.
    void Initialiser(int32_t AValeurInitiale, const TypeDomaine& ADomaineFiltre);
    void Initialiser(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaineFiltre);

    void Ajouter(int32_t AValeur, uint32_t ASemaine);
    void Ajouter(int32_t AValeur, const TypeDomaine& ADomaine);
    void Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);
    void PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);
    void Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, uint32_t ASemaine);
    void Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine);

    // Removals: a cell at 0 or below (an empty set) stays and answers True; one that reaches 0
    // (becomes empty) answers False. The domain forms answer the weeks that gave False.
    bool Enlever(int32_t AValeur, uint32_t ASemaine);
    TypeDomaine Enlever(int32_t AValeur, const TypeDomaine& ADomaine);
    bool Enlever(const BitSet& AValeur, uint32_t ASemaine);
    TypeDomaine Enlever(const BitSet& AValeur, const TypeDomaine& ADomaine);
    bool Enlever(int16_t AValeurMot1, int16_t AValeurMot2, uint32_t ASemaine);
    TypeDomaine Enlever(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine);

private:
    std::array<TypeValeur, 52> FValeurs{};
};
