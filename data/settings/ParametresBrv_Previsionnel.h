#pragma once
// The settings of the forecast of the next school year ("PRV"): display preferences, hour
// totals, default pupil numbers per class and per group.

#include "data/settings/ParametresBrv.h"

// The optional columns of the forecast's service view.
enum TypeOptionColService : uint8_t { ColServicePond, ColServiceME, ColServiceHeuresGEP };
TLX_ENUM(TypeOptionColService, ColServicePond, ColServiceME, ColServiceHeuresGEP)
using TypeOptionsColService = TSet<TypeOptionColService>;

// The set in the low byte of a Cardinal (upper bytes zero, ignored when reading back).
class TMethodesOptionsColService {
public:
    TMethodesOptionsColService() = delete;
    static uint32_t EnsembleEnCardinal(const TypeOptionsColService& AEnsemble) { return AEnsemble.Data()[0]; }
    static TypeOptionsColService CardinalEnEnsemble(uint32_t AValeur);
};

struct TypePreferencesPrev {
    bool CalculParClassePrev = false;
    TypeOptionsColService ColsMasquees; // the hidden columns
    TDateTime DateDerniereRecup;        // the last retrieval of data into the forecast

    void Initialiser() { *this = TypePreferencesPrev(); }
    friend bool operator==(const TypePreferencesPrev&, const TypePreferencesPrev&) = default;
};

class TParametresPrevisionnel : public TParametresBrv {
    TLX_CLASS(TParametresPrevisionnel, TParametresBrv)
public:
    enum : uint32_t {
        opPreferences = 0,
        opAffecterServicesSansDiscipline = 1,
        opTenirCompteIndisposRepartition = 2,
        opTotalDGH = 3,
        opTotalHS = 4,
        opNombreElevesParClasseParDefaut = 5,
        opNombreElevesParGroupeParDefaut = 6
    };
    static constexpr const char16_t* cEtiquette = u"PRV";

    struct TValeurs {
        TypePreferencesPrev Preferences;
        bool AffecterServicesSansDiscipline = false;
        bool TenirCompteIndisposRepartition = false;
        TypeDuree TotalDGH;
        TypeDuree TotalHS;
        uint32_t NombreElevesParClasseParDefaut = 0;
        uint32_t NombreElevesParGroupeParDefaut = 0;
        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }
    void Charger(const TValeurs& AValeurs) { F = AValeurs; }

    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    const TypePreferencesPrev& Preferences() const { return F.Preferences; }
    TypeDuree GetTotalDGH() const { return F.TotalDGH; }
    TypeDuree GetTotalHS() const { return F.TotalHS; }

    // Publishes the changed keys.
    void SetPreferences(const TypePreferencesPrev& APreferences);
    void SetAffecterServicesSansDiscipline(bool AValeur) {
        ModifierBooleen(opAffecterServicesSansDiscipline, F.AffecterServicesSansDiscipline, AValeur);
    }
    void SetTenirCompteIndisposRepartition(bool AValeur) {
        ModifierBooleen(opTenirCompteIndisposRepartition, F.TenirCompteIndisposRepartition, AValeur);
    }
    void SetTotalDGH(TypeDuree AValeur) { ModifierDuree(opTotalDGH, F.TotalDGH, AValeur); }
    void SetTotalHS(TypeDuree AValeur) { ModifierDuree(opTotalHS, F.TotalHS, AValeur); }
    void SetNombreElevesParClasseParDefaut(uint32_t AValeur) {
        ModifierCardinal(opNombreElevesParClasseParDefaut, F.NombreElevesParClasseParDefaut, AValeur);
    }
    void SetNombreElevesParGroupeParDefaut(uint32_t AValeur) {
        ModifierCardinal(opNombreElevesParGroupeParDefaut, F.NombreElevesParGroupeParDefaut, AValeur);
    }

private:
    TValeurs F;
};
