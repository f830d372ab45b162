#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

#include <iterator>

TLX_CLASS_IMPL(TXiFonctionVrtAvant12_0_0)
TLX_CLASS_IMPL(TNetFonctionVRTAvant12_0_0)
TLX_CLASS_IMPL(TXiLieu)
TLX_CLASS_IMPL(TNetLieuVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetLieuVrtAvantBrivel)
TLX_CLASS_IMPL(TXiCommentaireOrientationVrtAvantBrivel)
TLX_CLASS_IMPL(TNetCommentaireOrientationVrtAvantBrivel)
TLX_CLASS_IMPL(TXiTexteVrtAvant1200)
TLX_CLASS_IMPL(TNetTexteVrtAvant1200)
TLX_CLASS_IMPL(TXiEtablissementAccueilAvant12_0_0)
TLX_CLASS_IMPL(TXiEtablissementVrtAvantBrivel)
TLX_CLASS_IMPL(TNetEtablissementAccueilAvant12_0_0)
TLX_CLASS_IMPL(TNetEtablissementVrtAvantBrivel)

namespace {

// The temporary table of that class in the base, added when it has none yet (a base reads
// several files in its life; the table is emptied with the others before each).
template <class X>
void AjouterTableTemporaire(TNetBase* ANetBase) {
    TBaseXi* base = ANetBase->BaseXi();
    if (base && !base->GetTableFromType(ClassOf<X>())) base->AjouterTable(new X);
}

template <class S>
void LieuVersArticle(TNetXi* ANet, const S& AStocke, TypeLieu& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.CodeCommuneInsee = TexteStocke(AStocke.CodeCommuneInsee);
    AArticle.NumeroDepartement =
        LireReference(ANet, TableDeBase<TXiDepartement>(ANet), AStocke.IdentDepartement, false, AErreur);
    AArticle.NumeroPays = LireReference(ANet, TableDeBase<TXiPays>(ANet), AStocke.IdentPays, false, AErreur);
}

// The staff function made of an old function of the establishment's staff.
TypeFonctionPersonnel FonctionPersonnelVrtAvant12(TXiFonctionPersonnel& AFonctions,
                                                  const TypeNetFonctionVRTAvant12_0_0& AStocke) {
    static constexpr TypeGenreFonctionPersonnel cGenres[] = {FP_Aucune, FP_Direction, FP_VieScolaire, FP_Encadrement,
                                                             FP_Autre};
    // The predefined names by origin, compared exactly.
    static constexpr const char16_t* cNoms[] = {u"Utilisateur", u"Professeur", u"Assistante sociale",
                                                u"Proviseur",   u"Surveillant", u"CPE"};
    TypeFonctionPersonnel fonction;
    AFonctions.RemplirArticleDefaut(fonction);
    fonction.Nom = TexteStocke(AStocke.Nom);
    fonction.GenreFonction = AStocke.GenreFonction < std::size(cGenres) ? cGenres[AStocke.GenreFonction] : FP_Aucune;
    fonction.OrigineCreation = TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
    for (size_t i = 0; i < std::size(cNoms); ++i)
        if (fonction.Nom == cNoms[i]) {
            fonction.OrigineCreation = TypeOrigineCreationFonctionPersonnel(i);
            break;
        }
    return fonction;
}

} // namespace

// Staff functions ---------------------------------------------------------------------------------

void TNetFonctionVRTAvant12_0_0::StockeVersArticle(const TypeNetFonctionVRTAvant12_0_0& AStocke,
                                                   TypeFonctionVrtAvant12_0_0&, uint8_t, ComPtr<IResultat>& AErreur) {
    ComPtr<IResultat> traduction;
    try {
        uint32_t ident = 0;
        switch (AStocke.GenrePersonnel) {
        case TP_PersonnelEtablissement:
            if (auto* fonctions = TableDeBase<TXiFonctionPersonnel>(this)) {
                TypeFonctionPersonnel fonction = FonctionPersonnelVrtAvant12(*fonctions, AStocke);
                ident = fonctions->IdentDeNumero(fonctions->CreerArticle(fonction));
            }
            break;
        case TP_IPR:
            ident = cFonctionInspecteurVrtAvantBrivel;
            break;
        case TP_Entreprise:
            if (auto* fonctions = TableDeBase<TXiFonctionEntreprise>(this)) {
                TypeFonctionEntreprise fonction;
                fonctions->RemplirArticleDefaut(fonction);
                fonction.Nom = TexteStocke(AStocke.Nom);
                ident = fonctions->IdentDeNumero(fonctions->CreerArticle(fonction));
            }
            break;
        default:
            break;
        }
        if (ident != 0) AjouterTranslationLecture(this, STranslationFonctionVrtAvantBrivel, AStocke.Ident, ident, traduction);
    } catch (const Exception&) {
    }
    AbandonnerLectureArticle(AErreur);
}

TNetXi* TInstanciateurFonctionVrtAvantBrivel::Instancier(TNetBase* ANetBase) {
    if (!TypeBaseInstanciee(ANetBase).ProduitAvant(PVQ_VARENTA, {12})) return nullptr;
    AjouterTableTemporaire<TXiFonctionVrtAvant12_0_0>(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, &TNetFonctionVRTAvant12_0_0::ClassInfo, ClassOf<TXiFonctionVrtAvant12_0_0>(),
                                  u"FONCTION", {9, 0, 0, 0});
    if (net)
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            if (!dictionnaire->ContainsKey(STranslationFonctionVrtAvantBrivel))
                dictionnaire->AjouterTranslateurCardinal(STranslationFonctionVrtAvantBrivel);
    return net;
}

// Places -------------------------------------------------------------------------------------------

TXiLieu::TXiLieu() {
    IndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiLieu::Vider() {
    TXiClientServeur::Vider();
    FVillesDesLieux.clear();
}

void TXiLieu::VilleEtPaysDeLieu(uint32_t AIdentLieu, TBaseXi* ABase, uint32_t& ANumeroPays,
                                uint32_t& ANumeroVille) {
    ANumeroVille = 0;
    const uint32_t numero = NumeroDeIdent(AIdentLieu);
    TypeLieu lieu;
    if (numero == 0 || !TryLireArticle(numero, lieu)) return;
    ANumeroPays = lieu.NumeroPays;
    if (auto it = FVillesDesLieux.find(numero); it != FVillesDesLieux.end()) {
        ANumeroVille = it->second;
        return;
    }
    if (auto* villes = ABase ? ABase->GetTableDeClasse<TXiVille>() : nullptr) {
        ANumeroVille = villes->ChercherParLibelleEtDepartement(lieu.Libelle, lieu.NumeroDepartement);
        if (ANumeroVille == 0) try {
                TypeVille ville;
                villes->RemplirArticleDefaut(ville);
                ville.Libelle = lieu.Libelle;
                ville.NumeroDepartement = lieu.NumeroDepartement;
                ANumeroVille = villes->CreerArticle(ville);
            } catch (const Exception&) {
                ANumeroVille = 0;
            }
    }
    FVillesDesLieux[numero] = ANumeroVille;
}

void TNetLieuVRTAvant12_0_0::StockeVersArticle(const TypeNetLieuVRTAvant12_0_0& AStocke, TypeLieu& AArticle,
                                               uint8_t, ComPtr<IResultat>& AErreur) {
    LieuVersArticle(this, AStocke, AArticle, AErreur);
}

void TNetLieuVrtAvantBrivel::StockeVersArticle(const TypeNetLieuVrtAvantBrivel& AStocke, TypeLieu& AArticle,
                                               uint8_t, ComPtr<IResultat>& AErreur) {
    LieuVersArticle(this, AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurLieuVrtAvantBrivel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    if (!base.ProduitAvant(PVQ_VARENTA, {20})) return nullptr;
    AjouterTableTemporaire<TXiLieu>(ANetBase);
    const TClasseNetXi classe = base.Avant({12}) ? &TNetLieuVRTAvant12_0_0::ClassInfo
                                                 : &TNetLieuVrtAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiLieu>(), u"LIEUVRTAVANTBRIVEL", {});
}

// Orientation comments --------------------------------------------------------------------------

void TNetCommentaireOrientationVrtAvantBrivel::StockeVersArticle(
    const TypeNetCommentaireOrientationVrtAvantBrivel& AStocke, TypeCommentaireOrientationVrtAvantBrivel& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.NumeroEleve = LireReference(this, TableDeBase<TXiEleve>(this), AStocke.IdentEleve, true, AErreur);
}

TNetXi* TInstanciateurCommentaireOrientationVrtAvantBrivel::Instancier(TNetBase* ANetBase) {
    if (!TypeBaseInstanciee(ANetBase).ProduitAvant(PVQ_VARENTA, {20})) return nullptr;
    AjouterTableTemporaire<TXiCommentaireOrientationVrtAvantBrivel>(ANetBase);
    return InstancierNetXi(ANetBase, &TNetCommentaireOrientationVrtAvantBrivel::ClassInfo,
                           ClassOf<TXiCommentaireOrientationVrtAvantBrivel>(), u"COMMENTAIREORIENTATIONVRTAVANTBRIVEL",
                           {});
}

String CommentaireOrientationVrtAvantBrivel(TNetXi* ANetTable, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    auto* commentaires = TableDeBase<TXiCommentaireOrientationVrtAvantBrivel>(ANetTable);
    if (!commentaires || AIdent == 0) return String();
    const uint32_t numero = LireReference(ANetTable, commentaires, AIdent, false, AErreur);
    TypeCommentaireOrientationVrtAvantBrivel commentaire;
    return numero && commentaires->TryLireArticle(numero, commentaire) ? commentaire.Libelle : String();
}

// Texts of bases before 12 ----------------------------------------------------------------------

void TNetTexteVrtAvant1200::StockeVersArticle(const TypeNetTexteVrtAvant1200& AStocke, TypeTexteVrtAvant1200& AArticle,
                                              uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Chaine = AStocke.Chaine;
}

TNetXi* TInstanciateurTexteVrtAvant1200::Instancier(TNetBase* ANetBase) {
    // The other products stored this table only from versions that no longer have it.
    if (!TypeBaseInstanciee(ANetBase).ProduitAvant(PVQ_VARENTA, {12})) return nullptr;
    AjouterTableTemporaire<TXiTexteVrtAvant1200>(ANetBase);
    return InstancierNetXi(ANetBase, &TNetTexteVrtAvant1200::ClassInfo, ClassOf<TXiTexteVrtAvant1200>(), u"TEXTE", {});
}

String LireTexteVrtAvant1200(TNetXi* ANetTable, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    auto* textes = TableDeBase<TXiTexteVrtAvant1200>(ANetTable);
    if (!textes || AIdent == 0) return String();
    const uint32_t numero = LireReference(ANetTable, textes, AIdent, false, AErreur);
    TypeTexteVrtAvant1200 texte;
    return numero && textes->TryLireArticle(numero, texte) ? texte.Chaine : String();
}

// Establishments of bases before 12 ---------------------------------------------------------------

namespace {

// What an old establishment row gives: its use, and what a new establishment takes from it.
struct TypeEtablissementLu {
    uint32_t Ident;
    String Code;
    String Nom;
    String Sigle;
    uint32_t NumeroZone;
    TypeUtilisationEtablissement Utilisation;
    uint32_t NumeroVille;
    uint32_t NumeroDepartement;
};

void VilleDepartementDeLibelles(TNetXi* ANet, const String& ADepartement, const String& AVille, uint32_t& ANumeroVille,
                                uint32_t& ANumeroDepartement) {
    ANumeroVille = ANumeroDepartement = 0;
    TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs();
    if (auto* convertisseur = dictionnaire ? dynamic_cast<IConvertisseurVilleDepartementLibelles*>(
                                                 dictionnaire->Get(SConvertisseurVilleDepartementAvantBrivel))
                                           : nullptr)
        convertisseur->ConvertirDepuisLibelles(ADepartement, AVille, ANumeroVille, ANumeroDepartement);
}

// The establishment of the directory that the old row names, given its use, or made; its ident
// is translated by the translator of that name. A refusal raises out as the article's error.
void ConvertirEtablissementAncien(TNetXi* ANet, const TypeEtablissementLu& ALu, const char16_t* ATranslateur,
                                  ComPtr<IResultat>& AErreur) {
    auto* base = dynamic_cast<TBaseXiBrv*>(ANet->BaseXi());
    TXiEtablissement* etablissements = base ? base->XiEtablissement() : nullptr;
    if (!etablissements) return;
    try {
        TRequetesEtablissement* requetes = base->RequetesEtablissement();
        uint32_t numero = 0;
        if (requetes)
            numero = requetes->ChercherEtablissement(ALu.Code, ALu.Nom, ALu.NumeroVille);
        else if (!ALu.Code.empty())
            numero = etablissements->ChercherParRNE(ALu.Code);
        TypeEtablissement etablissement;
        if (numero != 0 && etablissements->TryLireArticle(numero, etablissement)) {
            if (!etablissement.Utilisation.Contains(ALu.Utilisation)) {
                etablissement.Utilisation.Include(ALu.Utilisation);
                etablissements->ModifierArticle(numero, etablissement);
            }
        } else {
            etablissements->RemplirArticleDefaut(etablissement);
            etablissement.Nom = ALu.Nom;
            etablissement.Sigle = ALu.Sigle;
            etablissement.Utilisation = TypeUtilisationsEtablissement{ALu.Utilisation};
            etablissement.NumeroRNE = ALu.Code;
            etablissement.NumeroZone = ALu.NumeroZone;
            etablissement.Statut = SE_Public;
            numero = etablissements->CreerArticle(etablissement);
            if (ALu.NumeroVille != 0 || ALu.NumeroDepartement != 0) {
                TXiCoordonnees* coordonnees = base->XiCoordonnees();
                TypeCoordonnees adresse;
                coordonnees->RemplirArticleDefaut(adresse);
                adresse.NumeroVille = ALu.NumeroVille;
                adresse.NumeroDepartement = ALu.NumeroDepartement;
                etablissement = etablissements->GetArticleExistant(numero)->Contenu();
                etablissement.NumeroCoordonnees = coordonnees->CreerArticle(adresse);
                etablissements->ModifierArticle(numero, etablissement);
            }
        }
        AjouterTranslationLecture(ANet, ATranslateur, ALu.Ident, etablissements->IdentDeNumero(numero), AErreur);
    } catch (const EExceptionDeserialisationArticle&) {
        throw;
    } catch (const Exception& e) {
        throw EExceptionDeserialisationArticle(e.Message());
    }
}

// Registers the translator of the old establishments and adds the holding table.
template <class X>
TNetXi* InstancierEtablissementAncien(TNetBase* ANetBase, TClasseNetXi AClasse, const char16_t* ANom,
                                      const char16_t* ATranslateur) {
    if (!TypeBaseInstanciee(ANetBase).Avant({12})) return nullptr;
    AjouterTableTemporaire<X>(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, AClasse, ClassOf<X>(), ANom, {});
    if (net)
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            if (!dictionnaire->ContainsKey(ATranslateur)) dictionnaire->AjouterTranslateurCardinal(ATranslateur);
    return net;
}

} // namespace

void TNetEtablissementAccueilAvant12_0_0::StockeVersArticle(const TypeNetEtablissementAccueilAvant12_0_0& AStocke,
                                                            TypeEtablissementAncienVrt&, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    TypeEtablissementLu lu{AStocke.Ident, TexteStocke(AStocke.Code), TexteStocke(AStocke.Nom), String(), 0,
                           UE_Accueil,    0,                         0};
    // The zone is stored by its ident, as every reference is.
    lu.NumeroZone = LireReference(this, TableDeBase<TXiZone>(this), AStocke.IdentZone, false, AErreur);
    VilleDepartementDeLibelles(this, TexteStocke(AStocke.Departement), TexteStocke(AStocke.Ville), lu.NumeroVille,
                               lu.NumeroDepartement);
    ComPtr<IResultat> traduction;
    ConvertirEtablissementAncien(this, lu, STranslationEtablissementAccueilAvantBrivel, traduction);
    if (AErreur) return; // the unknown zone is reported; the establishment is made all the same
    AbandonnerLectureArticle(AErreur);
}

void TNetEtablissementVrtAvantBrivel::StockeVersArticle(const TypeNetEtablissementVrtAvantBrivel& AStocke,
                                                        TypeEtablissementAncienVrt&, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    TypeEtablissementLu lu{AStocke.Ident, TexteStocke(AStocke.Code), TexteStocke(AStocke.Nom), TexteStocke(AStocke.Sigle),
                           0,             UE_Eleve,                  0,                         0};
    VilleDepartementDeLibelles(this, String(), TexteStocke(AStocke.Lieu), lu.NumeroVille, lu.NumeroDepartement);
    ComPtr<IResultat> traduction;
    ConvertirEtablissementAncien(this, lu, STranslationEtablissementEleveAvantBrivel, traduction);
    AbandonnerLectureArticle(AErreur);
}

TNetXi* TInstanciateurEtablissementAccueil::Instancier(TNetBase* ANetBase) {
    return InstancierEtablissementAncien<TXiEtablissementAccueilAvant12_0_0>(
        ANetBase, &TNetEtablissementAccueilAvant12_0_0::ClassInfo, u"ETABLISSEMENTACCUEIL",
        STranslationEtablissementAccueilAvantBrivel);
}

TNetXi* TInstanciateurEtablissementVrtAvantBrivel::Instancier(TNetBase* ANetBase) {
    return InstancierEtablissementAncien<TXiEtablissementVrtAvantBrivel>(
        ANetBase, &TNetEtablissementVrtAvantBrivel::ClassInfo, u"ETABLISSEMENTVRTAVANTBRIVEL",
        STranslationEtablissementEleveAvantBrivel);
}
