#include "storedtables/tables/NetTableBrv_CahierDeTexte.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ProgressionsParDefaut.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TActionPLACreationContenuDeCours)
TLX_CLASS_IMPL(TActionPLACreationVisa)
TLX_CLASS_IMPL(TNetCahierDeTexte)
TLX_CLASS_IMPL(TNetCahierDeTexteVRTAvantBrivel)
TLX_CLASS_IMPL(TNetCahierDeTexteVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetCategorieCahierDeTexte)
TLX_CLASS_IMPL(TNetCategorieCahierDeTexteVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxCategorieCahierDeTexte)
TLX_CLASS_IMPL(TNetContenuDeCours)
TLX_CLASS_IMPL(TActionPLACreationRelationCahierDeTexteElement)
TLX_CLASS_IMPL(TNetTravailAFaire)
TLX_CLASS_IMPL(TNetTravailAFaireVRTAvantBrivel)
TLX_CLASS_IMPL(TNetTravailAFaireVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetVisaCahierDeTexte)
TLX_CLASS_IMPL(TNetProgression)
TLX_CLASS_IMPL(TConvertisseurCreationProgressionParDefautAvant21)
TLX_CLASS_IMPL(TNetDossierProgression)
TLX_CLASS_IMPL(TNetNatureSupport)
TLX_CLASS_IMPL(TNetNatureSupportBrvAvant2000)
TLX_CLASS_IMPL(TNetNatureSupportTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxNatureSupport)
TLX_CLASS_IMPL(TNetMedia)
TLX_CLASS_IMPL(TNetMediaVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxMedia)

namespace {

constexpr const char16_t* SIndividuInexistantVisa = u"Individu inexistant";

template <class T>
uint32_t LireCdt(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireCdt(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

template <class T>
T* TableCdt(TBaseXi* ABase) {
    return ABase ? ABase->GetTableDeClasse<T>() : nullptr;
}

// The fields every layout of an entry holds; the entry's other fields keep their defaults. The
// older layouts always name a course; the current one names none for an entry detached from its
// course (ident 0), which is no missing reference.
template <class TypeNet>
void CahierDeTexteVersArticle(TNetXi* ANet, const TypeNet& AStocke, TypeCahierDeTexte& AArticle,
                              ComPtr<IResultat>& AErreur, bool ACoursObligatoire = true) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCours = LireCdt<TXiCours>(ANet, AStocke.IdentCours, ACoursObligatoire, AErreur);
    AArticle.Domaine = AStocke.Domaine;
    AArticle.Publie = AStocke.Publie;
}

// The person kinds whose visa names a row of a table of their own.
TXiClientServeur_* TableIndividuVisa(TNetXi* ANet, TypeGenreIndividu AGenre) {
    if (AGenre == tGI_Inspecteur) return TableDeBase<TXiInspecteurPedagogique>(ANet);
    if (AGenre == tGI_Personnel) return TableDeBase<TXiPersonnel>(ANet);
    return nullptr;
}

bool IndividuVisaAvecTable(TypeGenreIndividu AGenre) {
    return AGenre == tGI_Inspecteur || AGenre == tGI_Personnel;
}

} // namespace

// Lesson-book entries ------------------------------------------------------------------------

void TNetCahierDeTexte::StockeVersArticle(const TypeNetCahierDeTexte& AStocke, TypeCahierDeTexte& AArticle, uint8_t,
                                          ComPtr<IResultat>& AErreur) {
    CahierDeTexteVersArticle(Net(), AStocke, AArticle, AErreur, false);
    AArticle.CommentairePrive = AStocke.CommentairePrive;
}

void TNetCahierDeTexte::ArticleVersStocke(const TypeCahierDeTexte& AArticle, TypeNetCahierDeTexte& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetCahierDeTexte{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCours = EcrireCdt<TXiCours>(Net(), AArticle.NumeroCours, false, AErreur);
    AStocke.Domaine = AArticle.Domaine;
    AStocke.Publie = AArticle.Publie;
    AStocke.CommentairePrive = AArticle.CommentairePrive;
}

void TNetCahierDeTexteVRTAvantBrivel::StockeVersArticle(const TypeNetCahierDeTexteVRTAvantBrivel& AStocke,
                                                        TypeCahierDeTexte& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    CahierDeTexteVersArticle(Net(), AStocke, AArticle, AErreur);
    if (FActionContenu) FActionContenu->SetInfos(AStocke.Titre, AStocke.Contenu, AStocke.IdentCategorie);
    if (FActionVisa) FActionVisa->SetInfos(AStocke.IdentPersonnel, AStocke.DateVisa);
}

void TNetCahierDeTexteVRTAvant12_0_0::StockeVersArticle(const TypeNetCahierDeTexteVRTAvant12_0_0& AStocke,
                                                        TypeCahierDeTexte& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    CahierDeTexteVersArticle(Net(), AStocke, AArticle, AErreur);
    if (FActionContenu)
        FActionContenu->SetInfos(TexteStocke(AStocke.Titre), LireTexteVrtAvant1200(Net(), AStocke.IdentContenu, AErreur),
                                 AStocke.IdentCategorie);
}

void TActionPLACreationContenuDeCours::SetInfos(const String& ATitre, const String& ALibelle,
                                                uint32_t AIdentCategorie) {
    FTitre = ATitre;
    FLibelle = ALibelle;
    FIdentCategorie = AIdentCategorie;
    Activer();
}

void TActionPLACreationContenuDeCours::Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (FTitre.empty() && FLibelle.empty() && FIdentCategorie == 0) return;
    auto* contenus = TableCdt<TXiContenuDeCours>(BaseXiBrv());
    auto* relations = TableCdt<TXiRelationCahierDeTexteElement>(BaseXiBrv());
    if (!contenus || !relations) return;
    TypeContenuDeCours contenu;
    contenus->InitialiserArticle(&contenu);
    contenu.NumeroCategorie = ArticleDepuisIdentStocke(TableCdt<TXiCategorieCahierDeTexte>(BaseXiBrv()),
                                                       FIdentCategorie, false, contenus, AResultat);
    contenu.Titre = FTitre;
    contenu.Libelle = FLibelle;
    // What the lesson-content service does for an entry: the content, then its link ranked last
    // among the entry's contents.
    const uint32_t numero = contenus->CreerArticle(contenu);
    TypeRelationCahierDeTexteElement lien;
    relations->InitialiserArticle(&lien);
    lien.NumeroCahierDeTexte = ANumeroArticle;
    lien.GenreElementCDT = tGECDT_ContenuDeCours;
    lien.NumeroElementCDT = numero;
    lien.Ordre = relations->DernierOrdre(ANumeroArticle, tGECDT_ContenuDeCours) + 1;
    relations->CreerArticle(lien);
}

void TActionPLACreationVisa::SetInfos(uint32_t AIdentPersonnel, TDateTime ADateVisa) {
    FIdentPersonnel = AIdentPersonnel;
    FDateVisa = ADateVisa;
    Activer();
}

void TActionPLACreationVisa::Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!(double(FDateVisa) > 0) && FIdentPersonnel == 0) return;
    auto* visas = TableCdt<TXiVisaCahierDeTexte>(BaseXiBrv());
    if (!visas) return;
    TypeVisaCahierDeTexte visa;
    visas->InitialiserArticle(&visa);
    visa.NumeroCahierDeTexte = ANumeroArticle;
    visa.DateVisa = FDateVisa;
    if (FIdentPersonnel != 0) {
        visa.GenreIndividu = tGI_Personnel;
        visa.NumeroIndividu = ArticleDepuisIdentStocke(TableCdt<TXiPersonnel>(BaseXiBrv()), FIdentPersonnel, true,
                                                       visas, AResultat);
    } else {
        visa.GenreIndividu = tGI_Administratif;
        visa.NumeroIndividu = 0;
    }
    visas->CreerArticle(visa);
}

TNetXi* TInstanciateurCahierDeTexte::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetCahierDeTexte::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetCahierDeTexteVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetCahierDeTexteVRTAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiCahierDeTexte>(), u"CAHIERDETEXTE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    if (!net || classe == &TNetCahierDeTexte::ClassInfo) return net;
    auto* contenu = new TActionPLACreationContenuDeCours(ANetBase->BaseXi());
    net->AjouterActionPostLecture(contenu);
    if (auto* avant12 = CoucheDe<TNetCahierDeTexteVRTAvant12_0_0>(net)) {
        avant12->SetActions(contenu);
    } else if (auto* avantBrivel = CoucheDe<TNetCahierDeTexteVRTAvantBrivel>(net)) {
        auto* visa = new TActionPLACreationVisa(ANetBase->BaseXi());
        net->AjouterActionPostLecture(visa);
        avantBrivel->SetActions(contenu, visa);
    }
    return net;
}

// Categories of lesson contents --------------------------------------------------------------

void TNetCategorieCahierDeTexte::StockeVersArticle(const TypeNetCategorieCahierDeTexte& AStocke,
                                                   TypeCategorieCahierDeTexte& AArticle, uint8_t,
                                                   ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, AStocke.OrigineCreation, AStocke.Libelle};
}

void TNetCategorieCahierDeTexte::ArticleVersStocke(const TypeCategorieCahierDeTexte& AArticle,
                                                   TypeNetCategorieCahierDeTexte& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, AArticle.OrigineCreation, AArticle.Libelle};
}

void TNetCategorieCahierDeTexteVRTAvantBrivel::StockeVersArticle(
    const TypeNetCategorieCahierDeTexteVRTAvantBrivel& AStocke, TypeCategorieCahierDeTexte& AArticle, uint8_t,
    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiCategorieCahierDeTexte::OrigineDeLibelleCategorie(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxCategorieCahierDeTexte::Creer(bool ARechercheSeule) {
    auto* table = TableCdt<TXiCategorieCahierDeTexte>(BaseXiBrv());
    if (!table) return;
    for (uint8_t o = OCCCDT_Pre_Cours; o <= OCCCDT_Pre_TP; ++o) {
        const auto origine = TypeOrigineCreationCategorieCahierDeTexte(o);
        TypeCategorieCahierDeTexte modele;
        table->InitialiserArticle(&modele);
        modele.Libelle = TXiCategorieCahierDeTexte::LibelleCategoriePredefinie(origine);
        ArticleInitialTraite(ARechercheSeule, TrouverOuCreerPredefini(*table, table->IndexOrigine, table->IndexLibelle,
                                                                      modele, origine, ARechercheSeule, false));
    }
}

TNetXi* TInstanciateurCategorieCahierDeTexte::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetCategorieCahierDeTexteVRTAvantBrivel::ClassInfo
                                    : &TNetCategorieCahierDeTexte::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiCategorieCahierDeTexte>(), u"CATEGORIECAHIERDETEXTE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiCategorieCahierDeTexte>(),
                                         new TGestionnaireArticlesInitiauxCategorieCahierDeTexte(ANetBase->BaseXi()));
    return net;
}

// Lesson contents ----------------------------------------------------------------------------

void TNetContenuDeCours::StockeVersArticle(const TypeNetContenuDeCours& AStocke, TypeContenuDeCours& AArticle,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCategorie = LireCdt<TXiCategorieCahierDeTexte>(Net(), AStocke.IdentCategorie, false, AErreur);
    AArticle.Titre = AStocke.Titre;
    AArticle.Libelle = AStocke.Libelle;
}

void TNetContenuDeCours::ArticleVersStocke(const TypeContenuDeCours& AArticle, TypeNetContenuDeCours& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetContenuDeCours{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCategorie = EcrireCdt<TXiCategorieCahierDeTexte>(Net(), AArticle.NumeroCategorie, false, AErreur);
    AStocke.Titre = AArticle.Titre;
    AStocke.Libelle = AArticle.Libelle;
}

TNetXi* TInstanciateurContenuDeCours::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetContenuDeCours::ClassInfo, ClassOf<TXiContenuDeCours>(), u"CONTENUDECOURS",
                           {20, 0, 0, 0});
}

// Homework -----------------------------------------------------------------------------------

namespace {

// A stored kind beyond the enumeration reads as all kinds.
TypeGenreTravailAFaire GenreTravailLu(uint32_t AGenre) {
    return AGenre <= G2_AFaire ? TypeGenreTravailAFaire(AGenre) : G0_Tous;
}

} // namespace

void TNetTravailAFaire::StockeVersArticle(const TypeNetTravailAFaire& AStocke, TypeTravailAFaire& AArticle, uint8_t,
                                          ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, AStocke.Date, AStocke.Libelle, GenreTravailLu(AStocke.GenreTAF), AStocke.Titre};
}

void TNetTravailAFaire::ArticleVersStocke(const TypeTravailAFaire& AArticle, TypeNetTravailAFaire& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, AArticle.Date, AArticle.Libelle, uint32_t(AArticle.GenreTAF), AArticle.Titre};
}

void TNetTravailAFaireVRTAvantBrivel::StockeVersArticle(const TypeNetTravailAFaireVRTAvantBrivel& AStocke,
                                                        TypeTravailAFaire& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, AStocke.Date, AStocke.Libelle, GenreTravailLu(AStocke.GenreTAF), String()};
    if (FActionRelation) FActionRelation->SetInfos(AStocke.IdentCahierDeTexte);
}

void TNetTravailAFaireVRTAvant12_0_0::StockeVersArticle(const TypeNetTravailAFaireVRTAvant12_0_0& AStocke,
                                                        TypeTravailAFaire& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, AStocke.Date, TexteStocke(AStocke.Libelle), GenreTravailLu(AStocke.GenreTAF),
                String()};
    if (FActionRelation) FActionRelation->SetInfos(AStocke.IdentCahierDeTexte);
}

void TActionPLACreationRelationCahierDeTexteElement::SetInfos(uint32_t AIdentCahierDeTexte) {
    FIdentCahierDeTexte = AIdentCahierDeTexte;
    Activer();
}

void TActionPLACreationRelationCahierDeTexteElement::Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (FIdentCahierDeTexte == 0) return;
    auto* relations = TableCdt<TXiRelationCahierDeTexteElement>(BaseXiBrv());
    if (!relations) return;
    // The errors are reported for the homework table.
    const uint32_t cahier = ArticleDepuisIdentStocke(TableCdt<TXiCahierDeTexte>(BaseXiBrv()), FIdentCahierDeTexte,
                                                     true, TableCdt<TXiTravailAFaire>(BaseXiBrv()), AResultat);
    if (cahier == 0) return;
    TypeRelationCahierDeTexteElement lien;
    relations->InitialiserArticle(&lien);
    lien.NumeroCahierDeTexte = cahier;
    lien.GenreElementCDT = tGECDT_TravailAFaire;
    lien.NumeroElementCDT = ANumeroArticle;
    lien.Ordre = relations->DernierOrdre(cahier, tGECDT_TravailAFaire) + 1;
    relations->CreerArticle(lien);
}

TNetXi* TInstanciateurTravailAFaire::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetTravailAFaire::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetTravailAFaireVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetTravailAFaireVRTAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiTravailAFaire>(), u"TRAVAILAFAIRE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    if (!net || classe == &TNetTravailAFaire::ClassInfo) return net;
    auto* action = new TActionPLACreationRelationCahierDeTexteElement(ANetBase->BaseXi());
    net->AjouterActionPostLecture(action);
    if (auto* avant12 = CoucheDe<TNetTravailAFaireVRTAvant12_0_0>(net))
        avant12->SetActions(action);
    else if (auto* avantBrivel = CoucheDe<TNetTravailAFaireVRTAvantBrivel>(net))
        avantBrivel->SetActions(action);
    return net;
}

// Visas --------------------------------------------------------------------------------------

void TNetVisaCahierDeTexte::StockeVersArticle(const TypeNetVisaCahierDeTexte& AStocke, TypeVisaCahierDeTexte& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCahierDeTexte = LireCdt<TXiCahierDeTexte>(Net(), AStocke.IdentCahierDeTexte, true, AErreur);
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = 0;
    if (IndividuVisaAvecTable(AStocke.GenreIndividu))
        AArticle.NumeroIndividu = LireReference(Net(), TableIndividuVisa(Net(), AStocke.GenreIndividu),
                                                AStocke.IdentIndividu, true, AErreur);
    else if (AStocke.GenreIndividu != tGI_Administratif)
        ErreurDeserialisationNet(Net(), AErreur, SIndividuInexistantVisa);
    AArticle.DateVisa = AStocke.DateVisa;
    AArticle.Commentaire = AStocke.Commentaire;
}

void TNetVisaCahierDeTexte::ArticleVersStocke(const TypeVisaCahierDeTexte& AArticle, TypeNetVisaCahierDeTexte& AStocke,
                                              uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetVisaCahierDeTexte{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCahierDeTexte = EcrireCdt<TXiCahierDeTexte>(Net(), AArticle.NumeroCahierDeTexte, true, AErreur);
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    if (IndividuVisaAvecTable(AArticle.GenreIndividu))
        AStocke.IdentIndividu = EcrireReference(Net(), TableIndividuVisa(Net(), AArticle.GenreIndividu),
                                                AArticle.NumeroIndividu, true, AErreur);
    else if (AArticle.GenreIndividu != tGI_Administratif)
        ErreurSerialisationNet(Net(), AErreur, SIndividuInexistantVisa);
    AStocke.DateVisa = AArticle.DateVisa;
    AStocke.Commentaire = AArticle.Commentaire;
}

TNetXi* TInstanciateurVisaCahierDeTexte::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetVisaCahierDeTexte::ClassInfo, ClassOf<TXiVisaCahierDeTexte>(),
                           u"VISACAHIERDETEXTE", {20, 0, 0, 0});
}

// Progressions and their folders -------------------------------------------------------------

void TNetProgression::StockeVersArticle(const TypeNetProgression& AStocke, TypeProgression& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Titre = AStocke.Titre;
    AArticle.NumeroNiveau = LireCdt<TXiNiveau>(Net(), AStocke.IdentNiveau, true, AErreur);
    AArticle.NumeroMatiere = LireCdt<TXiMatiere>(Net(), AStocke.IdentMatiere, true, AErreur);
    AArticle.ReferenceBO = AStocke.ReferenceBO;
}

void TNetProgression::ArticleVersStocke(const TypeProgression& AArticle, TypeNetProgression& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetProgression{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Titre = AArticle.Titre;
    AStocke.IdentNiveau = EcrireCdt<TXiNiveau>(Net(), AArticle.NumeroNiveau, true, AErreur);
    AStocke.IdentMatiere = EcrireCdt<TXiMatiere>(Net(), AArticle.NumeroMatiere, true, AErreur);
    AStocke.ReferenceBO = AArticle.ReferenceBO;
}

void TConvertisseurCreationProgressionParDefautAvant21::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (auto* base = BaseXiBrvDe(FBaseXi)) {
        try {
            CreerProgressionsParDefaut(*base);
        } catch (const Exception&) {
        }
    }
}

TNetXi* TInstanciateurProgression::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    // Declared before the table is registered, whether or not it is stored in that base.
    if (base.ProduitAvant(PVQ_VARENTA, {21}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurCreationProgressionParDefautAvant21::Nom,
                                               new TConvertisseurCreationProgressionParDefautAvant21(ANetBase->BaseXi()));
    return InstancierNetXi(ANetBase, &TNetProgression::ClassInfo, ClassOf<TXiProgression>(), u"PROGRESSION",
                           {20, 0, 0, 0});
}

void TNetDossierProgression::StockeVersArticle(const TypeNetDossierProgression& AStocke,
                                               TypeDossierProgression& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroProgression = LireCdt<TXiProgression>(Net(), AStocke.IdentProgression, true, AErreur);
    AArticle.Titre = AStocke.Titre;
    AArticle.Ordre = AStocke.Ordre;
}

void TNetDossierProgression::ArticleVersStocke(const TypeDossierProgression& AArticle,
                                               TypeNetDossierProgression& AStocke, uint8_t, uint32_t,
                                               ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetDossierProgression{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentProgression = EcrireCdt<TXiProgression>(Net(), AArticle.NumeroProgression, true, AErreur);
    AStocke.Titre = AArticle.Titre;
    AStocke.Ordre = AArticle.Ordre;
}

TNetXi* TInstanciateurDossierProgression::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetDossierProgression::ClassInfo, ClassOf<TXiDossierProgression>(),
                           u"DOSSIERPROGRESSION", {20, 0, 0, 0});
}

// Natures of support -------------------------------------------------------------------------

namespace {

// A stored origin beyond the enumeration reads as a user's nature.
TypeOrigineCreationNatureSupport OrigineNatureLue(TypeOrigineCreationNatureSupport AOrigine) {
    return uint8_t(AOrigine) <= OCNS_Pre_SNB ? AOrigine : OCNS_Utilisateur;
}

} // namespace

void TNetNatureSupport::StockeVersArticle(const TypeNetNatureSupport& AStocke, TypeNatureSupport& AArticle, uint8_t,
                                          ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, OrigineNatureLue(AStocke.OrigineCreation), AStocke.Libelle};
}

void TNetNatureSupport::ArticleVersStocke(const TypeNatureSupport& AArticle, TypeNetNatureSupport& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, AArticle.OrigineCreation, AArticle.Libelle};
}

void TNetNatureSupportBrvAvant2000::StockeVersArticle(const TypeNetNatureSupportBrvAvant2000& AStocke,
                                                      TypeNatureSupport& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, OrigineNatureLue(AStocke.OrigineCreation), TexteStocke(AStocke.Libelle)};
}

TypeOrigineCreationNatureSupport TNetNatureSupportTlxAvant1600::OrigineDuLibelle(const String& ALibelle) {
    const int32_t rang = RangLibelle(ALibelle, {u"BMP", u"CH", u"PEPS", u"SNB"});
    return rang < 0 ? OCNS_Utilisateur : TypeOrigineCreationNatureSupport(OCNS_Pre_BMP + rang);
}

void TNetNatureSupportTlxAvant1600::StockeVersArticle(const TypeNetNatureSupportTlxAvant1600& AStocke,
                                                      TypeNatureSupport& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OrigineDuLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxNatureSupport::Creer(bool ARechercheSeule) {
    auto* table = TableCdt<TXiNatureSupport>(BaseXiBrv());
    if (!table) return;
    const std::pair<TypeOrigineCreationNatureSupport, const char16_t*> predefinies[] = {
        {OCNS_Pre_CH, u"CH"}, {OCNS_Pre_PEPS, u"PEPS"}, {OCNS_Pre_BMP, u"BMP"}, {OCNS_Pre_SNB, u"SNB"}};
    for (const auto& [origine, libelle] : predefinies) {
        TypeNatureSupport modele;
        table->InitialiserArticle(&modele);
        modele.Libelle = libelle;
        ArticleInitialTraite(ARechercheSeule, TrouverOuCreerPredefini(*table, table->IndexOrigine, table->IndexLibelle,
                                                                      modele, origine, ARechercheSeule, true));
    }
}

TNetXi* TInstanciateurNatureSupport::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetNatureSupport::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetNatureSupportTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetNatureSupportBrvAvant2000::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiNatureSupport>(), u"NATURESUPPORT",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiNatureSupport>(),
                                         new TGestionnaireArticlesInitiauxNatureSupport(ANetBase->BaseXi()));
    return net;
}

// Media --------------------------------------------------------------------------------------

namespace {

// The display order is not stored: the predefined media follow their kind, a user's come first.
uint32_t OrdreMediaLu(TypeOrigineCreationMedia AOrigine) {
    return uint32_t(AOrigine);
}

TypeOrigineCreationMedia OrigineMediaLue(TypeOrigineCreationMedia AOrigine) {
    return uint8_t(AOrigine) <= OCM_Pre_SMS ? AOrigine : OCM_Utilisateur;
}

} // namespace

void TNetMedia::StockeVersArticle(const TypeNetMedia& AStocke, TypeMedia& AArticle, uint8_t, ComPtr<IResultat>&) {
    const TypeOrigineCreationMedia origine = OrigineMediaLue(AStocke.OrigineCreation);
    AArticle = {AStocke.Ident, origine, OrdreMediaLu(origine), AStocke.Code, AStocke.Libelle, AStocke.Envoi};
}

void TNetMedia::ArticleVersStocke(const TypeMedia& AArticle, TypeNetMedia& AStocke, uint8_t, uint32_t,
                                  ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, AArticle.OrigineCreation, AArticle.Code, AArticle.Libelle, AArticle.Envoi};
}

void TNetMediaVRTAvantBrivel::StockeVersArticle(const TypeNetMediaVRTAvantBrivel& AStocke, TypeMedia& AArticle,
                                                uint8_t, ComPtr<IResultat>&) {
    const String libelle = TexteStocke(AStocke.Libelle);
    const TypeOrigineCreationMedia origine = TXiMedia::OrigineDuLibelle(libelle);
    AArticle = {AStocke.Ident, origine, OrdreMediaLu(origine), TexteStocke(AStocke.Code), libelle, AStocke.Envoi};
}

void TGestionnaireArticlesInitiauxMedia::Creer(bool ARechercheSeule) {
    auto* table = TableCdt<TXiMedia>(BaseXiBrv());
    if (!table) return;
    try {
        for (uint32_t numero : table->TrouverOuCreerMediasPredefinis(ARechercheSeule))
            ArticleInitialTraite(ARechercheSeule, numero);
    } catch (const Exception&) {
        // The media made before the refusal stay; the others are missing.
    }
}

TNetXi* TInstanciateurMedia::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetMediaVRTAvantBrivel::ClassInfo : &TNetMedia::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiMedia>(), u"MEDIA",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiMedia>(),
                                         new TGestionnaireArticlesInitiauxMedia(ANetBase->BaseXi()));
    return net;
}
