#include "services/councils/ServiceIndisponibiliteConseil.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"


TLX_CLASS_IMPL(TServiceIndisponibiliteConseil)

void TServiceIndisponibiliteConseil::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiIndisponibiliteConseil* t = b->XiIndisponibiliteConseil();
    const TDeclarationService& d = IServiceIndisponibiliteConseil::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroIndisponibiliteConseil", t},
                                                 {u"ATableauIndisponibilitesConseil", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroConseil", b->XiConseilDeClasse()},
                                                 {u"ANumeroConseilDeClasse", b->XiConseilDeClasse()}},
                                                {{u"AIndisponibiliteConseil", t}}));
}

void TServiceIndisponibiliteConseil::CreerSurModele(TypeIndisponibiliteConseil& AIndisponibiliteConseil,
                                                    uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiIndisponibiliteConseil()->CreerArticle(AIndisponibiliteConseil);
}

void TServiceIndisponibiliteConseil::Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut, uint32_t APlaceFin,
                                           uint32_t& ANumeroCree) {
    TXiIndisponibiliteConseil* t = Base()->XiIndisponibiliteConseil();
    TypeIndisponibiliteConseil r{};
    t->RemplirArticleDefaut(r);
    r.NumeroConseil = ANumeroConseil;
    r.PlaceDebut = APlaceDebut;
    r.PlaceFin = APlaceFin;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceIndisponibiliteConseil::ModifierPlaces(uint32_t ANumeroIndisponibiliteConseil,
                                                    uint32_t APlaceDebut, uint32_t APlaceFin) {
    ModifierLigneLue<TypeIndisponibiliteConseil>(Base()->XiIndisponibiliteConseil(),
                                                 ANumeroIndisponibiliteConseil,
                                                 [&](TypeIndisponibiliteConseil& r) {
                                                     r.PlaceDebut = APlaceDebut;
                                                     r.PlaceFin = APlaceFin;
                                                 });
}

ComPtr<IResultat> TServiceIndisponibiliteConseil::ModifierPlacesTableau(
    std::span<const uint32_t> ATableauIndisponibilitesConseil, uint32_t APlaceDebut, uint32_t APlaceFin,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiIndisponibiliteConseil(), false, ATableauIndisponibilitesConseil, AOption,
            CT_ToutesExceptions, [&](uint32_t n) { ModifierPlaces(n, APlaceDebut, APlaceFin); }, false);
    });
    return r;
}

TPlagesIndisponibles TServiceIndisponibiliteConseil::PlagesDuConseil(uint32_t AConseil) {
    TXiIndisponibiliteConseil* t = Base()->XiIndisponibiliteConseil();
    TPlagesIndisponibles p;
    p.Liste = [t, AConseil] { return t->IndisponibilitesDuConseil(AConseil); };
    p.Lire = [t](uint32_t n) {
        TypeIndisponibiliteConseil r;
        t->LireArticle(n, r);
        return TPlagesIndisponibles::TPlage{r.PlaceDebut, r.PlaceFin};
    };
    p.Supprimer = [t](uint32_t n) { t->Supprimer(n); };
    p.Creer = [this, AConseil](uint32_t ADebut, uint32_t AFin) {
        uint32_t cree = 0;
        Creer(AConseil, ADebut, AFin, cree);
    };
    return p;
}

void TServiceIndisponibiliteConseil::EnleverAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AEffaceDebut,
                                                      uint32_t AEffaceFin) {
    Base()->XiConseilDeClasse()->VerifierArticle(ANumeroConseilDeClasse, false);
    EnTransaction([&] { PlagesDuConseil(ANumeroConseilDeClasse).Retirer(AEffaceDebut, AEffaceFin); });
}

void TServiceIndisponibiliteConseil::AjouterAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AAjoutDebut,
                                                      uint32_t AAjoutFin) {
    Base()->XiConseilDeClasse()->VerifierArticle(ANumeroConseilDeClasse, false);
    EnTransaction([&] { PlagesDuConseil(ANumeroConseilDeClasse).Ajouter(AAjoutDebut, AAjoutFin); });
}

void TServiceIndisponibiliteConseil::Supprimer(uint32_t ANumeroIndisponibiliteConseil) {
    TXiIndisponibiliteConseil* t = Base()->XiIndisponibiliteConseil();
    t->VerifierArticle(ANumeroIndisponibiliteConseil, false);
    t->Supprimer(ANumeroIndisponibiliteConseil);
}

ComPtr<IResultat>
TServiceIndisponibiliteConseil::SupprimerTableau(std::span<const uint32_t> ATableauIndisponibilitesConseil,
                                                 TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiIndisponibiliteConseil(), true, ATableauIndisponibilitesConseil, AOption,
            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}
