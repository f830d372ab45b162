#include "exchange/timetable/ChampImportJourOuvresTlx.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/occupation/WinDispo.h"
#include "queries/schema/BaseXiBrv.h"

TLX_CLASS_IMPL(TChampImportJourOuvresTlx)

TChampImportJourOuvresTlx::TChampImportJourOuvresTlx(const String& ANom, bool AObligatoire, TBaseXiBrv* ABase)
    : TChampImportEnumere(ANom, AObligatoire) {
    FAccepterChaineVide = false;
    FValDefaut = champ_jours_ouvres_messages::RS_NonPlace;
    FListeValeurs.emplace_back(FValDefaut, nullptr);
    FPlaces.push_back(PlaceNonPlacee);
    TParametresGrille* grille = ABase ? ABase->ParametresGrille() : nullptr;
    if (!grille) return;
    uint32_t rang = 0;
    for (uint32_t jour = 0; jour < 7; ++jour) {
        if (!grille->JoursOuvres()[jour]) continue;
        FListeValeurs.emplace_back(NomJour(ABase, jour, true), nullptr);
        FPlaces.push_back(rang++ * grille->PlacesParJour());
    }
}

void TChampImportJourOuvresTlx::InitialiserValeur() {
    TChampImportEnumere::InitialiserValeur();
    FPlacesDebutJour = PlaceNonPlacee;
}

void TChampImportJourOuvresTlx::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat,
                                        bool AAutoCorrection) {
    TChampImportEnumere::SetFrom(AVal, AFormat, AAutoCorrection);
    const int32_t i = IndiceValeur(FVal);
    FPlacesDebutJour = i < 0 ? PlaceNonPlacee : FPlaces[size_t(i)];
}
