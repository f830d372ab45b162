#include "services/calendar/ServicePeriodeCalendrier.h"

#include "data/settings/ParametresBrv.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/calendar/UtilitaireAnneeScolaire.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <set>

TLX_CLASS_IMPL(TServicePeriodeCalendrier)

namespace {

constexpr TypeDomaine DomainePeriodesPlein() {
    return TypeDomaine::DepuisBits(MasqueBitsDomaine);
}

TypeDomaine DomainePeriodesSemaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, std::min<uint32_t>(AFin, 52));
    return d;
}

int32_t SemainesTravailleesPeriodes(const TypeDomaine& ADomaine, const TypeDomaine& AFermees) {
    return (ADomaine - AFermees).NombreSemaines();
}

// Weeks ADebut, ADebut + 1 ... (never past 52) until ADomaine holds ACible working weeks;
// returns the week after the last one added.
uint32_t EtendrePeriodeJusquA(TypeDomaine& ADomaine, uint32_t ADebut, int32_t ACible,
                              const TypeDomaine& AFermees) {
    uint32_t w = ADebut;
    while (SemainesTravailleesPeriodes(ADomaine, AFermees) < ACible && w <= 52) ADomaine.AjouterSemaine(w++);
    return w;
}

// The codes a taken code is renamed to: H, Q, S and T stand for alternations of their own.
constexpr char16_t LettresRenommagePeriodes[] = u"UVWXYZABCDEFGIJKLMNOPR";

const String TexteSemainePeriodes = u"Semaine";
const String TexteSemaineFeriePeriodes = u"Semaine fériée";
const String AbreviationFeriePeriodes = u"F";
const String CodeFeriePeriodes = u"F";

TypeGenrePeriode GenreDuChoixPeriodes(const TypeChoixFrequencePlace& AChoix) {
    if (AChoix == TypeChoixFrequencePlace{QZ1}) return SemaineA;
    if (AChoix == TypeChoixFrequencePlace{QZ2}) return SemaineB;
    if (AChoix == TypeChoixFrequencePlace{QZ1, QZ2}) return SemaineQ;
    return SemaineAB;
}

} // namespace

std::array<TypeDomaine, 3> DomainesTrimestres(uint32_t AN, int32_t ANbT1, int32_t ANbT2,
                                              const TypeDomaine& AFermees) {
    AN = std::min<uint32_t>(AN, 52);
    const int32_t w = SemainesTravailleesPeriodes(DomainePeriodesSemaines(1, AN), AFermees);
    if (w <= ANbT1 || w <= ANbT1 + ANbT2) ANbT1 = ANbT2 = w / 3;
    std::array<TypeDomaine, 3> t{};
    if (ANbT1 > 1) t[0].AjouterIntervalle(1, uint32_t(ANbT1 - 1));
    const uint32_t j = EtendrePeriodeJusquA(t[0], uint32_t(std::max(ANbT1, 1)), ANbT1, AFermees);
    if (ANbT2 > 0) t[1].AjouterIntervalle(j, std::min<uint32_t>(j + uint32_t(ANbT2) - 1, 52));
    const uint32_t i = EtendrePeriodeJusquA(t[1], j + uint32_t(std::max(ANbT2, 0)), ANbT2, AFermees);
    if (i <= AN) t[2].AjouterIntervalle(i, AN);
    return t;
}

std::array<TypeDomaine, 2> DomainesSemestres(uint32_t AN, int32_t ANbS1, const TypeDomaine& AFermees) {
    AN = std::min<uint32_t>(AN, 52);
    const int32_t w = SemainesTravailleesPeriodes(DomainePeriodesSemaines(1, AN), AFermees);
    if (ANbS1 >= w) ANbS1 = w / 2;
    std::array<TypeDomaine, 2> s{};
    if (ANbS1 > 0) s[0].AjouterIntervalle(1, uint32_t(ANbS1));
    const uint32_t i = EtendrePeriodeJusquA(s[0], uint32_t(std::max(ANbS1, 0)) + 1, ANbS1, AFermees);
    if (i <= AN) s[1].AjouterIntervalle(i, AN);
    return s;
}

void TServicePeriodeCalendrier::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiPeriodeCalendrier* t = b->XiPeriodeCalendrier();
    EnregistrerService(IServicePeriodeCalendrier::Declaration(), 10,
                       ParametresArticlesParNom(IServicePeriodeCalendrier::Declaration(),
                                                {{u"ANumeroCalendrier", b->XiCalendrier()},
                                                 {u"ANumeroCalendrierDeReference", b->XiCalendrier()},
                                                 {u"APourCalendrier", b->XiCalendrier()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroPeriodeCalendrier", t},
                                                 {u"ATableauPeriodesCalendrier", t},
                                                 {u"APeriodeSource", t},
                                                 {u"APeriodeCreee", t},
                                                 {u"ANumeroAlternance", b->XiAlternance()}},
                                                {{u"APeriodeCalendrier", t}, {u"AModele", t}}));
}

// --- Shared steps -----------------------------------------------------------------------------

ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> TServicePeriodeCalendrier::Liens() const {
    ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> s;
    GetServiceDeListe(GetListeProxiesServices(), s);
    return s;
}

ComPtr<IServiceAlternance> TServicePeriodeCalendrier::Alternances() const {
    ComPtr<IServiceAlternance> s;
    GetServiceDeListe(GetListeProxiesServices(), s);
    return s;
}

uint32_t TServicePeriodeCalendrier::AlternanceVide() const {
    return Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
}

std::vector<uint32_t> TServicePeriodeCalendrier::CalendriersDeLaPeriode(uint32_t APeriode) const {
    return Base()
        ->XiRelationAlternancePeriodeCalendrierCalendrier()
        ->NumerosCalendriersDeLaPeriode(APeriode)
        .GetItems([](const uint32_t& c) { return c != 0; });
}

uint32_t TServicePeriodeCalendrier::CalendrierHebdo() const {
    return Base()->XiCalendrier()->CalendrierDuModele(TypeModeleCalendrier::Hebdomadaire);
}

TypeAlternance TServicePeriodeCalendrier::Alternance(uint32_t ANumero) const {
    TypeAlternance a;
    if (!Base()->XiAlternance()->TryLireArticle(ANumero, a)) LeverArticleInexistant(Base()->XiAlternance());
    return a;
}

TypePeriodeCalendrier TServicePeriodeCalendrier::Periode(uint32_t ANumero) const {
    TypePeriodeCalendrier p;
    if (!Base()->XiPeriodeCalendrier()->TryLireArticle(ANumero, p))
        LeverArticleInexistant(Base()->XiPeriodeCalendrier());
    return p;
}

uint32_t TServicePeriodeCalendrier::ForcerAvecPrefixe(const String& ATexte,
                                                      const std::function<uint32_t(const String&)>& AAction) {
    String prefixe;
    for (int essai = 0;; ++essai) {
        try {
            return AAction(prefixe + ATexte);
        } catch (const EOperationImpossibleCS&) {
            if (essai == 4) throw;
        } catch (const EResultat&) {
            if (essai == 4) throw;
        }
        prefixe += u"_";
    }
}

void TServicePeriodeCalendrier::ModifierChamp(
    uint32_t ANumero, const std::function<void(TypePeriodeCalendrier&)>& AChangement) {
    TXiPeriodeCalendrier* t = Base()->XiPeriodeCalendrier();
    VerifierModificationAutorisee(t, ANumero);
    TypePeriodeCalendrier p = Periode(ANumero);
    AChangement(p);
    t->ModifierArticle(ANumero, p);
}

// Runs the operation in a transaction and, when it is the outermost one, tells the caches that
// the periods changed once the transaction is committed.
void TServicePeriodeCalendrier::EnOperationPeriodes(const std::function<void()>& AOperation) {
    const bool externe = !Base()->EnTransaction();
    EnTransaction(AOperation);
    if (externe) GetNotifieurCSCache(Base())->ApresModificationPeriodes();
}

void TServicePeriodeCalendrier::RestaurerAlternanceAnnuelle(uint32_t AAlternance) {
    TBaseXiBrv* b = Base();
    TypeAlternance a;
    if (!b->XiAlternance()->TryLireArticle(AAlternance, a)) return;
    if (!TypeDomaine::DepuisBits(a.DomaineAlternance.Semaines()).EstVide()) return;
    TypeChoixFrequencePlace choix;
    if (a.Code == u"H")
        choix = {H};
    else if (a.Code == u"Q")
        choix = {QZ1, QZ2};
    else if (a.Code == u"Q1")
        choix = {QZ1};
    else if (a.Code == u"Q2")
        choix = {QZ2};
    else
        return;
    EnTransaction([&] {
        ComPtr<IServiceAlternance> alternances = Alternances();
        alternances->ModifierDomaineAlternance(AAlternance, DomainePeriodesPlein());
        alternances->ModifierChoixFrequence(AAlternance, choix);
        TXiRelationAlternancePeriodeCalendrierCalendrier* r =
            b->XiRelationAlternancePeriodeCalendrierCalendrier();
        const uint32_t annee = b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
        auto lier = [&](uint32_t ACalendrier) {
            if (r->ChercherRelationAPCC(AAlternance, ACalendrier, annee) != 0) return;
            uint32_t n = 0;
            Liens()->Creer(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, AAlternance, annee, ACalendrier, n);
        };
        lier(0);
        for (uint32_t rang = 1, c; (c = b->XiCalendrier()->CalendrierDeRang(rang)) != 0; ++rang) lier(c);
    });
}

// The course service gives the courses their alternation over the whole year; its refusals are
// not examined.
void TServicePeriodeCalendrier::DonnerAlternanceAuxCours(const std::vector<uint32_t>& ACours, uint32_t AAlternance) {
    AppelerSiReferencants<IServiceCours>(*this, ACours, [&](IServiceCours* s) {
        s->ModifierAlternance(ACours, CDomainePlein, AAlternance);
    });
}

void TServicePeriodeCalendrier::RemplacerAlternanceDesCours(uint32_t ACalendrier, const TypeDomaine& ADomaine,
                                                            uint32_t ANouvelle, uint32_t AAncienne) {
    if (AAncienne == 0 || ANouvelle == AAncienne) return;
    TXiCours* t = Base()->XiCours();
    std::vector<uint32_t> cours;
    for (uint32_t c : t->NumerosCoursDeLAlternance(AAncienne)) {
        const TypeCours& k = t->GetArticleExistant(c)->Contenu();
        if (k.StatutCours == EnseignementNormal && k.NumeroCalendrier == ACalendrier &&
            k.DomainePotentiel == ADomaine)
            cours.push_back(c);
    }
    DonnerAlternanceAuxCours(cours, ANouvelle);
}

void TServicePeriodeCalendrier::RelabelliserCoursAutomatiques(uint32_t AAlternancePredefinie) {
    TBaseXiBrv* b = Base();
    if (!b->XiAlternance()->EstAlternancePredefinie(AAlternancePredefinie)) return;
    const TypeGenrePeriode genre = GenreDuChoixPeriodes(Alternance(AAlternancePredefinie).ChoixFrequence);
    std::vector<uint32_t> cours;
    for (uint32_t c : b->XiCours()->NumerosCoursDeLAlternance(AlternanceVide())) {
        const TypeCours& k = b->XiCours()->GetArticleExistant(c)->Contenu();
        if (k.StatutCours == EnseignementNormal && k.DomainePotentiel == DomainePeriodesPlein() &&
            k.AlternanceAutomatique && k.Periode == genre)
            cours.push_back(c);
    }
    DonnerAlternanceAuxCours(cours, AAlternancePredefinie);
}

// --- Creation ---------------------------------------------------------------------------------

void TServicePeriodeCalendrier::CreerSurModele(TypePeriodeCalendrier& APeriodeCalendrier,
                                               uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierReferenceOuZero(b->XiCalendrier(), ANumeroCalendrier);
    EnTransaction([&] {
        TypePeriodeCalendrier p = APeriodeCalendrier;
        p.DomainePeriode = TypeDomaine::DepuisBits(p.DomainePeriode.Semaines()); // no week past 52 kept
        ANumeroCree = b->XiPeriodeCalendrier()->CreerArticle(p);
        if (ANumeroCalendrier != 0) {
            uint32_t lien = 0;
            Liens()->Creer(OCRAPCC_Pre_AltVidePeriode, AlternanceVide(), ANumeroCree, ANumeroCalendrier,
                           lien);
        }
    });
}

void TServicePeriodeCalendrier::ForcerCreerSurModele(const TypePeriodeCalendrier& AModele,
                                                     uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
    ANumeroCree = ForcerAvecPrefixe(AModele.Libelle, [&](const String& ALibelle) {
        TypePeriodeCalendrier p = AModele;
        p.Libelle = ALibelle;
        uint32_t n = 0;
        CreerSurModele(p, ANumeroCalendrier, n);
        return n;
    });
}

void TServicePeriodeCalendrier::CreerCloneAnneeComplete(uint32_t ANumeroCalendrier, TColor ACouleur,
                                                        uint32_t& ANumeroCree) {
    TypePeriodeCalendrier p{};
    Base()->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
    p.Libelle = p.LibelleRacine = u"TLX ";
    p.Abreviation = p.Libelle.substr(0, 1);
    p.OrigineCreation = OCPC_Utilisateur;
    p.DomainePeriode = Base()->ParametresAnnee()->DomaineAnnee();
    p.Couleur = ACouleur;
    p.EstCloturee = false;
    ForcerCreerSurModele(p, ANumeroCalendrier, ANumeroCree);
}

void TServicePeriodeCalendrier::Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation,
                                      const String& ALibelle, const TypeDomaine& ADomainePeriodeCalendrier,
                                      uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
    TXiPeriodeCalendrier* t = Base()->XiPeriodeCalendrier();
    TypePeriodeCalendrier p{};
    t->RemplirArticleDefaut(p);
    p.OrigineCreation = AOrigineCreation;
    p.Libelle = ALibelle;
    p.DomainePeriode = ADomainePeriodeCalendrier;
    t->VerifierReferences(&p);
    CreerSurModele(p, ANumeroCalendrier, ANumeroCree);
}

void TServicePeriodeCalendrier::Dupliquer(uint32_t APeriodeSource, uint32_t APourCalendrier,
                                          bool AGarderDansCalendrier, uint32_t& APeriodeCreee) {
    TypePeriodeCalendrier p = Periode(APeriodeSource);
    p.OrigineCreation = OCPC_Utilisateur;
    EnOperationPeriodes([&] {
        ForcerCreerSurModele(p, APourCalendrier, APeriodeCreee);
        if (APeriodeCreee == 0)
            throw EOperationNonApplicable(u"Période non duplicable: sans doute conflit de nom non résolu");
        Liens()->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
            APeriodeSource, APourCalendrier, APeriodeCreee, AGarderDansCalendrier);
    });
}

// --- Setters ----------------------------------------------------------------------------------

void TServicePeriodeCalendrier::ModifierOrigineCreation(
    uint32_t ANumeroPeriodeCalendrier, TypeOrigineCreationPeriodeCalendrier AOrigineCreation) {
    ModifierChamp(ANumeroPeriodeCalendrier,
                  [&](TypePeriodeCalendrier& p) { p.OrigineCreation = AOrigineCreation; });
}

void TServicePeriodeCalendrier::ModifierLibelle(uint32_t ANumeroPeriodeCalendrier, const String& ALibelle) {
    ModifierChamp(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Libelle = ALibelle; });
}

// Weeks above 52 that a client may send are not kept.
void TServicePeriodeCalendrier::ModifierDomaine(uint32_t ANumeroPeriodeCalendrier,
                                                const TypeDomaine& ADomainePeriodeCalendrier) {
    ModifierChamp(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) {
        p.DomainePeriode = TypeDomaine::DepuisBits(ADomainePeriodeCalendrier.Semaines());
    });
}

void TServicePeriodeCalendrier::ModifierAbreviation(uint32_t ANumeroPeriodeCalendrier,
                                                    const String& AAbreviation) {
    ModifierChamp(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Abreviation = AAbreviation; });
}

void TServicePeriodeCalendrier::ModifierLibelleRacine(uint32_t ANumeroPeriodeCalendrier,
                                                      const String& ALibelleRacine) {
    ModifierChamp(ANumeroPeriodeCalendrier,
                  [&](TypePeriodeCalendrier& p) { p.LibelleRacine = ALibelleRacine; });
}

void TServicePeriodeCalendrier::ModifierCouleur(uint32_t ANumeroPeriodeCalendrier, TColor ACouleur) {
    ModifierChamp(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Couleur = ACouleur; });
}

void TServicePeriodeCalendrier::ModifierEstCloturee(uint32_t ANumeroPeriodeCalendrier, bool AEstCloturee) {
    ModifierChamp(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.EstCloturee = AEstCloturee; });
}

ComPtr<IResultat>
TServicePeriodeCalendrier::ModifierEstClotureeTableau(std::span<const uint32_t> ATableauPeriodesCalendrier,
                                                      bool AEstCloturee, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiPeriodeCalendrier(), false, ATableauPeriodesCalendrier, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { ModifierEstCloturee(n, AEstCloturee); });
    });
    return r;
}

void TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequence(
    uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomaineFrequence, TColor AAncienneCouleur,
    TColor ANouvelleCouleur) {
    VerifierModificationAutorisee(Base()->XiPeriodeCalendrier(), ANumeroPeriodeCalendrier);
    const TypePeriodeCalendrier p = Periode(ANumeroPeriodeCalendrier);
    if (p.DomainePeriode <= ADomaineFrequence && p.Couleur == AAncienneCouleur)
        ModifierCouleur(ANumeroPeriodeCalendrier, ANouvelleCouleur);
}

ComPtr<IResultat> TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequenceTableau(
    std::span<const uint32_t> ATableauPeriodesCalendrier, const TypeDomaine& ADomaineFrequence,
    TColor AAncienneCouleur, TColor ANouvelleCouleur, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiPeriodeCalendrier(), false, ATableauPeriodesCalendrier, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) {
                                ActualiserCouleurSurModificationCouleurFrequence(
                                    n, ADomaineFrequence, AAncienneCouleur, ANouvelleCouleur);
                            });
    });
    return r;
}

// --- Alternations and domains -----------------------------------------------------------------

void TServicePeriodeCalendrier::ModifierAlternance(uint32_t ANumeroPeriodeCalendrier,
                                                   uint32_t ANumeroAlternance) {
    TBaseXiBrv* b = Base();
    TXiRelationAlternancePeriodeCalendrierCalendrier* rel =
        b->XiRelationAlternancePeriodeCalendrierCalendrier();
    VerifierModificationAutorisee(b->XiPeriodeCalendrier(), ANumeroPeriodeCalendrier);
    VerifierReferenceOuZero(b->XiAlternance(), ANumeroAlternance);
    const TypeDomaine d = Periode(ANumeroPeriodeCalendrier).DomainePeriode;
    const uint32_t e = AlternanceVide(), n = ANumeroAlternance;
    const bool nouvelle = n != 0 && n != e;
    EnOperationPeriodes([&] {
        for (uint32_t c : CalendriersDeLaPeriode(ANumeroPeriodeCalendrier)) {
            uint32_t o = rel->AlternanceDeLaPeriode(ANumeroPeriodeCalendrier, c);
            if (o == TXiRelationAlternancePeriodeCalendrierCalendrier::AucuneAlternanceUnique) o = 0;
            if (o == n) continue;
            if (o != 0) {
                const uint32_t r = rel->ChercherRelationAPCC(o, c, ANumeroPeriodeCalendrier);
                if (r != 0 && rel->DomaineDeLAlternance(o) == d) Liens()->Supprimer(r);
                RestaurerAlternanceAnnuelle(o);
                if (b->XiAlternance()->EstAlternancePredefinie(o)) RelabelliserCoursAutomatiques(o);
            }
            if (nouvelle) {
                const TypeDomaine domaineN = Alternance(n).DomaineAlternance;
                if (!(d == DomainePeriodesPlein())) {
                    const auto sansCalendrier = rel->NumerosRelationsDeLAlternanceDansLeCalendrier(n, 0);
                    if (!sansCalendrier.empty())
                        Liens()->SupprimerTableau(sansCalendrier, OOT_AnnulerSiErreur);
                }
                for (uint32_t rang = 1, ci; (ci = b->XiCalendrier()->CalendrierDeRang(rang)) != 0; ++rang) {
                    const auto lignes = rel->NumerosRelationsDeLAlternanceDansLeCalendrier(n, ci);
                    std::vector<uint32_t> periodes;
                    for (uint32_t l : lignes)
                        periodes.push_back(rel->GetArticleExistant(l)->Contenu().NumeroPeriodeCalendrier);
                    if (!lignes.empty() && !(b->XiPeriodeCalendrier()->DomaineDesPeriodes(periodes) == d))
                        Liens()->SupprimerTableau(lignes, OOT_AnnulerSiErreur);
                    RemplacerAlternanceDesCours(ci, domaineN, e, n);
                }
                ComPtr<IServiceAlternance> alternances = Alternances();
                if (!(Alternance(n).DomaineAlternance == d)) alternances->ModifierDomaineAlternance(n, d);
                if (!(Alternance(n).ChoixFrequence == TypeChoixFrequencePlace{H}))
                    alternances->ModifierChoixFrequence(n, TypeChoixFrequencePlace{H});
                uint32_t lien = 0;
                Liens()->Creer(OCRAPCC_Utilisateur, n, ANumeroPeriodeCalendrier, c, lien);
            }
            RemplacerAlternanceDesCours(c, d, n, o);
        }
    });
}

void TServicePeriodeCalendrier::ModifierDomaineAvecModificationAlternances(
    uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomainePeriodeCalendrier) {
    TBaseXiBrv* b = Base();
    TXiRelationAlternancePeriodeCalendrierCalendrier* rel =
        b->XiRelationAlternancePeriodeCalendrierCalendrier();
    const TypeDomaine d1 = TypeDomaine::DepuisBits(ADomainePeriodeCalendrier.Semaines());
    EnOperationPeriodes([&] {
        const TypeDomaine d0 = Periode(ANumeroPeriodeCalendrier).DomainePeriode;
        ModifierDomaine(ANumeroPeriodeCalendrier, d1);
        const uint32_t e = AlternanceVide();
        for (uint32_t r : rel->NumerosRelationsDeLaPeriode(ANumeroPeriodeCalendrier)) {
            if (!rel->Existe(r)) continue;
            const TypeRelationAlternancePeriodeCalendrierCalendrier l = rel->GetArticleExistant(r)->Contenu();
            const uint32_t a = l.NumeroAlternance, c = l.NumeroCalendrier;
            if (a == e) continue;
            std::vector<uint32_t> periodes;
            for (uint32_t x : rel->NumerosRelationsDeLAlternanceDansLeCalendrier(a, c))
                periodes.push_back(rel->GetArticleExistant(x)->Contenu().NumeroPeriodeCalendrier);
            const TypeDomaine u = b->XiPeriodeCalendrier()->DomaineDesPeriodes(periodes);
            const uint32_t t = u.PremiereSemaine(), v = u.DerniereSemaine();
            auto bordIntact = [&](uint32_t ASemaine, uint32_t AVoisine) {
                if (d0.Contient(ASemaine) && d1.Contient(ASemaine))
                    return d0.Contient(AVoisine) == d1.Contient(AVoisine);
                return !d0.Contient(ASemaine) && !d1.Contient(ASemaine);
            };
            if (d1 <= u && bordIntact(t, t - 1) && bordIntact(v, v + 1)) continue;
            const uint32_t autre =
                c != 0 ? b->XiCalendrier()->CalendrierDeRang(b->XiCalendrier()->GetRang(c) % 2 + 1) : 0;
            if (c != 0 && autre != 0 && autre != c &&
                rel->NombreRelationsDeLAlternanceDansLeCalendrier(a, autre) > 0) {
                Liens()->Supprimer(r);
                RemplacerAlternanceDesCours(c, Alternance(a).DomaineAlternance, e, a);
            } else {
                const TypeDomaine nouveau = (Alternance(a).DomaineAlternance - d0) + d1;
                if (!(nouveau == Alternance(a).DomaineAlternance))
                    Alternances()->ModifierDomaineAlternance(a, nouveau);
            }
        }
    });
}

void TServicePeriodeCalendrier::ForcerModifierDomaine(uint32_t ANumeroPeriodeCalendrier,
                                                      const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    VerifierModificationAutorisee(b->XiPeriodeCalendrier(), ANumeroPeriodeCalendrier);
    const auto calendriers = CalendriersDeLaPeriode(ANumeroPeriodeCalendrier);
    if (calendriers.size() > 1)
        throw EArgumentInvalide(
            u"On ne peut forcer une modif de domaine que sur une période ayant exactement 1 calendrier");
    const String libelle = Periode(ANumeroPeriodeCalendrier).Libelle;
    EnOperationPeriodes([&] {
        ForcerAvecPrefixe(libelle, [&](const String& ALibelle) {
            EnTransaction([&] {
                ModifierLibelle(ANumeroPeriodeCalendrier, ALibelle);
                ModifierDomaine(ANumeroPeriodeCalendrier, ADomaine);
            });
            return ANumeroPeriodeCalendrier;
        });
    });
}

void TServicePeriodeCalendrier::DetacherDesAutresCalendriers(uint32_t ANumeroPeriodeCalendrier,
                                                             uint32_t ANumeroCalendrierDeReference) {
    TBaseXiBrv* b = Base();
    TXiRelationAlternancePeriodeCalendrierCalendrier* rel =
        b->XiRelationAlternancePeriodeCalendrierCalendrier();
    const TypePeriodeCalendrier p = Periode(ANumeroPeriodeCalendrier);
    const auto calendriers = CalendriersDeLaPeriode(ANumeroPeriodeCalendrier);
    if (std::ranges::find(calendriers, ANumeroCalendrierDeReference) == calendriers.end() ||
        calendriers.size() < 2)
        return;
    EnTransaction([&] {
        String libelle = p.Libelle;
        for (uint32_t k = 1;; ++k) {
            libelle += u"_" + UIntToStr(k);
            if (b->XiPeriodeCalendrier()->ChercherPeriode(p.DomainePeriode, libelle) == 0) break;
        }
        TypePeriodeCalendrier copie = p;
        copie.Libelle = libelle;
        uint32_t n = 0;
        CreerSurModele(copie, 0, n);
        for (uint32_t c : calendriers) {
            if (c == ANumeroCalendrierDeReference) continue;
            const auto lignes = rel->NumerosRelationsDeLaPeriodeDansLeCalendrier(ANumeroPeriodeCalendrier, c);
            if (!lignes.empty()) Liens()->ModifierPeriodeCalendrierTableau(lignes, n, OOT_AnnulerSiErreur);
        }
    });
}

void TServicePeriodeCalendrier::MettreAJourHebdoSelonFrequence(uint32_t ANumeroPeriodeCalendrier) {
    TBaseXiBrv* b = Base();
    TXiRelationAlternancePeriodeCalendrierCalendrier* rel =
        b->XiRelationAlternancePeriodeCalendrierCalendrier();
    VerifierModificationAutorisee(b->XiPeriodeCalendrier(), ANumeroPeriodeCalendrier);
    TypePeriodeCalendrier p = Periode(ANumeroPeriodeCalendrier);
    const uint32_t hebdo = CalendrierHebdo();
    if (hebdo == 0) LeverModificationImpossible(b->XiPeriodeCalendrier());
    EnOperationPeriodes([&] {
        if (!rel->ExisteRelationPeriodeCalendrier(ANumeroPeriodeCalendrier, hebdo) ||
            p.DomainePeriode.NombreSemaines() != 1)
            return;
        const uint32_t s = p.DomainePeriode.PremiereSemaine();
        const String ns = UIntToStr(s);
        const TParametresAnnee* annee = b->ParametresAnnee();
        const bool fermee = b->RequetesDomaines()->DomaineAnneeScolaire().Contient(s);
        const TColor q1 = TColor(annee->CouleurFrequence(QZ1)), q2 = TColor(annee->CouleurFrequence(QZ2));
        const String libelleNormal = TexteSemainePeriodes + u" " + ns,
                     libelleFerie = TexteSemaineFeriePeriodes + u" " + ns;
        const String libelle = fermee ? libelleFerie : libelleNormal;
        const String abreviation = fermee ? AbreviationFeriePeriodes : ns;
        const String code = fermee ? CodeFeriePeriodes + ns : ns;
        const uint32_t numerateur = fermee ? 0 : 1;
        TColor couleur = 255;
        if (!fermee && annee->DomainesFrequences()[QZ1].Contient(s))
            couleur = q1;
        else if (!fermee && annee->DomainesFrequences()[QZ2].Contient(s))
            couleur = q2;

        bool change = false;
        if ((p.Libelle == libelleNormal || p.Libelle == libelleFerie) && p.Libelle != libelle) {
            p.Libelle = libelle;
            change = true;
        }
        if ((p.Abreviation == AbreviationFeriePeriodes || p.Abreviation == ns) &&
            (p.Abreviation != abreviation || p.LibelleRacine != abreviation)) {
            p.Abreviation = p.LibelleRacine = abreviation;
            change = true;
        }
        if ((p.Couleur == 255 || p.Couleur == q1 || p.Couleur == q2) && p.Couleur != couleur) {
            p.Couleur = couleur;
            change = true;
        }
        if (change) b->XiPeriodeCalendrier()->ModifierArticle(ANumeroPeriodeCalendrier, p);

        uint32_t o = rel->AlternanceDeLaPeriode(ANumeroPeriodeCalendrier, hebdo);
        if (o == TXiRelationAlternancePeriodeCalendrierCalendrier::AucuneAlternanceUnique || o == 0) return;
        const TypeAlternance ao = Alternance(o);
        if (!((ao.Numerateur == 1 && ao.Code == ns) ||
              (ao.Numerateur == 0 && ao.Code == CodeFeriePeriodes + ns)))
            return;
        const uint32_t k = b->XiAlternance()->ChercherAlternanceParCode(code);
        if (k != 0) {
            const bool sansLien = rel->NumerosRelationsDeLAlternance(k).empty();
            const bool libre = !rel->ExisteRelationPeriodeCalendrier(ANumeroPeriodeCalendrier, hebdo) ||
                               rel->NombreRelationsDeLAlternanceDansLeCalendrier(k, hebdo) == 0;
            if (sansLien || (libre && Alternance(k).DomaineAlternance == p.DomainePeriode)) {
                Alternances()->ModifierChoixFrequence(k, TypeChoixFrequencePlace{H});
                ModifierAlternance(ANumeroPeriodeCalendrier, k);
            } else if (o != k) {
                ModifierAlternance(ANumeroPeriodeCalendrier, AlternanceVide());
            }
        } else if (ao.Numerateur != numerateur) {
            if (rel->NumerosRelationsDeLAlternance(o).size() == 1) {
                ComPtr<IServiceAlternance> alternances = Alternances();
                alternances->ModifierCode(o, code);
                alternances->ModifierNumerateur(o, numerateur);
                alternances->ModifierDomaineAlternance(o, p.DomainePeriode);
            } else {
                ModifierAlternance(ANumeroPeriodeCalendrier, AlternanceVide());
            }
        }
    });
}

// --- Deletion ---------------------------------------------------------------------------------

void TServicePeriodeCalendrier::Supprimer(uint32_t ANumeroPeriodeCalendrier) {
    TBaseXiBrv* b = Base();
    TXiPeriodeCalendrier* t = b->XiPeriodeCalendrier();
    VerifierSuppressionAutorisee(t, ANumeroPeriodeCalendrier);
    EnOperationPeriodes([&] {
        // The meeting sessions of the period go to the whole year through their own service.
        if (b->XiSessionRencontre()) {
            const std::vector<uint32_t> sessions =
                b->XiSessionRencontre()->NumerosSessionsDeLaPeriode(ANumeroPeriodeCalendrier);
            if (!sessions.empty()) {
                ComPtr<IServiceSessionRencontre> rencontres;
                GetServiceSessionRencontre(GetListeProxiesServices(), rencontres);
                rencontres->ModifierPeriodeCalendrierTableau(
                    sessions, b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete(), OOT_AnnulerSiErreur);
            }
        }
        TXiRelationAlternancePeriodeCalendrierCalendrier* rel =
            b->XiRelationAlternancePeriodeCalendrierCalendrier();
        const auto lignes = rel->NumerosRelationsDeLaPeriode(ANumeroPeriodeCalendrier);
        if (!lignes.empty()) {
            std::set<uint32_t> alternances;
            for (uint32_t l : lignes)
                alternances.insert(rel->GetArticleExistant(l)->Contenu().NumeroAlternance);
            Liens()->SupprimerTableau(lignes, OOT_AnnulerSiErreur);
            for (uint32_t a : alternances) RestaurerAlternanceAnnuelle(a);
        }
        t->Supprimer(ANumeroPeriodeCalendrier);
    });
}

ComPtr<IResultat>
TServicePeriodeCalendrier::SupprimerTableau(std::span<const uint32_t> ATableauPeriodesCalendrier,
                                            TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnOperationPeriodes([&] {
        r = ExecuterTableau(Base()->XiPeriodeCalendrier(), true, ATableauPeriodesCalendrier, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

// --- Sets of a calendar model -----------------------------------------------------------------

void TServicePeriodeCalendrier::LibererCode(uint32_t AAlternance) {
    TXiAlternance* t = Base()->XiAlternance();
    const String code = Alternance(AAlternance).Code;
    auto libre = [&](const String& ACandidat) { return t->ChercherAlternanceParCode(ACandidat) == 0; };
    for (const char16_t* l = LettresRenommagePeriodes; *l; ++l) {
        const String candidat = code.size() <= 2 ? code + String(1, *l) : String(1, *l) + code.substr(1);
        if (libre(candidat)) return Alternances()->ModifierCode(AAlternance, candidat);
    }
    for (uint32_t k = 1;; ++k) // every letter taken: a numbered code stays unique
        if (libre(code + UIntToStr(k))) return Alternances()->ModifierCode(AAlternance, code + UIntToStr(k));
}

uint32_t TServicePeriodeCalendrier::AlternancePredefinieDeModele(
    TypeOrigineCreationAlternance AOrigine, const String& ACode, const TypeDomaine& ADomaine,
    bool AMajDomaine, TypeChoixFrequencePlace AChoix, uint32_t ANumerateur) {
    TBaseXiBrv* b = Base();
    TXiAlternance* t = b->XiAlternance();
    TXiRelationAlternancePeriodeCalendrierCalendrier* rel =
        b->XiRelationAlternancePeriodeCalendrierCalendrier();
    uint32_t a = 0;
    if (AOrigine >= OCA_Vide && AOrigine <= OCA_PreSiSem_S2) {
        a = t->NumeroAlternanceDeLOrigine(AOrigine);
        if (a == 0) {
            if (const uint32_t pris = t->ChercherAlternanceParCode(ACode)) LibererCode(pris);
        }
    } else {
        a = t->ChercherAlternanceParCode(ACode);
    }
    ComPtr<IServiceAlternance> alternances = Alternances();
    if (a == 0) {
        alternances->Creer(AOrigine, ACode, ANumerateur, AChoix, ADomaine, a);
        return a;
    }
    if (!(Alternance(a).ChoixFrequence == AChoix)) alternances->ModifierChoixFrequence(a, AChoix);
    if (AMajDomaine) {
        if (!(Alternance(a).DomaineAlternance == ADomaine))
            alternances->ModifierDomaineAlternance(a, ADomaine);
        const TypeDomaine u = rel->DomaineDeLAlternance(a);
        // Read first: deleting a row may take the alternation's last row in that calendar with it.
        struct TLigneLue {
            uint32_t Numero;
            TypeRelationAlternancePeriodeCalendrierCalendrier Contenu;
        };
        std::vector<TLigneLue> lignes;
        for (uint32_t r : rel->NumerosRelationsDeLAlternance(a)) lignes.push_back({r, rel->GetArticleExistant(r)->Contenu()});
        for (const TLigneLue& l : lignes) {
            const TypeDomaine dp = Periode(l.Contenu.NumeroPeriodeCalendrier).DomainePeriode;
            if (dp == u) continue;
            if (rel->Existe(l.Numero)) Liens()->Supprimer(l.Numero);
            RemplacerAlternanceDesCours(l.Contenu.NumeroCalendrier, dp, AlternanceVide(), a);
        }
    }
    return a;
}

uint32_t TServicePeriodeCalendrier::PeriodeDeModele(TypeOrigineCreationPeriodeCalendrier AOrigine,
                                                    const String& ALibelle, const TypeDomaine& ADomaine,
                                                    const String& AAbreviation, TColor ACouleur,
                                                    const String& ALibelleRacine, uint32_t ACalendrier) {
    TXiPeriodeCalendrier* t = Base()->XiPeriodeCalendrier();
    uint32_t n = t->ChercherPeriode(ADomaine, ALibelle);
    const bool existante = n != 0;
    if (!existante) Creer(AOrigine, ALibelle, ADomaine, ACalendrier, n);
    TypePeriodeCalendrier p = Periode(n);
    TypePeriodeCalendrier q = p;
    if (existante)
        q.OrigineCreation = AOrigine;
    else
        q.EstCloturee = false;
    q.Abreviation = AAbreviation;
    q.Couleur = ACouleur;
    q.LibelleRacine = ALibelleRacine;
    if (q.OrigineCreation != p.OrigineCreation || q.Abreviation != p.Abreviation || q.Couleur != p.Couleur ||
        q.LibelleRacine != p.LibelleRacine || q.EstCloturee != p.EstCloturee)
        t->ModifierArticle(n, q);
    return n;
}

void TServicePeriodeCalendrier::LierAvecAlternance(uint32_t APeriode, uint32_t AAlternance,
                                                   uint32_t ACalendrier, TypeOrigineCreationRAPCC AOrigine) {
    if (Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->ChercherRelationAPCC(
            AlternanceVide(), ACalendrier, APeriode) == 0) {
        uint32_t n = 0;
        Liens()->Creer(AOrigine, AlternanceVide(), APeriode, ACalendrier, n);
    }
    ModifierAlternance(APeriode, AAlternance);
}

void TServicePeriodeCalendrier::CreerTrimestres(uint32_t ACalendrier, uint32_t AN) {
    TBaseXiBrv* b = Base();
    TypeParametresSelonPays pays{};
    InitialiserParametresSelonPays(pays);
    const auto domaines = DomainesTrimestres(AN, pays.NbSemainesT1, pays.NbSemainesT2,
                                             b->RequetesDomaines()->DomaineAnneeScolaire());
    const uint32_t nb = uint32_t(std::max(b->ParametresAnnee()->NombreSemaines(), 0));
    const uint32_t numerateurs[3] = {(nb + 2) / 3, (nb + 1) / 3, nb / 3};
    uint32_t periodes[3];
    for (uint32_t k = 0; k < 3; ++k) {
        const auto origine = TypeOrigineCreationAlternance(OCA_PreSiTrim_T1 + k);
        const String ks = UIntToStr(k + 1);
        const uint32_t a =
            AlternancePredefinieDeModele(origine, u"T" + ks, domaines[k], false, {H}, numerateurs[k]);
        b->XiAlternance()->SetNumeroAlternancePredefinie(origine, a);
        periodes[k] = PeriodeDeModele(OCPC_Expl_Trimestriel, u"Trimestre " + ks, domaines[k], u"T" + ks,
                                      Palette[2 + k], u"Trimestre " + ks, ACalendrier);
        LierAvecAlternance(periodes[k], a, ACalendrier, OCRAPCC_Expl_Trimestrielles);
    }
    const struct {
        TypeOrigineCreationAlternance Origine;
        const char16_t* Code;
        uint32_t I, J;
    } paires[] = {{OCA_PreSiTrim_T12, u"T12", 0, 1},
                  {OCA_PreSiTrim_T13, u"T13", 0, 2},
                  {OCA_PreSiTrim_T23, u"T23", 1, 2}};
    TXiRelationAlternancePeriodeCalendrierCalendrier* rel =
        b->XiRelationAlternancePeriodeCalendrierCalendrier();
    for (const auto& paire : paires) {
        const uint32_t a =
            AlternancePredefinieDeModele(paire.Origine, paire.Code, domaines[paire.I] + domaines[paire.J],
                                         true, {H}, numerateurs[paire.I] + numerateurs[paire.J]);
        b->XiAlternance()->SetNumeroAlternancePredefinie(paire.Origine, a);
        for (uint32_t k : {paire.I, paire.J}) {
            if (rel->ChercherRelationAPCC(a, ACalendrier, periodes[k]) != 0) continue;
            uint32_t n = 0;
            Liens()->Creer(OCRAPCC_Expl_Trimestrielles, a, periodes[k], ACalendrier, n);
        }
    }
}

void TServicePeriodeCalendrier::CreerSemestres(uint32_t ACalendrier, uint32_t AN) {
    TBaseXiBrv* b = Base();
    TypeParametresSelonPays pays{};
    InitialiserParametresSelonPays(pays);
    const auto domaines =
        DomainesSemestres(AN, pays.NbSemainesS1, b->RequetesDomaines()->DomaineAnneeScolaire());
    const uint32_t nb = uint32_t(std::max(b->ParametresAnnee()->NombreSemaines(), 0));
    const uint32_t numerateurs[2] = {(nb + 1) / 2, nb / 2};
    for (uint32_t k = 0; k < 2; ++k) {
        const auto origine = TypeOrigineCreationAlternance(OCA_PreSiSem_S1 + k);
        const String ks = UIntToStr(k + 1);
        const uint32_t a =
            AlternancePredefinieDeModele(origine, u"S" + ks, domaines[k], false, {H}, numerateurs[k]);
        b->XiAlternance()->SetNumeroAlternancePredefinie(origine, a);
        const uint32_t p = PeriodeDeModele(OCPC_Expl_Semestriel, u"Semestre " + ks, domaines[k], u"S" + ks,
                                           Palette[k], u"Semestre " + ks, ACalendrier);
        LierAvecAlternance(p, a, ACalendrier, OCRAPCC_Expl_Semestrielles);
    }
}

void TServicePeriodeCalendrier::CreerHebdo(uint32_t ACalendrier, uint32_t AN,
                                           const TDomaineDynArray& AFrequences) {
    const TParametresAnnee* annee = Base()->ParametresAnnee();
    auto frequence = [&](TypeFrequencePlace AF) {
        return AFrequences.size() > size_t(AF) ? AFrequences[AF] : annee->DomainesFrequences()[AF];
    };
    for (uint32_t i = 1; i <= std::min<uint32_t>(AN, 52); ++i) {
        TypeDomaine d;
        d.AjouterSemaine(i);
        const String is = UIntToStr(i);
        uint32_t a, p;
        if (frequence(H).Contient(i)) {
            a = AlternancePredefinieDeModele(OCA_Expl_Hebdo, is, d, false, {H}, 1);
            TColor couleur = 255;
            if (frequence(QZ1).Contient(i))
                couleur = TColor(annee->CouleurFrequence(QZ1));
            else if (frequence(QZ2).Contient(i))
                couleur = TColor(annee->CouleurFrequence(QZ2));
            p = PeriodeDeModele(OCPC_Expl_Hebdo, TexteSemainePeriodes + u" " + is, d, is, couleur, is,
                                ACalendrier);
        } else {
            a = AlternancePredefinieDeModele(OCA_Expl_Hebdo, CodeFeriePeriodes + is, d, false, {H}, 0);
            p = PeriodeDeModele(OCPC_Expl_Hebdo, TexteSemaineFeriePeriodes + u" " + is, d,
                                AbreviationFeriePeriodes, 255, AbreviationFeriePeriodes, ACalendrier);
        }
        LierAvecAlternance(p, a, ACalendrier, OCRAPCC_Expl_Hebdo);
    }
}

void TServicePeriodeCalendrier::CreerPourTestAuto(uint32_t ACalendrier, TDateTime APremiereDate,
                                                  TDateTime ADerniereDate) {
    ComPtr<IServiceJourFerie> feries;
    GetServiceDeListe(GetListeProxiesServices(), feries);
    const int32_t jour = int32_t(Base()->ParametresGrille()->PremierJourSemaine());
    const TypeIntervalDateTime supprimes[] = {{APremiereDate, ADerniereDate}};
    const TypeIntervalDateTime ajoutes[] = {{TMethodesCalendrier::Date(14, jour, APremiereDate),
                                             TMethodesCalendrier::Date(23, jour, APremiereDate)}};
    bool deposes = false;
    feries->ModifierLesDatesFeriees(supprimes, ajoutes, true, true, false, false, deposes);
    auto semaines = [](uint32_t ADebut, uint32_t AFin) { return DomainePeriodesSemaines(ADebut, AFin); };
    const TypeSpecPeriode specs[] = {{u"TestNormal1", u"N1", semaines(1, 10), 0xFF0000, u"N1"},
                                     {u"TestMono1", u"M1", semaines(11, 11), 255, u""},
                                     {u"TestMono2", u"M2", semaines(12, 12), 255, u""},
                                     {u"TestPatho1", u"P1", semaines(13, 14), 255, u""},
                                     {u"TestPatho2", u"P2", semaines(15, 20), 255, u""},
                                     {u"TestNormal2", u"N2", semaines(21, 52), 0xFF0000, u"N2"}};
    CreerDepuisSpecifications(ACalendrier, specs);
}

void TServicePeriodeCalendrier::CreerDepuisSpecifications(uint32_t ANumeroCalendrier,
                                                          std::span<const TypeSpecPeriode> ASpecifications) {
    TBaseXiBrv* b = Base();
    const TypeDomaine annee = b->ParametresAnnee()->DomaineAnnee();
    EnTransaction([&] {
        TypeDomaine couvert;
        for (const TypeSpecPeriode& s : ASpecifications) {
            const TypeDomaine d = s.DomainePeriode * annee;
            if (d.EstVide()) throw EArgumentInvalide(u"Un des domaines de périodes dépasse la fin d'année");
            if (!d.EstDisjoint(couvert)) throw EArgumentInvalide(u"Recouvrement des domaines de périodes");
            TypePeriodeCalendrier p{};
            b->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
            p.OrigineCreation = OCPC_Utilisateur;
            p.Libelle = p.LibelleRacine = s.LibellePeriode;
            p.DomainePeriode = d;
            p.Abreviation = s.AbreviationPeriode;
            p.Couleur = s.CouleurPeriode;
            p.EstCloturee = false;
            uint32_t n = 0;
            CreerSurModele(p, ANumeroCalendrier, n);
            couvert.AjouterDomaine(d);
            if (n == 0) throw EEtapeRefusee(u"Refus de création de période");
            if (s.CodeAlternance.empty()) continue;
            uint32_t a = 0;
            Alternances()->Creer(OCA_Utilisateur, s.CodeAlternance,
                                 uint32_t(b->RequetesDomaines()->NombreSemainesAvecCours(d)), {H}, d, a);
            if (a == 0) throw EEtapeRefusee(u"Refus de création d'alternance");
            LierAvecAlternance(n, a, ANumeroCalendrier, OCRAPCC_Utilisateur);
        }
        if (!(annee <= couvert)) throw EArgumentInvalide(u"Périodes non exhaustives");
    });
}

void TServicePeriodeCalendrier::CreerPourCalendrier(TypeModeleCalendrier AModeleCalendrier,
                                                    uint32_t ANumeroCalendrier,
                                                    TPassageEntree<TDateTime> APremiereDate,
                                                    TPassageEntree<TDateTime> ADerniereDate,
                                                    TPassageEntree<TDomaineDynArray> ADomainesFrequences) {
    if (uint8_t(AModeleCalendrier) > uint8_t(TypeModeleCalendrier::PourTestAuto))
        throw EArgumentInvalide(u"Modèle de calendrier inconnu");
    VerifierReferenceOuZero(Base()->XiCalendrier(), ANumeroCalendrier);
    const int32_t semaine = TMethodesCalendrier::NumeroSemaine(ADerniereDate, APremiereDate, false);
    const uint32_t n = uint32_t(std::clamp(semaine, 0, 52));
    EnOperationPeriodes([&] {
        switch (AModeleCalendrier) {
        case TypeModeleCalendrier::Trimestriel:
            CreerTrimestres(ANumeroCalendrier, n);
            break;
        case TypeModeleCalendrier::Semestriel:
            CreerSemestres(ANumeroCalendrier, n);
            break;
        case TypeModeleCalendrier::Hebdomadaire:
            CreerHebdo(ANumeroCalendrier, n, ADomainesFrequences);
            break;
        case TypeModeleCalendrier::PourTestAuto:
            CreerPourTestAuto(ANumeroCalendrier, APremiereDate, ADerniereDate);
            break;
        case TypeModeleCalendrier::Personnalise:
            break;
        }
    });
}

// --- School-year updates ----------------------------------------------------------------------

void TServicePeriodeCalendrier::DetacherCalendriersPresqueVides(bool ASaufHebdo) {
    TBaseXiBrv* b = Base();
    TXiRelationAlternancePeriodeCalendrierCalendrier* rel =
        b->XiRelationAlternancePeriodeCalendrierCalendrier();
    const uint32_t annee = b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    for (uint32_t rang = 1, c; (c = b->XiCalendrier()->CalendrierDeRang(rang)) != 0; ++rang) {
        if (ASaufHebdo && c == CalendrierHebdo()) continue;
        if (rel->NombrePeriodesDuCalendrier(c, mpcToutes) >= 3) continue;
        for (uint32_t p : rel->NumerosPeriodesDuCalendrier(c, mpcToutes))
            if (p != annee) Liens()->DetacherPeriodeCalendrierDuCalendrier(p, c);
    }
}

void TServicePeriodeCalendrier::ReconstruireCalendrierHebdo(TDateTime APremiereDate, TDateTime ADerniereDate,
                                                            const TypeDomainesFrequences& AFrequences) {
    const TDomaineDynArray domaines{AFrequences[H], AFrequences[QZ1], AFrequences[QZ2]};
    ComPtr<IServiceCalendrier> calendriers;
    GetServiceCalendrier(GetListeProxiesServices(), calendriers);
    calendriers->ReinitialiserDeModele(TypeModeleCalendrier::Hebdomadaire, APremiereDate, ADerniereDate, domaines);
}

bool TServicePeriodeCalendrier::PeriodeADecaler(uint32_t APeriode, uint32_t AHebdo) {
    const std::vector<uint32_t> calendriers = CalendriersDeLaPeriode(APeriode);
    if (calendriers.empty()) return false;
    const bool deLHebdo = AHebdo != 0 && std::ranges::find(calendriers, AHebdo) != calendriers.end();
    if (calendriers.size() == 1) return !deLHebdo;
    // The weekly calendar was rebuilt from the new dates: the other calendars get their own copy.
    if (deLHebdo) {
        DetacherDesAutresCalendriers(APeriode, AHebdo);
        return false;
    }
    return true;
}

void TServicePeriodeCalendrier::MettreAJourSurModificationAnneeScolaireEnCours(
    TPassageEntree<TDateTime> AAncienneDatedebutPremiereSemaine,
    TPassageEntree<TDateTime> AAncienneDerniereDate) {
    TBaseXiBrv* b = Base();
    const TParametresAnnee* annee = b->ParametresAnnee();
    const int32_t decalage =
        TMethodesCalendrier::NumeroSemaine(annee->PremiereDate(), AAncienneDatedebutPremiereSemaine, false) -
        1;
    const int32_t ancienneDerniere =
        TMethodesCalendrier::NumeroSemaine(AAncienneDerniereDate, AAncienneDatedebutPremiereSemaine, false);
    const int32_t nouvelleDerniere =
        TMethodesCalendrier::NumeroSemaine(annee->DerniereDate(), AAncienneDatedebutPremiereSemaine, false);
    const TUtilitaireAnneeScolaire decaleur(true, ancienneDerniere, decalage, nouvelleDerniere);
    EnOperationPeriodes([&] {
        const uint32_t hebdo = CalendrierHebdo();
        if (hebdo != 0) ReconstruireCalendrierHebdo(annee->DateDebutPremiereSemaine(), annee->DateFinDerniereSemaine(),
                                                    annee->DomainesFrequences());
        const uint32_t anneeComplete = b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
        std::vector<uint32_t> periodes;
        b->XiPeriodeCalendrier()->NumerosParIdent(periodes);
        struct TDecalageDiffere {
            uint32_t Periode;
            TypeDomaine Domaine;
        };
        std::vector<TDecalageDiffere> differes;
        for (uint32_t p : periodes) {
            if (p == anneeComplete || !b->XiPeriodeCalendrier()->Existe(p)) continue;
            if (!PeriodeADecaler(p, hebdo)) continue;
            TypeDomaine d = Periode(p).DomainePeriode;
            if (!decaleur.DecalerDomaineSiPossible(d, true, false)) {
                Supprimer(p);
                continue;
            }
            // A period of the same name may still hold those weeks until it moves itself.
            const uint32_t homonyme = b->XiPeriodeCalendrier()->ChercherPeriode(d, Periode(p).Libelle);
            if (homonyme != 0 && homonyme != p)
                differes.push_back({p, d});
            else
                ModifierDomaine(p, d);
        }
        // Periods of the same name in two calendars, cut at the year's new edge, may end on the
        // same weeks: the one moved last takes leading "_" as a forced change of weeks does.
        for (const TDecalageDiffere& x : differes) {
            ForcerAvecPrefixe(Periode(x.Periode).Libelle, [&](const String& ALibelle) {
                EnTransaction([&] {
                    if (ALibelle != Periode(x.Periode).Libelle) ModifierLibelle(x.Periode, ALibelle);
                    ModifierDomaine(x.Periode, x.Domaine);
                });
                return x.Periode;
            });
        }
        TXiRelationAlternancePeriodeCalendrierCalendrier* rel = b->XiRelationAlternancePeriodeCalendrierCalendrier();
        std::vector<uint32_t> alternances;
        b->XiAlternance()->NumerosParIdent(alternances);
        for (uint32_t a : alternances) {
            if (!b->XiAlternance()->Existe(a)) continue;
            TypeDomaine d = Alternance(a).DomaineAlternance;
            if (d.EstVide() || d == DomainePeriodesPlein()) continue;
            // An alternation of the rebuilt weekly calendar leaves the other calendars.
            if (hebdo != 0 && !rel->NumerosRelationsDeLAlternanceDansLeCalendrier(a, hebdo).empty()) {
                std::vector<uint32_t> ailleurs;
                for (uint32_t l : rel->NumerosRelationsDeLAlternance(a))
                    if (rel->GetArticleExistant(l)->Contenu().NumeroCalendrier != hebdo) ailleurs.push_back(l);
                if (!ailleurs.empty()) Liens()->SupprimerTableau(ailleurs, OOT_AnnulerSiErreur);
                continue;
            }
            if (decaleur.DecalerDomaineSiPossible(d, true, false))
                Alternances()->ModifierDomaineAlternance(a, d);
        }
        DetacherCalendriersPresqueVides(false);
    });
}

// Every calendar goes, in rank order, through the calendar service: the classes and courses of
// each pass to the next one and, with the last, to none. The course service then leaves no course
// on a calendar; one that refuses would keep naming a deleted calendar, so the year is refused.
void TServicePeriodeCalendrier::SupprimerTousCalendriers() {
    TBaseXiBrv* b = Base();
    std::vector<uint32_t> calendriers;
    for (uint32_t rang = 1, c; (c = b->XiCalendrier()->CalendrierDeRang(rang)) != 0; ++rang) calendriers.push_back(c);
    AppelerSiReferencants<IServiceCalendrier>(*this, calendriers, [&](IServiceCalendrier* s) {
        for (uint32_t c : calendriers) s->Supprimer(c);
    });
    std::vector<uint32_t> cours;
    b->XiCours()->NumerosParIdent(cours);
    const bool avecCalendrier = std::any_of(cours.begin(), cours.end(), [&](uint32_t c) {
        return b->XiCours()->Existe(c) && b->XiCours()->GetArticleExistant(c)->Contenu().NumeroCalendrier != 0;
    });
    if (!avecCalendrier) return;
    ComPtr<IServiceCours> api;
    GetServiceCours(GetListeProxiesServices(), api);
    if (!api->RemplacerCalendrier(0xFFFFFFFF, 0).empty()) {
        ComPtr<IResultat> r(new TResultatBaseModificationElementImpossible);
        r->Declencher();
    }
}

void TServicePeriodeCalendrier::MettreAJourSurChangementAnneeScolaire(
    bool AConserverLesPeriodes, uint32_t ANombreSemaines, uint32_t AAncienNombreSemaines,
    TPassageEntree<TDateTime> ANouvellePremiereDate, TPassageEntree<TDateTime> ANouvelleDerniereDate,
    TPassageEntree<TDomaineDynArray> ADomainesFrequences) {
    TBaseXiBrv* b = Base();
    // Weeks past 52 do not exist in a domain: a year counted longer stops there.
    const uint32_t nb = std::min<uint32_t>(ANombreSemaines, 52);
    EnOperationPeriodes([&] {
        if (!AConserverLesPeriodes) {
            SupprimerTousCalendriers();
            return;
        }
        const uint32_t hebdo = CalendrierHebdo();
        if (hebdo != 0) {
            // The weekly calendar runs over whole weeks: from the grid's first weekday on or
            // before the new first date to the day before it, on or after the new last date.
            const int32_t premierJour = int32_t(b->ParametresGrille()->PremierJourSemaine());
            TDateTime debut = ANouvellePremiereDate, fin = ANouvelleDerniereDate;
            if (premierJour >= 1 && premierJour <= 7) {
                const int32_t veille = premierJour == 1 ? 7 : premierJour - 1;
                while (DayOfWeek(debut) != premierJour) debut = debut - 1;
                while (DayOfWeek(fin) != veille) fin = fin + 1;
            }
            const TDomaineDynArray& f = ADomainesFrequences;
            TypeDomainesFrequences frequences{};
            if (f.size() > size_t(H)) frequences[H] = f[H];
            if (f.size() > size_t(QZ1)) frequences[QZ1] = f[QZ1];
            if (f.size() > size_t(QZ2)) frequences[QZ2] = f[QZ2];
            ReconstruireCalendrierHebdo(debut, fin, frequences);
        }
        const uint32_t anneeComplete = b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
        std::vector<uint32_t> periodes;
        b->XiPeriodeCalendrier()->NumerosParIdent(periodes);
        struct TDomaineDiffere {
            uint32_t Periode;
            TypeDomaine Domaine;
        };
        std::vector<TDomaineDiffere> differes;
        for (uint32_t p : periodes) {
            if (p == anneeComplete || !b->XiPeriodeCalendrier()->Existe(p)) continue;
            if (!PeriodeADecaler(p, hebdo)) continue;
            const TypeDomaine d = Periode(p).DomainePeriode;
            const uint32_t f = d.PremiereSemaine(), l = d.DerniereSemaine();
            if (nb < f) {
                Supprimer(p);
                continue;
            }
            ModifierEstCloturee(p, false);
            TypeDomaine nouveau;
            if (nb < l)
                nouveau = d * DomainePeriodesSemaines(f, nb);
            else if (l == AAncienNombreSemaines && l < nb)
                nouveau = d + DomainePeriodesSemaines(l + 1, nb);
            else
                continue;
            // A period of the same name may still hold those weeks until it is cut itself.
            const uint32_t homonyme = b->XiPeriodeCalendrier()->ChercherPeriode(nouveau, Periode(p).Libelle);
            if (homonyme != 0 && homonyme != p)
                differes.push_back({p, nouveau});
            else
                ModifierDomaineAvecModificationAlternances(p, nouveau);
        }
        // Periods of the same name in two calendars, cut or grown at the year's new end, may come
        // to the same weeks: the one changed last takes leading "_" as a forced change of weeks does.
        for (const TDomaineDiffere& x : differes) {
            ForcerAvecPrefixe(Periode(x.Periode).Libelle, [&](const String& ALibelle) {
                EnTransaction([&] {
                    if (ALibelle != Periode(x.Periode).Libelle) ModifierLibelle(x.Periode, ALibelle);
                    ModifierDomaineAvecModificationAlternances(x.Periode, x.Domaine);
                });
                return x.Periode;
            });
        }
        DetacherCalendriersPresqueVides(true);
    });
}
