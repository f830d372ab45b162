#include "storedtables/tables/NetTableBrv_Discipline.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/references/TableBrv_Contrat.h"

TLX_CLASS_IMPL(TNetDisciplineGEP)
TLX_CLASS_IMPL(TNetDisciplineGEPBrvAvant2000)
TLX_CLASS_IMPL(TNetDisciplineGEPTlxAvant1600)
TLX_CLASS_IMPL(TNetDivisionGEP)
TLX_CLASS_IMPL(TNetDivisionGEPBrvAvant2000)
TLX_CLASS_IMPL(TNetDivisionGEPTlxAvant1600)
TLX_CLASS_IMPL(TNetFonctionProf)
TLX_CLASS_IMPL(TNetFonctionProfBrvAvant2000)
TLX_CLASS_IMPL(TNetFonctionProfTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxFonctionProf)
TLX_CLASS_IMPL(TNetDiscipline)
TLX_CLASS_IMPL(TNetDisciplineBrvAvant2000)
TLX_CLASS_IMPL(TNetDisciplineVRTAvant12_0_0)

namespace {

// A division of the administration; the establishment's stored ident given. The contract is not
// obligatory when read.
template <class S>
void DivisionVersArticle(TNetXi* ANetTable, const S& AStocke, uint32_t AIdentEtablissement,
                         TypeDivisionGEP& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Effectif = AStocke.Effectif;
    AArticle.Partie = AStocke.Partie;
    AArticle.NumeroProfPrincipal =
        LireReference(ANetTable, TableDeBase<TXiProfesseurGEP>(ANetTable), AStocke.IdentProfPrincipal, false, AErreur);
    AArticle.Traite = AStocke.Traite;
    AArticle.ANFF = TexteStocke(AStocke.ANFF);
    AArticle.NumeroEtablissementBase =
        LireReference(ANetTable, TableDeBase<TXiEtablissementBase>(ANetTable), AIdentEtablissement, true, AErreur);
    AArticle.NumeroContrat =
        LireReference(ANetTable, TableDeBase<TXiContrat>(ANetTable), AStocke.IdentContrat, false, AErreur);
}

template <class S>
void DisciplineVersArticle(TNetXi* ANetTable, const S& AStocke, TypeDiscipline& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.NumeroDisciplineGEP =
        LireReference(ANetTable, TableDeBase<TXiDisciplineGEP>(ANetTable), AStocke.IdentDisciplineGEP, false, AErreur);
}

} // namespace

// Administration disciplines ---------------------------------------------------------------------

void TNetDisciplineGEP::StockeVersArticle(const TypeNetDisciplineGEP& AStocke, TypeDisciplineGEP& AArticle, uint8_t,
                                          ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetDisciplineGEP::ArticleVersStocke(const TypeDisciplineGEP& AArticle, TypeNetDisciplineGEP& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetDisciplineGEPBrvAvant2000::StockeVersArticle(const TypeNetDisciplineGEPBrvAvant2000& AStocke,
                                                      TypeDisciplineGEP& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

void TNetDisciplineGEPTlxAvant1600::StockeVersArticle(const TypeNetDisciplineGEPTlxAvant1600& AStocke,
                                                      TypeDisciplineGEP& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

TNetXi* TInstanciateurDisciplineGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetDisciplineGEP::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetDisciplineGEPTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetDisciplineGEPBrvAvant2000::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiDisciplineGEP>(), u"DISCIPLINEGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

// Administration divisions -------------------------------------------------------------------------

void TNetDivisionGEP::StockeVersArticle(const TypeNetDivisionGEP& AStocke, TypeDivisionGEP& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    DivisionVersArticle(Net(), AStocke, AStocke.IdentEtablissementBase, AArticle, AErreur);
}

void TNetDivisionGEP::ArticleVersStocke(const TypeDivisionGEP& AArticle, TypeNetDivisionGEP& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetDivisionGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Effectif = AArticle.Effectif;
    AStocke.Partie = AArticle.Partie;
    AStocke.IdentProfPrincipal =
        EcrireReference(Net(), TableDeBase<TXiProfesseurGEP>(Net()), AArticle.NumeroProfPrincipal, false, AErreur);
    AStocke.Traite = AArticle.Traite;
    AStocke.ANFF = AArticle.ANFF;
    AStocke.IdentEtablissementBase =
        EcrireReference(Net(), TableDeBase<TXiEtablissementBase>(Net()), AArticle.NumeroEtablissementBase, true, AErreur);
    // A division without contract is reported, and stored without.
    AStocke.IdentContrat = EcrireReference(Net(), TableDeBase<TXiContrat>(Net()), AArticle.NumeroContrat, true, AErreur);
}

void TNetDivisionGEPBrvAvant2000::StockeVersArticle(const TypeNetDivisionGEPBrvAvant2000& AStocke,
                                                    TypeDivisionGEP& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    DivisionVersArticle(Net(), AStocke, AStocke.IdentEtablissementBase, AArticle, AErreur);
}

void TNetDivisionGEPTlxAvant1600::StockeVersArticle(const TypeNetDivisionGEPTlxAvant1600& AStocke,
                                                    TypeDivisionGEP& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    DivisionVersArticle(Net(), AStocke,
                        TranslaterLecture(Net(), u"SuppressionEtablissementTLXAvantBrivel", AStocke.IdentEtablissementBase),
                        AArticle, AErreur);
}

TNetXi* TInstanciateurDivisionGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetDivisionGEP::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetDivisionGEPTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetDivisionGEPBrvAvant2000::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiDivisionGEP>(), u"DIVISIONGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

// Teacher functions -------------------------------------------------------------------------------

TypeOrigineCreationFonctionProf TNetFonctionProfTlxAvant1600::OrigineDepuisLibelle(const String& ALibelle) {
    const int32_t rang =
        RangLibelle(ALibelle, {u"ENSEIGNT", u"DIRECTION", u"SURVEILL.", u"EDUCATION", u"DOCUMENT", u"ASSIST ETR"});
    return rang < 0 ? OCFP_Utilisateur : TypeOrigineCreationFonctionProf(rang + 1);
}

void TNetFonctionProf::StockeVersArticle(const TypeNetFonctionProf& AStocke, TypeFonctionProf& AArticle, uint8_t,
                                         ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetFonctionProf::ArticleVersStocke(const TypeFonctionProf& AArticle, TypeNetFonctionProf& AStocke, uint8_t,
                                         uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetFonctionProfBrvAvant2000::StockeVersArticle(const TypeNetFonctionProfBrvAvant2000& AStocke,
                                                     TypeFonctionProf& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

void TNetFonctionProfTlxAvant1600::StockeVersArticle(const TypeNetFonctionProfTlxAvant1600& AStocke,
                                                     TypeFonctionProf& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OrigineDepuisLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxFonctionProf::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiFonctionProf>() : nullptr;
    if (!table) return;
    const std::pair<TypeOrigineCreationFonctionProf, const char16_t*> predefinies[] = {
        {OCFP_Pre_Enseignement, u"ENSEIGNT"},  {OCFP_Pre_Direction, u"DIRECTION"},
        {OCFP_Pre_Surveillant, u"SURVEILL."},  {OCFP_Pre_Education, u"EDUCATION"},
        {OCFP_Pre_Documentation, u"DOCUMENT"}, {OCFP_Pre_AssistEtr, u"ASSIST ETR"}};
    for (const auto& [origine, libelle] : predefinies) {
        // By origin only: a user's function of that label stays the user's, and the predefined one
        // it keeps from being made (the labels are unique) is then missing.
        uint32_t numero = ChercherParOrigine(table->IndexOrigine, origine);
        if (numero == 0 && !ARechercheSeule) try {
                TypeFonctionProf modele;
                table->RemplirArticleDefaut(modele);
                modele.OrigineCreation = origine;
                modele.Libelle = libelle;
                numero = table->CreerArticle(modele);
            } catch (const Exception&) {
                numero = 0;
            }
        if (numero != 0) table->AjouterFonctionPredefinie(numero);
        ArticleInitialTraite(ARechercheSeule, numero);
    }
}

TNetXi* TInstanciateurFonctionProf::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetFonctionProf::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetFonctionProfTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetFonctionProfBrvAvant2000::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiFonctionProf>(), u"FONCTIONPROF",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiFonctionProf>(),
                                         new TGestionnaireArticlesInitiauxFonctionProf(ANetBase->BaseXi()));
    return net;
}

// Disciplines -------------------------------------------------------------------------------------

void TNetDiscipline::StockeVersArticle(const TypeNetDiscipline& AStocke, TypeDiscipline& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    DisciplineVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetDiscipline::ArticleVersStocke(const TypeDiscipline& AArticle, TypeNetDiscipline& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetDiscipline{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.IdentDisciplineGEP =
        EcrireReference(Net(), TableDeBase<TXiDisciplineGEP>(Net()), AArticle.NumeroDisciplineGEP, false, AErreur);
    AStocke.Libelle = AArticle.Libelle;
}

void TNetDisciplineBrvAvant2000::StockeVersArticle(const TypeNetDisciplineBrvAvant2000& AStocke,
                                                   TypeDiscipline& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    DisciplineVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetDisciplineVRTAvant12_0_0::StockeVersArticle(const TypeNetDisciplineVRTAvant12_0_0& AStocke,
                                                     TypeDiscipline& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Code);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.NumeroDisciplineGEP = 0;
}

TNetXi* TInstanciateurDiscipline::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetDiscipline::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetDisciplineVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetDisciplineBrvAvant2000::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiDiscipline>(), u"DISCIPLINE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {9, 0, 0, 0}));
}
