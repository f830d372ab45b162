#include "services/courses/DifferenciationGaev.h"

#include "declarations/classes/ServicesGroupes.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/AssociationCardinalEnsembleCardinal.h"
#include "services/courses/ChevauchementCours.h"
#include "services/courses/ServiceRessourceCoursDirect.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "transport/invocation/MessagesInvocation.h"

#include <map>
#include <vector>

namespace {

// A provider this server does not offer: not a refusal of the change, so the caller is told as
// such.
bool IndisponibleSurCeServeurGaev(const String& AMessage) {
    static const String nonRecense = Format(LoadResString(RS_ServiceNonRecense), u"");
    return AMessage.starts_with(nonRecense);
}

// The group then its siblings (the groups of its parts' sibling parts), in ascending number.
std::vector<uint32_t> GroupeEtFraterieGaev(TBaseXiBrv* ABase, uint32_t AGroupe) {
    std::vector<uint32_t> r{AGroupe};
    for (uint32_t s : ABase->RequetesGroupe()->GroupesDesPartiesSoeurs(AGroupe))
        if (s != AGroupe) r.push_back(s);
    return r;
}

// Unblocks the client notifications however the work ends.
class TBlocageApiGaev {
public:
    explicit TBlocageApiGaev(TBaseXiBrv* ABase) : FBase(ABase) { FBase->Publisher()->BloquerApi(); }
    ~TBlocageApiGaev() { FBase->Publisher()->DebloquerApi(); }
    TBlocageApiGaev(const TBlocageApiGaev&) = delete;
    TBlocageApiGaev& operator=(const TBlocageApiGaev&) = delete;

private:
    TBaseXiBrv* FBase;
};

} // namespace

TypeEnsembleCardinal CoursChevauchantsDesGroupes(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                 std::span<const uint32_t> AGroupes) {
    TXiRelationCoursRessource* relations = ABase->XiRelationCoursRessource();
    TAssociationCardinalEnsembleCardinal coursDesGroupes;
    for (size_t i = 0; i < AGroupes.size(); ++i) {
        TypeEnsembleCardinal cours =
            relations->NumerosCoursDeLaRessource(Groupe, AGroupes[i], {EnseignementNormal}, ADomaine, {}, false);
        if (i == 0) cours.Remove(ACours);
        coursDesGroupes.SetValeur(AGroupes[i], coursDesGroupes.Valeur(AGroupes[i]) + cours);
    }
    TypeEnsembleCardinal candidats;
    for (uint32_t g : AGroupes) candidats.Add(coursDesGroupes.Valeur(g));
    candidats.Remove(ACours);
    // Every candidate meeting a course already reached joins, until none does.
    std::vector<uint32_t> atteints{ACours};
    TypeEnsembleCardinal r;
    for (bool nouveau = true; nouveau;) {
        nouveau = false;
        for (uint32_t c : candidats) {
            if (r.Contains(c)) continue;
            for (uint32_t a : atteints)
                if (TChevauchementCours::Existe(ABase, c, a)) {
                    r.Add(c);
                    atteints.push_back(c);
                    nouveau = true;
                    break;
                }
        }
    }
    return r;
}

TypeRefus DifferencierGaevDesCours(TServiceRessourceCoursDirect* AService, uint32_t ANoCours,
                                   uint32_t ANoGroupeRemplace, uint32_t& ANoGroupeRemplacant,
                                   const String& ANouveauNom, const TypeDomaine& ADomaine, bool AGroupeCreeDansTLX) {
    TBaseXiBrv* b = AService->Base();
    TypeCours cours;
    AService->LireCours(ANoCours, cours);
    if (cours.Parente == CoursPere || !b->RequetesGroupe()->EstGAEV(ANoGroupeRemplace)) return {};

    const uint32_t remplacantDonne = ANoGroupeRemplacant;
    const TypeDomaineHebdomadaire semaines(ADomaine);
    TypeRefusMultiple dernier;
    auto modifier = [&](uint32_t ACours, const TCardinalDynArray& ARemplacees, const TCardinalDynArray& ARemplacantes,
                        const TypeOptionsModifRessource& AOptions) {
        const uint32_t liste[] = {ACours};
        dernier = AService->ModifierRessources(liste, Groupe, ARemplacees, ARemplacantes, semaines, AOptions);
        return dernier.empty();
    };
    TBlocageApiGaev blocage(b);
    try {
        AService->EnTransaction([&] {
            std::vector<uint32_t> remplaces, remplacants;
            if (ANoGroupeRemplacant != 0) {
                remplaces = GroupeEtFraterieGaev(b, ANoGroupeRemplace);
                remplacants = GroupeEtFraterieGaev(b, ANoGroupeRemplacant);
                // Matched by position: a family without its counterpart would lose groups.
                if (remplaces.size() != remplacants.size())
                    throw EOperationNonApplicable(u"Les deux groupes n'ont pas le même nombre de groupes frères");
            } else {
                ComPtr<IServiceGroupe> groupes;
                GetServiceGroupe(AService->GetListeProxiesServices(), groupes);
                TCardinalDynArray modeles, copies;
                groupes->DupliquerFraterie(ANoGroupeRemplace, ANouveauNom, AGroupeCreeDansTLX, modeles, copies);
                remplaces.assign(modeles.begin(), modeles.end());
                remplacants.assign(copies.begin(), copies.end());
                if (!remplacants.empty()) ANoGroupeRemplacant = remplacants.front();
            }

            std::vector<uint32_t> lesCours;
            if (cours.Parente == CoursFils) {
                lesCours = b->XiCours()->NumerosCoursFils(cours.NumeroCoursPere);
            } else {
                lesCours.push_back(ANoCours);
                for (uint32_t c : CoursChevauchantsDesGroupes(b, ANoCours, ADomaine, remplaces)) lesCours.push_back(c);
            }

            std::map<uint32_t, uint32_t> remplacantDuCours;
            for (uint32_t c : lesCours)
                for (uint32_t g : b->XiRelationCoursRessource()->EnsembleRessourcesDuCoursParGenre(c, Groupe))
                    for (size_t i = 0; i < remplaces.size(); ++i) {
                        if (remplaces[i] != g) continue;
                        if (!modifier(c, {g}, {}, {cRemplacantGaranti}))
                            throw EOperationNonApplicable(u"Impossible de d'enlever le groupe du cours");
                        remplacantDuCours[c] = remplacants[i];
                    }
            for (const auto& [c, g] : remplacantDuCours)
                if (!modifier(c, {}, {g}, {}))
                    throw EOperationNonApplicable(u"Impossible de d'ajouter le groupe au cours");
        });
    } catch (const Exception& e) {
        ANoGroupeRemplacant = remplacantDonne;
        if (IndisponibleSurCeServeurGaev(e.Message())) throw;
        TypeRefus r = EnsembleRefusDeRefusMultiple(dernier);
        // A failure is never answered as an empty set, which callers read as success.
        if (r.Empty()) r.Include(CODE_REFUS_EXCEPTION);
        return r;
    }
    return {};
}
