#include "engine/meetings/WinContrainteRencontre.h"

#include "data/settings/TypesGrille.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "foundation/product/OptionsLibrairies.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"

TLX_CLASS_IMPL(TJeuDeContraintesRencontres)
TLX_CLASS_IMPL(TContrainteIndirecteRencontre)

const TypeInfoGrilleCalcul& InfoGrilleRencontres() {
    static const TypeInfoGrilleCalcul info = [] {
        TypeInfoGrilleCalcul i;
        i.JoursParSemaine = 1;
        i.JoursParSemaineMoins1 = 0;
        i.SequencesParJour = 24;
        i.PlacesParSequence = 60;
        i.PlacesParJour = PlacesJourRencontres;
        i.PlacesParJourMoins1 = PlacesJourRencontres - 1;
        i.PlacesParSemaine = PlacesJourRencontres;
        i.PlacesParSemaineMoins1 = PlacesJourRencontres - 1;
        i.BitsetsParSemaine = 45;
        i.BitsetsParSemaineMoins1 = 44;
        return i;
    }();
    return info;
}

// ---------------------------------------------------------------------------------------------
// TJeuDeContraintesRencontres

namespace {

bool EstCousinPossible(const TypeRencontre& ARencontre, uint32_t ASession) {
    return ARencontre.NumeroSessionRencontre == ASession && (ARencontre.Etat == Impose || ARencontre.Etat == Pose);
}

const TypeDomaine& SemaineUn() {
    static const TypeDomaine semaine = [] {
        TypeDomaine d;
        d.AjouterSemaine(1);
        return d;
    }();
    return semaine;
}

// The kinds of trace under which the meeting is the course under test.
const TypeTracesCalculateur& TracesRencontre() {
    static const TypeTracesCalculateur traces{tcEvaluationContraintes, tcEvaluationInterdiction,
                                              tcEvaluationDecrementVI, tcEvaluationIncrementVP, tcEvaluationAppel};
    return traces;
}

} // namespace

TJeuDeContraintesRencontres::TJeuDeContraintesRencontres(TBaseXiBrv* ABaseXiBrv,
                                                         std::unique_ptr<TContexteContraintes> AContexte)
    : TJeuDeContraintes(ABaseXiBrv, TypeDiagnostics{}, std::move(AContexte)) {}

TJeuDeContraintesRencontres::~TJeuDeContraintesRencontres() { FNumeroSession = 0; }

std::span<const uint32_t> TJeuDeContraintesRencontres::Cousins() {
    // The set in ascending order, in a buffer kept from one evaluation to the next.
    FCousins.clear();
    for (uint32_t n : FListeCousins) FCousins.push_back(n);
    return FCousins;
}

void TJeuDeContraintesRencontres::CousinsDuProfesseur(uint32_t AProfesseur, uint32_t ASession, uint32_t AExclue) {
    FListeCousins.Clear();
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    TypeRencontre cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroSessionRencontre = ASession;
    auto p = rencontres->IndexProfesseurSessionEleve->ParcoursDepuisCle(cle, 2);
    while (p.Suivant() && p.Article().NumeroProfesseur == AProfesseur &&
           p.Article().NumeroSessionRencontre == ASession)
        if (p.Numero() != AExclue && EstCousinPossible(p.Article(), ASession)) FListeCousins.Add(p.Numero());
}

void TJeuDeContraintesRencontres::CousinsDuResponsable(uint32_t AResponsable, uint32_t ASession, uint32_t AExclue) {
    FListeCousins.Clear();
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    TXiRelationRencontreResponsable* liens = FBaseXiBrv->XiRelationRencontreResponsable();
    TypeRelationRencontreResponsable cle{};
    cle.NumeroResponsable = AResponsable;
    auto p = liens->IndexResponsableRencontre->ParcoursDepuisCle(cle, 1);
    while (p.Suivant() && p.Article().NumeroResponsable == AResponsable) {
        const uint32_t rencontre = p.Article().NumeroRencontre;
        if (rencontre == AExclue || !rencontres->Existe(rencontre)) continue;
        if (EstCousinPossible(rencontres->GetArticleExistant(rencontre)->Contenu(), ASession))
            FListeCousins.Add(rencontre);
    }
}

void TJeuDeContraintesRencontres::AppliquerContraintesRencontreCourante(TypeModeEvaluationRencontre AModeEvaluation,
                                                                        TDiagnostics* ADiagnostics,
                                                                        const TypeDiagnostics& ADiagnosticsInactifs,
                                                                        TValeursPlaces& AValeursPlaces) {
    TBaseXiBrv* base = FBaseXiBrv;
    TXiRencontre* rencontres = base->XiRencontre();
    const uint32_t numero = rencontres->GestionCourant()->NumeroArticleCourant();
    const TypeRencontre rencontre = rencontres->Courant().Contenu;
    const uint32_t session = rencontre.NumeroSessionRencontre;

    TSauvegardeCourant sessions(base->XiSessionRencontre());
    TSauvegardeCourant professeurs(base->XiProfesseur());
    TSauvegardeCourant responsables(base->XiResponsable());
    TSauvegardeCourant liens(base->XiRelationRencontreResponsable());
    base->XiSessionRencontre()->GestionCourant()->Acceder(session);

    TTracesCalculateur* traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
    if (traces) traces->PushCoursEnTest(TracesRencontre(), numero);
    struct TDepile {
        TTracesCalculateur* Traces;
        ~TDepile() {
            if (Traces) Traces->PopCoursEnTest(TracesRencontre());
        }
    } depile{traces};
    // The cousins are emptied on every way out, so that the set holds none between evaluations.
    struct TVide {
        TJeuDeContraintesRencontres* Jeu;
        ~TVide() { Jeu->FListeCousins.Clear(); }
    } vide{this};

    TContexteContraintes& contexte = *Contexte();
    contexte.OptionsEvaluation = TypeOptionsEvaluation{oeAvecMeilleurePlace};
    if (ADiagnostics) contexte.OptionsEvaluation.Include(oeAvecDiagnostic);
    if (AModeEvaluation == meEvaluerRencontreSolutionEchec) contexte.OptionsEvaluation.Include(oeAvecSolutionEchec);
    contexte.CoursAEvaluer = {numero, rencontre.Duree, rencontre.NonUrgence, PlacesJourRencontres};
    contexte.RessourceAEvaluer = {Salle, 0};
    contexte.SetDiagnosticsInactifs(ADiagnosticsInactifs);

    const TypeDomaine& domaine = SemaineUn();
    AValeursPlaces.Initialiser(&contexte, ADiagnostics, domaine, false);
    if (TraceCalculActive(tcEvaluationAppel) || TraceCalculActive(tcEvaluationContraintes))
        TracerFormatCalcul(u"APPLICATION CONTRAINTES rencontre %u", {numero});
    if (TraceCalculActive(tcEvaluationContraintes)) TracerLigneCalcul(u"   Contraintes d'initialisation et de cours");
    AppliquerNiveau(0, AValeursPlaces, domaine);
    AppliquerNiveau(1, AValeursPlaces, domaine);

    // The teacher.
    base->XiProfesseur()->GestionCourant()->Acceder(rencontre.NumeroProfesseur);
    FNumeroSession = session;
    CousinsDuProfesseur(rencontre.NumeroProfesseur, session, numero);
    contexte.RessourceAEvaluer = {Professeur, rencontre.NumeroProfesseur};
    const std::span<const uint32_t> cousinsProfesseur = Cousins();
    AppliquerContraintesRessource(AValeursPlaces, domaine, cousinsProfesseur, int32_t(cousinsProfesseur.size()) - 1);

    // Each guardian, in guardian order.
    TXiRelationRencontreResponsable* tableLiens = base->XiRelationRencontreResponsable();
    TXiResponsable* tableResponsables = base->XiResponsable();
    TypeRelationRencontreResponsable cle{};
    cle.NumeroRencontre = numero;
    auto p = tableLiens->IndexRencontreResponsable->ParcoursDepuisCle(cle, 1);
    while (p.Suivant() && p.Article().NumeroRencontre == numero) {
        const uint32_t responsable = p.Article().NumeroResponsable;
        tableLiens->GestionCourant()->Acceder(p.Numero());
        tableResponsables->GestionCourant()->Acceder(responsable);
        CousinsDuResponsable(responsable, session, numero);
        if (TraceCalculActive(tcEvaluationContraintes))
            TracerFormatCalcul(u"   Contraintes pour responsable %s (%u)",
                               {tableResponsables->Courant().Contenu.Nom, responsable});
        contexte.RessourceAEvaluer = {Groupe, responsable};
        AppliquerNiveau(2, AValeursPlaces, domaine);
        const std::span<const uint32_t> cousins = Cousins();
        AppliquerNiveauSurCousins(3, AValeursPlaces, cousins, int32_t(cousins.size()) - 1, domaine);
    }

    FListeCousins.Clear();
    if (TraceCalculActive(tcEvaluationContraintes))
        TracerLigneCalcul(u"FIN APPLICATION CONTRAINTES rencontre " + IntToStr(numero));
    AValeursPlaces.ValiderSurContexte();
}

// ---------------------------------------------------------------------------------------------
// TContrainteIndirecteRencontre

void TContrainteIndirecteRencontre::AppliquerSurCousins(std::span<const uint32_t> ACousins, int32_t AIndiceMax,
                                                        const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces) {
    Initialiser(AValeursPlaces, ADomaine);
    {
        TGestionCourant_* courant = FBaseXiBrv->XiRencontre()->GestionCourant();
        TSauvegardeCourant sauvegarde(FBaseXiBrv->XiRencontre());
        for (int32_t i = 0; i <= AIndiceMax && size_t(i) < ACousins.size(); ++i) {
            const uint32_t cousin = ACousins[size_t(i)];
            if (!courant->Acceder(cousin)) continue;
            // The text is read by the trace line only.
            if (TraceCalculActive(tcEvaluationContraintes))
                FStrCousinATracer = u"(cousin " + IntToStr(cousin) + u")";
            Appliquer(AValeursPlaces, ADomaine);
        }
    }
    Finaliser(AValeursPlaces, ADomaine);
}
