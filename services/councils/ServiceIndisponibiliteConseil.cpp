#include "services/councils/ServiceIndisponibiliteConseil.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"

#include <algorithm>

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

// The first unavailability that meets the range is split; the parts of the range beyond it go
// on to the next ones.
void TServiceIndisponibiliteConseil::Retirer(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    TXiIndisponibiliteConseil* t = Base()->XiIndisponibiliteConseil();
    for (uint32_t n : t->IndisponibilitesDuConseil(AConseil)) {
        TypeIndisponibiliteConseil r;
        t->LireArticle(n, r);
        if (AFin < r.PlaceDebut || r.PlaceFin < ADebut) continue;
        const uint32_t d = r.PlaceDebut, f = r.PlaceFin;
        t->Supprimer(n);
        uint32_t cree = 0;
        if (ADebut > d) Creer(AConseil, d, ADebut - 1, cree);
        if (AFin < f) Creer(AConseil, AFin + 1, f, cree);
        if (ADebut < d) Retirer(AConseil, ADebut, d - 1);
        if (f < AFin) Retirer(AConseil, f + 1, AFin);
        return;
    }
}

void TServiceIndisponibiliteConseil::EnleverAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AEffaceDebut,
                                                      uint32_t AEffaceFin) {
    Base()->XiConseilDeClasse()->VerifierArticle(ANumeroConseilDeClasse, false);
    EnTransaction([&] { Retirer(ANumeroConseilDeClasse, AEffaceDebut, AEffaceFin); });
}

void TServiceIndisponibiliteConseil::Ajouter(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    TXiIndisponibiliteConseil* t = Base()->XiIndisponibiliteConseil();
    for (uint32_t n : t->IndisponibilitesDuConseil(AConseil)) {
        TypeIndisponibiliteConseil r;
        t->LireArticle(n, r);
        const bool rencontre = AFin >= r.PlaceDebut && r.PlaceFin >= ADebut;
        const bool touche = uint64_t(AFin) + 1 == r.PlaceDebut || uint64_t(r.PlaceFin) + 1 == ADebut;
        if (!rencontre && !touche) continue;
        const uint32_t a = std::min(ADebut, r.PlaceDebut), b = std::max(AFin, r.PlaceFin);
        if (a == r.PlaceDebut && b == r.PlaceFin) return;
        t->Supprimer(n);
        Ajouter(AConseil, a, b);
        return;
    }
    uint32_t cree = 0;
    Creer(AConseil, ADebut, AFin, cree);
}

void TServiceIndisponibiliteConseil::AjouterAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AAjoutDebut,
                                                      uint32_t AAjoutFin) {
    Base()->XiConseilDeClasse()->VerifierArticle(ANumeroConseilDeClasse, false);
    EnTransaction([&] { Ajouter(ANumeroConseilDeClasse, AAjoutDebut, AAjoutFin); });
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
