#pragma once
// The naming of class parts and groups, and the default teacher workload ("RESS").

#include "data/settings/ParametresBrv.h"

#include <array>
#include <vector>

enum TEnumOptionsNomGroupe : uint8_t {
    eongVide,
    eongNiveau,
    eongClasse,
    eongCodeMatiere,
    eongSuff,
    eongNumABC,
    eongNum123,
    eongNumParClasse
};
TLX_ENUM(TEnumOptionsNomGroupe, eongVide, eongNiveau, eongClasse, eongCodeMatiere, eongSuff, eongNumABC,
         eongNum123, eongNumParClasse)
using TypePatternNommageGroupe = std::array<TEnumOptionsNomGroupe, 4>;
using TDynTypePatternNommageGroupe = std::vector<TypePatternNommageGroupe>;

struct TypeNommageGroupe {
    TypePatternNommageGroupe PatternNom{};
    String SuffixeNom;
    friend bool operator==(const TypeNommageGroupe&, const TypeNommageGroupe&) = default;
};

struct TypeNommagePartie {
    bool FPrefixerAvecClasse = false;
    bool FPrefixerAvecMatiere = false;
    String FPrefixeStd;
    String FNomPartieFille;
    String FNomPartieGarcon;
    String FNomPartie1Tiers;
    String FNomPartie2Tiers;
    String FPartitionDedoublement;
    String FPartitionUnTiersDeuxTiers;
    String FPartitionGarconsFilles;
    String FPartitionArbitraire;
    bool FPrefixerPartiesDblAvecClasse = false;
    String FSuffixePartiesDbl;
    friend bool operator==(const TypeNommagePartie&, const TypeNommagePartie&) = default;
};

class TParametresRessources : public TParametresBrv {
    TLX_CLASS(TParametresRessources, TParametresBrv)
public:
    enum : uint32_t { opNommageParties = 1, opNommageGroupes = 2, opQuotiteProfesseurParDefaut = 3 };
    static constexpr const char16_t* cEtiquette = u"RESS";

    struct TValeurs {
        TypeNommagePartie NommagePartie;
        TypeNommageGroupe NommageGroupe;
        TypeDuree QuotiteProfesseurParDefaut;
        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }
    void Charger(const TValeurs& AValeurs) { F = AValeurs; }

    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    const TypeNommagePartie& NommagePartie() const { return F.NommagePartie; }
    const TypeNommageGroupe& NommageGroupe() const { return F.NommageGroupe; }
    TypeDuree GetQuotiteProfesseurParDefaut() const { return F.QuotiteProfesseurParDefaut; }

    // Both publish the changed keys.
    void SetNommageParties(const TypeNommagePartie& ANommage);
    void SetNommageGroupes(const TypeNommageGroupe& ANommage);
    void SetQuotiteProfesseurParDefaut(TypeDuree AValeur);

    // The four components in one Cardinal, component i in byte i.
    static uint32_t PatternEnCardinal(const TypePatternNommageGroupe& APattern);
    static TypePatternNommageGroupe CardinalEnPattern(uint32_t AValeur);

private:
    TValeurs F;
};
