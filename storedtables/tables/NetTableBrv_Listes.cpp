#include "storedtables/tables/NetTableBrv_Listes.h"

#include "data/persistence/NetBase.h"
#include "foundation/text/ChainesRessources.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetGenreEtablissement)
TLX_CLASS_IMPL(TNetGenreEtablissementBrvAvant2000)
TLX_CLASS_IMPL(TNetGenreEtablissementTlxAvant1600)
TLX_CLASS_IMPL(TNetGrade)
TLX_CLASS_IMPL(TNetGradeBrvAvant2000)
TLX_CLASS_IMPL(TNetGradeTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxGenreEtablissement)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxGrade)
TLX_CLASS_IMPL(TNetStatut)
TLX_CLASS_IMPL(TNetStatutBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetStatutTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxStatut)
TLX_CLASS_IMPL(TNetZone)
TLX_CLASS_IMPL(TNetZoneBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetZoneVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxZone)
TLX_CLASS_IMPL(TNetFiliere)
TLX_CLASS_IMPL(TNetFiliereVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxFiliere)

namespace {

TLX_RESOURCESTRING(NetTableBrv_Listes, RS_ListesStatutDefinitif, u"Définitif")
TLX_RESOURCESTRING(NetTableBrv_Listes, RS_ListesStatutProvisoire, u"Provisoire")
TLX_RESOURCESTRING(NetTableBrv_Listes, RS_ListesZonePRAcademie, u"PR Académie")
TLX_RESOURCESTRING(NetTableBrv_Listes, RS_ListesZoneEtranger, u"Étranger")
TLX_RESOURCESTRING(NetTableBrv_Listes, RS_ListesZonePUSecteur, u"PU Secteur")
TLX_RESOURCESTRING(NetTableBrv_Listes, RS_ListesZonePUHorsSecteur, u"PU Hors Secteur")
TLX_RESOURCESTRING(NetTableBrv_Listes, RS_ListesZonePUAcademie, u"PU Académie")
TLX_RESOURCESTRING(NetTableBrv_Listes, RS_ListesZonePUHorsAcademie, u"PU Hors Académie")

// The predefined rows of a table of (Ident, OrigineCreation, Libelle) rows with its IndexOrigine
// and IndexLibelle, each on its own; the number of each row, 0 when none.
template <class T, class X, class E>
uint32_t LibellePredefini(X& ATable, E AOrigine, const String& ALibelle, bool ARechercheSeule) {
    T modele;
    ATable.RemplirArticleDefaut(modele);
    modele.Libelle = ALibelle;
    return TrouverOuCreerPredefini<T>(ATable, ATable.IndexOrigine, ATable.IndexLibelle, modele, AOrigine,
                                      ARechercheSeule, true);
}

} // namespace

// Kinds of establishment ------------------------------------------------------------------------------

TypeOrigineCreationGenreEtablissement TNetGenreEtablissementTlxAvant1600::OrigineDepuisLibelle(
    const String& ALibelle, TypePaysDistribution APays) {
    if (ALibelle.empty()) return OCGE_Vide;
    const bool italie = APays == ITALIE;
    if (LibellesEgaux(ALibelle, italie ? u"SCUOLA MEDIA" : u"COLLEGE")) return OCGE_Pre_College;
    if (LibellesEgaux(ALibelle, italie ? u"LICEO" : u"LYCEE")) return OCGE_Pre_Lycee;
    return OCGE_Utilisateur;
}

void TNetGenreEtablissement::StockeVersArticle(const TypeNetGenreEtablissement& AStocke,
                                               TypeGenreEtablissement& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetGenreEtablissement::ArticleVersStocke(const TypeGenreEtablissement& AArticle,
                                               TypeNetGenreEtablissement& AStocke, uint8_t, uint32_t,
                                               ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetGenreEtablissementBrvAvant2000::StockeVersArticle(const TypeNetGenreEtablissementBrvAvant2000& AStocke,
                                                           TypeGenreEtablissement& AArticle, uint8_t,
                                                           ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

void TNetGenreEtablissementTlxAvant1600::StockeVersArticle(const TypeNetGenreEtablissementTlxAvant1600& AStocke,
                                                           TypeGenreEtablissement& AArticle, uint8_t,
                                                           ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OrigineDepuisLibelle(AArticle.Libelle, GetPaysDistribution());
}

void TGestionnaireArticlesInitiauxGenreEtablissement::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiGenreEtablissement>() : nullptr;
    if (!table) return;
    // A kind of empty label takes the empty kind's origin even while only looking, as "COLLEGE"
    // and "LYCEE" do below.
    table->SetNumeroGenreVide(LibellePredefini<TypeGenreEtablissement>(*table, OCGE_Vide, String(), ARechercheSeule));
}

void TGestionnaireArticlesInitiauxGenreEtablissement::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiGenreEtablissement>() : nullptr;
    if (!table) return;
    LibellePredefini<TypeGenreEtablissement>(*table, OCGE_Pre_College, u"COLLEGE", ARechercheSeule);
    LibellePredefini<TypeGenreEtablissement>(*table, OCGE_Pre_Lycee, u"LYCEE", ARechercheSeule);
}

TNetXi* TInstanciateurGenreEtablissement::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetGenreEtablissement::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetGenreEtablissementTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetGenreEtablissementBrvAvant2000::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiGenreEtablissement>(), u"GENREETABLISSEMENT",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiGenreEtablissement>(),
                                         new TGestionnaireArticlesInitiauxGenreEtablissement(ANetBase->BaseXi()));
    return net;
}

// Grades ------------------------------------------------------------------------------------------

TypeOrigineCreationGrade TNetGradeTlxAvant1600::OrigineDepuisLibelle(const String& ALibelle) {
    const int32_t rang = RangLibelle(ALibelle, {u"PEGC", u"AGREGE", u"AE"});
    return rang < 0 ? OCG_Utilisateur : TypeOrigineCreationGrade(rang + 1);
}

void TNetGrade::StockeVersArticle(const TypeNetGrade& AStocke, TypeGrade& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetGrade::ArticleVersStocke(const TypeGrade& AArticle, TypeNetGrade& AStocke, uint8_t, uint32_t,
                                  ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetGradeBrvAvant2000::StockeVersArticle(const TypeNetGradeBrvAvant2000& AStocke, TypeGrade& AArticle, uint8_t,
                                              ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

void TNetGradeTlxAvant1600::StockeVersArticle(const TypeNetGradeTlxAvant1600& AStocke, TypeGrade& AArticle, uint8_t,
                                              ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OrigineDepuisLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxGrade::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiGrade>() : nullptr;
    if (!table) return;
    LibellePredefini<TypeGrade>(*table, OCG_Pre_PEGC, u"PEGC", ARechercheSeule);
    LibellePredefini<TypeGrade>(*table, OCG_Pre_AGREGE, u"AGREGE", ARechercheSeule);
    LibellePredefini<TypeGrade>(*table, OCG_Pre_AE, u"AE", ARechercheSeule);
}

TNetXi* TInstanciateurGrade::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetGrade::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetGradeTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetGradeBrvAvant2000::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiGrade>(), u"GRADE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiGrade>(),
                                         new TGestionnaireArticlesInitiauxGrade(ANetBase->BaseXi()));
    return net;
}

// Teacher statuses ------------------------------------------------------------------------------------

TypeOrigineCreationStatutProfesseur TNetStatutTlxAvant1600::OrigineDepuisLibelle(const String& ALibelle,
                                                                                 TypePaysDistribution APays) {
    const char16_t* definitif = u"Définitif";
    const char16_t* provisoire = u"Provisoire";
    if (APays == ITALIE) {
        definitif = u"Titolare";
        provisoire = u"Provvisorio";
    } else if (APays == ANGLETERRE) {
        definitif = u"Definitive";
        provisoire = u"Temporary";
    }
    if (LibellesEgaux(ALibelle, definitif)) return OCST_Pre_Definitif;
    if (LibellesEgaux(ALibelle, provisoire)) return OCST_Pre_Provisoire;
    return OCST_Utilisateur;
}

void TNetStatut::StockeVersArticle(const TypeNetStatut& AStocke, TypeStatut& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetStatut::ArticleVersStocke(const TypeStatut& AArticle, TypeNetStatut& AStocke, uint8_t, uint32_t,
                                   ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetStatutBrvAvant20_0_0::StockeVersArticle(const TypeNetStatutBrvAvant20_0_0& AStocke, TypeStatut& AArticle,
                                                 uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.Statut = AStocke.Statut;
}

void TNetStatutTlxAvant1600::StockeVersArticle(const TypeNetStatutTlxAvant1600& AStocke, TypeStatut& AArticle,
                                               uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.Statut = AStocke.Statut;
    AArticle.OrigineCreation = OrigineDepuisLibelle(AArticle.Libelle, GetPaysDistribution());
}

void TGestionnaireArticlesInitiauxStatut::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiStatut>() : nullptr;
    if (!table) return;
    const struct {
        TypeOrigineCreationStatutProfesseur Origine;
        String Libelle;
        TypeStatutProfesseur Statut;
    } predefinis[] = {{OCST_Pre_Definitif, RS_ListesStatutDefinitif, STP_Definitif},
                      {OCST_Pre_Provisoire, RS_ListesStatutProvisoire, STP_Provisoire}};
    for (const auto& p : predefinis) {
        TypeStatut modele;
        table->RemplirArticleDefaut(modele);
        modele.Libelle = p.Libelle;
        modele.Statut = p.Statut;
        TrouverOuCreerPredefini(*table, table->IndexOrigine, table->IndexLibelle, modele, p.Origine, ARechercheSeule,
                                true);
    }
}

TNetXi* TInstanciateurStatut::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetStatut::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetStatutTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetStatutBrvAvant20_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiStatut>(), u"STATUT",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiStatut>(),
                                         new TGestionnaireArticlesInitiauxStatut(ANetBase->BaseXi()));
    return net;
}

// Zones -------------------------------------------------------------------------------------------

TypeOrigineCreationZone TNetZoneVRTAvant12_0_0::OrigineDepuisLibelle(const String& ALibelle) {
    const int32_t rang = RangLibelle(
        ALibelle, {u"PR Académie", u"Étranger", u"PU Académie", u"PU Hors Académie", u"PU Hors Secteur", u"PU Secteur"});
    return rang < 0 ? OCZ_Utilisateur : TypeOrigineCreationZone(rang + 1);
}

void TNetZone::StockeVersArticle(const TypeNetZone& AStocke, TypeZone& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
}

void TNetZone::ArticleVersStocke(const TypeZone& AArticle, TypeNetZone& AStocke, uint8_t, uint32_t,
                                 ComPtr<IResultat>&) {
    AStocke = TypeNetZone{AArticle.Ident, AArticle.OrigineCreation, AArticle.Libelle};
}

void TNetZoneBrvAvant20_0_0::StockeVersArticle(const TypeNetZoneBrvAvant20_0_0& AStocke, TypeZone& AArticle, uint8_t,
                                               ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

void TNetZoneVRTAvant12_0_0::StockeVersArticle(const TypeNetZoneVRTAvant12_0_0& AStocke, TypeZone& AArticle, uint8_t,
                                               ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OrigineDepuisLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxZone::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiZone>() : nullptr;
    if (!table) return;
    const std::pair<TypeOrigineCreationZone, const TChaineRessource*> predefinies[] = {
        {OCZ_Pre_PRAcademie, &RS_ListesZonePRAcademie},   {OCZ_Pre_Etranger, &RS_ListesZoneEtranger},
        {OCZ_Pre_PUSecteur, &RS_ListesZonePUSecteur},     {OCZ_Pre_PUHorsSecteur, &RS_ListesZonePUHorsSecteur},
        {OCZ_Pre_PUAcademie, &RS_ListesZonePUAcademie},   {OCZ_Pre_PUHorsAcademie, &RS_ListesZonePUHorsAcademie}};
    for (const auto& [origine, libelle] : predefinies)
        LibellePredefini<TypeZone>(*table, origine, String(*libelle), ARechercheSeule);
}

TNetXi* TInstanciateurZone::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetZone::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetZoneVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetZoneBrvAvant20_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiZone>(), u"ZONE",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiZone>(),
                                         new TGestionnaireArticlesInitiauxZone(ANetBase->BaseXi()));
    return net;
}

// Streams -----------------------------------------------------------------------------------------

void TNetFiliere::StockeVersArticle(const TypeNetFiliere& AStocke, TypeFiliere& AArticle, uint8_t,
                                    ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetFiliere::ArticleVersStocke(const TypeFiliere& AArticle, TypeNetFiliere& AStocke, uint8_t, uint32_t,
                                    ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetFiliereVRTAvantBrivel::StockeVersArticle(const TypeNetFiliereVRTAvantBrivel& AStocke, TypeFiliere& AArticle,
                                                  uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Genre = AStocke.Genre;
    AArticle.LibelleCourt = TexteStocke(AStocke.LibelleCourt);
    AArticle.LibelleLong = TexteStocke(AStocke.LibelleLong);
    AArticle.Visible = AStocke.Visible;
    AArticle.OrigineCreation = TXiFiliere::OrigineDeLibelleFiliere(AArticle.LibelleCourt);
}

void TGestionnaireArticlesInitiauxFiliere::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiFiliere>() : nullptr;
    if (!table) return;
    for (uint32_t i = 1; i <= TXiFiliere::NombreFilieresPredefinies; ++i) {
        const auto origine = TypeOrigineCreationFiliere(i);
        const TypeFiliere modele{0, OCF_Utilisateur, TXiFiliere::GenreFiliere(origine),
                                 TXiFiliere::LibelleFiliere(origine), String(), true};
        TrouverOuCreerPredefini(*table, table->IndexOrigine, table->IndexGenreLibelleCourt, modele, origine,
                                ARechercheSeule, false);
    }
}

TNetXi* TInstanciateurFiliere::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetFiliereVRTAvantBrivel::ClassInfo : &TNetFiliere::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiFiliere>(), u"FILIERE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiFiliere>(),
                                         new TGestionnaireArticlesInitiauxFiliere(ANetBase->BaseXi()));
    return net;
}
