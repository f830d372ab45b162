#include "storedtables/tables/NetTableBrv_Entreprise.h"

#include "data/persistence/NetBase.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "storedtables/tables/NetTableBrv_Famille.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TNetEntreprise)
TLX_CLASS_IMPL(TNetEntrepriseVRTAvant22_0_0)
TLX_CLASS_IMPL(TNetEntrepriseVRTAvantBrivel)
TLX_CLASS_IMPL(TNetEntrepriseVRTAvant12_0_0)
TLX_CLASS_IMPL(TConvertisseurEntrepriseVrtAvant22_0_0)
TLX_CLASS_IMPL(TNetSiegeSocial)
TLX_CLASS_IMPL(TNetStructureAccueil)
TLX_CLASS_IMPL(TNetDomaineProfessionnel)
TLX_CLASS_IMPL(TNetDomaineProfessionnelBrvAvant2000)
TLX_CLASS_IMPL(TNetMetier)
TLX_CLASS_IMPL(TNetFonctionEntreprise)
TLX_CLASS_IMPL(TNetFonctionEntrepriseBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetSecteurDActivite)
TLX_CLASS_IMPL(TNetSecteurDActiviteVrtAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxSecteurDActivite)

namespace {

template <class T>
uint32_t LireEntreprise(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, false, AErreur);
}
template <class T>
uint32_t EcrireEntreprise(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, false, AErreur);
}

// The company's fields every layout holds; a company read anew is extracted, a modification
// keeps the row's flag.
template <class S>
void EntrepriseCommunVersArticle(TNetXi* ANet, const S& AStocke, TypeEntreprise& AArticle, uint8_t AAction,
                                 ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.RaisonSociale = TexteStocke(AStocke.Raisonsociale);
    AArticle.NumeroDomaineProfessionnel =
        LireEntreprise<TXiDomaineProfessionnel>(ANet, AStocke.IdentDomaineProfessionnel, AErreur);
    if (AAction == 0) AArticle.EstExtrait = true;
}

// The fields the layouts from 20 on share with today's.
template <class S>
void EntrepriseDepuis20VersArticle(TNetXi* ANet, const S& AStocke, TypeEntreprise& AArticle, uint8_t AAction,
                                   ComPtr<IResultat>& AErreur) {
    EntrepriseCommunVersArticle(ANet, AStocke, AArticle, AAction, AErreur);
    AArticle.NumeroCoordonnees = LireEntreprise<TXiCoordonnees>(ANet, AStocke.IdentCoordonnees, AErreur);
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.NoSIRET = AStocke.NoSIRET;
    AArticle.NoURSSAF = AStocke.NoURSSAF;
    AArticle.NoAPE = AStocke.NoAPE;
    AArticle.NumeroCompagnieAssurance =
        LireEntreprise<TXiCompagnieAssurance>(ANet, AStocke.IdentCompagnieAssurance, AErreur);
    AArticle.PoliceAssurance = AStocke.PoliceAssurance;
    AArticle.Hebergement = AStocke.Hebergement;
    AArticle.NumeroSiegeSocial = LireEntreprise<TXiSiegeSocial>(ANet, AStocke.IdentSiegeSocial, AErreur);
}

// The responsible person handed to the converter, when one is registered (Varenta bases).
void MemoriserResponsableEntreprise(TNetXi* ANet, uint32_t AIdent, uint32_t AIdentCivilite,
                                    uint32_t AIdentFonction, TypeInfosResponsableEntreprise AInfos,
                                    ComPtr<IResultat>& AErreur) {
    TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs();
    auto* convertisseur = dictionnaire ? dynamic_cast<TConvertisseurEntrepriseVrtAvant22_0_0*>(
                                             dictionnaire->Get(TConvertisseurEntrepriseVrtAvant22_0_0::Nom))
                                       : nullptr;
    if (!convertisseur) return;
    AInfos.NumeroCiviliteResponsable = LireEntreprise<TXiCivilite>(ANet, AIdentCivilite, AErreur);
    AInfos.NumeroFonctionResponsable = LireEntreprise<TXiFonctionEntreprise>(ANet, AIdentFonction, AErreur);
    convertisseur->MemoriserResponsable(AIdent, AInfos);
}

// The address row of an older company: none when every part is empty; the town found by the
// tolerant search of its label (made without department when missing), its department with it.
// 0 when the row cannot be made.
uint32_t CoordonneesEntrepriseAncienne(TNetXi* ANet, const String& AAdresse1, const String& AAdresse2,
                                       const String& AAdresse3, const String& AAdresse4, const String& ACodePostal,
                                       const String& AVille, uint32_t APays, const String& ATelephone,
                                       const String& AFax) {
    bool vide = APays == 0;
    for (const String* texte : {&AAdresse1, &AAdresse2, &AAdresse3, &AAdresse4, &ACodePostal, &AVille, &ATelephone,
                                &AFax})
        if (!texte->empty()) vide = false;
    auto* coordonnees = TableDeBase<TXiCoordonnees>(ANet);
    if (vide || !coordonnees) return 0;
    try {
        TypeCoordonnees c{};
        coordonnees->RemplirArticleDefaut(c);
        c.Adresse1 = AAdresse1;
        c.Adresse2 = AAdresse2;
        c.Adresse3 = AAdresse3;
        c.Adresse4 = AAdresse4;
        c.CodePostal = ACodePostal;
        VilleDepartementDepuisLibelle(ANet, AVille, c.NumeroVille, c.NumeroDepartement);
        c.NumeroPays = APays;
        c.TelephoneFixe = ATelephone;
        c.AutreTelephone = AFax;
        c.SMSAutorise = false;
        c.EmailAutorise = false;
        return coordonnees->CreerArticle(c);
    } catch (const Exception&) {
        return 0;
    }
}

} // namespace

// ENTREPRISE -------------------------------------------------------------------------------------

void TNetEntreprise::StockeVersArticle(const TypeNetEntreprise& AStocke, TypeEntreprise& AArticle, uint8_t AAction,
                                       ComPtr<IResultat>& AErreur) {
    EntrepriseDepuis20VersArticle(Net(), AStocke, AArticle, AAction, AErreur);
}

void TNetEntreprise::ArticleVersStocke(const TypeEntreprise& AArticle, TypeNetEntreprise& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetEntreprise{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCoordonnees = EcrireEntreprise<TXiCoordonnees>(Net(), AArticle.NumeroCoordonnees, AErreur);
    AStocke.Raisonsociale = AArticle.RaisonSociale;
    AStocke.IdentDomaineProfessionnel =
        EcrireEntreprise<TXiDomaineProfessionnel>(Net(), AArticle.NumeroDomaineProfessionnel, AErreur);
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.NoSIRET = AArticle.NoSIRET;
    AStocke.NoURSSAF = AArticle.NoURSSAF;
    AStocke.NoAPE = AArticle.NoAPE;
    AStocke.IdentCompagnieAssurance =
        EcrireEntreprise<TXiCompagnieAssurance>(Net(), AArticle.NumeroCompagnieAssurance, AErreur);
    AStocke.PoliceAssurance = AArticle.PoliceAssurance;
    AStocke.Hebergement = AArticle.Hebergement;
    AStocke.IdentSiegeSocial = EcrireEntreprise<TXiSiegeSocial>(Net(), AArticle.NumeroSiegeSocial, AErreur);
}

void TNetEntrepriseVRTAvant22_0_0::StockeVersArticle(const TypeNetEntrepriseVRTAvant22_0_0& AStocke,
                                                     TypeEntreprise& AArticle, uint8_t AAction,
                                                     ComPtr<IResultat>& AErreur) {
    EntrepriseDepuis20VersArticle(Net(), AStocke, AArticle, AAction, AErreur);
    TypeInfosResponsableEntreprise infos;
    infos.Nom = AStocke.NomResponsable;
    infos.Prenom = AStocke.PrenomResponsable;
    infos.TelephoneFixeResponsable = AStocke.TelephoneFixeResponsable;
    infos.EmailResponsable = AStocke.EmailResponsable;
    infos.IndicatifMobileResponsable = AStocke.IndicatifMobileResponsable;
    infos.NumeroMobileReponsable = AStocke.NumeroMobileReponsable;
    infos.FaxResponsable = AStocke.FaxResponsable;
    MemoriserResponsableEntreprise(Net(), AStocke.Ident, AStocke.IdentCiviliteResponsable,
                                   AStocke.IdentFonctionResponsable, infos, AErreur);
}

void TNetEntrepriseVRTAvantBrivel::StockeVersArticle(const TypeNetEntrepriseVRTAvantBrivel& AStocke,
                                                     TypeEntreprise& AArticle, uint8_t AAction,
                                                     ComPtr<IResultat>& AErreur) {
    EntrepriseCommunVersArticle(Net(), AStocke, AArticle, AAction, AErreur);
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.NoSIRET = AStocke.NoSIRET;
    AArticle.NoURSSAF = AStocke.NoURSSAF;
    const uint32_t pays = LireEntreprise<TXiPays>(Net(), AStocke.IdentPays, AErreur);
    AArticle.NumeroCoordonnees =
        CoordonneesEntrepriseAncienne(Net(), AStocke.Adresse1, AStocke.Adresse2, AStocke.Adresse3, AStocke.Adresse4,
                                      AStocke.CodePostal, AStocke.Ville, pays, AStocke.TelephoneFixe, AStocke.NumeroFax);
    TypeInfosResponsableEntreprise infos;
    infos.Nom = AStocke.NomResponsable;
    infos.Prenom = AStocke.PrenomResponsable;
    infos.TelephoneFixeResponsable = AStocke.TelephoneFixeResponsable;
    infos.EmailResponsable = AStocke.EmailResponsable;
    MemoriserResponsableEntreprise(Net(), AStocke.Ident, AStocke.IdentCiviliteResponsable,
                                   AStocke.IdentFonctionResponsable, infos, AErreur);
}

void TNetEntrepriseVRTAvant12_0_0::StockeVersArticle(const TypeNetEntrepriseVRTAvant12_0_0& AStocke,
                                                     TypeEntreprise& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    // Every company of these bases is extracted, whether created or modified.
    EntrepriseCommunVersArticle(Net(), AStocke, AArticle, 0, AErreur);
    const uint32_t pays = LireEntreprise<TXiPays>(Net(), AStocke.IdentPays, AErreur);
    AArticle.NumeroCoordonnees = CoordonneesEntrepriseAncienne(
        Net(), TexteStocke(AStocke.Adresse1), TexteStocke(AStocke.Adresse2), TexteStocke(AStocke.Adresse3),
        TexteStocke(AStocke.Adresse4), TexteStocke(AStocke.CodePostal), TexteStocke(AStocke.Ville), pays,
        TexteStocke(AStocke.TelephoneFixe), TexteStocke(AStocke.NumeroFax));
    TypeInfosResponsableEntreprise infos;
    infos.Nom = TexteStocke(AStocke.NomResponsable);
    infos.Prenom = TexteStocke(AStocke.PrenomResponsable);
    infos.TelephoneFixeResponsable = TexteStocke(AStocke.TelephoneFixeResponsable);
    MemoriserResponsableEntreprise(Net(), AStocke.Ident, AStocke.IdentCiviliteResponsable,
                                   AStocke.IdentFonctionResponsable, infos, AErreur);
}

void TConvertisseurEntrepriseVrtAvant22_0_0::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* base = dynamic_cast<TBaseXiBrv*>(FBaseXi);
    auto* entreprises = FBaseXi ? FBaseXi->GetTableDeClasse<TXiEntreprise>() : nullptr;
    auto* maitres = FBaseXi ? FBaseXi->GetTableDeClasse<TXiMaitreDeStage>() : nullptr;
    auto* coordonnees = FBaseXi ? FBaseXi->GetTableDeClasse<TXiCoordonnees>() : nullptr;
    auto* logins = FBaseXi ? FBaseXi->GetTableDeClasse<TXiAuthentifiant>() : nullptr;
    if (!entreprises || !maitres || !coordonnees) return;
    for (const auto& [ident, infos] : FResponsables) {
        const uint32_t entreprise = entreprises->NumeroDeIdent(ident);
        if (entreprise == 0) continue;
        const String fax = Trim(infos.FaxResponsable);
        const String email = Trim(infos.EmailResponsable);
        const String fixe = Trim(infos.TelephoneFixeResponsable);
        const String indicatif = Trim(infos.IndicatifMobileResponsable);
        const String mobile = Trim(infos.NumeroMobileReponsable);
        String nom = Trim(infos.Nom);
        const String prenom = Trim(infos.Prenom);
        if (nom.empty() && prenom.empty() && infos.NumeroCiviliteResponsable == 0 &&
            infos.NumeroFonctionResponsable == 0 && fax.empty() && email.empty() && fixe.empty() &&
            indicatif.empty() && mobile.empty())
            continue;
        const uint32_t existant = maitres->TrouverMaitreDeStage(entreprise, nom, prenom, false);
        if (nom.empty()) nom = u"<Non désigné>";
        if (existant != 0) {
            try {
                TypeMaitreDeStage maitre;
                if (!maitres->TryLireArticle(existant, maitre)) continue;
                maitre.EstMaitreDeStage = true;
                maitre.EstResponsableEntreprise = true;
                maitres->ModifierArticle(existant, maitre);
                TypeCoordonnees c;
                if (maitre.NumeroCoordonnees == 0 || !coordonnees->TryLireArticle(maitre.NumeroCoordonnees, c))
                    continue;
                bool rempli = false;
                auto completer = [&rempli](String& AChamp, const String& AValeur) {
                    if (Trim(AChamp).empty() && !AValeur.empty()) {
                        AChamp = AValeur;
                        rempli = true;
                    }
                };
                completer(c.AutreTelephone, fax);
                completer(c.Email, email);
                completer(c.TelephoneFixe, fixe);
                completer(c.TelephonePortable.Indicatif, indicatif);
                completer(c.TelephonePortable.Numero, mobile);
                if (rempli) coordonnees->ModifierArticle(maitre.NumeroCoordonnees, c);
            } catch (const Exception&) {
            }
            continue;
        }
        try {
            TypeCoordonnees c{};
            coordonnees->RemplirArticleDefaut(c);
            c.AutreTelephone = fax;
            c.Email = email;
            c.TelephoneFixe = fixe;
            c.TelephonePortable = {indicatif, mobile};
            c.EmailAutorise = !email.empty();
            c.SMSAutorise = !mobile.empty();
            TypeMaitreDeStage maitre{};
            maitres->RemplirArticleDefaut(maitre);
            maitre.Nom = nom;
            maitre.Prenoms = prenom;
            maitre.NumeroCivilite = infos.NumeroCiviliteResponsable;
            maitre.NumeroFonctionEntreprise = infos.NumeroFonctionResponsable;
            maitre.NumeroEntreprise = entreprise;
            maitre.DestinataireBulletin = false;
            maitre.DestinataireLettre = false;
            maitre.EstMaitreDeStage = true;
            maitre.EstResponsableEntreprise = true;
            // The logins a new supervisor gets by default, computed by the supervisors' queries.
            TRequetesAuthentifiant* requetes = base ? base->RequetesAuthentifiantMaitreDeStage() : nullptr;
            maitre.NumeroAuthentifiant = CreerLoginDePersonne(requetes, logins, GAut_Brivel, nom, prenom);
            maitre.NumeroAuthentifiantENT = CreerLoginDePersonne(requetes, logins, GAut_ENT, nom, prenom);
            maitre.NumeroCoordonnees = coordonnees->CreerArticle(c);
            maitres->CreerArticle(maitre);
        } catch (const Exception&) {
        }
    }
}

TNetXi* TInstanciateurEntreprise::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetEntreprise::ClassInfo;
    if (base.Avant({12}))
        classe = &TNetEntrepriseVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetEntrepriseVRTAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetEntrepriseVRTAvant22_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiEntreprise>(), u"ENTREPRISE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    if (net && base.ProduitAvant(PVQ_VARENTA, {22}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            if (!dictionnaire->ContainsKey(TConvertisseurEntrepriseVrtAvant22_0_0::Nom))
                dictionnaire->AjouterConvertisseur(TConvertisseurEntrepriseVrtAvant22_0_0::Nom,
                                                   new TConvertisseurEntrepriseVrtAvant22_0_0(ANetBase->BaseXi()));
    return net;
}

// SIEGESOCIAL ------------------------------------------------------------------------------------

void TNetSiegeSocial::StockeVersArticle(const TypeNetSiegeSocial& AStocke, TypeSiegeSocial& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.NumeroCoordonnees = LireEntreprise<TXiCoordonnees>(Net(), AStocke.IdentCoordonnees, AErreur);
    AArticle.NoSIRET = AStocke.NoSIRET;
    AArticle.NoURSSAF = AStocke.NoURSSAF;
    AArticle.NumeroCompagnieAssurance =
        LireEntreprise<TXiCompagnieAssurance>(Net(), AStocke.IdentCompagnieAssurance, AErreur);
    AArticle.PoliceAssurance = AStocke.PoliceAssurance;
}

void TNetSiegeSocial::ArticleVersStocke(const TypeSiegeSocial& AArticle, TypeNetSiegeSocial& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSiegeSocial{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.IdentCoordonnees = EcrireEntreprise<TXiCoordonnees>(Net(), AArticle.NumeroCoordonnees, AErreur);
    AStocke.NoSIRET = AArticle.NoSIRET;
    AStocke.NoURSSAF = AArticle.NoURSSAF;
    AStocke.IdentCompagnieAssurance =
        EcrireEntreprise<TXiCompagnieAssurance>(Net(), AArticle.NumeroCompagnieAssurance, AErreur);
    AStocke.PoliceAssurance = AArticle.PoliceAssurance;
}

TNetXi* TInstanciateurSiegeSocial::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetSiegeSocial::ClassInfo, ClassOf<TXiSiegeSocial>(), u"SIEGESOCIAL",
                           {20, 0, 0, 0});
}

// STRUCTUREACCUEIL -------------------------------------------------------------------------------

void TNetStructureAccueil::StockeVersArticle(const TypeNetStructureAccueil& AStocke, TypeStructureAccueil& AArticle,
                                             uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.NumeroCoordonnees = LireEntreprise<TXiCoordonnees>(Net(), AStocke.IdentCoordonnees, AErreur);
}

void TNetStructureAccueil::ArticleVersStocke(const TypeStructureAccueil& AArticle, TypeNetStructureAccueil& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetStructureAccueil{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.IdentCoordonnees = EcrireEntreprise<TXiCoordonnees>(Net(), AArticle.NumeroCoordonnees, AErreur);
}

TNetXi* TInstanciateurStructureAccueil::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetStructureAccueil::ClassInfo, ClassOf<TXiStructureAccueil>(),
                           u"STRUCTUREACCUEIL", {22, 0, 0, 0});
}

// DOMAINEPROFESSIONNEL, METIER, FONCTIONENTREPRISE -----------------------------------------------

TNetXi* TInstanciateurDomaineProfessionnel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({20}) ? &TNetDomaineProfessionnelBrvAvant2000::ClassInfo
                                                 : &TNetDomaineProfessionnel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiDomaineProfessionnel>(), u"DOMAINEPROFESSIONNEL",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}

TNetXi* TInstanciateurMetier::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetMetier::ClassInfo, ClassOf<TXiMetier>(), u"METIER", {20, 0, 0, 0});
}

TNetXi* TInstanciateurFonctionEntreprise::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({20}) ? &TNetFonctionEntrepriseBrvAvant20_0_0::ClassInfo
                                                 : &TNetFonctionEntreprise::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiFonctionEntreprise>(), u"FONCTIONENTREPRISE",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}

// SECTEURDACTIVITE -------------------------------------------------------------------------------

void TNetSecteurDActivite::StockeVersArticle(const TypeNetSecteurDActivite& AStocke, TypeSecteurDActivite& AArticle,
                                             uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = uint8_t(AStocke.OrigineCreation) <= OCSDA_Expl_EnsTechTertiaire
                                   ? AStocke.OrigineCreation
                                   : OCSDA_Utilisateur;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Ordre = AStocke.Ordre;
}

void TNetSecteurDActivite::ArticleVersStocke(const TypeSecteurDActivite& AArticle, TypeNetSecteurDActivite& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = TypeNetSecteurDActivite{AArticle.Ident, AArticle.OrigineCreation, AArticle.Libelle, AArticle.Ordre};
}

void TNetSecteurDActiviteVrtAvantBrivel::StockeVersArticle(const TypeNetSecteurDActiviteVrtAvantBrivel& AStocke,
                                                           TypeSecteurDActivite& AArticle, uint8_t,
                                                           ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiSecteurDActivite::OrigineDeLibelleSecteurDActivite(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxSecteurDActivite::CreerSiVide(uint32_t ANombreAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiSecteurDActivite>() : nullptr;
    if (!table || ANombreAvant != 0) return;
    table->TrouverOuCreerSecteursPredefinis(false);
}

TNetXi* TInstanciateurSecteurDActivite::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetSecteurDActiviteVrtAvantBrivel::ClassInfo
                                                                      : &TNetSecteurDActivite::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiSecteurDActivite>(), u"SECTEURDACTIVITE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiSecteurDActivite>(),
                                         new TGestionnaireArticlesInitiauxSecteurDActivite(ANetBase->BaseXi()));
    return net;
}
