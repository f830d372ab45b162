#include "storedtables/tables/NetTableBrv_Stage.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"

#include "data/persistence/NetBase.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TNetTypeDeStage)
TLX_CLASS_IMPL(TNetTypeDeStageVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxTypeDeStage)
TLX_CLASS_IMPL(TNetSujetDeStage)
TLX_CLASS_IMPL(TNetSujetDeStageVRTAvantBrivel)
TLX_CLASS_IMPL(TNetOffreDeStage)
TLX_CLASS_IMPL(TNetOffreDeStageVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetSessionDeStage)
TLX_CLASS_IMPL(TNetSessionDeStageVRTAvantBrivel)
TLX_CLASS_IMPL(TConvertisseurDatesStageAncien)
TLX_CLASS_IMPL(TConvertisseurDatesSessionDeStageVRTAvantBrivel)
TLX_CLASS_IMPL(TConvertisseurDatesStageVRTAvantBrivel)
TLX_CLASS_IMPL(TNetSessionDeStageHistorique)
TLX_CLASS_IMPL(TNetStage)
TLX_CLASS_IMPL(TNetStageBrvAvant22_0_0)
TLX_CLASS_IMPL(TNetStageVRTAvantBrivel)
TLX_CLASS_IMPL(TNetStageVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetDatesSession)
TLX_CLASS_IMPL(TNetDatesStage)
TLX_CLASS_IMPL(TNetSuiviStage)
TLX_CLASS_IMPL(TNetSuiviStageBrvAvant22_0_0)
TLX_CLASS_IMPL(TNetSuiviStageVRTAvant12_0_0)

namespace {

constexpr const char16_t* SIndividuInexistantSuiviStage = u"Individu inexistant";
constexpr const char16_t* SCommentaireCourrierLibreStage = u"Courrier libre envoyé au(x) maître(s) de stage";

template <class T>
uint32_t LireStage(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireStage(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

// The dates an older layout kept inside, handed to the converter of that name when there is one.
void MemoriserDatesStage(TNetXi* ANet, const char16_t* ANom, uint32_t AIdent, TDateTime ADebut, TDateTime AFin) {
    TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs();
    if (auto* convertisseur =
            dictionnaire ? dynamic_cast<TConvertisseurDatesStageAncien*>(dictionnaire->Get(ANom)) : nullptr)
        convertisseur->MemoriserDates(AIdent, ADebut, AFin);
}

// The references every internship layout holds, then its subject; DateInterruption kept only
// for an interrupted internship.
template <class S>
void StageAncienVersArticle(TNetXi* ANet, const S& AStocke, uint8_t AEtat, TypeStage& AArticle,
                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireStage<TXiEleve>(ANet, AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroSessionDeStage = LireStage<TXiSessionDeStage>(ANet, AStocke.IdentSessionDeStage, false, AErreur);
    AArticle.NumeroOffreDeStage = LireStage<TXiOffreDeStage>(ANet, AStocke.IdentOffreDeStage, false, AErreur);
    AArticle.NumeroEntreprise = LireStage<TXiEntreprise>(ANet, AStocke.IdentEntreprise, true, AErreur);
    AArticle.NumeroSujetDeStage = LireStage<TXiSujetDeStage>(ANet, AStocke.IdentSujetDeStage, true, AErreur);
    AArticle.SignatureConvention = AStocke.SignatureConvention;
    AArticle.DateInterruption = AEtat == ST_Interrompu ? AStocke.DateInterruption : TDateTime(0);
}

// The person of a follow-up: none for the administration, a staff member or a teacher, any other
// kind none with an error.
TXiClientServeur_* TableIndividuSuiviStage(TNetXi* ANet, TypeGenreIndividu AGenre) {
    if (AGenre == tGI_Personnel) return TableDeBase<TXiPersonnel>(ANet);
    if (AGenre == tGI_Professeur) return TableDeBase<TXiProfesseur>(ANet);
    return nullptr;
}
bool IndividuSuiviStageAvecTable(TypeGenreIndividu AGenre) {
    return AGenre == tGI_Personnel || AGenre == tGI_Professeur;
}

// The follow-up's fields the older layouts share: a free letter (FFFFFFFF) names no template and
// takes the free-letter comment.
template <class S>
void SuiviStageAncienVersArticle(TNetXi* ANet, const S& AStocke, TypeSuiviStage& AArticle,
                                 ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStage = LireStage<TXiStage>(ANet, AStocke.IdentStage, true, AErreur);
    AArticle.NumeroObjetDossier = LireStage<TXiObjetDossier>(ANet, AStocke.IdentObjetDossier, true, AErreur);
    AArticle.Date = AStocke.Date;
    AArticle.NumeroLieuDossier = LireStage<TXiLieuDossier>(ANet, AStocke.IdentLieuDossier, false, AErreur);
    if (AStocke.IdentLettreType == cLettreTypeLibreSuiviStage) {
        AArticle.NumeroLettreType = 0;
        AArticle.Commentaire = SCommentaireCourrierLibreStage;
    } else
        AArticle.NumeroLettreType = LireStage<TXiLettreType>(ANet, AStocke.IdentLettreType, false, AErreur);
    AArticle.NumeroSMSType = LireStage<TXiSMSType>(ANet, AStocke.IdentSMSType, false, AErreur);
    AArticle.NumeroMaitreDeStage = LireStage<TXiMaitreDeStage>(ANet, AStocke.IdentMaitreDeStage, false, AErreur);
}

} // namespace

// TYPEDESTAGE ------------------------------------------------------------------------------------

void TNetTypeDeStage::StockeVersArticle(const TypeNetTypeDeStage& AStocke, TypeTypeDeStage& AArticle, uint8_t,
                                        ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = uint8_t(AStocke.OrigineCreation) <= OCTDS_Pre_EnEntreprise ? AStocke.OrigineCreation
                                                                                          : OCTDS_Utilisateur;
    AArticle.Libelle = AStocke.Libelle;
}

void TNetTypeDeStage::ArticleVersStocke(const TypeTypeDeStage& AArticle, TypeNetTypeDeStage& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>&) {
    AStocke = TypeNetTypeDeStage{AArticle.Ident, AArticle.OrigineCreation, AArticle.Libelle};
}

void TNetTypeDeStageVRTAvantBrivel::StockeVersArticle(const TypeNetTypeDeStageVRTAvantBrivel& AStocke,
                                                      TypeTypeDeStage& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiTypeDeStage::OrigineDeLibelleTypeDeStage(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxTypeDeStage::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiTypeDeStage>() : nullptr;
    if (!table) return;
    for (const uint32_t numero : table->TrouverOuCreerTypesPredefinis(ARechercheSeule))
        ArticleInitialTraite(ARechercheSeule, numero);
}

TNetXi* TInstanciateurTypeDeStage::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetTypeDeStageVRTAvantBrivel::ClassInfo
                                                                      : &TNetTypeDeStage::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiTypeDeStage>(), u"TYPEDESTAGE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiTypeDeStage>(),
                                         new TGestionnaireArticlesInitiauxTypeDeStage(ANetBase->BaseXi()));
    return net;
}

// SUJETDESTAGE -----------------------------------------------------------------------------------

void TNetSujetDeStage::StockeVersArticle(const TypeNetSujetDeStage& AStocke, TypeSujetDeStage& AArticle, uint8_t,
                                         ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
}

void TNetSujetDeStage::ArticleVersStocke(const TypeSujetDeStage& AArticle, TypeNetSujetDeStage& AStocke, uint8_t,
                                         uint32_t, ComPtr<IResultat>&) {
    AStocke = TypeNetSujetDeStage{AArticle.Ident, AArticle.Libelle};
}

void TNetSujetDeStageVRTAvantBrivel::StockeVersArticle(const TypeNetSujetDeStageVRTAvantBrivel& AStocke,
                                                       TypeSujetDeStage& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

TNetXi* TInstanciateurSujetDeStage::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetSujetDeStageVRTAvantBrivel::ClassInfo
                                                                      : &TNetSujetDeStage::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSujetDeStage>(), u"SUJETDESTAGE",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}

// OFFREDESTAGE -----------------------------------------------------------------------------------

void TNetOffreDeStage::StockeVersArticle(const TypeNetOffreDeStage& AStocke, TypeOffreDeStage& AArticle, uint8_t,
                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEntreprise = LireStage<TXiEntreprise>(Net(), AStocke.IdentEntreprise, true, AErreur);
    AArticle.NumeroTypeDeStage = LireStage<TXiTypeDeStage>(Net(), AStocke.IdentTypeDeStage, true, AErreur);
    AArticle.NumeroSujetDeStage = LireStage<TXiSujetDeStage>(Net(), AStocke.IdentSujetDeStage, true, AErreur);
    AArticle.SujetDetaille = AStocke.SujetDetaille;
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.Nombre = AStocke.Nombre;
}

void TNetOffreDeStage::ArticleVersStocke(const TypeOffreDeStage& AArticle, TypeNetOffreDeStage& AStocke, uint8_t,
                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetOffreDeStage{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEntreprise = EcrireStage<TXiEntreprise>(Net(), AArticle.NumeroEntreprise, true, AErreur);
    AStocke.IdentTypeDeStage = EcrireStage<TXiTypeDeStage>(Net(), AArticle.NumeroTypeDeStage, true, AErreur);
    AStocke.IdentSujetDeStage = EcrireStage<TXiSujetDeStage>(Net(), AArticle.NumeroSujetDeStage, true, AErreur);
    AStocke.SujetDetaille = AArticle.SujetDetaille;
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.Nombre = AArticle.Nombre;
}

void TNetOffreDeStageVRTAvant12_0_0::StockeVersArticle(const TypeNetOffreDeStageVRTAvant12_0_0& AStocke,
                                                       TypeOffreDeStage& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEntreprise = LireStage<TXiEntreprise>(Net(), AStocke.IdentEntreprise, true, AErreur);
    AArticle.NumeroTypeDeStage = LireStage<TXiTypeDeStage>(Net(), AStocke.IdentTypeDeStage, true, AErreur);
    AArticle.NumeroSujetDeStage = LireStage<TXiSujetDeStage>(Net(), AStocke.IdentSujetDeStage, true, AErreur);
    AArticle.SujetDetaille = LireTexteVrtAvant1200(Net(), AStocke.IdentSujetDetaille, AErreur);
    AArticle.Commentaire = LireTexteVrtAvant1200(Net(), AStocke.IdentCommentaire, AErreur);
    AArticle.Nombre = AStocke.Nombre;
}

TNetXi* TInstanciateurOffreDeStage::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12}) ? &TNetOffreDeStageVRTAvant12_0_0::ClassInfo
                                                                      : &TNetOffreDeStage::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiOffreDeStage>(), u"OFFREDESTAGE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}

// SESSIONDESTAGE ---------------------------------------------------------------------------------

void TNetSessionDeStage::StockeVersArticle(const TypeNetSessionDeStage& AStocke, TypeSessionDeStage& AArticle,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.NumeroTypeDeStage = LireStage<TXiTypeDeStage>(Net(), AStocke.IdentTypeDeStage, true, AErreur);
}

void TNetSessionDeStage::ArticleVersStocke(const TypeSessionDeStage& AArticle, TypeNetSessionDeStage& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSessionDeStage{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdentTypeDeStage = EcrireStage<TXiTypeDeStage>(Net(), AArticle.NumeroTypeDeStage, true, AErreur);
}

void TNetSessionDeStageVRTAvantBrivel::StockeVersArticle(const TypeNetSessionDeStageVRTAvantBrivel& AStocke,
                                                         TypeSessionDeStage& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.NumeroTypeDeStage = LireStage<TXiTypeDeStage>(Net(), AStocke.IdentTypeDeStage, true, AErreur);
    MemoriserDatesStage(Net(), TConvertisseurDatesSessionDeStageVRTAvantBrivel::Nom, AStocke.Ident, AStocke.DateDebut,
                        AStocke.DateFin);
}

void TConvertisseurDatesSessionDeStageVRTAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* sessions = FBaseXi ? FBaseXi->GetTableDeClasse<TXiSessionDeStage>() : nullptr;
    auto* dates = FBaseXi ? FBaseXi->GetTableDeClasse<TXiDatesSession>() : nullptr;
    if (!sessions || !dates) return;
    for (const auto& [ident, intervalle] : FDates) {
        const uint32_t session = sessions->NumeroDeIdent(ident);
        if (session == 0) continue;
        try {
            TypeDatesSession ligne{};
            dates->RemplirArticleDefaut(ligne);
            ligne.NumeroSession = session;
            ligne.DateDebut = intervalle.first;
            ligne.DateFin = intervalle.second;
            dates->CreerArticle(ligne);
        } catch (const Exception&) {
        }
    }
}

void TConvertisseurDatesStageVRTAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* stages = FBaseXi ? FBaseXi->GetTableDeClasse<TXiStage>() : nullptr;
    auto* dates = FBaseXi ? FBaseXi->GetTableDeClasse<TXiDatesStage>() : nullptr;
    if (!stages || !dates) return;
    for (const auto& [ident, intervalle] : FDates) {
        const uint32_t stage = stages->NumeroDeIdent(ident);
        if (stage == 0) continue;
        try {
            TypeDatesStage ligne{};
            dates->RemplirArticleDefaut(ligne);
            ligne.NumeroStage = stage;
            ligne.DateDebut = intervalle.first;
            ligne.DateFin = intervalle.second;
            dates->CreerArticle(ligne);
        } catch (const Exception&) {
        }
    }
}

namespace {
// The converter of that class under its name, for the marks product's bases before 20.
template <class C>
void AjouterConvertisseurDatesStage(TNetBase* ANetBase, TNetXi* ANet) {
    const TypeBaseInstanciee base(ANetBase);
    if (!ANet || !base.ProduitAvant(PVQ_VARENTA, {20})) return;
    if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
        if (!dictionnaire->ContainsKey(C::Nom)) dictionnaire->AjouterConvertisseur(C::Nom, new C(ANetBase->BaseXi()));
}
} // namespace

TNetXi* TInstanciateurSessionDeStage::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetSessionDeStageVRTAvantBrivel::ClassInfo
                                                                      : &TNetSessionDeStage::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiSessionDeStage>(), u"SESSIONDESTAGE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
    AjouterConvertisseurDatesStage<TConvertisseurDatesSessionDeStageVRTAvantBrivel>(ANetBase, net);
    return net;
}

// SESSIONDESTAGEHISTORIQUE -----------------------------------------------------------------------

void TNetSessionDeStageHistorique::StockeVersArticle(const TypeNetSessionDeStageHistorique& AStocke,
                                                     TypeSessionDeStageHistorique& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.NumeroTypeDeStage = LireStage<TXiTypeDeStage>(Net(), AStocke.IdentTypeDeStage, true, AErreur);
    AArticle.Annee = AStocke.Annee;
}

void TNetSessionDeStageHistorique::ArticleVersStocke(const TypeSessionDeStageHistorique& AArticle,
                                                     TypeNetSessionDeStageHistorique& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSessionDeStageHistorique{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdentTypeDeStage = EcrireStage<TXiTypeDeStage>(Net(), AArticle.NumeroTypeDeStage, true, AErreur);
    AStocke.Annee = AArticle.Annee;
}

TNetXi* TInstanciateurSessionDeStageHistorique::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetSessionDeStageHistorique::ClassInfo, ClassOf<TXiSessionDeStageHistorique>(),
                           u"SESSIONDESTAGEHISTORIQUE", {22, 0, 0, 0});
}

// STAGE ------------------------------------------------------------------------------------------

void TNetStage::StockeVersArticle(const TypeNetStage& AStocke, TypeStage& AArticle, uint8_t,
                                  ComPtr<IResultat>& AErreur) {
    StageAncienVersArticle(Net(), AStocke, ST_Interrompu, AArticle, AErreur);
    AArticle.SujetDetaille = AStocke.SujetDetaille;
    AArticle.ModalitesConcertation = AStocke.ModalitesConcertation;
    AArticle.Objectifs = AStocke.Objectifs;
    AArticle.ActivitesPrevues = AStocke.ActivitesPrevues;
    AArticle.CompetencesVisees = AStocke.CompetencesVisees;
    AArticle.ModalitesEvaluation = AStocke.ModalitesEvaluation;
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.NumeroSessionStageHistorique =
        LireStage<TXiSessionDeStageHistorique>(Net(), AStocke.IdentSessionStageHistorique, false, AErreur);
}

void TNetStage::ArticleVersStocke(const TypeStage& AArticle, TypeNetStage& AStocke, uint8_t, uint32_t,
                                  ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetStage{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireStage<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentSessionDeStage = EcrireStage<TXiSessionDeStage>(Net(), AArticle.NumeroSessionDeStage, false, AErreur);
    AStocke.IdentOffreDeStage = EcrireStage<TXiOffreDeStage>(Net(), AArticle.NumeroOffreDeStage, false, AErreur);
    AStocke.IdentEntreprise = EcrireStage<TXiEntreprise>(Net(), AArticle.NumeroEntreprise, true, AErreur);
    AStocke.IdentSujetDeStage = EcrireStage<TXiSujetDeStage>(Net(), AArticle.NumeroSujetDeStage, true, AErreur);
    AStocke.SujetDetaille = AArticle.SujetDetaille;
    AStocke.ModalitesConcertation = AArticle.ModalitesConcertation;
    AStocke.Objectifs = AArticle.Objectifs;
    AStocke.ActivitesPrevues = AArticle.ActivitesPrevues;
    AStocke.CompetencesVisees = AArticle.CompetencesVisees;
    AStocke.ModalitesEvaluation = AArticle.ModalitesEvaluation;
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.SignatureConvention = AArticle.SignatureConvention;
    AStocke.DateInterruption = AArticle.DateInterruption;
    AStocke.IdentSessionStageHistorique =
        EcrireStage<TXiSessionDeStageHistorique>(Net(), AArticle.NumeroSessionStageHistorique, false, AErreur);
}

void TNetStageBrvAvant22_0_0::StockeVersArticle(const TypeNetStageBrvAvant22_0_0& AStocke, TypeStage& AArticle,
                                                uint8_t, ComPtr<IResultat>& AErreur) {
    StageAncienVersArticle(Net(), AStocke, uint8_t(AStocke.Etat & 0xFF), AArticle, AErreur);
    AArticle.SujetDetaille = AStocke.SujetDetaille;
}

void TNetStageVRTAvantBrivel::StockeVersArticle(const TypeNetStageVRTAvantBrivel& AStocke, TypeStage& AArticle,
                                                uint8_t, ComPtr<IResultat>& AErreur) {
    MemoriserDatesStage(Net(), TConvertisseurDatesStageVRTAvantBrivel::Nom, AStocke.Ident, AStocke.DateDebut,
                        AStocke.DateFin);
    StageAncienVersArticle(Net(), AStocke, uint8_t(AStocke.Etat & 0xFF), AArticle, AErreur);
    AArticle.SujetDetaille = AStocke.SujetDetaille;
}

void TNetStageVRTAvant12_0_0::StockeVersArticle(const TypeNetStageVRTAvant12_0_0& AStocke, TypeStage& AArticle,
                                                uint8_t, ComPtr<IResultat>& AErreur) {
    MemoriserDatesStage(Net(), TConvertisseurDatesStageVRTAvantBrivel::Nom, AStocke.Ident, AStocke.DateDebut,
                        AStocke.DateFin);
    StageAncienVersArticle(Net(), AStocke, uint8_t(AStocke.Etat), AArticle, AErreur);
    AArticle.SujetDetaille = LireTexteVrtAvant1200(Net(), AStocke.IdentSujetDetaille, AErreur);
    if (AArticle.NumeroEleve != 0) return;
    // A pupil that left: the internship of a pupil moved to the past pupils is dropped without
    // a report, any other kept without pupil and without error.
    AErreur = nullptr;
    TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs();
    auto* separateur = dictionnaire ? dynamic_cast<TConvertisseurEleveHistorique*>(
                                          dictionnaire->Get(convertisseurs_historique::SSeparationEleve))
                                    : nullptr;
    if (separateur && separateur->TranslaterAvecIndicateur(AStocke.IdentEleve).Indicateur)
        AbandonnerLectureArticle(AErreur);
}

TNetXi* TInstanciateurStage::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetStage::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetStageVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetStageVRTAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetStageBrvAvant22_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiStage>(), u"STAGE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
    AjouterConvertisseurDatesStage<TConvertisseurDatesStageVRTAvantBrivel>(ANetBase, net);
    return net;
}

// DATESSESSION -----------------------------------------------------------------------------------

void TNetDatesSession::StockeVersArticle(const TypeNetDatesSession& AStocke, TypeDatesSession& AArticle, uint8_t,
                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSession = LireStage<TXiSessionDeStage>(Net(), AStocke.IdentSession, true, AErreur);
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
}

void TNetDatesSession::ArticleVersStocke(const TypeDatesSession& AArticle, TypeNetDatesSession& AStocke, uint8_t,
                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetDatesSession{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSession = EcrireStage<TXiSessionDeStage>(Net(), AArticle.NumeroSession, true, AErreur);
    AStocke.DateDebut = AArticle.DateDebut;
    AStocke.DateFin = AArticle.DateFin;
}

TNetXi* TInstanciateurDatesSession::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetDatesSession::ClassInfo, ClassOf<TXiDatesSession>(), u"DATESSESSION",
                           {20, 0, 0, 0});
}

// DATESSTAGE -------------------------------------------------------------------------------------

void TNetDatesStage::StockeVersArticle(const TypeNetDatesStage& AStocke, TypeDatesStage& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStage = LireStage<TXiStage>(Net(), AStocke.IdentStage, true, AErreur);
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
}

void TNetDatesStage::ArticleVersStocke(const TypeDatesStage& AArticle, TypeNetDatesStage& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetDatesStage{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentStage = EcrireStage<TXiStage>(Net(), AArticle.NumeroStage, true, AErreur);
    AStocke.DateDebut = AArticle.DateDebut;
    AStocke.DateFin = AArticle.DateFin;
}

TNetXi* TInstanciateurDatesStage::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetDatesStage::ClassInfo, ClassOf<TXiDatesStage>(), u"DATESSTAGE",
                           {20, 0, 0, 0});
}

// SUIVISTAGE -------------------------------------------------------------------------------------

void TNetSuiviStage::StockeVersArticle(const TypeNetSuiviStage& AStocke, TypeSuiviStage& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStage = LireStage<TXiStage>(Net(), AStocke.IdentStage, true, AErreur);
    AArticle.NumeroObjetDossier = LireStage<TXiObjetDossier>(Net(), AStocke.IdentObjetDossier, true, AErreur);
    AArticle.Date = AStocke.Date;
    AArticle.NumeroLieuDossier = LireStage<TXiLieuDossier>(Net(), AStocke.IdentLieuDossier, false, AErreur);
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.NumeroLettreType = AStocke.IdentLettreType == cLettreTypeLibreSuiviStage
                                    ? cLettreTypeLibreSuiviStage
                                    : LireStage<TXiLettreType>(Net(), AStocke.IdentLettreType, false, AErreur);
    AArticle.NumeroSMSType = LireStage<TXiSMSType>(Net(), AStocke.IdentSMSType, false, AErreur);
    AArticle.NumeroMaitreDeStage = LireStage<TXiMaitreDeStage>(Net(), AStocke.IdentMaitreDeStage, false, AErreur);
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = 0;
    if (IndividuSuiviStageAvecTable(AStocke.GenreIndividu))
        AArticle.NumeroIndividu = LireReference(Net(), TableIndividuSuiviStage(Net(), AStocke.GenreIndividu),
                                                AStocke.IdentIndividu, true, AErreur);
    else if (AStocke.GenreIndividu != tGI_Administratif)
        ErreurDeserialisationNet(Net(), AErreur, SIndividuInexistantSuiviStage);
}

void TNetSuiviStage::ArticleVersStocke(const TypeSuiviStage& AArticle, TypeNetSuiviStage& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSuiviStage{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentStage = EcrireStage<TXiStage>(Net(), AArticle.NumeroStage, true, AErreur);
    AStocke.IdentObjetDossier = EcrireStage<TXiObjetDossier>(Net(), AArticle.NumeroObjetDossier, true, AErreur);
    AStocke.Date = AArticle.Date;
    AStocke.IdentLieuDossier = EcrireStage<TXiLieuDossier>(Net(), AArticle.NumeroLieuDossier, false, AErreur);
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.IdentLettreType = AArticle.NumeroLettreType == cLettreTypeLibreSuiviStage
                                  ? cLettreTypeLibreSuiviStage
                                  : EcrireStage<TXiLettreType>(Net(), AArticle.NumeroLettreType, false, AErreur);
    AStocke.IdentSMSType = EcrireStage<TXiSMSType>(Net(), AArticle.NumeroSMSType, false, AErreur);
    AStocke.IdentMaitreDeStage = EcrireStage<TXiMaitreDeStage>(Net(), AArticle.NumeroMaitreDeStage, false, AErreur);
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    if (IndividuSuiviStageAvecTable(AArticle.GenreIndividu))
        AStocke.IdentIndividu = EcrireReference(Net(), TableIndividuSuiviStage(Net(), AArticle.GenreIndividu),
                                                AArticle.NumeroIndividu, true, AErreur);
    else if (AArticle.GenreIndividu != tGI_Administratif)
        ErreurSerialisationNet(Net(), AErreur, SIndividuInexistantSuiviStage);
}

void TNetSuiviStageBrvAvant22_0_0::StockeVersArticle(const TypeNetSuiviStageBrvAvant22_0_0& AStocke,
                                                     TypeSuiviStage& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Commentaire = AStocke.Commentaire;
    SuiviStageAncienVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetSuiviStageVRTAvant12_0_0::StockeVersArticle(const TypeNetSuiviStageVRTAvant12_0_0& AStocke,
                                                     TypeSuiviStage& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Commentaire = LireTexteVrtAvant1200(Net(), AStocke.IdentCommentaire, AErreur);
    SuiviStageAncienVersArticle(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurSuiviStage::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetSuiviStage::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetSuiviStageVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetSuiviStageBrvAvant22_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSuiviStage>(), u"SUIVISTAGE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}
