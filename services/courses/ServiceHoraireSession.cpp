#include "services/courses/ServiceHoraireSession.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/common/ExceptionsServices.h"

TLX_CLASS_IMPL(TServiceHoraireSession)

namespace {
// The wire carries any byte for the position: one outside start and end would be stored as is.
void VerifierPositionHoraireSession(TypePositionPlage APosition) {
    if (int64_t(APosition) < int64_t(TEnumInfo<TypePositionPlage>::Min) ||
        int64_t(APosition) > int64_t(TEnumInfo<TypePositionPlage>::Max))
        throw EArgumentInvalide(u"Horaire de session : position dans la plage invalide");
}
} // namespace

void TServiceHoraireSession::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiHoraireSession* t = b->XiHoraireSession();
    EnregistrerService(IServiceHoraireSession::Declaration(), 10,
                       {{u"CreerSurModele", u"AHoraireSession", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroSession", b->XiSessionConseil()},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierHoraire", u"ANumeroHoraireSession", t},
                        {u"Supprimer", u"ANumeroHoraireSession", t},
                        {u"SupprimerTableau", u"ATableauHorairesSession.Elements", t}});
}

void TServiceHoraireSession::CreerSurModele(TypeHoraireSession& AHoraireSession, uint32_t& ANumeroCree) {
    VerifierPositionHoraireSession(AHoraireSession.PositionPlage);
    ANumeroCree = Base()->XiHoraireSession()->CreerArticle(AHoraireSession);
}

void TServiceHoraireSession::Creer(uint32_t ANumeroSession, uint32_t APlaceDansJour, TypePositionPlage APositionPlage,
                                   const TDateTime& AHoraire, uint32_t& ANumeroCree) {
    VerifierPositionHoraireSession(APositionPlage);
    TXiHoraireSession* t = Base()->XiHoraireSession();
    TypeHoraireSession h{};
    t->RemplirArticleDefaut(h);
    h.NumeroSession = ANumeroSession;
    h.PlaceDansJour = APlaceDansJour;
    h.PositionPlage = APositionPlage;
    h.Horaire = AHoraire;
    ANumeroCree = t->CreerArticle(h);
}

void TServiceHoraireSession::ModifierHoraire(uint32_t ANumeroHoraireSession, const TDateTime& AHoraire) {
    TXiHoraireSession* t = Base()->XiHoraireSession();
    TypeHoraireSession h;
    t->LireArticle(ANumeroHoraireSession, h);
    h.Horaire = AHoraire;
    t->ModifierArticle(ANumeroHoraireSession, h);
}

void TServiceHoraireSession::Supprimer(uint32_t ANumeroHoraireSession) {
    TXiHoraireSession* t = Base()->XiHoraireSession();
    t->VerifierArticle(ANumeroHoraireSession, false);
    t->Supprimer(ANumeroHoraireSession);
}

ComPtr<IResultat> TServiceHoraireSession::SupprimerTableau(std::span<const uint32_t> ATableauHorairesSession,
                                                           TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiHoraireSession(), true, ATableauHorairesSession, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
