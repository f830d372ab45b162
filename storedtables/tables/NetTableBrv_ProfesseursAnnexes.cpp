#include "storedtables/tables/NetTableBrv_ProfesseursAnnexes.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"

TLX_CLASS_IMPL(TNetProfesseurGEP)
TLX_CLASS_IMPL(TNetProfesseurGEPBRVAvant20_0_0)
TLX_CLASS_IMPL(TNetProfesseurGEPTlxAvant1600)
TLX_CLASS_IMPL(TNetProfesseurHistorique)
TLX_CLASS_IMPL(TNetProfesseurPrevisionnel)
TLX_CLASS_IMPL(TNetProfesseurPrevisionnelTlxAvant1600)

namespace {

// Every field of an administration teacher but the discipline and the establishment.
template <class S>
void ProfesseurGEPVersArticle(const S& AStocke, TypeProfesseurGEP& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroIndividu = TexteStocke(AStocke.NumeroIndividu);
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Prenom = TexteStocke(AStocke.Prenom);
    AArticle.Abreviation = TexteStocke(AStocke.Abreviation);
    AArticle.Sexe = AStocke.Sexe;
    AArticle.Traite = AStocke.Traite;
    AArticle.TypeRessourceProf = AStocke.TypeRessourceProf;
    AArticle.Fonction = TexteStocke(AStocke.Fonction);
}

template <class S>
void ProfesseurGEPAvecReferences(TNetXi* ANetTable, const S& AStocke, TypeProfesseurGEP& AArticle,
                                 ComPtr<IResultat>& AErreur) {
    ProfesseurGEPVersArticle(AStocke, AArticle);
    AArticle.NumeroDiscipline =
        LireReference(ANetTable, TableDeBase<TXiDisciplineGEP>(ANetTable), AStocke.IdentDiscipline, false, AErreur);
    AArticle.NumeroEtablissementBase = LireReference(ANetTable, TableDeBase<TXiEtablissementBase>(ANetTable),
                                                     AStocke.IdentEtablissement, true, AErreur);
}

template <class S>
void ProfesseurPrevVersArticle(TNetXi* ANetTable, const S& AStocke, TypeProfesseurPrevisionnel& AArticle,
                               ComPtr<IResultat>& AErreur) {
    auto* professeurs = TableDeBase<TXiProfesseur>(ANetTable);
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroAlignementMatiere = LireReference(ANetTable, TableDeBase<TXiAlignementMatierePrevisionnel>(ANetTable),
                                                     AStocke.IdentAlignementMatiere, false, AErreur);
    AArticle.NumeroProfSouhaite = LireReference(ANetTable, professeurs, AStocke.IdentProfSouhaite, false, AErreur);
    AArticle.NumeroProfPropose = LireReference(ANetTable, professeurs, AStocke.IdentProfPropose, false, AErreur);
    AArticle.ProfDeLaDiscipline = AStocke.ProfDeLaDiscipline;
    AArticle.Duree = AStocke.Duree;
    AArticle.EtatService = AStocke.EtatService;
    AArticle.CauseEchec = AStocke.CauseEchec;
    AArticle.EstRattache = AStocke.EstRattache;
    AArticle.Desactive = AStocke.Desactive;
}

} // namespace

// Administration teachers ------------------------------------------------------------------------

void TNetProfesseurGEP::StockeVersArticle(const TypeNetProfesseurGEP& AStocke, TypeProfesseurGEP& AArticle, uint8_t,
                                          ComPtr<IResultat>& AErreur) {
    ProfesseurGEPAvecReferences(Net(), AStocke, AArticle, AErreur);
}

void TNetProfesseurGEP::ArticleVersStocke(const TypeProfesseurGEP& AArticle, TypeNetProfesseurGEP& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetProfesseurGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.NumeroIndividu = AArticle.NumeroIndividu;
    AStocke.IdentDiscipline =
        EcrireReference(Net(), TableDeBase<TXiDisciplineGEP>(Net()), AArticle.NumeroDiscipline, false, AErreur);
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenom = AArticle.Prenom;
    AStocke.Abreviation = AArticle.Abreviation;
    AStocke.Sexe = AArticle.Sexe;
    AStocke.Traite = AArticle.Traite;
    AStocke.IdentEtablissement = EcrireReference(Net(), TableDeBase<TXiEtablissementBase>(Net()),
                                                 AArticle.NumeroEtablissementBase, true, AErreur);
    AStocke.TypeRessourceProf = AArticle.TypeRessourceProf;
    AStocke.Fonction = AArticle.Fonction;
}

void TNetProfesseurGEPBRVAvant20_0_0::StockeVersArticle(const TypeNetProfesseurGEPBRVAvant20_0_0& AStocke,
                                                        TypeProfesseurGEP& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    ProfesseurGEPAvecReferences(Net(), AStocke, AArticle, AErreur);
}

void TNetProfesseurGEPTlxAvant1600::StockeVersArticle(const TypeNetProfesseurGEPTlxAvant1600& AStocke,
                                                      TypeProfesseurGEP& AArticle, uint8_t,
                                                      ComPtr<IResultat>& AErreur) {
    ProfesseurGEPVersArticle(AStocke, AArticle);
    // An administration discipline of empty name stood for none in those bases.
    auto* disciplines = TableDeBase<TXiDisciplineGEP>(Net());
    const uint32_t discipline = LireReference(Net(), disciplines, AStocke.IdentDiscipline, false, AErreur);
    TArticle<TypeDisciplineGEP>* article = nullptr;
    if (discipline != 0 && disciplines->TryGetArticle(discipline, article) && !article->Contenu().Nom.empty())
        AArticle.NumeroDiscipline = discipline;
    AArticle.NumeroEtablissementBase = LireReference(
        Net(), TableDeBase<TXiEtablissementBase>(Net()),
        TranslaterLecture(Net(), u"SuppressionEtablissementTLXAvantBrivel", AStocke.IdentEtablissement), true, AErreur);
}

TNetXi* TInstanciateurProfesseurGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetProfesseurGEP::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetProfesseurGEPTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetProfesseurGEPBRVAvant20_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiProfesseurGEP>(), u"PROFESSEURGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

// Teachers of past years ---------------------------------------------------------------------------

void TNetProfesseurHistorique::StockeVersArticle(const TypeNetProfesseurHistorique& AStocke,
                                                 TypeProfesseurHistorique& AArticle, uint8_t,
                                                 ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.Prenom = AStocke.Prenom;
    AArticle.NumeroCivilite =
        LireReference(Net(), TableDeBase<TXiCivilite>(Net()), AStocke.IdentCivilite, false, AErreur);
}

void TNetProfesseurHistorique::ArticleVersStocke(const TypeProfesseurHistorique& AArticle,
                                                 TypeNetProfesseurHistorique& AStocke, uint8_t, uint32_t,
                                                 ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetProfesseurHistorique{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenom = AArticle.Prenom;
    AStocke.IdentCivilite =
        EcrireReference(Net(), TableDeBase<TXiCivilite>(Net()), AArticle.NumeroCivilite, false, AErreur);
}

TNetXi* TInstanciateurProfesseurHistorique::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetProfesseurHistorique::ClassInfo, ClassOf<TXiProfesseurHistorique>(),
                           u"PROFESSEURHISTORIQUE", base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}

// Forecast teachers --------------------------------------------------------------------------------

void TNetProfesseurPrevisionnel::StockeVersArticle(const TypeNetProfesseurPrevisionnel& AStocke,
                                                   TypeProfesseurPrevisionnel& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    ProfesseurPrevVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroDiscipline =
        LireReference(Net(), TableDeBase<TXiDiscipline>(Net()), AStocke.IdentDiscipline, false, AErreur);
}

void TNetProfesseurPrevisionnel::ArticleVersStocke(const TypeProfesseurPrevisionnel& AArticle,
                                                   TypeNetProfesseurPrevisionnel& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    auto* professeurs = TableDeBase<TXiProfesseur>(Net());
    AStocke = TypeNetProfesseurPrevisionnel{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentAlignementMatiere = EcrireReference(Net(), TableDeBase<TXiAlignementMatierePrevisionnel>(Net()),
                                                     AArticle.NumeroAlignementMatiere, false, AErreur);
    AStocke.IdentProfSouhaite = EcrireReference(Net(), professeurs, AArticle.NumeroProfSouhaite, false, AErreur);
    AStocke.IdentProfPropose = EcrireReference(Net(), professeurs, AArticle.NumeroProfPropose, false, AErreur);
    AStocke.IdentDiscipline =
        EcrireReference(Net(), TableDeBase<TXiDiscipline>(Net()), AArticle.NumeroDiscipline, false, AErreur);
    AStocke.ProfDeLaDiscipline = AArticle.ProfDeLaDiscipline;
    AStocke.Duree = AArticle.Duree;
    AStocke.EtatService = AArticle.EtatService;
    AStocke.CauseEchec = AArticle.CauseEchec;
    AStocke.EstRattache = AArticle.EstRattache;
    AStocke.Desactive = AArticle.Desactive;
}

void TNetProfesseurPrevisionnelTlxAvant1600::StockeVersArticle(const TypeNetProfesseurPrevisionnelTlxAvant1600& AStocke,
                                                               TypeProfesseurPrevisionnel& AArticle, uint8_t,
                                                               ComPtr<IResultat>& AErreur) {
    ProfesseurPrevVersArticle(Net(), AStocke, AArticle, AErreur);
    auto* disciplines = TableDeBase<TXiDiscipline>(Net());
    const uint32_t discipline = LireReference(Net(), disciplines, AStocke.IdentDiscipline, false, AErreur);
    if (discipline == 0 || !disciplines || discipline != disciplines->ChercherDisciplineSansNom())
        AArticle.NumeroDiscipline = discipline;
}

TNetXi* TInstanciateurProfesseurPrevisionnel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {16}) ? &TNetProfesseurPrevisionnelTlxAvant1600::ClassInfo
                                                                  : &TNetProfesseurPrevisionnel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiProfesseurPrevisionnel>(), u"PROFESSEURPREVISIONNEL",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
