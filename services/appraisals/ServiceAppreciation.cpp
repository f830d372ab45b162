#include "services/appraisals/ServiceAppreciation.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/RemplacementParModele.h"
#include "services/marks/DroitNotes.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TServiceAppreciation)

namespace {

// A teacher's connection writes the appraisals of the services it teaches only, as their marks;
// one without a service (the council's, the class's) is not refused here.
void VerifierAppreciationDePeriode(TBaseXiBrv* ABase, uint32_t AAppreciation) {
    TypeAppreciation a{};
    if (ABase->XiAppreciation()->TryLireArticle(AAppreciation, a)) TDroitNotes::VerifierService(ABase, a.NumeroService);
}

} // namespace

void TServiceAppreciation::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiAppreciation();
    const TDeclarationService& d = IServiceAppreciation::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroAppreciation", t},
                                                 {u"ATableauAppreciations", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANumeroService", b->XiService()},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()}},
                                                {{u"AAppreciation", t}}));
}

void TServiceAppreciation::CreerSurModele(TypeAppreciation& AAppreciation, uint32_t& ANumeroCree) {
    VerifierEnumeration(AAppreciation.Evolution, Type_Evolution::Baisse);
    TDroitNotes::VerifierService(Base(), AAppreciation.NumeroService);
    ANumeroCree = Base()->XiAppreciation()->CreerArticle(AAppreciation);
}

void TServiceAppreciation::Creer(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroService,
                                 uint32_t ARangAppreciation, uint32_t ANumeroPeriodeNotation,
                                 const String& AIntitule, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiEleve()->VerifierArticle(ANumeroEleve, true);
    b->XiClasse()->VerifierArticle(ANumeroClasse, false);
    b->XiService()->VerifierArticle(ANumeroService, true);
    b->XiPeriodeNotation()->VerifierArticle(ANumeroPeriodeNotation, true);
    TDroitNotes::VerifierService(b, ANumeroService);
    TXiAppreciation* t = b->XiAppreciation();
    TypeAppreciation a{};
    t->RemplirArticleDefaut(a);
    a.NumeroEleve = ANumeroEleve;
    a.NumeroClasse = ANumeroClasse;
    a.NumeroService = ANumeroService;
    a.Rang = ARangAppreciation;
    a.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    if (ARangAppreciation == RangEvolution)
        a.Evolution = Type_Evolution::EvolutionDeTexte(AIntitule);
    else
        a.Intitule = AIntitule;
    ANumeroCree = t->CreerArticle(a);
}

void TServiceAppreciation::Modifier(uint32_t ANumeroAppreciation, TypeAppreciation& AAppreciation) {
    VerifierEnumeration(AAppreciation.Evolution, Type_Evolution::Baisse);
    VerifierAppreciationDePeriode(Base(), ANumeroAppreciation);
    TDroitNotes::VerifierService(Base(), AAppreciation.NumeroService);
    RemplacerParModele(Base()->XiAppreciation(), ANumeroAppreciation, AAppreciation);
}

void TServiceAppreciation::ModifierIntitule(uint32_t ANumeroAppreciation, const String& AIntitule) {
    VerifierAppreciationDePeriode(Base(), ANumeroAppreciation);
    ModifierLigneLue<TypeAppreciation>(Base()->XiAppreciation(), ANumeroAppreciation,
                                       [&](TypeAppreciation& a) { a.Intitule = AIntitule; });
}

void TServiceAppreciation::ModifierEvolution(uint32_t ANumeroAppreciation, Type_Evolution::TypeEvolution AEvolution) {
    VerifierEnumeration(AEvolution, Type_Evolution::Baisse);
    VerifierAppreciationDePeriode(Base(), ANumeroAppreciation);
    ModifierLigneLue<TypeAppreciation>(Base()->XiAppreciation(), ANumeroAppreciation,
                                       [&](TypeAppreciation& a) { a.Evolution = AEvolution; });
}

void TServiceAppreciation::Supprimer(uint32_t ANumeroAppreciation) {
    TXiAppreciation* t = Base()->XiAppreciation();
    t->VerifierArticle(ANumeroAppreciation, false);
    VerifierAppreciationDePeriode(Base(), ANumeroAppreciation);
    t->Supprimer(ANumeroAppreciation);
}

ComPtr<IResultat> TServiceAppreciation::SupprimerTableau(std::span<const uint32_t> ATableauAppreciations,
                                                         TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAppreciation(), true, ATableauAppreciations, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
