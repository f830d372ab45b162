#include "engine/evaluation/WinCoursVolatils.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/TransactionBase.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <array>
#include <memory>

TypeMeilleureDispositionsFilsVolatiles MeilleuresDispositionsFilsVolatiles;

namespace {
constexpr uint32_t CMaxDispositions = 120;

TBaseXiBrv* Base() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) throw std::logic_error("volatile children: no base loaded");
    return base;
}

void EcrireCours(TBaseXiBrv* ABase, uint32_t ANumero, const TypeCours& ACours) {
    ABase->XiCours()->ModifierArticleSansControle(ANumero, ACours);
}

// Writes the saved records back on every way out.
struct TRestaurationCours {
    TBaseXiBrv* Base;
    std::vector<std::pair<uint32_t, TypeCours>> Sauves;
    ~TRestaurationCours() {
        for (auto it = Sauves.rbegin(); it != Sauves.rend(); ++it) EcrireCours(Base, it->first, it->second);
    }
};

// The base's simulation transaction, rolled back on every way out.
struct TSimulation {
    ComPtr<ITransactionBase> Transaction;
    explicit TSimulation(TBaseXiBrv* ABase) {
        if (IBaseTrans* gestion = ABase->GestionnaireTransactions()) gestion->CreerTransaction(true, Transaction);
    }
    ~TSimulation() {
        if (Transaction) Transaction->Annuler();
    }
};
} // namespace

// ---------------------------------------------------------------------------------------------
// Best arrangements

void TypeMeilleureDispositionsFilsVolatiles::Init(uint32_t ANumeroCours) {
    NumeroPere = ANumeroCours;
    const TypeDispositionPere courante = DispositionCouranteDuPere(ANumeroCours);
    NombreFils = int32_t(courante.size());
    TypeInfoGrilleCalcul info;
    Base()->ParametresGrille()->GetInfoGrilleCalcul(info);
    DispositionsParPlaceEtSemaine[0].assign(info.PlacesParSemaine, courante);
    DispositionsParPlaceEtSemaine[1] = DispositionsParPlaceEtSemaine[0];
}

void TypeMeilleureDispositionsFilsVolatiles::Clear() {
    DispositionsParPlaceEtSemaine[0].clear();
    DispositionsParPlaceEtSemaine[1].clear();
    NumeroPere = 0;
    NombreFils = 0;
}

void TypeMeilleureDispositionsFilsVolatiles::Copier(TypeMeilleureDispositionsFilsVolatiles& ADestination) const {
    ADestination = *this;
}

const TypeDispositionPere& TypeMeilleureDispositionsFilsVolatiles::GetAgencement(uint32_t APlace,
                                                                                TypeGenrePeriode ASemaine) const {
    return DispositionsParPlaceEtSemaine[ASemaine == SemaineB ? 1 : 0].at(APlace);
}

void TypeMeilleureDispositionsFilsVolatiles::SetAgencement(uint32_t APlace, TypeGenrePeriode ASemaine,
                                                           const TypeDispositionPere& AAgencement) {
    DispositionsParPlaceEtSemaine[ASemaine == SemaineB ? 1 : 0].at(APlace) = AAgencement;
}

// ---------------------------------------------------------------------------------------------
// Cousinship

bool PartagentUneRessource(TBaseXiBrv* ABase, uint32_t ANumero1, uint32_t ANumero2) {
    if (ANumero1 == 0 || ANumero2 == 0 || ANumero1 >= 4294967294u || ANumero2 >= 4294967294u) return false;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    auto parRessource = [&](TBaseXiBrv* b, void* p) {
        const auto& r = *static_cast<TypeRessourceParcourue*>(p);
        // A resource that takes several courses at once never makes cousins.
        if (r.Genre == Groupe || r.NombreOccurrences != 1) return false;
        auto parLiee = [&](TBaseXiBrv*, void* p2) {
            const auto& liee = *static_cast<TypeRessourceParcourue*>(p2);
            return liens->ChercherRelation(ANumero2, liee.Genre, liee.Numero) != 0;
        };
        const bool etendre = r.Genre != Salle;
        return ParcourirRessourceEtLieesNumero(b, r.Genre, r.Numero, parLiee, nullptr, etendre, etendre, false,
                                               false);
    };
    return ParcourirRessourcesDuCours(ABase, ANumero1, parRessource, nullptr, {}, CMasqueDomaine);
}

void TCousinage::AjouterCousinage(uint32_t ANumero1, uint32_t ANumero2) {
    FTableCousinageFils.insert({ANumero1, ANumero2});
    FTableCousinageFils.insert({ANumero2, ANumero1});
}

void TCousinage::InitialiserCousinageFilsDuPereNumero(uint32_t ANumeroPere) {
    TBaseXiBrv* base = Base();
    FTableCousinageFils.clear();
    std::vector<uint32_t> traites;
    for (uint32_t c : base->XiCours()->NumerosCoursFils(ANumeroPere)) {
        for (uint32_t e : traites)
            if (PartagentUneRessource(base, c, e)) AjouterCousinage(c, e);
        traites.push_back(c);
    }
}

bool TCousinage::CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const {
    return FTableCousinageFils.contains({std::min(ANumero1, ANumero2), std::max(ANumero1, ANumero2)});
}

std::vector<uint32_t> TCousinage::ListeCousinsDuFils(uint32_t ANumero, bool ASeulementsLesPlusGrands) const {
    std::vector<uint32_t> cousins;
    for (auto it = FTableCousinageFils.lower_bound({ANumero, ASeulementsLesPlusGrands ? ANumero : 0});
         it != FTableCousinageFils.end() && it->first == ANumero; ++it)
        cousins.push_back(it->second);
    return cousins;
}

void TCousinage::ParcourirCliques(uint32_t AX, std::vector<uint32_t>& AClique, uint32_t& AMax, bool ADoubler,
                                  uint32_t ACumul) const {
    uint32_t d = 0;
    if (!AClique.empty()) {
        TypeCours x;
        Base()->XiCours()->LireArticle(AX, x);
        d = x.Duree;
        if (ADoubler && x.Periode == SemaineAB) d *= 2;
    }
    AMax = std::max(AMax, ACumul + d);
    const bool debut = AClique.empty();
    AClique.push_back(AX);
    for (uint32_t m : ListeCousinsDuFils(AX, !debut)) {
        if (std::find(AClique.begin(), AClique.end(), m) != AClique.end()) continue;
        // Cousin of every member met before X (X itself is a cousin by construction).
        bool deTous = true;
        std::vector<uint32_t> membres(AClique.begin(), AClique.end() - 1);
        std::sort(membres.begin(), membres.end());
        for (uint32_t c : membres)
            if (!CousinageEntreFils(m, c)) {
                deTous = false;
                break;
            }
        if (deTous) ParcourirCliques(m, AClique, AMax, ADoubler, ACumul + d);
    }
    AClique.pop_back();
}

uint32_t TCousinage::DureeMaximumCliquesDeCours(uint32_t ANumeroCours, bool ADoublerSiEnSemaineAB) const {
    std::vector<uint32_t> clique;
    uint32_t max = 0;
    ParcourirCliques(ANumeroCours, clique, max, ADoublerSiEnSemaineAB, 0);
    return max;
}

// ---------------------------------------------------------------------------------------------
// Arrangements

uint32_t NombreDispositionsFilsVolatiles(uint32_t ANumeroPere) {
    TBaseXiBrv* base = Base();
    uint32_t resultat = 1;
    TypeCours pere;
    base->XiCours()->LireArticle(ANumeroPere, pere);
    if (pere.Parente != CoursPere) return resultat;
    TCousinage cousinage;
    cousinage.InitialiserCousinageFilsDuPereNumero(ANumeroPere);
    for (uint32_t f : base->XiCours()->NumerosCoursFils(ANumeroPere)) {
        TypeCours fils;
        base->XiCours()->LireArticle(f, fils);
        uint32_t positions = pere.Duree - fils.Duree + 1;
        if (fils.Periode != SemaineAB) positions *= 2;
        const uint32_t occupees = cousinage.DureeMaximumCliquesDeCours(f, fils.Periode != SemaineAB);
        const uint32_t facteur = occupees < positions ? positions - occupees : fils.Periode == SemaineAB ? 1 : 2;
        resultat *= facteur;
        if (resultat > CMaxDispositions) break;
    }
    return resultat;
}

bool TropDeDispositionsFilsVolatiles(uint32_t ANumeroPere) {
    return NombreDispositionsFilsVolatiles(ANumeroPere) > CMaxDispositions;
}

TypeDispositionPere DispositionCouranteDuPere(uint32_t ANumeroPere) {
    TBaseXiBrv* base = Base();
    TypeDispositionPere disposition;
    for (uint32_t f : base->XiCours()->NumerosCoursFils(ANumeroPere)) {
        TypeCours fils;
        base->XiCours()->LireArticle(f, fils);
        disposition.push_back({f, fils.Place, fils.Periode});
    }
    return disposition;
}

bool DispositionsIdentiques(const TypeDispositionPere& A, const TypeDispositionPere& B) {
    if (A.size() != B.size()) return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (A[i].PlaceRelative != B[i].PlaceRelative || A[i].Periode != B[i].Periode) return false;
    return true;
}

bool TCousinage::EnumererDispositions(uint32_t AIndice, const std::vector<uint32_t>& AFils, TypeGenrePeriode AGenre,
                                      uint32_t ADureePere, uint32_t APere, TypeDispositionPere& AAgencement,
                                      TypeRappelDisposition ARappel, void* AContexte, uint32_t ADernier) {
    TBaseXiBrv* base = Base();
    TXiCours* table = base->XiCours();
    const uint32_t e = AFils[AIndice];
    TSauvegardeCourant courant(table);
    table->GestionCourant()->Acceder(e);
    TypeCours fils;
    table->LireArticle(e, fils);
    TRestaurationCours restauration{base, {{e, fils}}};

    TypeGenrePeriode genres[2] = {AGenre, AGenre};
    int nombreGenres = 1;
    if (AGenre == SemaineQ || (AGenre == SemaineAB && fils.Periode != SemaineAB)) {
        genres[0] = SemaineA;
        genres[1] = SemaineB;
        nombreGenres = 2;
    }
    bool stop = false;
    for (int g = 0; g < nombreGenres && !stop; ++g) {
        const TypeGenrePeriode w = genres[g];
        uint32_t r = 0;
        while (!stop && fils.Duree <= ADureePere && r <= ADureePere - fils.Duree) {
            bool genant = false;
            for (uint32_t i = 0; i < AIndice; ++i) {
                const uint32_t q = AFils[i];
                if (!CousinageEntreFils(e, q)) continue;
                TypeCours cq;
                table->LireArticle(q, cq);
                const bool semaines = cq.Periode == SemaineAB || w == SemaineAB || cq.Periode == w;
                if (semaines && r < cq.Place + cq.Duree && cq.Place < r + fils.Duree) {
                    r = cq.Place + cq.Duree;
                    genant = true;
                    break;
                }
            }
            if (genant) continue;
            TypeCours essai = fils;
            essai.Place = r;
            essai.Periode = w;
            EcrireCours(base, e, essai);
            if (TraceCalculActive(tcEvaluationAppel))
                TracerFormatCalcul(u"   - Fils volatil %u mis en %u semaine %s", {e, r, GenreSemaineEnChaine(w)});
            AAgencement[AIndice] = {e, r, w};
            const TypeGenrePeriode suivant = AGenre == SemaineQ ? w : AGenre;
            if (AIndice < ADernier) {
                stop = EnumererDispositions(AIndice + 1, AFils, suivant, ADureePere, APere, AAgencement, ARappel,
                                            AContexte, ADernier);
            } else {
                TSauvegardeCourant courantPere(table);
                table->GestionCourant()->Acceder(APere);
                stop = ARappel(AContexte, AAgencement);
            }
            table->GestionCourant()->Acceder(e);
            ++r;
        }
    }
    return stop;
}

bool ParcourirDispositionsFilsVolatiles(uint32_t ANumeroPere, TCousinage::TypeRappelDisposition ARappel,
                                        void* AContexte, bool ADeposerPere, const TypeDomaine& ADomaine) {
    TBaseXiBrv* base = Base();
    TXiCours* table = base->XiCours();
    TypeCours pere;
    if (!table->TryLireArticle(ANumeroPere, pere) || pere.Parente != CoursPere) return false;
    TSauvegardeCourant courant(table);
    table->GestionCourant()->Acceder(ANumeroPere);
    TSimulation simulation(base);
    TRestaurationCours restauration{base, {}};
    TCousinage cousinage;
    cousinage.InitialiserCousinageFilsDuPereNumero(ANumeroPere);
    const std::vector<uint32_t> fils = table->NumerosCoursFils(ANumeroPere);
    TypeDispositionPere agencement(fils.size());
    if (ADeposerPere && (pere.Etat == Impose || pere.Etat == Pose) && !ADomaine.EstVide()) {
        // The father's own occupation must not weigh on the arrangements: off the weeks for the
        // time of the enumeration.
        restauration.Sauves.push_back({ANumeroPere, pere});
        TypeCours depose = pere;
        depose.DomaineCours.EnleverDomaine(ADomaine);
        if (depose.DomaineCours.EstVide()) depose.Etat = APoser;
        EcrireCours(base, ANumeroPere, depose);
    }
    if (fils.empty()) return false;
    return cousinage.EnumererDispositions(0, fils, pere.Periode, pere.Duree, ANumeroPere, agencement, ARappel,
                                          AContexte, uint32_t(fils.size() - 1));
}

// ---------------------------------------------------------------------------------------------
// Best arrangement per place

namespace {
struct TContexteEvaluation {
    TypeDomaine Domaine;
    TypeModeEvaluationCours Mode;
    bool AvecDiagnostic;
    TypeDiagnostics DiagnosticsInactifs;
    TValeursPlaces* Meilleure;
    TypeDispositionPere Initiale;
    uint32_t Compteur = 0;
    uint32_t Pere = 0;
};

// The grid the arrangements are evaluated on, kept from one search to the next.
std::unique_ptr<TValeursPlaces> G_GrilleDisposition;

bool MeilleureValeurALaPlace(const TValeursPlaces& ANouvelle, const TValeursPlaces& AMeilleure,
                             const TypeDomaine& ADomaine, uint32_t APlace) {
    const bool n = ANouvelle.PossibleSansAssouplissement(ADomaine, APlace);
    const bool m = AMeilleure.PossibleSansAssouplissement(ADomaine, APlace);
    if (n && !m) return true;
    if (!n || !m) return false;
    return AMeilleure.GetValeurMoyenneSurDomaine(ADomaine, APlace) <
           ANouvelle.GetValeurMoyenneSurDomaine(ADomaine, APlace);
}

void RetenirMeilleuresPlaces(TBaseXiBrv* ABase, TypeGenrePeriode AGenre, const TContexteEvaluation& AContexte,
                             TValeursPlaces& ANouvelle, const TypeDispositionPere& AAgencement,
                             const std::array<TDiagnostics*, 2>& ADiagnosticsMis,
                             const std::array<TDiagnostics*, 2>& ADiagnosticsNouveaux) {
    const TypeDomainesFrequences& f = ABase->ParametresAnnee()->DomainesFrequences();
    const TypeFrequencePlace frequence = AGenre == SemaineA ? QZ1 : AGenre == SemaineB ? QZ2 : H;
    const TypeDomaine d = AContexte.Domaine * f[frequence] * f[H] * CMasqueDomaine;
    if (d.EstVide()) return;
    TValeursPlaces& meilleure = *AContexte.Meilleure;
    const uint32_t places = std::min(meilleure.NombrePlaces(), ANouvelle.NombrePlaces());
    for (uint32_t x = 0; x < places; ++x) {
        if (!MeilleureValeurALaPlace(ANouvelle, meilleure, d, x)) continue;
        if (TraceCalculActive(tcEvaluationAppel))
            TracerFormatCalcul(u"- Agencement pour %u meilleur que précédents", {AContexte.Pere});
        meilleure.CopierValeursDe(ANouvelle, d, x);
        if (TValeursPlacesAssouplies* assouplie = meilleure.GrilleAssouplie())
            if (TValeursPlacesAssouplies* source = ANouvelle.GrilleAssouplie())
                assouplie->TransfererViolationsDe(*source, d, x);
        // Both diagnostic objects, the plain one and the relaxed one, follow the values.
        if (AContexte.AvecDiagnostic)
            for (size_t k = 0; k < 2; ++k)
                if (ADiagnosticsMis[k] && ADiagnosticsNouveaux[k])
                    ADiagnosticsMis[k]->RecopierDiagnosticsALaPlace(*ADiagnosticsNouveaux[k], d, x);
        MeilleuresDispositionsFilsVolatiles.SetAgencement(x, AGenre, AAgencement);
    }
}

bool EvaluerDisposition(void* AContexte, const TypeDispositionPere& AAgencement) {
    auto& contexte = *static_cast<TContexteEvaluation*>(AContexte);
    if (DispositionsIdentiques(AAgencement, contexte.Initiale)) return false;
    if (contexte.Compteur > CMaxDispositions) return true;
    ++contexte.Compteur;
    TBaseXiBrv* base = Base();
    TypeInfoGrilleCalcul info;
    base->ParametresGrille()->GetInfoGrilleCalcul(info);
    // A relaxed father's grid is matched by a relaxed grid of the same relaxations, so that the
    // potential violations of the best arrangement reach the father's grid with its values.
    TValeursPlacesAssouplies* assouplie = contexte.Meilleure->GrilleAssouplie();
    TValeursPlacesAssouplies* gardee = G_GrilleDisposition ? G_GrilleDisposition->GrilleAssouplie() : nullptr;
    if (!G_GrilleDisposition || !(G_GrilleDisposition->InfoBase() == info) || !assouplie != !gardee ||
        (assouplie && gardee->Assouplissements() != assouplie->Assouplissements())) {
        if (assouplie)
            G_GrilleDisposition = std::make_unique<TValeursPlacesAssouplies>(info, assouplie->Assouplissements());
        else
            G_GrilleDisposition = std::make_unique<TValeursPlaces>(info);
    }
    TValeursPlaces& nouvelle = *G_GrilleDisposition;

    // The diagnostics of this arrangement go to objects of their own; the best ones are copied
    // into the set-aside objects place by place.
    std::unique_ptr<TDiagnostics> misDeCote, misDeCoteAssouplis;
    if (contexte.AvecDiagnostic) {
        misDeCote = std::move(G_Diagnostics);
        misDeCoteAssouplis = std::move(G_DiagnosticsAssouplis);
        G_Diagnostics = std::make_unique<TDiagnostics>(base, info.PlacesParSemaine, contexte.Domaine);
        G_DiagnosticsAssouplis = std::make_unique<TDiagnostics>(base, info.PlacesParSemaine, contexte.Domaine);
    }
    struct TRemise {
        std::unique_ptr<TDiagnostics>& Mis;
        std::unique_ptr<TDiagnostics>& MisAssouplis;
        bool Actif;
        ~TRemise() {
            if (!Actif) return;
            G_Diagnostics = std::move(Mis);
            G_DiagnosticsAssouplis = std::move(MisAssouplis);
        }
    } remise{misDeCote, misDeCoteAssouplis, contexte.AvecDiagnostic};

    G_JeuDeContraintesCours->AppliquerContraintesCoursNumero(contexte.Pere, contexte.Domaine, contexte.Mode,
                                                             contexte.AvecDiagnostic, contexte.DiagnosticsInactifs,
                                                             nouvelle);
    // The grid no longer holds the father's cached evaluation.
    nouvelle.InvaliderSaufCours(0);
    TypeCours pere;
    base->XiCours()->LireArticle(contexte.Pere, pere);
    const std::array<TDiagnostics*, 2> mis{misDeCote.get(), misDeCoteAssouplis.get()};
    const std::array<TDiagnostics*, 2> nouveaux{G_Diagnostics.get(), G_DiagnosticsAssouplis.get()};
    if (pere.Periode == SemaineAB) {
        RetenirMeilleuresPlaces(base, SemaineAB, contexte, nouvelle, AAgencement, mis, nouveaux);
    } else {
        RetenirMeilleuresPlaces(base, SemaineA, contexte, nouvelle, AAgencement, mis, nouveaux);
        RetenirMeilleuresPlaces(base, SemaineB, contexte, nouvelle, AAgencement, mis, nouveaux);
    }
    return false;
}
} // namespace

void CalculerMeilleuresDispositionsFilsVolatiles(uint32_t ANumeroPere, const TypeDomaine& ADomaineApplication,
                                                 TypeModeEvaluationCours AModeEvaluation,
                                                 TValeursPlaces& AValeursPlaces,
                                                 const TypeDiagnostics& ADiagnosticsInactifs, bool AAvecDiagnostic) {
    if (!G_JeuDeContraintesCours) throw std::logic_error("volatile children: no course constraint set");
    MeilleuresDispositionsFilsVolatiles.Init(ANumeroPere);
    TContexteEvaluation contexte{ADomaineApplication, AModeEvaluation,  AAvecDiagnostic,
                                 ADiagnosticsInactifs, &AValeursPlaces, DispositionCouranteDuPere(ANumeroPere),
                                 0,                    ANumeroPere};
    G_JeuDeContraintesCours->AppliquerContraintesCoursNumero(ANumeroPere, ADomaineApplication, AModeEvaluation,
                                                             AAvecDiagnostic, ADiagnosticsInactifs, AValeursPlaces);
    AValeursPlaces.InvaliderSaufCours(0);
    ParcourirDispositionsFilsVolatiles(ANumeroPere, &EvaluerDisposition, &contexte, true, ADomaineApplication);
}

bool AppliquerDispositionFilsVolatiles(uint32_t ANumeroPere, const TypeDispositionPere& AAgencement) {
    TBaseXiBrv* base = Base();
    TXiCours* table = base->XiCours();
    TypeCours pere;
    table->LireArticle(ANumeroPere, pere);
    ComPtr<ITransactionBase> transaction;
    if (IBaseTrans* gestion = base->GestionnaireTransactions()) gestion->CreerTransaction(false, transaction);
    std::vector<std::pair<uint32_t, TypeCours>> sauves;
    bool refus = false;
    try {
        if (pere.Parente == CoursPere) {
            for (const TypeInfoFils& entree : AAgencement) {
                TypeCours fils;
                if (!table->TryLireArticle(entree.Numero, fils) || fils.Parente != CoursFils ||
                    fils.NumeroCoursPere != ANumeroPere || fils.Duree > pere.Duree ||
                    entree.PlaceRelative > pere.Duree - fils.Duree || entree.Periode > SemaineQ) {
                    refus = true;
                    break;
                }
                sauves.push_back({entree.Numero, fils});
                fils.Place = entree.PlaceRelative;
                fils.Periode = entree.Periode;
                EcrireCours(base, entree.Numero, fils);
            }
        }
    } catch (...) {
        refus = true;
        for (auto it = sauves.rbegin(); it != sauves.rend(); ++it) EcrireCours(base, it->first, it->second);
        if (transaction) transaction->Annuler();
        throw;
    }
    if (refus) {
        for (auto it = sauves.rbegin(); it != sauves.rend(); ++it) EcrireCours(base, it->first, it->second);
        if (transaction) transaction->Annuler();
        return false;
    }
    if (transaction) transaction->Valider();
    return true;
}
