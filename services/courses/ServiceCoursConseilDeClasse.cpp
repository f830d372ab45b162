#include "services/courses/ServiceCoursConseilDeClasse.h"

#include "foundation/rtl/DateTime.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TServiceCoursConseilDeClasse)

namespace {
constexpr uint32_t kPlaceConseilNonPlace = 0xFFFF;
}

void TServiceCoursConseilDeClasse::DeclarerProxies() {
    TXiClientServeur_* cours = Base()->XiCours();
    std::vector<TParametreArticle> articles;
    for (const char16_t* o :
         {u"Depositionner", u"Deverrouiller", u"Verrouiller", u"ModifieEtatPlaceEtDuree", u"ModifierDerniereModif"})
        articles.push_back({o, u"ANumeroCours", cours});
    articles.push_back({u"DepositionnerTableau", u"ATableauCours.Elements", cours});
    EnregistrerService(IServiceCoursConseilDeClasse::Declaration(), 10, articles);
}

bool TServiceCoursConseilDeClasse::LireCoursConseil(uint32_t ANumeroCours, TypeCours& ACours) {
    Base()->XiCours()->VerifierArticle(ANumeroCours, false);
    LireCours(ANumeroCours, ACours);
    return ACours.StatutCours == ConseilDeClasse;
}

void TServiceCoursConseilDeClasse::RetirerEtiquettesDuConseil(uint32_t AConseil) {
    TBaseXiBrv* b = Base();
    b->XiConseilDeClasse()->VerifierArticle(AConseil, false);
    TypeConseilDeClasse conseil;
    b->XiConseilDeClasse()->LireArticle(AConseil, conseil);
    const TypeDomaine semaines = b->RequetesSessionsConseil()->DomaineDeLaSession(conseil.NumeroSession);
    const std::vector<uint32_t> genants = b->RequetesConseils()->CoursGenantLeConseil(AConseil);
    if (genants.empty()) return;
    ComPtr<IServiceRelationCoursEtiquette> etiquettes;
    GetServiceRelationCoursEtiquette(GetListeProxiesServices(), etiquettes);
    for (uint32_t c : genants) etiquettes->SupprimerSiCoursNonAnnule(c, semaines.FSemaines);
}

void TServiceCoursConseilDeClasse::Depositionner(uint32_t ANumeroCours, bool AForcerSiVerrouile) {
    TypeCours k;
    if (!LireCoursConseil(ANumeroCours, k) || k.Etat == APoser || (k.Etat == Impose && !AForcerSiVerrouile)) return;
    EnTransaction([&] {
        k.Etat = APoser;
        k.Place = kPlaceConseilNonPlace;
        ModifierCours(ANumeroCours, k);
        RetirerEtiquettesDuConseil(Base()->XiConseilDeClasse()->ConseilDuCours(ANumeroCours));
    });
}

ComPtr<IResultat> TServiceCoursConseilDeClasse::DepositionnerTableau(std::span<const uint32_t> ATableauCours,
                                                                     bool AForcerSiVerrouile,
                                                                     TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCours(), false, ATableauCours, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Depositionner(n, AForcerSiVerrouile); }, false);
    });
    return r;
}

void TServiceCoursConseilDeClasse::ChangerEtat(uint32_t ANumeroCours, TypeEtatCours ADe, TypeEtatCours AVers) {
    TypeCours k;
    if (!LireCoursConseil(ANumeroCours, k) || k.Etat != ADe) return;
    k.Etat = AVers;
    ModifierCours(ANumeroCours, k);
}

void TServiceCoursConseilDeClasse::Deverrouiller(uint32_t ANumeroCours) {
    ChangerEtat(ANumeroCours, Impose, Pose);
}

void TServiceCoursConseilDeClasse::Verrouiller(uint32_t ANumeroCours) {
    ChangerEtat(ANumeroCours, Pose, Impose);
}

void TServiceCoursConseilDeClasse::ModifieEtatPlaceEtDuree(uint32_t ANumeroCours, TypeEtatCours AEtatConseil,
                                                           uint32_t APlace, uint32_t ADuree) {
    // The wire carries any byte for the state: one outside the four would be stored as is.
    if (int64_t(AEtatConseil) > int64_t(TEnumInfo<TypeEtatCours>::Max))
        throw EArgumentInvalide(u"Cours de conseil : état invalide");
    TypeCours k;
    if (!LireCoursConseil(ANumeroCours, k)) return;
    // A council placed past its session's day window or its last place would never be held. A
    // session without its counts (a record an older version or a hand wrote) is not judged.
    if (AEtatConseil == Pose || AEtatConseil == Impose) {
        TBaseXiBrv* b = Base();
        TypeConseilDeClasse conseil;
        TypeSessionConseil session;
        if (b->XiConseilDeClasse()->TryLireArticle(b->XiConseilDeClasse()->ConseilDuCours(ANumeroCours),
                                                   conseil) &&
            b->XiSessionConseil()->TryLireArticle(conseil.NumeroSession, session) && session.DureeParJour != 0 &&
            session.PlacesDansSession != 0 &&
            (uint64_t(APlace % session.DureeParJour) + ADuree > session.DureeParJour ||
             uint64_t(APlace) + ADuree > session.PlacesDansSession))
            throw EArgumentInvalide(u"Cours de conseil : place invalide");
    }
    EnTransaction([&] {
        k.Etat = AEtatConseil;
        k.Place = (AEtatConseil == EnEchec || AEtatConseil == APoser) ? kPlaceConseilNonPlace : APlace;
        k.Duree = ADuree;
        k.DerniereModif = Now();
        ModifierCours(ANumeroCours, k);
        RetirerEtiquettesDuConseil(Base()->XiConseilDeClasse()->ConseilDuCours(ANumeroCours));
    });
}

void TServiceCoursConseilDeClasse::ModifierDerniereModif(uint32_t ANumeroCours, const TDateTime& ADerniereModif) {
    TypeCours k;
    if (!LireCoursConseil(ANumeroCours, k)) return;
    // The course write path stamps every change with the current time: the date asked for is
    // put back on the record it wrote, in the same transaction.
    EnTransaction([&] {
        ModifierCours(ANumeroCours, k);
        TypeCours ecrit;
        LireCours(ANumeroCours, ecrit);
        ecrit.DerniereModif = ADerniereModif;
        Base()->XiCours()->ModifierArticle(ANumeroCours, ecrit);
    });
}
