#include "services/forecast/ServicesStructuresPRV.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

TLX_CLASS_IMPL(TServiceStructurePRV)
TLX_CLASS_IMPL(TServiceRelationDisciplineStructurePRV)
TLX_CLASS_IMPL(TServiceRelationStructureMatiereMEF)

namespace {
void VerifierGenreDureeStructurePRV(TypeGenreDureePrev AGenre) {
    if (uint32_t(AGenre) > uint32_t(gdpReduite)) throw EArgumentInvalide(u"Genre de durée hors de son domaine");
}

} // namespace

// Structures ---------------------------------------------------------------------------------

void TServiceStructurePRV::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiStructurePRV* t = b->XiStructurePRV();
    EnregistrerService(IServiceStructurePRV::Declaration(), 10,
                       ParametresArticlesParNom(IServiceStructurePRV::Declaration(),
                                                {{u"ANumeroStructurePRV", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauStructures", t},
                                                 {u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroSousMatiere", b->XiMatiere()},
                                                 {u"ANumeroDiscipline", b->XiDiscipline()},
                                                 {u"ANumeroPonderation", b->XiPonderation()},
                                                 {u"ANumeroRelationMatiereMEF", b->XiRelationMatiereMEF()}},
                                                {{u"AStructurePRV", t}}));
}

void TServiceStructurePRV::CreerSurModele(TypeStructurePRV& AStructurePRV, uint32_t& ANumeroCree) {
    VerifierGenreDureeStructurePRV(AStructurePRV.GenreDuree);
    ANumeroCree = Base()->XiStructurePRV()->CreerArticle(AStructurePRV);
}

void TServiceStructurePRV::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere,
                                 uint32_t ANumeroDiscipline, uint32_t ANumeroPonderation,
                                 const TypeDuree& ADureeMEF, TypeGenreDureePrev AGenreDuree,
                                 TypeModaliteDElection AModalite, uint32_t& ANumeroCree) {
    VerifierGenreDureeStructurePRV(AGenreDuree);
    TXiStructurePRV* t = Base()->XiStructurePRV();
    TypeStructurePRV s{};
    t->RemplirArticleDefaut(s);
    s.NumeroNiveau = ANumeroNiveau;
    s.NumeroMatiere = ANumeroMatiere;
    s.NumeroSousMatiere = ANumeroSousMatiere;
    s.NumeroDiscipline = ANumeroDiscipline;
    s.NumeroPonderation = ANumeroPonderation;
    s.DureeMEF = ADureeMEF;
    s.GenreDuree = AGenreDuree;
    s.Modalite = AModalite;
    ANumeroCree = t->CreerArticle(s);
}

void TServiceStructurePRV::CreerDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF,
                                                     TypeGenreDureePrev AGenreDuree, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    VerifierGenreDureeStructurePRV(AGenreDuree);
    TBaseXiBrv* b = Base();
    TXiRelationMatiereMEF* relations = b->XiRelationMatiereMEF();
    relations->VerifierArticle(ANumeroRelationMatiereMEF, false);
    TypeRelationMatiereMEF r;
    relations->LireArticle(ANumeroRelationMatiereMEF, r);
    TypeMEF mef;
    if (!b->XiMEF()->TryLireArticle(r.NumeroMEF, mef) || mef.NumeroNiveau == 0) return;
    uint32_t matiere = 0, sousMatiere = 0;
    relations->MatieresDeLaRelation(ANumeroRelationMatiereMEF, matiere, sousMatiere);
    TypeDuree duree;
    TypeGenreDureePrev genre = gdpClasse;
    if (AGenreDuree == gdpDedoublee && r.DureeDedoubleeEtablissement > 0.0) {
        duree = r.DureeDedoubleeEtablissement;
        genre = gdpDedoublee;
    } else if (AGenreDuree == gdpClasse && r.DureeClasseEtablissement > 0.0) {
        duree = r.DureeClasseEtablissement;
    } else if (AGenreDuree == gdpReduite && r.DureeReduiteEtablissement > 0.0) {
        duree = r.DureeReduiteEtablissement;
        genre = gdpReduite;
    }
    Creer(mef.NumeroNiveau, matiere, sousMatiere, r.NumeroDiscipline, r.NumeroPonderation, duree, genre,
          r.ModaliteDElection, ANumeroCree);
}

void TServiceStructurePRV::ModifierNiveau(uint32_t ANumeroStructurePRV, uint32_t ANumeroNiveau) {
    Base()->XiNiveau()->VerifierArticle(ANumeroNiveau, true);
    ModifierLigneLue<TypeStructurePRV>(Base()->XiStructurePRV(), ANumeroStructurePRV,
                                       [&](TypeStructurePRV& s) { s.NumeroNiveau = ANumeroNiveau; });
}

ComPtr<IResultat> TServiceStructurePRV::ModifierNiveauTableau(std::span<const uint32_t> ATableauStructures,
                                                              uint32_t ANumeroNiveau,
                                                              TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiStructurePRV(), false, ATableauStructures, AOption, false,
                                  [&](uint32_t n) { ModifierNiveau(n, ANumeroNiveau); });
}

void TServiceStructurePRV::ModifierMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroMatiere) {
    ModifierLigneLue<TypeStructurePRV>(Base()->XiStructurePRV(), ANumeroStructurePRV,
                                       [&](TypeStructurePRV& s) { s.NumeroMatiere = ANumeroMatiere; });
}

void TServiceStructurePRV::ModifierSousMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroSousMatiere) {
    Base()->XiMatiere()->VerifierArticle(ANumeroSousMatiere, false);
    ModifierLigneLue<TypeStructurePRV>(Base()->XiStructurePRV(), ANumeroStructurePRV,
                                       [&](TypeStructurePRV& s) { s.NumeroSousMatiere = ANumeroSousMatiere; });
}

ComPtr<IResultat> TServiceStructurePRV::ModifierSousMatiereTableau(std::span<const uint32_t> ATableauStructures,
                                                                   uint32_t ANumeroSousMatiere,
                                                                   TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiStructurePRV(), false, ATableauStructures, AOption, false,
                                  [&](uint32_t n) { ModifierSousMatiere(n, ANumeroSousMatiere); });
}

void TServiceStructurePRV::ModifierDiscipline(uint32_t ANumeroStructurePRV, uint32_t ANumeroDiscipline) {
    ModifierLigneLue<TypeStructurePRV>(Base()->XiStructurePRV(), ANumeroStructurePRV,
                                       [&](TypeStructurePRV& s) { s.NumeroDiscipline = ANumeroDiscipline; });
}

ComPtr<IResultat> TServiceStructurePRV::ModifierDisciplineTableau(std::span<const uint32_t> ATableauStructures,
                                                                  uint32_t ANumeroDiscipline,
                                                                  TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiStructurePRV(), false, ATableauStructures, AOption, false,
                                  [&](uint32_t n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

void TServiceStructurePRV::ModifierPonderation(uint32_t ANumeroStructurePRV, uint32_t ANumeroPonderation) {
    Base()->XiPonderation()->VerifierArticle(ANumeroPonderation, false);
    ModifierLigneLue<TypeStructurePRV>(Base()->XiStructurePRV(), ANumeroStructurePRV,
                                       [&](TypeStructurePRV& s) { s.NumeroPonderation = ANumeroPonderation; });
}

ComPtr<IResultat> TServiceStructurePRV::ModifierPonderationTableau(std::span<const uint32_t> ATableauStructures,
                                                                   uint32_t ANumeroPonderation,
                                                                   TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiStructurePRV(), false, ATableauStructures, AOption, false,
                                  [&](uint32_t n) { ModifierPonderation(n, ANumeroPonderation); });
}

void TServiceStructurePRV::ModifierDureeMEF(uint32_t ANumeroStructurePRV, const TypeDuree& ADureeMEF) {
    ModifierLigneLue<TypeStructurePRV>(Base()->XiStructurePRV(), ANumeroStructurePRV,
                                       [&](TypeStructurePRV& s) { s.DureeMEF = ADureeMEF; });
}

void TServiceStructurePRV::ModifierNombreClasses(uint32_t ANumeroStructurePRV, uint32_t ANombreClasses,
                                                 bool AActualiserRelationsDiscipline) {
    TXiStructurePRV* t = Base()->XiStructurePRV();
    TypeStructurePRV s;
    t->LireArticle(ANumeroStructurePRV, s);
    s.NombreClasses = ANombreClasses;
    EnTransaction([&] {
        t->ModifierArticle(ANumeroStructurePRV, s);
        if (AActualiserRelationsDiscipline) ActualiserRelationsDiscipline(ANumeroStructurePRV);
    });
}

void TServiceStructurePRV::ModifierNombreGroupes(uint32_t ANumeroStructurePRV, uint32_t ANombreGroupes,
                                                 bool AActualiserRelationsDiscipline) {
    TXiStructurePRV* t = Base()->XiStructurePRV();
    TypeStructurePRV s;
    t->LireArticle(ANumeroStructurePRV, s);
    s.NombreGroupes = ANombreGroupes;
    EnTransaction([&] {
        t->ModifierArticle(ANumeroStructurePRV, s);
        if (AActualiserRelationsDiscipline) ActualiserRelationsDiscipline(ANumeroStructurePRV);
    });
}

bool TServiceStructurePRV::ActualiserRelationsDiscipline(uint32_t AStructure) {
    TBaseXiBrv* b = Base();
    TypeStructurePRV s;
    if (!b->XiStructurePRV()->TryLireArticle(AStructure, s)) return true;
    TXiRelationDisciplineStructurePRV* liens = b->XiRelationDisciplineStructurePRV();
    ComPtr<IServiceRelationDisciplineStructurePRV> service =
        Fournisseur<IServiceRelationDisciplineStructurePRV>();
    bool reussi = true;
    const std::pair<TypeGenreStructure, uint32_t> cibles[] = {{GS_Classe, s.NombreClasses},
                                                              {GS_Groupe, s.NombreGroupes}};
    for (const auto& [genre, cible] : cibles) {
        const std::vector<uint32_t> existants = liens->LiensDeStructureDeGenre(AStructure, genre);
        for (size_t i = cible; i < existants.size(); ++i) {
            try {
                service->Supprimer(existants[i]);
            } catch (const Exception&) {
                reussi = false;
            }
        }
        if (existants.size() >= cible) continue;
        const std::vector<uint32_t> disciplines =
            b->XiRelationStructureMatiereMEF()->DisciplinesDeLaStructure(AStructure);
        if (disciplines.empty()) continue;
        for (uint32_t indice = uint32_t(existants.size()) + 1; indice <= cible; ++indice) {
            try {
                uint32_t n = 0;
                service->Creer(AStructure, indice, disciplines.front(), genre, n);
            } catch (const Exception&) {
                reussi = false;
            }
        }
    }
    return reussi;
}

void TServiceStructurePRV::ModifierModalite(uint32_t ANumeroStructurePRV, TypeModaliteDElection AModalite) {
    ModifierLigneLue<TypeStructurePRV>(Base()->XiStructurePRV(), ANumeroStructurePRV,
                                       [&](TypeStructurePRV& s) { s.Modalite = AModalite; });
}

void TServiceStructurePRV::Supprimer(uint32_t ANumeroStructurePRV) {
    TBaseXiBrv* b = Base();
    TXiStructurePRV* t = b->XiStructurePRV();
    t->VerifierArticle(ANumeroStructurePRV, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationDisciplineStructurePRV>(
            *this, b->XiRelationDisciplineStructurePRV()->LiensDeStructure(ANumeroStructurePRV));
        SupprimerParLeurService<IServiceRelationStructureMatiereMEF>(
            *this, b->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaStructure(ANumeroStructurePRV));
        t->Supprimer(ANumeroStructurePRV);
    });
}

ComPtr<IResultat> TServiceStructurePRV::SupprimerTableau(std::span<const uint32_t> ATableauStructures,
                                                         TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiStructurePRV(), true, ATableauStructures, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Disciplines of the positions ---------------------------------------------------------------

void TServiceRelationDisciplineStructurePRV::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationDisciplineStructurePRV* t = b->XiRelationDisciplineStructurePRV();
    EnregistrerService(IServiceRelationDisciplineStructurePRV::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationDisciplineStructurePRV::Declaration(),
                                                {{u"ANumeroRelationDisciplineStructurePRV", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroStructure", b->XiStructurePRV()},
                                                 {u"ANumeroDiscipline", b->XiDiscipline()}},
                                                {}));
}

void TServiceRelationDisciplineStructurePRV::Creer(uint32_t ANumeroStructure, uint32_t AIndiceStructure,
                                                   uint32_t ANumeroDiscipline, TypeGenreStructure AGenreStructure,
                                                   uint32_t& ANumeroCree) {
    if (uint32_t(AGenreStructure) > uint32_t(GS_Groupe))
        throw EArgumentInvalide(u"Genre de structure hors de son domaine");
    TXiRelationDisciplineStructurePRV* t = Base()->XiRelationDisciplineStructurePRV();
    TypeRelationDisciplineStructurePRV r{};
    t->RemplirArticleDefaut(r);
    r.NumeroStructure = ANumeroStructure;
    r.IndiceStructure = AIndiceStructure;
    r.NumeroDiscipline = ANumeroDiscipline;
    r.GenreStructure = AGenreStructure;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationDisciplineStructurePRV::ModifierDiscipline(uint32_t ANumeroRelationDisciplineStructurePRV,
                                                                uint32_t ANumeroDiscipline) {
    ModifierLigneLue<TypeRelationDisciplineStructurePRV>(
        Base()->XiRelationDisciplineStructurePRV(), ANumeroRelationDisciplineStructurePRV,
        [&](TypeRelationDisciplineStructurePRV& r) { r.NumeroDiscipline = ANumeroDiscipline; });
}

ComPtr<IResultat>
TServiceRelationDisciplineStructurePRV::ModifierDisciplineTableau(std::span<const uint32_t> ATableauRelations,
                                                                  uint32_t ANumeroDiscipline,
                                                                  TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationDisciplineStructurePRV(), false, ATableauRelations,
                                  AOption, false, [&](uint32_t n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

void TServiceRelationDisciplineStructurePRV::Supprimer(uint32_t ANumeroRelationDisciplineStructurePRV) {
    TXiRelationDisciplineStructurePRV* t = Base()->XiRelationDisciplineStructurePRV();
    t->VerifierArticle(ANumeroRelationDisciplineStructurePRV, false);
    t->Supprimer(ANumeroRelationDisciplineStructurePRV);
}

ComPtr<IResultat>
TServiceRelationDisciplineStructurePRV::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                         TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationDisciplineStructurePRV(), true, ATableauRelations,
                                  AOption, false, [&](uint32_t n) { Supprimer(n); });
}

// Subject-MEF links of the structures --------------------------------------------------------

void TServiceRelationStructureMatiereMEF::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationStructureMatiereMEF* t = b->XiRelationStructureMatiereMEF();
    EnregistrerService(IServiceRelationStructureMatiereMEF::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationStructureMatiereMEF::Declaration(),
                                                {{u"ANumeroRelationStructureMatiereMEF", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroStructure", b->XiStructurePRV()},
                                                 {u"ANumeroRelation", b->XiRelationMatiereMEF()},
                                                 {u"ANumeroRelationMatiereMEF", b->XiRelationMatiereMEF()}},
                                                {}));
}

void TServiceRelationStructureMatiereMEF::Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation,
                                                uint32_t& ANumeroCree) {
    TXiRelationStructureMatiereMEF* t = Base()->XiRelationStructureMatiereMEF();
    TypeRelationStructureMatiereMEF r{};
    t->RemplirArticleDefaut(r);
    r.NumeroStructure = ANumeroStructure;
    r.NumeroRelationMatiereMEF = ANumeroRelation;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationStructureMatiereMEF::DetacherStructure(uint32_t ANumeroRelationStructureMatiereMEF) {
    TXiRelationStructureMatiereMEF* t = Base()->XiRelationStructureMatiereMEF();
    TypeRelationStructureMatiereMEF r;
    t->LireArticle(ANumeroRelationStructureMatiereMEF, r);
    EnTransaction([&] {
        if (t->NumerosRelationsDeLaStructure(r.NumeroStructure).size() == 1)
            Fournisseur<IServiceStructurePRV>()->Supprimer(r.NumeroStructure);
        else
            Supprimer(ANumeroRelationStructureMatiereMEF);
    });
}

void TServiceRelationStructureMatiereMEF::ModifierStructure(uint32_t ANumeroRelationStructureMatiereMEF,
                                                            uint32_t ANumeroStructure) {
    Base()->XiStructurePRV()->VerifierArticle(ANumeroStructure, false);
    ModifierLigneLue<TypeRelationStructureMatiereMEF>(
        Base()->XiRelationStructureMatiereMEF(), ANumeroRelationStructureMatiereMEF,
        [&](TypeRelationStructureMatiereMEF& r) { r.NumeroStructure = ANumeroStructure; });
}

void TServiceRelationStructureMatiereMEF::ModifierRelationMatiereMEF(uint32_t ANumeroRelationStructureMatiereMEF,
                                                                     uint32_t ANumeroRelationMatiereMEF) {
    Base()->XiRelationMatiereMEF()->VerifierArticle(ANumeroRelationMatiereMEF, false);
    ModifierLigneLue<TypeRelationStructureMatiereMEF>(
        Base()->XiRelationStructureMatiereMEF(), ANumeroRelationStructureMatiereMEF,
        [&](TypeRelationStructureMatiereMEF& r) { r.NumeroRelationMatiereMEF = ANumeroRelationMatiereMEF; });
}

ComPtr<IResultat>
TServiceRelationStructureMatiereMEF::DetacherStructuresTableau(std::span<const uint32_t> ATableauRelations,
                                                               TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationStructureMatiereMEF(), true, ATableauRelations, AOption,
                                  false, [&](uint32_t n) { DetacherStructure(n); });
}

void TServiceRelationStructureMatiereMEF::Supprimer(uint32_t ANumeroRelationStructureMatiereMEF) {
    TXiRelationStructureMatiereMEF* t = Base()->XiRelationStructureMatiereMEF();
    t->VerifierArticle(ANumeroRelationStructureMatiereMEF, false);
    t->Supprimer(ANumeroRelationStructureMatiereMEF);
}

ComPtr<IResultat>
TServiceRelationStructureMatiereMEF::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationStructureMatiereMEF(), true, ATableauRelations, AOption,
                                  false, [&](uint32_t n) { Supprimer(n); });
}
