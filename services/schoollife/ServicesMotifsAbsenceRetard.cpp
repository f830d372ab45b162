#include "services/schoollife/ServicesMotifsAbsenceRetard.h"

#include "declarations/studentlife/ServicesRepasInternat.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/remaining/TableBrv_AbsenceFormatGEP.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_SMSType.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceMotifAbsenceEleve)
TLX_CLASS_IMPL(TServiceMotifRetard)

namespace {

// The national-file rows of the genre that name the reason are left without one, through their
// service, nothing else of them changed.
void DetacherAbsencesFormatGEPDuMotif(const TServicesBase& AService, TBaseXiBrv* ABase, uint32_t AMotif,
                                      TypeGenreAbsence AGenre) {
    const std::vector<uint32_t> gep = ABase->XiAbsenceFormatGEP()->AbsencesFormatGEPDuMotif(AMotif, AGenre);
    if (gep.empty()) return;
    ComPtr<IServiceAbsenceFormatGEP> service;
    GetServiceAbsenceFormatGEP(AService.GetListeProxiesServices(), service);
    for (uint32_t n : gep) {
        TypeAbsenceFormatGEP a;
        ABase->XiAbsenceFormatGEP()->LireArticle(n, a);
        a.NumeroMotif = 0;
        service->Modifier(n, a);
    }
}

// The reasons' own numbers and records, the templates they name.
template <class I>
std::vector<TServiceBrivel::TParametreArticle>
ParametresMotifsVieScolaire(TBaseXiBrv* ABase, TXiClientServeur_* ATable, const char16_t* ANumero,
                            const char16_t* ALigne) {
    return ParametresArticlesParNom(I::Declaration(),
                                    {{ANumero, ATable},
                                     {u"ATableauMotifs", ATable},
                                     {u"ANumeroCree", ATable},
                                     {u"ANumeroLettreType", ABase->XiLettreType()},
                                     {u"ANumeroSMSType", ABase->XiSMSType()}},
                                    {{ALigne, ATable}});
}

} // namespace

// Absence reasons -----------------------------------------------------------------------------------

void TServiceMotifAbsenceEleve::DeclarerProxies() {
    EnregistrerService(
        IServiceMotifAbsenceEleve::Declaration(), TypesDeClientVieScolaire,
        ParametresMotifsVieScolaire<IServiceMotifAbsenceEleve>(
            Base(), Base()->XiMotifAbsenceEleve(), u"ANumeroMotifAbsenceEleve", u"AMotifAbsenceEleve"));
}

void TServiceMotifAbsenceEleve::CreerSurModele(TypeMotifAbsenceEleve& AMotif, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiMotifAbsenceEleve()->CreerArticle(AMotif);
}

void TServiceMotifAbsenceEleve::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeMotifAbsenceEleve m{};
    Base()->XiMotifAbsenceEleve()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    CreerSurModele(m, ANumeroCree);
}

void TServiceMotifAbsenceEleve::Modifier(uint32_t N, TypeMotifAbsenceEleve& AMotif) {
    TXiMotifAbsenceEleve* t = Base()->XiMotifAbsenceEleve();
    t->VerifierArticle(N, false);
    TypeMotifAbsenceEleve r = AMotif;
    r.Ident = t->IdentDeNumero(N);
    t->ModifierArticle(N, r);
}

void TServiceMotifAbsenceEleve::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    Base()->XiLettreType()->VerifierArticle(ANumeroLettreType, true);
    ModifierLigneLue<TypeMotifAbsenceEleve>(Base()->XiMotifAbsenceEleve(), N, [&](TypeMotifAbsenceEleve& m) {
        m.NumeroLettreType = ANumeroLettreType;
    });
}

ComPtr<IResultat> TServiceMotifAbsenceEleve::ModifierLettreTypeTableau(std::span<const uint32_t> N,
                                                                       uint32_t ANumeroLettreType,
                                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiMotifAbsenceEleve(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}

void TServiceMotifAbsenceEleve::ModifierDispense(uint32_t N, bool ADispense) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        ModifierLigneLue<TypeMotifAbsenceEleve>(b->XiMotifAbsenceEleve(), N,
                                                [&](TypeMotifAbsenceEleve& m) { m.Dispense = ADispense; });
        std::vector<uint32_t> absences = b->XiAbsenceEleve()->AbsencesDeMotif(N);
        if (absences.empty()) return;
        std::sort(absences.begin(), absences.end());
        ComPtr<IServiceAbsenceEleve> service;
        GetServiceAbsenceEleve(GetListeProxiesServices(), service);
        for (uint32_t a : absences)
            service->ModifierDJBulletin(a, uint32_t(b->RequetesAbsenceEleve()->DecompteAbsence(a)));
    });
}

void TServiceMotifAbsenceEleve::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    Base()->XiSMSType()->VerifierArticle(ANumeroSMSType, true);
    ModifierLigneLue<TypeMotifAbsenceEleve>(Base()->XiMotifAbsenceEleve(), N, [&](TypeMotifAbsenceEleve& m) {
        m.NumeroSMSType = ANumeroSMSType;
    });
}

ComPtr<IResultat> TServiceMotifAbsenceEleve::ModifierSMSTypeTableau(std::span<const uint32_t> N,
                                                                    uint32_t ANumeroSMSType,
                                                                    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiMotifAbsenceEleve(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}

void TServiceMotifAbsenceEleve::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    b->XiMotifAbsenceEleve()->VerifierArticle(N, false);
    EnTransaction([&] {
        const std::vector<uint32_t> absences = b->XiAbsenceEleve()->AbsencesDeMotif(N);
        if (!absences.empty()) {
            ComPtr<IServiceAbsenceEleve> service;
            GetServiceAbsenceEleve(GetListeProxiesServices(), service);
            for (uint32_t n : absences) {
                TypeAbsenceEleve a;
                b->XiAbsenceEleve()->LireArticle(n, a);
                a.NumeroMotif = 0;
                service->Modifier(n, a);
            }
        }
        DetacherAbsencesFormatGEPDuMotif(*this, b, N, T_Absence);
        const std::vector<uint32_t> internat = b->XiAbsenceInternat()->AbsencesInternatDeMotif(N);
        if (!internat.empty()) {
            ComPtr<IServiceAbsenceInternat> service;
            GetServiceAbsenceInternat(GetListeProxiesServices(), service);
            service->ModifierMotifTableau(internat, 0, OOT_AnnulerSiErreur);
        }
        b->XiMotifAbsenceEleve()->Supprimer(N);
    });
}

// Lateness reasons ----------------------------------------------------------------------------------

void TServiceMotifRetard::DeclarerProxies() {
    EnregistrerService(IServiceMotifRetard::Declaration(), TypesDeClientVieScolaire,
                       ParametresMotifsVieScolaire<IServiceMotifRetard>(
                           Base(), Base()->XiMotifRetard(), u"ANumeroMotifRetard", u"AMotifRetard"));
}

void TServiceMotifRetard::CreerSurModele(TypeMotifRetard& AMotif, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiMotifRetard()->CreerArticle(AMotif);
}

void TServiceMotifRetard::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeMotifRetard m{};
    Base()->XiMotifRetard()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    CreerSurModele(m, ANumeroCree);
}

void TServiceMotifRetard::Modifier(uint32_t N, TypeMotifRetard& AMotif) {
    TXiMotifRetard* t = Base()->XiMotifRetard();
    t->VerifierArticle(N, false);
    TypeMotifRetard r = AMotif;
    r.Ident = t->IdentDeNumero(N);
    t->ModifierArticle(N, r);
}

void TServiceMotifRetard::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    Base()->XiLettreType()->VerifierArticle(ANumeroLettreType, true);
    ModifierLigneLue<TypeMotifRetard>(Base()->XiMotifRetard(), N,
                                      [&](TypeMotifRetard& m) { m.NumeroLettreType = ANumeroLettreType; });
}

ComPtr<IResultat> TServiceMotifRetard::ModifierLettreTypeTableau(std::span<const uint32_t> N,
                                                                 uint32_t ANumeroLettreType,
                                                                 TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiMotifRetard(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}

void TServiceMotifRetard::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    Base()->XiSMSType()->VerifierArticle(ANumeroSMSType, true);
    ModifierLigneLue<TypeMotifRetard>(Base()->XiMotifRetard(), N,
                                      [&](TypeMotifRetard& m) { m.NumeroSMSType = ANumeroSMSType; });
}

ComPtr<IResultat> TServiceMotifRetard::ModifierSMSTypeTableau(std::span<const uint32_t> N,
                                                              uint32_t ANumeroSMSType,
                                                              TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiMotifRetard(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}

void TServiceMotifRetard::ModifierDispense(uint32_t N, bool ADispense) {
    VerifierModificationAutorisee(Base()->XiMotifRetard(), N);
    ModifierLigneLue<TypeMotifRetard>(Base()->XiMotifRetard(), N,
                                      [&](TypeMotifRetard& m) { m.Dispense = ADispense; });
}

void TServiceMotifRetard::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    b->XiMotifRetard()->VerifierArticle(N, false);
    EnTransaction([&] {
        const std::vector<uint32_t> retards = b->XiRetard()->RetardsDeMotif(N);
        if (!retards.empty()) {
            ComPtr<IServiceRetard> service;
            GetServiceRetard(GetListeProxiesServices(), service);
            for (uint32_t n : retards) {
                TypeRetard r;
                b->XiRetard()->LireArticle(n, r);
                r.NumeroMotif = 0;
                service->Modifier(n, r);
            }
        }
        // The national-file lateness rows name it too: left naming it, they made the reason
        // impossible to delete once a pupil file had been imported.
        DetacherAbsencesFormatGEPDuMotif(*this, b, N, T_Retard);
        b->XiMotifRetard()->Supprimer(N);
    });
}
