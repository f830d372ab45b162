#include "services/marks/ServiceCoefficientGeneral.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TServiceCoefficientGeneral)

void TServiceCoefficientGeneral::DeclarerProxies() {
    const TDeclarationService& d = IServiceCoefficientGeneral::Declaration();
    TBaseXiBrv* b = Base();
    TXiCoefficientGeneral* t = b->XiCoefficientGeneral();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroCoefficientGeneral", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroSimulation", b->XiSimulation()},
                                                 {u"ANumeroJeuCoefficient", b->XiJeuCoefficient()},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()}},
                                                {{u"ACoefficientGeneral", t}}));
}

void TServiceCoefficientGeneral::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation,
                                       uint32_t ANumeroJeuCoefficient, uint32_t ANumeroClasse, uint16_t ACoefficient,
                                       uint32_t ANumeroPeriodeNotation, uint32_t& ANumeroCree) {
    TXiPeriodeNotation* periodes = Base()->XiPeriodeNotation();
    uint32_t periode = ANumeroPeriodeNotation;
    if (periodes->EstPeriodeOfficielle(periode)) periode = periodes->GetPeriodeOfficielle(PremierTrimestre);
    TypeCoefficientGeneral c{};
    c.NumeroMatiere = ANumeroMatiere;
    c.NumeroSimulation = ANumeroSimulation;
    c.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    c.NumeroClasse = ANumeroClasse;
    c.Coefficient = ACoefficient;
    c.NumeroPeriodeNotation = periode;
    ANumeroCree = Base()->XiCoefficientGeneral()->CreerArticle(c);
}

void TServiceCoefficientGeneral::Modifier(uint32_t ANumeroCoefficientGeneral,
                                          TypeCoefficientGeneral& ACoefficientGeneral) {
    TXiCoefficientGeneral* t = Base()->XiCoefficientGeneral();
    VerifierReferenceObligatoire(t, ANumeroCoefficientGeneral);
    TypeCoefficientGeneral stocke{};
    t->LireArticle(ANumeroCoefficientGeneral, stocke);
    ACoefficientGeneral.Ident = stocke.Ident;
    // The official periods share one row, as Creer stores it: a record written back with the
    // official period it was shown for would leave the readers of the first one without it.
    TXiPeriodeNotation* periodes = Base()->XiPeriodeNotation();
    if (periodes->EstPeriodeOfficielle(ACoefficientGeneral.NumeroPeriodeNotation))
        ACoefficientGeneral.NumeroPeriodeNotation = periodes->GetPeriodeOfficielle(PremierTrimestre);
    t->ModifierArticle(ANumeroCoefficientGeneral, ACoefficientGeneral);
}

void TServiceCoefficientGeneral::ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral,
                                                           uint16_t ACoefficient) {
    TXiCoefficientGeneral* t = Base()->XiCoefficientGeneral();
    VerifierReferenceObligatoire(t, ANumeroCoefficientGeneral);
    ModifierLigneLue<TypeCoefficientGeneral>(t, ANumeroCoefficientGeneral,
                                             [&](TypeCoefficientGeneral& c) { c.Coefficient = ACoefficient; });
}

void TServiceCoefficientGeneral::Supprimer(uint32_t ANumeroCoefficientGeneral) {
    TXiCoefficientGeneral* t = Base()->XiCoefficientGeneral();
    VerifierReferenceObligatoire(t, ANumeroCoefficientGeneral);
    t->Supprimer(ANumeroCoefficientGeneral);
}
