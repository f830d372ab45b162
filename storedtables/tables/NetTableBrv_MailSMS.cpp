#include "storedtables/tables/NetTableBrv_MailSMS.h"

#include "data/persistence/NetBase.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/tables/NetTableBrv_LettreEnvoyee.h"
#include "storedtables/tables/NetTableBrv_LettreType.h"

TLX_CLASS_IMPL(TNetMailTypeCP)
TLX_CLASS_IMPL(TNetMailType)
TLX_CLASS_IMPL(TNetSMSTypeCP)
TLX_CLASS_IMPL(TNetSMSType)
TLX_CLASS_IMPL(TNetSMSTypeTlxAvant16_0_0)
TLX_CLASS_IMPL(TNetSMSTypeVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetSMSTypeBrvAvant20_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxSMSType)
TLX_CLASS_IMPL(TNetSMSEnvoyeCP)
TLX_CLASS_IMPL(TNetSMSEnvoye)
TLX_CLASS_IMPL(TNetSMSEnvoyeTlxAvant16_0_0)
TLX_CLASS_IMPL(TNetSMSEnvoyeVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetSMSEnvoyeTlxAvant20_0_0)
TLX_CLASS_IMPL(TNetSMSEnvoyeVRTAvant20_0_0)

namespace {

constexpr const char16_t* SGenreDestinataireSMSInexistant = u"Genre destinataire inexistant";
// The kinds of person a text message knows: teachers to inspectors.
constexpr int64_t GenreMaxSMS = GIM_IPR;

bool LibelleEgalSMS(const String& A, const char16_t* B) {
    return AnsiCompareStr(A, B) == 0;
}

uint32_t OptionsSMSSelonDestinataire(int32_t ADestinataire) {
    return ADestinataire == GIM_Responsable || ADestinataire == GIM_Eleve ? 45 : 36;
}

TXiSMSTypeCP* SMSTypesMessage(TNetXi* ANet) {
    return TableDeBase<TXiSMSTypeCP>(ANet);
}

// The template by an optional reference, and its label when it exists.
uint32_t LireSMSType(TNetXi* ANet, uint32_t AIdent, String& ALibelle, ComPtr<IResultat>& AErreur) {
    TXiSMSTypeCP* types = SMSTypesMessage(ANet);
    const uint32_t numero = LireReference(ANet, types, AIdent, false, AErreur);
    TypeSMSTypeCP type;
    ALibelle = types && numero != 0 && types->TryLireArticle(numero, type) ? type.Libelle : String();
    return numero;
}

} // namespace

// Mail templates ----------------------------------------------------------------------------------

void TNetMailTypeCP::StockeVersArticle(const TypeNetMailTypeCP& AStocke, TypeMailTypeCP& AArticle, uint8_t,
                                       ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetMailTypeCP::ArticleVersStocke(const TypeMailTypeCP& AArticle, TypeNetMailTypeCP& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

TNetXi* TInstanciateurMailType::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetMailType::ClassInfo, ClassOf<TXiMailType>(), u"MAILTYPE",
                           {20, 0, 0, 0});
}

// Text-message templates --------------------------------------------------------------------------

void TNetSMSTypeCP::StockeVersArticle(const TypeNetSMSTypeCP& AStocke, TypeSMSTypeCP& AArticle, uint8_t,
                                      ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetSMSTypeCP::ArticleVersStocke(const TypeSMSTypeCP& AArticle, TypeNetSMSTypeCP& AStocke, uint8_t,
                                      uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetSMSTypeTlxAvant16_0_0::StockeVersArticle(const TypeNetSMSTypeTlxAvant16_0_0& AStocke,
                                                  TypeSMSTypeCP& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.Texte = TexteStocke(AStocke.Texte);
    AArticle._OrigineCreation = LibelleEgalSMS(AArticle.Libelle, u"Bonne rentrée")
                                    ? OCSMST_Expl_ProfBonneRentree
                                    : OCSMST_Utilisateur;
    AArticle._Categorie = CM_Divers;
    AArticle._GenreDestinataire =
        AStocke.GenreDestinataire <= 2 ? int32_t(AStocke.GenreDestinataire) : int32_t(GIM_Professeur);
    AArticle.ProposeParDefaut = AStocke.EstDefaut;
    AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PVQ_TLX};
    AArticle._OptionsVisibilite = OptionsSMSSelonDestinataire(AArticle._GenreDestinataire);
}

void TNetSMSTypeVRTAvant12_0_0::StockeVersArticle(const TypeNetSMSTypeVRTAvant12_0_0& AStocke,
                                                  TypeSMSTypeCP& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.Texte = TexteStocke(AStocke.Texte);
    int32_t origine = OCSMST_Utilisateur;
    if (LibelleEgalSMS(AArticle.Libelle, u"SMS absence"))
        origine = OCSMST_Pre_RespAbsenceEleve;
    else if (LibelleEgalSMS(AArticle.Libelle, u"SMS absence ouverte"))
        origine = OCSMST_Pre_RespAbsenceEleveOuverte;
    else if (LibelleEgalSMS(AArticle.Libelle, u"SMS cours manqué"))
        origine = OCSMST_Pre_RespCoursManqueEleve;
    else if (LibelleEgalSMS(AArticle.Libelle, u"SMS retard"))
        origine = OCSMST_Pre_RespRetardEleve;
    AArticle._OrigineCreation = origine;
    if (origine >= 1 && origine <= 3)
        AArticle._Categorie = CM_Absence;
    else if (origine == 4)
        AArticle._Categorie = CM_Retard;
    else if (origine > 4)
        AArticle._Categorie = CM_Divers;
    else
        AArticle._Categorie = AStocke.GenreInfo == 0 || AStocke.GenreInfo == 3 ? CM_Absence
                              : AStocke.GenreInfo == 2                         ? CM_Retard
                                                                               : CM_Divers;
    static constexpr int32_t destinataires[] = {GIM_Eleve, GIM_Responsable, GIM_Professeur, GIM_Personnel};
    AArticle._GenreDestinataire = AStocke.Destinataire < std::size(destinataires)
                                      ? destinataires[AStocke.Destinataire]
                                      : GIM_Professeur;
    AArticle.ProposeParDefaut = false;
    AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PVQ_VARENTA};
    AArticle._OptionsVisibilite = OptionsSMSSelonDestinataire(AArticle._GenreDestinataire);
}

void TNetSMSTypeBrvAvant20_0_0::StockeVersArticle(const TypeNetSMSTypeBrvAvant20_0_0& AStocke,
                                                  TypeSMSTypeCP& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle._OrigineCreation = AStocke._OrigineCreation;
    AArticle._GenreDestinataire = AStocke._GenreDestinataire >= 0 && AStocke._GenreDestinataire <= 7
                                      ? GenreIndividuMessageAvant20(AStocke._GenreDestinataire)
                                      : GIM_Professeur;
    AArticle._Categorie = AStocke._Categorie;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Texte = AStocke.Texte;
    AArticle.ProposeParDefaut = AStocke.ProposeParDefaut;
    AArticle.ProduitsUtilisateurs = AStocke.ProduitsUtilisateurs;
    AArticle._OptionsVisibilite = BaseEcriteParProduit(Net(), PVQ_TLX)
                                      ? OptionsVisibiliteTlxAvant20(AStocke._OptionsVisibilite)
                                      : uint32_t(AStocke._OptionsVisibilite);
}

void TGestionnaireArticlesInitiauxSMSType::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiSMSType>() : nullptr;
    if (!table) return;
    // The absence and lateness templates; the welcome message comes last, only into an empty table.
    for (size_t rang = 0; rang + 1 < TXiSMSTypeCP::NombreSMSTypesPredefinis; ++rang)
        ArticleInitialTraite(ARechercheSeule, table->TrouverOuCreerSMSTypePredefini(rang, ARechercheSeule));
}

void TGestionnaireArticlesInitiauxSMSType::CreerSiVide(uint32_t ANombreAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiSMSType>() : nullptr;
    if (!table || ANombreAvant != 0) return;
    ArticleInitialTraite(
        false, table->TrouverOuCreerSMSTypePredefini(TXiSMSTypeCP::NombreSMSTypesPredefinis - 1, false));
}

TNetXi* TInstanciateurSMSType::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetSMSType::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetSMSTypeTlxAvant16_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetSMSTypeVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetSMSTypeBrvAvant20_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiSMSType>(), u"SMSTYPE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiSMSType>(),
                                         new TGestionnaireArticlesInitiauxSMSType(ANetBase->BaseXi()));
    return net;
}

// Text messages sent ------------------------------------------------------------------------------

void TNetSMSEnvoyeCP::StockeVersArticle(const TypeNetSMSEnvoyeCP& AStocke, TypeSMSEnvoyeCP& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    ConvertirPersonnesLecture(AStocke, AArticle, AErreur);
    AArticle.Ident = AStocke.Ident;
    AArticle.VASMID = AStocke.VASMID;
    AArticle.DateEnvoi = AStocke.DateEnvoi;
    AArticle._GenreCible = AStocke._GenreCible;
    AArticle.NomCible = AStocke.NomCible;
    AArticle.NomClasseCible = AStocke.NomClasseCible;
    AArticle._GenreDestinataire = AStocke._GenreDestinataire;
    AArticle.NomDestinataire = AStocke.NomDestinataire;
    AArticle.TelDestinataire = AStocke.TelDestinataire;
    AArticle.LibelleSMSType = AStocke.LibelleSMSType;
    AArticle.NumeroSMSType = LireReference(Net(), SMSTypesMessage(Net()), AStocke.IdentSMSType, false, AErreur);
    AArticle.Texte = AStocke.Texte;
    AArticle.CodeStatut = AStocke.CodeStatut;
    AArticle.Erreur = AStocke.Erreur;
    AArticle.Cout = AStocke.Cout;
    AArticle.ProduitEnvoyeur = AStocke.ProduitEnvoyeur;
    AArticle.EstExtrait = AStocke.EstExtrait;
}

void TNetSMSEnvoyeCP::ArticleVersStocke(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSMSEnvoyeCP{};
    ConvertirPersonnesEcriture(AArticle, AStocke, AErreur);
    AStocke.Ident = AArticle.Ident;
    AStocke.VASMID = AArticle.VASMID;
    AStocke.DateEnvoi = AArticle.DateEnvoi;
    AStocke._GenreCible = AArticle._GenreCible;
    AStocke.NomCible = AArticle.NomCible;
    AStocke.NomClasseCible = AArticle.NomClasseCible;
    AStocke._GenreDestinataire = AArticle._GenreDestinataire;
    AStocke.NomDestinataire = AArticle.NomDestinataire;
    AStocke.TelDestinataire = AArticle.TelDestinataire;
    AStocke.LibelleSMSType = AArticle.LibelleSMSType;
    AStocke.IdentSMSType =
        EcrireReference(Net(), SMSTypesMessage(Net()), AArticle.NumeroSMSType, false, AErreur);
    AStocke.Texte = AArticle.Texte;
    AStocke.CodeStatut = AArticle.CodeStatut;
    AStocke.Erreur = AArticle.Erreur;
    AStocke.Cout = AArticle.Cout;
    AStocke.ProduitEnvoyeur = AArticle.ProduitEnvoyeur;
    AStocke.EstExtrait = AArticle.EstExtrait;
}

void TNetSMSEnvoye::ConvertirPersonnesLecture(const TypeNetSMSEnvoyeCP& AStocke, TypeSMSEnvoyeCP& AArticle,
                                              ComPtr<IResultat>& AErreur) {
    AArticle.NumeroCible =
        LirePersonneMessage(Net(), AStocke._GenreCible, GenreMaxSMS, AStocke.IdentCible, AErreur);
    AArticle.NumeroDestinataire = LirePersonneMessage(Net(), AStocke._GenreDestinataire, GenreMaxSMS,
                                                      AStocke.IdentDestinataire, AErreur);
}

void TNetSMSEnvoye::ConvertirPersonnesEcriture(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& AStocke,
                                               ComPtr<IResultat>& AErreur) {
    AStocke.IdentCible =
        EcrirePersonneMessage(Net(), AArticle._GenreCible, GenreMaxSMS, AArticle.NumeroCible, AErreur);
    AStocke.IdentDestinataire = EcrirePersonneMessage(Net(), AArticle._GenreDestinataire, GenreMaxSMS,
                                                      AArticle.NumeroDestinataire, AErreur);
}

void TNetSMSEnvoyeTlxAvant16_0_0::StockeVersArticle(const TypeNetSMSEnvoyeTlxAvant16_0_0& AStocke,
                                                    TypeSMSEnvoyeCP& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.VASMID = TexteStocke(AStocke.VASMID);
    AArticle.DateEnvoi = AStocke.DateEnvoi;
    AArticle._GenreDestinataire = AStocke.GenreDestinataire;
    if (AStocke.GenreDestinataire <= 2)
        AArticle.NumeroDestinataire =
            LireReference(Net(), TablePersonnesMessage(Net(), AStocke.GenreDestinataire),
                          AStocke.IdentDestinataire, true, AErreur);
    else {
        ErreurDeserialisationNet(Net(), AErreur, SGenreDestinataireSMSInexistant);
        AArticle.NumeroDestinataire = 0;
    }
    AArticle.NomDestinataire =
        NomPrenomPersonneMessage(Net(), AArticle._GenreDestinataire, AArticle.NumeroDestinataire);
    AArticle.TelDestinataire = TexteStocke(AStocke.Telephone);
    AArticle._GenreCible = AArticle._GenreDestinataire;
    AArticle.NumeroCible = AArticle.NumeroDestinataire;
    AArticle.NomCible = AArticle.NomDestinataire;
    AArticle.NomClasseCible.clear();
    AArticle.NumeroSMSType = LireSMSType(Net(), AStocke.IdentSMSType, AArticle.LibelleSMSType, AErreur);
    AArticle.ProduitEnvoyeur = PVQ_TLX;
    AArticle.Texte = TexteStocke(AStocke.Texte);
    AArticle.CodeStatut = AStocke.CodeStatut;
    AArticle.Cout = AStocke.Cout;
    AArticle.Erreur = TexteStocke(AStocke.Erreur);
    AArticle.EstExtrait = true;
}

void TNetSMSEnvoyeVRTAvant12_0_0::StockeVersArticle(const TypeNetSMSEnvoyeVRTAvant12_0_0& AStocke,
                                                    TypeSMSEnvoyeCP& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    enum : uint8_t { SMS_Eleve, SMS_Professeur, SMS_Responsable, SMS_Personnel, SMS_MaitreDeStage };
    AArticle.Ident = AStocke.Ident;
    AArticle.VASMID = TexteStocke(AStocke.VASMID);
    AArticle.DateEnvoi = AStocke.DateEnvoi;
    const uint8_t ressource = AStocke.GenreRessource;
    static constexpr int32_t destinataires[] = {GIM_Responsable, GIM_Professeur, GIM_Responsable,
                                                GIM_Personnel, GIM_MaitreDeStage};
    AArticle._GenreDestinataire =
        ressource < std::size(destinataires) ? destinataires[ressource] : GIM_Professeur;
    if (ressource == SMS_Eleve)
        AArticle.NumeroDestinataire = 0;
    else if (ressource <= SMS_MaitreDeStage)
        AArticle.NumeroDestinataire =
            LireReference(Net(), TablePersonnesMessage(Net(), AArticle._GenreDestinataire),
                          AStocke.IdentRessource, true, AErreur);
    else {
        ErreurDeserialisationNet(Net(), AErreur, SGenreDestinataireSMSInexistant);
        AArticle.NumeroDestinataire = 0;
    }
    AArticle.NomDestinataire = TexteStocke(AStocke.Destinataire);
    AArticle.TelDestinataire = TexteStocke(AStocke.TelDestinataire);
    AArticle._GenreCible = ressource == SMS_Eleve ? int32_t(GIM_Eleve) : AArticle._GenreDestinataire;
    AArticle.NumeroCible = AArticle._GenreCible == GIM_Eleve
                               ? LireReference(Net(), TablePersonnesMessage(Net(), GIM_Eleve),
                                               AStocke.IdentRessource, true, AErreur)
                               : AArticle.NumeroDestinataire;
    AArticle.NomCible = NomPrenomPersonneMessage(Net(), AArticle._GenreCible, AArticle.NumeroCible);
    if ((ressource == SMS_Responsable || ressource == SMS_Personnel) && AArticle.NumeroDestinataire == 0)
        AArticle.NomCible = AArticle.NomDestinataire;
    AArticle.NomClasseCible = AArticle._GenreCible == GIM_Eleve
                                  ? ClasseDeLEleveMessage(Net(), AArticle.NumeroCible, AArticle.DateEnvoi)
                                  : String();
    AArticle.NumeroSMSType = LireSMSType(Net(), AStocke.IdentSMSType, AArticle.LibelleSMSType, AErreur);
    AArticle.ProduitEnvoyeur = PVQ_VARENTA;
    AArticle.Texte = TexteStocke(AStocke.Texte);
    AArticle.Erreur = TexteStocke(AStocke.Erreur);
    AArticle.CodeStatut = AStocke.CodeStatut;
    AArticle.Cout = AStocke.Cout;
    AArticle.EstExtrait = true;
}

namespace {

template <class S>
void SMSEnvoyeAvant20(TNetXi* ANet, bool ATlx, const S& AStocke, TypeSMSEnvoyeCP& AArticle,
                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.VASMID = AStocke.VASMID;
    AArticle.DateEnvoi = AStocke.DateEnvoi;
    AArticle.NomCible = AStocke.NomCible;
    AArticle.NomClasseCible = AStocke.NomClasseCible;
    AArticle.NomDestinataire = AStocke.NomDestinataire;
    AArticle.TelDestinataire = AStocke.TelDestinataire;
    AArticle.LibelleSMSType = AStocke.LibelleSMSType;
    AArticle.Texte = AStocke.Texte;
    AArticle.CodeStatut = AStocke.CodeStatut;
    AArticle.Erreur = AStocke.Erreur;
    AArticle.Cout = AStocke.Cout;
    AArticle.EstExtrait = AStocke.EstExtrait;
    AArticle.ProduitEnvoyeur = TypeProduitMessage(AStocke.ProduitEnvoyeur);
    AArticle.NumeroSMSType = LireReference(ANet, SMSTypesMessage(ANet), AStocke.IdentSMSType, false, AErreur);
    AArticle.NumeroCible = LirePersonneMessageAvant20(ANet, ATlx, AStocke._GenreCible, AStocke.IdentCible,
                                                      SGenreDestinataireSMSInexistant, AErreur);
    AArticle.NumeroDestinataire =
        LirePersonneMessageAvant20(ANet, ATlx, AStocke._GenreDestinataire, AStocke.IdentDestinataire,
                                   SGenreDestinataireSMSInexistant, AErreur);
    auto genre = [](int32_t AGenre) {
        return AGenre >= 0 && AGenre <= 7 ? GenreIndividuMessageAvant20(AGenre) : 0;
    };
    AArticle._GenreCible = genre(AStocke._GenreCible);
    AArticle._GenreDestinataire = genre(AStocke._GenreDestinataire);
}

} // namespace

void TNetSMSEnvoyeTlxAvant20_0_0::StockeVersArticle(const TypeNetSMSEnvoyeTlxAvant20_0_0& AStocke,
                                                    TypeSMSEnvoyeCP& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    SMSEnvoyeAvant20(Net(), true, AStocke, AArticle, AErreur);
}

void TNetSMSEnvoyeVRTAvant20_0_0::StockeVersArticle(const TypeNetSMSEnvoyeVRTAvant20_0_0& AStocke,
                                                    TypeSMSEnvoyeCP& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    SMSEnvoyeAvant20(Net(), false, AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurSMSEnvoye::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetSMSEnvoye::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetSMSEnvoyeTlxAvant16_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetSMSEnvoyeVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetSMSEnvoyeVRTAvant20_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetSMSEnvoyeTlxAvant20_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSMSEnvoye>(), u"SMSENVOYE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {}));
}
