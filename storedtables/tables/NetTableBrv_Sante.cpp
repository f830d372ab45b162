#include "storedtables/tables/NetTableBrv_Sante.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"

TLX_CLASS_IMPL(TNetDossierMedical)
TLX_CLASS_IMPL(TNetDossierMedicalVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetInfoMedicale)
TLX_CLASS_IMPL(TNetInfoMedicaleVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxInfoMedicale)
TLX_CLASS_IMPL(TNetActeMedical)
TLX_CLASS_IMPL(TNetActeMedicalBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetSymptomeMedical)
TLX_CLASS_IMPL(TNetSymptomeMedicalVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxSymptomeMedical)
TLX_CLASS_IMPL(TNetPassageInfirmerie)
TLX_CLASS_IMPL(TNetPassageInfirmerieVRTAvant22_0_0)
TLX_CLASS_IMPL(TNetPassageInfirmerieVRTAvantBrivel)
TLX_CLASS_IMPL(TNetPassageInfirmerieVRTAvant12_0_0)
TLX_CLASS_IMPL(TActionPLACreationRelationsPassageInfirmerie)

namespace {

TBaseXiBrv* BaseSante(TBaseXi* ABase) {
    return BaseXiBrvDe(ABase);
}

} // namespace

// Medical files ------------------------------------------------------------------------------

void TNetDossierMedical::StockeVersArticle(const TypeNetDossierMedical& AStocke, TypeDossierMedical& AArticle,
                                           uint8_t, ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident,
                AStocke.NomMedecin,
                AStocke.TelephoneMedecin,
                AStocke.HospitatlisationAutorise,
                AStocke.Commentaire,
                AStocke.CommentaireParent};
}

void TNetDossierMedical::ArticleVersStocke(const TypeDossierMedical& AArticle, TypeNetDossierMedical& AStocke, uint8_t,
                                           uint32_t, ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident,
               AArticle.NomMedecin,
               AArticle.TelephoneMedecin,
               AArticle.HospitatlisationAutorise,
               AArticle.Commentaire,
               AArticle.CommentaireParent};
}

void TNetDossierMedicalVRTAvant12_0_0::StockeVersArticle(const TypeNetDossierMedicalVRTAvant12_0_0& AStocke,
                                                         TypeDossierMedical& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NomMedecin = TexteStocke(AStocke.NomMedecin);
    AArticle.TelephoneMedecin = TexteStocke(AStocke.NoTelephoneMedecin);
    AArticle.HospitatlisationAutorise = AStocke.HospitatlisationAutorise;
    AArticle.Commentaire = LireTexteVrtAvant1200(Net(), AStocke.IdentCommentaire, AErreur);
    AArticle.CommentaireParent = LireTexteVrtAvant1200(Net(), AStocke.IdentCommentaireParent, AErreur);
}

TNetXi* TInstanciateurDossierMedical::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12}) ? &TNetDossierMedicalVRTAvant12_0_0::ClassInfo
                                                                     : &TNetDossierMedical::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiDossierMedical>(), u"DOSSIERMEDICAL",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}

// Medical information items ------------------------------------------------------------------

void TNetInfoMedicale::StockeVersArticle(const TypeNetInfoMedicale& AStocke, TypeInfoMedicale& AArticle, uint8_t,
                                         ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = TypeOrigineCreationInfoMedicale(uint8_t(AStocke.OrigineCreation));
    AArticle.Libelle = AStocke.Libelle;
    AArticle.TypeInfo = TypeGenreInfoMedicale(uint8_t(AStocke.TypeInfo));
    AArticle.Alimentaire = AStocke.Alimentaire;
}

void TNetInfoMedicale::ArticleVersStocke(const TypeInfoMedicale& AArticle, TypeNetInfoMedicale& AStocke, uint8_t,
                                         uint32_t, ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, uint32_t(AArticle.OrigineCreation), AArticle.Libelle, uint32_t(AArticle.TypeInfo),
               AArticle.Alimentaire};
}

void TNetInfoMedicaleVRTAvant12_0_0::StockeVersArticle(const TypeNetInfoMedicaleVRTAvant12_0_0& AStocke,
                                                       TypeInfoMedicale& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.TypeInfo = AStocke.TypeInfo;
    AArticle.Alimentaire = AStocke.Alimentaire;
    AArticle.OrigineCreation = TXiInfoMedicale::OrigineDuLibelle(AArticle.Libelle, AArticle.TypeInfo);
}

namespace {

struct TypeInfoMedicalePredefinie {
    TypeOrigineCreationInfoMedicale Origine;
    const char16_t* Libelle;
    TypeGenreInfoMedicale TypeInfo;
    bool Alimentaire;
};

const TypeInfoMedicalePredefinie cInfosMedicalesPredefinies[] = {
    {OCIFM_Pre_Vaccin_Tetanos, u"Tétanos", IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_BCG, u"BCG", IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_HepatiteB, u"Hépatite B", IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_ROR, u"ROR", IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_DTPolio, u"DTPolio", IFM_Vaccination, false},
    {OCIFM_Pre_Allergene_Arachide, u"Arachide", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Oeuf, u"Oeuf", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Lait, u"Lait", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Soja, u"Soja", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Poisson, u"Poisson", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Gluten, u"Gluten", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_FruitsCoques, u"Fruits à coques", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Crustaces, u"Crustacés", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Acariens, u"Acariens", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Graminees, u"Graminées", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Pollens, u"Pollens", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Aspirine, u"Aspirine", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Chlore, u"Chlore", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Peniciline, u"Pénicilline", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Cortisone, u"Cortisone", IFM_Allergie, false},
    {OCIFM_Pre_Restriction_Casher, u"Casher", IFM_Restriction, false},
    {OCIFM_Pre_Restriction_Halal, u"Halâl", IFM_Restriction, false},
    {OCIFM_Pre_Restriction_Vegetarien, u"Végétarien", IFM_Restriction, false},
};

uint32_t AssurerInfoMedicale(TXiInfoMedicale& ATable, const TypeInfoMedicalePredefinie& AInfo,
                             bool ARechercheSeule) {
    uint32_t numero = ChercherParOrigine(ATable.IndexOrigine, AInfo.Origine);
    if (numero != 0 || ARechercheSeule) return numero;
    try {
        numero = ATable.InfoDeTypeEtLibelle(AInfo.TypeInfo, AInfo.Libelle);
        TypeInfoMedicale ligne;
        if (numero != 0) {
            ATable.LireArticle(numero, ligne);
            ligne.OrigineCreation = AInfo.Origine;
            ATable.ModifierArticle(numero, ligne);
            return numero;
        }
        ATable.RemplirArticleDefaut(ligne);
        ligne.OrigineCreation = AInfo.Origine;
        ligne.Libelle = AInfo.Libelle;
        ligne.TypeInfo = AInfo.TypeInfo;
        ligne.Alimentaire = AInfo.Alimentaire;
        return ATable.CreerArticle(ligne);
    } catch (const Exception&) {
        // A row found by its label keeps its number even when its origin could not be written.
        return numero;
    }
}

} // namespace

void TGestionnaireArticlesInitiauxInfoMedicale::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiInfoMedicale>() : nullptr;
    if (!table) return;
    for (const TypeInfoMedicalePredefinie& info : cInfosMedicalesPredefinies) {
        const uint32_t numero = AssurerInfoMedicale(*table, info, ARechercheSeule);
        ArticleInitialTraite(ARechercheSeule, numero);
        if (numero != 0) table->ProtegerInfoMedicale(numero);
    }
}

TNetXi* TInstanciateurInfoMedicale::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12}) ? &TNetInfoMedicaleVRTAvant12_0_0::ClassInfo
                                                                     : &TNetInfoMedicale::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiInfoMedicale>(), u"INFOMEDICALE",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiInfoMedicale>(),
                                         new TGestionnaireArticlesInitiauxInfoMedicale(ANetBase->BaseXi()));
    return net;
}

// Medical acts -------------------------------------------------------------------------------

void TNetActeMedical::StockeVersArticle(const TypeNetActeMedical& AStocke, TypeActeMedical& AArticle, uint8_t,
                                        ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, AStocke.Libelle};
}

void TNetActeMedical::ArticleVersStocke(const TypeActeMedical& AArticle, TypeNetActeMedical& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, AArticle.Libelle};
}

void TNetActeMedicalBrvAvant20_0_0::StockeVersArticle(const TypeNetActeMedicalBrvAvant20_0_0& AStocke,
                                                      TypeActeMedical& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, TexteStocke(AStocke.Libelle)};
}

TNetXi* TInstanciateurActeMedical::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetActeMedicalBrvAvant20_0_0::ClassInfo : &TNetActeMedical::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiActeMedical>(), u"ACTEMEDICAL",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}

// Symptoms -----------------------------------------------------------------------------------

void TNetSymptomeMedical::StockeVersArticle(const TypeNetSymptomeMedical& AStocke, TypeSymptomeMedical& AArticle,
                                            uint8_t, ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, AStocke.OrigineCreation, AStocke.Libelle};
}

void TNetSymptomeMedical::ArticleVersStocke(const TypeSymptomeMedical& AArticle, TypeNetSymptomeMedical& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, AArticle.OrigineCreation, AArticle.Libelle};
}

void TNetSymptomeMedicalVRTAvantBrivel::StockeVersArticle(const TypeNetSymptomeMedicalVRTAvantBrivel& AStocke,
                                                          TypeSymptomeMedical& AArticle, uint8_t,
                                                          ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiSymptomeMedical::OrigineCreationDeLibelle(AArticle.Libelle);
}

namespace {

const char16_t* const cSymptomesPredefinis[] = {u"Brûlure",      u"Coupure",        u"Fièvre",      u"Foulure",
                                                u"Maux de tête", u"Maux de ventre", u"Membre cassé"};

uint32_t AssurerSymptome(TXiSymptomeMedical& ATable, TypeOrigineCreationSymptomeMedical AOrigine,
                         const char16_t* ALibelle, bool ARechercheSeule) {
    uint32_t numero = ChercherParOrigine(ATable.IndexOrigine, AOrigine);
    if (numero != 0 || ARechercheSeule) return numero;
    try {
        numero = ATable.SymptomeDeLibelle(ALibelle);
        if (numero == 0) {
            TypeSymptomeMedical ligne;
            ATable.RemplirArticleDefaut(ligne);
            ligne.Libelle = ALibelle;
            numero = ATable.CreerArticle(ligne);
        }
        TypeSymptomeMedical ligne;
        if (numero != 0 && ATable.TryLireArticle(numero, ligne)) {
            ligne.OrigineCreation = AOrigine;
            ATable.ModifierArticle(numero, ligne);
        }
    } catch (const Exception&) {
        // The row stays as it was.
    }
    return numero;
}

} // namespace

void TGestionnaireArticlesInitiauxSymptomeMedical::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiSymptomeMedical>() : nullptr;
    if (!table) return;
    for (size_t i = 0; i < std::size(cSymptomesPredefinis); ++i) {
        const auto origine = TypeOrigineCreationSymptomeMedical(OCSM_Pre_Brulure + i);
        ArticleInitialTraite(ARechercheSeule,
                             AssurerSymptome(*table, origine, cSymptomesPredefinis[i], ARechercheSeule));
    }
}

TNetXi* TInstanciateurSymptomeMedical::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetSymptomeMedicalVRTAvantBrivel::ClassInfo
                                    : &TNetSymptomeMedical::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiSymptomeMedical>(), u"SYMPTOMEMEDICAL",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiSymptomeMedical>(),
                                         new TGestionnaireArticlesInitiauxSymptomeMedical(ANetBase->BaseXi()));
    return net;
}

// Visits to the infirmary --------------------------------------------------------------------

namespace {

// The fields every layout of a visit holds but its comment and its two enumerations.
template <class S>
void PassageVersArticle(TNetXi* ANet, const S& AStocke, TypePassageInfirmerie& AArticle,
                        ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* B = BaseSante(ANet->BaseXi());
    TXiClientServeur_* eleves = B ? B->XiEleve() : nullptr;
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireReference(ANet, eleves, AStocke.IdentEleve, true, AErreur);
    AArticle.HeureDepart = AStocke.HeureDepart;
    AArticle.HeureRetour = AStocke.HeureRetour;
    AArticle.NumeroAccompagnateur = LireReference(ANet, eleves, AStocke.IdentAccompagnateur, false, AErreur);
    AArticle.HorsCours = AStocke.HorsCours;
}

// The marks product's visits before 20 of a pupil without article: dropped without a word when
// the pupil went to the past pupils, else kept without pupil and without error.
template <class S>
void PassageEleveHistorique(TNetXi* ANet, const S& AStocke, const TypePassageInfirmerie& AArticle,
                            ComPtr<IResultat>& AErreur) {
    if (AArticle.NumeroEleve != 0) return;
    AErreur = nullptr;
    TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs();
    auto* separateur = dictionnaire ? dynamic_cast<TConvertisseurEleveHistorique*>(
                                          dictionnaire->Get(convertisseurs_historique::SSeparationEleve))
                                    : nullptr;
    if (separateur && separateur->TranslaterAvecIndicateur(AStocke.IdentEleve).Indicateur)
        AbandonnerLectureArticle(AErreur);
}

} // namespace

void TNetPassageInfirmerie::StockeVersArticle(const TypeNetPassageInfirmerie& AStocke,
                                              TypePassageInfirmerie& AArticle, uint8_t,
                                              ComPtr<IResultat>& AErreur) {
    // The act and symptom of a visit are rows of the relation tables: the two idents are not read.
    PassageVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.TypeIntervention = TypeTypeInterventionInfirmerie(uint8_t(AStocke.TypeIntervention));
    AArticle.IssueIntervention = TypeIssueInterventionInfirmerie(uint8_t(AStocke.IssueIntervention));
    AArticle.Confidentiel = AStocke.Confidentiel;
    AArticle.PublicationWeb = AStocke.PublicationWeb;
}

void TNetPassageInfirmerie::ArticleVersStocke(const TypePassageInfirmerie& AArticle,
                                              TypeNetPassageInfirmerie& AStocke, uint8_t, uint32_t,
                                              ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* B = BaseSante(BaseXi());
    TXiClientServeur_* eleves = B ? B->XiEleve() : nullptr;
    AStocke = TypeNetPassageInfirmerie{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireReference(Net(), eleves, AArticle.NumeroEleve, true, AErreur);
    AStocke.HeureDepart = AArticle.HeureDepart;
    AStocke.HeureRetour = AArticle.HeureRetour;
    AStocke.IdentAccompagnateur = EcrireReference(Net(), eleves, AArticle.NumeroAccompagnateur, false, AErreur);
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.HorsCours = AArticle.HorsCours;
    AStocke.TypeIntervention = uint32_t(AArticle.TypeIntervention);
    AStocke.IssueIntervention = uint32_t(AArticle.IssueIntervention);
    AStocke.Confidentiel = AArticle.Confidentiel;
    AStocke.PublicationWeb = AArticle.PublicationWeb;
}

void TNetPassageInfirmerieVRTAvant22_0_0::StockeVersArticle(const TypeNetPassageInfirmerieVRTAvant22_0_0& AStocke,
                                                            TypePassageInfirmerie& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    PassageVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.TypeIntervention = TypeTypeInterventionInfirmerie(uint8_t(AStocke.TypeIntervention));
    AArticle.IssueIntervention = TypeIssueInterventionInfirmerie(uint8_t(AStocke.IssueIntervention));
    if (FActionRelations) FActionRelations->SetInfos(AStocke.IdentActeMedical, AStocke.IdentSymptomeMedical);
}

void TNetPassageInfirmerieVRTAvantBrivel::StockeVersArticle(const TypeNetPassageInfirmerieVRTAvantBrivel& AStocke,
                                                            TypePassageInfirmerie& AArticle, uint8_t AAction,
                                                            ComPtr<IResultat>& AErreur) {
    TNetPassageInfirmerieVRTAvant22_0_0::StockeVersArticle(AStocke, AArticle, AAction, AErreur);
    PassageEleveHistorique(Net(), AStocke, AArticle, AErreur);
}

void TNetPassageInfirmerieVRTAvant12_0_0::StockeVersArticle(const TypeNetPassageInfirmerieVRTAvant12_0_0& AStocke,
                                                            TypePassageInfirmerie& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    PassageVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.Commentaire = LireTexteVrtAvant1200(Net(), AStocke.IdentCommentaire, AErreur);
    AArticle.TypeIntervention = AStocke.TypeIntervention;
    AArticle.IssueIntervention = AStocke.IssueIntervention;
    if (FActionRelations) FActionRelations->SetInfos(AStocke.IdentActeMedical, AStocke.IdentSymptomeMedical);
    PassageEleveHistorique(Net(), AStocke, AArticle, AErreur);
}

void TActionPLACreationRelationsPassageInfirmerie::SetInfos(uint32_t AIdentActeMedical,
                                                            uint32_t AIdentSymptomeMedical) {
    FIdentActeMedical = AIdentActeMedical;
    FIdentSymptomeMedical = AIdentSymptomeMedical;
    Activer();
}

void TActionPLACreationRelationsPassageInfirmerie::Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* B = BaseSante(BaseXiBrv());
    if (!B) return;
    TXiClientServeur_* passages = B->XiPassageInfirmerie();
    if (FIdentActeMedical != 0) {
        const uint32_t acte = ArticleDepuisIdentStocke(B->XiActeMedical(), FIdentActeMedical, false, passages, AResultat);
        TypeRelationActeMedicalPassageInfirmerie relation{0, ANumeroArticle, acte};
        if (acte != 0 && B->XiRelationActeMedicalPassageInfirmerie()) try {
                B->XiRelationActeMedicalPassageInfirmerie()->CreerArticle(relation);
            } catch (const Exception&) {
                // The visit goes without that act.
            }
    }
    if (FIdentSymptomeMedical != 0) {
        const uint32_t symptome =
            ArticleDepuisIdentStocke(B->XiSymptomeMedical(), FIdentSymptomeMedical, false, passages, AResultat);
        TypeRelationSymptomeMedicalPassageInfirmerie relation{0, ANumeroArticle, symptome};
        if (symptome != 0 && B->XiRelationSymptomeMedicalPassageInfirmerie()) try {
                B->XiRelationSymptomeMedicalPassageInfirmerie()->CreerArticle(relation);
            } catch (const Exception&) {
                // The visit goes without that symptom.
            }
    }
}

TNetXi* TInstanciateurPassageInfirmerie::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetPassageInfirmerie::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetPassageInfirmerieVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetPassageInfirmerieVRTAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetPassageInfirmerieVRTAvant22_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiPassageInfirmerie>(), u"PASSAGEINFIRMERIE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
    if (!net || classe == &TNetPassageInfirmerie::ClassInfo) return net;
    auto* action = new TActionPLACreationRelationsPassageInfirmerie(ANetBase->BaseXi());
    net->AjouterActionPostLecture(action);
    if (auto* ancien = CoucheDe<TNetPassageInfirmerieVRTAvant22_0_0>(net))
        ancien->SetActionRelations(action);
    else if (auto* ancien12 = CoucheDe<TNetPassageInfirmerieVRTAvant12_0_0>(net))
        ancien12->SetActionRelations(action);
    return net;
}
