#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "data/valuetypes/CustomCodage.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/references/TableBrv_Civilite.h"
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
TLX_CLASS_IMPL(TNetInfosProfesseurVRTAvant12_0_0)
TLX_CLASS_IMPL(TXiInfosAgentAvantBrivel)
TLX_CLASS_IMPL(TNetInfosAgentVRTAvant12_0_0)
TLX_CLASS_IMPL(TXiAgentAvantBrivel)
TLX_CLASS_IMPL(TNetAgentVRTAvant12_0_0)

namespace {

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

// A teacher's login made by the logins' service (by the table when the base serves none); one
// already taken is replaced by "1RAZ" and random characters (16 in all for the single sign-on, 5
// otherwise), at most 101 times; 0 when none could be made.
uint32_t CreerLoginInfosProfesseur(TBaseXi* ABase, TXiAuthentifiant* ALogins, TypeGenreAuthentifiant AGenre,
                                   TypeLoginChiffre ALogin, TDateTime ADate, bool AMasquer,
                                   const TypeMotDePasseChiffre& AMotDePasse) {
    if (!ALogins) return 0;
    TypeAuthentifiant login;
    ALogins->RemplirArticleDefaut(login);
    login.GenreAuthentifiant = AGenre;
    login.GenreConnexion = GConnex_PersonnelProfs;
    login.MotDePasse = AMotDePasse;
    login.MD5MotDePasse = {};
    login.MasquerMDP = AMasquer;
    if (ADate != 0) login.DateModifMDP = ADate;
    const int32_t longueur = AGenre == GAut_ENT ? 16 : 5;
    for (int essai = 0; essai <= 101; ++essai) {
        if (essai > 0) {
            login.Login = TypeLoginChiffre();
            login.Login.DeChaine(u"1RAZ" + TCustomCodage::GetRandomString(longueur, true, true, false).substr(
                                               0, size_t(longueur - 4)));
            login.Login.FModeComparaison = 3;
        } else {
            login.Login = ALogin;
        }
        try {
            uint32_t numero = 0;
            if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                services && services->CreerAuthentifiant(ABase, login, numero))
                return numero;
            return ALogins->CreerArticle(login);
        } catch (const Exception&) {
        }
    }
    return 0;
}

// The translators of that reader, each registered unless its name is.
void AjouterTranslateurs(TNetBase* ANetBase, std::initializer_list<const char16_t*> ANoms) {
    if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
        for (const char16_t* nom : ANoms)
            if (!dictionnaire->ContainsKey(nom)) dictionnaire->AjouterTranslateurCardinal(nom);
}

void AjouterConvertisseurVilles(TNetBase* ANetBase) {
    if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
        if (!dictionnaire->ContainsKey(convertisseurs_ville::SVilleDepartementAvantBrivel))
            dictionnaire->AjouterConvertisseur(convertisseurs_ville::SVilleDepartementAvantBrivel,
                                               new TConvertisseurVilleDepartement(ANetBase->BaseXi()));
}

// The example staff names by origin (1 to 5), compared ignoring case.
TypeOrigineCreationPersonnel OrigineAgent(const String& ANom) {
    const int32_t rang = RangLibelle(ANom, {u"Chef d'établissement", u"CPE", u"Ass. sociale", u"Surveillant",
                                            u"Conseil de discipline"});
    return rang < 0 ? OCPe_Utilisateur : TypeOrigineCreationPersonnel(rang + 1);
}

} // namespace

// Staff functions ---------------------------------------------------------------------------------

void TNetFonctionVRTAvant12_0_0::StockeVersArticle(const TypeNetFonctionVRTAvant12_0_0& AStocke,
                                                   TypeFonctionVrtAvant12_0_0&, uint8_t, ComPtr<IResultat>& AErreur) {
    ComPtr<IResultat> traduction;
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    try {
        uint32_t ident = 0;
        switch (AStocke.GenrePersonnel) {
        case TP_PersonnelEtablissement:
            if (auto* fonctions = TableDeBase<TXiFonctionPersonnel>(Net())) {
                TypeFonctionPersonnel fonction = FonctionPersonnelVrtAvant12(*fonctions, AStocke);
                uint32_t numero = 0;
                if (!services || !services->CreerFonctionPersonnelSurModele(BaseXi(), fonction, numero))
                    numero = fonctions->CreerArticle(fonction);
                ident = fonctions->IdentDeNumero(numero);
            }
            break;
        case TP_IPR:
            ident = cFonctionInspecteurVrtAvantBrivel;
            break;
        case TP_Entreprise:
            if (auto* fonctions = TableDeBase<TXiFonctionEntreprise>(Net())) {
                uint32_t numero = 0;
                if (!services || !services->CreerFonctionEntreprise(BaseXi(), TexteStocke(AStocke.Nom), numero)) {
                    TypeFonctionEntreprise fonction;
                    fonctions->RemplirArticleDefaut(fonction);
                    fonction.Nom = TexteStocke(AStocke.Nom);
                    numero = fonctions->CreerArticle(fonction);
                }
                ident = fonctions->IdentDeNumero(numero);
            }
            break;
        default:
            break;
        }
        if (ident != 0) AjouterTranslationLecture(Net(), STranslationFonctionVrtAvantBrivel, AStocke.Ident, ident, traduction);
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
                IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                if (!services || !services->CreerVille(ABase, lieu.Libelle, lieu.NumeroDepartement, ANumeroVille)) {
                    TypeVille ville;
                    villes->RemplirArticleDefaut(ville);
                    ville.Libelle = lieu.Libelle;
                    ville.NumeroDepartement = lieu.NumeroDepartement;
                    ANumeroVille = villes->CreerArticle(ville);
                }
            } catch (const Exception&) {
                ANumeroVille = 0;
            }
    }
    FVillesDesLieux[numero] = ANumeroVille;
}

void TNetLieuVRTAvant12_0_0::StockeVersArticle(const TypeNetLieuVRTAvant12_0_0& AStocke, TypeLieu& AArticle,
                                               uint8_t, ComPtr<IResultat>& AErreur) {
    LieuVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetLieuVrtAvantBrivel::StockeVersArticle(const TypeNetLieuVrtAvantBrivel& AStocke, TypeLieu& AArticle,
                                               uint8_t, ComPtr<IResultat>& AErreur) {
    LieuVersArticle(Net(), AStocke, AArticle, AErreur);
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
    AArticle.NumeroEleve = LireReference(Net(), TableDeBase<TXiEleve>(Net()), AStocke.IdentEleve, true, AErreur);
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
                                                 dictionnaire->Get(convertisseurs_ville::SVilleDepartementAvantBrivel))
                                           : nullptr)
        convertisseur->ConvertirDepuisLibelles(ADepartement, AVille, ANumeroVille, ANumeroDepartement);
}

// A new establishment of the directory for the old row.
TypeEtablissement NouvelEtablissementAncien(TXiEtablissement& AEtablissements, const TypeEtablissementLu& ALu) {
    TypeEtablissement etablissement;
    AEtablissements.RemplirArticleDefaut(etablissement);
    etablissement.Nom = ALu.Nom;
    etablissement.Sigle = ALu.Sigle;
    etablissement.Utilisation = TypeUtilisationsEtablissement{ALu.Utilisation};
    etablissement.NumeroRNE = ALu.Code;
    etablissement.NumeroZone = ALu.NumeroZone;
    etablissement.Statut = SE_Public;
    return etablissement;
}

// The establishment of the directory that the old row names, given its use, or made; its ident
// is translated by the translator of that name. A refusal raises out as the article's error.
void ConvertirEtablissementAncien(TNetXi* ANet, const TypeEtablissementLu& ALu, const char16_t* ATranslateur,
                                  ComPtr<IResultat>& AErreur) {
    auto* base = BaseXiBrvDe(ANet->BaseXi());
    TXiEtablissement* etablissements = base ? base->XiEtablissement() : nullptr;
    if (!etablissements) return;
    try {
        TRequetesEtablissement* requetes = base->RequetesEtablissement();
        uint32_t numero = 0;
        if (requetes)
            numero = requetes->ChercherEtablissement(ALu.Code, ALu.Nom, ALu.NumeroVille);
        else if (!ALu.Code.empty())
            numero = etablissements->ChercherParRNE(ALu.Code);
        IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
        TypeEtablissement etablissement;
        if (numero != 0 && etablissements->TryLireArticle(numero, etablissement)) {
            if (!etablissement.Utilisation.Contains(ALu.Utilisation)) {
                etablissement.Utilisation.Include(ALu.Utilisation);
                if (!services || !services->ModifierUtilisationEtablissement(base, numero, etablissement.Utilisation))
                    etablissements->ModifierArticle(numero, etablissement);
            }
        } else {
            etablissement = NouvelEtablissementAncien(*etablissements, ALu);
            const bool situe = ALu.NumeroVille != 0 || ALu.NumeroDepartement != 0;
            if (services && services->CreerEtablissement(base, etablissement, numero)) {
                if (situe) {
                    TypeCoordonneesEtablissement adresse{};
                    if (TRequetesEtablissement* r = base->RequetesEtablissement())
                        r->CoordonneesEtablissementVides(adresse);
                    adresse.NumeroVille = ALu.NumeroVille;
                    adresse.NumeroDepartement = ALu.NumeroDepartement;
                    services->ModifierCoordonneesEtablissement(base, numero, adresse);
                }
            } else {
                numero = etablissements->CreerArticle(etablissement);
                if (situe) {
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
        }
        AjouterTranslationLecture(ANet, ATranslateur, ALu.Ident, etablissements->IdentDeNumero(numero), AErreur);
    } catch (const EExceptionDeserialisationArticle&) {
        throw;
    } catch (const Exception& e) {
        throw EExceptionDeserialisationArticle(e.Message());
    }
}

// Registers the translator of the old establishments and the town converter, and adds the
// holding table.
template <class X>
TNetXi* InstancierEtablissementAncien(TNetBase* ANetBase, TClasseNetXi AClasse, const char16_t* ANom,
                                      const char16_t* ATranslateur) {
    if (!TypeBaseInstanciee(ANetBase).Avant({12})) return nullptr;
    AjouterTableTemporaire<X>(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, AClasse, ClassOf<X>(), ANom, {});
    if (!net) return nullptr;
    // Their towns are found from labels, whether or not another table of the file needs them.
    AjouterTranslateurs(ANetBase, {ATranslateur});
    AjouterConvertisseurVilles(ANetBase);
    return net;
}

} // namespace

void TNetEtablissementAccueilAvant12_0_0::StockeVersArticle(const TypeNetEtablissementAccueilAvant12_0_0& AStocke,
                                                            TypeEtablissementAncienVrt&, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    TypeEtablissementLu lu{AStocke.Ident, TexteStocke(AStocke.Code), TexteStocke(AStocke.Nom), String(), 0,
                           UE_Accueil,    0,                         0};
    // The zone is stored by its ident, as every reference is.
    lu.NumeroZone = LireReference(Net(), TableDeBase<TXiZone>(Net()), AStocke.IdentZone, false, AErreur);
    VilleDepartementDeLibelles(Net(), TexteStocke(AStocke.Departement), TexteStocke(AStocke.Ville), lu.NumeroVille,
                               lu.NumeroDepartement);
    ComPtr<IResultat> traduction;
    ConvertirEtablissementAncien(Net(), lu, STranslationEtablissementAccueilAvantBrivel, traduction);
    if (AErreur) return; // the unknown zone is reported; the establishment is made all the same
    AbandonnerLectureArticle(AErreur);
}

void TNetEtablissementVrtAvantBrivel::StockeVersArticle(const TypeNetEtablissementVrtAvantBrivel& AStocke,
                                                        TypeEtablissementAncienVrt&, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    TypeEtablissementLu lu{AStocke.Ident, TexteStocke(AStocke.Code), TexteStocke(AStocke.Nom), TexteStocke(AStocke.Sigle),
                           0,             UE_Eleve,                  0,                         0};
    VilleDepartementDeLibelles(Net(), String(), TexteStocke(AStocke.Lieu), lu.NumeroVille, lu.NumeroDepartement);
    ComPtr<IResultat> traduction;
    ConvertirEtablissementAncien(Net(), lu, STranslationEtablissementEleveAvantBrivel, traduction);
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

// Teachers' details ---------------------------------------------------------------------------------

void TNetInfosProfesseurVRTAvant12_0_0::StockeVersArticle(const TypeNetInfosProfesseurAvant12_0_0& AStocke,
                                                          TypeInfosProfesseurVrtAvantBrivel& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    auto* logins = TableDeBase<TXiAuthentifiant>(Net());
    TypeLoginChiffre login(AStocke.Login), loginENT(AStocke.LoginENT);
    TypeMotDePasseChiffre motDePasse(AStocke.MotDePasseInternet), vide;
    vide.DeChaine(u"");
    login.FModeComparaison = 3;
    loginENT.FModeComparaison = 3;
    motDePasse.FModeComparaison = 3;
    vide.FModeComparaison = 3;
    AArticle = TypeInfosProfesseurVrtAvantBrivel{};
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroAuthentifiant = CreerLoginInfosProfesseur(BaseXi(), logins, GAut_Brivel, login,
                                                             AStocke.DateDerniereModificationMotDePasse,
                                                             AStocke.MasquerMDPInternet, motDePasse);
    AArticle.NumeroAuthentifiantENT = CreerLoginInfosProfesseur(BaseXi(), logins, GAut_ENT, loginENT, 0, false, vide);
    AArticle.NumeroAuthentifiantCAS = 0;

    // The address, when the record has any of it.
    const TypeNetEMailInfosProfesseurAvant12_0_0& courriel = AStocke.EMail0;
    const String adresses[] = {TexteStocke(AStocke.Adresse1), TexteStocke(AStocke.Adresse2),
                               TexteStocke(AStocke.Adresse3), TexteStocke(AStocke.Adresse4),
                               TexteStocke(AStocke.CodePostal), TexteStocke(AStocke.Ville),
                               TexteStocke(courriel.EMail), TexteStocke(AStocke.NumTelFixe),
                               TexteStocke(AStocke.NumTelPort.Numero)};
    bool due = AStocke.SMSAutorise || courriel.ExpediteursAutorises != 0;
    for (const String& texte : adresses) due = due || !texte.empty();
    if (auto* coordonnees = due ? TableDeBase<TXiCoordonnees>(Net()) : nullptr) {
        try {
            TypeCoordonnees c;
            coordonnees->RemplirArticleDefaut(c);
            c.Adresse1 = adresses[0];
            c.Adresse2 = adresses[1];
            c.Adresse3 = adresses[2];
            c.Adresse4 = adresses[3];
            c.CodePostal = adresses[4];
            VilleDepartementDepuisLibelle(Net(), adresses[5], c.NumeroVille, c.NumeroDepartement);
            c.Email = adresses[6];
            c.TelephoneFixe = adresses[7];
            const String indicatif = TexteStocke(AStocke.NumTelPort.Indicatif);
            if (!Trim(indicatif).empty()) c.TelephonePortable.Indicatif = indicatif;
            c.TelephonePortable.Numero = adresses[8];
            c.SMSAutorise = AStocke.SMSAutorise;
            c.EmailAutorise = courriel.ExpediteursAutorises != 0;
            AArticle.NumeroCoordonnees = CreerCoordonneesConverties(BaseXi(), *coordonnees, c);
        } catch (const Exception&) {
            AArticle.NumeroCoordonnees = 0;
        }
    }

    AArticle.NUMEN = TexteStocke(AStocke.NUMEN);
    AArticle.ParametresInternet = TexteStocke(AStocke.ParametresInternet);
    AArticle.ConsultationCDTAutorisee = AStocke.ConsultationCDTAutorisee;
    AArticle.CodeProfesseur = TexteStocke(AStocke.CodeProfesseur);
    AArticle.DateDerniereTentativeAuthentification = AStocke.DateDerniereTentativeAuthentification;
    std::copy(std::begin(AStocke.TentativeConnexionCompteAvecEchec), std::end(AStocke.TentativeConnexionCompteAvecEchec),
              std::begin(AArticle.TentativeConnexionCompteAvecEchec));
    AArticle.DestinataireInfosGenerales = (courriel.ExpediteursAutorises >> MAIL_FROM_Etablissement) & 1;
    AArticle.DestinataireInfosParents = (courriel.ExpediteursAutorises >> MAIL_FROM_ParentsDEleve) & 1;

    static constexpr const char16_t* cPbConversion = u"Pb conversion base";
    if (AArticle.NumeroAuthentifiant == 0)
        AjouterResultatSous(AErreur, NouvelleErreur(u"NumeroAuthentifiant pas cree").get(), cPbConversion);
    if (AArticle.NumeroAuthentifiantENT == 0)
        AjouterResultatSous(AErreur, NouvelleErreur(u"NumeroAuthentifiantENT pas cree").get(), cPbConversion);
    if (due && AArticle.NumeroCoordonnees == 0)
        AjouterResultatSous(AErreur, NouvelleErreur(u"NumeroCoordonnees pas cree").get(), cPbConversion);
}

TNetXi* TInstanciateurInfosProfesseurVrtAvantBrivel::Instancier(TNetBase* ANetBase) {
    if (!TypeBaseInstanciee(ANetBase).ProduitAvant(PVQ_VARENTA, {12})) return nullptr;
    AjouterTableTemporaire<TXiInfosProfesseurVrtAvantBrivel>(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, &TNetInfosProfesseurVRTAvant12_0_0::ClassInfo,
                                  ClassOf<TXiInfosProfesseurVrtAvantBrivel>(), u"INFOSPROFESSEUR", {});
    if (net) AjouterConvertisseurVilles(ANetBase);
    return net;
}

// Agents ------------------------------------------------------------------------------------------

void TNetInfosAgentVRTAvant12_0_0::StockeVersArticle(const TypeNetInfosAgentAvant12_0_0& AStocke,
                                                     TypeInfosAgentAvantBrivel& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Adresse1 = TexteStocke(AStocke.Adresse1);
    AArticle.Adresse2 = TexteStocke(AStocke.Adresse2);
    AArticle.Adresse3 = TexteStocke(AStocke.Adresse3);
    AArticle.Adresse4 = TexteStocke(AStocke.Adresse4);
    AArticle.CodePostal = TexteStocke(AStocke.CodePostal);
    AArticle.Ville = TexteStocke(AStocke.Ville);
    AArticle.NumeroPays = LireReference(Net(), TableDeBase<TXiPays>(Net()), AStocke.IdentPays, false, AErreur);
    AArticle.NumTelFixe = TexteStocke(AStocke.NumTelFixe);
    AArticle.NumTelPort = {TexteStocke(AStocke.NumTelPort.Indicatif), TexteStocke(AStocke.NumTelPort.Numero)};
    AArticle.SMSAutorise = AStocke.SMSAutorise;
    AArticle.Email = TexteStocke(AStocke.Email);
    AArticle.EmailAutorise = AStocke.EMailAutorise;
    AArticle.ExpediteursAutorises = AStocke.ExpediteursAutorises;
    std::copy(std::begin(AStocke.Login), std::end(AStocke.Login), std::begin(AArticle.Login));
    std::copy(std::begin(AStocke.LoginCAS), std::end(AStocke.LoginCAS), std::begin(AArticle.LoginCAS));
    std::copy(std::begin(AStocke.MotDePasseInternet), std::end(AStocke.MotDePasseInternet),
              std::begin(AArticle.MotDePasseInternet));
    AArticle.MasquerMDPInternet = AStocke.MasquerMDPInternet;

    // Every agent's details make an address, as the addresses' service makes it.
    auto* coordonnees = TableDeBase<TXiCoordonnees>(Net());
    if (!coordonnees) return;
    TypeCoordonnees c;
    coordonnees->RemplirArticleDefaut(c);
    c.Adresse1 = AArticle.Adresse1;
    c.Adresse2 = AArticle.Adresse2;
    c.Adresse3 = AArticle.Adresse3;
    c.Adresse4 = AArticle.Adresse4;
    c.CodePostal = AArticle.CodePostal;
    VilleDepartementDepuisLibelle(Net(), AArticle.Ville, c.NumeroVille, c.NumeroDepartement);
    c.NumeroPays = AArticle.NumeroPays;
    c.TelephoneFixe = AArticle.NumTelFixe;
    c.TelephonePortable = AArticle.NumTelPort;
    c.SMSAutorise = AArticle.SMSAutorise;
    c.Email = AArticle.Email;
    c.EmailAutorise = !AArticle.Email.empty();
    try {
        const uint32_t numero = CreerCoordonneesConverties(BaseXi(), *coordonnees, c);
        ComPtr<IResultat> traduction;
        AjouterTranslationLecture(Net(), STranslationInfosAgentEnCoordonnees, AStocke.Ident,
                                  coordonnees->IdentDeNumero(numero), traduction);
    } catch (const Exception& e) {
        ErreurDeserialisationNet(Net(), AErreur, e.Message());
    }
}

TNetXi* TInstanciateurInfosAgentAvantBrivel::Instancier(TNetBase* ANetBase) {
    if (!TypeBaseInstanciee(ANetBase).Avant({12})) return nullptr;
    AjouterTableTemporaire<TXiInfosAgentAvantBrivel>(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, &TNetInfosAgentVRTAvant12_0_0::ClassInfo,
                                  ClassOf<TXiInfosAgentAvantBrivel>(), u"INFOSAGENT", {9, 0, 0, 0});
    if (net) {
        AjouterTranslateurs(ANetBase, {STranslationInfosAgentEnCoordonnees});
        AjouterConvertisseurVilles(ANetBase);
    }
    return net;
}

void TNetAgentVRTAvant12_0_0::StockeVersArticle(const TypeNetAgentVRTAvant12_0_0& AStocke, TypeAgentAvantBrivel&,
                                                uint8_t AAction, ComPtr<IResultat>& AErreur) {
    auto* base = BaseXiBrvDe(BaseXi());
    if (!base || !base->XiPersonnel() || !base->XiInspecteurPedagogique() || !base->XiAuthentifiant())
        return AbandonnerLectureArticle(AErreur);
    const bool extrait = AAction == 0; // a record of the file's data
    auto* civilites = base->XiCivilite();
    uint32_t civilite = LireReference(Net(), civilites, AStocke.IdentCivilite, false, AErreur);
    if (civilite != 0 && !civilites->ANomRenseigne(civilite)) civilite = 0;
    const uint32_t traduction = TranslaterLecture(Net(), STranslationFonctionVrtAvantBrivel, AStocke.IdentFonction);
    const bool inspecteur = traduction == cFonctionInspecteurVrtAvantBrivel;
    const uint32_t fonction =
        inspecteur ? 0 : LireReference(Net(), base->XiFonctionPersonnel(), traduction, false, AErreur);
    auto* infos = base->GetTableDeClasse<TXiInfosAgentAvantBrivel>();
    const uint32_t numeroInfos = LireReference(Net(), infos, AStocke.IdentInfosAgent, !extrait, AErreur);
    TypeInfosAgentAvantBrivel details{};
    const bool avecDetails = numeroInfos != 0 && infos->TryLireArticle(numeroInfos, details);
    const uint32_t autorisation =
        base->XiAutorisationPersonnel() ? base->XiAutorisationPersonnel()->NumeroProfilParDefaut() : 0;
    ComPtr<IResultat> conversion;
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    try {
        // The own login of the details, as the logins' service makes it; an agent without
        // details has none to keep.
        uint32_t numeroLogin = 0;
        if (avecDetails) {
            TypeAuthentifiant login;
            base->XiAuthentifiant()->RemplirArticleDefaut(login);
            login.GenreAuthentifiant = GAut_Brivel;
            login.GenreConnexion = inspecteur ? GConnex_Academie : GConnex_PersonnelProfs;
            login.Login = TypeLoginChiffre(details.Login);
            login.Login.FModeComparaison = 3;
            login.MotDePasse = TypeMotDePasseChiffre(details.MotDePasseInternet);
            login.MotDePasse.FModeComparaison = 3;
            login.MD5MotDePasse = {};
            login.MasquerMDP = details.MasquerMDPInternet;
            if (!services || !services->CreerAuthentifiant(base, login, numeroLogin))
                numeroLogin = base->XiAuthentifiant()->CreerArticle(login);
        }
        // Without the services: the web-space login (and the own one an agent without details
        // lacks), as the services of inspectors and staff make them.
        TRequetesAuthentifiant* requetes =
            inspecteur ? static_cast<TRequetesAuthentifiant*>(base->RequetesAuthentifiantInspecteur())
                       : static_cast<TRequetesAuthentifiant*>(base->RequetesAuthentifiantPersonnel());
        const String nom = TexteStocke(AStocke.Nom), prenom = TexteStocke(AStocke.Prenoms);
        uint32_t numeroLoginENT = 0;
        auto loginsSansServices = [&] {
            if (numeroLogin == 0)
                numeroLogin = CreerLoginDePersonne(requetes, base->XiAuthentifiant(), GAut_Brivel, nom, prenom);
            numeroLoginENT = CreerLoginDePersonne(requetes, base->XiAuthentifiant(), GAut_ENT, nom, prenom);
        };
        const uint32_t numeroCoordonnees =
            avecDetails && base->XiCoordonnees()
                ? base->XiCoordonnees()->NumeroDeIdent(
                      TranslaterLecture(Net(), STranslationInfosAgentEnCoordonnees, details.Ident))
                : 0;
        if (inspecteur) {
            TXiInspecteurPedagogique& inspecteurs = *base->XiInspecteurPedagogique();
            TypeInspecteurPedagogique i;
            inspecteurs.RemplirArticleDefaut(i);
            i.Nom = TexteStocke(AStocke.Nom);
            i.Prenom = TexteStocke(AStocke.Prenoms);
            i.EstExtrait = extrait;
            i.NumeroCivilite = civilite;
            i.NumeroAuthentifiant = numeroLogin;
            i.NumeroAuthentifiantENT = numeroLoginENT;
            i.NumeroAuthentifiantCAS = 0;
            i.NumeroCoordonnees = numeroCoordonnees;
            uint32_t numero = 0;
            if (!services || !services->CreerInspecteur(base, i, numero)) {
                loginsSansServices();
                i.NumeroAuthentifiant = numeroLogin;
                i.NumeroAuthentifiantENT = numeroLoginENT;
                numero = inspecteurs.CreerArticle(i);
            }
            AjouterTranslationLecture(Net(), STranslationAgentVrtEnInspecteurPedagogique, AStocke.Ident,
                                      inspecteurs.IdentDeNumero(numero), conversion);
        } else {
            TXiPersonnel& personnels = *base->XiPersonnel();
            TypePersonnel p;
            personnels.RemplirArticleDefaut(p);
            p.OrigineCreation = OrigineAgent(TexteStocke(AStocke.Nom));
            p.Nom = TexteStocke(AStocke.Nom);
            p.Prenom = TexteStocke(AStocke.Prenoms);
            p.NumeroCivilite = civilite;
            p.NumeroFonction = fonction;
            p.NumeroAuthentifiant = numeroLogin;
            p.NumeroAuthentifiantENT = numeroLoginENT;
            p.NumeroAuthentifiantCAS = 0;
            p.NumeroCoordonnees = numeroCoordonnees;
            p.NumeroAutorisation = autorisation;
            p.AutoriseSanction = AStocke.AutoriseSanction ||
                                 (fonction != 0 && base->XiFonctionPersonnel()->EstFonctionDeDirection(fonction));
            p.PresidentConseil = false;
            p.DestinataireInfosGenerales = details.EmailAutorise;
            p.DestinataireInfosParent = (details.ExpediteursAutorises >> MAIL_FROM_ParentsDEleve) & 1;
            p.EstExtrait = extrait;
            uint32_t numero = 0;
            if (services && services->CreerPersonnel(base, p, numero)) {
                // The staff service makes no extracted member: the flag is the reader's own.
                TypePersonnel cree;
                if (personnels.TryLireArticle(numero, cree) && cree.EstExtrait != extrait) {
                    cree.EstExtrait = extrait;
                    personnels.ModifierArticle(numero, cree);
                }
            } else {
                loginsSansServices();
                p.NumeroAuthentifiant = numeroLogin;
                p.NumeroAuthentifiantENT = numeroLoginENT;
                numero = personnels.CreerArticle(p);
            }
            AjouterTranslationLecture(Net(), STranslationAgentVrtEnPersonnel, AStocke.Ident,
                                      personnels.IdentDeNumero(numero), conversion);
        }
    } catch (const Exception& e) {
        ErreurDeserialisationNet(Net(), AErreur, e.Message());
        return;
    }
    if (!AErreur) AbandonnerLectureArticle(AErreur);
}

TNetXi* TInstanciateurAgentAvantBrivel::Instancier(TNetBase* ANetBase) {
    if (!TypeBaseInstanciee(ANetBase).Avant({12})) return nullptr;
    AjouterTableTemporaire<TXiAgentAvantBrivel>(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, &TNetAgentVRTAvant12_0_0::ClassInfo, ClassOf<TXiAgentAvantBrivel>(),
                                  u"AGENT", {});
    if (net) AjouterTranslateurs(ANetBase, {STranslationAgentVrtEnInspecteurPedagogique, STranslationAgentVrtEnPersonnel});
    return net;
}
