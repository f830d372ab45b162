#include "exchange/timetable/ChampImportHeureCoursTlx.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "exchange/timetable/ChampImportJourOuvresTlx.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"

#include <cmath>

TLX_CLASS_IMPL(EExceptionImportExportHeureCours)
TLX_CLASS_IMPL(TChampImportHeureCoursTlx)

TChampImportHeureCoursTlx::TChampImportHeureCoursTlx(const String& ANom, bool AObligatoire, TBaseXiBrv* ABase)
    : TChampImportDuree(ANom, AObligatoire), FPlaceDansJour(TChampImportJourOuvresTlx::PlaceNonPlacee), FBase(ABase) {
    FValDefaut = TypeDuree::PlusInfini();
    AjouterValeurSpeciale(champ_jours_ouvres_messages::RS_NonPlace, FValDefaut);
}

void TChampImportHeureCoursTlx::InitialiserValeur() {
    TChampImportDuree::InitialiserValeur();
    FPlaceDansJour = TChampImportJourOuvresTlx::PlaceNonPlacee;
}

void TChampImportHeureCoursTlx::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat,
                                        bool AAutoCorrection) {
    TChampImportDuree::SetFrom(AVal, AFormat, AAutoCorrection);
    FPlaceDansJour = TChampImportJourOuvresTlx::PlaceNonPlacee;
    if (FVal.EstInfinie()) return;
    TParametresGrille* grille = FBase ? FBase->ParametresGrille() : nullptr;
    TParametresLibelle* libelles = FBase ? FBase->ParametresLibelle() : nullptr;
    if (grille && libelles) {
        const double demiPlace = grille->DureePlace().FValeur / 2;
        // Labels and values are fractions of a day; a little slack for their binary forms.
        const double tolerance = demiPlace + 1e-9;
        // The labels go one past the day's last place (the hour the day ends): that one starts
        // no place of the day, only the next day's first.
        for (uint32_t place = 0; place < grille->PlacesParJour(); ++place) {
            const double libelle = libelles->GetHeureLibelleHoraire(H_Debut, place).Valeur;
            if (libelle != 0 && std::fabs(libelle - FVal.FValeur) <= tolerance) {
                FPlaceDansJour = place;
                return;
            }
        }
    }
    if (!AAutoCorrection)
        throw EExceptionImportExportHeureCours(SEI_Modification,
                                               Format(champ_heure_cours_messages::RS_HeureCoursInvalide, AVal), AVal);
}
