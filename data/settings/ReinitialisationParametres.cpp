#include "data/settings/ReinitialisationParametres.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Site.h"

void ReinitialiserParametres(const TypeBlocsParametres& ABlocs) {
    TypeParametresGrilleNouvelleBase grille;
    grille.InitSelonPays();
    ReinitialiserParametres(ABlocs, grille);
}

void ReinitialiserParametres(const TypeBlocsParametres& ABlocs, const TypeParametresGrilleNouvelleBase& AGrille) {
    auto initialiser = [](TParametresBase* ABloc) {
        if (ABloc) ABloc->InitialiserValeurs();
    };
    initialiser(ABlocs.AbsenceEleve);
    if (ABlocs.Grille) ABlocs.Grille->InitialiserDepuisGrilleNouvelleBase(AGrille);
    for (TParametresBase* bloc :
         {ABlocs.Annee, ABlocs.Brevet, ABlocs.Calculateur, ABlocs.Configuration, ABlocs.Contact, ABlocs.DEP,
          ABlocs.ExportNotanet, ABlocs.GEP, ABlocs.Identite, ABlocs.Impression, ABlocs.Libelle, ABlocs.Monoposte,
          ABlocs.Notation, ABlocs.Previsionnel, ABlocs.Kelvora, ABlocs.Propriete, ABlocs.Ressources})
        initialiser(bloc);
    if (ABlocs.Site) ABlocs.Site->InitialiserSelonPlacesParJour(AGrille.SequencesParJour * AGrille.PlacesParSequence);
    initialiser(ABlocs.Statistiques);
    initialiser(ABlocs.TachesAuto);
}
