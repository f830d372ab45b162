#include "storedtables/tables/NetTableBrv_Previsionnel.h"

#include "data/persistence/NetBase.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Formatter.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

TLX_CLASS_IMPL(TNetAlignementPrevisionnel)
TLX_CLASS_IMPL(TNetAlignementMatierePrevisionnel)
TLX_CLASS_IMPL(TNetCoursPrevisionnel)
TLX_CLASS_IMPL(TNetCoursPrevisionnelTlxAvant2000)
TLX_CLASS_IMPL(TNetCoursPrevisionnelTlxAvant1600)

namespace {

// The three references of a forecast course, none obligatory.
template <class S>
void ReferencesCoursPrevVersArticle(TNetXi* ANetTable, const S& AStocke, TypeCoursPrevisionnel& AArticle,
                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroNiveau = LireReference(ANetTable, TableDeBase<TXiNiveau>(ANetTable), AStocke.IdentNiveau, false, AErreur);
    AArticle.NumeroServicePrev =
        LireReference(ANetTable, TableDeBase<TXiServicePrevisionnel>(ANetTable), AStocke.IdentServicePrev, false, AErreur);
    AArticle.NumeroAlignementPrev = LireReference(ANetTable, TableDeBase<TXiAlignementPrevisionnel>(ANetTable),
                                                  AStocke.IdentAlignementPrev, false, AErreur);
}

template <class S>
void CoursPrevVersArticle(TNetXi* ANetTable, const S& AStocke, TypeCoursPrevisionnel& AArticle,
                          ComPtr<IResultat>& AErreur) {
    ReferencesCoursPrevVersArticle(ANetTable, AStocke, AArticle, AErreur);
    AArticle.ListeCompositions.Clear();
    AArticle.ListeCompositions.Grow(int32_t(AStocke.ListeCompositions.size()));
    for (const TypeNetCompositionCoursPrev& c : AStocke.ListeCompositions)
        AArticle.ListeCompositions.Append(
            TypeCompositionCoursPrev{c.NombreCours, c.DureeCours, c.Quinzaine, c.Dedoublement});
}

// A value of a record read by hand: a file that ends before it fails the read.
void VerifierLuCoursPrev(int32_t ALu) {
    if (ALu < 0) throw EReadError(rtl_messages::SReadError);
}

// The bytes of the stream left to read.
int64_t OctetsRestantsCoursPrev(IFormatter* AFormateur) {
    TStream* flux = AFormateur->GetStream();
    return flux ? flux->Size() - flux->Position() : 0;
}

} // namespace

// Alignments ---------------------------------------------------------------------------------------

void TNetAlignementPrevisionnel::StockeVersArticle(const TypeNetAlignementPrevisionnel& AStocke,
                                                   TypeAlignementPrevisionnel& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroMatiere = LireReference(Net(), TableDeBase<TXiMatiere>(Net()), AStocke.IdentMatiere, true, AErreur);
    AArticle.Couleur = AStocke.Couleur;
}

void TNetAlignementPrevisionnel::ArticleVersStocke(const TypeAlignementPrevisionnel& AArticle,
                                                   TypeNetAlignementPrevisionnel& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetAlignementPrevisionnel{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentMatiere = EcrireReference(Net(), TableDeBase<TXiMatiere>(Net()), AArticle.NumeroMatiere, true, AErreur);
    AStocke.Couleur = AArticle.Couleur;
}

TNetXi* TInstanciateurAlignementPrevisionnel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetAlignementPrevisionnel::ClassInfo, ClassOf<TXiAlignementPrevisionnel>(),
                           u"ALIGNEMENTPREVISIONNEL", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

// Subjects of alignments ---------------------------------------------------------------------------

void TNetAlignementMatierePrevisionnel::StockeVersArticle(const TypeNetAlignementMatierePrevisionnel& AStocke,
                                                          TypeAlignementMatierePrevisionnel& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroMatiere = LireReference(Net(), TableDeBase<TXiMatiere>(Net()), AStocke.IdentMatiere, true, AErreur);
    AArticle.NumeroAlignementPrev = LireReference(Net(), TableDeBase<TXiAlignementPrevisionnel>(Net()),
                                                  AStocke.IdentAlignementPrevisionnel, true, AErreur);
}

void TNetAlignementMatierePrevisionnel::ArticleVersStocke(const TypeAlignementMatierePrevisionnel& AArticle,
                                                          TypeNetAlignementMatierePrevisionnel& AStocke, uint8_t,
                                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetAlignementMatierePrevisionnel{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentMatiere = EcrireReference(Net(), TableDeBase<TXiMatiere>(Net()), AArticle.NumeroMatiere, true, AErreur);
    AStocke.IdentAlignementPrevisionnel = EcrireReference(Net(), TableDeBase<TXiAlignementPrevisionnel>(Net()),
                                                          AArticle.NumeroAlignementPrev, true, AErreur);
}

TNetXi* TInstanciateurAlignementMatierePrevisionnel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetAlignementMatierePrevisionnel::ClassInfo,
                           ClassOf<TXiAlignementMatierePrevisionnel>(), u"ALIGNEMENTMATIEREPREVISIONNEL",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

// Forecast courses ---------------------------------------------------------------------------------

void TNetCoursPrevisionnel::StockeVersArticle(const TypeNetCoursPrevisionnel& AStocke, TypeCoursPrevisionnel& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    CoursPrevVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetCoursPrevisionnel::ArticleVersStocke(const TypeCoursPrevisionnel& AArticle, TypeNetCoursPrevisionnel& AStocke,
                                              uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetCoursPrevisionnel{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentNiveau = EcrireReference(Net(), TableDeBase<TXiNiveau>(Net()), AArticle.NumeroNiveau, false, AErreur);
    AStocke.IdentServicePrev =
        EcrireReference(Net(), TableDeBase<TXiServicePrevisionnel>(Net()), AArticle.NumeroServicePrev, false, AErreur);
    AStocke.IdentAlignementPrev = EcrireReference(Net(), TableDeBase<TXiAlignementPrevisionnel>(Net()),
                                                  AArticle.NumeroAlignementPrev, false, AErreur);
    AStocke.ListeCompositions.reserve(size_t(AArticle.ListeCompositions.Count()));
    for (int32_t i = 0; i < AArticle.ListeCompositions.Count(); ++i) {
        const TypeCompositionCoursPrev& c = AArticle.ListeCompositions.GetVal(i);
        AStocke.ListeCompositions.push_back({c.NombreCours, c.DureeCours, c.Quinzaine, c.Dedoublement});
    }
}

TypeOptionsArticles TNetCoursPrevisionnelTlxAvant2000::GetOptionsArticles(TClasseNetTable) {
    TypeOptionsArticles options;
    options.LectureEcritureSpecifique = true;
    return options;
}

void TNetCoursPrevisionnelTlxAvant2000::LireArticleSpecifique(IFormatter* AFormateur, void* AStocke) {
    auto& stocke = *static_cast<TypeNetCoursPrevisionnelTlxAvant2000*>(AStocke);
    int32_t nombre = 0;
    VerifierLuCoursPrev(AFormateur->ReadLongInt(nombre));
    VerifierLuCoursPrev(AFormateur->ReadCardinal(stocke.Ident));
    VerifierLuCoursPrev(AFormateur->ReadCardinal(stocke.IdentNiveau));
    VerifierLuCoursPrev(AFormateur->ReadCardinal(stocke.IdentServicePrev));
    VerifierLuCoursPrev(AFormateur->ReadCardinal(stocke.IdentAlignementPrev));
    // 14 bytes a composition: a count the bytes left cannot hold is a damaged file.
    constexpr int64_t cTailleComposition = 4 + 8 + 1 + 1;
    if (nombre < 0 || int64_t(nombre) * cTailleComposition > OctetsRestantsCoursPrev(AFormateur))
        throw EReadError(rtl_messages::SReadError);
    stocke.ListeCompositions.resize(size_t(nombre));
    for (TypeNetCompositionCoursPrev& c : stocke.ListeCompositions) {
        double duree = 0;
        VerifierLuCoursPrev(AFormateur->ReadCardinal(c.NombreCours));
        VerifierLuCoursPrev(AFormateur->ReadDouble(duree));
        c.DureeCours = TypeDuree(duree);
        VerifierLuCoursPrev(AFormateur->ReadBool(c.Quinzaine));
        VerifierLuCoursPrev(AFormateur->ReadBool(c.Dedoublement));
    }
}

void TNetCoursPrevisionnelTlxAvant2000::StockeVersArticle(const TypeNetCoursPrevisionnelTlxAvant2000& AStocke,
                                                          TypeCoursPrevisionnel& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    CoursPrevVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetCoursPrevisionnelTlxAvant1600::StockeVersArticle(const TypeNetCoursPrevisionnelTlxAvant1600& AStocke,
                                                          TypeCoursPrevisionnel& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    ReferencesCoursPrevVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.ListeCompositions.Clear();
    for (size_t i = 0; i < cNombreTranchesCoursPrevAvant16; ++i) {
        if (AStocke.TableNombreCours[i] == 0) continue;
        AArticle.ListeCompositions.Append(TypeCompositionCoursPrev{AStocke.TableNombreCours[i],
                                                                   AStocke.TableDureeCours[i],
                                                                   AStocke.TablePeriodeCours[i] == 3,
                                                                   AStocke.TableGenreDureeCours[i] == 1});
    }
}

TNetXi* TInstanciateurCoursPrevisionnel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetCoursPrevisionnel::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetCoursPrevisionnelTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetCoursPrevisionnelTlxAvant2000::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiCoursPrevisionnel>(), u"COURSPREVISIONNEL",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
