#include "engine/display/InterfaceursFiches.h"

#include "engine/coursesheet/EditionsCours.h"

TLX_CLASS_IMPL(TInterfaceurDeFicheTLX)
TLX_CLASS_IMPL(TInterfaceurMultiGrilles)
TLX_CLASS_IMPL(TInterfaceurAffPlanning)
TLX_CLASS_IMPL(TInterfaceurAffPlanningConseil)
TLX_CLASS_IMPL(TInterfaceurAffPlanningHebdomadaire)
TLX_CLASS_IMPL(TInterfaceurFicheCours)
TLX_CLASS_IMPL(TInterfaceurSaisieAbsence)
TLX_CLASS_IMPL(TInterfaceurTrouverSolution)
TLX_CLASS_IMPL(TInterfaceurAffGrilleZoom)
TLX_CLASS_IMPL(TInterfaceurAffGrilleTlxSemaine)
TLX_CLASS_IMPL(TInterfaceurEditionsCours)

namespace {

void ActualiserCours(const ComPtr<IGrilleTLX>& AGrille, uint32_t ACours) {
    if (!AGrille) return;
    AGrille->EncadrerMiseAJourCours(ACours, false);
    AGrille->MettreAJourCours(ACours);
    AGrille->EncadrerMiseAJourCours(ACours, true);
}

ComPtr<IGrilleTLX> Grille(const TInterfaceurDeFiche* AInterfaceur) {
    return AInterfaceur ? AInterfaceur->ComposantComme<IGrilleTLX>(u"Grille") : nullptr;
}

bool Enregistre(const char16_t* ACle) {
    return InterfaceurPrincipal().Chercher(ACle) != nullptr;
}

} // namespace

// Interfacers ----------------------------------------------------------------------------------

String TInterfaceurMultiGrilles::NomGrille(int32_t ANumero) {
    return u"GrilleZoomAvecLabel" + IntToStr(ANumero);
}

ComPtr<IInterface> TInterfaceurMultiGrilles::GetGrilleZoom(int32_t ANumero) const {
    ComPtr<IGrilleZoomAvecLabel> g = GetIGrilleZoomAvecLabel(ANumero);
    return g ? g->GrilleZoom() : nullptr;
}

ComPtr<IGrilleTLX> TInterfaceurMultiGrilles::GetGrilleTLX(int32_t ANumero) const {
    ComPtr<IGrilleZoomAvecLabel> g = GetIGrilleZoomAvecLabel(ANumero);
    return g ? g->GrilleTLX() : nullptr;
}

int32_t TInterfaceurAffGrilleZoom::NombreGrillesZoom() const {
    ComPtr<IFicheAffGrilleZoom> f = InterfaceFiche<IFicheAffGrilleZoom>();
    return f ? f->NombreGrilles() : 0;
}

int32_t TInterfaceurAffGrilleTlxSemaine::NombreGrillesSemaine() const {
    ComPtr<IFicheGrilleTlxSemaine> f = InterfaceFiche<IFicheGrilleTlxSemaine>();
    return f ? f->NombreGrilles() : 0;
}

ComPtr<IEditionsCours> TInterfaceurEditionsCours::EditionsCours() const {
    return InterfaceFiche<IEditionsCours>();
}

void TInterfaceurDeFicheTLX::ActualiserCoursDansLesGrilles(uint32_t ANumeroCours) {
    if (TInterfaceurAffGrilleZoom* zoom = InterfaceurAffGrilleZoom()) {
        const int32_t v = zoom->NombreGrillesZoom();
        for (int32_t n = 1; n <= v + 1; ++n) {
            ActualiserCours(zoom->GetGrilleTLX(n), ANumeroCours);
            zoom->ExecuterTraitement(u"TtActualiserBoutonOptimiser");
        }
    } else if (TInterfaceurAffPlanning* planning = InterfaceurAffPlanning()) {
        ActualiserCours(GrilleAffPlanning(planning), ANumeroCours);
        planning->ExecuterTraitement(u"TtActualiserBoutonCoursNonPlacesDuPlanningGeneral");
    } else if (TInterfaceurAffGrilleTlxSemaine* semaine = InterfaceurAffGrilleTlxSemaine()) {
        const int32_t v = semaine->NombreGrillesSemaine();
        for (int32_t n = 1; n <= v + 1; ++n) ActualiserCours(semaine->GetGrilleTLX(n), ANumeroCours);
    } else if (TInterfaceurAffPlanningHebdomadaire* hebdo = InterfaceurAffPlanningHebdomadaire()) {
        ActualiserCours(GrilleAffPlanningHebdomadaire(hebdo), ANumeroCours);
    } else if (TInterfaceurSaisieAbsence* absence = InterfaceurSaisieAbsence()) {
        ActualiserCours(GrilleSaisieAbsence(absence), ANumeroCours);
    }
    if (TInterfaceurTrouverSolution* solution = InterfaceurTrouverSolution())
        ActualiserCours(GrilleTrouverSolution(solution), ANumeroCours);
}

// Lookups --------------------------------------------------------------------------------------

bool FicheAffGrilleZoomOuverte() { return Enregistre(cCleAffGrilleZoom); }
bool FicheAffPlanningOuverte() { return Enregistre(cCleAffPlanning); }
bool FicheAffCoursDeRessourceOuverte() { return Enregistre(cCleAffCoursDeRessource); }
bool FichePoidsMatiereOuverte() { return Enregistre(cClePoidsMatiere); }

bool EtatFicheAffPlanning() {
    TInterfaceurAffPlanning* planning = InterfaceurAffPlanning();
    ComPtr<IFicheAffPlanning> f = planning ? planning->InterfaceFiche<IFicheAffPlanning>() : nullptr;
    return f && f->Etat();
}

ComPtr<IGrilleTLX> GrilleAffPlanning(const TInterfaceurDeFiche* AInterfaceur) { return Grille(AInterfaceur); }
ComPtr<IGrilleTLX> GrilleAffPlanningHebdomadaire(const TInterfaceurDeFiche* AInterfaceur) {
    return Grille(AInterfaceur);
}
ComPtr<IGrilleTLX> GrilleSaisieAbsence(const TInterfaceurDeFiche* AInterfaceur) { return Grille(AInterfaceur); }
ComPtr<IGrilleTLX> GrilleTrouverSolution(const TInterfaceurDeFiche* AInterfaceur) { return Grille(AInterfaceur); }

ComPtr<IFicheCours> InterfaceFicheCoursDeCle(const String& ACle) {
    TInterfaceurFicheCours* i = InterfaceurDeCle<TInterfaceurFicheCours>(ACle);
    return i ? i->InterfaceFiche<IFicheCours>() : nullptr;
}

ComPtr<IFicheCours> InterfaceFicheCoursOuverte(bool& ATrouve) {
    ComPtr<IFicheCours> f = InterfaceFicheCoursDeCle(cCleFicheCours);
    ATrouve = f != nullptr;
    return f;
}

TInterfaceurEditionsCours* InterfaceurEditionsCours(ComPtr<IEditionsCours>& AEditions, bool& ATrouve) {
    TInterfaceurEditionsCours* i = InterfaceurDeCle<TInterfaceurEditionsCours>(cCleEditionsCours);
    AEditions = i ? i->EditionsCours() : nullptr;
    ATrouve = AEditions != nullptr;
    return i;
}

ComPtr<IEditionsCours> GetEditionsCours() {
    if (!InterfaceurPrincipal().Chercher(cCleEditionsCours)) TEditionsCours::CreerEtEnregistrer();
    TInterfaceurEditionsCours* i = InterfaceurDeCle<TInterfaceurEditionsCours>(cCleEditionsCours);
    return i ? i->EditionsCours() : nullptr;
}
