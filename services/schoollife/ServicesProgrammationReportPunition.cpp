#include "services/schoollife/ServicesProgrammationReportPunition.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"

TLX_CLASS_IMPL(TServiceProgrammationPunition)
TLX_CLASS_IMPL(TServiceReportPunition)

namespace {

// A state beyond its enumeration would be stored as a value no reader knows.
void VerifierEtatExecutionPunition(Type3Etats AEtat) {
    if (AEtat > TE_Non) TServiceBrivel::LeverContexteIncorrect();
}

} // namespace

// Schedules ---------------------------------------------------------------------------------------

void TServiceProgrammationPunition::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiProgrammationPunition* t = b->XiProgrammationPunition();
    const TDeclarationService& d = IServiceProgrammationPunition::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroProgrammationPunition", t},
                                                 {u"ATableauProgrammationsPunition", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroPunition", b->XiPunition()},
                                                 {u"ANumeroLieu", b->XiLieuDossier()},
                                                 {u"ANumeroPersonnelSurveillant", b->XiPersonnel()},
                                                 {u"ANumeroProfesseurSurveillant", b->XiProfesseur()},
                                                 {u"ANumeroReportPunition", b->XiReportPunition()}},
                                                {{u"AProgrammationPunition", t}}));
}

template <class F>
void TServiceProgrammationPunition::ModifierProgrammation(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeProgrammationPunition>(Base()->XiProgrammationPunition(), ANumero,
                                                std::forward<F>(AChangement));
}

void TServiceProgrammationPunition::CreerSurModele(TypeProgrammationPunition& AProgrammationPunition,
                                                   uint32_t& ANumeroCree) {
    EnTransaction(
        [&] { ANumeroCree = Base()->XiProgrammationPunition()->CreerArticle(AProgrammationPunition); });
}

void TServiceProgrammationPunition::Creer(uint32_t ANumeroPunition, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiPunition()->VerifierArticle(ANumeroPunition, false);
        TypeProgrammationPunition p{};
        b->XiProgrammationPunition()->RemplirArticleDefaut(p);
        p.NumeroPunition = ANumeroPunition;
        ANumeroCree = b->XiProgrammationPunition()->CreerArticle(p);
    });
}

void TServiceProgrammationPunition::ModifierDateExecution(uint32_t N, const TDateTime& ADateExecution) {
    ModifierProgrammation(N, [&](TypeProgrammationPunition& p) { p.DateExecution = ADateExecution; });
}
void TServiceProgrammationPunition::ModifierPlaceExecution(uint32_t N, uint32_t APlaceExecution) {
    ModifierProgrammation(N, [&](TypeProgrammationPunition& p) { p.PlaceExecution = APlaceExecution; });
}
void TServiceProgrammationPunition::ModifierDureeExecution(uint32_t N, const TypeDuree& ADureeExecution) {
    ModifierProgrammation(N, [&](TypeProgrammationPunition& p) { p.DureeExecution = ADureeExecution; });
}
void TServiceProgrammationPunition::ModifierLieu(uint32_t N, uint32_t ANumeroLieu) {
    Base()->XiLieuDossier()->VerifierArticle(ANumeroLieu, true);
    ModifierProgrammation(N, [&](TypeProgrammationPunition& p) { p.NumeroLieuDossier = ANumeroLieu; });
}
void TServiceProgrammationPunition::ModifierSurveillants(uint32_t N, uint32_t ANumeroPersonnelSurveillant,
                                                         uint32_t ANumeroProfesseurSurveillant) {
    VerifierModificationAutorisee(Base()->XiProgrammationPunition(), N);
    ModifierProgrammation(N, [&](TypeProgrammationPunition& p) {
        p.NumeroPersonnelSurveillant = ANumeroPersonnelSurveillant;
        p.NumeroProfesseurSurveillant = ANumeroProfesseurSurveillant;
    });
}
ComPtr<IResultat> TServiceProgrammationPunition::ModifierSurveillantsTableau(
    std::span<const uint32_t> N, uint32_t ANumeroPersonnelSurveillant, uint32_t ANumeroProfesseurSurveillant,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(
        *this, Base()->XiProgrammationPunition(), false, N, AOption, true, [&](uint32_t n) {
            ModifierSurveillants(n, ANumeroPersonnelSurveillant, ANumeroProfesseurSurveillant);
        });
}
void TServiceProgrammationPunition::ModifierDateRealisation(uint32_t N, const TDateTime& ADateRealisation) {
    // A realisation date records the execution as done; clearing it leaves the state as it was.
    ModifierProgrammation(N, [&](TypeProgrammationPunition& p) {
        p.DateRealisation = ADateRealisation;
        if (double(ADateRealisation) > 0) p.Etat = TE_Oui;
    });
}
void TServiceProgrammationPunition::ModifierEtat(uint32_t N, Type3Etats AEtat) {
    VerifierEtatExecutionPunition(AEtat);
    ModifierProgrammation(N, [&](TypeProgrammationPunition& p) { p.Etat = AEtat; });
}
void TServiceProgrammationPunition::ModifierCommentaire(uint32_t N, const String& ACommentaire) {
    ModifierProgrammation(N, [&](TypeProgrammationPunition& p) { p.Commentaire = ACommentaire; });
}
void TServiceProgrammationPunition::ModifierReportPunition(uint32_t N, uint32_t ANumeroReportPunition) {
    TBaseXiBrv* b = Base();
    TXiProgrammationPunition* t = b->XiProgrammationPunition();
    EnTransaction([&] {
        VerifierModificationAutorisee(t, N);
        uint32_t remplace = 0;
        ModifierProgrammation(N, [&](TypeProgrammationPunition& p) {
            remplace = p.NumeroReportPunition;
            p.NumeroReportPunition = ANumeroReportPunition;
        });
        // A session postponed again: the postponement it replaces belongs to nobody any more and
        // would outlive the punishment, so it goes with the change unless another schedule still
        // names it. Unlinking (0) keeps it: the postponement's own deletion unlinks that way.
        if (remplace == 0 || ANumeroReportPunition == 0 || remplace == ANumeroReportPunition) return;
        if (!b->XiReportPunition()->Existe(remplace) || !t->ProgrammationsDeReport(remplace).empty()) return;
        ComPtr<IServiceReportPunition> reports;
        GetServiceReportPunition(GetListeProxiesServices(), reports);
        reports->Supprimer(remplace);
    });
}

void TServiceProgrammationPunition::Supprimer(uint32_t N) {
    TXiProgrammationPunition* t = Base()->XiProgrammationPunition();
    EnTransaction([&] {
        t->VerifierArticle(N, false);
        TypeProgrammationPunition p{};
        if (!t->TryLireArticle(N, p)) return;
        if (p.NumeroReportPunition != 0) {
            ComPtr<IServiceReportPunition> reports;
            GetServiceReportPunition(GetListeProxiesServices(), reports);
            reports->Supprimer(p.NumeroReportPunition);
        }
        t->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceProgrammationPunition::SupprimerTableau(std::span<const uint32_t> N,
                                                                  TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiProgrammationPunition(), true, N, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Postponements -----------------------------------------------------------------------------------

void TServiceReportPunition::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiReportPunition* t = b->XiReportPunition();
    const TDeclarationService& d = IServiceReportPunition::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroReportPunition", t},
                                                 {u"ATableauReportsPunition", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroLieu", b->XiLieuDossier()},
                                                 {u"ANumeroPersonnelSurveillant", b->XiPersonnel()},
                                                 {u"ANumeroProfesseurSurveillant", b->XiProfesseur()}},
                                                {{u"AReportPunition", t}}));
}

template <class F>
void TServiceReportPunition::ModifierReport(uint32_t ANumero, F&& AChangement) {
    TXiReportPunition* t = Base()->XiReportPunition();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeReportPunition>(t, ANumero, std::forward<F>(AChangement));
}

void TServiceReportPunition::CreerSurModele(TypeReportPunition& AReportPunition, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiReportPunition()->CreerArticle(AReportPunition); });
}

void TServiceReportPunition::Creer(const TDateTime& ADateReport, uint32_t& ANumeroCree) {
    TXiReportPunition* t = Base()->XiReportPunition();
    EnTransaction([&] {
        TypeReportPunition r{};
        t->RemplirArticleDefaut(r);
        r.DateReport = ADateReport;
        ANumeroCree = t->CreerArticle(r);
    });
}

void TServiceReportPunition::ModifierDateReport(uint32_t N, const TDateTime& ADateReport) {
    ModifierReport(N, [&](TypeReportPunition& r) { r.DateReport = ADateReport; });
}
void TServiceReportPunition::ModifierPlace(uint32_t N, uint32_t APlaceReport) {
    ModifierReport(N, [&](TypeReportPunition& r) { r.PlaceReport = APlaceReport; });
}
void TServiceReportPunition::ModifierLieu(uint32_t N, uint32_t ANumeroLieu) {
    ModifierReport(N, [&](TypeReportPunition& r) { r.NumeroLieuDossier = ANumeroLieu; });
}
void TServiceReportPunition::ModifierSurveillants(uint32_t N, uint32_t ANumeroPersonnelSurveillant,
                                                  uint32_t ANumeroProfesseurSurveillant) {
    ModifierReport(N, [&](TypeReportPunition& r) {
        r.NumeroPersonnelSurveillant = ANumeroPersonnelSurveillant;
        r.NumeroProfesseurSurveillant = ANumeroProfesseurSurveillant;
    });
}
ComPtr<IResultat> TServiceReportPunition::ModifierSurveillantsTableau(std::span<const uint32_t> N,
                                                                      uint32_t ANumeroPersonnelSurveillant,
                                                                      uint32_t ANumeroProfesseurSurveillant,
                                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(
        *this, Base()->XiReportPunition(), false, N, AOption, true, [&](uint32_t n) {
            ModifierSurveillants(n, ANumeroPersonnelSurveillant, ANumeroProfesseurSurveillant);
        });
}
void TServiceReportPunition::ModifierEtat(uint32_t N, Type3Etats AEtat) {
    VerifierEtatExecutionPunition(AEtat);
    ModifierReport(N, [&](TypeReportPunition& r) { r.Etat = AEtat; });
}

void TServiceReportPunition::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        VerifierSuppressionAutorisee(b->XiReportPunition(), N);
        // Every schedule that names the postponement loses it first, through its service.
        const std::vector<uint32_t> programmations = b->XiProgrammationPunition()->ProgrammationsDeReport(N);
        const auto delier = [&](IServiceProgrammationPunition* s) {
            for (uint32_t p : programmations) s->ModifierReportPunition(p, 0);
        };
        AppelerSiReferencants<IServiceProgrammationPunition>(*this, programmations, delier);
        b->XiReportPunition()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceReportPunition::SupprimerTableau(std::span<const uint32_t> N,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiReportPunition(), true, N, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
