#include "exchange/nationalbuild/ConstructionBaseGEP.h"

#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/grid/PoidsCours.h"
#include "engine/statistics/MoteurStatistiques.h"
#include "exchange/nationalbuild/DonneesElevesGEP.h"
#include "exchange/nationalbuild/EtapesStructureGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/ServiceExigeGEP.h"
#include "queries/schema/BaseXiBrv.h"

void ConstruireBaseDepuisGEP(TBaseXiBrv* ABase) {
    ComPtr<IServiceCoursBasNiveau> cours = ServiceExigeGEP<IServiceCoursBasNiveau>(ABase);
    bool bufferDejaEnCours = false;
    cours->BufferiserMajCours(bufferDejaEnCours);
    TRecuperationGEP& recuperation = RecuperationGEP();
    try {
        recuperation.CorrespondanceDivisionClasse.clear();
        if (recuperation.Mode == TypeModesRecuperationGEP{MRG_ImporterBaseGEPSupplementaire})
            recuperation.NouveauxMEFGEP.clear();
        ConstruireDisciplinesGEP(ABase);
        ConstruireMatieresGEP(ABase);
        TransfererModalitesGEP(ABase);
        ConstruireProfesseursGEP(ABase);
        ConstruireClassesGEP(ABase);
        ConstruireMEFGEP(ABase);
        ConstruireRelationsClasseMEFGEP(ABase);
        ConstruireRelationsMatiereMEFGEP(ABase);
        ConstruireElevesEtResponsablesGEP(ABase, {});
        AjusterDureesRelationsMatiereMEFGEP(ABase);
        MajSuperpositionToutesRessources();
        recuperation.NouveauxMEFGEP.clear();
    } catch (...) {
        cours->LibererBufferMajCours(bufferDejaEnCours);
        throw;
    }
    cours->LibererBufferMajCours(bufferDejaEnCours);
    // Every resource's timetable may have changed: the measures kept of them are dropped at once.
    GetMoteurStatistiques()->ClearStats();
    MaJPointeurRelationClasseMatiere(ABase, false);
}
