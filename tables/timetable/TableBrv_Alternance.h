#pragma once
// Week alternations: a named rhythm of weeks (every week, one week in two, a trimester, a
// semester) with the number of weeks it counts; courses and their resource links name one.
// The table remembers the numbers of its predefined alternations, which can be neither
// modified nor deleted.

#include "data/valuetypes/PlaceEtDuree.h"
#include "tables/pattern/TablePattern.h"

#include <array>

enum TypeOrigineCreationAlternance : uint8_t {
    OCA_Utilisateur,
    OCA_Vide,
    OCA_Pre_H,
    OCA_Pre_Q,
    OCA_Pre_Q1,
    OCA_Pre_Q2,
    OCA_PreSiTrim_T1, // made with a trimester calendar
    OCA_PreSiTrim_T2,
    OCA_PreSiTrim_T3,
    OCA_PreSiTrim_T12,
    OCA_PreSiTrim_T13,
    OCA_PreSiTrim_T23,
    OCA_PreSiSem_S1, // made with a semester calendar
    OCA_PreSiSem_S2,
    OCA_Expl_Hebdo // the weekly alternations of the example calendar, several
};
TLX_ENUM(TypeOrigineCreationAlternance, OCA_Utilisateur, OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2,
         OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12, OCA_PreSiTrim_T13,
         OCA_PreSiTrim_T23, OCA_PreSiSem_S1, OCA_PreSiSem_S2, OCA_Expl_Hebdo)

inline constexpr size_t NombreOriginesCreationAlternance = size_t(OCA_Expl_Hebdo) + 1;

struct TypeAlternance {
    uint32_t Ident;
    TypeOrigineCreationAlternance OrigineCreation;
    String Code;         // unique ("H", "Q", "Q1" ...)
    uint32_t Numerateur; // the number of weeks it counts
    TypeChoixFrequencePlace ChoixFrequence;
    TypeDomaine DomaineAlternance;
};
TLX_RECORD(TypeAlternance, Ident, OrigineCreation, Code, Numerateur, ChoixFrequence, DomaineAlternance)

class TXiAlternance_Base : public TXiClientServeur<TypeAlternance> {
    TLX_CLASS(TXiAlternance_Base, TXiClientServeur<TypeAlternance>)
public:
    TXiAlternance_Base();

    TIndexComparaison<TypeAlternance>* IndexCode;
    TIndexComparaison<TypeAlternance>* IndexNumerateurCode;
    TIndexComparaison<TypeAlternance>* IndexDomaineCode;
    // The predefined alternations; the example weekly ones may be several.
    TIndexComparaison<TypeAlternance>* IndexOrigine;
};

class TXiAlternance : public TXiAlternance_Base {
    TLX_CLASS(TXiAlternance, TXiAlternance_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeAlternance& ARecord) override;
    // Every week ({H}), user-made.
    void RemplirArticleDefaut(TypeAlternance& ARecord) override;
    // Never a registered predefined alternation.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    void Vider() override;

    // 0 when none.
    uint32_t ChercherAlternanceParCode(const String& ACode);
    bool TryChercherAlternanceParCode(const String& ACode, uint32_t& ANumero);
    // Found in the filtered index; 0 for user-made alternations or when none.
    uint32_t NumeroAlternanceDeLOrigine(TypeOrigineCreationAlternance AOrigine);
    bool TryNumeroAlternanceDeLOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero);

    // The registered numbers, not looked up: set when a base is initialised and by the
    // calendar services, kept out of transactions.
    uint32_t NumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine) const {
        return FNumerosAlternancesPredefinies[AOrigine];
    }
    void SetNumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine, uint32_t ANumero) {
        FNumerosAlternancesPredefinies[AOrigine] = ANumero;
    }
    // The article exists and one of the origins has it registered.
    bool EstAlternancePredefinie(uint32_t ANumero) const;

    // The empty alternation and the weekly and fortnightly ones of a new base, over a year of
    // ANombreSemaines counted weeks; an existing article of an origin is reused. Each is
    // registered under its origin.
    void CreerAlternancesInitiales(uint32_t ANombreSemaines);
    // The same five, each found by its origin or (unless only looking) created; a creation
    // refused leaves that one unregistered (0) and the others go on.
    void TrouverOuCreerAlternancesInitiales(uint32_t ANombreSemaines, bool ARechercheSeule);

    // The origins of the five, in their order.
    static constexpr TypeOrigineCreationAlternance OriginesInitiales[] = {OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1,
                                                                          OCA_Pre_Q2};

private:
    // The row of one of the five, ready to be created.
    TypeAlternance AlternanceInitiale(TypeOrigineCreationAlternance AOrigine, uint32_t ANombreSemaines);

    std::array<uint32_t, NombreOriginesCreationAlternance> FNumerosAlternancesPredefinies{};
};
