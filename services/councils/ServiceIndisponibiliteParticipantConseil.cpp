#include "services/councils/ServiceIndisponibiliteParticipantConseil.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_SessionConseil.h"

TLX_CLASS_IMPL(TServiceIndisponibiliteParticipantConseil)

void TServiceIndisponibiliteParticipantConseil::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiIndisponibiliteParticipantConseil* t = b->XiIndisponibiliteParticipantConseil();
    const TDeclarationService& d = IServiceIndisponibiliteParticipantConseil::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d, {{u"ANumeroIndisponibiliteParticipantConseil", t},
                                     {u"ATableauIndisposParticipant", t},
                                     {u"ATableauIndisponibilitesParticipantConseil", t},
                                     {u"ANumeroCree", t},
                                     {u"ANumeroSession", b->XiSessionConseil()}},
                                 {});
    std::vector<TXiClientServeur_*> participants;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeParticipantConseil>()))
        participants = *tables;
    for (const char16_t* m : {u"Creer", u"EnleverAuParticipantConseil", u"AjouterAuParticipantConseil"})
        articles.push_back({m, u"ANumeroParticipant", nullptr, false, u"AGenreParticipant", participants});
    EnregistrerService(d, 10, articles);
}

void TServiceIndisponibiliteParticipantConseil::Creer(uint32_t ANumeroSession, uint32_t APlaceDebut,
                                                      uint32_t APlaceFin, TypeParticipantConseil AGenreParticipant,
                                                      uint32_t ANumeroParticipant, uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreParticipant, PC_Personnel);
    TXiIndisponibiliteParticipantConseil* t = Base()->XiIndisponibiliteParticipantConseil();
    TypeIndisponibiliteParticipantConseil r{};
    t->RemplirArticleDefaut(r);
    r.NumeroSession = ANumeroSession;
    r.PlaceDebut = APlaceDebut;
    r.PlaceFin = APlaceFin;
    r.GenreParticipant = AGenreParticipant;
    r.NumeroParticipant = ANumeroParticipant;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceIndisponibiliteParticipantConseil::ModifierPlaces(uint32_t ANumeroIndisponibiliteParticipantConseil,
                                                               uint32_t APlaceDebut, uint32_t APlaceFin) {
    ModifierLigneLue<TypeIndisponibiliteParticipantConseil>(Base()->XiIndisponibiliteParticipantConseil(),
                                                            ANumeroIndisponibiliteParticipantConseil,
                                                            [&](TypeIndisponibiliteParticipantConseil& r) {
                                                                r.PlaceDebut = APlaceDebut;
                                                                r.PlaceFin = APlaceFin;
                                                            });
}

void TServiceIndisponibiliteParticipantConseil::DecalerSurModification(
    uint32_t ANumeroIndisponibiliteParticipantConseil, int32_t AOffSetDateDebut, int32_t ADureeParJourSession) {
    TBaseXiBrv* b = Base();
    TXiIndisponibiliteParticipantConseil* t = b->XiIndisponibiliteParticipantConseil();
    TypeIndisponibiliteParticipantConseil r{};
    t->LireArticle(ANumeroIndisponibiliteParticipantConseil, r);
    if (AOffSetDateDebut == 0) return;
    // Places are unsigned: a range that would start before the session's first place is cut to
    // it, and one past its last place to that; nothing left of it goes.
    TypeSessionConseil s{};
    b->XiSessionConseil()->TryLireArticle(r.NumeroSession, s);
    const int64_t derniere = s.PlacesDansSession == 0 ? 0 : int64_t(s.PlacesDansSession) - 1;
    TPlagesIndisponibles::TPlage plage{r.PlaceDebut, r.PlaceFin};
    EnTransaction([&] {
        if (TPlagesIndisponibles::Decaler(plage, -int64_t(AOffSetDateDebut) * ADureeParJourSession, derniere))
            ModifierPlaces(ANumeroIndisponibiliteParticipantConseil, plage.first, plage.second);
        else
            Supprimer(ANumeroIndisponibiliteParticipantConseil);
    });
}

ComPtr<IResultat> TServiceIndisponibiliteParticipantConseil::DecalerTableauSurModification(
    std::span<const uint32_t> ATableauIndisposParticipant, int32_t AOffSetDateDebut, int32_t ADureeParJourSession,
    TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiIndisponibiliteParticipantConseil(), false, ATableauIndisposParticipant, AOption,
            CT_ToutesExceptions, [&](uint32_t n) { DecalerSurModification(n, AOffSetDateDebut, ADureeParJourSession); },
            false);
    });
    return r;
}

TPlagesIndisponibles TServiceIndisponibiliteParticipantConseil::PlagesDuParticipant(uint32_t ASession,
                                                                                    TypeParticipantConseil AGenre,
                                                                                    uint32_t AParticipant) {
    TBaseXiBrv* b = Base();
    VerifierEnumeration(AGenre, PC_Personnel);
    b->XiSessionConseil()->VerifierArticle(ASession, true);
    TXiIndisponibiliteParticipantConseil* t = b->XiIndisponibiliteParticipantConseil();
    TPlagesIndisponibles p;
    p.Liste = [=] { return t->IndisponibilitesDuParticipantDansLaSession(AParticipant, AGenre, ASession); };
    p.Lire = [t](uint32_t n) {
        TypeIndisponibiliteParticipantConseil r;
        t->LireArticle(n, r);
        return TPlagesIndisponibles::TPlage{r.PlaceDebut, r.PlaceFin};
    };
    p.Supprimer = [t](uint32_t n) { t->Supprimer(n); };
    p.Creer = [=, this](uint32_t ADebut, uint32_t AFin) {
        uint32_t cree = 0;
        Creer(ASession, ADebut, AFin, AGenre, AParticipant, cree);
    };
    return p;
}

void TServiceIndisponibiliteParticipantConseil::EnleverAuParticipantConseil(uint32_t ANumeroSession,
                                                                            TypeParticipantConseil AGenreParticipant,
                                                                            uint32_t ANumeroParticipant,
                                                                            uint32_t AEffaceDebut, uint32_t AEffaceFin) {
    const TPlagesIndisponibles p = PlagesDuParticipant(ANumeroSession, AGenreParticipant, ANumeroParticipant);
    EnTransaction([&] { p.Retirer(AEffaceDebut, AEffaceFin); });
}

void TServiceIndisponibiliteParticipantConseil::AjouterAuParticipantConseil(uint32_t ANumeroSession,
                                                                            TypeParticipantConseil AGenreParticipant,
                                                                            uint32_t ANumeroParticipant,
                                                                            uint32_t AAjoutDebut, uint32_t AAjoutFin) {
    const TPlagesIndisponibles p = PlagesDuParticipant(ANumeroSession, AGenreParticipant, ANumeroParticipant);
    EnTransaction([&] { p.Ajouter(AAjoutDebut, AAjoutFin); });
}

void TServiceIndisponibiliteParticipantConseil::Supprimer(uint32_t ANumeroIndisponibiliteParticipantConseil) {
    TXiIndisponibiliteParticipantConseil* t = Base()->XiIndisponibiliteParticipantConseil();
    t->VerifierArticle(ANumeroIndisponibiliteParticipantConseil, false);
    EnTransaction([&] { t->Supprimer(ANumeroIndisponibiliteParticipantConseil); });
}

ComPtr<IResultat> TServiceIndisponibiliteParticipantConseil::SupprimerTableau(
    std::span<const uint32_t> ATableauIndisponibilitesParticipantConseil, TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiIndisponibiliteParticipantConseil(), true,
                            ATableauIndisponibilitesParticipantConseil, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}
