#include "services/structure/ServiceMEF.h"

#include "declarations/classes/ServiceRelationClasseMEF.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"

TLX_CLASS_IMPL(TServiceMEF)

void TServiceMEF::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiMEF();
    EnregistrerService(IServiceMEF::Declaration(), 10,
                       ParametresArticlesParNom(IServiceMEF::Declaration(),
                                                {{u"ANumeroMEF", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauMEF", t},
                                                 {u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANumeroMEFGEP", b->XiMEFGEP()}},
                                                {{u"AMEF", t}}));
}

void TServiceMEF::ModifierChamp(uint32_t ANumeroMEF, const std::function<void(TypeMEF&)>& AChangement) {
    TXiMEF* t = Base()->XiMEF();
    TypeMEF m;
    t->LireArticle(ANumeroMEF, m);
    AChangement(m);
    t->ModifierArticle(ANumeroMEF, m);
}

ComPtr<IResultat> TServiceMEF::ModificationTableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                                   const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> r;
    EnTransaction([&] { r = ExecuterTableau(Base()->XiMEF(), false, ANumeros, AOption, CT_ToutesExceptions, AOperation); });
    return r;
}

void TServiceMEF::CreerSurModele(TypeMEF& AMEF, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiMEF()->CreerArticle(AMEF);
}

void TServiceMEF::Creer(const String& ACode, const String& ACode2, const String& ALibelle, const String& ALibelleLong,
                        bool ACreationManuelle, uint32_t& ANumeroCree) {
    TXiMEF* t = Base()->XiMEF();
    TypeMEF m{};
    t->RemplirArticleDefaut(m);
    m.Code = ACode;
    m.Code2 = ACode2;
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    m.CreationManuelle = ACreationManuelle;
    ANumeroCree = t->CreerArticle(m);
}

void TServiceMEF::ModifierLibelleLong(uint32_t ANumeroMEF, const String& ALibelleLong) {
    ModifierChamp(ANumeroMEF, [&](TypeMEF& m) { m.LibelleLong = ALibelleLong; });
}
void TServiceMEF::ModifierCode(uint32_t ANumeroMEF, const String& ACode) {
    ModifierChamp(ANumeroMEF, [&](TypeMEF& m) { m.Code = ACode; });
}
void TServiceMEF::ModifierCode2(uint32_t ANumeroMEF, const String& ACode2) {
    ModifierChamp(ANumeroMEF, [&](TypeMEF& m) { m.Code2 = ACode2; });
}
void TServiceMEF::ModifierMatricule(uint32_t ANumeroMEF, const String& AMatricule) {
    ModifierChamp(ANumeroMEF, [&](TypeMEF& m) { m.Matricule = AMatricule; });
}
void TServiceMEF::ModifierEffectifParClasse(uint32_t ANumeroMEF, uint32_t AEffectifParClasse) {
    ModifierChamp(ANumeroMEF, [&](TypeMEF& m) { m.EffectifParClasse = AEffectifParClasse; });
}
ComPtr<IResultat> TServiceMEF::ModifierEffectifParClasseTableau(std::span<const uint32_t> ATableauMEF,
                                                                uint32_t AEffectifParClasse,
                                                                TypeOptionOperationTableau AOption) {
    return ModificationTableau(ATableauMEF, AOption, [&](uint32_t n) { ModifierEffectifParClasse(n, AEffectifParClasse); });
}

void TServiceMEF::ModifierMEFGEP(uint32_t ANumeroMEF, uint32_t ANumeroMEFGEP) {
    Base()->XiMEFGEP()->VerifierArticle(ANumeroMEFGEP, true);
    ModifierChamp(ANumeroMEF, [&](TypeMEF& m) { m.NumeroMEFGEP = ANumeroMEFGEP; });
}
ComPtr<IResultat> TServiceMEF::ModifierMEFGEPTableau(std::span<const uint32_t> ATableauMEF, uint32_t ANumeroMEFGEP,
                                                     TypeOptionOperationTableau AOption) {
    return ModificationTableau(ATableauMEF, AOption, [&](uint32_t n) { ModifierMEFGEP(n, ANumeroMEFGEP); });
}

void TServiceMEF::RenouvelerStructuresPrevisionnelles(uint32_t ANumeroMEF) {
    TBaseXiBrv* b = Base();
    TXiRelationMatiereMEF* liens = b->XiRelationMatiereMEF();
    for (uint32_t l : liens->NumerosRelationsMatiereDuMEF(ANumeroMEF)) {
        TypeRelationMatiereMEF r{};
        if (!liens->TryLireArticle(l, r) || r.Desactivee) continue;
        // A mother with daughters holds no structure of its own: its daughters do.
        if (r.NumeroRelationMere == l &&
            NumerosParChamp(liens->IndexMere, &TypeRelationMatiereMEF::NumeroRelationMere, l).size() > 1)
            continue;
        const std::vector<uint32_t> structures =
            b->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaRelationMatiereMEF(l);
        AppelerSiReferencants<IServiceRelationStructureMatiereMEF>(
            *this, structures, [&](auto* s) { s->DetacherStructuresTableau(structures, OOT_AnnulerSiErreur); });
        ComPtr<IServiceRelationMatiereMEF> service;
        GetServiceDeListe(GetListeProxiesServices(), service);
        service->CreerSiNecessaireStructurePRVPourDureesDuGenre(l, TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
    }
}

void TServiceMEF::ModifierNiveau(uint32_t ANumeroMEF, uint32_t ANumeroNiveau) {
    TXiMEF* t = Base()->XiMEF();
    Base()->XiNiveau()->VerifierArticle(ANumeroNiveau, true);
    TypeMEF m;
    t->LireArticle(ANumeroMEF, m);
    m.NumeroNiveau = ANumeroNiveau;
    // Even an unchanged level renews the structures.
    EnTransaction([&] {
        t->ModifierArticle(ANumeroMEF, m);
        RenouvelerStructuresPrevisionnelles(ANumeroMEF);
    });
}
ComPtr<IResultat> TServiceMEF::ModifierNiveauTableau(std::span<const uint32_t> ATableauMEF, uint32_t ANumeroNiveau,
                                                     TypeOptionOperationTableau AOption) {
    return ModificationTableau(ATableauMEF, AOption, [&](uint32_t n) { ModifierNiveau(n, ANumeroNiveau); });
}

void TServiceMEF::ModifierEffectifMEF(uint32_t ANumeroMEF, uint32_t AEffectifMEF) {
    TXiMEF* t = Base()->XiMEF();
    TypeMEF m;
    t->LireArticle(ANumeroMEF, m);
    const uint32_t ancien = m.EffectifMEF;
    m.EffectifMEF = AEffectifMEF;
    EnTransaction([&] {
        t->ModifierArticle(ANumeroMEF, m);
        // Only the links that still had the code's headcount follow it.
        const std::vector<uint32_t> liens = Base()->XiRelationMatiereMEF()->NumerosRelationsDuMEFAvecEffectif(ANumeroMEF, ancien);
        AppelerSiReferencants<IServiceRelationMatiereMEF>(
            *this, liens, [&](auto* s) { s->ModifierEffectifTableau(liens, AEffectifMEF, OOT_AnnulerSiErreur); });
    });
}
ComPtr<IResultat> TServiceMEF::ModifierEffectifMEFTableau(std::span<const uint32_t> ATableauMEF, uint32_t AEffectifMEF,
                                                          TypeOptionOperationTableau AOption) {
    return ModificationTableau(ATableauMEF, AOption, [&](uint32_t n) { ModifierEffectifMEF(n, AEffectifMEF); });
}

void TServiceMEF::Supprimer(uint32_t ANumeroMEF) {
    TBaseXiBrv* b = Base();
    b->XiMEF()->VerifierArticle(ANumeroMEF, false);
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;
    EnTransaction([&] {
        const std::vector<uint32_t> actifs = b->XiEleve()->NumerosElevesDuMEF(ANumeroMEF);
        AppelerSiReferencants<IServiceEleve>(*this, actifs,
                                             [&](auto* s) { s->ModifierMEFScolariteActiveTableau(actifs, 0, annuler); });
        const std::vector<uint32_t> precedents = b->XiEleve()->NumerosElevesDuMEFPrecedent(ANumeroMEF);
        AppelerSiReferencants<IServiceEleve>(
            *this, precedents, [&](auto* s) { s->ModifierMEFScolaritePrecedenteTableau(precedents, 0, annuler); });
        SupprimerParLeurService<IServiceRelationClasseMEF>(*this, b->XiRelationClasseMEF()->LiensDeMEF(ANumeroMEF));
        SupprimerParLeurService<IServiceRelationMatiereMEF>(
            *this, b->XiRelationMatiereMEF()->NumerosRelationsMatiereDuMEF(ANumeroMEF));
        SupprimerParLeurService<IServiceRelationClassePrevMEF>(
            *this, b->XiRelationClassePrevMEF()->NumerosRelationsClassePrevDuMEF(ANumeroMEF));
        b->XiMEF()->Supprimer(ANumeroMEF);
    });
}

ComPtr<IResultat> TServiceMEF::SupprimerTableau(std::span<const uint32_t> ATableauMEF, TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiMEF(), true, ATableauMEF, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}
