#include "services/people/ReferencantsPersonne.h"

#include "data/xi/Referencements.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "transport/invocation/MessagesInvocation.h"

#include <algorithm>
#include <map>

std::vector<uint32_t> ReferencantsDeLaPersonne(TXiClientServeur_* APersonnes, uint32_t APersonne,
                                               TXiClientServeur_* ATable, const char16_t* AChamp) {
    std::vector<uint32_t> resultat, trouves;
    for (TReferencement* r : APersonnes->ReferencementsEntrants()) {
        if (r->Owner() != ATable || (AChamp && r->Champ().Nom != AChamp)) continue;
        r->ListeNumerosReferencant(APersonnes, APersonne, trouves, false);
        for (uint32_t n : trouves)
            if (std::find(resultat.begin(), resultat.end(), n) == resultat.end()) resultat.push_back(n);
    }
    return resultat;
}

void RefuserSansServiceSiReferencants(std::span<const uint32_t> ANumeros, const char16_t* AInterface) {
    if (!ANumeros.empty()) throw EExceptionSerialisable(Format(LoadResString(RS_ServiceNonRecense), AInterface));
}

void SanctionsDemandeesParPersonneSansDemandeur(const TServicesBase& AService, TXiClientServeur_* APersonnes,
                                                 uint32_t APersonne, TXiClientServeur_* ASanctions) {
    const std::vector<uint32_t> sanctions =
        ReferencantsDeLaPersonne(APersonnes, APersonne, ASanctions, u"NumeroIndividu");
    AppelerSiReferencants<IServiceSanction>(AService, sanctions, [&](IServiceSanction* s) {
        for (uint32_t n : sanctions) s->ModifierIndividu(n, tGI_Administratif, 0);
    });
}

namespace {

// The rows that name the person as supervisor, grouped by the supervisor of the other kind each
// keeps, in the order of that supervisor's number.
template <class T, class Table>
std::map<uint32_t, std::vector<uint32_t>> SurveillancesParAutreSurveillant(TXiClientServeur_* APersonnes,
                                                                           uint32_t APersonne, Table* ATable,
                                                                           bool AProfesseur) {
    std::map<uint32_t, std::vector<uint32_t>> r;
    const char16_t* champ = AProfesseur ? u"NumeroProfesseurSurveillant" : u"NumeroPersonnelSurveillant";
    for (uint32_t n : ReferencantsDeLaPersonne(APersonnes, APersonne, ATable, champ)) {
        T ligne{};
        if (!ATable->TryLireArticle(n, ligne)) continue;
        r[AProfesseur ? ligne.NumeroPersonnelSurveillant : ligne.NumeroProfesseurSurveillant].push_back(n);
    }
    return r;
}

} // namespace

void PunitionsSansLaPersonne(const TServicesBase& AService, TBaseXiBrv* ABase, TXiClientServeur_* APersonnes,
                             uint32_t APersonne, bool AProfesseur, TypeOptionOperationTableau AOption) {
    TXiPunition* punitions = ABase->XiPunition();
    const std::vector<uint32_t> demandees =
        ReferencantsDeLaPersonne(APersonnes, APersonne, punitions,
                                 AProfesseur ? u"NumeroProfesseurDemandeur" : u"NumeroPersonnelDemandeur");
    AppelerSiReferencants<IServicePunition>(AService, demandees, [&](IServicePunition* s) {
        for (uint32_t n : demandees) {
            TypePunition p{};
            if (!punitions->TryLireArticle(n, p)) continue;
            s->ModifierDemandeurs(n, AProfesseur ? p.NumeroPersonnelDemandeur : 0,
                                  AProfesseur ? 0 : p.NumeroProfesseurDemandeur);
        }
    });
    const auto programmations = SurveillancesParAutreSurveillant<TypeProgrammationPunition>(
        APersonnes, APersonne, ABase->XiProgrammationPunition(), AProfesseur);
    if (!programmations.empty()) {
        ComPtr<IServiceProgrammationPunition> s;
        GetServiceProgrammationPunition(AService.GetListeProxiesServices(), s);
        for (const auto& [autre, liste] : programmations)
            s->ModifierSurveillantsTableau(liste, AProfesseur ? autre : 0, AProfesseur ? 0 : autre, AOption);
    }
    const auto reports = SurveillancesParAutreSurveillant<TypeReportPunition>(
        APersonnes, APersonne, ABase->XiReportPunition(), AProfesseur);
    if (!reports.empty()) {
        ComPtr<IServiceReportPunition> s;
        GetServiceReportPunition(AService.GetListeProxiesServices(), s);
        for (const auto& [autre, liste] : reports)
            s->ModifierSurveillantsTableau(liste, AProfesseur ? autre : 0, AProfesseur ? 0 : autre, AOption);
    }
}
