#include "services/schoollife/ServicesReferencesDossier.h"

#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesConvocationsVieScolaire.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/schoollife/ServiceDossier.h"
#include "services/teaching/LiensModifies.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "tables/schoollife/TableBrv_Sanction.h"

TLX_CLASS_IMPL(TServiceActeurDossier)
TLX_CLASS_IMPL(TServiceLieuDossier)
TLX_CLASS_IMPL(TServiceObjetDossier)

namespace {

// The file service, for the files that name a deleted actor or place.
ComPtr<IServiceDossier> ServiceDossierDesReferences(const TServicesBase& AService) {
    ComPtr<IServiceDossier> s;
    GetServiceDossier(AService.GetListeProxiesServices(), s);
    return s;
}

// The written record carries the stored ident, whatever the caller's holds.
template <class T, class Table>
void EcrireReferenceDossierAvecIdentStocke(Table* ATable, uint32_t ANumero, T& ARecord) {
    ARecord.Ident = ATable->IdentDeNumeroVerifie(ANumero);
    ATable->ModifierArticle(ANumero, ARecord);
}

} // namespace

// Actors --------------------------------------------------------------------------------------------

void TServiceActeurDossier::DeclarerProxies() {
    TXiActeurDossier* t = Base()->XiActeurDossier();
    const TDeclarationService& d = IServiceActeurDossier::Declaration();
    EnregistrerService(
        d, TypesDeClientVieScolaire,
        ParametresArticlesParNom(
            d, {{u"ANumeroActeurDossier", t}, {u"ATableauActeursDossier", t}, {u"ANumeroCree", t}},
            {{u"AActeurDossier", t}}));
}

void TServiceActeurDossier::Creer(TypeActeurDossier& AActeurDossier, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiActeurDossier()->CreerArticle(AActeurDossier);
}

void TServiceActeurDossier::Modifier(uint32_t N, TypeActeurDossier& AActeurDossier) {
    EcrireReferenceDossierAvecIdentStocke(Base()->XiActeurDossier(), N, AActeurDossier);
}

void TServiceActeurDossier::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    b->XiActeurDossier()->VerifierArticle(N, false);
    EnTransaction([&] {
        const std::vector<uint32_t> victimes = b->XiDossier()->DossiersDeVictime(N);
        const std::vector<uint32_t> temoins = b->XiDossier()->DossiersDeTemoin(N);
        if (!victimes.empty() || !temoins.empty()) {
            ComPtr<IServiceDossier> dossiers = ServiceDossierDesReferences(*this);
            for (uint32_t d : victimes) dossiers->ModifierVictime(d, 0);
            for (uint32_t d : temoins) dossiers->ModifierTemoin(d, 0);
        }
        b->XiActeurDossier()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceActeurDossier::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                          TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiActeurDossier(), true, ANumeros, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Places --------------------------------------------------------------------------------------------

void TServiceLieuDossier::DeclarerProxies() {
    TXiLieuDossier* t = Base()->XiLieuDossier();
    const TDeclarationService& d = IServiceLieuDossier::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(
                           d, {{u"ANumeroLieuDossier", t}, {u"ATableauLieuxDossier", t}, {u"ANumeroCree", t}},
                           {{u"ALieuDossier", t}}));
}

void TServiceLieuDossier::CreerSurModele(TypeLieuDossier& ALieuDossier, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiLieuDossier()->CreerArticle(ALieuDossier);
}

void TServiceLieuDossier::Creer(TypeGenreLieuDossier AGenreLieu, const String& ANom, uint32_t& ANumeroCree) {
    if (AGenreLieu > LD_VieScolaire) LeverContexteIncorrect();
    TypeLieuDossier l{};
    Base()->XiLieuDossier()->RemplirArticleDefaut(l);
    l.GenreLieu = AGenreLieu;
    l.Nom = ANom;
    CreerSurModele(l, ANumeroCree);
}

void TServiceLieuDossier::ModifierSurModele(uint32_t N, TypeLieuDossier& ALieuDossier) {
    EcrireReferenceDossierAvecIdentStocke(Base()->XiLieuDossier(), N, ALieuDossier);
}

void TServiceLieuDossier::ModifierNom(uint32_t N, const String& ANom) {
    ModifierLigneLue<TypeLieuDossier>(Base()->XiLieuDossier(), N, [&](TypeLieuDossier& l) { l.Nom = ANom; });
}

void TServiceLieuDossier::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    b->XiLieuDossier()->VerifierArticle(N, false);
    EnTransaction([&] {
        const std::vector<uint32_t> dossiers = b->XiDossier()->DossiersDeLieu(N);
        if (!dossiers.empty()) {
            ComPtr<IServiceDossier> service = ServiceDossierDesReferences(*this);
            for (uint32_t d : dossiers) service->ModifierLieu(d, 0);
        }
        const std::vector<uint32_t> programmations = b->XiProgrammationPunition()->ProgrammationsDeLieu(N);
        if (!programmations.empty()) {
            ComPtr<IServiceProgrammationPunition> service;
            GetServiceProgrammationPunition(GetListeProxiesServices(), service);
            for (uint32_t p : programmations) service->ModifierLieu(p, 0);
        }
        const std::vector<uint32_t> reports = b->XiReportPunition()->ReportsDeLieu(N);
        if (!reports.empty()) {
            ComPtr<IServiceReportPunition> service;
            GetServiceReportPunition(GetListeProxiesServices(), service);
            for (uint32_t r : reports) service->ModifierLieu(r, 0);
        }
        if (TXiSuiviStage* suivis = b->XiSuiviStage()) {
            const std::vector<uint32_t> duLieu = suivis->SuivisDuLieu(N);
            AppelerSiReferencants<IServiceSuiviStage>(*this, duLieu, [&](IServiceSuiviStage* s) {
                for (uint32_t n : duLieu) s->ModifierLieuDossier(n, 0);
            });
        }
        b->XiLieuDossier()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceLieuDossier::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiLieuDossier(), true, ANumeros, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Objects -------------------------------------------------------------------------------------------

void TServiceObjetDossier::DeclarerProxies() {
    TXiObjetDossier* t = Base()->XiObjetDossier();
    const TDeclarationService& d = IServiceObjetDossier::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(
                           d,
                           {{u"ANumeroObjetDossier", t}, {u"ATableauObjetsDossier", t}, {u"ANumeroCree", t}},
                           {{u"AObjetDossier", t}}));
}

void TServiceObjetDossier::Creer(TypeObjetDossier& AObjetDossier, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiObjetDossier()->CreerArticle(AObjetDossier);
}

void TServiceObjetDossier::Modifier(uint32_t N, TypeObjetDossier& AObjetDossier) {
    TXiObjetDossier* t = Base()->XiObjetDossier();
    if (!t->EstModifiable(N)) return;
    EcrireReferenceDossierAvecIdentStocke(t, N, AObjetDossier);
}

void TServiceObjetDossier::ModifierCouleur(uint32_t N, TColor AColor) {
    TXiObjetDossier* t = Base()->XiObjetDossier();
    if (!t->EstModifiable(N)) return;
    ModifierLigneLue<TypeObjetDossier>(t, N, [&](TypeObjetDossier& o) { o.Couleur = AColor; });
}

void TServiceObjetDossier::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    if (!b->XiObjetDossier()->EstSupprimable(N)) return;
    EnTransaction([&] {
        b->XiObjetDossier()->VerifierArticle(N, false);
        // Each list is read after the step before: a file's deletion may take punishments with it.
        SupprimerParLeurService<IServiceDossier>(*this, b->XiDossier()->DossiersDObjet(N));
        SupprimerParLeurService<IServicePunition>(*this, b->XiPunition()->PunitionsDObjetDossier(N));
        SupprimerParLeurService<IServiceSanction>(*this, b->XiSanction()->SanctionsDObjetDossier(N));
        if (TXiSuiviStage* suivis = b->XiSuiviStage())
            SupprimerParLeurService<IServiceSuiviStage>(*this, suivis->SuivisDeLObjet(N));
        const std::vector<uint32_t> convocations = b->XiConvocationVieScolaire()->ConvocationsDObjet(N);
        AppelerSiReferencants<IServiceConvocationVieScolaire>(
            *this, convocations, [&](IServiceConvocationVieScolaire* s) {
                s->SupprimerTableauVS(convocations, OOT_AnnulerSiErreur);
            });
        b->XiObjetDossier()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceObjetDossier::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                         TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    return ExecuterTableauParElement(Base()->XiObjetDossier(), true, ANumeros, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}
