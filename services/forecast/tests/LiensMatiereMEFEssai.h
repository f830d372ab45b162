#pragma once
// The forecast base with the subject-MEF links' services, forecast classes following a study
// code, and what the tests read of a link's forecast: its level structures and forecast services,
// and the breaches of what must hold between links and forecast.

#include "queries/partitions/RequetesPrecisions.h"
#include "services/forecast/ServiceRelationMatiereMEF.h"
#include "services/forecast/ServiceRelationRelationsMatiereMEF.h"
#include "services/forecast/tests/PrevisionnelEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <string>
#include <vector>

struct TBaseLiensMatiereMEFEssai : TBasePrevisionnelEssai {
    TBaseLiensMatiereMEFEssai() {
        TListeProxiesServicesInvocables* l = Liste.get();
        TServiceInvocable::Creer<TServiceRelationMatiereMEF>(l, Base());
        TServiceInvocable::Creer<TServiceRelationRelationsMatiereMEF>(l, Base());
    }

    // Forecast classes that follow the study code (made through the class-MEF service).
    std::vector<uint32_t> ClassesDuMEF(uint32_t AMEF, uint32_t ANombre, const String& APrefixe) {
        std::vector<uint32_t> classes;
        for (uint32_t i = 0; i < ANombre; ++i) {
            const uint32_t c = ClassePrev(APrefixe + FromUtf8(std::to_string(i)));
            uint32_t n = 0;
            Service<IServiceRelationClassePrevMEF>()->Creer(c, AMEF, 10 + i, n);
            classes.push_back(c);
        }
        return classes;
    }
    uint32_t Discipline(const String& ANom) {
        TypeDiscipline d{};
        Base()->XiDiscipline()->RemplirArticleDefaut(d);
        d.Nom = d.Libelle = ANom;
        return Base()->XiDiscipline()->CreerArticle(d);
    }
    TypeRelationMatiereMEF Lien(uint32_t ALien) const {
        TypeRelationMatiereMEF r;
        Base()->XiRelationMatiereMEF()->LireArticle(ALien, r);
        return r;
    }
    // The structures the link is paired with, in the order of its pairs.
    std::vector<uint32_t> StructuresDe(uint32_t ALien) const {
        std::vector<uint32_t> s;
        TXiRelationStructureMatiereMEF* t = Base()->XiRelationStructureMatiereMEF();
        for (uint32_t p : t->NumerosRelationsDeLaRelationMatiereMEF(ALien))
            s.push_back(t->GetArticleExistant(p)->Contenu().NumeroStructure);
        return s;
    }
    uint32_t StructurePRVDuGenre(uint32_t ALien, TypeGenreDureePrev AGenre) const {
        for (uint32_t s : StructuresDe(ALien))
            if (StructurePRV(s).GenreDuree == AGenre) return s;
        return 0;
    }
    TypeStructurePRV StructurePRV(uint32_t AStructure) const {
        TypeStructurePRV s;
        Base()->XiStructurePRV()->LireArticle(AStructure, s);
        return s;
    }
    std::vector<uint32_t> ServicesDe(uint32_t ALien) const {
        return Base()->XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesPrevDeLaRelationMatiereMEF(ALien);
    }

    // The first breach of what must hold between the links and the forecast; empty when none.
    // A link that generates (active, no daughter) is paired, for each kind of its establishment
    // durations on a study code of a level, with exactly one structure of that kind, the one its
    // key designates, and is served in each forecast class of its study code by exactly one root
    // of that class; a deactivated link has no forecast; no structure or root is left unpaired.
    std::string Breche() const {
        TBaseXiBrv* b = Base();
        TXiRelationMatiereMEF* liens = b->XiRelationMatiereMEF();
        TXiServicePrevisionnel* services = b->XiServicePrevisionnel();
        for (uint32_t l : *liens) {
            const TypeRelationMatiereMEF r = Lien(l);
            const std::string nom = "link " + std::to_string(l);
            if (r.Desactivee) {
                if (!ServicesDe(l).empty() || !StructuresDe(l).empty()) return nom + ": deactivated with a forecast";
                continue;
            }
            if (b->XiRelationRelationsMatiereMEF()->NombreRelationsFilles(l) != 0) continue;
            TypeMEF mef;
            const bool niveau = b->XiMEF()->TryLireArticle(r.NumeroMEF, mef) && mef.NumeroNiveau != 0;
            for (TypeGenreDureePrev g : {gdpClasse, gdpDedoublee, gdpReduite}) {
                const TypeDuree d = g == gdpClasse      ? r.DureeClasseEtablissement
                                    : g == gdpDedoublee ? r.DureeDedoubleeEtablissement
                                                        : r.DureeReduiteEtablissement;
                size_t nombre = 0;
                uint32_t trouvee = 0;
                for (uint32_t s : StructuresDe(l))
                    if (StructurePRV(s).GenreDuree == g) {
                        ++nombre;
                        trouvee = s;
                    }
                const bool attendue = niveau && d > 0.0;
                if (nombre != (attendue ? 1u : 0u))
                    return nom + ": " + std::to_string(nombre) + " structures of kind " + std::to_string(int(g));
                uint32_t cle = 0;
                b->RequetesRelationMatiereMEF()->StructurePRVDeLaRelation(l, g, cle);
                if (attendue && cle != trouvee) return nom + ": paired with a structure its key does not designate";
            }
            for (uint32_t c : b->XiRelationClassePrevMEF()->ClassesPrevDuMEF(r.NumeroMEF)) {
                size_t nombre = 0;
                for (uint32_t s : ServicesDe(l)) {
                    TypeServicePrevisionnel p;
                    if (services->TryLireArticle(s, p) && p.NumeroClassePrev == c && services->EstServiceRacine(s))
                        ++nombre;
                }
                if (nombre != 1)
                    return nom + ": served by " + std::to_string(nombre) + " roots of class " + std::to_string(c);
            }
        }
        for (uint32_t s : *b->XiStructurePRV())
            if (b->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaStructure(s).empty())
                return "structure " + std::to_string(s) + " of no link";
        for (uint32_t s : *services)
            if (services->EstServiceRacine(s) && !ServicePrev(s).EstRegroupement &&
                b->XiRelationServicePrevisionnelMatiereMEF()->NumerosLiensDuServicePrev(s).empty())
                return "root " + std::to_string(s) + " of no link";
        return {};
    }
};
