#include "services/calendar/ServiceAlternance.h"

#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

TLX_CLASS_IMPL(TServiceAlternance)

void TServiceAlternance::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiAlternance();
    std::vector<TParametreArticle> articles = {{u"CreerSurModele", u"AAlternance", t, true},
                                               {u"CreerSurModele", u"ANumeroCree", t},
                                               {u"Creer", u"ANumeroCree", t},
                                               {u"SupprimerTableau", u"ATableauAlternances.Elements", t}};
    for (const char16_t* o : {u"ModifierCode", u"ModifierNumerateur", u"ModifierChoixFrequence",
                              u"ModifierDomaineAlternance", u"Supprimer"})
        articles.push_back({o, u"ANumeroAlternance", t});
    EnregistrerService(IServiceAlternance::Declaration(), 10, articles);
}

TypeAlternance TServiceAlternance::Lire(uint32_t ANumeroAlternance) const {
    TypeAlternance a{};
    if (!Base()->XiAlternance()->TryLireArticle(ANumeroAlternance, a)) LeverArticleInexistant(Base()->XiAlternance());
    return a;
}

void TServiceAlternance::Ecrire(uint32_t ANumeroAlternance, const std::function<void(TypeAlternance&)>& AModification) {
    EnTransaction([&] {
        TypeAlternance a = Lire(ANumeroAlternance);
        AModification(a);
        Base()->XiAlternance()->ModifierArticle(ANumeroAlternance, a);
    });
}

void TServiceAlternance::CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiAlternance()->CreerArticle(AAlternance); });
}

void TServiceAlternance::Creer(TypeOrigineCreationAlternance AOrigineCreation, const String& ACode,
                               uint32_t ANumerateur, const TypeChoixFrequencePlace& AChoixFrequence,
                               const TypeDomaine& ADomaineAlternance, uint32_t& ANumeroCree) {
    TypeAlternance a{};
    Base()->XiAlternance()->RemplirArticleDefaut(a);
    a.OrigineCreation = AOrigineCreation;
    a.Code = ACode;
    a.Numerateur = ANumerateur;
    a.ChoixFrequence = AChoixFrequence;
    a.DomaineAlternance = ADomaineAlternance * CMasqueDomaine;
    CreerSurModele(a, ANumeroCree);
}

void TServiceAlternance::ModifierCode(uint32_t ANumeroAlternance, const String& ACode) {
    VerifierModificationAutorisee(Base()->XiAlternance(), ANumeroAlternance);
    Ecrire(ANumeroAlternance, [&](TypeAlternance& a) { a.Code = ACode; });
}

void TServiceAlternance::ModifierNumerateur(uint32_t ANumeroAlternance, uint32_t ANumerateur) {
    Ecrire(ANumeroAlternance, [&](TypeAlternance& a) { a.Numerateur = ANumerateur; });
}

void TServiceAlternance::ModifierChoixFrequence(uint32_t ANumeroAlternance, const TypeChoixFrequencePlace& AChoixFrequence) {
    Ecrire(ANumeroAlternance, [&](TypeAlternance& a) { a.ChoixFrequence = AChoixFrequence; });
}

void TServiceAlternance::ModifierDomaineAlternance(uint32_t ANumeroAlternance, const TypeDomaine& ADomaineAlternance) {
    // A client's domain may carry weeks past 52: they are no week of the year.
    Ecrire(ANumeroAlternance, [&](TypeAlternance& a) { a.DomaineAlternance = ADomaineAlternance * CMasqueDomaine; });
}

bool TServiceAlternance::EstUtilisee(uint32_t ANumeroAlternance) const {
    TBaseXiBrv* b = Base();
    return !b->XiCours()->NumerosCoursDeLAlternance(ANumeroAlternance).empty() ||
           !b->XiRelationCoursRessource()->NumerosRelationsDeLAlternance(ANumeroAlternance).empty() ||
           !b->XiSaisiePrecision()->NumerosParAlternance(ANumeroAlternance).empty() ||
           !b->XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosRelationsDeLAlternance(ANumeroAlternance).empty();
}

void TServiceAlternance::SupprimerpourCalendrierhebdoInutilisees() {
    std::vector<uint32_t> numeros;
    Base()->XiAlternance()->TousLesNumeros(numeros);
    EnTransaction([&] {
        for (uint32_t n : numeros) {
            TypeAlternance a{};
            if (!Base()->XiAlternance()->TryLireArticle(n, a) || a.OrigineCreation != OCA_Expl_Hebdo) continue;
            if (!EstUtilisee(n)) Supprimer(n);
        }
    });
}

// The courses take the empty alternation through the course service, one course at a time. A
// course that refuses would keep naming a deleted alternation, so the deletion is refused whole.
void TServiceAlternance::RendreVideAlternanceDesCours(const std::vector<uint32_t>& ACours, uint32_t AVide) {
    AppelerSiReferencants<IServiceCours>(*this, ACours, [&](IServiceCours* s) {
        bool refus = false;
        for (uint32_t c : ACours)
            if (!s->ModifierAlternanceCours(c, CDomainePlein, AVide).Empty()) refus = true;
        if (refus) {
            ComPtr<IResultat> r(new TResultatBaseSuppressionElementImpossible);
            r->Declencher();
        }
    });
}

void TServiceAlternance::Supprimer(uint32_t ANumeroAlternance) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiAlternance(), ANumeroAlternance);
    Lire(ANumeroAlternance);
    const uint32_t vide = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    EnTransaction([&] {
        RendreVideAlternanceDesCours(b->XiCours()->NumerosCoursDeLAlternance(ANumeroAlternance), vide);
        const std::vector<uint32_t> relations = b->XiRelationCoursRessource()->NumerosRelationsDeLAlternance(ANumeroAlternance);
        AppelerSiReferencants<IServiceRessourceCoursDirect>(*this, relations, [&](IServiceRessourceCoursDirect* s) {
            for (uint32_t r : relations)
                s->ModifierPrecisionDeRelation(r, TypePrecisionsRelation{cccAlternanceRelation}, 0, vide, 0, String());
        });
        const std::vector<uint32_t> precisions = b->XiSaisiePrecision()->NumerosParAlternance(ANumeroAlternance);
        AppelerSiReferencants<IServiceSaisiePrecision>(*this, precisions, [&](IServiceSaisiePrecision* s) {
            s->ModifierAlternanceTableau(precisions, vide, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> liens =
            b->XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosRelationsDeLAlternance(ANumeroAlternance);
        AppelerSiReferencants<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this, liens, [&](auto* s) {
            s->SupprimerTableau(liens, OOT_AnnulerSiErreur);
        });
        b->XiAlternance()->Supprimer(ANumeroAlternance);
    });
}

ComPtr<IResultat> TServiceAlternance::SupprimerTableau(std::span<const uint32_t> ATableauAlternances,
                                                       TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiAlternance(), true, ATableauAlternances, AOption, CT_ResultatsSeulement,
                                   [&](uint32_t AAlternance) { Supprimer(AAlternance); });
    });
    return resultat;
}
