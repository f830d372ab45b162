#include "storedtables/tables/NetTableBrv_LettreEnvoyee.h"

#include "data/persistence/NetBase.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/tables/NetTableBrv_ConseilDeClasse.h"
#include "storedtables/tables/NetTableBrv_LettreType.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TNetLettreEnvoyeeCP)
TLX_CLASS_IMPL(TNetLettreEnvoyee)
TLX_CLASS_IMPL(TNetLettreEnvoyeeTlxAvant16_0_0)
TLX_CLASS_IMPL(TNetLettreEnvoyeeVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetLettreEnvoyeeTlxAvant20_0_0)
TLX_CLASS_IMPL(TNetLettreEnvoyeeVRTAvant20_0_0)
TLX_CLASS_IMPL(TNetSignatureCP)
TLX_CLASS_IMPL(TNetSignature)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxSignatureVA)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxSignatureTlx)

namespace {

constexpr uint32_t GenreFichierLettresEnvoyees = 3;
constexpr const char16_t* SGenreDestinataireLettreInexistant = u"Genre destinataire inexistant !";

TXiClientServeur_* FichiersLettreEnvoyee(TNetXi* ANet) {
    return TableDeBase<TXiFichierExterne>(ANet);
}

TXiLettreTypeCP* LettresTypesLettreEnvoyee(TNetXi* ANet) {
    return TableDeBase<TXiLettreTypeCP>(ANet);
}

TXiClientServeur_* EntetesLettreEnvoyee(TNetXi* ANet) {
    return TableDeBase<TXiEntete>(ANet);
}

// The template's label, category and recipient when its row exists.
bool LireLettreTypeEnvoyee(TNetXi* ANet, uint32_t ANumero, TypeLettreTypeCP& ALettre) {
    TXiLettreTypeCP* lettres = LettresTypesLettreEnvoyee(ANet);
    return lettres && ANumero != 0 && lettres->TryLireArticle(ANumero, ALettre);
}

int32_t CategorieLettreTlx(uint8_t ACategorie) {
    static constexpr int32_t categories[] = {
        CM_DemandePourRemplacement, CM_Remplacement, CM_Conseil, CM_Divers, CM_SessionConseil, CM_Rencontre,
        CM_ResponsableSansEleve,    CM_Absence};
    return ACategorie < std::size(categories) ? categories[ACategorie] : CM_Divers;
}

} // namespace

// What the stored letters and text messages share ----------------------------------------------

uint32_t LirePersonneMessage(TNetXi* ANetTable, int64_t AGenre, int64_t AGenreMax, uint32_t AIdent,
                             ComPtr<IResultat>& AErreur) {
    if (AGenre < 0 || AGenre > AGenreMax) return 0;
    return LireReference(ANetTable, TablePersonnesMessage(ANetTable, AGenre), AIdent, false, AErreur);
}

uint32_t EcrirePersonneMessage(TNetXi* ANetTable, int64_t AGenre, int64_t AGenreMax, uint32_t ANumero,
                               ComPtr<IResultat>& AErreur) {
    if (AGenre < 0 || AGenre > AGenreMax) return 0;
    return EcrireReference(ANetTable, TablePersonnesMessage(ANetTable, AGenre), ANumero, false, AErreur);
}

uint32_t LirePersonneMessageAvant20(TNetXi* ANetTable, bool ATlx, int64_t AGenre, uint32_t AIdent,
                                    const String& AErreurGenre, ComPtr<IResultat>& AErreur) {
    int64_t genre = -1; // today's kind read as a required reference
    switch (AGenre) {
    case 0:
    case 1:
    case 2:
        genre = AGenre;
        break;
    case 3:
        if (ATlx) return TranslaterLecture(ANetTable, cTranslationPresidentConseil, AIdent);
        break;
    case 4:
        if (ATlx) return TranslaterLecture(ANetTable, cTranslationAutreParticipantConseil, AIdent);
        genre = GIM_Personnel;
        break;
    case 5:
        if (!ATlx) genre = GIM_MaitreDeStage;
        break;
    case 6:
        genre = GIM_IPR;
        break;
    case 7:
        genre = GIM_RespEntreprise;
        break;
    default:
        break;
    }
    if (genre < 0) {
        ErreurDeserialisationNet(ANetTable, AErreur, AErreurGenre);
        return 0;
    }
    return LireReference(ANetTable, TablePersonnesMessage(ANetTable, genre), AIdent, true, AErreur);
}

String ClasseDeLEleveMessage(TNetXi* ANetTable, uint32_t AEleve, TDateTime ADate) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    if (!base || !base->RequetesEleve() || !base->XiClasse() || AEleve == 0) return {};
    TypeClasse classe;
    const uint32_t numero = base->RequetesEleve()->DerniereClasseDeLEleve(AEleve, ADate, ADate);
    return numero != 0 && base->XiClasse()->TryLireArticle(numero, classe) ? classe.Nom : String();
}

// Sent letters ------------------------------------------------------------------------------------

void TNetLettreEnvoyeeCP::StockeVersArticle(const TypeNetLettreEnvoyeeCP& AStocke,
                                            TypeLettreEnvoyeeCP& AArticle, uint8_t,
                                            ComPtr<IResultat>& AErreur) {
    ConvertirPersonnesLecture(AStocke, AArticle, AErreur);
    AArticle.Ident = AStocke.Ident;
    AArticle._GenreDestinataire = AStocke._GenreDestinataire;
    AArticle.NomDestinataire = AStocke.NomDestinataire;
    AArticle._GenreCible = AStocke._GenreCible;
    AArticle.NomCible = AStocke.NomCible;
    AArticle.NomClasseCible = AStocke.NomClasseCible;
    AArticle._Categorie = AStocke._Categorie;
    AArticle.DateEnvoi = AStocke.DateEnvoi;
    AArticle.NumeroFichierExterne =
        LireReference(Net(), FichiersLettreEnvoyee(Net()), AStocke.IdentFichierExterne, true, AErreur);
    AArticle.LibelleLettreType = AStocke.LibelleLettreType;
    AArticle.NumeroLettreType =
        LireReference(Net(), LettresTypesLettreEnvoyee(Net()), AStocke.IdentLettreType, false, AErreur);
    AArticle.ProduitEnvoyeur = AStocke.ProduitEnvoyeur;
    AArticle.NumeroEntete =
        LireReference(Net(), EntetesLettreEnvoyee(Net()), AStocke.IdentEntete, false, AErreur);
    AArticle.Media = AStocke.Media;
}

void TNetLettreEnvoyeeCP::ArticleVersStocke(const TypeLettreEnvoyeeCP& AArticle,
                                            TypeNetLettreEnvoyeeCP& AStocke, uint8_t, uint32_t,
                                            ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetLettreEnvoyeeCP{};
    ConvertirPersonnesEcriture(AArticle, AStocke, AErreur);
    AStocke.Ident = AArticle.Ident;
    AStocke._GenreDestinataire = AArticle._GenreDestinataire;
    AStocke.NomDestinataire = AArticle.NomDestinataire;
    AStocke._GenreCible = AArticle._GenreCible;
    AStocke.NomCible = AArticle.NomCible;
    AStocke.NomClasseCible = AArticle.NomClasseCible;
    AStocke._Categorie = AArticle._Categorie;
    AStocke.DateEnvoi = AArticle.DateEnvoi;
    AStocke.IdentFichierExterne =
        EcrireReference(Net(), FichiersLettreEnvoyee(Net()), AArticle.NumeroFichierExterne, true, AErreur);
    AStocke.LibelleLettreType = AArticle.LibelleLettreType;
    AStocke.IdentLettreType =
        EcrireReference(Net(), LettresTypesLettreEnvoyee(Net()), AArticle.NumeroLettreType, false, AErreur);
    AStocke.ProduitEnvoyeur = AArticle.ProduitEnvoyeur;
    AStocke.IdentEntete =
        EcrireReference(Net(), EntetesLettreEnvoyee(Net()), AArticle.NumeroEntete, false, AErreur);
    AStocke.Media = AArticle.Media;
}

void TNetLettreEnvoyee::ConvertirPersonnesLecture(const TypeNetLettreEnvoyeeCP& AStocke,
                                                  TypeLettreEnvoyeeCP& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.NumeroDestinataire = LirePersonneMessage(Net(), AStocke._GenreDestinataire, GIM_RespEntreprise,
                                                      AStocke.IdentDestinataire, AErreur);
    AArticle.NumeroCible =
        LirePersonneMessage(Net(), AStocke._GenreCible, GIM_RespEntreprise, AStocke.IdentCible, AErreur);
}

void TNetLettreEnvoyee::ConvertirPersonnesEcriture(const TypeLettreEnvoyeeCP& AArticle,
                                                   TypeNetLettreEnvoyeeCP& AStocke,
                                                   ComPtr<IResultat>& AErreur) {
    AStocke.IdentDestinataire = EcrirePersonneMessage(Net(), AArticle._GenreDestinataire, GIM_RespEntreprise,
                                                      AArticle.NumeroDestinataire, AErreur);
    AStocke.IdentCible =
        EcrirePersonneMessage(Net(), AArticle._GenreCible, GIM_RespEntreprise, AArticle.NumeroCible, AErreur);
}

void TNetLettreEnvoyeeTlxAvant16_0_0::StockeVersArticle(const TypeNetLettreEnvoyeeTlxAvant16_0_0& AStocke,
                                                        TypeLettreEnvoyeeCP& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    const uint32_t archive =
        FichierExterneDeNomAncien(Net(), TexteStocke(AStocke.NomFichierArchive), GenreFichierLettresEnvoyees);
    if (archive == 0) return AbandonnerLectureArticle(AErreur);
    AArticle.Ident = AStocke.Ident;
    AArticle._GenreDestinataire =
        AStocke.GenreDestinataire <= 2 ? int32_t(AStocke.GenreDestinataire) : int32_t(GIM_Professeur);
    if (AStocke.GenreDestinataire <= 2)
        AArticle.NumeroDestinataire =
            LireReference(Net(), TablePersonnesMessage(Net(), AStocke.GenreDestinataire),
                          AStocke.IdentRessource, true, AErreur);
    else {
        ErreurDeserialisationNet(Net(), AErreur, SGenreDestinataireLettreInexistant);
        AArticle.NumeroDestinataire = 0;
    }
    AArticle.NomDestinataire =
        NomPrenomPersonneMessage(Net(), AArticle._GenreDestinataire, AArticle.NumeroDestinataire);
    AArticle._Categorie = CategorieLettreTlx(AStocke.Categorie);
    AArticle.NumeroFichierExterne = archive;
    AArticle.DateEnvoi = AStocke.Date;
    AArticle.Media = TypeMediaLettreEnvoyee{MLE_Lettre};
    AArticle.ProduitEnvoyeur = PVQ_TLX;
    AArticle.NumeroLettreType =
        LireReference(Net(), LettresTypesLettreEnvoyee(Net()), AStocke.IdentLettreType, false, AErreur);
    TypeLettreTypeCP lettre;
    AArticle.LibelleLettreType =
        LireLettreTypeEnvoyee(Net(), AArticle.NumeroLettreType, lettre) ? lettre.Libelle : String();
    AArticle._GenreCible =
        AArticle._GenreDestinataire == GIM_Responsable && AArticle._Categorie != CM_ResponsableSansEleve
            ? GIM_Eleve
            : AArticle._GenreDestinataire;
    if (AArticle._GenreDestinataire == GIM_Responsable && AArticle._GenreCible == GIM_Eleve) {
        AArticle.NomCible.clear();
        AArticle.NumeroCible = 0;
    } else {
        AArticle.NomCible = AArticle.NomDestinataire;
        AArticle.NumeroCible = AArticle.NumeroDestinataire;
    }
    AArticle.NomClasseCible.clear();
    AArticle.NumeroEntete = 0;
}

void TNetLettreEnvoyeeVRTAvant12_0_0::StockeVersArticle(const TypeNetLettreEnvoyeeVRTAvant12_0_0& AStocke,
                                                        TypeLettreEnvoyeeCP& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    const uint32_t archive =
        FichierExterneDeNomAncien(Net(), AStocke.NomFichierArchive, GenreFichierLettresEnvoyees);
    if (archive == 0) return AbandonnerLectureArticle(AErreur);
    AArticle.Ident = AStocke.Ident;
    static constexpr int32_t cibles[] = {GIM_Eleve,         GIM_Professeur, GIM_Responsable,
                                         GIM_MaitreDeStage, GIM_Personnel,  GIM_IPR};
    const uint16_t ressource = AStocke.GenreRessource;
    AArticle._GenreCible = ressource < std::size(cibles) ? cibles[ressource] : GIM_Professeur;
    AArticle.NumeroCible = LireReference(Net(), TablePersonnesMessage(Net(), AArticle._GenreCible),
                                         AStocke.IdentRessource, true, AErreur);
    AArticle.DateEnvoi = AStocke.Date;
    AArticle.NumeroFichierExterne = archive;
    AArticle.Media = TypeMediaLettreEnvoyee{MLE_Lettre};
    AArticle.ProduitEnvoyeur = PVQ_VARENTA;
    AArticle.NomCible = NomPrenomPersonneMessage(Net(), AArticle._GenreCible, AArticle.NumeroCible);
    AArticle.NomClasseCible = AArticle._GenreCible == GIM_Eleve
                                  ? ClasseDeLEleveMessage(Net(), AArticle.NumeroCible, AArticle.DateEnvoi)
                                  : String();
    AArticle.NumeroLettreType =
        LireReference(Net(), LettresTypesLettreEnvoyee(Net()), AStocke.IdentLettreType, false, AErreur);
    TypeLettreTypeCP lettre;
    if (LireLettreTypeEnvoyee(Net(), AArticle.NumeroLettreType, lettre)) {
        AArticle.LibelleLettreType = lettre.Libelle;
        AArticle._Categorie = lettre._Categorie;
        AArticle._GenreDestinataire = lettre._GenreDestinataire;
    } else {
        AArticle.LibelleLettreType.clear();
        const uint16_t c = AStocke.CategorieCourrier;
        int32_t categorie = CM_Divers;
        int32_t destinataire = GIM_Professeur;
        switch (ressource) {
        case 0:
            if (c <= 10)
                categorie = c;
            else if (c >= 14 && c <= 16)
                categorie = c - 14;
            else if (c >= 19 && c <= 22)
                categorie = c - 8;
            destinataire = c == 10 || c == 22 ? GIM_Responsable : GIM_Eleve;
            break;
        case 1:
            destinataire = GIM_Professeur;
            break;
        case 2:
            categorie = CM_ResponsableSansEleve;
            destinataire = GIM_Responsable;
            break;
        case 3:
            categorie = CM_MaitreDeStageSansEleve;
            destinataire = GIM_MaitreDeStage;
            break;
        case 4:
            destinataire = GIM_Personnel;
            break;
        case 5:
            destinataire = GIM_IPR;
            break;
        default:
            break;
        }
        AArticle._Categorie = categorie;
        AArticle._GenreDestinataire = destinataire;
    }
    if (ressource != 0) {
        AArticle.NomDestinataire = AArticle.NomCible;
        AArticle.NumeroDestinataire = AArticle.NumeroCible;
    } else {
        // A letter to a pupil's family: the family's name was the comment.
        AArticle.NomDestinataire = AStocke.Commentaire;
        AArticle.NumeroDestinataire = 0;
    }
    AArticle.NumeroEntete = 0;
}

namespace {

template <class S>
void LettreEnvoyeeAvant20(TNetXi* ANet, bool ATlx, const S& AStocke, TypeLettreEnvoyeeCP& AArticle,
                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NomDestinataire = AStocke.NomDestinataire;
    AArticle.NomCible = AStocke.NomCible;
    AArticle.NomClasseCible = AStocke.NomClasseCible;
    AArticle._Categorie = AStocke._Categorie;
    AArticle.DateEnvoi = AStocke.DateEnvoi;
    AArticle.LibelleLettreType = AStocke.LibelleLettreType;
    AArticle.ProduitEnvoyeur = TypeProduitMessage(AStocke.ProduitEnvoyeur);
    AArticle.NumeroFichierExterne =
        LireReference(ANet, FichiersLettreEnvoyee(ANet), AStocke.IdentFichierExterne, true, AErreur);
    AArticle.NumeroLettreType =
        LireReference(ANet, LettresTypesLettreEnvoyee(ANet), AStocke.IdentLettreType, false, AErreur);
    AArticle.Media = TypeMediaLettreEnvoyee{MLE_Lettre};
    AArticle.NumeroEntete = 0;
    AArticle.NumeroDestinataire =
        LirePersonneMessageAvant20(ANet, ATlx, AStocke._GenreDestinataire, AStocke.IdentDestinataire,
                                   SGenreDestinataireLettreInexistant, AErreur);
    AArticle.NumeroCible = LirePersonneMessageAvant20(ANet, ATlx, AStocke._GenreCible, AStocke.IdentCible,
                                                      SGenreDestinataireLettreInexistant, AErreur);
    auto genre = [](int32_t AGenre) {
        return AGenre >= 0 && AGenre <= 7 ? GenreIndividuMessageAvant20(AGenre) : 0;
    };
    AArticle._GenreDestinataire = genre(AStocke._GenreDestinataire);
    AArticle._GenreCible = genre(AStocke._GenreCible);
}

} // namespace

void TNetLettreEnvoyeeTlxAvant20_0_0::StockeVersArticle(const TypeNetLettreEnvoyeeTlxAvant20_0_0& AStocke,
                                                        TypeLettreEnvoyeeCP& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    LettreEnvoyeeAvant20(Net(), true, AStocke, AArticle, AErreur);
}

void TNetLettreEnvoyeeVRTAvant20_0_0::StockeVersArticle(const TypeNetLettreEnvoyeeVRTAvant20_0_0& AStocke,
                                                        TypeLettreEnvoyeeCP& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    LettreEnvoyeeAvant20(Net(), false, AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurLettreEnvoyee::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetLettreEnvoyee::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetLettreEnvoyeeTlxAvant16_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetLettreEnvoyeeVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetLettreEnvoyeeVRTAvant20_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetLettreEnvoyeeTlxAvant20_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiLettreEnvoyee>(), u"LETTREENVOYEE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {}));
}

// Signatures --------------------------------------------------------------------------------------

void TNetSignatureCP::StockeVersArticle(const TypeNetSignatureCP& AStocke, TypeSignatureCP& AArticle, uint8_t,
                                        ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetSignatureCP::ArticleVersStocke(const TypeSignatureCP& AArticle, TypeNetSignatureCP& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

namespace {

void CreerSignatures(TBaseXi* ABase, bool AProduitNotes) {
    auto* table = ABase ? ABase->GetTableDeClasse<TXiSignatureCP>() : nullptr;
    if (!table) return;
    try {
        table->CreerSignaturesInitiales(AProduitNotes, false);
    } catch (const Exception&) {
        // The next run tries again.
    }
}

} // namespace

void TGestionnaireArticlesInitiauxSignatureVA::Creer(bool) {
    CreerSignatures(BaseXiBrv(), true);
}

void TGestionnaireArticlesInitiauxSignatureTlx::Creer(bool) {
    CreerSignatures(BaseXiBrv(), false);
}

TNetXi* TInstanciateurSignature::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierNetXi(ANetBase, &TNetSignature::ClassInfo, ClassOf<TXiSignature>(), u"SIGNATURE",
                                  {22, 0, 0, 0});
    const String application = ANetBase->GetVersion().NomApplication;
    if (AnsiSameText(application, u"VARENTA"))
        DeclarerGestionnaireArticlesInitiaux(
            ANetBase, ClassOf<TXiSignature>(),
            new TGestionnaireArticlesInitiauxSignatureVA(ANetBase->BaseXi()));
    else if (AnsiSameText(application, u"TLX"))
        DeclarerGestionnaireArticlesInitiaux(
            ANetBase, ClassOf<TXiSignature>(),
            new TGestionnaireArticlesInitiauxSignatureTlx(ANetBase->BaseXi()));
    return net;
}
