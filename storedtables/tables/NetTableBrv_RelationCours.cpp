#include "storedtables/tables/NetTableBrv_RelationCours.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

TLX_CLASS_IMPL(TNetRelationCours)
TLX_CLASS_IMPL(TNetRelationCoursRessource)
TLX_CLASS_IMPL(TNetRelationCoursRessourceTlxAvant16_0_3)
TLX_CLASS_IMPL(TNetRelationCoursRessourceTlxAvant20_0_0)
TLX_CLASS_IMPL(TNetRelationCoursProfesseurVRTAvant20_0_0)
TLX_CLASS_IMPL(TNetRelationCoursSubstitut)
TLX_CLASS_IMPL(TNetRelationCoursEtiquette)
TLX_CLASS_IMPL(TNetRelationCoursServiceGEP)

namespace {

constexpr const char16_t* RS_RelationCoursRessourceGenreRessourceInvalide = u"Relation cours ressource: genre invalide";

TBaseXiBrv* BaseRelationCours(TNetXi* ANetTable) {
    return BaseXiBrvDe(ANetTable->BaseXi());
}

// The table of a resource kind; nil for a kind beyond the five or without base.
TXiClientServeur_* TableRessourceRelationCours(TNetXi* ANetTable, TypeGenreRessource AGenre) {
    TBaseXiBrv* base = BaseRelationCours(ANetTable);
    if (!base || uint8_t(AGenre) >= NombreGenresRessource) return nullptr;
    return base->GetTableRessource(AGenre);
}

uint32_t LireRessourceRelationCours(TNetXi* ANetTable, TypeGenreRessource AGenre, uint32_t AIdent,
                                    ComPtr<IResultat>& AErreur) {
    if (uint8_t(AGenre) >= NombreGenresRessource) {
        ErreurDeserialisationNet(ANetTable, AErreur, RS_RelationCoursRessourceGenreRessourceInvalide);
        return 0;
    }
    return LireReference(ANetTable, TableRessourceRelationCours(ANetTable, AGenre), AIdent, true, AErreur);
}

// The fields every layout with resources shares, their short or long group name apart.
template <class TStocke>
void LireRessourceCommune(TNetXi* ANetTable, const TStocke& AStocke, TypeRelationCoursRessource& AArticle,
                          ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* base = BaseRelationCours(ANetTable);
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCours =
        LireReference(ANetTable, base ? base->XiCours() : nullptr, AStocke.IdentCours, true, AErreur);
    AArticle.GenreRessource = AStocke.GenreRessource;
    AArticle.NumeroRessource =
        LireRessourceRelationCours(ANetTable, AStocke.GenreRessource, AStocke.IdentRessource, AErreur);
    AArticle.NomGroupe = TexteStocke(AStocke.NomGroupe);
    AArticle.DomaineRelation = AStocke.DomaineRelation;
    AArticle.NumeroAlternance =
        LireReference(ANetTable, base ? base->XiAlternance() : nullptr, AStocke.IdentAlternance, true, AErreur);
    AArticle.NumeroPonderation =
        LireReference(ANetTable, base ? base->XiPonderation() : nullptr, AStocke.IdentPonderation, false, AErreur);
    AArticle.NumeroMatiere =
        LireReference(ANetTable, base ? base->XiMatiere() : nullptr, AStocke.IdentMatiere, true, AErreur);
    AArticle.RessourceObligatoire = AStocke.RessourceObligatoire;
}

TXiClientServeur_* CoursDeRelation(TNetXi* ANetTable) {
    TBaseXiBrv* base = BaseRelationCours(ANetTable);
    return base ? base->XiCours() : nullptr;
}

} // namespace

// Father and child courses ------------------------------------------------------------------------

void RelierCoursFilsAuPere(TNetXi* ANetTable, uint32_t ANumero) {
    auto* liens = dynamic_cast<TXiRelationCours*>(ANetTable->Table());
    auto* cours = dynamic_cast<TXiCours*>(CoursDeRelation(ANetTable));
    TypeRelationCours lien;
    if (!liens || !cours || !liens->TryLireArticle(ANumero, lien)) return;
    TypeCours fils;
    if (!cours->TryLireArticle(lien.NumeroCoursFils, fils)) return;
    fils.NumeroCoursPere = lien.NumeroCoursPere;
    cours->ModifierArticleSansControle(lien.NumeroCoursFils, fils);
}

void TNetRelationCours::StockeVersArticle(const TypeNetRelationCours& AStocke, TypeRelationCours& AArticle, uint8_t,
                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCoursPere = LireReference(Net(), CoursDeRelation(Net()), AStocke.IdentCoursPere, true, AErreur);
    AArticle.NumeroCoursFils = LireReference(Net(), CoursDeRelation(Net()), AStocke.IdentCoursFils, true, AErreur);
}

void TNetRelationCours::ArticleVersStocke(const TypeRelationCours& AArticle, TypeNetRelationCours& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCoursPere = EcrireReference(Net(), CoursDeRelation(Net()), AArticle.NumeroCoursPere, true, AErreur);
    AStocke.IdentCoursFils = EcrireReference(Net(), CoursDeRelation(Net()), AArticle.NumeroCoursFils, true, AErreur);
}

void TNetRelationCours::ApresOperation(int32_t AGenre, uint32_t ANumero) {
    if (AGenre != 2) RelierCoursFilsAuPere(Net(), ANumero);
    TNetRelationCours_BaseActuelle::ApresOperation(AGenre, ANumero);
}

TNetXi* TInstanciateurRelationCours::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationCours::ClassInfo, ClassOf<TXiRelationCours>(), u"RELATIONCOURS",
                           base.VersionMinimale({}, {}, {}));
}

// The resources of a course ------------------------------------------------------------------------

void TNetRelationCoursRessource::StockeVersArticle(const TypeNetRelationCoursRessource& AStocke,
                                                   TypeRelationCoursRessource& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    LireRessourceCommune(Net(), AStocke, AArticle, AErreur);
}

void TNetRelationCoursRessource::ArticleVersStocke(const TypeRelationCoursRessource& AArticle,
                                                   TypeNetRelationCoursRessource& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* base = BaseRelationCours(Net());
    AStocke = TypeNetRelationCoursRessource{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCours = EcrireReference(Net(), CoursDeRelation(Net()), AArticle.NumeroCours, true, AErreur);
    AStocke.IdentRessource = EcrireReference(Net(), TableRessourceRelationCours(Net(), AArticle.GenreRessource),
                                             AArticle.NumeroRessource, true, AErreur);
    AStocke.GenreRessource = AArticle.GenreRessource;
    AStocke.NomGroupe = AArticle.NomGroupe;
    AStocke.DomaineRelation = AArticle.DomaineRelation;
    AStocke.IdentAlternance =
        EcrireReference(Net(), base ? base->XiAlternance() : nullptr, AArticle.NumeroAlternance, true, AErreur);
    AStocke.IdentPonderation =
        EcrireReference(Net(), base ? base->XiPonderation() : nullptr, AArticle.NumeroPonderation, false, AErreur);
    AStocke.IdentMatiere =
        EcrireReference(Net(), base ? base->XiMatiere() : nullptr, AArticle.NumeroMatiere, true, AErreur);
    AStocke.RessourceObligatoire = AArticle.RessourceObligatoire;
}

void TNetRelationCoursRessourceTlxAvant16_0_3::StockeVersArticle(
    const TypeNetRelationCoursRessourceTlxAvant16_0_3& AStocke, TypeRelationCoursRessource& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    LireRessourceCommune(Net(), AStocke, AArticle, AErreur);
}

void TNetRelationCoursRessourceTlxAvant20_0_0::StockeVersArticle(
    const TypeNetRelationCoursRessourceTlxAvant20_0_0& AStocke, TypeRelationCoursRessource& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    LireRessourceCommune(Net(), AStocke, AArticle, AErreur);
    if (AStocke.IdentProfesseurProprietaire == 0) return;
    TBaseXiBrv* base = BaseRelationCours(Net());
    if (!base) return;
    // An owner no teacher has is teacher 0, without error: the precision may then be refused.
    ComPtr<IResultat> ignore;
    const uint32_t proprietaire =
        ArticleDepuisIdentStocke(base->XiProfesseur(), AStocke.IdentProfesseurProprietaire, false, Table(), ignore,
                                 true, 0);
    // The precision is made by the table's checked creation, as the rights service would; its
    // refusal never fails the read.
    if (TXiPrecisionDroit* precisions = base->XiPrecisionDroit()) {
        try {
            TypePrecisionDroit precision{};
            precision.Genre = GPD_SuppressionCours;
            precision.Pour = {GPDP_Professeur, proprietaire};
            precision.Sur = {GPDS_Cours, AArticle.NumeroCours};
            precisions->CreerArticle(precision);
        } catch (const Exception&) {
        }
    }
}

void TNetRelationCoursProfesseurVRTAvant20_0_0::StockeVersArticle(
    const TypeNetRelationCoursProfesseurVRTAvant20_0_0& AStocke, TypeRelationCoursRessource& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* base = BaseRelationCours(Net());
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCours = LireReference(Net(), CoursDeRelation(Net()), AStocke.IdentCours, true, AErreur);
    AArticle.GenreRessource = Professeur;
    AArticle.NumeroRessource =
        LireReference(Net(), base ? base->XiProfesseur() : nullptr, AStocke.IdentProfesseur, true, AErreur);
}

void TNetRelationCoursSubstitut::StockeVersArticle(const TypeNetRelationCoursSubstitut& AStocke,
                                                   TypeRelationCoursSubstitut& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCoursNormal = LireReference(Net(), CoursDeRelation(Net()), AStocke.IdentCoursNormal, true, AErreur);
    AArticle.NumeroCoursSubstitut =
        LireReference(Net(), CoursDeRelation(Net()), AStocke.IdentCoursSubstitut, true, AErreur);
    AArticle.Domaine = AStocke.Domaine;
}

void TNetRelationCoursSubstitut::ArticleVersStocke(const TypeRelationCoursSubstitut& AArticle,
                                                   TypeNetRelationCoursSubstitut& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCoursNormal = EcrireReference(Net(), CoursDeRelation(Net()), AArticle.NumeroCoursNormal, true, AErreur);
    AStocke.IdentCoursSubstitut =
        EcrireReference(Net(), CoursDeRelation(Net()), AArticle.NumeroCoursSubstitut, true, AErreur);
    AStocke.Domaine = AArticle.Domaine;
}

TNetXi* TInstanciateurRelationCoursRessource::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationCoursRessource::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16, 0, 3}))
        classe = &TNetRelationCoursRessourceTlxAvant16_0_3::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetRelationCoursRessourceTlxAvant20_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetRelationCoursProfesseurVRTAvant20_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationCoursRessource>(), u"RELATIONCOURSRESSOURCE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {9, 0, 0, 0}));
}

TNetXi* TInstanciateurRelationCoursSubstitut::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationCoursSubstitut::ClassInfo, ClassOf<TXiRelationCoursSubstitut>(),
                           u"RELATIONCOURSSUBSTITUT", base.VersionMinimale({20, 0, 0, 0}, {}, {8, 0, 1, 0}));
}

// The label of a course for one week ------------------------------------------------------------

void TNetRelationCoursEtiquette::StockeVersArticle(const TypeNetRelationCoursEtiquette& AStocke,
                                                   TypeRelationCoursEtiquette& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCours = LireReference(Net(), CoursDeRelation(Net()), AStocke.NumeroCours, true, AErreur);
    AArticle.NumeroEtiquetteCours =
        LireReference(Net(), TableDeBase<TXiEtiquetteCours>(Net()), AStocke.NumeroEtiquetteCours, true, AErreur);
    AArticle.Semaine = AStocke.Semaine;
}

void TNetRelationCoursEtiquette::ArticleVersStocke(const TypeRelationCoursEtiquette& AArticle,
                                                   TypeNetRelationCoursEtiquette& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.NumeroCours = EcrireReference(Net(), CoursDeRelation(Net()), AArticle.NumeroCours, true, AErreur);
    AStocke.NumeroEtiquetteCours =
        EcrireReference(Net(), TableDeBase<TXiEtiquetteCours>(Net()), AArticle.NumeroEtiquetteCours, true, AErreur);
    AStocke.Semaine = AArticle.Semaine;
}

TNetXi* TInstanciateurRelationCoursEtiquette::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationCoursEtiquette::ClassInfo, ClassOf<TXiRelationCoursEtiquette>(),
                           u"RELATIONCOURSETIQUETTE", base.VersionMinimale({20, 0, 0, 0}, {}, {10, 0, 0, 0}));
}

// The administration's service a course teaches -------------------------------------------------

void TNetRelationCoursServiceGEP::StockeVersArticle(const TypeNetRelationCoursServiceGEP& AStocke,
                                                    TypeRelationCoursServiceGEP& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCoursTlx = LireReference(Net(), CoursDeRelation(Net()), AStocke.NumeroCoursTlx, true, AErreur);
    AArticle.NumeroServiceGEP =
        LireReference(Net(), TableDeBase<TXiServiceGEP>(Net()), AStocke.NumeroServiceGEP, true, AErreur);
}

void TNetRelationCoursServiceGEP::ArticleVersStocke(const TypeRelationCoursServiceGEP& AArticle,
                                                    TypeNetRelationCoursServiceGEP& AStocke, uint8_t, uint32_t,
                                                    ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.NumeroCoursTlx = EcrireReference(Net(), CoursDeRelation(Net()), AArticle.NumeroCoursTlx, true, AErreur);
    AStocke.NumeroServiceGEP =
        EcrireReference(Net(), TableDeBase<TXiServiceGEP>(Net()), AArticle.NumeroServiceGEP, true, AErreur);
}

TNetXi* TInstanciateurRelationCoursServiceGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationCoursServiceGEP::ClassInfo, ClassOf<TXiRelationCoursServiceGEP>(),
                           u"RELATIONCOURSSERVICEGEP", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
