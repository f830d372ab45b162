#include "engine/meetings/WinCalculRencontres.h"

#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/meetings/ServiceBrv_Rencontre.h"
#include "engine/meetings/UtilitaireExtraction.h"
#include "engine/meetings/WinDefContraintesRencontres.h"
#include "foundation/collections/Associations.h"
#include "foundation/math/MethodesMathematique.h"
#include "host/ApplicationCommuneVeltrane.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"

#include <exception>
#include <utility>

TLX_CLASS_IMPL(TCalculateurRencontres)

namespace {

// The engine's user settings that enter placing, fixed in this system.
constexpr bool CImposesDeplacablesEnManuel = true;
constexpr bool CImposesVerrouillesEnManuel = false;

constexpr int32_t CValeurInitiale = -2147483647;

bool EstPlacee(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

bool Interrompu(IProgressionCalcul* AProgression) { return AProgression && AProgression->Interrompu(); }

void SignalerEtape(IProgressionCalcul* AProgression, uint8_t AEtape, TCalculateurRencontres* ACalculateur) {
    if (AProgression) AProgression->SignalerEtape(AEtape, ACalculateur);
}

bool TracePlacement() { return TraceCalculActive(tcPlacementAuto); }

int32_t Somme(int32_t A, int32_t B) {
    TMethodesMathematique::IncrementerSansDebordement(A, B);
    return A;
}

// The urgency order from the first extracted meeting of the session still to be placed, most
// urgent first; the walk's meetings belong there while EstAPlacer holds.
TParcoursIndex<TypeRencontre> ParcoursAPlacer(TBaseXiBrv* ABase, uint32_t ASession) {
    TypeRencontre cle{};
    cle.NumeroSessionRencontre = ASession;
    cle.EstExtraite = true;
    cle.Etat = APoser;
    cle.NonUrgence = CValeurInitiale;
    return ABase->XiRencontre()->IndexSessionExtractionEtat->ParcoursDepuisCle(cle, 4);
}

bool EstAPlacer(const TypeRencontre& ARencontre, uint32_t ASession) {
    return ARencontre.NumeroSessionRencontre == ASession && ARencontre.EstExtraite && ARencontre.Etat == APoser;
}

const TypeDiagnostics& SansDiagnosticInactif() {
    static const TypeDiagnostics aucun;
    return aucun;
}

} // namespace

bool EstRencontreNonVoulue(const TypeRencontre& ARencontre) {
    return ARencontre.VoeuEleve == PasRencontre || ARencontre.VoeuProfesseur == PasRencontre ||
           (ARencontre.VoeuEleve == Facultatif && ARencontre.VoeuProfesseur == Facultatif);
}

TCalculateurRencontres::TCalculateurRencontres(std::unique_ptr<TJeuDeContraintesRencontres> AContraintes)
    : FBaseXiBrv(AContraintes->BaseXiBrv()), FContraintes(std::move(AContraintes)) {
    FCousinesAReevaluer.Clear();
}

TDiagnostics* TCalculateurRencontres::Diagnostics() const {
    if (!FDiagnostics)
        FDiagnostics = std::make_unique<TDiagnostics>(FBaseXiBrv, PlacesJourRencontres, TTableauDomaine::DomainePlein());
    return FDiagnostics.get();
}

TValeursPlaces* TCalculateurRencontres::ValeursPlaces() const {
    if (!FValeursPlaces) FValeursPlaces = std::make_unique<TValeursPlaces>(FContraintes->ContexteRencontres()->InfoBase);
    return FValeursPlaces.get();
}

TCalculateurRencontres::~TCalculateurRencontres() {
    FCousinesAReevaluer.Clear();
    FValeursPlaces.reset();
    FDiagnostics.reset();
    FContraintes.reset();
}

TypePtrInfoBase TCalculateurRencontres::PtrInfoBase() const { return &FContraintes->ContexteRencontres()->InfoBase; }

const TypeRencontre& TCalculateurRencontres::RencontreCourante() const {
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    return rencontres->GetArticleExistant(rencontres->GestionCourant()->NumeroArticleCourant())->Contenu();
}

uint32_t TCalculateurRencontres::NombreResponsables(uint32_t ANumeroRencontre) const {
    TypeRelationRencontreResponsable cle{};
    cle.NumeroRencontre = ANumeroRencontre;
    return uint32_t(FBaseXiBrv->XiRelationRencontreResponsable()->IndexRencontreResponsable->NombreCorrespondants(cle, 1));
}

template <class F>
bool TCalculateurRencontres::ParcourirCousines(bool AInclureCourante, F&& AFaire) {
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    TGestionCourant_* courant = rencontres->GestionCourant();
    const uint32_t numero = courant->NumeroArticleCourant();
    const TypeRencontre m = RencontreCourante();
    TSauvegardeCourant sauvegarde(rencontres);
    // The numbers first: the visit may write the meetings it is shown. The buffer is borrowed
    // from the calculator (a nested walk would find it empty and make its own) and given back.
    std::vector<uint32_t> cousines;
    cousines.swap(FTamponCousines);
    cousines.clear();
    struct TRendre {
        std::vector<uint32_t>& Tampon;
        std::vector<uint32_t>& Emprunt;
        ~TRendre() { Tampon.swap(Emprunt); }
    } rendre{FTamponCousines, cousines};
    {
        TypeRencontre cle{};
        cle.NumeroProfesseur = m.NumeroProfesseur;
        cle.NumeroSessionRencontre = m.NumeroSessionRencontre;
        auto p = rencontres->IndexProfesseurSessionEleve->ParcoursDepuisCle(cle, 2);
        while (p.Suivant() && p.Article().NumeroProfesseur == m.NumeroProfesseur &&
               p.Article().NumeroSessionRencontre == m.NumeroSessionRencontre)
            if (AInclureCourante || p.Numero() != numero) cousines.push_back(p.Numero());
    }
    TXiRelationRencontreResponsable* liens = FBaseXiBrv->XiRelationRencontreResponsable();
    TypeRelationRencontreResponsable cleLien{};
    cleLien.NumeroRencontre = numero;
    auto l = liens->IndexRencontreResponsable->ParcoursDepuisCle(cleLien, 1);
    while (l.Suivant() && l.Article().NumeroRencontre == numero) {
        TypeRelationRencontreResponsable cleResponsable{};
        cleResponsable.NumeroResponsable = l.Article().NumeroResponsable;
        auto r = liens->IndexResponsableRencontre->ParcoursDepuisCle(cleResponsable, 1);
        while (r.Suivant() && r.Article().NumeroResponsable == cleResponsable.NumeroResponsable) {
            const uint32_t n = r.Article().NumeroRencontre;
            if (!AInclureCourante && n == numero) continue;
            TArticle<TypeRencontre>* article;
            if (rencontres->TryGetArticle(n, article) &&
                article->Contenu().NumeroSessionRencontre == m.NumeroSessionRencontre)
                cousines.push_back(n);
        }
    }
    for (uint32_t n : cousines)
        if (courant->Acceder(n) && AFaire(n)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Evaluation

bool TCalculateurRencontres::EvaluerRencontreCourante(TypeModeEvaluationRencontre AModeEvaluation,
                                                      bool AAvecDiagnostic, bool ASiDansCousinsAReevaluer,
                                                      const TypeDiagnostics& ADiagnosticsInactifs) {
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    const uint32_t numero = rencontres->GestionCourant()->NumeroArticleCourant();
    if (FCousinesAReevaluer.Count() != 0 && !FCousinesAReevaluer.Remove(numero) && ASiDansCousinsAReevaluer)
        return false;
    const TypeRencontre m = RencontreCourante();
    const TypeSessionRencontre session =
        FBaseXiBrv->XiSessionRencontre()->GetArticleExistant(m.NumeroSessionRencontre)->Contenu();
    TSauvegardeCourant sauvegardeSession(FBaseXiBrv->XiSessionRencontre());

    FContraintes->AppliquerContraintesRencontreCourante(AModeEvaluation, AAvecDiagnostic ? Diagnostics() : nullptr,
                                                        ADiagnosticsInactifs, *ValeursPlaces());

    int32_t seuil = m.NonUrgence;
    TMethodesMathematique::IncrementerSansDebordement(seuil, m.NonUrgence);

    struct TPaire {
        int32_t Valeur = CValeurInitiale;
        uint32_t Place = PlacesJourRencontres;
        bool Bat(const TPaire& AAutre) const {
            return Valeur > AAutre.Valeur || (Valeur == AAutre.Valeur && Place < AAutre.Place);
        }
    } meilleure, seconde;
    int32_t nombre = 0;
    const uint64_t fin = uint64_t(session.DebutSession) + session.Duree;
    // A session that the day cannot hold offers its places within the day only.
    for (uint64_t p = session.DebutSession; p + m.Duree <= fin && p < PlacesJourRencontres; ++p) {
        const uint32_t place = uint32_t(p);
        if (!FValeursPlaces->Possible(1, place)) continue;
        const int32_t v = FValeursPlaces->GetValeur(1, place);
        if (AModeEvaluation == meEvaluerRencontreSolutionEchec && v <= seuil) continue;
        ++nombre;
        const TPaire paire{v, place};
        if (paire.Bat(meilleure)) {
            seconde = meilleure;
            meilleure = paire;
        } else if (paire.Bat(seconde)) {
            seconde = paire;
        }
    }

    const uint32_t meilleurePlace = meilleure.Place;
    const bool existe = meilleurePlace != PlacesJourRencontres;
    bool reponse = false;
    switch (m.Etat) {
    case EnEchec:
    case APoser: reponse = existe; break;
    case Pose: reponse = meilleurePlace != m.Place; break;
    case Impose: break;
    }

    int32_t base;
    if (seconde.Place != PlacesJourRencontres)
        base = Somme(seconde.Valeur, -meilleure.Valeur);
    else
        base = Somme(int32_t(NombreResponsables(numero)),
                     TMethodesMathematique::ProduitSansDebordement(FOptions.CoefNonUrgenceDernierePlace, int32_t(m.Duree)));
    int32_t nonUrgence = TMethodesMathematique::ProduitSansDebordement(FOptions.CoefNonUrgencePartieValeurs, base);
    nonUrgence = Somme(nonUrgence, TMethodesMathematique::ProduitSansDebordement(
                                       FOptions.CoefNonUrgenceNombrePlaces,
                                       TMethodesMathematique::ProduitSansDebordement(nombre, nombre)));
    const int32_t priorite = PrioriteRencontre(m.VoeuProfesseur, m.VoeuEleve);
    nonUrgence = Somme(nonUrgence, FOptions.IncrementNonUrgenceParPriorite[size_t(priorite)]);

    if (meilleurePlace != m.MeilleurePlace) ModifierMeilleurePlaceRencontreCourante(FBaseXiBrv, meilleurePlace);
    if (nonUrgence != m.NonUrgence) ModifierNonUrgenceRencontreCourante(FBaseXiBrv, nonUrgence);
    return reponse;
}

// ---------------------------------------------------------------------------------------------
// Placing

bool TCalculateurRencontres::ChercherCousinesGenantes(bool AForcer, uint32_t APlace, TypeEnsembleCardinal& AListe) {
    const uint32_t duree = RencontreCourante().Duree;
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    return !ParcourirCousines(false, [&](uint32_t ACousine) {
        const TypeRencontre& c = rencontres->GetArticleExistant(ACousine)->Contenu();
        if (!(APlace < c.Place + c.Duree && c.Place < APlace + duree)) return false;
        if (c.Etat == Impose && !AForcer) return true;
        AListe.Add(ACousine);
        return false;
    });
}

bool TCalculateurRencontres::FairePlaceRencontreCourante(bool AForcer, uint32_t APlace, bool AExtraireLesDeposees,
                                                         IAbonnePoseCours* ANotifier) {
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    TGestionCourant_* courant = rencontres->GestionCourant();
    const uint32_t numero = courant->NumeroArticleCourant();
    // The list is borrowed from the calculator, as the cousin walk's buffer is.
    TypeEnsembleCardinal liste;
    std::swap(liste, FListeGenantes);
    liste.Clear();
    struct TRendre {
        TypeEnsembleCardinal& Tampon;
        TypeEnsembleCardinal& Emprunt;
        ~TRendre() { std::swap(Tampon, Emprunt); }
    } rendre{FListeGenantes, liste};
    if (!ChercherCousinesGenantes(AForcer, APlace, liste)) return false;
    TSauvegardeCourant sauvegarde(rencontres);
    for (uint32_t cousine : liste) {
        if (!courant->Acceder(cousine)) continue;
        if (TracePlacement())
            TracerFormatCalcul(u"  Rencontre %u déposée par %u (place %u)", {cousine, numero, APlace});
        PoserRencontreCourante(APoser, PlacesJourRencontres, AForcer, ANotifier);
        if (!AForcer) FContraintes->DeposePar().SetValeur(cousine, numero);
        if (AExtraireLesDeposees) ExtraireRencontreCourante(true);
    }
    return true;
}

bool TCalculateurRencontres::PoserRencontreCourante(TypeEtatCours AEtat, uint32_t APlace, bool AModeManuel,
                                                    IAbonnePoseCours* ANotifier) {
    const uint32_t numero = FBaseXiBrv->XiRencontre()->GestionCourant()->NumeroArticleCourant();
    const TypeRencontre m = RencontreCourante();
    if (APlace != PlacesJourRencontres) {
        const TypeSessionRencontre& s =
            FBaseXiBrv->XiSessionRencontre()->GetArticleExistant(m.NumeroSessionRencontre)->Contenu();
        if (APlace < s.DebutSession || uint64_t(APlace) + m.Duree > uint64_t(s.DebutSession) + s.Duree) return false;
    }
    if (AEtat == m.Etat && APlace == m.Place) return true;

    const bool etaitPlacee = EstPlacee(m.Etat), seraPlacee = EstPlacee(AEtat);
    const bool changePlace = APlace != m.Place;
    // A grid not made yet holds no evaluation to invalidate.
    if ((etaitPlacee != seraPlacee || changePlace) && FValeursPlaces) FValeursPlaces->InvaliderSaufCours(numero);

    bool reponse;
    if (seraPlacee && (!etaitPlacee || changePlace)) {
        if (etaitPlacee && m.Etat == Impose && !(AModeManuel && CImposesDeplacablesEnManuel))
            reponse = false;
        else
            reponse = FairePlaceRencontreCourante(AModeManuel && !CImposesVerrouillesEnManuel, APlace, !AModeManuel,
                                                  ANotifier);
    } else if (seraPlacee) {
        reponse = true;
    } else if (etaitPlacee) {
        reponse = !(m.Etat == Impose && !(AModeManuel && !CImposesVerrouillesEnManuel));
    } else {
        reponse = true;
    }
    if (!reponse) return false;

    TypeChangementsPose changements;
    if (AEtat != m.Etat) changements.Include(cpEtat);
    if (etaitPlacee != seraPlacee) changements.Include(cpPlacement);
    if (changePlace) changements.Include(cpPlace);
    if (ANotifier) ANotifier->AvantPose(this, numero, changements);
    if (AEtat != m.Etat) ModifierEtatRencontreCourante(FBaseXiBrv, AEtat);
    if (changePlace) ModifierPlaceRencontreCourante(FBaseXiBrv, APlace);
    if (FCousinesAReevaluer.Count() != 0) {
        TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
        ParcourirCousines(false, [&](uint32_t ACousine) {
            const TypeRencontre& c = rencontres->GetArticleExistant(ACousine)->Contenu();
            if (c.EstExtraite || EstPlacee(c.Etat)) FCousinesAReevaluer.Add(ACousine);
            return false;
        });
    }
    if (ANotifier) ANotifier->ApresPose(this, numero, changements);
    return true;
}

bool TCalculateurRencontres::PoserRencontreNumero(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace,
                                                  bool AModeManuel, IAbonnePoseCours* ANotifier) {
    TSauvegardeCourant sauvegarde(FBaseXiBrv->XiRencontre());
    if (!FBaseXiBrv->XiRencontre()->GestionCourant()->Acceder(ANumeroRencontre)) return false;
    return PoserRencontreCourante(AEtat, APlace, AModeManuel, ANotifier);
}

// ---------------------------------------------------------------------------------------------
// Re-evaluation bookkeeping

void TCalculateurRencontres::MarquerSessionAReevaluer(uint32_t ANumeroSession) {
    for (uint32_t n : FBaseXiBrv->XiRencontre()->NumerosRencontresDeLaSession(ANumeroSession)) {
        const TypeRencontre& r = FBaseXiBrv->XiRencontre()->GetArticleExistant(n)->Contenu();
        if (r.EstExtraite || EstPlacee(r.Etat)) FCousinesAReevaluer.Add(n);
    }
}

void TCalculateurRencontres::ReevaluerCousines(IProgressionCalcul* AProgression) {
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    TSauvegardeCourant sauvegarde(rencontres);
    while (FCousinesAReevaluer.Count() > 1 && !Interrompu(AProgression)) {
        const uint32_t n = FCousinesAReevaluer.GetVal(FCousinesAReevaluer.GetVal(0) == 0 ? 1 : 0);
        if (!rencontres->GestionCourant()->Acceder(n)) {
            FCousinesAReevaluer.Remove(n);
            continue;
        }
        EvaluerRencontreCourante(meEvaluerRencontreMeilleurePlace, false, false, SansDiagnosticInactif());
        SignalerEtape(AProgression, 2, this);
        TraiterMessagesApplication(0);
    }
}

uint32_t TCalculateurRencontres::DelaiReevaluation() {
    uint32_t delai = FOptions.MinDelaiReevaluation;
    auto p = ParcoursAPlacer(FBaseXiBrv, FSessionCourante);
    while (delai < FOptions.MaxDelaiReevaluation && p.Suivant() && EstAPlacer(p.Article(), FSessionCourante) &&
           p.Article().NonUrgence <= 0)
        ++delai;
    return delai;
}

uint32_t TCalculateurRencontres::CompterRencontresAPlacer(uint32_t ANumeroSession, bool AReinitialiser) {
    FContraintes->DeposePar().Vider();
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    TypeRencontre cle{};
    cle.NumeroSessionRencontre = ANumeroSession;
    FNumeros.clear();
    rencontres->IndexSessionEleveProfesseur->NumerosCorrespondants(cle, 1, FNumeros);
    TSauvegardeCourant sauvegarde(rencontres);
    uint32_t nombre = 0;
    for (uint32_t n : FNumeros) {
        const TypeRencontre& r = rencontres->GetArticleExistant(n)->Contenu();
        if (!r.EstExtraite || (r.Etat != EnEchec && r.Etat != APoser)) continue;
        ++nombre;
        if (AReinitialiser && r.Etat == EnEchec && rencontres->GestionCourant()->Acceder(n))
            ModifierEtatRencontreCourante(FBaseXiBrv, APoser);
    }
    return nombre;
}

uint32_t TCalculateurRencontres::RencontreLaPlusUrgente(uint32_t ANumeroSession) {
    auto p = ParcoursAPlacer(FBaseXiBrv, ANumeroSession);
    while (p.Suivant() && EstAPlacer(p.Article(), ANumeroSession))
        if (!EstRencontreNonVoulue(p.Article())) return p.Numero();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The calculation of a session

void TCalculateurRencontres::LancerCalcul(uint32_t ANumeroSession, IProgressionCalcul* AProgression, bool APasAPas) {
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    TGestionCourant_* courant = rencontres->GestionCourant();
    TSauvegardeCourant sauvegarde(rencontres);
    struct TFin {
        TCalculateurRencontres* Calculateur;
        IProgressionCalcul* Progression;
        ~TFin() {
            Calculateur->FCousinesAReevaluer.Clear();
            SignalerEtape(Progression, 5, Calculateur);
        }
    } fin{this, AProgression};

    {
        TArticle<TypeRencontre>* article;
        FSessionCourante = rencontres->TryGetArticle(courant->NumeroArticleCourant(), article)
                               ? article->Contenu().NumeroSessionRencontre
                               : ANumeroSession;
    }
    const uint32_t aPlacer = CompterRencontresAPlacer(ANumeroSession, true);
    FCousinesAReevaluer.Clear();
    FCousinesAReevaluer.Add(0u);

    MarquerSessionAReevaluer(ANumeroSession);
    if (TracePlacement())
        TracerFormatCalcul(u"Evaluation initiale :  %u cousines", {uint32_t(NombreCousinesAReevaluer())});
    SignalerEtape(AProgression, 1, this);
    ReevaluerCousines(AProgression);

    uint32_t i = 0, j = 0;
    uint32_t delai = DelaiReevaluation();
    const uint32_t delaiReplacement = std::max(aPlacer / 4, FOptions.MinDelaiReplacement);
    if (!APasAPas && TraceCalculActive(tcProfilage)) FContraintes->InitialiserProfils();

    bool interrompu = false, premierEchec = false;
    for (;;) {
        TraiterMessagesApplication(0);
        if ((interrompu = Interrompu(AProgression)) || premierEchec) break;
        if (i < delai) {
            ++i, ++j;
        } else {
            if (TracePlacement())
                TracerFormatCalcul(u"Réévaluation simple :  %u cousines", {uint32_t(NombreCousinesAReevaluer())});
            if (j >= delaiReplacement) {
                MarquerSessionAReevaluer(ANumeroSession);
                ReevaluerCousines(AProgression);
                j = 0;
            } else {
                ReevaluerCousines(AProgression);
            }
            delai = DelaiReevaluation();
            i = 0;
            if ((interrompu = Interrompu(AProgression)) || premierEchec) break;
        }

        const uint32_t m = RencontreLaPlusUrgente(ANumeroSession);
        if (m == 0 || !courant->Acceder(m)) break;
        FSessionCourante = ANumeroSession;
        const int32_t initiale = RencontreCourante().NonUrgence;
        const int32_t priorite = PrioriteRencontre(RencontreCourante().VoeuProfesseur, RencontreCourante().VoeuEleve);
        auto echouer = [&] {
            PoserRencontreCourante(EnEchec, PlacesJourRencontres, false, nullptr);
            if (FOptions.ArretSur1erEchec) premierEchec = true;
        };

        bool essaiPose = false;
        EvaluerRencontreCourante(meEvaluerRencontreMeilleurePlace, false, false, SansDiagnosticInactif());
        uint32_t place = RencontreCourante().MeilleurePlace;
        if (place != PlacesJourRencontres) {
            if (TracePlacement())
                TracerFormatCalcul(u"Placement rencontre %u place %u (NonUrgence %d Initiale %d priorité %d)",
                                   {m, place, RencontreCourante().NonUrgence, initiale, priorite});
            PoserRencontreCourante(Pose, place, false, nullptr);
            essaiPose = true;
        } else {
            if (TracePlacement())
                TracerFormatCalcul(
                    u"Rencontre %u sans place (NonUrgence %d Initiale %d) priorité %d, recherche en SolutionEchec",
                    {m, RencontreCourante().NonUrgence, initiale, priorite});
            EvaluerRencontreCourante(meEvaluerRencontreSolutionEchec, false, false, SansDiagnosticInactif());
            place = RencontreCourante().MeilleurePlace;
            if (place != PlacesJourRencontres) {
                if (TracePlacement()) TracerFormatCalcul(u" SolutionEchec potentielle place %u ", {place});
                FairePlaceRencontreCourante(false, place, true, nullptr);
                EvaluerRencontreCourante(meEvaluerRencontreMeilleurePlace, false, false, SansDiagnosticInactif());
                place = RencontreCourante().MeilleurePlace;
                if (TracePlacement())
                    TracerLigneCalcul(String(u" SolutionEchec ") +
                                      (place != PlacesJourRencontres ? u"confirmée pour " : u"INFIRMEE, échec pour ") +
                                      IntToStr(m));
                if (place != PlacesJourRencontres) {
                    PoserRencontreCourante(Pose, place, false, nullptr);
                    essaiPose = true;
                } else {
                    echouer();
                }
            } else {
                if (TracePlacement()) TracerLigneCalcul(u" Echec pour " + IntToStr(m));
                echouer();
            }
        }
        SignalerEtape(AProgression, 1, this);
        if (essaiPose && APasAPas && AProgression) AProgression->SignalerPlacement(m, initiale);
        // A meeting still to be placed here was neither placed nor failed: its writes were
        // refused, and it would come back first at every turn.
        if (RencontreCourante().Etat == APoser) break;
    }

    if (!interrompu && !premierEchec) TraiterMauvaisesPlaces(ANumeroSession, AProgression);
    CompterRencontresAPlacer(ANumeroSession, false);
    try {
        if (ComPtr<IServiceInformationBase> journal = GetServiceInformationBase(FBaseXiBrv->ListeServices())) {
            uint32_t cree = 0;
            journal->Creer(IBO_CalculRencontre, cree);
        }
    } catch (const std::exception&) {
    }
    if (TracePlacement())
        TracerFormatCalcul(u"=== Fin LancerCalcul %s===",
                           {interrompu ? u"(interruption) " : premierEchec ? u"(1er échec) " : u""});
}

void TCalculateurRencontres::TraiterMauvaisesPlaces(uint32_t ANumeroSession, IProgressionCalcul* AProgression) {
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    TGestionCourant_* courant = rencontres->GestionCourant();
    TSauvegardeCourant sauvegarde(rencontres);
    std::vector<uint32_t> numeros;
    for (uint32_t passe = 0;; ++passe) {
        bool change = false;
        TypeRencontre cle{};
        cle.NumeroSessionRencontre = ANumeroSession;
        numeros.clear();
        rencontres->IndexSessionEleveProfesseur->NumerosCorrespondants(cle, 1, numeros);
        for (uint32_t n : numeros) {
            if (Interrompu(AProgression)) break;
            if (!courant->Acceder(n)) continue;
            const TypeRencontre r = RencontreCourante();
            if (EstRencontreNonVoulue(r)) continue;
            const bool consideree = (r.Etat == EnEchec && r.EstExtraite) ||
                                    (passe < FOptions.MaxOptimisationFinale &&
                                     (r.Etat == Pose || (r.Etat == APoser && r.EstExtraite)));
            if (!consideree) continue;
            if (EvaluerRencontreCourante(meEvaluerRencontreMeilleurePlace, false, false, SansDiagnosticInactif())) {
                const uint32_t place = RencontreCourante().MeilleurePlace;
                if (place != PlacesJourRencontres) {
                    if (TracePlacement())
                        TracerFormatCalcul(u"TraiterMauvaisesPlaces passe %u : rencontre %u replacée de %u en %u",
                                           {passe, n, r.Place, place});
                    PoserRencontreCourante(r.Etat == EnEchec ? Pose : r.Etat, place, false, nullptr);
                    change = r.Etat != EnEchec;
                }
            }
            SignalerEtape(AProgression, 3, this);
        }
        if (!change || Interrompu(AProgression) || passe + 1 > FOptions.MaxOptimisationFinale) break;
    }
    SignalerEtape(AProgression, 1, this);
}

// ---------------------------------------------------------------------------------------------
// The calculator of the base

namespace {

std::unique_ptr<TCalculateurRencontres> g_calculateur;

} // namespace

void CreerCalculateurRencontres(TBaseXiBrv* ABaseXiBrv, std::unique_ptr<TCalculateurRencontres>& ACalculateur) {
    ACalculateur.reset();
    std::unique_ptr<TJeuDeContraintesRencontres> jeu = CreerJeuDeContraintesRencontres(ABaseXiBrv);
    ACalculateur = std::make_unique<TCalculateurRencontres>(std::move(jeu));
}

TCalculateurRencontres* CalculateurRencontresDe(TBaseXiBrv* ABaseXiBrv) {
    if (!g_calculateur || g_calculateur->BaseXiBrv() != ABaseXiBrv) CreerCalculateurRencontres(ABaseXiBrv, g_calculateur);
    return g_calculateur.get();
}

void LibererCalculateurRencontres() { g_calculateur.reset(); }

bool PoserRencontreCouranteBase(TBaseXiBrv* ABaseXiTlx, TypeEtatCours AEtat, uint32_t APlace,
                                IAbonnePoseCours* ANotifier, bool AModeManuel) {
    return CalculateurRencontresDe(ABaseXiTlx)->PoserRencontreCourante(AEtat, APlace, AModeManuel, ANotifier);
}

bool PoserRencontreNumeroBase(TBaseXiBrv* ABaseXiTlx, uint32_t ANumeroRencontre, TypeEtatCours AEtat,
                              IAbonnePoseCours* ANotifier, bool AModeManuel, uint32_t APlace) {
    TSauvegardeCourant sauvegarde(ABaseXiTlx->XiRencontre());
    if (!ABaseXiTlx->XiRencontre()->GestionCourant()->Acceder(ANumeroRencontre)) return false;
    return PoserRencontreCouranteBase(ABaseXiTlx, AEtat, APlace, ANotifier, AModeManuel);
}

bool EvaluerRencontreCouranteBase(TBaseXiBrv* ABaseXiBrv, TypeModeEvaluationRencontre AModeEvaluation,
                                  bool AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs,
                                  bool ASiDansCousinsAReevaluer) {
    return CalculateurRencontresDe(ABaseXiBrv)
        ->EvaluerRencontreCourante(AModeEvaluation, AAvecDiagnostic, ASiDansCousinsAReevaluer, ADiagnosticsInactifs);
}

bool EvaluerAvecDiagnostic(TBaseXiBrv* ABaseXiBrv, bool AAvecDiagnostic) {
    return EvaluerRencontreCouranteBase(ABaseXiBrv, meEvaluerRencontreMeilleurePlace, AAvecDiagnostic,
                                        SansDiagnosticInactif(), false);
}
