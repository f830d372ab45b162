#include "services/courses/ServiceCoursPrevisionnel.h"

#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TServiceCoursPrevisionnel)

void TServiceCoursPrevisionnel::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiCoursPrevisionnel* t = b->XiCoursPrevisionnel();
    EnregistrerService(IServiceCoursPrevisionnel::Declaration(), 10,
                       {{u"CreerSurModele", u"ACoursPrevisionnel", t, true},
                        {u"ModifierSurModele", u"ACoursPrevisionnel", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"CreerPourService", u"ANumeroCree", t},
                        {u"ModifierSurModele", u"ANumeroCoursPrevisionnel", t},
                        {u"ModifierNiveau", u"ANumeroCoursPrevisionnel", t},
                        {u"ReInitialiserSuivantDuree", u"ANumeroCoursPrevisionnel", t},
                        {u"Supprimer", u"ANumeroCoursPrevisionnel", t},
                        {u"ModifierNiveauTableau", u"ATableauCours.Elements", t},
                        {u"SupprimerTableau", u"ATableauCours.Elements", t},
                        {u"Creer", u"ANumeroNiveau", b->XiNiveau()},
                        {u"ModifierNiveau", u"ANumeroNiveau", b->XiNiveau()},
                        {u"ModifierNiveauTableau", u"ANumeroNiveau", b->XiNiveau()},
                        {u"Creer", u"ANumeroService", b->XiServicePrevisionnel()},
                        {u"CreerPourService", u"ANumeroService", b->XiServicePrevisionnel()},
                        {u"Creer", u"ANumeroAlignement", b->XiAlignementPrevisionnel()},
                        {u"CreerPourService", u"ANumeroAlignement", b->XiAlignementPrevisionnel()}});
}

uint32_t TServiceCoursPrevisionnel::NiveauCommunDeLAlignement(TBaseXiBrv* ABase, uint32_t AAlignement) {
    const uint32_t niveau = ABase->RequetesPrevisionnels()->NiveauDeLAlignement(AAlignement);
    // No readable service gives no level, not a level that does not exist.
    return niveau == TRequetesPrevisionnels::NiveauIllisible ? 0 : niveau;
}

void TServiceCoursPrevisionnel::Composer(TypeCoursPrevisionnel& ACours, const TypeDuree& ADureeClasse,
                                         const TypeDuree& ADureeDedoublee, const TypeDuree& ADureeReduite) const {
    TRequetesPrevisionnels* r = Base()->RequetesPrevisionnels();
    TXiCoursPrevisionnel::CalculerCompositions(r->CompositionParDefaut(ADureeReduite, false),
                                               r->CompositionParDefaut(ADureeDedoublee, true),
                                               r->CompositionParDefaut(ADureeClasse, false), ACours);
}

void TServiceCoursPrevisionnel::CreerSurModele(TypeCoursPrevisionnel& ACoursPrevisionnel, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiCoursPrevisionnel()->CreerArticle(ACoursPrevisionnel);
}

void TServiceCoursPrevisionnel::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroService, uint32_t ANumeroAlignement,
                                      uint32_t& ANumeroCree) {
    TXiCoursPrevisionnel* t = Base()->XiCoursPrevisionnel();
    TypeCoursPrevisionnel c{};
    t->RemplirArticleDefaut(c);
    c.NumeroNiveau = ANumeroNiveau;
    c.NumeroServicePrev = ANumeroService;
    c.NumeroAlignementPrev = ANumeroAlignement;
    ANumeroCree = t->CreerArticle(c);
}

void TServiceCoursPrevisionnel::CreerPourService(uint32_t ANumeroService, uint32_t ANumeroAlignement,
                                                 uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TypeServicePrevisionnel s;
    b->XiServicePrevisionnel()->LireArticle(ANumeroService, s);
    ANumeroCree = 0;
    if (s.EstPere || !(TypeDuree() < s.DureeTotale())) return;
    TXiCoursPrevisionnel* t = b->XiCoursPrevisionnel();
    TypeCoursPrevisionnel c{};
    t->RemplirArticleDefaut(c);
    if (ANumeroAlignement != 0) {
        c.NumeroNiveau = NiveauCommunDeLAlignement(b, ANumeroAlignement);
        c.NumeroServicePrev = 0;
        c.NumeroAlignementPrev = ANumeroAlignement;
    } else {
        c.NumeroNiveau = b->XiClassePrev()->NumeroNiveauDeLaClassePrev(s.NumeroClassePrev);
        c.NumeroServicePrev = ANumeroService;
        c.NumeroAlignementPrev = 0;
    }
    Composer(c, s.DureeClasse, s.DureeDedoublee, s.DureeReduite);
    ANumeroCree = t->CreerArticle(c);
}

void TServiceCoursPrevisionnel::ModifierSurModele(uint32_t ANumeroCoursPrevisionnel,
                                                  TypeCoursPrevisionnel& ACoursPrevisionnel) {
    TXiCoursPrevisionnel* t = Base()->XiCoursPrevisionnel();
    TypeCoursPrevisionnel c;
    t->LireArticle(ANumeroCoursPrevisionnel, c);
    ACoursPrevisionnel.Ident = c.Ident;
    t->ModifierArticle(ANumeroCoursPrevisionnel, ACoursPrevisionnel);
}

void TServiceCoursPrevisionnel::ModifierNiveau(uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroNiveau) {
    Base()->XiNiveau()->VerifierArticle(ANumeroNiveau, true);
    TXiCoursPrevisionnel* t = Base()->XiCoursPrevisionnel();
    TypeCoursPrevisionnel c;
    t->LireArticle(ANumeroCoursPrevisionnel, c);
    c.NumeroNiveau = ANumeroNiveau;
    t->ModifierArticle(ANumeroCoursPrevisionnel, c);
}

ComPtr<IResultat> TServiceCoursPrevisionnel::ModifierNiveauTableau(std::span<const uint32_t> ATableauCours,
                                                                   uint32_t ANumeroNiveau,
                                                                   TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCoursPrevisionnel(), false, ATableauCours, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierNiveau(n, ANumeroNiveau); }, false);
    });
    return r;
}

void TServiceCoursPrevisionnel::ReInitialiserSuivantDuree(uint32_t ANumeroCoursPrevisionnel,
                                                          const TypeDuree& ADureeClasse,
                                                          const TypeDuree& ADureeDedoublee,
                                                          const TypeDuree& ADureeReduite) {
    TXiCoursPrevisionnel* t = Base()->XiCoursPrevisionnel();
    TypeCoursPrevisionnel c;
    t->LireArticle(ANumeroCoursPrevisionnel, c);
    Composer(c, ADureeClasse, ADureeDedoublee, ADureeReduite);
    t->ModifierArticle(ANumeroCoursPrevisionnel, c);
}

void TServiceCoursPrevisionnel::Supprimer(uint32_t ANumeroCoursPrevisionnel) {
    TXiCoursPrevisionnel* t = Base()->XiCoursPrevisionnel();
    t->VerifierArticle(ANumeroCoursPrevisionnel, false);
    t->Supprimer(ANumeroCoursPrevisionnel);
}

ComPtr<IResultat> TServiceCoursPrevisionnel::SupprimerTableau(std::span<const uint32_t> ATableauCours,
                                                              TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCoursPrevisionnel(), true, ATableauCours, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}
