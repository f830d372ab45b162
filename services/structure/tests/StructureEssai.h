#pragma once
// A school base with the structure services and the course services under them, the services of
// the staff links of resources, of the link rows between parts and of the classes' simulations, and stand-ins of the
// providers not built here that write their rows as their services would: the grading-period
// links of classes and the creation of levels.

#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutEssai.h"
#include "services/planning/ServicesRelationsRessources.h"
#include "services/planning/ServicesSimulation.h"
#include "services/structure/ServiceAHE.h"
#include "services/structure/ServiceClasse.h"
#include "services/structure/ServiceGestionParties.h"
#include "services/structure/ServiceHorsEquipePedagogiqueRestreinte.h"
#include "services/structure/ServicePartieDeClasse.h"
#include "services/structure/ServicePartition.h"
#include "services/teaching/ServiceRelationGroupeComposante.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"

#include <map>
#include <span>

// The substitutes' stand-in noting the weeks a forced link takes off each substitute course.
class TSubstitutsLienEssai : public TSubstitutEssai {
public:
    using TSubstitutEssai::TSubstitutEssai;
    bool EnleverDomaineSubstitut(TPassageEntree<uint32_t> ASubstitut, TPassageEntree<TypeDomaine> ADomaine,
                                 TPassageEntree<uint32_t>) override {
        Enleves[ASubstitut] = ADomaine;
        return true;
    }
    std::map<uint32_t, TypeDomaine> Enleves;
};

struct TBaseStructureEssai : TBaseCoursEssai {
    TBaseStructureEssai() {
        TServiceInvocable::Creer<TServiceAHE>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceGestionParties>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceHorsEquipePedagogiqueRestreinte>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePartieDeClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePartition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationGroupeComposante>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationClasseSimulation>(Liste.get(), Base());
        RecenserStandIns(*this);
    }

    // The link services and the stand-ins, on any fixture that has Liste, Remplacer<I>() and Base().
    template <class F>
    static void RecenserStandIns(F& AFixture) {
        auto* b = AFixture.Base();
        TRemplacantEssai& periodes = AFixture.template Remplacer<IServiceRelationPeriodeNotationClasse>();
        periodes.Actions[IServiceRelationPeriodeNotationClasse::kNumero_Creer] = [b](TCadreAppel c) {
            TypeRelationPeriodeNotationClasse r{};
            b->XiRelationPeriodeNotationClasse()->RemplirArticleDefaut(r);
            r.NumeroPeriodeNotation = *static_cast<uint32_t*>(c[1]);
            r.NumeroClasse = *static_cast<uint32_t*>(c[2]);
            *static_cast<uint32_t*>(c[3]) = b->XiRelationPeriodeNotationClasse()->CreerArticle(r);
        };
        periodes.Actions[IServiceRelationPeriodeNotationClasse::kNumero_Supprimer] = [b](TCadreAppel c) {
            b->XiRelationPeriodeNotationClasse()->Supprimer(*static_cast<uint32_t*>(c[1]));
        };
        TServiceInvocable::Creer<TServiceRelationPersonnelRessource>(AFixture.Liste.get(), b);
        TRemplacantEssai& niveaux = AFixture.template Remplacer<IServiceNiveau>();
        niveaux.Actions[IServiceNiveau::kNumero_Creer] = [b](TCadreAppel c) {
            TypeNiveau n{};
            b->XiNiveau()->RemplirArticleDefaut(n);
            n.Libelle = *static_cast<const String*>(c[1]);
            *static_cast<uint32_t*>(c[2]) = b->XiNiveau()->CreerArticle(n);
        };
        TServiceInvocable::Creer<TServiceRelationPartiesDeClasse>(AFixture.Liste.get(), b);
    }

    TypeClasse Classe(uint32_t ANumero) const {
        TypeClasse c;
        Base()->XiClasse()->LireArticle(ANumero, c);
        return c;
    }
    TypePartieDeClasse Partie(uint32_t ANumero) const {
        TypePartieDeClasse p;
        Base()->XiPartieDeClasse()->LireArticle(ANumero, p);
        return p;
    }
    TypePartition LaPartition(uint32_t ANumero) const {
        TypePartition p;
        Base()->XiPartition()->LireArticle(ANumero, p);
        return p;
    }
    // Whether the two rows of a link exist, and the flags of the first direction.
    bool Lies(uint32_t AP1, uint32_t AP2, bool* AObligatoire = nullptr) const {
        TXiRelationPartiesDeClasse* t = Base()->XiRelationPartiesDeClasse();
        const uint32_t a = t->ChercherRelation(AP1, AP2), b = t->ChercherRelation(AP2, AP1);
        if (a == 0 || b == 0) return false;
        if (AObligatoire) *AObligatoire = t->GetArticle(a, 1)->Contenu().Obligatoire;
        return true;
    }
    uint32_t NouvelleClasse(const String& ANom) {
        uint32_t n = 0;
        Service<IServiceClasse>()->Creer(ANom, true, n);
        return n;
    }
    uint32_t NouvellePartition(uint32_t AClasse, const String& ANom, bool AGaev = false) {
        uint32_t n = 0;
        Service<IServicePartition>()->Creer(ANom, AClasse, GAPAucun, AGaev, n);
        return n;
    }
    uint32_t NouvellePartie(uint32_t AClasse, uint32_t APartition, const String& ANom, bool ALier = false) {
        uint32_t n = 0;
        Service<IServicePartieDeClasse>()->Creer(ANom, AClasse, APartition, ALier, n);
        return n;
    }
};
