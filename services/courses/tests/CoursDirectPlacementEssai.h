#pragma once
// A stand-in of the direct course service for the placement tests, in process only: the
// operations the placement reaches through it (the compaction bracket, the split by weeks, the
// failure reason, the lock and the deletion) over the tables, each call counted; every other
// operation is the service's own.
//
//     Fractionner   nothing to do when the weeks hold every potential week of the course;
//                   otherwise a simple course keeps the asked weeks and a copy takes the others
//                   with the part of each link that lies in them; a father or a course of
//                   RefuserFractionnement is refused (CODE_REFUS_FRACTIONNEMENT)

#include "services/courses/ServiceCoursDirect.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "queries/schema/BaseXiBrv.h"

#include <set>
#include <vector>

class TCoursDirectPlacementEssai : public TServiceCoursDirect {
public:
    using TServiceCoursDirect::TServiceCoursDirect;
    void DeclarerProxies() override { EnregistrerServiceLocal(IServiceCoursDirect::IID); }

    void VerrouillerCompactage(int32_t ASens, std::span<const uint32_t>, uint32_t) override {
        Compactage += ASens;
        ++AppelsCompactage;
    }
    TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ASemaines, uint32_t& ANumeroCree) override {
        ANumeroCree = 0;
        const TypeDomaine semaines(ASemaines);
        TypeCours c;
        LireCours(ACours, c);
        if (c.DomainePotentiel * CDomainePlein <= semaines) return {};
        const TypeDomaine garde = c.DomainePotentiel * semaines, reste = c.DomainePotentiel - semaines;
        if (c.Parente != CoursSimple || garde.EstVide() || RefuserFractionnement.count(ACours))
            return TypeRefus{CODE_REFUS_FRACTIONNEMENT};
        // Through the course write path, so that the split is journaled like any change.
        TypeCours copie = c;
        copie.DomainePotentiel = reste;
        copie.DomaineCours = c.DomaineCours * reste;
        ANumeroCree = CreerCours(copie, false);
        c.DomainePotentiel = garde;
        c.DomaineCours = c.DomaineCours * garde;
        ModifierCours(ACours, c);
        TXiRelationCoursRessource* liens = Base()->XiRelationCoursRessource();
        for (uint32_t n : liens->NumerosRelationsDuCours(ACours)) {
            TypeRelationCoursRessource lien;
            liens->LireArticle(n, lien);
            if (!(lien.DomaineRelation * reste).EstVide()) {
                TypeRelationCoursRessource part = lien;
                part.NumeroCours = ANumeroCree;
                part.DomaineRelation = lien.DomaineRelation * reste;
                CreerRelation(part);
            }
            lien.DomaineRelation = lien.DomaineRelation - reste;
            ModifierRelation(n, lien);
        }
        Fractionnes.push_back({ACours, ANumeroCree});
        return {};
    }
    TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t> AListeCours, TypeRaisonEchec ARaison) override {
        for (uint32_t n : AListeCours) {
            TypeCours c;
            if (!TryLireCours(n, c)) continue;
            c.RaisonEchec = ARaison;
            ModifierCours(n, c);
        }
        return {};
    }
    TypeRefusMultiple ModifierVerrou(std::span<const uint32_t> AListeCours, TypeVerrou AVerrou) override {
        for (uint32_t n : AListeCours) {
            TypeCours c;
            LireCours(n, c);
            if (c.Etat == Pose && AVerrou == VerrouilleMemePlace) c.Etat = Impose;
            ModifierCours(n, c);
        }
        return {};
    }
    TypeRefusMultiple Supprimer(std::span<const uint32_t> AListeCours, const TypeOptionsSuppressionCours&) override {
        for (uint32_t n : AListeCours) {
            Supprimes.push_back(n);
            SupprimerCours(n, false);
        }
        return {};
    }

    int32_t Compactage = 0, AppelsCompactage = 0;
    std::set<uint32_t> RefuserFractionnement;
    std::vector<std::pair<uint32_t, uint32_t>> Fractionnes;
    std::vector<uint32_t> Supprimes;
};
