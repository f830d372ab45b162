#include "declarations/messaging/ServicesCourriers.h"
#include "services/schoollife/ServiceDossier.h"

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesConvocationsVieScolaire.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"

#include <cmath>

TLX_CLASS_IMPL(TServiceDossier)
TLX_CLASS_IMPL(TServiceElementDossier)

namespace {

// The tables of the records an element names, in the order of the genres.
std::vector<TXiClientServeur_*> TablesDesElementsDeDossier(TBaseXiBrv* ABase) {
    return {ABase->XiAbsenceEleve(),
            ABase->XiRetard(),
            ABase->XiDispense(),
            ABase->XiPunition(),
            ABase->XiSanction(),
            ABase->XiCommunication(),
            ABase->XiConvocationVieScolaire()};
}

// A genre beyond its enumeration would name no table: refused.
void VerifierGenreElementDossier(TypeGenreElementDossier AGenre) {
    if (AGenre > GE_ConvocationVS) TServiceBrivel::LeverContexteIncorrect();
}

// The records that leave with a deleted file: those of its elements that no other file holds.
struct TEnregistrementsDuDossier {
    std::vector<uint32_t> Elements, Punitions, Sanctions, Communications, Convocations;
};

TEnregistrementsDuDossier EnregistrementsDuDossier(TBaseXiBrv* ABase, uint32_t ANumeroDossier) {
    TXiElementDossier* elements = ABase->XiElementDossier();
    TEnregistrementsDuDossier r;
    for (uint32_t n : elements->ElementsDeDossier(ANumeroDossier)) {
        TypeElementDossier e{};
        if (!elements->TryLireArticle(n, e)) continue;
        r.Elements.push_back(n);
        if (e.NumeroElement == 0) continue;
        const uint32_t x = e.NumeroElement;
        auto seulDansCeDossier = [&] {
            return elements->ElementsVersEnregistrement(e.GenreElement, x).size() == 1;
        };
        switch (e.GenreElement) {
        case GE_Punition: {
            TypePunition p{};
            if (seulDansCeDossier() && ABase->XiPunition()->TryLireArticle(x, p) &&
                ABase->XiObjetDossier()->ObjetExigeDossier(p.NumeroObjetDossier))
                r.Punitions.push_back(x);
            break;
        }
        case GE_Sanction:
            if (seulDansCeDossier() && ABase->XiSanction()->Existe(x)) r.Sanctions.push_back(x);
            break;
        case GE_Communication:
            if (seulDansCeDossier() && ABase->XiCommunication()->Existe(x)) r.Communications.push_back(x);
            break;
        case GE_ConvocationVS:
            if (seulDansCeDossier() && ABase->XiConvocationVieScolaire()->Existe(x))
                r.Convocations.push_back(x);
            break;
        default:
            break;
        }
    }
    return r;
}

// The pupil and the day of the record an element names, for the genres other than punishments
// and sanctions; false when the record cannot be read.
bool PupilleEtJourDeLElement(TBaseXiBrv* ABase, TypeGenreElementDossier AGenre, uint32_t ANumero,
                             uint32_t& AEleve, double& AJour) {
    // A place beyond the grid's signed searches has no day.
    auto jourDeLaPlace = [&](uint32_t APlace) {
        return APlace <= uint32_t(INT32_MAX) ? double(ABase->RequetesPlaces()->DateDeLaPlace(int32_t(APlace)))
                                             : 0.0;
    };
    switch (AGenre) {
    case GE_Absence: {
        TypeAbsenceEleve a{};
        if (!ABase->XiAbsenceEleve()->TryLireArticle(ANumero, a)) return false;
        AEleve = a.NumeroEleve;
        AJour = jourDeLaPlace(a.PlaceDebut);
        return true;
    }
    case GE_Retard: {
        TypeRetard r{};
        if (!ABase->XiRetard()->TryLireArticle(ANumero, r)) return false;
        AEleve = r.NumeroEleve;
        AJour = jourDeLaPlace(r.Place);
        return true;
    }
    case GE_Dispense: {
        TypeDispense x{};
        if (!ABase->XiDispense()->TryLireArticle(ANumero, x)) return false;
        AEleve = x.NumeroEleve;
        AJour = double(x.DateDebut);
        return true;
    }
    case GE_Communication: {
        TypeCommunication c{};
        if (!ABase->XiCommunication()->TryLireArticle(ANumero, c)) return false;
        AEleve = c.NumeroEleve;
        AJour = double(c.Date);
        return true;
    }
    case GE_ConvocationVS: {
        TypeConvocationVieScolaire c{};
        if (!ABase->XiConvocationVieScolaire()->TryLireArticle(ANumero, c)) return false;
        AEleve = c.NumeroEleve;
        AJour = double(c.DTConvocation);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

// Files ---------------------------------------------------------------------------------------------

void TServiceDossier::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiDossier* t = b->XiDossier();
    const TDeclarationService& d = IServiceDossier::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroDossier", t},
                                  {u"ATableauDossiers", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroObjetDossier", b->XiObjetDossier()},
                                  {u"ANumeroPersonnel", b->XiPersonnel()},
                                  {u"ANumeroProfesseur", b->XiProfesseur()},
                                  {u"ANumeroLieuDossier", b->XiLieuDossier()},
                                  {u"ANumeroVictime", b->XiActeurDossier()},
                                  {u"ANumeroTemoin", b->XiActeurDossier()}},
                                 {{u"ADossier", t}});
    articles.push_back({u"CreerPourElementDeGenre", u"ANumeroElementDossier", nullptr, false,
                        u"AGenreElementDossier", TablesDesElementsDeDossier(b)});
    EnregistrerService(d, TypesDeClientVieScolaire, articles);
}

template <class F>
void TServiceDossier::ModifierDossierAutorise(uint32_t ANumero, F&& AChangement) {
    TXiDossier* t = Base()->XiDossier();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeDossier>(t, ANumero, std::forward<F>(AChangement));
}

void TServiceDossier::CreerSurModele(TypeDossier& ADossier, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiDossier()->CreerArticle(ADossier);
}

void TServiceDossier::CreerPourElementDeGenre(TypeGenreElementDossier AGenre, uint32_t ANumeroElement,
                                              uint32_t ANumeroObjetDossier, uint32_t ANumeroProfesseur,
                                              uint32_t& ANumeroCree) {
    VerifierGenreElementDossier(AGenre);
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiObjetDossier()->VerifierArticle(ANumeroObjetDossier, false);
        TypeDossier d{};
        b->XiDossier()->RemplirArticleDefaut(d);
        if (AGenre == GE_Punition) {
            // The punishment's own object: the caller's only has to exist.
            b->XiPunition()->VerifierArticle(ANumeroElement, false);
            TypePunition p{};
            b->XiPunition()->LireArticle(ANumeroElement, p);
            d.GenreCategorieDossier = CD_Comportement;
            d.NumeroEleve = p.NumeroEleve;
            d.NumeroObjetDossier = p.NumeroObjetDossier;
            d.DateDossier = p.DateDemande;
            d.Deploye = true;
            d.NumeroProfesseur = ANumeroProfesseur;
        } else if (AGenre == GE_Sanction) {
            b->XiSanction()->VerifierArticle(ANumeroElement, false);
            TypeSanction s{};
            b->XiSanction()->LireArticle(ANumeroElement, s);
            TypeObjetDossier o{};
            b->XiObjetDossier()->LireArticle(ANumeroObjetDossier, o);
            d.GenreCategorieDossier = o.GenreCategorieDossier;
            d.NumeroEleve = s.NumeroEleve;
            d.NumeroObjetDossier = ANumeroObjetDossier;
            d.DateDossier = s.DateDemande;
            d.Deploye = true;
            d.NumeroProfesseur = ANumeroProfesseur;
        } else {
            // The file of another record is its pupil's, under the object asked for and dated on the
            // record's day: the file table requires a pupil and an object, and a blank date would
            // make it a behaviour file a century old, taken by the yearly clearing.
            TablesDesElementsDeDossier(b)[size_t(AGenre)]->VerifierArticle(ANumeroElement, false);
            uint32_t eleve = 0;
            double jour = 0;
            PupilleEtJourDeLElement(b, AGenre, ANumeroElement, eleve, jour);
            TypeObjetDossier o{};
            b->XiObjetDossier()->LireArticle(ANumeroObjetDossier, o);
            d.GenreCategorieDossier = o.GenreCategorieDossier;
            d.NumeroEleve = eleve;
            d.NumeroObjetDossier = ANumeroObjetDossier;
            d.DateDossier = TDateTime(std::trunc(jour));
            d.Deploye = true;
            d.NumeroProfesseur = ANumeroProfesseur;
        }
        CreerSurModele(d, ANumeroCree);
        TypeElementDossier e{};
        b->XiElementDossier()->RemplirArticleDefaut(e);
        e.NumeroDossier = ANumeroCree;
        e.GenreElement = AGenre;
        e.NumeroElement = ANumeroElement;
        e.PublicationWeb = false;
        ComPtr<IServiceElementDossier> elements;
        GetServiceElementDossier(GetListeProxiesServices(), elements);
        uint32_t element = 0;
        elements->CreerSurModele(e, element);
    });
}

void TServiceDossier::Modifier(uint32_t ANumeroDossier, TypeDossier& ADossier) {
    TXiDossier* t = Base()->XiDossier();
    ADossier.Ident = t->IdentDeNumeroVerifie(ANumeroDossier);
    t->ModifierArticle(ANumeroDossier, ADossier);
}

void TServiceDossier::ModifierPublicationWeb(uint32_t ANumeroDossier, bool AEstPublie,
                                             bool APublierLesElementsDuDossier) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        ModifierLigneLue<TypeDossier>(b->XiDossier(), ANumeroDossier,
                                      [&](TypeDossier& d) { d.PublicationWeb = AEstPublie; });
        if (!APublierLesElementsDuDossier) return;
        const std::vector<uint32_t> elements = b->XiElementDossier()->ElementsDeDossier(ANumeroDossier);
        if (elements.empty()) return;
        ComPtr<IServiceElementDossier> service;
        GetServiceElementDossier(GetListeProxiesServices(), service);
        service->ModifierPublicationWebTableau(elements, AEstPublie, OOT_ContinuerSiErreur);
    });
}

void TServiceDossier::ModifierObjetDossier(uint32_t N, uint32_t ANumeroObjetDossier) {
    ModifierDossierAutorise(N, [&](TypeDossier& d) { d.NumeroObjetDossier = ANumeroObjetDossier; });
}

ComPtr<IResultat> TServiceDossier::ModifierObjetDossierTableau(std::span<const uint32_t> ANumeros,
                                                               uint32_t ANumeroObjetDossier,
                                                               TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiDossier(), false, ANumeros, AOption, true,
                                  [&](uint32_t n) { ModifierObjetDossier(n, ANumeroObjetDossier); });
}

void TServiceDossier::ModifierPersonnel(uint32_t N, uint32_t ANumeroPersonnel) {
    ModifierDossierAutorise(N, [&](TypeDossier& d) { d.NumeroPersonnel = ANumeroPersonnel; });
}
void TServiceDossier::ModifierProfesseur(uint32_t N, uint32_t ANumeroProfesseur) {
    ModifierDossierAutorise(N, [&](TypeDossier& d) { d.NumeroProfesseur = ANumeroProfesseur; });
}
void TServiceDossier::ModifierLieu(uint32_t N, uint32_t ANumeroLieuDossier) {
    ModifierDossierAutorise(N, [&](TypeDossier& d) { d.NumeroLieuDossier = ANumeroLieuDossier; });
}
void TServiceDossier::ModifierVictime(uint32_t N, uint32_t ANumeroVictime) {
    ModifierDossierAutorise(N, [&](TypeDossier& d) { d.NumeroVictime = ANumeroVictime; });
}
void TServiceDossier::ModifierTemoin(uint32_t N, uint32_t ANumeroTemoin) {
    ModifierDossierAutorise(N, [&](TypeDossier& d) { d.NumeroTemoin = ANumeroTemoin; });
}
void TServiceDossier::ModifierDeploye(uint32_t N, bool ADeploye) {
    ModifierDossierAutorise(N, [&](TypeDossier& d) { d.Deploye = ADeploye; });
}

ComPtr<IResultat> TServiceDossier::ModifierDeployeTableau(std::span<const uint32_t> ANumeros, bool ADeploye,
                                                          TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiDossier(), false, ANumeros, AOption, true,
                                  [&](uint32_t n) { ModifierDeploye(n, ADeploye); });
}

void TServiceDossier::Supprimer(uint32_t ANumeroDossier) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiDossier()->VerifierArticle(ANumeroDossier, false);
        // The elements go first, so that the owners of the records no longer find this file.
        const TEnregistrementsDuDossier r = EnregistrementsDuDossier(b, ANumeroDossier);
        SupprimerParLeurService<IServiceElementDossier>(*this, r.Elements);
        SupprimerParLeurService<IServicePunition>(*this, r.Punitions);
        SupprimerParLeurService<IServiceSanction>(*this, r.Sanctions);
        SupprimerParLeurService<IServiceCommunication>(*this, r.Communications);
        AppelerSiReferencants<IServiceConvocationVieScolaire>(
            *this, r.Convocations, [&](IServiceConvocationVieScolaire* s) {
                s->SupprimerTableauVS(r.Convocations, OOT_AnnulerSiErreur);
            });
        // What the owners' cascades attached meanwhile.
        SupprimerParLeurService<IServiceElementDossier>(
            *this, b->XiElementDossier()->ElementsDeDossier(ANumeroDossier));
        b->XiDossier()->Supprimer(ANumeroDossier);
    });
}

ComPtr<IResultat> TServiceDossier::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiDossier(), true, ANumeros, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

void TServiceDossier::SupprimerDossiersComportementDePlusDUnAn() {
    const std::vector<uint32_t> anciens = Base()->XiDossier()->DossiersComportementDePlusDUnAn().GetItems();
    if (anciens.empty()) return;
    SupprimerTableau(anciens, OOT_ContinuerSiErreur);
}

// Elements ------------------------------------------------------------------------------------------

void TServiceElementDossier::DeclarerProxies() {
    TXiElementDossier* t = Base()->XiElementDossier();
    const TDeclarationService& d = IServiceElementDossier::Declaration();
    EnregistrerService(
        d, TypesDeClientVieScolaire,
        ParametresArticlesParNom(
            d, {{u"ANumeroElementDossier", t}, {u"ATableauElementsDossier", t}, {u"ANumeroCree", t}},
            {{u"AElementDossier", t}}));
}

void TServiceElementDossier::CreerSurModele(TypeElementDossier& AElementDossier, uint32_t& ANumeroCree) {
    VerifierGenreElementDossier(AElementDossier.GenreElement);
    ANumeroCree = Base()->XiElementDossier()->CreerArticle(AElementDossier);
}

void TServiceElementDossier::ModifierPublicationWeb(uint32_t ANumeroElementDossier, bool AEstPublie) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        TypeElementDossier e{};
        b->XiElementDossier()->LireArticle(ANumeroElementDossier, e);
        e.PublicationWeb = AEstPublie;
        b->XiElementDossier()->ModifierArticle(ANumeroElementDossier, e);
        TypeDossier d{};
        if (!AEstPublie || !b->XiDossier()->TryLireArticle(e.NumeroDossier, d) || d.PublicationWeb) return;
        // The file alone, not its other elements.
        ComPtr<IServiceDossier> dossiers;
        GetServiceDossier(GetListeProxiesServices(), dossiers);
        dossiers->ModifierPublicationWeb(e.NumeroDossier, true, false);
    });
}

ComPtr<IResultat> TServiceElementDossier::ModifierPublicationWebTableau(std::span<const uint32_t> ANumeros,
                                                                        bool AEstPublie,
                                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiElementDossier(), false, ANumeros, AOption, true,
                                  [&](uint32_t n) { ModifierPublicationWeb(n, AEstPublie); });
}

void TServiceElementDossier::Supprimer(uint32_t ANumeroElementDossier) {
    TXiElementDossier* t = Base()->XiElementDossier();
    EnTransaction([&] {
        t->VerifierArticle(ANumeroElementDossier, false);
        t->Supprimer(ANumeroElementDossier);
    });
}

ComPtr<IResultat> TServiceElementDossier::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiElementDossier(), true, ANumeros, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
