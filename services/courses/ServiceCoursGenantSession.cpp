#include "services/courses/ServiceCoursGenantSession.h"

#include "declarations/courses/ServicesCours.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TServiceCoursGenantSession)

namespace {
// The wire carries any byte for the priority: one outside the three would be stored as is.
void VerifierPrioriteCoursGenant(TypePrioriteCoursGenant APriorite) {
    if (int64_t(APriorite) > int64_t(TEnumInfo<TypePrioriteCoursGenant>::Max))
        throw EArgumentInvalide(u"Cours gênant : priorité invalide");
}
// The courses whose places can stand in a council's way: teaching ones, fathers excepted
// (their children stand for them).
bool EstCoursCandidatGenant(const TypeCours& ACours) {
    return ACours.Parente != CoursPere &&
           (ACours.StatutCours == EnseignementNormal || ACours.StatutCours == EnseignementRemplacement ||
            ACours.StatutCours == EnseignementAnnule || ACours.StatutCours == EnseignementPermanence);
}
} // namespace

void TServiceCoursGenantSession::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiCoursGenantSession();
    TXiClientServeur_* sessions = b->XiSessionConseil();
    TXiClientServeur_* cours = b->XiCours();
    EnregistrerService(IServiceCoursGenantSession::Declaration(), 10,
                       {{u"Creer", u"ANumeroSession", sessions},
                        {u"Creer", u"ANumeroCours", cours},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierPriorite", u"ANumeroCoursGenantSession", t},
                        {u"ModifierPrioriteTableau", u"ATableauCoursGenantsSession.Elements", t},
                        {u"ChangerPrioriteDeSession", u"ANumeroCours", cours},
                        {u"ChangerPrioriteDeSession", u"ANumeroSession", sessions},
                        {u"ChangerPrioriteDuTableauDeSession", u"ATableauCours.Elements", cours},
                        {u"ChangerPrioriteDuTableauDeSession", u"ANumeroSession", sessions},
                        {u"CreerPourSession", u"ANumeroSession", sessions},
                        {u"Supprimer", u"ANumeroCoursGenantSession", t},
                        {u"SupprimerTableau", u"ATableauCoursGenantsSession.Elements", t}});
}

void TServiceCoursGenantSession::Creer(uint32_t ANumeroSession, uint32_t ANumeroCours,
                                       TypePrioriteCoursGenant APriorite, uint32_t& ANumeroCree) {
    VerifierPrioriteCoursGenant(APriorite);
    TXiCoursGenantSession* t = Base()->XiCoursGenantSession();
    TypeCoursGenantSession g{};
    t->RemplirArticleDefaut(g);
    g.NumeroSession = ANumeroSession;
    g.NumeroCours = ANumeroCours;
    g.Priorite = APriorite;
    ANumeroCree = t->CreerArticle(g);
}

void TServiceCoursGenantSession::RetirerEtiquetteDuCoursGenant(uint32_t ACoursGenant) {
    TypeCoursGenantSession g;
    Base()->XiCoursGenantSession()->LireArticle(ACoursGenant, g);
    const TypeDomaine semaines = Base()->RequetesSessionsConseil()->DomaineDeLaSession(g.NumeroSession);
    ComPtr<IServiceRelationCoursEtiquette> etiquettes;
    GetServiceRelationCoursEtiquette(GetListeProxiesServices(), etiquettes);
    etiquettes->SupprimerSiCoursNonAnnule(g.NumeroCours, semaines.FSemaines);
}

void TServiceCoursGenantSession::ModifierPriorite(uint32_t ANumeroCoursGenantSession,
                                                  TypePrioriteCoursGenant APriorite) {
    VerifierPrioriteCoursGenant(APriorite);
    TXiCoursGenantSession* t = Base()->XiCoursGenantSession();
    VerifierModificationAutorisee(t, ANumeroCoursGenantSession);
    EnTransaction([&] {
        TypeCoursGenantSession g;
        t->LireArticle(ANumeroCoursGenantSession, g);
        const bool plusAnnule = g.Priorite == pcgAnnule && APriorite != pcgAnnule;
        g.Priorite = APriorite;
        t->ModifierArticle(ANumeroCoursGenantSession, g);
        if (plusAnnule) RetirerEtiquetteDuCoursGenant(ANumeroCoursGenantSession);
    });
}

ComPtr<IResultat> TServiceCoursGenantSession::ModifierPrioriteTableau(
    std::span<const uint32_t> ATableauCoursGenantsSession, TypePrioriteCoursGenant APriorite,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCoursGenantSession(), false, ATableauCoursGenantsSession, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { ModifierPriorite(n, APriorite); }, false);
    });
    return r;
}

bool TServiceCoursGenantSession::ChangerPrioriteDeSession(uint32_t ANumeroCours, uint32_t ANumeroSession,
                                                          TypePrioriteCoursGenant APriorite) {
    TBaseXiBrv* b = Base();
    b->XiCours()->VerifierArticle(ANumeroCours, false);
    b->XiSessionConseil()->VerifierArticle(ANumeroSession, false);
    const uint32_t ligne = b->XiCoursGenantSession()->NumeroDeLien(ANumeroSession, ANumeroCours);
    if (ligne == 0) return false;
    if (APriorite == pcgObligatoire) {
        TypeCours k;
        b->XiCours()->LireArticle(ANumeroCours, k);
        TPlaceEtDureeDynArray occurrences;
        if (EstCoursCandidatGenant(k) &&
            b->RequetesSessionsConseil()->CoursEnConflitAvecConseilsDeLaSession(ANumeroCours, ANumeroSession,
                                                                                occurrences))
            return false;
    }
    ModifierPriorite(ligne, APriorite);
    return true;
}

ComPtr<IResultat> TServiceCoursGenantSession::ChangerPrioriteDuTableauDeSession(std::span<const uint32_t> ATableauCours,
                                                                               uint32_t ANumeroSession,
                                                                               TypePrioriteCoursGenant APriorite,
                                                                               TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCours(), false, ATableauCours, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ChangerPrioriteDeSession(n, ANumeroSession, APriorite); },
                            false);
    });
    return r;
}

void TServiceCoursGenantSession::CreerPourSession(uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    b->XiSessionConseil()->VerifierArticle(ANumeroSession, false);
    TXiCoursGenantSession* t = b->XiCoursGenantSession();
    EnTransaction([&] {
        for (TParcoursIndex<TypeCours> p = b->XiCours()->GetEnumerator(); p.Suivant();) {
            if (!EstCoursCandidatGenant(p.Article()) || t->NumeroDeLien(ANumeroSession, p.Numero()) != 0) continue;
            uint32_t cree = 0;
            Creer(ANumeroSession, p.Numero(), pcgObligatoire, cree);
        }
    });
}

void TServiceCoursGenantSession::Supprimer(uint32_t ANumeroCoursGenantSession) {
    TXiCoursGenantSession* t = Base()->XiCoursGenantSession();
    t->VerifierArticle(ANumeroCoursGenantSession, false);
    EnTransaction([&] {
        RetirerEtiquetteDuCoursGenant(ANumeroCoursGenantSession);
        t->Supprimer(ANumeroCoursGenantSession);
    });
}

ComPtr<IResultat> TServiceCoursGenantSession::SupprimerTableau(std::span<const uint32_t> ATableauCoursGenantsSession,
                                                               TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCoursGenantSession(), true, ATableauCoursGenantsSession, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}
