#pragma once
// What the structure-service tests share: a school base with the course services and the
// structure services (groups, group components, variable-membership courses, historical and
// forecast classes, imported groups and divisions) in its list,
// the rows the cases build on (classes, partitions, parts, groups, components) written straight to
// the tables (journaled, so that a base read back holds them), and a data server on 127.0.0.1 whose logged-in clients call them over real sockets.

#include "services/forecast/ServiceServicePrevisionnel.h"
#include "services/forecast/ServicesLiensPrevisionnels.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutEssai.h"
#include "services/structure/ServiceClasseHistorique.h"
#include "services/structure/ServiceClassePrev.h"
#include "services/structure/ServiceDivisionGEP.h"
#include "services/structure/ServiceGestionGAEV.h"
#include "services/structure/ServiceGestionGroupe.h"
#include "services/structure/ServiceGroupe.h"
#include "services/structure/ServiceGroupeGEP.h"
#include "services/structure/tests/IntegriteGestionPartiesEssai.h"
#include "services/teaching/ServiceRelationGroupeComposante.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

struct TBaseGroupesEssai : TBaseCoursEssai {
    TBaseGroupesEssai() {
        TServiceInvocable::Creer<TServiceGroupe>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceGroupeGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDivisionGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceClasseHistorique>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceClassePrev>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationClassePrevMEF>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceServicePrevisionnel>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceGestionGAEV>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceGestionGroupe>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationGroupeComposante>(Liste.get(), Base());
        // The part links' check, answering 0 unless a case sets a pair's code.
        Integrite = new TIntegriteGestionPartiesEssai;
        RecenserEssai<IServiceIntegriteGestionParties>(Liste.get(), Integrite);
    }
    TIntegriteGestionPartiesEssai* Integrite = nullptr;
    uint32_t NouvelleClasse(const String& ANom, TypeGenreNotation AGenre = TypeGenreNotation::Trimestrielle,
                            uint32_t AIdent = 0) {
        TypeClasse c{};
        Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.GenreNotation = AGenre;
        c.NumeroNiveau = Base()->XiNiveau()->NiveauPredefiniDepuisLibelle(ANom);
        TypeContraintesClasse contraintes;
        Base()->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = Base()->XiContraintesClasse()->CreerArticle(contraintes);
        if (AIdent == 0) return Base()->XiClasse()->CreerArticle(c);
        c.Ident = AIdent;
        return Base()->XiClasse()->CreerArticleSansControle(c);
    }
    uint32_t NouvellePartition(uint32_t AClasse, const String& ANom, bool AGaev = false,
                               TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
        TypePartition p{};
        Base()->XiPartition()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.Gaev = AGaev;
        p.GenerationAutomatique = AGeneration;
        return Base()->XiPartition()->CreerArticle(p);
    }
    uint32_t NouvellePartie(uint32_t APartition, const String& ANom,
                            TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
        TypePartieDeClasse q{};
        Base()->XiPartieDeClasse()->RemplirArticleDefaut(q);
        q.Nom = ANom;
        q.NumeroPartition = APartition;
        q.NumeroClasse = Base()->XiPartition()->GetNumeroClasse(APartition);
        q.GenerationAutomatique = AGeneration;
        return Base()->XiPartieDeClasse()->CreerArticle(q);
    }
    uint32_t NouveauGroupe(const String& ANom) {
        TypeGroupe g{};
        Base()->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = ANom;
        g.NomVarenta = ANom;
        g.CreeDansTlx = true;
        return Base()->XiGroupe()->CreerArticle(g);
    }
    uint32_t Composer(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre) {
        TypeRelationGroupeComposante r{};
        Base()->XiRelationGroupeComposante()->RemplirArticleDefaut(r);
        r.NumeroGroupe = AGroupe;
        r.NumeroComposante = AComposante;
        r.GenreComposante = AGenre;
        return Base()->XiRelationGroupeComposante()->CreerArticle(r);
    }
    TypeGroupe Groupe(uint32_t ANumero) const {
        TypeGroupe g;
        Base()->XiGroupe()->LireArticle(ANumero, g);
        return g;
    }
};

// The substitutes' stand-in that also serves the lock around a switch of partitions and the
// removal of a substitute's weeks (the course's own weeks are taken, as the real service does).
class TSubstitutStructureEssai : public TSubstitutEssai {
public:
    TSubstitutStructureEssai(IListeServicesInvocables* AListe, TBaseXiBrv* ABase)
        : TSubstitutEssai(AListe), FBase(ABase) {}
    void VerrouillerMajAnnulationsPourFairePlace() override { ++Verrouillages; }
    void DeverrouillerMajAnnulationsPourFairePlace() override { ++Deverrouillages; }
    bool EnleverDomaineSubstitut(TPassageEntree<uint32_t> ASubstitut, TPassageEntree<TypeDomaine> ADomaine,
                                 TPassageEntree<uint32_t>) override {
        Enleves.push_back(ASubstitut);
        TypeCours c;
        FBase->XiCours()->LireArticle(ASubstitut, c);
        c.DomaineCours = c.DomaineCours - TypeDomaine(ADomaine);
        FBase->XiCours()->ModifierArticle(ASubstitut, c);
        return true;
    }
    // Notes (genre, replaced, replacing) of each resource change asked, unless Refus, given the
    // change and its replacing weeks, raises first.
    uint32_t ModifierRessourceSubstitut(TPassageEntree<uint32_t>, TPassageEntree<TypeGenreRessource> AGenre,
                                        TPassageEntree<uint32_t> ARemplacee, TPassageEntree<uint32_t> ARemplacante,
                                        TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>,
                                        TPassageEntree<TypeDomaine> ASemaines, TPassageEntree<uint32_t>,
                                        TPassageEntree<uint32_t>, TPassageEntree<bool>,
                                        TPassageEntree<TypeOptionsModificationRessourceCours>) override {
        if (Refus) Refus(TChangement{AGenre, ARemplacee, ARemplacante}, TypeDomaine(ASemaines));
        Changements.push_back({AGenre, ARemplacee, ARemplacante});
        return 0;
    }
    // Notes the weeks of each cancellation asked.
    ComPtr<IResultat> AnnulerOuSupprimer(TPassageEntree<std::span<const uint32_t>>, TPassageEntree<TypeDomaine> ADomaine,
                                         TPassageEntree<TypeCauseAnnulationCours>, TPassageEntree<uint32_t>,
                                         TPassageEntree<TypeOptionOperationTableau>) override {
        Annulations.push_back(TypeDomaine(ADomaine));
        return {};
    }
    struct TChangement {
        TypeGenreRessource Genre;
        uint32_t Remplacee, Remplacante;
        friend bool operator==(const TChangement&, const TChangement&) = default;
    };
    int Verrouillages = 0, Deverrouillages = 0;
    std::vector<uint32_t> Enleves;
    std::vector<TChangement> Changements;
    std::vector<TypeDomaine> Annulations;
    std::function<void(const TChangement&, const TypeDomaine&)> Refus;

private:
    TBaseXiBrv* FBase;
};

// The partitions' and parts' links' stand-ins: a partition switched is written, the links asked
// for are noted.
struct TPartitionsEssai {
    explicit TPartitionsEssai(TBaseGroupesEssai& AB)
        : Partitions(AB.Remplacer<IServicePartition>()), Liens(AB.Remplacer<IServiceGestionParties>()) {
        TBaseXiBrv* base = AB.Base();
        Partitions.Actions[IServicePartition::kNumero_ModifierGAEV] = [base](TCadreAppel c) {
            const uint32_t n = *static_cast<uint32_t*>(c[1]);
            TypePartition p;
            base->XiPartition()->LireArticle(n, p);
            p.Gaev = *static_cast<bool*>(c[2]);
            base->XiPartition()->ModifierArticle(n, p);
        };
        Substituts = new TSubstitutStructureEssai(AB.Liste.get(), base);
        RecenserEssai<IServiceSubstitut>(AB.Liste.get(), Substituts);
    }
    TRemplacantEssai& Partitions;
    TRemplacantEssai& Liens;
    TSubstitutStructureEssai* Substituts;
};

namespace essai_groupes {

using namespace essai_serveur;

// The data server of the base, its logged-in clients and their proxies.
class GroupesServeur : public essai_services::TServeurBaseEssai<TBaseGroupesEssai> {};

} // namespace essai_groupes
