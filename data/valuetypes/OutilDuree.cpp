#include "data/valuetypes/OutilDuree.h"

#include "data/valuetypes/Temps.h"
#include "foundation/math/MethodesMathematique.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/rtl/InitProc.h"

TLX_CLASS_IMPL(TOutilDuree)

namespace {
constexpr uint8_t OptionParDefaut = 1;
constexpr uint8_t OptionParExces = 2;
constexpr uint8_t OptionAuMoinsUne = 8;

String SeparateurMilliers() {
    return String(1, FormatSettings().ThousandSeparator);
}

// The tool is made when the application initialises.
TInitProc g_initProcPrecedent = nullptr;

void InitialiserOutilDuree() {
    if (g_initProcPrecedent) g_initProcPrecedent();
    TOutilDuree::Installer();
}

struct TInitialisationOutilDuree {
    TInitialisationOutilDuree() {
        g_initProcPrecedent = InitProc;
        InitProc = &InitialiserOutilDuree;
    }
} g_initialisationOutilDuree;
} // namespace

TOutilDuree::TOutilDuree() : TObjetInterfacable(true) {}

TOutilDuree::~TOutilDuree() = default;

void TOutilDuree::Installer() {
    if (ExtensionDe<IOutilDuree>()) return;
    TSingletonDictionnaireExtensions::AjouterExtension(IOutilDuree::IID, static_cast<IOutilDuree*>(new TOutilDuree));
}

TFormateurDureeEnHeuresEtMinutes& TOutilDuree::HeuresMinutes() {
    if (!FHeuresMinutes)
        FHeuresMinutes = std::make_unique<TFormateurDureeEnHeuresEtMinutes>(CCaractereHeures, String(),
                                                                            SeparateurMilliers());
    return *FHeuresMinutes;
}

TFormateurDureeEnHeuresEtCentiemes& TOutilDuree::HeuresCentiemes() {
    if (!FHeuresCentiemes) FHeuresCentiemes = std::make_unique<TFormateurDureeEnHeuresEtCentiemes>();
    return *FHeuresCentiemes;
}

TCustomFormateurDuree& TOutilDuree::FormateurCourant() {
    if (FModeAffichage == 1) return HeuresCentiemes();
    return HeuresMinutes();
}

String TOutilDuree::DureeEnChaine(TypeDuree ADuree) {
    return FormateurCourant().DureeEnChaine(ADuree);
}

TResultatChaineEnDuree TOutilDuree::TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) {
    return FormateurCourant().TryChaineEnDuree(AChaine, ADuree);
}

String TOutilDuree::DureeEnChaineHeuresMinutes(TypeDuree ADuree) {
    return HeuresMinutes().DureeEnChaine(ADuree);
}

TResultatChaineEnDuree TOutilDuree::TryChaineHeuresMinutesEnDuree(const String& AChaine, TypeDuree& ADuree) {
    return HeuresMinutes().TryChaineEnDuree(AChaine, ADuree);
}

String TOutilDuree::DureeEnChaineHeuresMinutesSecondes(TypeDuree ADuree) {
    if (!FHeuresMinutesSecondes)
        FHeuresMinutesSecondes = std::make_unique<TFormateurDureeEnHeuresEtMinutesEtSecondes>(
            CCaractereHeures, CUniteMinutes, CCaractereSecondes, SeparateurMilliers());
    return FHeuresMinutesSecondes->DureeEnChaine(ADuree);
}

String TOutilDuree::DureeEnChaineHeuresCentiemes(TypeDuree ADuree) {
    return HeuresCentiemes().DureeEnChaine(ADuree);
}

TResultatChaineEnDuree TOutilDuree::TryChaineHeuresCentiemesEnDuree(const String& AChaine, TypeDuree& ADuree) {
    return HeuresCentiemes().TryChaineEnDuree(AChaine, ADuree);
}

String TOutilDuree::DureeEnChaineHeuresCentiemesMinimise(TypeDuree ADuree) {
    if (!FCentiemesMinimise) FCentiemesMinimise = std::make_unique<TFormateurDureeEnHeuresEtCentiemesMinimise>();
    return FCentiemesMinimise->DureeEnChaine(ADuree);
}

String TOutilDuree::DureeFoisReelEnChaine(TypeDuree ADuree, double AFacteur) {
    return DureeEnChaine(ADuree * AFacteur);
}

String TOutilDuree::ValeurEnChaine(int32_t AUnitesParHeure, double AValeur) {
    return DureeEnChaine(DureeDepuisValeur(AUnitesParHeure, AValeur));
}

String TOutilDuree::MinutesEnChaine(int32_t AMinutes) {
    return DureeEnChaine(DureeDepuisEntierSurEntier(AMinutes, 1440));
}

int32_t TOutilDuree::ChaineEnMinutes(const String& AChaine) {
    TypeDuree duree;
    if (TryChaineEnDuree(AChaine, duree)) return 0;
    return DureeFoisEntierArrondi(duree, 1440);
}

String TOutilDuree::MinutesEnChaineHeuresMinutes(int32_t AMinutes) {
    return DureeEnChaineHeuresMinutes(DureeDepuisEntierSurEntier(AMinutes, 1440));
}

String TOutilDuree::DureeEnChaineDebogage(TypeDuree ADuree) {
    if (!FDebogage) FDebogage = std::make_unique<TFormateurDureePourDebogage>();
    return FDebogage->DureeEnChaine(ADuree);
}

int32_t TOutilDuree::NombreDeFois(TypeDuree ADuree, TypeDuree AUnite, uint8_t AOptions) {
    const double q = ADuree / AUnite;
    // Rounded to the nearest, halves to even.
    const int32_t n = TMethodesMathematique::ReelEnEntier(TypeArrondi(3), q);
    if (AUnite * double(n) == ADuree) return n;
    if ((AOptions & OptionAuMoinsUne) && q > 0 && q < 1) return 1;
    TypeArrondi arrondi = ArrondiParDefaut;
    if (!(AOptions & OptionParDefaut) && (AOptions & OptionParExces)) arrondi = ArrondiParExces;
    return TMethodesMathematique::ReelEnEntier(arrondi, q);
}

void TOutilDuree::ArrondirAuMultiple(TypeDuree ADuree, TypeDuree AUnite, TypeDuree& AResultat, uint8_t AOptions) {
    AResultat = AUnite * double(NombreDeFois(ADuree, AUnite, AOptions));
}

int32_t TOutilDuree::NombreDUnites(int32_t ANombre, TypeDuree ADuree, uint8_t AOptions, TypeDuree AUnite) {
    return NombreDeFois(ADuree * double(ANombre), AUnite, AOptions);
}

TypeDuree TOutilDuree::MultiplierDuree(TypeDuree ADuree, double AFacteur) {
    return ADuree * AFacteur;
}

int32_t TOutilDuree::DiviserDuree(TypeDuree ADuree, TypeDuree ADiviseur) {
    return Div(ADuree, ADiviseur);
}

TypeDuree TOutilDuree::DureeDepuisValeur(int32_t AUnitesParHeure, double AValeur) {
    return TypeDuree(AValeur / (double(AUnitesParHeure) * 24));
}

int32_t TOutilDuree::DureeEnValeur(TypeDuree ADuree, int32_t AUnitesParHeure) {
    return TMethodesMathematique::ReelEnEntier(ArrondiAuPlusProche, ADuree.FValeur * AUnitesParHeure * 24);
}
