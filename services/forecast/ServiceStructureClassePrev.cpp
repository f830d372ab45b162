#include "services/forecast/ServiceStructureClassePrev.h"

#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_ClassePrev.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceStructureClassePrev)

void TServiceStructureClassePrev::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiStructureClassePrev* t = b->XiStructureClassePrev();
    EnregistrerService(IServiceStructureClassePrev::Declaration(), 10,
                       ParametresArticlesParNom(IServiceStructureClassePrev::Declaration(),
                                                {{u"ANumeroStructureClassePrev", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroStructure", t},
                                                 {u"ATableauStructuresClassePrev", t},
                                                 {u"ANumeroDiscipline", b->XiDiscipline()},
                                                 {u"ANumeroServicePrev", b->XiServicePrevisionnel()}},
                                                {{u"AStructureClassePrev", t}}));
}

void TServiceStructureClassePrev::CreerSurModele(TypeStructureClassePrev& AStructureClassePrev,
                                                 uint32_t& ANumeroCree) {
    if (uint32_t(AStructureClassePrev.GenreDuree) > uint32_t(gdpReduite))
        throw EArgumentInvalide(u"Genre de durée hors de son domaine");
    ANumeroCree = Base()->XiStructureClassePrev()->CreerArticle(AStructureClassePrev);
}

void TServiceStructureClassePrev::Creer(uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree,
                                        uint32_t ANombreStructures, uint32_t& ANumeroCree) {
    if (uint32_t(AGenreDuree) > uint32_t(gdpReduite))
        throw EArgumentInvalide(u"Genre de durée hors de son domaine");
    TXiStructureClassePrev* t = Base()->XiStructureClassePrev();
    TypeStructureClassePrev s{};
    t->RemplirArticleDefaut(s);
    s.NumeroDiscipline = ANumeroDiscipline;
    s.GenreDuree = AGenreDuree;
    s.NombreStructures = AGenreDuree == gdpDedoublee ? 2 : ANombreStructures;
    ANumeroCree = t->CreerArticle(s);
}

void TServiceStructureClassePrev::ModifierDiscipline(uint32_t ANumeroStructureClassePrev,
                                                     uint32_t ANumeroDiscipline) {
    ModifierLigneLue<TypeStructureClassePrev>(
        Base()->XiStructureClassePrev(), ANumeroStructureClassePrev,
        [&](TypeStructureClassePrev& s) { s.NumeroDiscipline = ANumeroDiscipline; });
}

ComPtr<IResultat>
TServiceStructureClassePrev::ModifierDisciplineTableau(std::span<const uint32_t> ATableauStructuresClassePrev,
                                                       uint32_t ANumeroDiscipline,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiStructureClassePrev(), false, ATableauStructuresClassePrev,
                                  AOption, true,
                                  [&](uint32_t n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

void TServiceStructureClassePrev::ModifierEffectif(uint32_t ANumeroStructureClassePrev, int32_t AEffectif) {
    ModifierLigneLue<TypeStructureClassePrev>(Base()->XiStructureClassePrev(), ANumeroStructureClassePrev,
                                              [&](TypeStructureClassePrev& s) { s.Effectif = AEffectif; });
}

void TServiceStructureClassePrev::ModifierNombreStructures(uint32_t ANumeroStructureClassePrev,
                                                           uint32_t ANombreStructures) {
    ModifierLigneLue<TypeStructureClassePrev>(
        Base()->XiStructureClassePrev(), ANumeroStructureClassePrev,
        [&](TypeStructureClassePrev& s) { s.NombreStructures = ANombreStructures; });
}

ComPtr<IResultat> TServiceStructureClassePrev::ModifierNombreStructuresTableau(
    std::span<const uint32_t> ATableauStructuresClassePrev, uint32_t ANombreStructures,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiStructureClassePrev(), false, ATableauStructuresClassePrev,
                                  AOption, true,
                                  [&](uint32_t n) { ModifierNombreStructures(n, ANombreStructures); });
}

void TServiceStructureClassePrev::CreerDeServicePrevPourGenresDuree(
    uint32_t ANumeroServicePrev, const TypeGenresDureePrev& AGenresDureePrev) {
    TBaseXiBrv* b = Base();
    b->XiServicePrevisionnel()->VerifierArticle(ANumeroServicePrev, true);
    EnTransaction([&] {
        TypeServicePrevisionnel s;
        b->XiServicePrevisionnel()->LireArticle(ANumeroServicePrev, s);
        ComPtr<IServiceRelationStructureServiceClassePrev> liens;
        for (TypeGenreDureePrev genre : {gdpClasse, gdpDedoublee, gdpReduite}) {
            // A kind it already has a structure for keeps that one: an active father has one per kind.
            if (!AGenresDureePrev.Contains(genre) || s.Desactive ||
                b->XiServicePrevisionnel()->DureeDuGenre(genre, ANumeroServicePrev) == 0.0 ||
                b->XiRelationStructureServiceClassePrev()->StructureDuServicePourGenreDuree(
                    ANumeroServicePrev, genre) != 0)
                continue;
            uint32_t structure = 0, lien = 0;
            Creer(s.NumeroDiscipline, genre, NombreAutomatique, structure);
            if (!liens) GetServiceDeListe(GetListeProxiesServices(), liens);
            liens->Creer(structure, ANumeroServicePrev, lien);
        }
    });
}

void TServiceStructureClassePrev::SupprimerDeServicePrevPourGenresDuree(
    uint32_t ANumeroServicePrev, const TypeGenresDureePrev& AGenresDureePrev) {
    TBaseXiBrv* b = Base();
    b->XiServicePrevisionnel()->VerifierArticle(ANumeroServicePrev, true);
    EnTransaction([&] {
        TXiRelationStructureServiceClassePrev* liens = b->XiRelationStructureServiceClassePrev();
        TypeStructureClassePrev s;
        for (uint32_t structure : liens->StructuresDuService(ANumeroServicePrev)) {
            if (!b->XiStructureClassePrev()->TryLireArticle(structure, s) ||
                !AGenresDureePrev.Contains(s.GenreDuree))
                continue;
            const uint32_t lien = liens->ChercherRelationStructureService(structure, ANumeroServicePrev);
            if (b->RequetesPrevisionnels()->StructureAPlusieursServices(structure) && lien != 0) {
                ComPtr<IServiceRelationStructureServiceClassePrev> l;
                GetServiceDeListe(GetListeProxiesServices(), l);
                l->Supprimer(lien);
            } else {
                Supprimer(structure);
            }
        }
    });
}

void TServiceStructureClassePrev::Supprimer(uint32_t ANumeroStructureClassePrev) {
    TBaseXiBrv* b = Base();
    b->XiStructureClassePrev()->VerifierArticle(ANumeroStructureClassePrev, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationStructureServiceClassePrev>(
            *this, b->XiRelationStructureServiceClassePrev()->NumerosRelationsDeLaStructureClassePrev(
                       ANumeroStructureClassePrev));
        b->XiStructureClassePrev()->Supprimer(ANumeroStructureClassePrev);
    });
}

// The leaves a structure of one kind of duration stands for: a service's leaves of the other
// kinds are taught apart (a whole class and its half groups are never at the same time) and keep
// the alignments their own structures give them.
std::vector<uint32_t> TServiceStructureClassePrev::FeuillesDesServices(std::span<const uint32_t> AServices,
                                                                       TypeGenreDureePrev AGenre) {
    TBaseXiBrv* b = Base();
    TypeEnsembleCardinal feuilles;
    TypeServicePrevisionnel f;
    for (uint32_t service : AServices) {
        TypeEnsembleCardinal fils;
        b->XiRelationServicesPrevisionnels()->ServicesFils(service, false, fils);
        fils.Remove(service);
        for (uint32_t n : fils)
            if ((fils.Count() == 1 ||
                 (b->XiServicePrevisionnel()->TryLireArticle(n, f) && !f.CreationManuelle)) &&
                !(b->XiServicePrevisionnel()->DureeDuGenre(AGenre, n) == 0.0))
                feuilles.Add(n);
    }
    return feuilles.GetItems();
}

void TServiceStructureClassePrev::Regrouper(std::span<const uint32_t> ATableauStructuresClassePrev,
                                            uint32_t& ANumeroStructure) {
    TBaseXiBrv* b = Base();
    TRequetesPrevisionnels* r = b->RequetesPrevisionnels();
    if (!r->StructuresToutesAlignables(ATableauStructuresClassePrev))
        throw EArgumentInvalide(u"Ces besoins ne sont pas regroupables");
    EnTransaction([&] {
        TXiRelationStructureServiceClassePrev* liens = b->XiRelationStructureServiceClassePrev();
        ANumeroStructure = ATableauStructuresClassePrev[0];
        TypeStructureClassePrev regroupement;
        b->XiStructureClassePrev()->LireArticle(ANumeroStructure, regroupement);
        TypeEnsembleCardinal collectes;
        for (uint32_t structure : ATableauStructuresClassePrev.subspan(1)) {
            if (structure == ANumeroStructure || !b->XiStructureClassePrev()->Existe(structure)) continue;
            for (uint32_t s : liens->NumerosServicesDeLaStructure(structure)) collectes.Add(s);
            Supprimer(structure);
        }
        ComPtr<IServiceRelationStructureServiceClassePrev> l;
        GetServiceDeListe(GetListeProxiesServices(), l);
        for (uint32_t s : collectes) {
            if (liens->ChercherRelationStructureService(ANumeroStructure, s) != 0) continue;
            uint32_t lien = 0;
            l->Creer(ANumeroStructure, s, lien);
        }
        const std::vector<uint32_t> feuilles = FeuillesDesServices(
            liens->NumerosServicesDeLaStructure(ANumeroStructure), regroupement.GenreDuree);
        if (feuilles.size() <= 1) return;
        ComPtr<IServiceServicePrevisionnel> services;
        GetServiceDeListe(GetListeProxiesServices(), services);
        services->DetacherTableauDAlignement(feuilles, true, OOT_AnnulerSiErreur);
        TypeEnsembleCardinal alignements;
        for (uint32_t f : feuilles)
            if (const uint32_t a = b->XiServicePrevisionnel()->NumeroAlignementPrevDuService(f))
                alignements.Add(a);
        if (alignements.Count() == 0) throw EOperationNonApplicable(u"Alignement impossible.");
        const std::vector<uint32_t> tous = alignements.GetItems();
        const uint32_t cible = tous[0];
        const std::vector<uint32_t> autres(tous.begin() + 1, tous.end());
        if (autres.empty()) return;
        TypeServicePrevisionnel premiere;
        b->XiServicePrevisionnel()->LireArticle(feuilles[0], premiere);
        const TColor couleur = r->CouleurAlignementPourNiveau(
            b->XiClassePrev()->NumeroNiveauDeLaClassePrev(premiere.NumeroClassePrev));
        ComPtr<IServiceAlignementPrevisionnel> a;
        GetServiceDeListe(GetListeProxiesServices(), a);
        a->RegrouperTableauAvecCible(autres, cible, r->MatiereCommuneDesAlignements(autres), couleur,
                                     OOT_AnnulerSiErreur);
    });
}

void TServiceStructureClassePrev::SupprimerLeRegroupement(uint32_t ANumeroStructureClassePrev) {
    TBaseXiBrv* b = Base();
    TypeStructureClassePrev s;
    b->XiStructureClassePrev()->LireArticle(ANumeroStructureClassePrev, s);
    if (!b->RequetesPrevisionnels()->StructureAPlusieursServices(ANumeroStructureClassePrev))
        throw EArgumentInvalide(u"Ce besoin n'est pas un regroupement");
    EnTransaction([&] {
        const std::vector<uint32_t> services =
            b->XiRelationStructureServiceClassePrev()->NumerosServicesDeLaStructure(
                ANumeroStructureClassePrev);
        Supprimer(ANumeroStructureClassePrev);
        for (uint32_t service : services)
            CreerDeServicePrevPourGenresDuree(service, TypeGenresDureePrev{s.GenreDuree});
        if (const std::vector<uint32_t> feuilles = FeuillesDesServices(services, s.GenreDuree);
            !feuilles.empty()) {
            ComPtr<IServiceServicePrevisionnel> sp;
            GetServiceDeListe(GetListeProxiesServices(), sp);
            sp->DetacherTableauDAlignement(feuilles, true, OOT_AnnulerSiErreur);
        }
    });
}
