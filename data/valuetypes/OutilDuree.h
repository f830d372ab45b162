#pragma once
// The duration tool: the one way the server turns durations into text and back, and counts
// how many units of one duration fit in another (a course in places of the grid, minutes in
// a duration). Created when the application initialises and registered in the service
// locator under IOutilDuree; callers fetch it from there each time:
//
//     ComPtr<IOutilDuree> outil = ExtensionDe<IOutilDuree>();
//     outil->DureeEnChaine(duree);                           // "1h30"
//     outil->NombreDeFois(duree, dureePlace, 9);             // at least one place
//
// Texts "in the current mode" are hours and minutes (mode 0, the only one the server uses)
// or hours and hundredths (mode 1).

#include "data/valuetypes/FormateursDuree.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <memory>

struct IOutilDuree : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{B70DA47C-0BEE-4650-AFB0-8A784F9C10EA}");
    virtual void SetModeAffichage(uint8_t AMode) = 0;
    virtual String DureeEnChaine(TypeDuree ADuree) = 0;
    virtual TResultatChaineEnDuree TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) = 0;
    virtual String DureeEnChaineHeuresMinutes(TypeDuree ADuree) = 0;
    virtual TResultatChaineEnDuree TryChaineHeuresMinutesEnDuree(const String& AChaine, TypeDuree& ADuree) = 0;
    virtual String DureeEnChaineHeuresMinutesSecondes(TypeDuree ADuree) = 0;
    virtual String DureeEnChaineHeuresCentiemes(TypeDuree ADuree) = 0;
    virtual TResultatChaineEnDuree TryChaineHeuresCentiemesEnDuree(const String& AChaine, TypeDuree& ADuree) = 0;
    virtual String DureeEnChaineHeuresCentiemesMinimise(TypeDuree ADuree) = 0;
    virtual String DureeFoisReelEnChaine(TypeDuree ADuree, double AFacteur) = 0;
    // The duration AValeur / (units per hour x 24).
    virtual String ValeurEnChaine(int32_t AUnitesParHeure, double AValeur) = 0;
    virtual String MinutesEnChaine(int32_t AMinutes) = 0;
    // The parsed duration in minutes, rounded to the nearest; 0 when the text is refused.
    virtual int32_t ChaineEnMinutes(const String& AChaine) = 0;
    virtual String MinutesEnChaineHeuresMinutes(int32_t AMinutes) = 0;
    virtual String DureeEnChaineDebogage(TypeDuree ADuree) = 0;
    // Options: 1 rounds down, 2 up (1 wins), 8 gives at least one unit of a positive
    // duration; an exact multiple is always exact.
    virtual int32_t NombreDeFois(TypeDuree ADuree, TypeDuree AUnite, uint8_t AOptions) = 0;
    virtual void ArrondirAuMultiple(TypeDuree ADuree, TypeDuree AUnite, TypeDuree& AResultat, uint8_t AOptions) = 0;
    virtual int32_t NombreDUnites(int32_t ANombre, TypeDuree ADuree, uint8_t AOptions, TypeDuree AUnite) = 0;
    virtual TypeDuree MultiplierDuree(TypeDuree ADuree, double AFacteur) = 0;
    // The whole number of times the divisor fits; 2147483647 for a zero divisor.
    virtual int32_t DiviserDuree(TypeDuree ADuree, TypeDuree ADiviseur) = 0;
    virtual TypeDuree DureeDepuisValeur(int32_t AUnitesParHeure, double AValeur) = 0;
    virtual int32_t DureeEnValeur(TypeDuree ADuree, int32_t AUnitesParHeure) = 0;
};

class TOutilDuree : public TObjetInterfacable, public virtual IOutilDuree {
    TLX_CLASS(TOutilDuree, TObjetInterfacable)
    TLX_INTERFACES(IOutilDuree)
public:
    TOutilDuree();
    ~TOutilDuree() override;

    void SetModeAffichage(uint8_t AMode) override { FModeAffichage = AMode; }
    String DureeEnChaine(TypeDuree ADuree) override;
    TResultatChaineEnDuree TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;
    String DureeEnChaineHeuresMinutes(TypeDuree ADuree) override;
    TResultatChaineEnDuree TryChaineHeuresMinutesEnDuree(const String& AChaine, TypeDuree& ADuree) override;
    String DureeEnChaineHeuresMinutesSecondes(TypeDuree ADuree) override;
    String DureeEnChaineHeuresCentiemes(TypeDuree ADuree) override;
    TResultatChaineEnDuree TryChaineHeuresCentiemesEnDuree(const String& AChaine, TypeDuree& ADuree) override;
    String DureeEnChaineHeuresCentiemesMinimise(TypeDuree ADuree) override;
    String DureeFoisReelEnChaine(TypeDuree ADuree, double AFacteur) override;
    String ValeurEnChaine(int32_t AUnitesParHeure, double AValeur) override;
    String MinutesEnChaine(int32_t AMinutes) override;
    int32_t ChaineEnMinutes(const String& AChaine) override;
    String MinutesEnChaineHeuresMinutes(int32_t AMinutes) override;
    String DureeEnChaineDebogage(TypeDuree ADuree) override;
    int32_t NombreDeFois(TypeDuree ADuree, TypeDuree AUnite, uint8_t AOptions) override;
    void ArrondirAuMultiple(TypeDuree ADuree, TypeDuree AUnite, TypeDuree& AResultat, uint8_t AOptions) override;
    int32_t NombreDUnites(int32_t ANombre, TypeDuree ADuree, uint8_t AOptions, TypeDuree AUnite) override;
    TypeDuree MultiplierDuree(TypeDuree ADuree, double AFacteur) override;
    int32_t DiviserDuree(TypeDuree ADuree, TypeDuree ADiviseur) override;
    TypeDuree DureeDepuisValeur(int32_t AUnitesParHeure, double AValeur) override;
    int32_t DureeEnValeur(TypeDuree ADuree, int32_t AUnitesParHeure) override;

    // Creates the tool and registers it in the service locator (nothing when one is).
    static void Installer();

private:
    TFormateurDureeEnHeuresEtMinutes& HeuresMinutes();
    TFormateurDureeEnHeuresEtCentiemes& HeuresCentiemes();
    TCustomFormateurDuree& FormateurCourant();

    uint8_t FModeAffichage = 0;
    std::unique_ptr<TFormateurDureeEnHeuresEtMinutes> FHeuresMinutes;
    std::unique_ptr<TFormateurDureeEnHeuresEtCentiemes> FHeuresCentiemes;
    std::unique_ptr<TFormateurDureePourDebogage> FDebogage;
    std::unique_ptr<TFormateurDureeEnHeuresEtCentiemesMinimise> FCentiemesMinimise;
    std::unique_ptr<TFormateurDureeEnHeuresEtMinutesEtSecondes> FHeuresMinutesSecondes;
};
